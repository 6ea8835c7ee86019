#include <gtest/gtest.h>

#include "DateFormat.h"
#include "TestSupport.h"

using testing_support::utc;

namespace {

TEST(DateFormat, FormatsInTheCalendarsZone)
{
    const auto m = utc(2026, 3, 5, 8, 0);
    EXPECT_EQ(DateFormat::format(m, "HH:mm", Calendar::inZone("Europe/Berlin"), "en_US"), "09:00");
    EXPECT_EQ(DateFormat::format(m, "HH:mm", Calendar::inZone("America/New_York"), "en_US"), "03:00");
    // Summer time from the system's rules.
    EXPECT_EQ(DateFormat::format(utc(2026, 7, 5, 8, 0), "HH:mm", Calendar::inZone("Europe/Berlin"), "en_US"), "10:00");
    // Across the date line the day changes too.
    EXPECT_EQ(DateFormat::format(utc(2026, 3, 5, 20, 0), "EEEE, MMMM d", Calendar::inZone("Pacific/Auckland"), "en_US"),
              "Friday, March 6");
}

TEST(DateFormat, PatternsAndLocales)
{
    const auto cal = Calendar::inZone("UTC");
    const auto m = utc(2026, 3, 2, 14, 30);
    EXPECT_EQ(DateFormat::format(m, "EEEE, MMMM d", cal, "en_US"), "Monday, March 2");
    EXPECT_EQ(DateFormat::format(m, "MMM d", cal, "en_US"), "Mar 2");
    EXPECT_EQ(DateFormat::format(m, "EEEEE", cal, "en_US"), "M");
    EXPECT_EQ(DateFormat::format(m, "EEEE", cal, "de_DE"), "Montag");
    EXPECT_EQ(DateFormat::format(m, "EEEE HH:mm", cal, "fr_FR"), "lundi 14:30");
}

TEST(DateFormat, PosixLocaleIsGregorianWithAsciiDigits)
{
    const auto cal = Calendar::inZone("UTC");
    const auto m = utc(2025, 3, 3, 10);
    EXPECT_EQ(DateFormat::format(m, "yyyy/MM/dd", cal, DateFormat::posixLocale), "2025/03/03");
    // A user locale may count years and write digits otherwise; the POSIX one never does.
    EXPECT_EQ(DateFormat::format(m, "yyyy", cal, "th_TH@calendar=buddhist"), "2568");
    EXPECT_NE(DateFormat::format(m, "yyyy", cal, "ar_EG@numbers=arab"), "2025");
}

TEST(DateFormat, UserLocaleComesFromTheEnvironment)
{
    // ICU reads the default locale once; the user's locale of this process is whatever it
    // is, but the result must be a well-formed, non-empty text.
    const auto text = DateFormat::format(utc(2026, 3, 2), "EEEE", Calendar::inZone("UTC"));
    EXPECT_FALSE(text.empty());
}

} // namespace
