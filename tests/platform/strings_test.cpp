/*
 * Checks the string type's conversions between UTF-8, wide text and Windows-1252, its number
 * formatting and parsing, and the latitude and longitude text written into it. Several number and
 * separator cases run while a DecimalCommaLocale object is alive, so that a result that leans on
 * the wrong locale shows up. Calls that can fail give a status, 0 for success, which the tests
 * check beside the output.
 */
#include "orven/platform/coordinates/coord_util.h"
#include "orven/platform/system/environment.h"
#include "tests/support/files.h"

using namespace orven::test;

namespace {

TEST(Strings, HoldUtf8AndReadLegacyBytesAsWindows1252) {
    const ORVENUString text = "5°⅓\xF0\x9F\x8C\x8D";
    EXPECT_EQ(text.wide(), L"5\u00B0\u2153\U0001F30D");
    EXPECT_EQ(text.utf8(), "5°⅓\xF0\x9F\x8C\x8D");
    // C0 80 is an overlong form and E2 82 a three-byte character cut short. Each of these four
    // bytes becomes its own U+FFFD, so five wide characters come out.
    EXPECT_EQ(ORVENUString("a\xC0\x80\xE2\x82").wide(), L"a\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(orven::legacyTextToUtf8("5\xB0 \x80"), "5° €");
    EXPECT_EQ(orven::legacyTextToUtf8("5° €"), "5° €");
}

TEST(Strings, WriteBackInWindows1252EveryByteThatTheyReadFromIt) {
    for (int byte = 0; byte <= 0xFF; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(orven::utf8ToWindows1252(orven::windows1252ToUtf8(one)), one) << byte;
    }
    // A0 and FF keep their value as code points, the euro sign and U+0178 go through the table to
    // 80 and 9F, and U+009D, whose byte Windows-1252 leaves undefined, maps to itself.
    EXPECT_EQ(orven::utf8ToWindows1252("a\u00A0\u00FF\u20AC\u0178\u009D"), "a\xA0\xFF\x80\x9F\x9D");
    // Code points that stand for no byte, around the table's ends, and bytes that are not UTF-8.
    for (const char* none : {"\u0080", "\u009F", "\u0100", "\u2248", "\xC9", "\xC2"}) {
        EXPECT_FALSE(orven::utf8ToWindows1252(none)) << none;
    }
}

TEST(NumberText, FollowsItsPatternInAnyLocale) {
    const DecimalCommaLocale locale;
    // 2.5 and -0.125 are exact in binary, so they are true ties and must round away from zero;
    // rounding half to even would give 2 and -0.12. A negative value that rounds to zero loses its
    // sign.
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.0, "#", "0"},
        {-0.0004, "0.###", "0"},
        {1.5, "0.00", "1.50"},
        {1.5, "0.##", "1.5"},
        {1.0, "0.0##", "1.0"},
        {2.5, "0", "3"},
        {-0.125, "0.00", "-0.13"},
        {999.9996, "#,###.000", "1,000.000"},
        {5123456, "#,###,###", "5,123,456"},
        {7, "000", "007"},
    };
    for (const auto& [value, pattern, expected] : cases) {
        // The text starts with a character of its own to show that formatPattern appends and does
        // not replace.
        ORVENUString text = ">";
        EXPECT_EQ(text.formatPattern(value, pattern), 0);
        EXPECT_EQ(text, ORVENUString(">") + expected);
    }
    EXPECT_NE(ORVENUString().formatPattern(NAN, "0"), 0);
}

TEST(NumberText, ReadsBackEqualAndRefusesWhatIsNoNumber) {
    const DecimalCommaLocale locale;
    long result = 0;
    for (const double value : {0.1, -2.822222222222222, 1e6, 1e300, 5e-324}) {
        ORVENUString text;
        text.formatDouble(value);
        EXPECT_EQ(text.parseDouble(result), value) << text;
        EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(ORVENUString("x= +2.5mm").parseDouble(result, 2), 2.5);
    // The fraction is cut off, not rounded, so this still fits; one more is refused below, even
    // where long has 64 bits.
    EXPECT_EQ(ORVENUString("2147483647.9").parseLong(result), 2147483647);
    for (const char* bad : {"", "mm", "nan", "inf", "-inf", "1e999", "+-1"}) {
        ORVENUString(bad).parseDouble(result);
        EXPECT_NE(result, 0) << bad;
    }
    ORVENUString("2147483648").parseLong(result);
    EXPECT_NE(result, 0);
}

TEST(LatLonText, CarriesItsRoundingAndFoldsLongitudes) {
    using enum ORVENCoordUtil::LATLON;
    // 10.9999999 degrees are 10-59-59.99964, whose seconds round to 60 and must carry through the
    // minutes into 11-00-00. 181 folds to 181 - 360 = -179, hence 179W, and -1e-9 rounds to zero
    // and must not keep a W.
    const std::tuple<double, unsigned short, bool, ORVENCoordUtil::LATLON, const char*> cases[] = {
        {5 + 4 / 60.0, 3, false, DEG_MIN_SEC, "5-04-00E"},
        {5 + 4 / 60.0, 2, true, DEG_MIN, "005-04.00E"},
        {10.9999999, 1, false, DEG_MIN_SEC, "11-00-00E"},
        {181, 0, false, DEG, "179W"},
        {-0.25, 3, false, DEG, "0.25W"},
        {-1e-9, 3, false, DEG, "0E"},
    };
    for (const auto& [lon, precision, zeros, format, expected] : cases) {
        ORVENUString text;
        EXPECT_EQ(ORVENCoordUtil::formatLon(lon, precision, text, zeros, zeros, format), 0);
        EXPECT_EQ(text, expected);
    }
    ORVENUString text;
    EXPECT_NE(ORVENCoordUtil::formatLat(90.1, 0, text, false, false, DEG), 0);
}

TEST(LatLonText, UsesTheUsersSeparatorUnlessItIsForAFile) {
    const DecimalCommaLocale locale;
    EXPECT_EQ(ORVENEnvironment::getSeparator(ORVENEnvironment::THOUSANDS_SEPARATOR), ".");
    ORVENUString text;
    ORVENCoordUtil::formatLat(-12.5, 1, text, false, false, ORVENCoordUtil::DEG);
    EXPECT_EQ(text, "12,5S");
    ORVENCoordUtil::formatLat(-12.5, 1, text, false, false, ORVENCoordUtil::DEG, true);
    EXPECT_EQ(text, "12.5S");

    for (const char* good : {"12,5S", "12.5 s", "-12-30", " 12-30-00,0S "}) {
        double lat = 0;
        EXPECT_EQ(ORVENCoordUtil::parseLat(good, lat), 0) << good;
        EXPECT_EQ(lat, -12.5);
    }
    for (const char* bad : {"", "N", "91N", "12E", "12.5-30N", "12--30", "12-60N", "1-2-3-4", "nan", "-12S"}) {
        // The 7 is a marker: a refused text must leave the caller's value as it was.
        double lat = 7;
        EXPECT_NE(ORVENCoordUtil::parseLat(bad, lat), 0) << bad;
        EXPECT_EQ(lat, 7);
    }
}

}  // namespace
