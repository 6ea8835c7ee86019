#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "AgendaModel.h"
#include "ScreenServices.h"

class ActivityIndicator;
class CalendarPicker;
class LinkButton;
class ProminentButton;
class SymbolLabel;

// Onboarding's second step, "Your calendar": signing in to Google Calendar through the
// browser (with a way to cancel the wait) and choosing the calendar, or exploring with
// sample events instead. It shows the model's state and message as they change, and each
// time it is shown it has the model load the calendar choices.
class OnboardingConnectionStep : public QWidget {
    Q_OBJECT

public:
    OnboardingConnectionStep(AgendaModel& model, ScreenServices services, QWidget* parent = nullptr);

    QPushButton* connectButton() const;
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* exploreButton() const { return explore_; }
    QPushButton* refreshButton() const { return refresh_; }
    CalendarPicker* calendarPicker() const { return picker_; }
    QPushButton* reconnectButton() const { return reconnect_; }
    QWidget* signedInBlock() const { return signedIn_; }
    QWidget* signedOutBlock() const { return signedOut_; }
    QWidget* earlyAccessBox() const { return earlyAccess_; }
    QLabel* verificationNote() const { return verification_; }
    QWidget* loadingRow() const { return loading_; }
    QLabel* messageLabel() const { return message_; }

signals:
    // The user chose to explore with sample events instead of connecting.
    void exploreRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* signedInControls();
    QWidget* signedOutControls();
    QWidget* accessNote(QWidget* parent);
    void refresh();

    AgendaModel& model_;
    ScreenServices services_;
    QWidget* signedIn_ = nullptr;
    SymbolLabel* connected_ = nullptr;
    QPushButton* refresh_ = nullptr;
    CalendarPicker* picker_ = nullptr;
    QPushButton* reconnect_ = nullptr;
    QWidget* signedOut_ = nullptr;
    ProminentButton* connect_ = nullptr;
    ActivityIndicator* waiting_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QWidget* earlyAccess_ = nullptr;
    QLabel* verification_ = nullptr;
    QPushButton* explore_ = nullptr;
    QWidget* loading_ = nullptr;
    QLabel* message_ = nullptr;
};
