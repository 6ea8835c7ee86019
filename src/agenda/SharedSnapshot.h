#pragma once

#include <memory>
#include <vector>

#include "AgendaSnapshot.h"

// An agenda snapshot that views only read, shared by every view that shows it: copying
// one copies a pointer, not the events. Read it as a snapshot: `snapshot->calendar()`,
// `*snapshot`, or pass it where a `const AgendaSnapshot&` is taken.
class SharedSnapshot {
public:
    // An empty snapshot, as a default-made AgendaSnapshot.
    SharedSnapshot();
    // Shares `snapshot`, which is moved in (or copied once) and never changed again.
    SharedSnapshot(AgendaSnapshot snapshot);
    // Shares what `snapshot` points at; null gives an empty snapshot.
    SharedSnapshot(std::shared_ptr<const AgendaSnapshot> snapshot);

    const AgendaSnapshot& operator*() const { return *snapshot_; }
    const AgendaSnapshot* operator->() const { return snapshot_.get(); }
    operator const AgendaSnapshot&() const { return *snapshot_; }

    // The snapshot of only the events on `days` (AgendaSnapshot::ofDays): this one shared
    // again when it holds no other events, as views of the shown days often are given.
    SharedSnapshot ofDays(const std::vector<Moment>& days) const;

private:
    std::shared_ptr<const AgendaSnapshot> snapshot_; // never null
};
