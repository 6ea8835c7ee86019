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
