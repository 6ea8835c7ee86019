#pragma once

#include <QJsonObject>
#include <QObject>
#include <QTimer>

#include <map>
#include <optional>
#include <thread>

#include "PlacedWidget.h"
#include "Widget.h"
#include "WidgetTimeline.h"

// One placed widget at work: it shows the placeholder until its first timeline arrives,
// then the entry with the latest date not after now; it moves on at each entry's date and
// asks the provider (off the main thread) for a new timeline at the reload date, when its
// configuration changes and when asked to.
//
// Each request runs on a thread of its own that ends with it: what a provider keeps per
// thread to answer its next request sooner (a parser grown to the agenda's size, the
// file's bytes) goes with the thread and its memory back to the system, since a widget
// asks again a quarter of an hour later at the soonest.
class HostedWidget : public QObject {
    Q_OBJECT

public:
    HostedWidget(const Widget& widget, PlacedWidget placed, QObject* parent = nullptr);
    // Waits for the requests still running.
    ~HostedWidget() override;

    const PlacedWidget& placed() const { return placed_; }
    const Widget& widget() const { return widget_; }
    void setPosition(QPoint position) { placed_.position = position; }
    // Changes the design and asks for a new timeline.
    void setDesign(std::optional<AgendaDesignEntity> design);

    // Asks the provider for a new timeline; a timeline asked for earlier is then dropped.
    void reload();

    // The entry shown now.
    const WidgetEntry& shownEntry() const;
    // The shown entry's details, its reload date and the timeline's length.
    QJsonObject describe() const;

signals:
    // The shown entry changed (a new timeline, or the next entry's date was reached).
    void entryChanged();

private:
    void receive(WidgetTimeline timeline, int generation);
    void tick();
    void schedule(Moment now);

    const Widget& widget_;
    PlacedWidget placed_;
    WidgetEntry placeholder_;
    std::optional<WidgetTimeline> timeline_;
    std::optional<std::size_t> shown_;
    QTimer timer_;
    int generation_ = 0;
    Moment requestedAt_;
    // The threads of the requests still running or not yet joined, by generation.
    std::map<int, std::thread> requests_;
};
