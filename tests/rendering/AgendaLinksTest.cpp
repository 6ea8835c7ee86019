#include <gtest/gtest.h>

#include "AgendaLinks.h"
#include "AgendaSnapshot.h"
#include "ChromeProbe.h"
#include "DateFormat.h"
#include "TestSupport.h"

using testing_support::utc;

namespace {

const std::string dayViewPrefix = "https://" VELOTIDE_TEST_WEB_CALENDAR_HOST "/calendar/r/day/";

TEST(AgendaLinks, AppURLs)
{
    EXPECT_EQ(AgendaLinks::refresh(), "velotide://refresh");
    EXPECT_EQ(AgendaLinks::app(), "velotide://open");
    // Built once.
    EXPECT_EQ(&AgendaLinks::refresh(), &AgendaLinks::refresh());
}

TEST(AgendaLinks, DayViewOfTheDayInTheZone)
{
    const Moment instant = utc(2026, 3, 5, 23, 30);
    EXPECT_EQ(AgendaLinks::calendar(instant, Calendar::inZone("Asia/Tokyo")), dayViewPrefix + "2026/03/06");
    EXPECT_EQ(AgendaLinks::calendar(instant, Calendar::inZone("Europe/London")), dayViewPrefix + "2026/03/05");
    EXPECT_EQ(AgendaLinks::calendar(utc(2026, 3, 6, 0), Calendar::inZone("America/New_York")),
              dayViewPrefix + "2026/03/05");
}

TEST(AgendaLinks, DayViewIsGregorianWithAsciiDigitsWhateverTheUserLocale)
{
    // Deliberately not in the user's calendar: a Buddhist
    // year (2569) or Arabic-Indic digits would give the address of another day or none.
    const Moment instant = utc(2026, 3, 5, 23, 30);
    for (const char* user : {"th_TH@calendar=buddhist", "th_TH_TH", "ar_EG", "ar_SA", "fa_IR", "hi_IN@numbers=deva",
                             "ja_JP@calendar=japanese", "he_IL@calendar=hebrew"}) {
        chrome_probe::ScopedDefaultLocale locale(user);
        EXPECT_EQ(AgendaLinks::calendar(instant, Calendar::inZone("Asia/Tokyo")), dayViewPrefix + "2026/03/06")
            << user;
    }
}

TEST(AgendaLinks, AUserCalendarWouldNameAnotherYear)
{
    // Why the day link fixes its locale: the same pattern in the user's Buddhist calendar.
    chrome_probe::ScopedDefaultLocale locale("th_TH@calendar=buddhist");
    const Moment instant = utc(2026, 3, 5, 23, 30);
    EXPECT_EQ(DateFormat::format(instant, "yyyy/MM/dd", Calendar::inZone("Asia/Tokyo")), "2569/03/06");
    EXPECT_EQ(AgendaLinks::calendar(instant, Calendar::inZone("Asia/Tokyo")), dayViewPrefix + "2026/03/06");
}

TEST(AgendaLinks, DayViewIsTheSnapshotsDayLinkWithoutTheAccount)
{
    AgendaSnapshot snapshot;
    snapshot.timeZoneID = "Asia/Tokyo";
    snapshot.accountID = "ada@example.com";
    const Moment instant = utc(2026, 3, 5, 23, 30);
    const std::string link = AgendaLinks::calendar(instant, snapshot.calendar());
    EXPECT_EQ(link, dayViewPrefix + "2026/03/06");
    EXPECT_EQ(snapshot.calendarURL(instant), link + "?authuser=ada@example.com");
    EXPECT_EQ(link.find('?'), std::string::npos);
}

} // namespace
