#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "DesignBinding.h"
#include "FormSection.h"
#include "Stepper.h"
#include "SwitchButton.h"

// The design editor, the gallery's right column: a grouped form over every property of
// one design but its id (name, layout, appearance, which events show, spacing, title
// lines, the timeline's hours, free time and overlaps). It keeps no copy of the design:
// each control reads the bound design and writes the whole design back at once. Controls
// that do not apply to the layout are disabled and keep their stored values.
class WidgetDesignEditor : public QScrollArea {
    Q_OBJECT

public:
    explicit WidgetDesignEditor(DesignBinding design, QWidget* parent = nullptr);

    // Shows the bound design's current values and enabling rules.
    void refresh();

    QLineEdit* nameField() const { return name_; }
    QComboBox* layoutPicker() const { return layout_; }
    QComboBox* appearancePicker() const { return appearance_; }
    SwitchButton* completedSwitch() const { return showCompleted_; }
    SwitchButton* allDaySwitch() const { return showAllDay_; }
    SwitchButton* timesSwitch() const { return showTimes_; }
    SwitchButton* weekendsSwitch() const { return showWeekends_; }
    QComboBox* densityPicker() const { return spacing_; }
    Stepper* titleLinesStepper() const { return titleLines_; }
    FormSection* timelineSection() const { return timeline_; }
    QComboBox* hoursPicker() const { return hours_; }
    Stepper* startStepper() const { return firstHour_; }
    Stepper* endStepper() const { return lastHour_; }
    SwitchButton* collapseSwitch() const { return collapse_; }
    QComboBox* overlapPicker() const { return overlap_; }

private:
    FormSection* designSection();
    FormSection* eventsSection();
    FormSection* spacingSection();
    FormSection* timelineSectionBuilt();
    // A switch that writes `change` of its state into the design.
    SwitchButton* optionSwitch(void (*change)(WidgetOptions&, bool));
    void write(const std::function<void(WidgetDesign&)>& change);
    void firstHourChanged(int hour);

    DesignBinding design_;
    QLineEdit* name_;
    QComboBox* layout_;
    QComboBox* appearance_;
    SwitchButton* showCompleted_;
    SwitchButton* showAllDay_;
    SwitchButton* showTimes_;
    SwitchButton* showWeekends_;
    QWidget* completedRow_;
    QWidget* timesRow_;
    QWidget* weekendsRow_;
    QComboBox* spacing_;
    Stepper* titleLines_;
    FormSection* timeline_;
    QComboBox* hours_;
    QWidget* firstHourRow_;
    QWidget* lastHourRow_;
    Stepper* firstHour_;
    Stepper* lastHour_;
    SwitchButton* collapse_;
    QComboBox* overlap_;
};
