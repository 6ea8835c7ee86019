#pragma once

#include <filesystem>
#include <string>

// Where the system keeps its time zones: the folder of compiled zone files, and the
// setting that names the zone the machine is in.
namespace SystemZone {

// The folder of the system's compiled zone files, one per zone identifier.
const std::filesystem::path& folder();

// The system's zone setting: a link to the zone's file in the zone folder.
const std::filesystem::path& settingFile();

// The identifier of the zone that the setting file `localtime` names: its link target
// from the last "zoneinfo/" on. When it is no such link (a copy of a zone file), the first
// line of the "timezone" file beside it, which Debian keeps with the same setting. Empty
// when neither names a zone; whether the zone exists is not checked here. Of the
// "timezone" file only a regular file's first few hundred bytes are read, without
// waiting on it.
std::string identifier(const std::filesystem::path& localtime);

} // namespace SystemZone
