#pragma once

#include <QDialog>
#include <QPushButton>

class QScrollArea;
class ScreenFit;

// A sheet over a window: a modal dialog of that window with a top bar holding one "Done"
// button above the content. Done answers Return wherever the focus is in the content (no
// other button of the content takes Return from it; Space presses the focused one), but on
// a link of a drawn preview, which opens with its own Return; Escape closes the sheet as
// well. The sheet opens no larger than its screen's room, and
// its content scrolls below the bar where the screen is smaller than the content. It
// carries the accent of the window it belongs to.
//
//     auto* sheet = new Sheet(window);
//     sheet->setContent(new SetupView(model));
//     sheet->open();
class Sheet : public QDialog {
    Q_OBJECT

public:
    explicit Sheet(QWidget* parent);

    // Puts `content` below the top bar (replacing any content before it); the sheet owns it.
    void setContent(QWidget* content);
    QWidget* content() const { return content_; }
    QPushButton* doneButton() const { return done_; }
    QScrollArea* scrollArea() const { return scroll_; }

private:
    QPushButton* done_;
    QScrollArea* scroll_;
    ScreenFit* fit_;
    QWidget* content_ = nullptr;
};
