/*
 * Builds the widgets section: help text, two switches, and a folded advanced group with the
 * setup-file import and a custom calendar id field. Switch clicks and field edits write to the
 * model or its defaults. Model signals, and the defaults' changed signal for the menu-bar key,
 * call refresh, which copies the model's state back into the controls. committedID_ is seeded from
 * the model before the first refresh, so a commit with no change starts no sync.
 */
#include "SetupWidgetsSection.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "PushButton.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "SwitchButton.h"
#include "UserDefaults.h"

using ScreenFonts::with;

SetupWidgetsSection::SetupWidgetsSection(AgendaModel& model, QWidget* parent) : QWidget(parent), model_(model)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(20);
    auto* widgets = new QVBoxLayout;
    widgets->setSpacing(9);
    widgets->addWidget(with(new QLabel(tr("Add your widget"), this), ScreenFonts::headline()));
    widgets->addWidget(ScreenLabel::secondary(tr("Control-click your desktop, choose Edit Widgets, then search for "
                                                 "Velotide. Add a size, then edit the widget to choose a saved "
                                                 "design."),
                                              ScreenFonts::callout(), this));
    widgets->addWidget(switchRow(tr("Launch at login"), launchAtLogin_));
    // The switch asks for the change, then shows what the login item reports.
    connect(launchAtLogin_, &QAbstractButton::clicked, this, [this](bool on) {
        model_.loginChanged(on);
        refresh();
    });
    widgets->addWidget(switchRow(tr("Show in menu bar"), menuBar_));
    connect(menuBar_, &QAbstractButton::clicked, this,
            [this](bool on) { model_.defaults().setBoolean(UserDefaults::showInMenuBarKey, on); });
    widgets->addWidget(ScreenLabel::secondary(tr("Edit appearance, spacing and layouts in your widget designs."),
                                              ScreenFonts::caption(), this));
    widgets->addWidget(ScreenLabel::secondary(tr("Once connected, Velotide refreshes at 07:00 daily or after your Mac "
                                                 "wakes. The widget arrow refreshes immediately. Keep Velotide "
                                                 "running; the menu bar icon is optional."),
                                              ScreenFonts::caption(), this));
    column->addLayout(widgets);
    column->addWidget(advancedSettings());

    connect(&model_, &AgendaModel::launchesAtLoginChanged, this, &SetupWidgetsSection::refresh);
    connect(&model_, &AgendaModel::busyChanged, this, &SetupWidgetsSection::refresh);
    connect(&model_, &AgendaModel::calendarIDChanged, this, &SetupWidgetsSection::refresh);
    connect(&model_.defaults(), &UserDefaults::changed, this, [this](const QString& key) {
        // Any other key is ignored, so unrelated defaults don't rewrite the controls.
        if (key == UserDefaults::showInMenuBarKey)
            refresh();
    });
    committedID_ = model_.calendarID();
    refresh();
}

// The switch is created into the caller's member through the reference, so the caller can connect
// to it right afterwards. The label is its buddy and shares its accessible name, and the stretch
// pushes the switch to the right edge.
QWidget* SetupWidgetsSection::switchRow(const QString& label, SwitchButton*& control)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* text = with(new QLabel(label, row), ScreenFonts::callout());
    control = new SwitchButton(row);
    control->setAccessibleName(label);
    text->setBuddy(control);
    line->addWidget(text);
    line->addStretch(1);
    line->addWidget(control);
    return row;
}

QWidget* SetupWidgetsSection::advancedSettings()
{
    auto* group = new QWidget(this);
    group->setFont(ScreenFonts::caption());
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    advanced_ = new QToolButton(group);
    advanced_->setText(tr("Advanced connection settings"));
    advanced_->setAutoRaise(true);
    advanced_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    advanced_->setArrowType(Qt::RightArrow);
    advanced_->setFont(ScreenFonts::caption());
    column->addWidget(advanced_, 0, Qt::AlignLeft);

    advancedContent_ = new QWidget(group);
    auto* content = new QVBoxLayout(advancedContent_);
    content->setContentsMargins(0, 6, 0, 0);
    content->setSpacing(8);
    content->addWidget(ScreenLabel::secondary(tr("Enable Google Calendar API in a Google Cloud project, configure "
                                                 "its consent screen, and create a Desktop app client. Import the "
                                                 "downloaded JSON here."),
                                              ScreenFonts::caption(), advancedContent_));
    import_ = with(new PushButton(tr("Import Google setup file…"), advancedContent_), ScreenFonts::caption());
    connect(import_, &QPushButton::clicked, &model_, &AgendaModel::importClient);
    content->addWidget(import_, 0, Qt::AlignLeft);
    calendarID_ = with(new QLineEdit(advancedContent_), ScreenFonts::caption());
    calendarID_->setPlaceholderText(tr("Custom calendar ID"));
    calendarID_->setAccessibleName(tr("Custom calendar ID"));
    calendarID_->setText(model_.calendarID());
    // Every edit is the chosen calendar at once; the sync waits for the commit.
    connect(calendarID_, &QLineEdit::textEdited, &model_, &AgendaModel::setCalendarID);
    connect(calendarID_, &QLineEdit::editingFinished, this, &SetupWidgetsSection::commitCalendarID);
    content->addWidget(calendarID_);
    column->addWidget(advancedContent_);
    advancedContent_->hide();
    connect(advanced_, &QToolButton::clicked, this, [this] {
        // isVisibleTo(this) asks whether the content would show if this section were visible, so
        // the toggle works even while the section or its window is hidden, where isVisible would
        // be false.
        const bool open = !advancedContent_->isVisibleTo(this);
        advanced_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        advancedContent_->setVisible(open);
    });
    return group;
}

void SetupWidgetsSection::commitCalendarID()
{
    // The model already holds the field's text from each edit, so the model's id is compared. For
    // example, the committed id is "a", and the user types "ab", erases back to "a" and presses
    // Return. The id then equals committedID_, and no sync starts.
    const QString id = model_.calendarID();
    if (id == committedID_)
        return;
    committedID_ = id;
    // When signed out, the id is only stored. committedID_ is still updated, so a later commit of
    // the same id doesn't sync either.
    if (model_.signedIn())
        model_.sync();
}

void SetupWidgetsSection::refresh()
{
    launchAtLogin_->setChecked(model_.launchesAtLogin());
    // An unset key reads as true, so the menu-bar switch starts on.
    menuBar_->setChecked(model_.defaults().boolean(UserDefaults::showInMenuBarKey, true));
    const bool busy = model_.busy();
    // While the model is busy, neither an import nor a calendar change can start from here.
    import_->setEnabled(!busy);
    calendarID_->setEnabled(!busy);
    // The picker or a sign-in may choose another calendar; the field shows it unless the
    // user is typing there.
    if (!calendarID_->hasFocus() && calendarID_->text() != model_.calendarID()) {
        calendarID_->setText(model_.calendarID());
        // The id chosen elsewhere counts as committed, so leaving the field afterwards starts no
        // second sync of it.
        committedID_ = model_.calendarID();
    }
}
