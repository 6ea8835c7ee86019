#pragma once

#include <QScrollArea>
#include <QWidget>

#include "AgendaModel.h"
#include "ScreenServices.h"

class SetupConnectionSection;
class SetupPreviewColumn;
class SetupWidgetsSection;

// The settings screen ("Connection & Settings"), 760 × 660 points: on the left, scrolling,
// the header, the Google connection with the calendar choice, the widget settings and the
// advanced connection settings; on the right the live preview of the agenda. The settings
// window shows it, and the design gallery's settings sheet. It keeps no state of its own:
// everything it shows is the model's (and the application's "Show in menu bar" setting),
// and each time it is shown it has the model load the calendar choices.
class SetupView : public QWidget {
    Q_OBJECT

public:
    explicit SetupView(AgendaModel& model, ScreenServices services = {}, QWidget* parent = nullptr);

    SetupConnectionSection* connectionSection() const { return connection_; }
    SetupWidgetsSection* widgetsSection() const { return widgets_; }
    SetupPreviewColumn* previewColumn() const { return preview_; }
    QScrollArea* leftColumn() const { return left_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* header(QWidget* parent);

    AgendaModel& model_;
    QScrollArea* left_ = nullptr;
    SetupConnectionSection* connection_ = nullptr;
    SetupWidgetsSection* widgets_ = nullptr;
    SetupPreviewColumn* preview_ = nullptr;
};
