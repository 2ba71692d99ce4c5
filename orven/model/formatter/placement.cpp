/*
 * Places text labels at one or both ends of a line and measures labels and fonts. The two public
 * placers differ only in the Placer they pass to placeLabels, which measures the text once along
 * the line and then calls layoutOf for each wanted end. There the label settings pick a Rule from
 * a table, the chart's angle picks a Cut within that rule, and the two together say how to
 * lengthen, cut, turn and shift a copy of the line into the label's path. Each finished label is
 * appended to the list of its border edge.
 */
#include "orven/model/geometry/plane.h"
#include "orven/model/ll_formatter.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

/// The quarter in which the chart's angle lies, as bits, so that a rule can name several.
using Classes = unsigned;
// One bit for each class lets a rule name several with | and test them with a single &.
constexpr Classes Q1 = 1, Q2 = 2, Q3 = 4, Q4 = 8, NO_CLASS = 16;
constexpr Classes NEVER = 0, ALWAYS = Q1 | Q2 | Q3 | Q4 | NO_CLASS;
constexpr Classes unless(Classes classes) { return ALWAYS & ~classes; }

// The angle is in radians, and a negative one gains a single turn first: -kPi / 2 becomes 3 * kPi
// / 2. The upper limit of a quarter belongs to it, so that angle is Q3 and kPi / 2 is Q1. A full
// turn or more, or an angle still negative after the added turn, is NO_CLASS.
Classes classOf(double angle) {
    if (compareWithTolerance(angle, 0.0) < 0) angle += 2 * kPi;
    const auto isUpTo = [&](double limit) { return compareWithTolerance(angle, limit) <= 0; };
    if (compareWithTolerance(angle, 0.0) < 0 || compareWithTolerance(angle, 2 * kPi) >= 0) return NO_CLASS;
    return isUpTo(kPi / 2) ? Q1 : isUpTo(kPi) ? Q2 : isUpTo(3 * kPi / 2) ? Q3 : Q4;
}

/// The four lengths of a placement; in the tables, how many of each make up a distance.
struct Lengths {
    double fromNeatline = 0, label = 0, height = 0, width = 0;

    constexpr Lengths operator+(Lengths other) const {
        return {fromNeatline + other.fromNeatline, label + other.label, height + other.height, width + other.width};
    }
    constexpr Lengths operator-() const { return {-fromNeatline, -label, -height, -width}; }
    // With N+W from a table and actual lengths of 2 for the neatline offset and 4 for the width,
    // this gives 1 * 2 + 1 * 4 = 6.
    double of(const Lengths& actual) const {
        return fromNeatline * actual.fromNeatline + label * actual.label + height * actual.height +
               width * actual.width;
    }
};
constexpr Lengths O{}, N{1, 0, 0, 0}, L{0, 1, 0, 0}, H{0, 0, 1, 0}, W{0, 0, 0, 1};

/// The line, seen from the labelled end, is lengthened at that end by `extension`. The label's path is the piece that
/// starts `start` along it, turned by `rotation` degrees. `sign` tells which way the shift across the line goes.
struct Cut {
    // NEVER as the default keeps the unfilled cuts of a rule from matching.
    Classes classes = NEVER;
    int sign = 0, rotation = 0;
    Lengths extension, start;
};

/// The first cut whose classes match applies. A centred label moves across the line by half of `shift`; one above or
/// below it by all of `shift` in the classes named, and otherwise not at all.
struct Rule {
    // The last cut filled in has to be ALWAYS, because layoutOf dereferences the result of its
    // search without checking for the end of the array.
    Cut cuts[3];
    // The classes in which the finished path is turned end for end, which reverses the direction
    // the text runs in.
    Classes reversed;
    Lengths shift;
    Classes above, below;
};

/// By label (first, second), side (outside, inside), offset from the neatline (negative, not) and orientation
/// (perpendicular, parallel).
using Rules = Rule[16];

// clang-format off
constexpr Rules kYLineRules = {
    {{{Q3|Q4,    +1,   90, O,   -N},  {ALWAYS, -1, -90, W,   -N}},                              NEVER,         -L, unless(Q2|Q4), Q2|Q4},
    {{{Q2|Q3,    -1, -180, O,   -N},  {ALWAYS, +1,   0, L,   -N}},                              NEVER,         -H, NEVER,         ALWAYS},
    {{{Q1|Q2|Q4, -1,  -90, N+W, O},   {ALWAYS, +1,  90, N,   O}},                               NEVER,         -L, Q1|Q3|Q4,      unless(Q1|Q3|Q4)},
    {{{Q2,       -1,  180, N,   O},   {Q3,     -1,   0, N+L, O},  {ALWAYS, +1,  0, N+L, O}},    Q3,            -W, NEVER,         ALWAYS},
    {{{Q1|Q2,    -1,  -90, -N,  O},   {ALWAYS, +1,  90, -N,  W}},                               NEVER,         -L, Q1|Q3,         unless(Q1|Q3)},
    {{{Q2|Q3,    -1,  180, -N,  L},   {ALWAYS, +1,   0, -N,  O}},                               NEVER,         -H, NEVER,         ALWAYS},
    {{{Q1|Q2,    -1,  -90, O,   N},   {ALWAYS, +1,  90, O,   N+W}},                             NEVER,         -L, Q1|Q3,         unless(Q1|Q3)},
    {{{Q2|Q3,    -1,    0, O,   N},   {ALWAYS, +1,   0, O,   N}},                               Q2|Q3,         -H, NEVER,         ALWAYS},

    {{{Q3|Q4,    -1,  -90, W,   -N},  {ALWAYS, +1,  90, O,   -N}},                              NEVER,          L, unless(Q2|Q4), Q2|Q4},
    {{{Q2|Q3,    -1,  180, L+L, -N},  {ALWAYS, +1,   0, L,   -N}},                              ALWAYS,        -H, NEVER,         ALWAYS},
    {{{Q4,       -1,  -90, N+W, O},   {Q3,     -1, -90, N,   O},  {ALWAYS, +1, 90, N,   O}},    NEVER,          L, unless(Q2|Q4), Q2|Q4},
    {{{Q2|Q3,    -1,    0, N+L, O},   {ALWAYS, +1,   0, N+L, O}},                               unless(Q2|Q3), -H, NEVER,         ALWAYS},
    {{{Q3|Q4,    -1,  -90, -N,  O},   {ALWAYS, +1,  90, -N,  W}},                               NEVER,          L, unless(Q4),    Q4},
    {{{Q2|Q3,    -1,    0, -N,  O},   {ALWAYS, +1,   0, -N,  O}},                               unless(Q2|Q3), -H, NEVER,         ALWAYS},
    {{{Q3|Q4,    -1,  -90, O,   N},   {ALWAYS, +1,  90, O,   N+W}},                             NEVER,          L, unless(Q2|Q4), Q2|Q4},
    {{{Q2|Q3,    -1,    0, O,   N},   {ALWAYS, +1,   0, O,   N}},                               unless(Q2|Q3), -H, unless(Q1),    unless(NO_CLASS)},
};

// Rows for a negative neatline offset use -N and the others N, here as in the table for Y lines,
// so the offset itself never makes an extension or a start negative. A new row has to keep to
// this, since extendLine ignores a length that isn't positive.
constexpr Rules kXLineRules = {
    {{{Q2|Q3, +1,  90, L+W,    -N},  {ALWAYS, -1, -90, L,   -N}},                              ALWAYS,  L, unless(Q1), Q1},
    {{{Q1|Q2, -1, 180, L+L,    -N},  {ALWAYS, +1,   0, L,   -N}},                              ALWAYS,  W, Q3,         unless(Q3)},
    {{{Q2|Q3, -1,  90, N+L+W,  O},   {ALWAYS, +1, -90, N+L, O}},                               ALWAYS, -L, unless(Q1), Q1},
    {{{Q1|Q2, -1, 180, N+L+L,  O},   {ALWAYS, +1,   0, N+L, O}},                               ALWAYS,  W, Q3,         unless(Q3)},
    {{{Q2|Q3, -1, -90, -N,     O},   {ALWAYS, +1,  90, -N,  W}},                               NEVER,  -L, unless(Q1), Q1},
    {{{Q1|Q2, -1, 180, -N+L,   O},   {ALWAYS, +1,   0, -N,  O}},                               ALWAYS,  W, Q3,         unless(Q3)},
    {{{Q2|Q3, -1, -90, O,      N},   {ALWAYS, +1,  90, O,   N+W}},                             NEVER,  -L, unless(Q1), Q1},
    {{{Q1|Q2, -1, 180, L,      N},   {ALWAYS, +1,   0, O,   N}},                               ALWAYS,  W, Q3,         unless(Q3)},

    {{{Q2|Q3, +1,  90, O,      -N},  {Q4,     -1, -90, O,   -N},  {ALWAYS, +1, -90, O, -N}},   NEVER,  -L, ALWAYS,     NEVER},
    {{{Q1|Q2, -1, 180, O,      -N},  {ALWAYS, +1,   0, L,   -N}},                              NEVER,   W, Q3,         unless(Q3)},
    {{{Q2|Q3, -1,  90, N,      O},   {ALWAYS, +1, -90, N+W, O}},                               NEVER,  -L, unless(Q1), Q1},
    {{{Q1|Q2, -1, 180, N,      O},   {ALWAYS, +1,   0, N+L, O}},                               NEVER,   W, Q3,         unless(Q3)},
    {{{Q2|Q3, -1,  90, -N,     W},   {ALWAYS, +1, -90, -N,  O}},                               NEVER,  -L, ALWAYS,     NEVER},
    {{{Q1|Q2, -1, 180, -N,     L},   {ALWAYS, +1,   0, -N,  O}},                               NEVER,   W, Q3,         unless(Q3)},
    {{{Q2|Q3, -1,  90, O,      N+W}, {ALWAYS, +1, -90, O,   N}},                               NEVER,  -L, unless(Q1), Q1},
    {{{Q1|Q2, -1, 180, O,      N+L}, {ALWAYS, +1,   0, O,   N}},                               NEVER,   W, Q3,         unless(Q3)},
};
// clang-format on

/// All that differs between the two placers.
struct Placer {
    const Rules& rules;
    /// The coordinate that is shifted, and which way a positive offset from the line moves it.
    size_t axis;
    double offsetSign;
    // Tells which end of the line the first label belongs to; the second takes the other one.
    bool isFirstAtLastPoint;
    // Indexed by isSecond: the list for the first label, then the list for the second.
    BORDER_EDGE lists[2];
};
// On a Y line the first label sits at the front point and goes to RIGHT, and labels shift in y. On
// an X line the first label sits at the last point and goes to BOTTOM, and labels shift in x.
constexpr Placer kYLines{kYLineRules, 1, +1.0, false, {RIGHT, LEFT}};
constexpr Placer kXLines{kXLineRules, 0, -1.0, true, {BOTTOM, TOP}};

// Holds references to the caller's arguments, so it must not outlive the call it is built for.
struct Request {
    const CLabelPosAttr& position;
    const Polyline& line;
    double scale;
    // May be null, which placeLabels answers with kMissing.
    const ORVENText* text;
    double angle, width;
    bool isWanted[2];
};

// The factor for the rule's shift. A label above or below the line gets the whole shift or none of
// it, depending on whether the chart's class is among those the rule names for that position.
double shareOfShift(const Rule& rule, CLabelPosAttr::LABEL_VERT_POS position, Classes turn) {
    if (position == CLabelPosAttr::CENTRE) return 0.5;
    const Classes shifted = position == CLabelPosAttr::ABOVE   ? rule.above
                            : position == CLabelPosAttr::BELOW ? rule.below
                                                               : NEVER;
    return shifted & turn ? 1.0 : 0.0;
}

// Works on a copy of the line, and the order of its steps matters: the labelled end has to come
// first before the line is lengthened, and the start is measured from the lengthened front.
ORVENCurvedLayout layoutOf(const Placer& placer, const Request& request, bool isSecond, const Lengths& lengths) {
    const CLabelPosAttr& position = request.position;
    const Classes turn = classOf(request.angle);
    // The four settings form a binary index in the order given at Rules. A second label outside,
    // with an offset of 0 or more and perpendicular text, is 8 + 0 + 2 + 0, the row at index 10.
    const Rule& rule = placer.rules[8 * isSecond + 4 * position.isAnnotateInside() + 2 * (lengths.fromNeatline >= 0) +
                                    (position.getLabelOrientation() == CLabelPosAttr::PARALLEL)];
    // The first match wins, so a cut for particular classes has to stand before the ALWAYS cut
    // that would also match them.
    const Cut& cut =
        *std::find_if(rule.cuts, std::end(rule.cuts), [&](const Cut& each) { return each.classes & turn; });

    Polyline path = request.line;
    // Brings the labelled end to the front. For Y lines this reverses the second label's path, for
    // X lines the first's.
    if (isSecond != placer.isFirstAtLastPoint) reversePointList(path);
    // An extension of 0 makes extendLine return a status and leave the path as it was, which is
    // the normal case for cuts with O, so the status is ignored.
    llFormatter::extendLine(cut.extension.of(lengths), false, path);
    // With N+L as extension, O as start, an offset of 2 and a label 10 long, the line grows by 12
    // and its first 10 become the path, leaving a gap of 2 to the old end. If the path is too
    // short for the piece, getSegment hands back the whole path and the label is laid along that.
    llFormatter::getSegment(path, cut.start.of(lengths), lengths.label, path);
    // This has to follow the cut, because a reversed path would be measured from the wrong end.
    if (rule.reversed & turn) reversePointList(path);

    // The offset from the line applies to every label, whatever its vertical position. For a
    // centred label 10 long, a sign of +1 and a shift of -L add 1 * -10 * 0.5 = -5 to it.
    const double shift = placer.offsetSign * request.scale * position.getOffsetFromLine() +
                         cut.sign * rule.shift.of(lengths) * shareOfShift(rule, position.getLabelPosVer(), turn);
    for (Point& point : path) point[placer.axis] += shift;

    ORVENCurvedLayout layout(std::move(path));
    layout.rotateBy(cut.rotation);
    return layout;
}

// Appends at most one label for each end and returns kOk even if neither was wanted. The lists
// argument must point to an array that the edges in the placer can index.
long placeLabels(const Placer& placer, const Request& request, ORVENSList<ORVENName*>* lists) {
    // Checked before anything is appended, so on kMissing the lists are as they were.
    if (request.line.size() < 2 || !request.text || !isWellFormed(request.line)) return status::kMissing;

    ORVENLaidOutText alongLine;
    // This layout serves only to measure the text; the labels get layouts of their own from
    // layoutOf.
    ORVENCurvedLayout(request.line).generateLayout(*request.text, request.scale, alongLine);
    // The order must match the fields of Lengths. The neatline offset is multiplied by the scale
    // here, while the width is used as the caller gave it.
    const Lengths lengths{request.scale * request.position.getOffsetFromNeatline(), lengthOf(alongLine.path),
                          alongLine.extent.height(), request.width};
    for (const bool isSecond : {false, true}) {
        if (!request.isWanted[isSecond]) continue;
        // The name is allocated here and not freed here; its pointer passes to the list.
        lists[placer.lists[isSecond]].push_back(
            new ORVENName(*request.text, layoutOf(placer, request, isSecond, lengths)));
    }
    return status::kOk;
}

}  // namespace

// Lays the label out at the given scale and returns the length of the resulting path. Either
// corner pointer may be null when that corner isn't needed.
double llFormatter::calcLabelDistance(const ORVENName& label, double scale, Point* minCorner, Point* maxCorner) {
    ORVENLaidOutText laidOut;
    label.generateLayout(scale, laidOut);
    if (minCorner) *minCorner = {laidOut.extent.minX, laidOut.extent.minY};
    if (maxCorner) *maxCorner = {laidOut.extent.maxX, laidOut.extent.maxY};
    return lengthOf(laidOut.path);
}

// Looks at the font of every character, because one text can mix fonts, and returns the largest
// height found, or 0 for an empty text.
double llFormatter::getORVENTextHeight(const ORVENText& text) {
    double tallest = 0.0;
    for (size_t i = 0; i < text.length(); ++i) {
        double ascent = 0.0, descent = 0.0;
        text.getFont(i).getMetrics(ascent, descent);
        // Absolute values make the sign of the descent irrelevant: 8 and -2 give 10, as do 8 and
        // 2.
        tallest = std::max(tallest, std::abs(ascent) + std::abs(descent));
    }
    return tallest;
}

// The angle is in radians and selects the quarter that the rules depend on.
long llFormatter::positionLabelsOnYlines(const CLabelPosAttr& position, const Polyline& line, double scale,
                                         ORVENType<ORVENText>& text, double angle, double width, bool startLabel,
                                         bool endLabel, ORVENSList<ORVENName*>* const lists) {
    return placeLabels(kYLines, {position, line, scale, text.get(), angle, width, {startLabel, endLabel}}, lists);
}

long llFormatter::positionLabelsOnXlines(const CLabelPosAttr& position, Polyline line, double scale,
                                         ORVENType<ORVENText>& text, double angle, double width, bool startLabel,
                                         bool endLabel, ORVENSList<ORVENName*>* const lists) {
    return placeLabels(kXLines, {position, line, scale, text.get(), angle, width, {startLabel, endLabel}}, lists);
}
