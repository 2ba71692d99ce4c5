/*
 * Follows a border label from its value to its place: the value is rounded and split into degree,
 * minute, second and hemisphere texts, and the finished text is then centred near either end of a
 * border line. The rounding checks build the expected text from whole numbers alone, so that
 * floating-point error can show up only in the code under test. The last test tries files for
 * reading and writing and expects a separate status for each cause of failure.
 */
#include <fcntl.h>
#include <sys/file.h>

#include <cstdio>

#include "orven/model/labels/placed_labels.h"
#include "orven/model/ll_formatter.h"
#include "tests/support/charts.h"
#include "tests/support/files.h"
#include "tests/support/recording_canvas.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

// Joins the four parts with bars, or gives the status as text when the call fails, so that one
// string comparison covers both outcomes. The parts are read only on success.
std::string partsOf(double value, const ORVENGeogBorderLabelDef& def, bool isLatitude = true) {
    ORVENArray<ORVENUString> parts;
    const long result = llFormatter::makeLabelUniversalFormat(value, def, isLatitude, parts);
    return result ? std::to_string(result) : (parts[0] + "|" + parts[1] + "|" + parts[2] + "|" + parts[3]).utf8();
}

TEST(LabelText, ComesInFourPartsWithTheDefinitionsSymbols) {
    const double lat = 45 + 30 / 60.0 + 15.25 / 3600;
    ORVENGeogBorderLabelDef def;
    def.setTrailingZeros(true);
    EXPECT_EQ(partsOf(lat, def), "45°|30'|15\".250|N");

    CGlobalLabelDef symbols;
    // With this off the unit's symbol follows the decimals, as in 15, 250\" rather than 15\".250.
    symbols.setSymbolBeforeDecimal(false);
    symbols.setDecimalSep(", ");
    symbols.setDegSep("-deg-");
    symbols.setWestSep("Ouest");
    def.setLocalSettings(symbols);
    EXPECT_EQ(partsOf(-lat, def, false), "45-deg-|30'|15, 250\"|Ouest");
    def.setLabelFormat(ORVENCoordUtil::DEG_MIN);
    // 30 minutes and 15.25 seconds are 30.2542 minutes, read to three decimals. The sign of the
    // value shows only in the hemisphere letter.
    EXPECT_EQ(partsOf(-lat, def), "45-deg-|30, 254'||S");
    def.setLabelFormat(ORVENCoordUtil::DEG);
    // A precision of -1 reads as no decimals: 45.504 degrees round up to 46.
    def.setPrecision(-1);
    EXPECT_EQ(partsOf(lat, def), "46-deg-|||N");
    def.setLabelFormat(static_cast<ORVENCoordUtil::LATLON>(3));
    EXPECT_EQ(partsOf(lat, def), "-1");
}

TEST(LabelText, TakesItsSeparatorsFromTheUsersLocale) {
    // The locale has to be in force before the symbols are made, because a new definition already
    // carries its separators.
    const DecimalCommaLocale locale;
    CGlobalLabelDef symbols;
    EXPECT_EQ(symbols.getThouSep(), ".");
    EXPECT_EQ(partsOf(1.5 / 3600, {}), "0°|00'|01\",5|N");
    symbols.setDecimalSep("..");
    ORVENUString own = "1.2.3", system = own;
    // With true the points become the definition's own separator, here two dots; with false they
    // become the locale's comma. The inserted dots are not replaced again.
    symbols.replaceAllDecimalPts(own, true);
    symbols.replaceAllDecimalPts(system, false);
    EXPECT_EQ(own + " " + system, "1..2..3 1,2,3");
}

TEST(LabelText, RoundsToItsLastStep) {
    // A row holds seconds, whether to round outwards, and the expected seconds. Outwards means
    // away from zero, so -36000.036 becomes -36001. A value within 0.00005 of a whole second
    // counts as that second in either mode, which keeps 36000.00005 from jumping to 36001.
    ORVENGeogBorderLabelDef def;
    def.setPrecision(0);
    const std::tuple<double, bool, double> seconds[] = {{36000.036, false, 36000},   {36000.036, true, 36001},
                                                        {-36000.036, true, -36001},  {0, true, 0},
                                                        {35999.99995, false, 36000}, {36000.00005, true, 36000}};
    for (const auto& [value, out, expected] : seconds)
        EXPECT_DOUBLE_EQ(llFormatter::roundValue(value / 3600, def, out), expected / 3600);
}

TEST(LabelValues, RoundEveryHalfSecondAwayFromZeroAtWholeSeconds) {
    // 325 half seconds from the equator to 90 degrees, 997 seconds apart, north and south. Each reads the next whole
    // second away from zero; the whole degrees read exactly, 180 degrees on its own side of the date line.
    ORVENGeogBorderLabelDef def;
    def.setPrecision(0);
    const auto text = [](long seconds, const char* letter) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "%ld°|%02ld'|%02ld\"|%s", seconds / 3600, seconds / 60 % 60,
                      seconds % 60, letter);
        return std::string(expected);
    };
    for (long k = 0; k < 325; ++k) {
        // For k = 1 the position is 997.5 seconds, which must read 998, or 0°16'38\". The largest
        // k gives 323,028 seconds, still short of the 324,000 in 90 degrees.
        const long halfPast = 997 * k * kSecond + kSecond / 2, roundedUp = 997 * k + 1;
        EXPECT_EQ(partsOf(labelDegreesOf(halfPast), def), text(roundedUp, "N"));
        EXPECT_EQ(partsOf(labelDegreesOf(-halfPast), def), text(roundedUp, "S"));
    }
    for (const long degrees : {0L, 1L, 45L, 90L}) EXPECT_EQ(labelDegreesOf(degrees * kDegree), double(degrees));
    EXPECT_EQ(partsOf(labelDegreesOf(kHalfTurn), def, false), "180°|00'|00\"|E");
    EXPECT_EQ(partsOf(labelDegreesOf(-kHalfTurn), def, false), "180°|00'|00\"|W");
}

TEST(LabelValues, RoundEveryHalfOfTheirLastDecimalAwayFromZero) {
    // Halves of a hundredth of a minute and the like, over the whole quarter turn, each read as the step above it, and
    // a thousandth of a second short of them as the step below.
    struct Case {
        ORVENCoordUtil::LATLON format;
        unsigned short precision;
    };
    // Pads with zeros but does not cut. The min keeps the unsigned subtraction from wrapping when
    // the text is longer than the digits asked for.
    const auto padded = [](long value, size_t digits) {
        const std::string text = std::to_string(value);
        return std::string(digits - std::min(digits, text.size()), '0') + text;
    };
    for (const auto& [format, precision] : {Case{ORVENCoordUtil::DEG_MIN, 1},
                                            {ORVENCoordUtil::DEG_MIN, 2},
                                            {ORVENCoordUtil::DEG_MIN, 3},
                                            {ORVENCoordUtil::DEG_MIN_SEC, 1},
                                            {ORVENCoordUtil::DEG_MIN_SEC, 2}}) {
        long stepsPerUnit = 1;
        for (unsigned short i = 0; i < precision; ++i) stepsPerUnit *= 10;
        // The step is the last decimal in whole thousandths of a second: 600 for hundredths of a
        // minute, 10 for hundredths of a second. Its half is therefore whole too, and the tested
        // positions are exact.
        const long unit = format == ORVENCoordUtil::DEG_MIN ? kMinute : kSecond, step = unit / stepsPerUnit;
        const auto textOf = [&](long steps) {
            const long whole = steps / stepsPerUnit;
            return (format == ORVENCoordUtil::DEG_MIN
                        ? padded(whole / 60, 2) + "-" + padded(whole % 60, 2)
                        : padded(whole / 3600, 2) + "-" + padded(whole / 60 % 60, 2) + "-" + padded(whole % 60, 2)) +
                   "." + padded(steps % stepsPerUnit, precision) + "N";
        };
        const long count = 90 * kDegree / step;
        // The stride limits a format to about 50,000 positions. Hundredths of a second have
        // 32,400,000 steps in the quarter turn, so every 649th is taken.
        for (long m = 0; m < count; m += 1 + count / 50'000) {
            for (const auto& [position, steps] :
                 {std::pair(m * step + step / 2, m + 1), {m * step + step / 2 - 1, m}}) {
                ORVENUString text;
                ASSERT_EQ(
                    ORVENCoordUtil::formatLat(labelDegreesOf(position), precision, text, true, true, format, true), 0);
                EXPECT_EQ(text.utf8(), textOf(steps)) << position;
            }
        }
    }
}

/// The labels of both ends of a line from 0 to 100 along the x or y axis, with x along the line and y to its left.
std::array<Reading, 2> placed(bool isYLine, const CLabelPosAttr& position, double degrees) {
    auto text = std::make_unique<ORVENText>("1234", ORVENFont2());
    const double height = llFormatter::getORVENTextHeight(*text);
    PlacedLabels lists;
    // The label at the start of a Y line lands in list 3 and the one at its end in list 1; for an
    // X line these are lists 2 and 0.
    if (isYLine) {
        llFormatter::positionLabelsOnYlines(position, {{0, 0}, {100, 0}}, 1, text, toRadians(degrees), height, true,
                                            true, lists.lists());
        return {Reading(*lists[3].front(), 1), Reading(*lists[1].front(), 1)};
    }
    llFormatter::positionLabelsOnXlines(position, {{0, 0}, {0, 100}}, 1, text, toRadians(degrees), height, true, true,
                                        lists.lists());
    std::array readings{Reading(*lists[2].front(), 1), Reading(*lists[0].front(), 1)};
    // The X line runs up the page, so a quarter turn back lays its centres along the x axis, and
    // one set of expectations serves both kinds of line.
    for (Reading& reading : readings) reading.centre = reading.centre.turned(-kPi / 2);
    return readings;
}

TEST(LabelPlacement, CentresLabelsOnTheirLineAtTheirOffsetsFromEitherEnd) {
    // The three bits of the variant choose the kind of line, the side of its ends and the
    // orientation, which gives the eight combinations.
    for (const int variant : {0, 1, 2, 3, 4, 5, 6, 7}) {
        const bool isYLine = variant & 1, isInside = variant & 2, isParallel = variant & 4;
        CLabelPosAttr position;
        position.annotateInside(isInside);
        position.setLabelOrientation(isParallel ? CLabelPosAttr::PARALLEL : CLabelPosAttr::PERPENDICULAR);
        position.setOffsetFromLine(1.5);
        for (const double angle : {0.0, 45.0, 135.0, 225.0, 315.0}) {
            SCOPED_TRACE(testing::Message() << "variant " << variant << " at " << angle);
            const auto [first, last] = placed(isYLine, position, angle);
            EXPECT_NEAR(first.centre.y, 1.5, 1e-9);
            EXPECT_NEAR(last.centre.y, 1.5, 1e-9);
            // Across a line of constant Y the labels keep their direction through the second and fourth classes.
            EXPECT_TRUE((first.isUpright(toRadians(angle)) && last.isUpright(toRadians(angle))) ||
                        (isYLine && !isParallel && angle == 315.0));
            if (angle > 0) continue;
            // A label's centre lies 6.75 plus half its extent along the line from the end. That
            // extent is the text's length when it runs parallel and its height when it stands
            // across. The sign turns the distance outwards for labels that are not inside.
            const double reach =
                (6.75 + (isParallel ? (first.end - first.start).length() : first.height) / 2) * (isInside ? 1 : -1);
            EXPECT_NEAR(first.centre.x, reach, 1e-9);
            EXPECT_NEAR(last.centre.x, 100 - reach, 1e-9);
        }
    }
}

TEST(LabelPlacement, PutsLabelsAboveOrBelowAndClassesItsAngleAtTheBounds) {
    CLabelPosAttr position;
    for (const auto& [vertical, sign] : {std::pair(CLabelPosAttr::ABOVE, 1), std::pair(CLabelPosAttr::BELOW, -1)}) {
        position.setLabelPosVer(vertical);
        for (const Reading& label : placed(true, position, 0))
            EXPECT_NEAR(label.centre.y, sign * label.height / 2, 1e-9);
    }
    // Text turns round where it would otherwise read upside down. 90 degrees still belongs to the
    // upright class, whereas 270 belongs to the turned one, and -90 is classed like 270.
    for (const auto& [angle, direction] :
         {std::pair(90.0, 1), {90.01, -1}, {270.0, -1}, {-90.0, -1}, {270.01, 1}, {360.0, 1}}) {
        EXPECT_TRUE(isNear(placed(true, position, angle)[0].direction(), {double(direction), 0})) << angle;
    }
    auto text = std::make_unique<ORVENText>("1", ORVENFont2());
    EXPECT_EQ(llFormatter::positionLabelsOnXlines(position, {{0, 0}}, 1, text, 0, 0, true, true, nullptr), 1);
}

TEST(TrialOpens, NameTheirCause) {
    const TempFolder folder;
    EXPECT_EQ(llFormatter::checkFileRead(folder.path("new")), 110832);
    EXPECT_EQ(llFormatter::checkFileWrite(folder.path("nowhere/new")), 110833);
    // The trial leaves the new file behind, which is why the read that failed above now succeeds.
    EXPECT_EQ(llFormatter::checkFileWrite(folder.path("new")), 0);
    EXPECT_EQ(llFormatter::checkFileRead(folder.path("new")), 0);
    EXPECT_EQ(llFormatter::mapCFileException(15), 110845);

    const std::string path = folder.write("old", "kept");
    EXPECT_EQ(llFormatter::checkFileWrite(path), 0);
    EXPECT_EQ(contentsOf(path), "kept");
    // A flock lock belongs to the open file description, so this handle's shared lock stands in
    // the way of the trial even within one process. It must be closed before the permission check,
    // or the lock would be reported instead.
    const int holder = open(path.c_str(), O_RDONLY);
    flock(holder, LOCK_SH);
    EXPECT_EQ(llFormatter::checkFileWrite(path), 110841);
    close(holder);

    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(0444));
    // The superuser may write to a file whatever its permission bits say, so the refusal can be
    // seen only after privileges are dropped.
    const WithoutPrivileges user;
    EXPECT_EQ(llFormatter::checkFileWrite(path), 110835);
}

}  // namespace
