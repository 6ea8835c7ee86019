#include "DateFormat.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

#include "TextPair.h"

namespace {

// Formatters are costly to build and every widget render asks for several, so each
// thread keeps one per pattern and locale. Formatting itself is the next cost, and a
// widget's entries show the same few instants over and over (every entry of a timeline
// the same events), so each formatter also remembers the texts it made. Formatters are
// found by pattern and locale.

struct Formatter {
    std::unique_ptr<icu::SimpleDateFormat> icu;
    // By zone name, then instant. A zone's name fixes its offset at every instant, so
    // the offset is only worked out for a text not made before.
    std::map<std::string, std::map<UDate, std::string>, std::less<>> texts;
};

Formatter* formatter(std::string_view pattern, std::string_view localeID)
{
    thread_local std::map<TextPair, Formatter, TextPairLess> cache;
    if (auto it = cache.find(TextPairView{pattern, localeID}); it != cache.end())
        return &it->second;

    // The POSIX locale is pinned to the Gregorian calendar and Latin digits.
    const icu::Locale locale = localeID.empty() ? icu::Locale::getDefault()
        : localeID == DateFormat::posixLocale ? icu::Locale("en_US_POSIX@calendar=gregorian;numbers=latn")
                                              : icu::Locale(std::string(localeID).c_str());
    UErrorCode status = U_ZERO_ERROR;
    auto made = std::make_unique<icu::SimpleDateFormat>(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))),
        locale, status);
    if (U_FAILURE(status))
        return nullptr;
    return &cache.emplace(TextPair{pattern, localeID}, Formatter{std::move(made), {}}).first->second;
}

std::string formatted(icu::SimpleDateFormat& formatter, int offsetMillis, UDate instant)
{
    // ICU's own zone data is older than the system's: format with the fixed offset that
    // the system's rules give for this instant.
    formatter.adoptTimeZone(new icu::SimpleTimeZone(offsetMillis, icu::UnicodeString(u"GMT")));
    icu::UnicodeString out;
    formatter.format(instant, out);
    std::string text;
    out.toUTF8String(text);
    return text;
}

} // namespace

std::string DateFormat::format(Moment m, std::string_view pattern, const Calendar& calendar,
                               std::string_view localeID)
{
    Formatter* const f = formatter(pattern, localeID);
    if (!f)
        return {};
    auto zone = f->texts.find(calendar.timeZoneID());
    if (zone == f->texts.end())
        zone = f->texts.try_emplace(calendar.timeZoneID()).first;
    std::map<UDate, std::string>& texts = zone->second;
    const auto instant = static_cast<UDate>(m.secondsSinceUnixEpoch() * 1000.0);
    if (const auto known = texts.find(instant); known != texts.end())
        return known->second;
    // A formatter kept for a long time forgets its texts rather than grow without end.
    constexpr std::size_t mostTexts = 4096;
    if (texts.size() >= mostTexts)
        texts.clear();
    return texts.emplace(instant, formatted(*f->icu, calendar.secondsFromGMT(m) * 1000, instant)).first->second;
}
