#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "AgendaModel.h"
#include "ScreenServices.h"

class CalendarPicker;
class LinkButton;
class ProminentButton;
class SymbolLabel;

// The settings' connection section: importing the Google setup file, signing in through
// the browser (and cancelling the wait), refreshing, disconnecting and choosing the
// calendar, with the note about Google access and the model's message. It shows the
// model's state as it changes and acts only through the model, but for the cancel button,
// which ends the waiting sign-in on the model's connection directly.
class SetupConnectionSection : public QWidget {
    Q_OBJECT

public:
    SetupConnectionSection(AgendaModel& model, ScreenServices services, QWidget* parent = nullptr);

    SymbolLabel* titleLabel() const { return title_; }
    QPushButton* refreshButton() const { return refresh_; }
    QPushButton* disconnectButton() const { return disconnect_; }
    CalendarPicker* calendarPicker() const { return picker_; }
    QPushButton* reconnectButton() const { return reconnect_; }
    QLabel* accessNote() const { return accessNote_; }
    LinkButton* invitationLink() const { return invitation_; }
    QLabel* explanation() const { return explanation_; }
    // "Sign in with Google" (or "Waiting for Google…") with a client, else the import.
    QPushButton* signInButton() const;
    QPushButton* importButton() const;
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* messageLabel() const { return message_; }

private:
    QWidget* signedInControls();
    QWidget* signedOutControls();
    void refresh();

    AgendaModel& model_;
    ScreenServices services_;
    SymbolLabel* title_ = nullptr;
    QWidget* signedIn_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* disconnect_ = nullptr;
    CalendarPicker* picker_ = nullptr;
    QPushButton* reconnect_ = nullptr;
    QWidget* signedOut_ = nullptr;
    QLabel* accessNote_ = nullptr;
    LinkButton* invitation_ = nullptr;
    QLabel* explanation_ = nullptr;
    ProminentButton* signIn_ = nullptr;
    ProminentButton* import_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* message_ = nullptr;
};
