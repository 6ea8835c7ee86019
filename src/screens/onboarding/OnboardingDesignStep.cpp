/*
 * Lets the user pick one of the model's saved designs and edit its appearance, spacing, weekends
 * and collapse options, with a rendered preview beside the controls. The only state held here is
 * `selection_`; the designs themselves live in the model. Every control edit goes through
 * `writeOption`, which copies the model's preferences, changes the selected design and hands the
 * whole copy back. `refresh` rebuilds every control from the model and then redraws the preview.
 * It runs on the model's preference and design-error signals, on a selection change and on a
 * palette change.
 */
#include "OnboardingDesignStep.h"

#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "AppearanceScheme.h"
#include "CalendarWidgetContent.h"
#include "EnumPicker.h"
#include "SampleDate.h"
#include "ScreenColors.h"
#include "ScreenFonts.h"
#include "ScreenLabel.h"
#include "ScreenText.h"
#include "Shape.h"
#include "ViewWidget.h"

using ScreenFonts::with;

OnboardingDesignStep::OnboardingDesignStep(AgendaModel& model, ScreenServices services, QWidget* parent)
    : QWidget(parent), model_(model), services_(std::move(services))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(28);
    // `controls()` creates every picker and toggle, so it must run before the first `refresh`,
    // which dereferences them all.
    row->addWidget(controls(), 1, Qt::AlignTop);
    preview_ = new ViewWidget(this);
    preview_->setAccessibleName(tr("Preview"));
    // The preview is the widget's own content: its links go where the widget's go.
    preview_->openLinksWith(services_.openLink);
    row->addWidget(preview_, 0, Qt::AlignTop);

    // Any change to the model's preferences, whether from this step or elsewhere, re-reads the
    // controls and the preview.
    connect(&model_, &AgendaModel::widgetPreferencesChanged, this, &OnboardingDesignStep::refresh);
    connect(&model_, &AgendaModel::designErrorChanged, this, &OnboardingDesignStep::refresh);
    // Runs last, once `preview_` exists as well, because `refreshPreview` draws into it.
    refresh();
}

QWidget* OnboardingDesignStep::controls()
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);
    column->addWidget(ScreenLabel::title(tr("Make it yours"), ScreenFonts::largeTitle(), box));
    column->addWidget(ScreenLabel::secondary(tr("Choose a starting design. You can make more designs and adjust "
                                                "every detail later."),
                                             ScreenFonts::body(), box));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(18);
    // Its items are filled by `refresh`, not here, so that the list follows the model's designs.
    design_ = picker(tr("Design"), box, form);
    // Picking changes only the selection here; "Continue" makes it the default design.
    connect(design_, &QComboBox::activated, this,
            [this](int index) { setSelection(design_->itemData(index).toString()); });
    appearance_ = picker(tr("Appearance"), box, form);
    // `activated` fires only on a user's choice, never on `refresh`'s programmatic updates, so
    // showing a value never writes it back.
    EnumPicker::addCases<AgendaAppearance>(appearance_);
    connect(appearance_, &QComboBox::activated, this, [this] {
        // An empty result from `EnumPicker::current` writes nothing.
        if (const auto value = EnumPicker::current<AgendaAppearance>(appearance_))
            writeOption([value](WidgetOptions& o) { o.appearance = *value; });
    });
    spacing_ = picker(tr("Spacing"), box, form);
    EnumPicker::addCases<AgendaSpacing>(spacing_);
    connect(spacing_, &QComboBox::activated, this, [this] {
        if (const auto value = EnumPicker::current<AgendaSpacing>(spacing_))
            writeOption([value](WidgetOptions& o) { o.spacing = *value; });
    });
    column->addLayout(form);
    weekends_ = new QCheckBox(tr("Show weekends"), box);
    // Uses `clicked` rather than `toggled`, so `refresh`'s `setChecked` calls do not loop back
    // into `writeOption`.
    connect(weekends_, &QCheckBox::clicked, this,
            [this](bool on) { writeOption([on](WidgetOptions& o) { o.showWeekends = on; }); });
    column->addWidget(weekends_, 0, Qt::AlignLeft);
    collapse_ = new QCheckBox(tr("Collapse long empty periods"), box);
    connect(collapse_, &QCheckBox::clicked, this,
            [this](bool on) { writeOption([on](WidgetOptions& o) { o.collapseFreeTime = on; }); });
    column->addWidget(collapse_, 0, Qt::AlignLeft);
    column->addWidget(ScreenLabel::secondary(tr("Changes save automatically and apply to widgets using this design."),
                                             ScreenFonts::caption(), box));
    // Starts empty; `refresh` fills it with the model's design error and hides it while that error
    // is empty.
    error_ = ScreenLabel::wrapping(QString(), ScreenFonts::body(), box);
    column->addWidget(error_);
    return box;
}

// Builds one combo box, uses the row's label as its accessible name and adds it to `form` as a
// labelled row.
QComboBox* OnboardingDesignStep::picker(const QString& label, QWidget* parent, QFormLayout* form)
{
    auto* picker = new QComboBox(parent);
    picker->setAccessibleName(label);
    picker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    picker->setMinimumSize(220, 26);
    form->addRow(label, picker);
    return picker;
}

void OnboardingDesignStep::setSelection(const QString& id)
{
    // The id is stored unchecked; if no design has it, the design picker shows no current item.
    selection_ = id;
    refresh();
}

WidgetDesign OnboardingDesignStep::selectedDesign() const
{
    // The lookup itself is delegated to the preferences, keyed by the id converted to the model's
    // string type.
    return model_.widgetPreferences().design(stdText(selection_));
}

void OnboardingDesignStep::writeOption(const std::function<void(WidgetOptions&)>& change)
{
    // Works on a copy and sends back the whole preference set, so the model receives one
    // consistent update.
    WidgetPreferences preferences = model_.widgetPreferences();
    for (auto& design : preferences.designs) {
        if (qText(design.id) == selection_) {
            change(design.options);
            // Only the first design with a matching id is changed.
            model_.setWidgetPreferences(preferences);
            return;
        }
    }
    refresh(); // no design of that id: the controls go back to what the shown design has
}

void OnboardingDesignStep::refresh()
{
    const WidgetPreferences& preferences = model_.widgetPreferences();
    const WidgetDesign design = selectedDesign();
    {
        // Keeps the clear-and-refill from emitting the combo box's change signals to listeners.
        const QSignalBlocker quiet(design_);
        design_->clear();
        for (const auto& d : preferences.designs)
            design_->addItem(qText(d.name), qText(d.id));
        // `findData` returns -1 when no item carries `selection_`, which leaves the picker blank.
        // For example, with ids "up-next" and "week" and a selection of "week", the index is 1.
        design_->setCurrentIndex(design_->findData(selection_));
    }
    EnumPicker::show(appearance_, design.options.appearance);
    EnumPicker::show(spacing_, design.options.spacing);
    weekends_->setChecked(design.options.showWeekends);
    // Each toggle is shown only for the styles it applies to: weekends for week styles, collapsing
    // for timeline styles.
    weekends_->setVisible(isWeek(design.style));
    collapse_->setChecked(design.options.collapseFreeTime);
    collapse_->setVisible(isTimeline(design.style));
    error_->setText(model_.designError());
    error_->setVisible(!model_.designError().isEmpty());
    // Re-applied on every refresh so the red follows palette changes, which reach this method
    // through `changeEvent`.
    QPalette red = error_->palette();
    red.setColor(QPalette::WindowText, ScreenColors::red(palette()));
    error_->setPalette(red);
    refreshPreview();
}

void OnboardingDesignStep::refreshPreview()
{
    using namespace viewkit;
    const WidgetDesign design = selectedDesign();
    // The preview's sample day is derived from the services' clock, not the system clock.
    const Moment date = sampleDate(services_.now());
    preview_->setColorScheme(appearanceScheme(design.options.appearance));
    // The window's own background in the preview's scheme, with a hairline round it.
    const Color background = preview_->colorScheme() == ColorScheme::dark ? Color::gray(0.12) : Color::white();
    const View content = CalendarWidgetContent{design.style, AgendaSnapshot::sample(date), date, true, design.options};
    // The content is padded by 16 inside a 320 × 320 frame, filled as a rounded rectangle of
    // radius 24, and given a 1-pixel border at 10% of the primary color.
    preview_->setView(content.padding(16)
                          .frame(320, 320)
                          .background(RoundedRectangle(24).fill(background))
                          .overlay(RoundedRectangle(24).strokeBorder(Style::primary().opacity(0.1), 1)),
                      {320, 320});
}

void OnboardingDesignStep::changeEvent(QEvent* event)
{
    // "Match System Settings" follows the window into the dark and back.
    if (event->type() == QEvent::PaletteChange)
        refresh();
    // Forwards every event to the base class after any refresh.
    QWidget::changeEvent(event);
}
