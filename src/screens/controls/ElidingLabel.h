#pragma once

#include <QLabel>

// A label of one line for a text the user chose (a design's name): a text wider than the
// label ends with "…" and shows whole in its tooltip; the label keeps the height of one
// line of its font whatever its text, also when the text is empty, so that what lies
// below it does not move. Its text, and its accessible name, stay whole.
class ElidingLabel : public QLabel {
    Q_OBJECT

public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    // The text as drawn now: whole, or cut to the label's width and ended with "…".
    QString shownText() const;
    bool isElided() const { return shownText() != text(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
