/*
 * Builds the first-run window from top to bottom: header, step indicator, a scroll area holding
 * all four step widgets, and a bottom bar. Its own state is `step_` and `demo_`, plus the design
 * step's selection. `setStep` is the only place that moves `step_`; it then runs `refresh`, which
 * decides which step is visible and which bottom-bar buttons show, with what text and enabled
 * state. The model's sign-in, snapshot and busy signals re-run `refresh`, so the connection step's
 * button enables as soon as the agenda connects. `advance` saves the chosen design through the
 * model before leaving the design step, and calls `finish_` after the last step.
 */
#include "OnboardingView.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "Divider.h"
#include "OnboardingConnectionStep.h"
#include "OnboardingDesignStep.h"
#include "OnboardingWelcomeStep.h"
#include "ProminentButton.h"
#include "PushButton.h"
#include "ScreenBrand.h"
#include "ScreenFit.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "ScreenText.h"
#include "StepIndicator.h"
#include "TamselAppIcon.h"
#include "WidgetSetupView.h"

using ScreenFonts::with;

QStringList OnboardingView::defaultSteps()
{
    // Their order must match `StepIndex`, since the indicator is driven by the same index.
    return {tr("Welcome"), tr("Your calendar"), tr("Your design"), tr("Your desktop")};
}

OnboardingView::OnboardingView(AgendaModel& model, QStringList steps, std::function<void()> finish,
                               ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), steps_(std::move(steps)), finish_(std::move(finish)),
      services_(std::move(services))
{
    setMinimumSize(860, 690);
    ScreenBrand::applyAccent(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header());
    column->addWidget(indicator_ = new StepIndicator(steps_, this));
    column->addWidget(new Divider(Qt::Horizontal, this));
    // Only the scrolling content takes stretch, so the header and bottom bar keep their height
    // when the window grows.
    column->addWidget(content(), 1);
    column->addWidget(new Divider(Qt::Horizontal, this));
    column->addWidget(bottomBar());

    // These three signals are the inputs that `canContinue` and the returning-user check read, so
    // each must re-run `refresh`.
    for (const auto signal : {&AgendaModel::signedInChanged, &AgendaModel::snapshotChanged, &AgendaModel::busyChanged})
        connect(&model_, signal, this, &OnboardingView::refresh);
    // Needs both `content()` and `bottomBar()` to have run, because `refresh` touches every step
    // widget and button.
    refresh();
}

QWidget* OnboardingView::header()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(24, 24, 24, 24);
    row->setSpacing(9);
    auto* icon = new QLabel(bar);
    icon->setPixmap(QPixmap::fromImage(TamselAppIcon(38).image(2)));
    icon->setFixedSize(38, 38);
    row->addWidget(icon);
    row->addWidget(with(new QLabel(tr("Velotide"), bar), ScreenFonts::headline()));
    row->addStretch(1);
    auto* tagline = with(new QLabel(tr("A little calm for your calendar"), bar), ScreenFonts::callout());
    tagline->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(tagline);
    return bar;
}

QWidget* OnboardingView::content()
{
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // `widgetResizable` makes the page follow the viewport's width, and turning the horizontal bar
    // off leaves only vertical scrolling.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* page = new QWidget(scroll_);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(34, 34, 34, 34);
    welcome_ = new OnboardingWelcomeStep(model_, page);
    connection_ = new OnboardingConnectionStep(model_, services_, page);
    connect(connection_, &OnboardingConnectionStep::exploreRequested, this, &OnboardingView::explore);
    design_ = new OnboardingDesignStep(model_, services_, page);
    desktop_ = new QWidget(page);
    auto* desktop = new QVBoxLayout(desktop_);
    desktop->setContentsMargins(0, 0, 0, 0);
    desktop->setSpacing(20);
    desktop->addWidget(guide_ = new WidgetSetupView(model_, true, services_, desktop_));
    demoNote_ = ScreenLabel::secondary(tr("You are exploring sample events. Desktop widgets show your real events "
                                          "once you connect Google Calendar."),
                                       ScreenFonts::callout(), desktop_);
    desktop->addWidget(demoNote_);
    // Only the current step is shown; the others take no room.
    for (QWidget* step : {static_cast<QWidget*>(welcome_), static_cast<QWidget*>(connection_),
                          static_cast<QWidget*>(design_), desktop_}) {
        column->addWidget(step);
        step->hide();
    }
    // Keeps the visible step at the top of the page rather than centred.
    column->addStretch(1);
    scroll_->setWidget(page);
    return scroll_;
}

QWidget* OnboardingView::bottomBar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(22, 22, 22, 22);
    const QFont large = ScreenFonts::body();
    back_ = with(new PushButton(tr("Back"), bar), large);
    back_->setMinimumHeight(32);
    // `setStep` clamps at 0, and the button is only visible from step 1 anyway.
    connect(back_, &QPushButton::clicked, this, [this] { setStep(step_ - 1); });
    row->addWidget(back_);
    row->addStretch(1);
    review_ = with(new PushButton(tr("Review setup"), bar), large);
    review_->setMinimumHeight(32);
    // Offered only to a signed-in user on the welcome step, and it skips straight to the
    // connection step.
    connect(review_, &QPushButton::clicked, this, [this] { setStep(connectionIndex); });
    row->addWidget(review_);
    // A returning user may leave at once: no design is applied then.
    openNow_ = with(new ProminentButton(tr("Open Velotide"), ProminentButton::Size::large, bar), large);
    connect(openNow_, &QPushButton::clicked, this, [this] { finish_(); });
    row->addWidget(openNow_);
    primary_ = with(new ProminentButton(tr("Get started"), ProminentButton::Size::large, bar), large);
    connect(primary_, &QPushButton::clicked, this, &OnboardingView::advance);
    row->addWidget(primary_);
    // Return and Enter press the prominent button, as a dialog's default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // For a returning user on the welcome step the primary button is hidden, so the
            // open-now button takes the key. A disabled button, such as the connection step's
            // before sign-in, ignores the key.
            QPushButton* button = primary_->isVisible() ? primary_ : openNow_;
            if (button->isEnabled())
                button->click();
        });
    }
    return bar;
}

QPushButton* OnboardingView::primaryButton() const
{
    return primary_;
}

QPushButton* OnboardingView::openNowButton() const
{
    return openNow_;
}

QString OnboardingView::selection() const
{
    return design_->selection();
}

bool OnboardingView::canContinue() const
{
    // For example, on the connection step while signed in and connected but still busy, this is
    // false until `busyChanged` re-runs `refresh`.
    return step_ != connectionIndex || demo_ || (model_.signedIn() && model_.snapshot().connected && !model_.busy());
}

void OnboardingView::advance()
{
    if (step_ == designIndex) {
        // The default design is written before `applyDesigns`, so the save includes it.
        WidgetPreferences preferences = model_.widgetPreferences();
        preferences.defaultDesignID = stdText(design_->selection());
        model_.setWidgetPreferences(preferences);
        if (!model_.applyDesigns())
            return; // the step shows the save's failure
    }
    // On the last step this finishes and leaves `step_` unchanged. From the design step, a
    // successful save moves on to step 3.
    if (step_ >= desktopIndex) {
        finish_();
        return;
    }
    setStep(step_ + 1);
}

void OnboardingView::explore()
{
    // Jumps over the rest of the connection step, and from then on the desktop step shows the
    // sample-events note.
    demo_ = true;
    setStep(designIndex);
}

void OnboardingView::setStep(int step)
{
    // Only the lower bound is clamped; `refresh` shows the desktop step for any index beyond it.
    step_ = std::max(0, step);
    refresh();
    scroll_->verticalScrollBar()->setValue(0);
    // Where the window scrolls the whole flow (a screen smaller than it), the step opens
    // with the heading and the step indicator in view too, not where the user scrolled to
    // reach the bottom bar.
    ScreenFit::showFromTop(this);
    // Emitted after `refresh`, so listeners see the new step already displayed.
    emit stepChanged(step_);
}

void OnboardingView::refresh()
{
    // For example, a `step_` of 5 shows the desktop step.
    const int shown = std::min<int>(step_, desktopIndex);
    welcome_->setVisible(shown == welcomeIndex);
    connection_->setVisible(shown == connectionIndex);
    design_->setVisible(shown == designIndex);
    desktop_->setVisible(shown == desktopIndex);
    demoNote_->setVisible(demo_);
    indicator_->setCurrent(step_);

    back_->setVisible(step_ >= 1);
    // A signed-in user on the welcome step gets "Review setup" and the open-now button in place of
    // the primary button.
    const bool returning = step_ == welcomeIndex && model_.signedIn();
    review_->setVisible(returning);
    openNow_->setVisible(returning);
    primary_->setVisible(!returning);
    primary_->setEnabled(canContinue());
    // The label is "Get started" on the welcome step, the open label on the desktop step, and
    // "Continue" otherwise.
    primary_->setText(step_ == welcomeIndex       ? tr("Get started")
                          : step_ == desktopIndex ? tr("Open Velotide")
                                                  : tr("Continue"));
    // The label's width changes with the step, so the layout must recompute the button's size
    // hint.
    primary_->updateGeometry();
}

void OnboardingView::showEvent(QShowEvent* event)
{
    // Each showing starts the design step from the design that widgets use by default.
    if (!event->spontaneous())
        design_->setSelection(qText(model_.widgetPreferences().defaultDesignID));
    QWidget::showEvent(event);
}
