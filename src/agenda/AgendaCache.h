#pragma once

#include <filesystem>
#include <optional>

#include "AgendaSnapshot.h"

// The agenda file "agenda.json" in the shared folder: where it lives, how the
// application writes it and how both programs read it.
namespace AgendaCache {

// <shared folder>/agenda.json, or nothing when there is no shared folder.
std::optional<std::filesystem::path> location();

// Writes the snapshot atomically, readable by its owner alone. Fails with an AgendaError
// when there is no shared folder; errors of the file system pass through.
void save(const AgendaSnapshot& snapshot);

// The saved snapshot, or the disconnected one when the file is missing, unreadable or
// does not decode. Never fails, never writes.
AgendaSnapshot read();

} // namespace AgendaCache
