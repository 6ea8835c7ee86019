#pragma once

#include <QLabel>
#include <QWidget>

#include <functional>

#include "AgendaModel.h"
#include "ScreenServices.h"

class ViewWidget;

// The settings' right column: the agenda card as a live preview of the saved agenda (or,
// while none is connected, of the sample week at today 13:40), drawn in the appearance of
// the default design, with a caption and the time of the last sync in the desktop's short
// time format. It keeps no clock: the card shows the moment at which the model last
// changed or the column was shown.
class SetupPreviewColumn : public QWidget {
    Q_OBJECT

public:
    SetupPreviewColumn(AgendaModel& model, ScreenServices services, QWidget* parent = nullptr);

    // "Last synced " and `fetchedAt` in the desktop's short time format, hours and minutes.
    static QString lastSyncedText(Moment fetchedAt);

    QLabel* heading() const { return heading_; }
    ViewWidget* card() const { return card_; }
    QLabel* caption() const { return caption_; }
    QLabel* lastSynced() const { return lastSynced_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    AgendaModel& model_;
    ScreenServices services_;
    QLabel* heading_;
    ViewWidget* card_;
    QLabel* caption_;
    QLabel* lastSynced_;
};
