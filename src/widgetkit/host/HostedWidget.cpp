#include "HostedWidget.h"

#include <algorithm>

#include "AllocatorSettings.h"
#include "WidgetFamilies.h"

namespace {

// The longest the host sleeps between checks, so that a suspended machine or a changed
// clock is noticed within a minute.
constexpr double longestWaitSeconds = 60;
// A provider whose timelines are always due again is asked at most this often.
constexpr double shortestReloadSeconds = 5;

TimelineContext contextOf(const PlacedWidget& placed)
{
    return TimelineContext{placed.family, WidgetFamilies::size(placed.family), false};
}

} // namespace

HostedWidget::HostedWidget(const Widget& widget, PlacedWidget placed, QObject* parent)
    : QObject(parent), widget_(widget), placed_(std::move(placed)), placeholder_(widget.placeholder(contextOf(placed_)))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &HostedWidget::tick);
}

HostedWidget::~HostedWidget()
{
    for (auto& [generation, thread] : requests_)
        thread.join();
}

void HostedWidget::setDesign(std::optional<AgendaDesignEntity> design)
{
    placed_.design = std::move(design);
    reload();
}

void HostedWidget::reload()
{
    const int generation = ++generation_;
    requestedAt_ = Moment::now();
    requests_.emplace(generation, std::thread([this, generation, &widget = widget_, configuration = placed_.configuration(),
                                               context = contextOf(placed_)] {
        auto timeline = std::make_shared<WidgetTimeline>(widget.timeline(configuration, context));
        QMetaObject::invokeMethod(
            this, [this, timeline, generation] { receive(std::move(*timeline), generation); }, Qt::QueuedConnection);
    }));
}

void HostedWidget::receive(WidgetTimeline timeline, int generation)
{
    // The request's thread ends right after handing over its timeline; the memory it
    // freed goes back to the system, as the host hands back all it frees.
    requests_.at(generation).join();
    requests_.erase(generation);
    AllocatorSettings::handBackFreedMemory();
    if (generation != generation_)
        return; // a newer reload is on its way
    timeline_ = std::move(timeline);
    shown_.reset();
    tick();
    emit entryChanged(); // the same index of a new timeline is a new entry
}

const WidgetEntry& HostedWidget::shownEntry() const
{
    if (timeline_ && shown_)
        return timeline_->entries[*shown_];
    return placeholder_;
}

void HostedWidget::tick()
{
    if (!timeline_)
        return;
    const Moment now = Moment::now();
    const auto reloadAt = timeline_->reloadDate(now);
    if (reloadAt && *reloadAt <= now && now - requestedAt_ >= shortestReloadSeconds) {
        reload(); // the current entry stays until the new timeline arrives
        return;
    }
    const auto index = timeline_->entryIndex(now);
    if (index != shown_) {
        shown_ = index;
        emit entryChanged();
    }
    schedule(now);
}

void HostedWidget::schedule(Moment now)
{
    double wait = longestWaitSeconds;
    if (const auto change = timeline_->nextChange(now))
        wait = std::min(wait, *change - now);
    if (const auto reloadAt = timeline_->reloadDate(now))
        wait = std::min(wait, std::max(*reloadAt - now, shortestReloadSeconds - (now - requestedAt_)));
    timer_.start(static_cast<int>(std::clamp(wait, 0.0, longestWaitSeconds) * 1000) + 1);
}

QJsonObject HostedWidget::describe() const
{
    QJsonObject result{
        {QStringLiteral("id"), placed_.id},
        {QStringLiteral("kind"), QString::fromStdString(placed_.kind)},
        {QStringLiteral("family"), QString::fromUtf8(WidgetFamilies::name(placed_.family))},
        {QStringLiteral("design"), placed_.design ? QString::fromStdString(placed_.design->id) : QString()},
        {QStringLiteral("entry"), shownEntry().details},
        {QStringLiteral("placeholder"), !timeline_.has_value()},
    };
    if (timeline_) {
        result.insert(QStringLiteral("entries"), static_cast<qint64>(timeline_->entries.size()));
        if (const auto reloadAt = timeline_->reloadDate(Moment::now()))
            result.insert(QStringLiteral("reloadDate"), QString::fromStdString(reloadAt->iso8601()));
    }
    return result;
}
