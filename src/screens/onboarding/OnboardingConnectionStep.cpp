/*
 * Builds the Google connection step of onboarding. A signed-in block holds the status, a refresh
 * button, a calendar picker and a reconnect button. A signed-out block holds the connect button, a
 * waiting indicator with cancel, an optional access note and sample-events exploration. Below them
 * sit a loading row, a message label and a privacy line. Every button acts on the shared
 * AgendaModel, and each model signal the step depends on re-runs refresh(), which derives
 * visibility, enabling and texts from the model's current values. showEvent asks the model for
 * calendar choices, and palette changes re-run refresh() to recolour the connected mark.
 */
#include "OnboardingConnectionStep.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ActivityIndicator.h"
#include "CalendarPicker.h"
#include "LinkButton.h"
#include "ProminentButton.h"
#include "PushButton.h"
#include "RoundedPlate.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "SymbolLabel.h"
#include "TamselBrand.h"

using ScreenFonts::with;

OnboardingConnectionStep::OnboardingConnectionStep(AgendaModel& model, ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    column->addWidget(ScreenLabel::title(tr("Bring your calendar along"), ScreenFonts::largeTitle(), this));
    column->addWidget(ScreenLabel::secondary(tr("Sign in with the Google account whose calendar you want to see. "
                                                "Velotide can read your calendar; it cannot edit your events."),
                                             ScreenFonts::title3(), this));
    // Both builders assign the member pointers that refresh() uses, so they must run before the
    // signal connections and the first refresh() below.
    column->addWidget(signedIn_ = signedInControls());
    column->addWidget(signedOut_ = signedOutControls());

    loading_ = new QWidget(this);
    auto* loadingRow = new QHBoxLayout(loading_);
    loadingRow->setContentsMargins(0, 0, 0, 0);
    loadingRow->addWidget(new ActivityIndicator(tr("Loading"), loading_));
    loadingRow->addWidget(
        ScreenLabel::secondary(tr("Loading your calendar and colors…"), ScreenFonts::body(), loading_), 1);
    column->addWidget(loading_);

    message_ = ScreenLabel::secondary(QString(), ScreenFonts::body(), this);
    column->addWidget(message_);
    auto* privacy
        = new SymbolLabel(QStringLiteral("lock.shield"),
                          tr("Your events stay on your Mac. Your Google connection stays in Keychain."), this);
    privacy->setFont(ScreenFonts::callout());
    privacy->setInk(SymbolLabel::Ink::secondary);
    column->addWidget(privacy);

    // The signals in this list must share one signature for the initializer list to deduce a
    // single element type. Each one re-runs the whole refresh().
    for (const auto signal :
         {&AgendaModel::signedInChanged, &AgendaModel::busyChanged, &AgendaModel::signingInChanged,
          &AgendaModel::hasClientChanged, &AgendaModel::needsCalendarPermissionChanged, &AgendaModel::calendarsChanged,
          &AgendaModel::calendarIDChanged, &AgendaModel::messageChanged})
        connect(&model_, signal, this, &OnboardingConnectionStep::refresh);
    // This sets the initial state before any model signal has fired.
    refresh();
}

QPushButton* OnboardingConnectionStep::connectButton() const
{
    return connect_;
}

QWidget* OnboardingConnectionStep::signedInControls()
{
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    connected_ = new SymbolLabel(QStringLiteral("checkmark.circle.fill"), tr("Google Calendar connected"), block);
    connected_->setFont(ScreenFonts::headline());
    column->addWidget(connected_);
    refresh_ = new PushButton(tr("Refresh calendar"), block);
    // Syncing is disabled by refresh() while the model is busy.
    connect(refresh_, &QPushButton::clicked, this, [this] { model_.sync(); });
    column->addWidget(refresh_, 0, Qt::AlignLeft);

    auto* pickerRow = new QHBoxLayout;
    auto* label = new QLabel(tr("Calendar"), block);
    picker_ = new CalendarPicker(block);
    picker_->setMaximumWidth(520 - 80);
    label->setBuddy(picker_);
    pickerRow->addWidget(label);
    pickerRow->addWidget(picker_);
    pickerRow->addStretch(1);
    column->addLayout(pickerRow);
    // Choosing another calendar shows its events: the model stores the id and syncs.
    connect(picker_, &CalendarPicker::calendarChosen, this, [this](const QString& tag) {
        model_.setCalendarID(tag);
        model_.sync();
    });

    reconnect_ = new PushButton(tr("Reconnect for calendar choices and colors"), block);
    // This runs sign-in again. refresh() shows the button only while the model reports that
    // calendar permission is needed.
    connect(reconnect_, &QPushButton::clicked, this, [this] { model_.signIn(); });
    column->addWidget(reconnect_, 0, Qt::AlignLeft);
    return block;
}

QWidget* OnboardingConnectionStep::signedOutControls()
{
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(22);
    auto* row = new QHBoxLayout;
    row->setSpacing(14);
    connect_ = new ProminentButton(tr("Connect Google Calendar"), ProminentButton::Size::large, block);
    connect(connect_, &QPushButton::clicked, this, [this] { model_.signIn(); });
    waiting_ = new ActivityIndicator(tr("Waiting for Google"), block);
    cancel_ = new PushButton(tr("Cancel"), block);
    // Ends the browser wait at once; the waiting sign-in then reports the cancellation.
    connect(cancel_, &QPushButton::clicked, this, [this] { model_.connection().cancelSignIn(); });
    row->addWidget(connect_);
    row->addWidget(waiting_);
    row->addWidget(cancel_);
    row->addStretch(1);
    column->addLayout(row);
    // accessNote returns null when there is no note, and then no row is added.
    if (QWidget* note = accessNote(block))
        column->addWidget(note);
    explore_ = new PushButton(tr("Explore with sample events"), block);
    // The click is forwarded as the step's own signal. What exploring does is up to whoever
    // connects to it.
    connect(explore_, &QPushButton::clicked, this, &OnboardingConnectionStep::exploreRequested);
    column->addWidget(explore_, 0, Qt::AlignLeft);
    return block;
}

QWidget* OnboardingConnectionStep::accessNote(QWidget* parent)
{
    // There are three outcomes. Verification pending gives a plain secondary label kept in
    // verification_. Early access gives a rounded plate with a heading, an explanation and an
    // invitation link, kept in earlyAccess_. Any other value gives null, and neither member is
    // set.
    if (services_.accessNote == GoogleAccessNote::verificationPending) {
        verification_ = ScreenLabel::secondary(tr("Google verification is pending. Google may show an unverified-app "
                                                  "warning during sign-in. Work or school accounts may need "
                                                  "administrator approval."),
                                               ScreenFonts::callout(), parent);
        return verification_;
    }
    if (services_.accessNote != GoogleAccessNote::earlyAccess)
        return nullptr;
    auto* box = new RoundedPlate(12, 0.5, parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(7);
    column->addWidget(with(new QLabel(tr("Google sign-in is in early access"), box), ScreenFonts::headline()));
    column->addWidget(ScreenLabel::secondary(tr("Ask for an invitation for your Google email before connecting. "
                                                "Google currently requires signing in again after seven days."),
                                             ScreenFonts::callout(), box));
    auto* request = with(new LinkButton(tr("Request an invitation"), box), ScreenFonts::callout());
    // The link opens the support address through the screen services rather than directly.
    connect(request, &QPushButton::clicked, this, [this] { services_.openLink(TamselBrand::support()); });
    column->addWidget(request);
    earlyAccess_ = box;
    return box;
}

void OnboardingConnectionStep::refresh()
{
    // These flags are read once, so every control below is set from the same snapshot of the
    // model.
    const bool signedIn = model_.signedIn();
    const bool busy = model_.busy();
    const bool signingIn = model_.signingIn();
    signedIn_->setVisible(signedIn);
    // The colour is taken from the current palette on each refresh, so a palette change picks up
    // the new green.
    connected_->setColor(ScreenColors::green(palette()));
    signedOut_->setVisible(!signedIn);

    refresh_->setEnabled(!busy);
    picker_->setEnabled(!busy);
    picker_->setOptions(CalendarOptions::listed(model_.calendars()), model_.calendarID());
    reconnect_->setVisible(model_.needsCalendarPermission());

    connect_->setText(signingIn ? tr("Waiting for Google…") : tr("Connect Google Calendar"));
    // Connecting also needs the model to have a client. Without one the button stays disabled even
    // when the model is idle.
    connect_->setEnabled(!busy && model_.hasClient());
    // The new text can change the button's size hint, so the row's layout is asked to recompute.
    connect_->updateGeometry();
    waiting_->setVisible(signingIn);
    cancel_->setVisible(signingIn);

    // The loading row covers busy work other than sign-in. During sign-in only the waiting
    // indicator and cancel are shown, for example when busy and signingIn are both true.
    loading_->setVisible(busy && !signingIn);
    message_->setText(model_.message());
    // When there is no message the label is hidden, so the column adds no empty row or spacing for
    // it.
    message_->setVisible(!model_.message().isEmpty());
}

void OnboardingConnectionStep::showEvent(QShowEvent* event)
{
    // The calendar choices load when the step is shown (once, while the list is empty).
    if (!event->spontaneous())
        model_.loadCalendarChoices();
    QWidget::showEvent(event);
}

void OnboardingConnectionStep::changeEvent(QEvent* event)
{
    // A palette change re-runs refresh() so the connected mark takes the new palette's green, then
    // the base class handles the event as usual.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}
