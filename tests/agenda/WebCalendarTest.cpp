#include <gtest/gtest.h>

#include <unicode/locid.h>

#include "AgendaSnapshot.h"
#include "TestSupport.h"
#include "WebCalendar.h"

using testing_support::utc;

namespace {

// Sets ICU's default locale (the user's locale of the date texts) for one test.
class ScopedDefaultLocale {
public:
    explicit ScopedDefaultLocale(const char* id) : old_(icu::Locale::getDefault())
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(id), status);
    }
    ~ScopedDefaultLocale()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(old_, status);
    }

private:
    icu::Locale old_;
};

TEST(WebCalendar, DayViewIsTheDayOfTheCalendarsZone)
{
    const Moment instant = utc(2026, 3, 5, 23, 30);
    EXPECT_EQ(WebCalendar::dayViewURL(instant, Calendar::inZone("Asia/Tokyo")),
              "https://" VELOTIDE_TEST_WEB_CALENDAR_HOST "/calendar/r/day/2026/03/06");
    EXPECT_EQ(WebCalendar::dayViewURL(instant, Calendar::inZone("Europe/London")),
              "https://" VELOTIDE_TEST_WEB_CALENDAR_HOST "/calendar/r/day/2026/03/05");
}

TEST(WebCalendar, DayViewIsGregorianWithAsciiDigitsWhateverTheUserLocale)
{
    const Moment instant = utc(2026, 3, 5, 12);
    for (const char* user : {"th_TH@calendar=buddhist", "ar_EG", "fa_IR", "ja_JP@calendar=japanese"}) {
        ScopedDefaultLocale locale(user);
        EXPECT_TRUE(WebCalendar::dayViewURL(instant, Calendar::inZone("UTC")).ends_with("/calendar/r/day/2026/03/05"))
            << user;
    }
}

TEST(WebCalendar, SnapshotDayLinkIsTheDayViewWithTheAccount)
{
    AgendaSnapshot s;
    s.timeZoneID = "Asia/Tokyo";
    const Moment instant = utc(2026, 3, 5, 23, 30);
    const std::string dayView = WebCalendar::dayViewURL(instant, Calendar::inZone("Asia/Tokyo"));
    EXPECT_EQ(s.calendarURL(instant), dayView);
    s.accountID = "ada@example.com";
    EXPECT_EQ(s.calendarURL(instant), dayView + "?authuser=ada@example.com");
}

} // namespace
