#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "ScreenServices.h"

class AgendaModel;
class UserDefaults;

// The main window's content: onboarding until the user has completed it (the setting
// "velotide.onboardingComplete"), the design gallery from then on, in this launch and
// every later one. Both are tinted in the accent colour. Each time the application
// becomes active it asks the model for a new count of the placed widgets.
class VelotideRootView : public QWidget {
    Q_OBJECT

public:
    // Opens the application's window of that id.
    using OpenWindow = std::function<void(const QString& id)>;

    // The titles of onboarding's four steps.
    static const QStringList& onboardingSteps();

    // `services` are what the screens reach besides the model; the gallery asks for other
    // windows through `openWindow`.
    VelotideRootView(AgendaModel& model, UserDefaults& defaults, ScreenServices services, OpenWindow openWindow,
                     QWidget* parent = nullptr);

    // Whether onboarding has been completed: the gallery is shown.
    bool complete() const;
    // The screen shown.
    QWidget* screen() const { return screen_; }
    // The state object the screens show.
    AgendaModel& model() const { return model_; }

private:
    // Shows the screen the setting asks for, unless it is shown already.
    void showScreen();
    QWidget* gallery();
    QWidget* onboarding();

    AgendaModel& model_;
    UserDefaults& defaults_;
    ScreenServices services_;
    OpenWindow openWindow_;
    QPointer<QWidget> screen_;
    bool showsGallery_ = false;
};
