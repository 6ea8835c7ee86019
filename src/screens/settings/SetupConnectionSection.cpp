/*
 * Builds the settings section for the Google Calendar connection. A title carries a symbol, and
 * one of two blocks shows: refresh, disconnect, calendar picker and reconnect while signed in, or
 * access notes, an explanation, and sign-in or import while signed out. A cancel button and a
 * message line sit below. Buttons act only through the model. Nine model signals re-run `refresh`,
 * which derives every visibility, enabled state and text from the model, so the section holds no
 * connection state of its own.
 */
#include "SetupConnectionSection.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "CalendarPicker.h"
#include "LinkButton.h"
#include "ProminentButton.h"
#include "PushButton.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "SymbolLabel.h"
#include "TamselBrand.h"

using ScreenFonts::with;

SetupConnectionSection::SetupConnectionSection(AgendaModel& model, ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Both the symbol and the text are set by `refresh`, according to the sign-in state.
    title_ = new SymbolLabel(QString(), QString(), this);
    title_->setFont(ScreenFonts::headline());
    column->addWidget(title_);
    // Both blocks must exist before `refresh`, which toggles between them and reads their
    // controls.
    column->addWidget(signedIn_ = signedInControls());
    column->addWidget(signedOut_ = signedOutControls());
    cancel_ = new PushButton(tr("Cancel sign-in"), this);
    // Ends the browser wait at once; the waiting sign-in then reports the cancellation.
    connect(cancel_, &QPushButton::clicked, this, [this] { model_.connection().cancelSignIn(); });
    column->addWidget(cancel_, 0, Qt::AlignLeft);
    message_ = ScreenLabel::secondary(QString(), ScreenFonts::caption(), this);
    column->addWidget(message_);

    for (const auto signal :
         {&AgendaModel::signedInChanged, &AgendaModel::busyChanged, &AgendaModel::signingInChanged,
          &AgendaModel::hasClientChanged, &AgendaModel::needsCalendarPermissionChanged, &AgendaModel::calendarsChanged,
          &AgendaModel::calendarIDChanged, &AgendaModel::snapshotChanged, &AgendaModel::messageChanged})
        connect(&model_, signal, this, &SetupConnectionSection::refresh);
    refresh();
}

QWidget* SetupConnectionSection::signedInControls()
{
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* buttons = new QHBoxLayout;
    refresh_ = new PushButton(tr("Refresh"), block);
    // Re-reads the agenda for the calendar that is currently chosen.
    connect(refresh_, &QPushButton::clicked, this, [this] { model_.sync(); });
    disconnect_ = new PushButton(tr("Disconnect"), block);
    connect(disconnect_, &QPushButton::clicked, &model_, &AgendaModel::disconnect);
    buttons->addWidget(refresh_);
    buttons->addWidget(disconnect_);
    buttons->addStretch(1);
    column->addLayout(buttons);

    auto* pickerRow = new QHBoxLayout;
    auto* label = new QLabel(tr("Calendar"), block);
    picker_ = new CalendarPicker(block);
    // Ties the label to the picker, so the label refers to that control.
    label->setBuddy(picker_);
    pickerRow->addWidget(label);
    pickerRow->addWidget(picker_, 1);
    column->addLayout(pickerRow);
    // Choosing another calendar shows its events: the model stores the id and syncs.
    connect(picker_, &CalendarPicker::calendarChosen, this, [this](const QString& tag) {
        model_.setCalendarID(tag);
        model_.sync();
    });
    column->addWidget(
        ScreenLabel::secondary(tr("Choose a calendar to update your widgets."), ScreenFonts::caption(), block));
    reconnect_ = new PushButton(tr("Connect again for calendar choices and colors"), block);
    // Runs the same sign-in flow again, which is how new calendar permissions are requested.
    connect(reconnect_, &QPushButton::clicked, this, [this] { model_.signIn(); });
    column->addWidget(reconnect_, 0, Qt::AlignLeft);
    return block;
}

QWidget* SetupConnectionSection::signedOutControls()
{
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // The note is chosen once, at construction, from the services: early access gets its text and
    // an invitation link, and any other non-none value gets the verification warning.
    if (services_.accessNote != GoogleAccessNote::none) {
        const bool early = services_.accessNote == GoogleAccessNote::earlyAccess;
        accessNote_ = ScreenLabel::secondary(
            early ? tr("Early access: request an invitation for your Google email before connecting. Google "
                       "currently requires signing in again after seven days.")
                  : tr("Google verification is pending, so Google may show a warning during sign-in. Work "
                       "or school accounts may need administrator approval."),
            ScreenFonts::caption(), block);
        column->addWidget(accessNote_);
        if (early) {
            invitation_ = with(new LinkButton(tr("Request an invitation"), block), ScreenFonts::caption());
            // Opens the support link through the services' link opener.
            connect(invitation_, &QPushButton::clicked, this, [this] { services_.openLink(TamselBrand::support()); });
            column->addWidget(invitation_);
        }
    }
    explanation_ = ScreenLabel::secondary(QString(), ScreenFonts::callout(), block);
    column->addWidget(explanation_);
    signIn_ = new ProminentButton(tr("Sign in with Google"), ProminentButton::Size::regular, block);
    connect(signIn_, &QPushButton::clicked, this, [this] { model_.signIn(); });
    import_ = new ProminentButton(tr("Import Google setup file…"), ProminentButton::Size::regular, block);
    connect(import_, &QPushButton::clicked, &model_, &AgendaModel::importClient);
    column->addWidget(signIn_);
    column->addWidget(import_);
    return block;
}

QPushButton* SetupConnectionSection::signInButton() const
{
    return signIn_;
}

QPushButton* SetupConnectionSection::importButton() const
{
    return import_;
}

void SetupConnectionSection::refresh()
{
    const bool signedIn = model_.signedIn();
    const bool busy = model_.busy();
    const bool hasClient = model_.hasClient();
    title_->setSymbol(signedIn ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("person.crop.circle"));
    title_->setText(signedIn ? tr("Google Calendar connected") : tr("Connect Google Calendar"));
    signedIn_->setVisible(signedIn);
    signedOut_->setVisible(!signedIn);

    // While the model is busy, every control that would start more work is disabled.
    refresh_->setEnabled(!busy);
    disconnect_->setEnabled(!busy);
    picker_->setEnabled(!busy);
    // The chosen id comes from the model, and the saved agenda's calendar name labels it if the
    // list lacks that id. Because `setOptions` skips unchanged input, rebuilding the list on each
    // signal is cheap.
    picker_->setOptions(
        CalendarOptions::withChosen(model_.calendars(), model_.calendarID(), model_.snapshot().calendarName),
        model_.calendarID());
    // Shown only while the model needs calendar permission.
    reconnect_->setVisible(model_.needsCalendarPermission());
    reconnect_->setEnabled(!busy);

    explanation_->setText(hasClient ? tr("Sign in in your browser and allow read-only calendar access.")
                                    : tr("Google requires a one-time connection setup for this app. Import its Google "
                                         "setup file below, then sign in."));
    // Exactly one of sign-in and import shows: sign-in only with a client, import only without
    // one.
    signIn_->setVisible(hasClient);
    signIn_->setText(busy ? tr("Waiting for Google…") : tr("Sign in with Google"));
    signIn_->setEnabled(!busy);
    // The label's width changes while waiting, so the layout must recompute the button's size.
    signIn_->updateGeometry();
    import_->setVisible(!hasClient);
    // Follows `signingIn` on its own, independent of which block is showing.
    cancel_->setVisible(model_.signingIn());
    message_->setText(model_.message());
    // Hidden while the model has no message, so the empty label takes no room.
    message_->setVisible(!model_.message().isEmpty());
}
