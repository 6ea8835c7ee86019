/*
 * Tests the PKCE helpers: base64URL and challenge against a fixed known pair, and random for its
 * format and for uniqueness.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include <QByteArray>

#include "PKCE.h"

namespace {

// The example of RFC 7636, appendix B.
TEST(PKCE, TheExampleOfTheStandard)
{
    const unsigned char octets[] = {116, 24, 223, 180, 151, 153, 224, 37, 79, 250, 96, 125, 216, 173, 187, 186,
                                    22, 212, 37, 77, 105, 214, 191, 240, 91, 88, 5, 88, 83, 132, 141, 121};
    const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
    // The 32 octets encode to 43 characters without padding, the same length that random must
    // produce.
    EXPECT_EQ(PKCE::base64URL(QByteArray(reinterpret_cast<const char*>(octets), sizeof octets)), verifier);
    EXPECT_EQ(PKCE::challenge(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(PKCE, RandomValuesAre43Base64URLCharactersAndNeverRepeat)
{
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const auto value = PKCE::random();
        EXPECT_TRUE(std::regex_match(value, std::regex("[A-Za-z0-9_-]{43}"))) << value;
        seen.insert(value);
    }
    // A repeated value would leave fewer than 200 entries in the set.
    EXPECT_EQ(seen.size(), 200u);
}

} // namespace
