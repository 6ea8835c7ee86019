#include "DateFormat.h"

#include <map>
#include <memory>
#include <utility>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/unistr.h>

namespace {

// Formatters are costly to build and every widget render asks for several, so each
// thread keeps one per pattern and locale.
using FormatterKey = std::pair<std::string, std::string>;

icu::SimpleDateFormat* formatter(std::string_view pattern, std::string_view localeID)
{
    thread_local std::map<FormatterKey, std::unique_ptr<icu::SimpleDateFormat>> cache;
    FormatterKey key{std::string(pattern), std::string(localeID)};
    if (auto it = cache.find(key); it != cache.end())
        return it->second.get();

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
    return cache.emplace(std::move(key), std::move(made)).first->second.get();
}

} // namespace

std::string DateFormat::format(Moment m, std::string_view pattern, const Calendar& calendar,
                               std::string_view localeID)
{
    auto* f = formatter(pattern, localeID);
    if (!f)
        return {};
    // ICU's own zone data is older than the system's: format with the fixed offset that
    // the system's rules give for this instant.
    const int offsetMillis = calendar.secondsFromGMT(m) * 1000;
    f->adoptTimeZone(new icu::SimpleTimeZone(offsetMillis, icu::UnicodeString(u"GMT")));
    icu::UnicodeString out;
    f->format(static_cast<UDate>(m.secondsSinceUnixEpoch() * 1000.0), out);
    std::string text;
    out.toUTF8String(text);
    return text;
}
