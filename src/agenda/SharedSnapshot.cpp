#include "SharedSnapshot.h"

#include <utility>

SharedSnapshot::SharedSnapshot() : SharedSnapshot(AgendaSnapshot{}) {}

SharedSnapshot::SharedSnapshot(AgendaSnapshot snapshot)
    : snapshot_(std::make_shared<const AgendaSnapshot>(std::move(snapshot)))
{
}

SharedSnapshot::SharedSnapshot(std::shared_ptr<const AgendaSnapshot> snapshot)
    : snapshot_(snapshot ? std::move(snapshot) : std::make_shared<const AgendaSnapshot>())
{
}

SharedSnapshot SharedSnapshot::ofDays(const std::vector<Moment>& days) const
{
    if (snapshot_->ofDaysInPlace(days).size() == snapshot_->events.size())
        return *this;
    return snapshot_->ofDays(days);
}
