#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "AgendaModel.h"
#include "ScreenServices.h"

class OnboardingConnectionStep;
class OnboardingDesignStep;
class OnboardingWelcomeStep;
class StepIndicator;
class WidgetSetupView;

// The first-run flow of the main window, in four steps: a welcome, connecting Google
// Calendar and choosing the calendar (or exploring with sample events), choosing the
// default widget design, and placing the widget (the compact setup guide). It keeps only
// its view state (the step, the sample-events mode, the chosen design) and acts through
// the model. Finishing calls `finish`, whose owner sets the onboarding-complete flag; a
// flow left unfinished starts again at the welcome.
class OnboardingView : public QWidget {
    Q_OBJECT

public:
    // The steps, by index.
    enum StepIndex { welcomeIndex, connectionIndex, designIndex, desktopIndex };

    // "Welcome", "Your calendar", "Your design", "Your desktop".
    static QStringList defaultSteps();

    OnboardingView(AgendaModel& model, QStringList steps, std::function<void()> finish, ScreenServices services = {},
                   QWidget* parent = nullptr);

    int step() const { return step_; }
    bool demo() const { return demo_; }
    QString selection() const;
    // Whether the bottom bar's primary button is enabled: on every step but the
    // connection step, and there once sample events were chosen or the model is signed
    // in with a connected agenda and no work running.
    bool canContinue() const;
    // The primary button's action: confirms the design step (its design becomes the
    // default one and the designs are saved at once; a failed save stays on the step),
    // finishes on the last step, and otherwise moves on.
    void advance();

    StepIndicator* stepIndicator() const { return indicator_; }
    OnboardingWelcomeStep* welcomeStep() const { return welcome_; }
    OnboardingConnectionStep* connectionStep() const { return connection_; }
    OnboardingDesignStep* designStep() const { return design_; }
    WidgetSetupView* setupGuide() const { return guide_; }
    QLabel* demoNote() const { return demoNote_; }
    QPushButton* backButton() const { return back_; }
    QPushButton* primaryButton() const;
    QPushButton* reviewButton() const { return review_; }
    QPushButton* openNowButton() const;

signals:
    void stepChanged(int step);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* header();
    QWidget* content();
    QWidget* bottomBar();
    void setStep(int step);
    void explore();
    void refresh();

    AgendaModel& model_;
    QStringList steps_;
    std::function<void()> finish_;
    ScreenServices services_;
    int step_ = 0;
    bool demo_ = false;
    StepIndicator* indicator_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    OnboardingWelcomeStep* welcome_ = nullptr;
    OnboardingConnectionStep* connection_ = nullptr;
    OnboardingDesignStep* design_ = nullptr;
    QWidget* desktop_ = nullptr;
    WidgetSetupView* guide_ = nullptr;
    QLabel* demoNote_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* primary_ = nullptr;
    QPushButton* review_ = nullptr;
    QPushButton* openNow_ = nullptr;
};
