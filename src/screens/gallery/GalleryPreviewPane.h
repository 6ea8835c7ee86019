#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "ElidingLabel.h"
#include "PreviewCardWidget.h"
#include "SegmentedControl.h"
#include "SymbolLabel.h"

class AgendaGalleryView;

// The gallery's middle column: the selected design's name and what its layout shows, the
// state of the design save, the preview size and the sample-data switch, the preview card
// on its stage with a caption, the count of placed widgets with the way to the setup
// guide, and the model's message.
class GalleryPreviewPane : public QWidget {
    Q_OBJECT

public:
    GalleryPreviewPane(AgendaGalleryView& gallery, QWidget* parent = nullptr);

    // One line on what a layout shows ("Your day on a time grid.").
    static QString description(AgendaStyle style);
    // The widget-count line for a count of placed widgets (none before the first census).
    static QString widgetCountText(std::optional<int> count);

    ElidingLabel* titleLabel() const { return title_; }
    QLabel* descriptionLabel() const { return description_; }
    SymbolLabel* saveStatus() const { return saveStatus_; }
    QLabel* saveError() const { return saveError_; }
    QPushButton* retryButton() const { return retry_; }
    SegmentedControl* sizePicker() const { return sizes_; }
    QCheckBox* sampleSwitch() const { return sample_; }
    QLabel* sampleNote() const { return sampleNote_; }
    PreviewCardWidget* card() const { return card_; }
    QLabel* caption() const { return caption_; }
    QLabel* widgetCountLabel() const { return widgetCount_; }
    QPushButton* addWidgetButton() const { return addWidget_; }
    QLabel* messageLabel() const { return message_; }

private:
    QWidget* titleRow();
    QWidget* controlsRow();
    QWidget* stage();
    QWidget* footer();
    void refresh();
    // Draws the card again for the gallery's state, where what it shows has changed.
    void refreshCard();
    void refreshSaveStatus();
    void keepRoomForAFailedSave();

    AgendaGalleryView& gallery_;
    ElidingLabel* title_;
    QLabel* description_;
    SymbolLabel* saveStatus_;
    QVBoxLayout* status_;
    QLabel* saveError_;
    QPushButton* retry_;
    SegmentedControl* sizes_;
    QCheckBox* sample_;
    QLabel* sampleNote_;
    PreviewCardWidget* card_;
    QLabel* caption_;
    QLabel* widgetCount_;
    QPushButton* addWidget_;
    QLabel* message_;
};
