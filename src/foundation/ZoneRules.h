#pragma once

#include <filesystem>
#include <string_view>

#include <absl/time/time.h>

// The rules of one time zone, read from a folder of compiled zone files (TZif, laid out
// like the system's /usr/share/zoneinfo): the transitions the file lists and, after the
// last of them, the daylight-saving rule string at the file's end. A file compiled "slim"
// lists few transitions and leaves the rest to that rule; a "fat" one lists them up to
// 2037. Either way every year follows the zone's rule.
//
// Only for the foundation's calendar code: the rest of the system meets zones through
// `Calendar`.
class ZoneRules {
public:
    // The rules of `zoneID` in `folder`, loaded on first use and kept for the life of the
    // process; nothing when the folder holds no zone of that name. An identifier is a
    // relative path of plain names ("Europe/Berlin", "Etc/GMT+5"): anything that leaves the
    // folder or names no regular file is no zone, so a hostile name never opens a device or
    // a pipe.
    static const ZoneRules* load(const std::filesystem::path& folder, std::string_view zoneID);

    // UTC, built in, for when no zone can be had at all.
    static const ZoneRules& utc();

    const absl::TimeZone& zone() const { return zone_; }

    explicit ZoneRules(absl::TimeZone zone) : zone_(zone) {}

private:
    absl::TimeZone zone_;
};
