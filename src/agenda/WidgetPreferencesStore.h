#pragma once

#include <filesystem>
#include <optional>

#include "WidgetPreferences.h"

// The designs file "widget-designs.json" beside the agenda file.
namespace WidgetPreferencesStore {

// <shared folder>/widget-designs.json, or nothing when there is no shared folder.
std::optional<std::filesystem::path> location();

// The saved designs; the built-in designs (in the group's legacy appearance) when the
// file is missing, unreadable, invalid or holds no design. Never fails, never writes.
WidgetPreferences load();

// Checks and writes the set atomically. A set without designs, with a repeated id or a
// blank name, or no shared folder fails with an AgendaError; file-system errors pass
// through. A file already there that cannot be decoded is first kept beside it as
// "widget-designs.json.unreadable", so that one bad value never costs the user's designs.
void save(const WidgetPreferences& preferences);

} // namespace WidgetPreferencesStore
