/*
 * Builds the editor's form in four stacked sections. Every control is wired to write(), which
 * reads the bound design, applies one change and writes the whole design back. refresh() works the
 * other way: it copies the bound design's values into every control and applies the layout's
 * enabling rules. The constructor calls refresh() once, after all sections exist, because
 * refresh() touches every control they create. Pickers that show no case fall back to the stored
 * value, and the hour steppers keep the end after the start.
 */
#include "WidgetDesignEditor.h"

#include <QVBoxLayout>

#include <algorithm>

#include "EnumPicker.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "ScreenText.h"

namespace {

// A pop-up picker of the cases of E.
template <class E>
QComboBox* enumPicker(QWidget* parent)
{
    auto* picker = new QComboBox(parent);
    EnumPicker::addCases<E>(picker);
    // The column is narrow: a picker gives up width before its label does, and elides.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The picker asks for room for at least nine characters. With the Expanding horizontal policy
    // it takes any spare width in its row, and below that it elides instead of forcing the column
    // wider.
    picker->setMinimumContentsLength(9);
    picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return picker;
}

// The case chosen in `picker`, or `fallback` while it shows none.
template <class E>
E picked(const QComboBox* picker, E fallback)
{
    // Callers pass the design's current value as fallback. A picker that shows no case therefore
    // rewrites the stored value unchanged instead of storing a default.
    return EnumPicker::current<E>(picker).value_or(fallback);
}

QString hourText(std::int64_t hour)
{
    // The hour is zero-padded to two decimal digits: 7 gives "07:00", 23 gives "23:00" and 24
    // gives "24:00".
    return QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
}

int clampedInt(std::int64_t value)
{
    // Stored option values are 64-bit and the steppers take int. Clamping first keeps the
    // narrowing cast in range, so a stored 5000000000 reaches the stepper as 1000 instead of a
    // wrapped number.
    return static_cast<int>(std::clamp<std::int64_t>(value, -1000, 1000));
}

} // namespace

WidgetDesignEditor::WidgetDesignEditor(DesignBinding design, QWidget* parent)
    : QScrollArea(parent), design_(std::move(design))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // With widgetResizable the form is stretched to the viewport's width, so only vertical
    // scrolling is needed.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* form = new QWidget;
    form->setFont(ScreenFonts::system(12));
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(18, 20, 18, 20);
    column->setSpacing(18);
    column->addWidget(designSection());
    column->addWidget(eventsSection());
    column->addWidget(spacingSection());
    column->addWidget(timelineSectionBuilt());
    column->addStretch(1);
    setWidget(form);
    // This fills every control from the bound design before the editor is first shown.
    refresh();
}

FormSection* WidgetDesignEditor::designSection()
{
    auto* section = new FormSection(tr("Design"));
    name_ = new QLineEdit;
    name_->setMinimumWidth(100);
    layout_ = enumPicker<AgendaStyle>(section);
    appearance_ = enumPicker<AgendaAppearance>(section);
    section->addRow(tr("Name"), name_);
    section->addRow(tr("Layout"), layout_);
    section->addRow(tr("Appearance"), appearance_);
    // textEdited fires only for the user's typing, not for setText. When refresh() updates the
    // field, it does not trigger a write back.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString& text) { write([&](WidgetDesign& d) { d.name = stdText(text); }); });
    // activated fires only when the user picks an entry, so EnumPicker::show in refresh() does not
    // loop back into a write.
    connect(layout_, &QComboBox::activated, this, [this] {
        write([this](WidgetDesign& d) { d.style = picked(layout_, d.style); });
    });
    connect(appearance_, &QComboBox::activated, this, [this] {
        write([this](WidgetDesign& d) { d.options.appearance = picked(appearance_, d.options.appearance); });
    });
    return section;
}

FormSection* WidgetDesignEditor::eventsSection()
{
    auto* section = new FormSection(tr("Events"));
    // Each captureless lambda converts to the plain function pointer that optionSwitch takes. It
    // names the single option field the switch controls.
    showCompleted_ = optionSwitch([](WidgetOptions& o, bool on) { o.showCompleted = on; });
    showAllDay_ = optionSwitch([](WidgetOptions& o, bool on) { o.showAllDay = on; });
    showTimes_ = optionSwitch([](WidgetOptions& o, bool on) { o.showTimes = on; });
    showWeekends_ = optionSwitch([](WidgetOptions& o, bool on) { o.showWeekends = on; });
    // A switch that does not apply dims with its label.
    completedRow_ = section->addRow(tr("Show completed events"), showCompleted_);
    section->addRow(tr("Show all-day events"), showAllDay_);
    timesRow_ = section->addRow(tr("Show event times"), showTimes_);
    weekendsRow_ = section->addRow(tr("Show weekends"), showWeekends_);
    return section;
}

FormSection* WidgetDesignEditor::spacingSection()
{
    auto* section = new FormSection(tr("Spacing"));
    spacing_ = enumPicker<AgendaSpacing>(section);
    // The stepper formats its own caption from its value, for example "Title lines: 2". One to
    // three lines are allowed.
    titleLines_ = new Stepper([](int lines) { return tr("Title lines: %1").arg(lines); });
    titleLines_->setRange(1, 3);
    section->addRow(tr("Density"), spacing_);
    section->addWidget(titleLines_);
    connect(spacing_, &QComboBox::activated, this, [this] {
        write([this](WidgetDesign& d) { d.options.spacing = picked(spacing_, d.options.spacing); });
    });
    connect(titleLines_, &Stepper::valueChanged, this,
            [this](int lines) { write([&](WidgetDesign& d) { d.options.titleLines = lines; }); });
    return section;
}

FormSection* WidgetDesignEditor::timelineSectionBuilt()
{
    timeline_ = new FormSection(tr("Timeline"));
    hours_ = enumPicker<AgendaHours>(timeline_);
    firstHour_ = new Stepper([](int hour) { return tr("Start: ") + hourText(hour); });
    // The start stops at 23, so there is always at least one hour left for the end, whose range
    // refresh() sets.
    firstHour_->setRange(0, 23);
    lastHour_ = new Stepper([](int hour) { return tr("End: ") + hourText(hour); });
    collapse_ = optionSwitch([](WidgetOptions& o, bool on) { o.collapseFreeTime = on; });
    overlap_ = enumPicker<AgendaOverlap>(timeline_);
    auto* note = ScreenLabel::secondary(tr("Empty periods of 90 minutes or more become smaller shaded gaps. All "
                                           "visible days keep the same time scale."),
                                        ScreenFonts::caption(), timeline_);
    timeline_->addRow(tr("Visible hours"), hours_);
    firstHourRow_ = timeline_->addWidget(firstHour_);
    lastHourRow_ = timeline_->addWidget(lastHour_);
    timeline_->addRow(tr("Collapse long empty periods"), collapse_);
    timeline_->addRow(tr("Overlapping events"), overlap_);
    timeline_->addWidget(note);
    connect(hours_, &QComboBox::activated, this, [this] {
        write([this](WidgetDesign& d) { d.options.hours = picked(hours_, d.options.hours); });
    });
    // The start uses a named method because changing it can also move the end in the same write.
    connect(firstHour_, &Stepper::valueChanged, this, &WidgetDesignEditor::firstHourChanged);
    connect(lastHour_, &Stepper::valueChanged, this,
            [this](int hour) { write([&](WidgetDesign& d) { d.options.lastHour = hour; }); });
    connect(overlap_, &QComboBox::activated, this, [this] {
        write([this](WidgetDesign& d) { d.options.overlap = picked(overlap_, d.options.overlap); });
    });
    return timeline_;
}

// clicked is emitted for user toggles, not for setChecked in refresh(), so refreshing a switch
// never writes.
SwitchButton* WidgetDesignEditor::optionSwitch(void (*change)(WidgetOptions&, bool))
{
    auto* button = new SwitchButton;
    connect(button, &QAbstractButton::clicked, this,
            [this, change](bool on) { write([&](WidgetDesign& d) { change(d.options, on); }); });
    return button;
}

// Every field other than the one changed is written back with the values just read, so one
// control's edit cannot revert another field in this editor.
void WidgetDesignEditor::write(const std::function<void(WidgetDesign&)>& change)
{
    WidgetDesign design = design_.read();
    change(design);
    design_.write(design);
}

void WidgetDesignEditor::firstHourChanged(int hour)
{
    // For example, with start 18 and end 17 the end becomes 19. With start 23 and end 23 the end
    // becomes 24. With start 10 and end 17 nothing else changes.
    write([hour](WidgetDesign& d) {
        d.options.firstHour = hour;
        // Raising the start to or past the end pushes the end one hour past it, in the
        // same write: the step never stores or draws an end before the new start.
        if (d.options.lastHour <= hour)
            d.options.lastHour = hour + 1;
    });
}

void WidgetDesignEditor::refresh()
{
    const WidgetDesign design = design_.read();
    const WidgetOptions& options = design.options;
    const QString name = qText(design.name);
    // The text is replaced only when it differs. This keeps the cursor and any selection in place
    // while the user types, since setText would reset them.
    if (name_->text() != name)
        name_->setText(name);
    EnumPicker::show(layout_, design.style);
    EnumPicker::show(appearance_, options.appearance);
    showCompleted_->setChecked(options.showCompleted);
    showAllDay_->setChecked(options.showAllDay);
    showTimes_->setChecked(options.showTimes);
    showWeekends_->setChecked(options.showWeekends);
    EnumPicker::show(spacing_, options.spacing);
    titleLines_->setValue(clampedInt(options.titleLines));
    EnumPicker::show(hours_, options.hours);
    firstHour_->setValue(clampedInt(options.firstHour));
    // The end's range starts an hour after the start, never above 24.
    lastHour_->setRange(std::min(clampedInt(options.firstHour) + 1, 24), 24);
    lastHour_->setValue(clampedInt(options.lastHour));
    collapse_->setChecked(options.collapseFreeTime);
    EnumPicker::show(overlap_, options.overlap);

    const AgendaStyle style = design.style;
    // Disabled rows still show the stored values set above. Switching back to a layout where an
    // option applies shows the same setting again.
    completedRow_->setEnabled(style != AgendaStyle::upNext);
    timesRow_->setEnabled(style != AgendaStyle::weekOverview);
    weekendsRow_->setEnabled(isWeek(style));
    titleLines_->setEnabled(style != AgendaStyle::weekOverview);
    timeline_->setEnabled(isTimeline(style));
    const bool custom = options.hours == AgendaHours::custom;
    // The start and end steppers appear only for custom hours. When hidden they keep their values,
    // which stay stored in the design.
    firstHourRow_->setVisible(custom);
    lastHourRow_->setVisible(custom);
}
