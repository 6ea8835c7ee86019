#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <functional>

#include "AgendaModel.h"
#include "ScreenServices.h"

class ViewWidget;

// Onboarding's third step, "Your design": which saved design becomes the default one
// (chosen here, made the default when the step is confirmed) and a few of its options,
// which are written into the model's designs at once (their save follows by itself), with
// a preview of the sample week at today 13:40 in the design's layout and appearance.
class OnboardingDesignStep : public QWidget {
    Q_OBJECT

public:
    // The preview reads the clock of `services` and opens its links with them.
    OnboardingDesignStep(AgendaModel& model, ScreenServices services, QWidget* parent = nullptr);

    // The chosen design's id; the shown design is the one of that id, or the default design.
    QString selection() const { return selection_; }
    void setSelection(const QString& id);
    WidgetDesign selectedDesign() const;

    QComboBox* designPicker() const { return design_; }
    QComboBox* appearancePicker() const { return appearance_; }
    QComboBox* spacingPicker() const { return spacing_; }
    QCheckBox* weekendsToggle() const { return weekends_; }
    QCheckBox* collapseToggle() const { return collapse_; }
    QLabel* errorLabel() const { return error_; }
    ViewWidget* preview() const { return preview_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* controls();
    QComboBox* picker(const QString& label, QWidget* parent, class QFormLayout* form);
    // Writes `change` into the selected design of the model's designs; dropped when no
    // design has the selected id.
    void writeOption(const std::function<void(WidgetOptions&)>& change);
    void refresh();
    void refreshPreview();

    AgendaModel& model_;
    ScreenServices services_;
    QString selection_ = QStringLiteral("up-next");
    QComboBox* design_ = nullptr;
    QComboBox* appearance_ = nullptr;
    QComboBox* spacing_ = nullptr;
    QCheckBox* weekends_ = nullptr;
    QCheckBox* collapse_ = nullptr;
    QLabel* error_ = nullptr;
    ViewWidget* preview_ = nullptr;
};
