/*
 * Edits border styles through the standard, strip and arctic stylers and checks what a call
 * returns, logs, changes and shows. The call tables go through expectCalls, which makes a new
 * styler for a row, runs its setup, takes a text summary of the style before and after the call
 * and counts the warning boxes. Other tests cover copies and assignment, the chart's extent, the
 * alignment of the graticule with the ticks and the advice on tick lengths and label spacing. The
 * last test hands edited styles to the border maker, so that a style the stylers accept without
 * advice is shown to make a border.
 */
#include <chrono>
#include <limits>
#include <sstream>

#include "orven/model/stylers/arctic_styler.h"
#include "orven/model/stylers/standard_styler.h"
#include "orven/model/stylers/strip_styler.h"
#include "orven/platform/system/environment.h"
#include "tests/support/borders.h"

using namespace orven;
using namespace orven::test;
using namespace BORDER_ENUM;

namespace {

using Standard = const ORVENGeogStandardBorderStyler&;
using Strip = const ORVENGeogStripBorderStyler&;
using Arctic = const ORVENGeogArcticBorderStyler&;
using Log = ORVENUString&;

/// Records the warning boxes shown while it lives.
class WarningBoxes {
public:
    // The handler is held by the environment and captures this object, which therefore has to stay
    // at its address until the destructor takes the handler away.
    WarningBoxes() {
        ORVENEnvironment::setWarningBox([this](const ORVENUString& title, const ORVENUString& text) {
            shown.push_back(title.utf8() + ": " + text.utf8());
        });
    }
    // A copy would not be the object that the handler writes to, and its destructor would take the
    // handler from the original.
    WarningBoxes(const WarningBoxes&) = delete;
    WarningBoxes& operator=(const WarningBoxes&) = delete;
    // This clears the handler and does not put back an earlier one, so two of these objects should
    // not be alive at once.
    ~WarningBoxes() { ORVENEnvironment::setWarningBox({}); }

    std::vector<std::string> shown;
};

/// All that the stylers edit in a style, as text.
std::string summaryOf(const ORVENGeogBorderStyle& style) {
    // The text serves only to be compared with another summary, so its layout is free. An edit to
    // a property that is not written here would pass as no change, so a new editable property has
    // to be added.
    std::ostringstream out;
    // Writes whether the definition is on and hands back the stream, so that the caller can append
    // the definition's own values to the same statement.
    const auto line = [&](const ORVENGeogBorderDef& def) -> std::ostream& { return out << def.isEnabled() << ' '; };
    const auto intervals = [&](const auto& def) {
        out << def.getInterval(LONGITUDE) << ',' << def.getInterval(LATITUDE) << ' ';
    };
    const auto ticks = [&](const ORVENGeogBorderTickDefCol& collection) {
        line(collection) << collection.halfTickAdjToGrat << ' ';
        for (const TICK_TYPE type : kTickTypes) {
            line(collection[type]) << collection[type].getLength() << ' ';
            intervals(collection[type]);
        }
    };
    // The name is written twice, once from the style and once from its scope, because renaming a
    // style has to reach both.
    out << style.getName() << ' ' << ORVENGeogBorderStyleScope(style.getStyleScope()).getStyleName() << ' '
        << style.getStyleScope().getSmallestScale() << '|';
    line(style.getGratDef()) << style.isFullGratEnabled() << style.isPeckedGratEnabled() << ' ';
    intervals(style.getGratDef());
    line(style.getNeatlineDef()) << style.getNeatlineDef().getNumOfFrames() << '|';
    line(style.getSpecialLatDef()) << style.getSpecialLatDef().getNumOfItems() << '|';
    line(style.getPicFrameDef()) << style.getPicFrameDef().getMinDistFromNeatline() << '|';
    // The kinds share the part above and differ from here on. A style of yet another kind gives
    // the common part alone.
    if (const auto* standard = dynamic_cast<const ORVENGeogStandardBorderStyle*>(&style)) {
        line(standard->getDicingDef());
        intervals(standard->getDicingDef());
        ticks(standard->getTickDefCol());
        for (const BORDER_EDGE edge : kAllEdges) {
            line(standard->getNeatLabelDef(edge)) << standard->getNeatLabelDef(edge).getOffsetFromNeatline() << ' ';
            intervals(standard->getNeatLabelDef(edge));
        }
        for (const BORDER_CORNER corner : kAllCorners) line(standard->getCornerLabelDef(corner));
        line(standard->getPaperSizeLabel());
    } else if (const auto* strip = dynamic_cast<const ORVENGeogStripBorderStyle*>(&style)) {
        line(strip->getNeatLabelDef()) << strip->getNeatLabelDef().getLabelSectionsRequired();
    } else if (const auto* arctic = dynamic_cast<const ORVENGeogArcticBorderStyle*>(&style)) {
        line(arctic->getNeatLabelDef());
        ticks(arctic->getTickDefCol());
        for (const HEMISPHERE_TYPE type : kHemisphereTypes) {
            const ORVENGeogBorderTickingLineDef& def = arctic->getTickingLineDef(type);
            line(def) << def.getCentreLine() << ' ' << def.getNumOfItems() << ' ';
        }
    }
    return out.str();
}

/// One editing call: what it returns, what it appends to the log, whether it changes the style and how many boxes it
/// shows, with error messages enabled and a log that holds text already.
template <class Styler>
struct Call {
    // Names the row in failure messages through the trace.
    const char* name;
    // The result is a long so that two kinds of call fit one table: those that answer yes or no
    // give 1 or 0, those that give a status give 0 for success. A 0 therefore has to be read
    // together with changesStyle.
    std::function<long(const Styler&, ORVENUString&)> run;
    long result;
    // What the call adds behind the text that the log already holds, not the whole log.
    std::string log;
    bool changesStyle;
    // Counts how often the log was shown. A call that forwards to another public call can show it
    // more than once: labelling the four edges gives five boxes, four for the edges and one for
    // the call itself.
    size_t boxes;
    // Brings the styler into the state that the row needs. Its changes come before the first
    // summary and so do not count as changes of the call.
    void (*setup)(const Styler&, ORVENUString&) = nullptr;
};

/// Each call on a new styler whose corners have been reset.
template <class Styler>
void expectCalls(const Chart& chart, const std::vector<Call<Styler>>& calls) {
    for (const Call<Styler>& call : calls) {
        SCOPED_TRACE(call.name);
        const Styler styler(chart.map, chart.corners);
        ORVENUString setupLog;
        // Until its corners are reset a styler reports an extent of zeros in latitude and
        // longitude, and the label checks need the real one to tell which positions lie outside
        // the neatline.
        ASSERT_EQ(styler.resetBorderCorners(chart.corners, setupLog), 0);
        if (call.setup) call.setup(styler, setupLog);
        const std::string before = summaryOf(styler.getStyle());

        // Messages are switched on after the setup, so that advice given during the setup is not
        // counted among the boxes.
        const_cast<Styler&>(styler).enableErrorMessages(true);
        const WarningBoxes boxes;
        // The text already there shows that calls append and do not overwrite. It also makes the
        // log non-empty, which is why a call that logs nothing still shows a box.
        ORVENUString log = "earlier\n";
        EXPECT_EQ(call.run(styler, log), call.result);
        EXPECT_EQ(log.utf8(), "earlier\n" + call.log);
        EXPECT_EQ(summaryOf(styler.getStyle()) != before, call.changesStyle);
        EXPECT_EQ(boxes.shown.size(), call.boxes);
    }
}

// The same interval in both directions. A row that needs two intervals passes the result through
// spaced, so the value given here is then a placeholder.
ORVENGeogBorderGratDef graticule(long interval, bool full = true, bool pecked = false) {
    ORVENGeogBorderGratDef def = solidGraticule(interval, interval);
    def.enableFullGrat(full);
    def.enablePeckedGrat(pecked);
    return def;
}

// Takes the directions apart, which allows ticks along one of them only: ticks(kDegree, 0) has an
// interval in longitude and none in latitude.
ORVENGeogBorderTickDef ticks(long lonInterval, long latInterval, double length = 1.0) {
    ORVENGeogBorderTickDef def = tickDef(lonInterval, length);
    def.setInterval(LATITUDE, latInterval);
    return def;
}

template <class Def>
Def spaced(Def def, long lonInterval, long latInterval) {
    // Works on its own copy of the definition, so a definition used in several rows stays as it
    // was.
    def.setInterval(LONGITUDE, lonInterval);
    def.setInterval(LATITUDE, latInterval);
    return def;
}

ORVENGeogBorderPicFrameDef picFrame(double distance) {
    ORVENGeogBorderPicFrameDef def;
    // The distance goes in unchecked, so that rows can hand the stylers 0, a negative distance or
    // NAN.
    def.setMinDistFromNeatline(distance);
    return def;
}

ORVENGeogBorderNeatlineDef neatline(long frames) {
    ORVENGeogBorderNeatlineDef def;
    def.setNumOfFrames(frames);
    return def;
}

// The default offset of 6.75 lies between the longest tick and the picture frame's 12 in a new
// standard style, so a row that keeps it gets no advice about the offset.
ORVENGeogStandardBorderNeatlineLabelDef labels(double offset = 6.75, bool full = true) {
    ORVENGeogStandardBorderNeatlineLabelDef def;
    def.setOffsetFromNeatline(offset);
    def.enableFullLabels(full);
    return def;
}

// Logged by both the standard and the strip styler when the neatline is switched off, which they
// refuse: the result is 0 and the style stays as it is.
const std::string kNeatlineRefused =
    "Rimforge does not allow to turn off neatline.\n\nUse option to reduce # of neatline frames\n\n";
// The advice for one label definition whose two check positions both miss the chart, latitude
// first. Labelling the four edges repeats it four times.
const std::string kChecksOutside =
    "Latitude full label check position is outside neatline coverage\n"
    "Longitude full label check position is outside neatline coverage\n";

void withFullTicksAndAFrame(Standard styler, Log log) {
    // Full ticks come first because a neatline frame without them draws advice. Dicing in turn
    // asks for both, so this is the state from which it can be switched on without a message.
    styler.enableFullTicks(true, tickDef(kMinute, 2.0));
    styler.enableNeatlineFrames(true, neatline(1), log);
}

TEST(StandardStyler, AnswersEachCallAsItsRulesSay) {
    const Chart chart = harbour();
    ORVENGeogStandardBorderStyle named;
    named.setName("Harbour");
    ORVENGeogBorderStyleScope scope;
    scope.setSmallestScale(1e5);
    ORVENGeogBorderSpecialLatDef special;
    special.appendLatitude("43-10N", "");
    // Full labels are switched off here so that the positions matter: they name the label to be
    // written in full. Positions are in thousandths of a second, like the intervals.
    const auto checkedAt = [](long lat, long lon) {
        ORVENGeogStandardBorderNeatlineLabelDef def = labels(6.75, false);
        def.setFullLabelCheckPosition(LATITUDE, lat);
        def.setFullLabelCheckPosition(LONGITUDE, lon);
        return def;
    };

    // Three outcomes recur in these rows. A refusal gives 0 and leaves the style alone, advice
    // gives 1 with a message and still makes the change, and a plain success logs nothing. Several
    // rows ending in \"as they are\" call the overload without a definition, which takes the
    // style's own one and shows the log twice.
    expectCalls<ORVENGeogStandardBorderStyler>(
        chart,
        {
            {"an empty name", [](Standard s, Log log) { return s.setName("", log); }, 110781, "empty style name\n",
             false, 1},
            {"a name", [](Standard s, Log log) { return s.setName("Harbour", log); }, 0, "", true, 1},
            {"a scope", [&](Standard s, Log log) { return s.setStyleScope(scope, log); }, 0, "", true, 1},
            {"special latitudes", [&](Standard s, Log log) { return s.enableSpecialLatitude(special, log); }, 1, "",
             true, 1},
            {"special latitudes as they are", [](Standard s, Log log) { return s.enableSpecialLatitude(log); }, 1, "",
             true, 2},
            {"no special latitudes", [](Standard s, Log log) { return s.disableSpecialLatitude(log); }, 1, "", false,
             1},
            {"a graticule without a latitude interval",
             [](Standard s, Log log) { return s.enableGrat(true, spaced(graticule(1), kMinute, 0), log); }, 0,
             "Graticule interval cannot be less than 0\n", false, 1},
            {"a graticule without lines",
             [](Standard s, Log log) { return s.enableGrat(true, graticule(kMinute, false, false), log); }, 0,
             "Both Full and Pecked Graticule are turned off. Graticule setting is unchanged\n", false, 1},
            {"a pecked graticule",
             [](Standard s, Log log) { return s.enableGrat(true, graticule(kMinute, false, true), log); }, 1, "", true,
             1},
            {"the graticule as it is", [](Standard s, Log log) { return s.enableGrat(log); }, 0,
             "Both Full and Pecked Graticule are turned off. Graticule setting is unchanged\n", false, 2},
            {"no graticule", [](Standard s, Log log) { return s.disableGrat(log); }, 1, "", true, 2,
             [](Standard s, Log log) { s.enableGrat(true, graticule(kMinute), log); }},
            {"three neatline frames",
             [](Standard s, Log log) { return s.enableNeatlineFrames(true, neatline(3), log); }, 1,
             "Number of Neatline Frames can be 0 to 2 only\n"
             "Turn on full tick first before using any additional neatline frames\n"
             "Turn on half tick first before using 2 or more neatline frames\n",
             true, 1},
            {"no neatline frames beside dicing",
             [](Standard s, Log log) { return s.enableNeatlineFrames(true, neatline(0), log); }, 1,
             "dicing must be turned off before reducing the # of neatline frames to 0\n", true, 1,
             [](Standard s, Log log) {
                 // Dicing rests on a neatline frame, so the row that follows, which takes the
                 // frames down to 0, has something to conflict with. The conflict is only advised
                 // on: the frames are changed all the same.
                 withFullTicksAndAFrame(s, log);
                 s.enableDicing(log);
             }},
            {"the neatline frames as they are", [](Standard s, Log log) { return s.enableNeatlineFrames(log); }, 1, "",
             false, 2},
            {"no neatline", [](Standard s, Log log) { return s.disableNeatlineFrames(log); }, 0, kNeatlineRefused,
             false, 1},
            {"a picture frame on the neatline",
             [](Standard s, Log log) { return s.enablePicFrame(true, picFrame(0), log); }, 1,
             "minimum spacing for picture frame to neatline is less than 0.\n"
             "Half Ticks will extend beyond Picture Frame\nFull Ticks will extend beyond Picture Frame\n"
             "Extended Ticks will extend beyond Picture Frame\n",
             true, 1},
            // The standard styler's advice is for a distance of at most 0.
            {"a picture frame at a distance that is no number",
             [](Standard s, Log log) { return s.enablePicFrame(true, picFrame(NAN), log); }, 1, "", true, 1},
            {"a picture frame within the full ticks",
             [](Standard s, Log log) { return s.enablePicFrame(true, picFrame(1.5), log); }, 1,
             "Full Ticks will extend beyond Picture Frame\n", true, 1,
             [](Standard s, Log) { s.enableFullTicks(true, tickDef(kMinute, 2.0)); }},
            {"the picture frame as it is", [](Standard s, Log log) { return s.enablePicFrame(log); }, 1, "", false, 2},
            {"no picture frame before its ticks", [](Standard s, Log log) { return s.disablePicFrame(log); }, 1,
             "Disable picture frame ticks before disable picture frame\n", true, 1,
             [](Standard s, Log) { s.enablePicFrameTicks(); }},
            {"dicing without a latitude interval",
             [](Standard s, Log log) {
                 // Only the missing interval makes the call fail. The two messages before it are
                 // advice, and a later row gets the same two with a result of 1.
                 return s.enableDicing(true, spaced(ORVENGeogBorderDicingDef(), kMinute, 0), log);
             },
             0,
             "Dicing cannot be performed if there is less than 1 neatline frame\n"
             "Dicing cannot be performed if full ticks are not enabled\nDicing interval cannot be less than 0\n",
             false, 1},
            {"dicing off the full ticks in latitude",
             [](Standard s, Log log) {
                 // Full ticks stand a minute apart, or 60,000. The longitude interval of 120,000
                 // is a multiple of that, while 90,000 leaves 30,000 over, so the advice names
                 // latitude alone.
                 return s.enableDicing(true, spaced(ORVENGeogBorderDicingDef(), 120'000, 90'000), log);
             },
             1, "Latitude dicing interval must be muliple of latitude full tick interval\n", true, 1,
             withFullTicksAndAFrame},
            {"dicing beside full ticks without an interval",
             [](Standard s, Log log) {
                 // The same 90,000 draws no advice here, because full ticks without an interval
                 // leave nothing that it would have to be a multiple of. The remainder must not be
                 // taken by an interval of 0.
                 return s.enableDicing(true, spaced(ORVENGeogBorderDicingDef(), 90'000, 90'000), log);
             },
             1, "", true, 1,
             [](Standard s, Log log) {
                 withFullTicksAndAFrame(s, log);
                 // Replaces the one-minute full ticks of the shared setup but keeps them switched
                 // on, so that the advice about missing full ticks stays away.
                 s.enableFullTicks(true, tickDef(0, 2.0));
             }},
            {"the dicing as it is", [](Standard s, Log log) { return s.enableDicing(log); }, 1,
             "Dicing cannot be performed if there is less than 1 neatline frame\n"
             "Dicing cannot be performed if full ticks are not enabled\n",
             true, 2},
            {"no dicing", [](Standard s, Log log) { return s.disableDicing(log); }, 1, "", false, 1},
            {"labels without an interval",
             [](Standard s, Log log) { return s.enableNeatlineLabels(TOP, true, spaced(labels(), 0, kMinute), log); },
             0, "Neatline label interval cannot be less than 0\n", false, 1},
            {"labels of a sixth edge",
             [](Standard s, Log log) { return s.enableNeatlineLabels(5, true, labels(), log); }, 0, "", false, 0},
            {"labels whose full one is off the labels",
             [&](Standard s, Log log) {
                 // The longitude is 5°05'15\", inside the chart but between two labels. The
                 // latitude of 43°10' falls on a label and draws no message.
                 return s.enableNeatlineLabels(LEFT, true,
                                               checkedAt(43 * kDegree + 10 * kMinute, 5 * kDegree + 315'000), log);
             },
             1, "Longitude full label check position must align with labels.\n", true, 1},
            {"labels whose full one is off the chart, switched off",
             [&](Standard s, Log log) {
                 // Both positions lie off the chart. Latitude 0 is still a multiple of a minute,
                 // whereas 7,000 is seven seconds and is not, hence the third message. The result
                 // of 0 is no refusal here, since the style changes.
                 return s.enableNeatlineLabels(NO_EDGE, false, spaced(checkedAt(0, 7'000), kMinute, kMinute), log);
             },
             0, kChecksOutside + "Longitude full label check position must align with labels.\n", true, 1},
            {"labels on the full ticks",
             [](Standard s, Log log) { return s.enableNeatlineLabels(RIGHT, true, labels(2.0), log); }, 1,
             "Label offset must be greater than the longest tick\n", true, 1,
             [](Standard s, Log) { s.enableFullTicks(true, tickDef(kMinute, 2.0)); }},
            {"labels on the picture frame",
             [](Standard s, Log log) { return s.enableNeatlineLabels(BOTTOM, true, labels(12.0), log); }, 1,
             "Label offset must be less than minimum distance to picture frame\n", true, 1},
            {"the labels of the four edges as they are",
             [](Standard s, Log log) { return s.enableNeatlineLabels(log); }, 1,
             kChecksOutside + kChecksOutside + kChecksOutside + kChecksOutside, true, 5},
            {"no labels", [](Standard s, Log log) { return s.disableNeatlineLabels(log); }, 1, "", false, 1},
            {"a corner label",
             [](Standard s, Log log) {
                 // The parameter has the type of an edge but its value is read as a corner, so the
                 // corner has to be cast. Corner labels show no warning box, unlike the labels of
                 // the edges.
                 return s.enableCornerLabels(BORDER_EDGE(NE), true, ORVENGeogBorderCornerLabelDef(), log);
             },
             1, "", true, 0},
            {"a sixth corner label",
             [](Standard s, Log log) {
                 // A number past the last corner gives 0 before anything in the style is touched,
                 // and without a message. The edge labels treat their own 5 in the same way.
                 return s.enableCornerLabels(BORDER_EDGE(5), true, ORVENGeogBorderCornerLabelDef(), log);
             },
             0, "", false, 0},
            {"every corner label", [](Standard s, Log log) { return s.enableCornerLabels(log); }, 1, "", true, 0},
            {"no corner labels", [](Standard s, Log log) { return s.disableCornerLabels(log); }, 1, "", false, 0},
            {"the paper size", [](Standard s, Log log) { return s.enablePaperSizeLabel(CPaperSizeLabel(), true, log); },
             1, "", true, 1},
            {"no paper size", [](Standard s, Log log) { return s.disablePaperSizeLabel(log); }, 1, "", false, 1},
            {"half ticks beside the graticule",
             [](Standard s, Log) { return s.enableHalfTicks(true, tickDef(kMinute, 1.0), true); }, 1, "", true, 0},
            {"a collection of ticks",
             [](Standard s, Log) {
                 // This call takes no log, so the row expects neither text nor a box even though
                 // messages are on. The same holds for the standard styler's other tick calls.
                 ORVENGeogBorderTickDefCol collection;
                 collection.extTickDef = tickDef(kMinute, 3.0);
                 return s.setTickDefCol(collection);
             },
             1, "", true, 0},
            {"no ticks", [](Standard s, Log) { return s.disableAllTicks(); }, 1, "", false, 0},
            {"a style of another kind",
             [](Standard s, Log log) { return s.resetStyle(ORVENGeogStripBorderStyle(), log); }, -1, "", false, 0},
            {"a style", [&](Standard s, Log log) { return s.resetStyle(named, log); }, 0, "", true, 0},
            {"the same corners", [&](Standard s, Log log) { return s.resetBorderCorners(chart.corners, log); }, 0, "",
             false, 0},
        });
}

/// A rectangle of projected metres about `centre`, as longitudes and latitudes.
Polyline rectangle(const ORVENCoordSystem& system, Vector centre, Vector half) {
    // The corners run from the lower left by way of the upper left round to the lower right. The
    // ring is left open, with four points.
    Polyline ring;
    for (const Vector corner : {Vector(-half.x, -half.y), Vector(-half.x, half.y), half, Vector(half.x, -half.y)}) {
        Vector lonLat;
        EXPECT_EQ(system.toLonLat(centre.x + corner.x, centre.y + corner.y, lonLat.x, lonLat.y), 0);
        ring.push_back(lonLat.toPoint());
    }
    return ring;
}

// The rectangle reaches from -2.7e6 to -0.7e6 in y, so the origin of the projection stays 700 km
// outside. At 1:10,000,000 its side of 2,000 km is 200 mm on the map.
Chart polarChart() { return Chart(polar(90), 10e6, rectangle(systemOf(polar(90)), {0, -1.7e6}, {1e6, 1e6})); }

TEST(StripStyler, AdvisesButNeverRefusesItsOwnCalls) {
    const Chart chart = harbour();
    ORVENGeogStripBorderStyle named;
    named.setName("Strip");
    ORVENGeogStripBorderNeatlineLabelDef sections;
    sections.setLabelSectionsRequired(7);
    // A setup for rows that need labels to find a graticule. Without one, enabling strip labels
    // draws the advice to set up the graticule first.
    const auto withGraticule = [](Strip s, Log log) { s.enableGrat(true, graticule(5 * kMinute), log); };

    // This styler accepts more than the standard one: a graticule without lines and five neatline
    // frames pass without a word. What it turns down are an interval of 0, a neatline switched off
    // and a style of another kind. A picture frame at NAN gets the advice here because its rule
    // asks for a distance above 0, which NAN fails, whereas the standard rule looks for one of at
    // most 0. Its label calls show no box.
    expectCalls<ORVENGeogStripBorderStyler>(
        chart,
        {
            {"labels before the graticule",
             [&](Strip s, Log log) { return s.enableNeatlineLabels(true, sections, log); }, 1,
             "Set up graticule before setting up neatline labels\n", true, 0},
            {"the labels as they are", [](Strip s, Log log) { return s.enableNeatlineLabels(log); }, 1,
             "Set up graticule before setting up neatline labels\n", true, 0},
            {"labels switched off beside the graticule",
             [&](Strip s, Log log) { return s.enableNeatlineLabels(false, sections, log); }, 1, "", true, 0,
             withGraticule},
            {"no labels", [](Strip s, Log log) { return s.disableNeatlineLabels(log); }, 1, "", true, 0,
             [](Strip s, Log log) { s.enableNeatlineLabels(log); }},
            {"a picture frame on the neatline",
             [](Strip s, Log log) { return s.enablePicFrame(true, picFrame(0), log); }, 1,
             "minimum spacing for picture frame to neatline is less than 0.\n", true, 1},
            {"a picture frame at a distance that is no number",
             [](Strip s, Log log) { return s.enablePicFrame(true, picFrame(NAN), log); }, 1,
             "minimum spacing for picture frame to neatline is less than 0.\n", true, 1},
            {"a picture frame just off the neatline",
             [](Strip s, Log log) { return s.enablePicFrame(true, picFrame(1e-9), log); }, 1, "", true, 1},
            {"the picture frame as it is", [](Strip s, Log log) { return s.enablePicFrame(log); }, 1, "", false, 2},
            {"no picture frame", [](Strip s, Log log) { return s.disablePicFrame(log); }, 1, "", true, 1},
            {"a graticule without lines",
             [](Strip s, Log log) { return s.enableGrat(true, graticule(kMinute, false, false), log); }, 1, "", true,
             1},
            {"a graticule without a longitude interval",
             [](Strip s, Log log) { return s.enableGrat(true, spaced(graticule(1), 0, kMinute), log); }, 0,
             "Graticule interval cannot be less than 0\n", false, 1},
            {"the graticule as it is", [](Strip s, Log log) { return s.enableGrat(log); }, 1, "", true, 2},
            {"no graticule", [](Strip s, Log log) { return s.disableGrat(log); }, 1, "", true, 1, withGraticule},
            {"five neatline frames", [](Strip s, Log log) { return s.enableNeatlineFrames(true, neatline(5), log); }, 1,
             "", true, 1},
            {"no neatline", [](Strip s, Log log) { return s.disableNeatlineFrames(log); }, 0, kNeatlineRefused, false,
             1},
            {"a style of another kind",
             [](Strip s, Log log) { return s.resetStyle(ORVENGeogArcticBorderStyle(), log); }, -1, "", false, 0},
            {"a style", [&](Strip s, Log log) { return s.resetStyle(named, log); }, 0, "", true, 0},
        });
}

TEST(ArcticStyler, RefusesTicksWithoutALengthOrAnInterval) {
    const Chart chart = polarChart();
    // The half ticks are complete, the full ticks have a length but no interval, and the extended
    // ticks have an interval in longitude alone, which is enough. One bad kind makes the whole
    // call answer 0, though the style still changes.
    ORVENGeogBorderTickDefCol collection;
    collection.halfTickDef = tickDef(kDegree / 2, 0.8);
    collection.fullTickDef = ticks(0, 0, 1.5);
    collection.extTickDef = ticks(2 * kDegree, 0, 2.0);
    ORVENGeogBorderTickingLineDef meridians;
    meridians.appendLine("20E");
    // The graticule comes first because the labels belong to it. Switching the graticule off
    // afterwards goes through, but with the advice to switch the labels off before.
    const auto withLabels = [](Arctic s, Log log) {
        s.enableGrat(true, graticule(5 * kDegree), log);
        s.enableNeatlineLabels(log);
    };

    // A tick needs an interval above 0 in at least one direction, so ticks(kDegree, 0) pass and
    // ticks(0, -kDegree) do not. For full ticks the length is tested first, and a call that fails
    // there says nothing about the interval. The length test also turns NAN down, while 1e-9 is
    // long enough. Ticking lines exist for the indexes 0 and 1; -1 and 2 give 0 without a message
    // or a box.
    expectCalls<ORVENGeogArcticBorderStyler>(
        chart,
        {
            {"half ticks along the meridians only",
             [](Arctic s, Log log) { return s.enableHalfTicks(true, ticks(kDegree, 0), log); }, 1, "", true, 1},
            {"half ticks without an interval",
             [](Arctic s, Log log) { return s.enableHalfTicks(true, ticks(0, 0), log); }, 0,
             "Half ticks interval cannot be less than 0\n", false, 1},
            {"extended ticks without an interval",
             [](Arctic s, Log log) { return s.enableExtTicks(true, ticks(0, -kDegree), log); }, 0,
             "Extended ticks interval cannot be less than 0\n", false, 1},
            {"full ticks without a length or an interval",
             [](Arctic s, Log log) { return s.enableFullTicks(true, ticks(0, 0, 0.0), log); }, 0,
             "Full tick length must be greater than 0.0\n", false, 1},
            {"full ticks without an interval",
             [](Arctic s, Log log) { return s.enableFullTicks(true, ticks(0, 0, 1.0), log); }, 0,
             "Full ticks interval cannot be less than 0\n", false, 1},
            {"full ticks of a length that is no number",
             [](Arctic s, Log log) { return s.enableFullTicks(true, ticks(kDegree, kDegree, NAN), log); }, 0,
             "Full tick length must be greater than 0.0\n", false, 1},
            {"full ticks of the shortest length",
             [](Arctic s, Log log) { return s.enableFullTicks(true, ticks(kDegree, kDegree, 1e-9), log); }, 1, "", true,
             1},
            {"the full ticks as they are", [](Arctic s, Log log) { return s.enableFullTicks(log); }, 1, "", true, 2},
            {"no full ticks", [](Arctic s, Log log) { return s.disableFullTicks(log); }, 1, "", true, 1,
             [](Arctic s, Log log) { s.enableFullTicks(log); }},
            {"no ticks", [](Arctic s, Log log) { return s.disableAllTicks(log); }, 1, "", false, 4},
            {"a collection with full ticks without an interval",
             [&](Arctic s, Log log) { return s.setTickDefCol(collection, log); }, 0,
             "Full ticks interval cannot be less than 0\n", true, 7},
            {"ticking meridians", [&](Arctic s, Log log) { return s.enableTickingLines(0, meridians, log); }, 1, "",
             true, 1},
            {"a third ticking line", [&](Arctic s, Log log) { return s.enableTickingLines(2, meridians, log); }, 0, "",
             false, 0},
            {"a third ticking line as it is", [](Arctic s, Log log) { return s.enableTickingLines(2, log); }, 0, "",
             false, 0},
            {"the ticking parallels as they are", [](Arctic s, Log log) { return s.enableTickingLines(1, log); }, 1, "",
             true, 2},
            {"no ticking meridians", [](Arctic s, Log log) { return s.disableTickingLines(0, log); }, 1, "", false, 1},
            {"no ticking line before the first", [](Arctic s, Log log) { return s.disableTickingLines(-1, log); }, 0,
             "", false, 0},
            {"no graticule under its labels", [](Arctic s, Log log) { return s.disableGrat(log); }, 1,
             "Turn off neatline label first before turning off graticule\n", true, 2, withLabels},
            {"labels",
             [](Arctic s, Log log) {
                 return s.enableNeatlineLabels(true, ORVENGeogArcticBorderNeatlineLabelDef(), log);
             },
             1, "", true, 1},
            {"the labels as they are", [](Arctic s, Log log) { return s.enableNeatlineLabels(log); }, 1, "", true, 2},
            {"no labels", [](Arctic s, Log log) { return s.disableNeatlineLabels(log); }, 1, "", false, 1},
            {"a picture frame inside the neatline",
             [](Arctic s, Log log) { return s.enablePicFrame(false, picFrame(-1), log); }, 1,
             "minimum spacing for picture frame to neatline is less than 0.\n", true, 1},
            {"a picture frame at a distance that is no number",
             [](Arctic s, Log log) { return s.enablePicFrame(true, picFrame(NAN), log); }, 1,
             "minimum spacing for picture frame to neatline is less than 0.\n", true, 1},
            {"a style of another kind",
             [](Arctic s, Log log) { return s.resetStyle(ORVENGeogStandardBorderStyle(), log); }, -1, "", false, 0},
        });
}

TEST(ArcticStyler, KeepsTheOldDefinitionOfATickKindThatItRefuses) {
    const Chart chart = polarChart();
    const ORVENGeogArcticBorderStyler styler(chart.map, chart.corners);
    ORVENUString log;
    // Gives the style full ticks that differ from the ones offered below in both length and
    // interval, so that it can be seen later which definition survived.
    ASSERT_TRUE(styler.enableFullTicks(true, tickDef(kDegree, 1.5), log));
    ORVENGeogBorderTickDefCol collection;
    // The three kinds go separate ways: the half ticks have an interval in latitude alone and are
    // taken, the full ticks have none and are refused, and the extended ticks are valid but
    // switched off.
    collection.halfTickDef = ticks(0, kDegree / 2, 0.8);
    collection.fullTickDef = ticks(0, 0, 2.5);
    collection.extTickDef = tickDef(5 * kDegree, 3.0);
    collection.extTickDef.enable(false);
    collection.setExtendPicTick(true);

    // A false answer does not mean that nothing happened. The kinds are handled one by one, and
    // those that pass are stored along with the option for picture-frame ticks.
    EXPECT_FALSE(styler.setTickDefCol(collection, log));
    const auto& style = dynamic_cast<const ORVENGeogArcticBorderStyle&>(styler.getStyle());
    EXPECT_TRUE(style.isFullTickDefEnabled());
    // Still the 1.5 set at the start, not the 2.5 from the collection, and the ticks also stay
    // switched on.
    EXPECT_EQ(style.getFullTickDef().getLength(), 1.5);
    EXPECT_EQ(style.getFullTickDef().getInterval(LATITUDE), kDegree);
    EXPECT_TRUE(style.isHalfTickDefEnabled());
    EXPECT_EQ(style.getHalfTickDef().getInterval(LATITUDE), kDegree / 2);
    // Being switched off is carried over together with the new length of 3.0, so a disabled kind
    // is stored and not skipped.
    EXPECT_FALSE(style.isExtTickDefEnabled());
    EXPECT_EQ(style.getExtTickDef().getLength(), 3.0);
    EXPECT_TRUE(style.getTickDefCol().extendPicTick());
}

TEST(Stylers, ShowTheWholeLogOnlyOnceAskedTo) {
    const Chart chart = harbour();
    ORVENGeogStandardBorderStyler styler(chart.map, chart.corners);
    const WarningBoxes boxes;
    ORVENUString log;
    // With messages off, as they are on a new styler, the refusal goes into the log but no box
    // appears.
    EXPECT_FALSE(styler.disableNeatlineFrames(log));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(styler.isErrorMessageEnabled());

    styler.enableErrorMessages(true);
    // This call adds nothing of its own. The box appears because the log still holds the refusal
    // from before, so a caller that keeps one log sees old messages again until it clears it.
    EXPECT_TRUE(styler.disableSpecialLatitude(log));
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"Styler Warning: " + kNeatlineRefused})
        << "a call that logs nothing shows what the log holds";
    // With messages on and an empty log there is nothing to show, and the count stays at one.
    ORVENUString empty;
    EXPECT_TRUE(styler.disableSpecialLatitude(empty));
    EXPECT_EQ(boxes.shown.size(), 1u);
}

/// A host's own styler, written against the base alone: it gives what the base leaves to it, and hands the base its
/// style, which the base keeps and copies.
class HostStyler : public ORVENGeogBorderStyler {
public:
    HostStyler(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners)
        : ORVENGeogBorderStyler(dataSet, corners, ORVENGeogBorderStyle::STRIP) {
        // The base is told the kind but makes no style itself, so the constructor has to supply
        // one before any of the base's calls can edit it.
        style.reset(new ORVENGeogStripBorderStyle);
    }

    // Relies on the copy constructor, through which the base gives the copy a style of its own.
    // The caller owns the result.
    ORVENGeogBorderStyler* newCopy() const override { return new HostStyler(*this); }
    long resetStyle(const ORVENGeogBorderStyle& given, ORVENUString&) const override {
        // The kind is checked before anything is replaced, so a style of another kind leaves the
        // present one in place.
        if (!given.isType(ORVENGeogBorderStyle::STRIP)) return status::kFailed;
        // The copy is made before reset deletes the old style, so even the styler's own style
        // could be passed in. The caller keeps what it gave.
        style.reset(given.newCopy());
        return status::kOk;
    }
    ORVENGeogBorderStyle::STYLE_TYPE getStyleType() const override { return ORVENGeogBorderStyle::STRIP; }
    // The labels are among the calls that the base leaves to a derived class. This host has none
    // and answers that nothing was done.
    bool enableNeatlineLabels(ORVENUString&) const override { return false; }
    bool disableNeatlineLabels(ORVENUString&) const override { return false; }
};

TEST(Stylers, AndTheirCopiesEditStylesOfTheirOwn) {
    const Chart chart = polarChart();
    const std::unique_ptr<ORVENGeogBorderStyler> stylers[] = {
        std::make_unique<ORVENGeogStandardBorderStyler>(chart.map, chart.corners),
        std::make_unique<ORVENGeogStripBorderStyler>(chart.map, chart.corners),
        std::make_unique<ORVENGeogArcticBorderStyler>(chart.map, chart.corners),
        std::make_unique<HostStyler>(chart.map, chart.corners)};
    for (const auto& source : stylers) {
        EXPECT_TRUE(source->isOk());
        // Switched on in the source so that the check below can tell that a copy starts with
        // messages off and does not inherit the setting.
        source->enableErrorMessages(true);
        // newCopy hands over a raw pointer that the caller must delete, as does getStyleCopy
        // below, hence the unique_ptr around both.
        const std::unique_ptr<ORVENGeogBorderStyler> copy(source->newCopy());
        EXPECT_TRUE(copy->isType(source->getStyleType()));
        EXPECT_FALSE(copy->isErrorMessageEnabled());
        // Taken before the renaming. It still has the source's name afterwards, which shows that
        // it shares nothing with the style that the copy goes on editing.
        const std::unique_ptr<ORVENGeogBorderStyle> taken(copy->getStyleCopy());
        ORVENUString log;
        copy->setName("Copy", log);
        EXPECT_EQ(taken->getName(), source->getStyle().getName());
        EXPECT_EQ(copy->getStyle().getName(), "Copy");
        // The new name must also arrive in the scope, which keeps a style name of its own.
        EXPECT_EQ(ORVENGeogBorderStyleScope(copy->getStyle().getStyleScope()).getStyleName(), "Copy");
    }

    const ORVENGeogStandardBorderStyler quiet(chart.map, chart.corners);
    ORVENGeogStandardBorderStyler loud(chart.map, chart.corners);
    loud.enableErrorMessages(true);
    ORVENUString log;
    quiet.setName("Quiet", log);
    // Assignment takes over the style but not the message setting: the target had messages on and
    // the source had them off.
    loud = quiet;
    EXPECT_TRUE(loud.isErrorMessageEnabled()) << "the target keeps its own choice";
    EXPECT_EQ(loud.getStyle().getName(), "Quiet");
    // Renaming the target must not reach the source, as it would if the assignment had shared the
    // style.
    loud.setName("Loud", log);
    EXPECT_EQ(quiet.getStyle().getName(), "Quiet");

    // The base's calls edit the host's style, and the base's assignment gives the target a copy of its own.
    const HostStyler host(chart.map, chart.corners);
    EXPECT_EQ(host.getStyle().getName(), "sccNoName");
    EXPECT_TRUE(host.enableGrat(true, solidGraticule(kDegree, kDegree), log));
    EXPECT_TRUE(host.getStyle().isGratDefEnabled());
    HostStyler other(chart.map, chart.corners);
    // Goes through the assignment that the compiler generates for the host, and so through the
    // base's. Switching the graticule off in the target must then leave the one in the source on.
    other = host;
    EXPECT_TRUE(other.getStyle().isGratDefEnabled());
    EXPECT_TRUE(other.disableGrat(log));
    EXPECT_TRUE(host.getStyle().isGratDefEnabled());
    // The host's own resetStyle replaces the style as a whole, so the name changes and the
    // graticule set above goes with the old style.
    ORVENGeogStripBorderStyle named;
    named.setName("Given");
    EXPECT_EQ(host.resetStyle(named, log), 0);
    EXPECT_EQ(host.getStyle().getName(), "Given");
}

TEST(Stylers, KnowTheExtentOfTheirChart) {
    const Chart chart = harbour();
    // The harbour chart's sheet lines in degrees: 5°04' to 5°36' east and 43° to 43°20' north.
    const double west = 5 + 4 / 60.0, south = 43, east = 5.6, north = 43 + 20 / 60.0;
    // The extent comes as west, south, east, north. A tolerance of 1e-7 degrees is about a
    // centimetre on the ground.
    const auto expectLatLon = [&](const ORVENGeogBorderStyler& styler, std::vector<double> expected) {
        std::vector<double> extent(4);
        EXPECT_EQ(styler.getNeatlineLatLon(extent[0], extent[1], extent[2], extent[3]), 0);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(extent[i], expected[i], 1e-7);
    };
    const auto expectCornersOfType = [](const ORVENGeogBorderStyler& styler, COORD_TYPE type) {
        for (const BORDER_CORNER corner : kFourCorners)
            EXPECT_EQ(styler.getBorderCorners().getCornerType(corner), type);
    };

    const ORVENGeogStandardBorderStyler standard(chart.map, chart.corners);
    const ORVENGeogStripBorderStyler strip(chart.map, chart.corners);
    for (const ORVENGeogBorderStyler* styler : std::initializer_list<const ORVENGeogBorderStyler*>{&standard, &strip}) {
        // The constructor works out the extent in metres but not the one in degrees, which reads
        // as zeros until the corners are reset. Code that needs latitudes and longitudes has to
        // call resetBorderCorners first.
        expectLatLon(*styler, {0, 0, 0, 0});
        std::vector<double> xy(4);
        EXPECT_EQ(styler->getNeatlineMinMaxXY(xy[0], xy[1], xy[2], xy[3]), 0);
        EXPECT_TRUE(isNear(Vector(xy[0], xy[1]), chart.xy(west, south), 1e-3));
        EXPECT_TRUE(isNear(Vector(xy[2], xy[3]), chart.xy(east, north), 1e-3));
        ORVENUString log;
        EXPECT_EQ(styler->resetBorderCorners(chart.corners, log), 0);
        EXPECT_EQ(log, "");
        expectLatLon(*styler, {west, south, east, north});
    }
    // The stylers keep the same corners in different forms: the standard one as latitudes and
    // longitudes, the strip one as projected coordinates.
    expectCornersOfType(standard, LAT_LON);
    expectCornersOfType(strip, XY);

    // Corners that are all at one point have no order, and so no extent in latitude and longitude.
    const_cast<ORVENGeogStripBorderStyler&>(strip).enableErrorMessages(true);
    const WarningBoxes boxes;
    ORVENUString log;
    // A failed reset must leave the styler usable. It logs its reason but shows no box although
    // messages are on, and both the previous extent and the previous corners are still there
    // afterwards.
    EXPECT_NE(strip.resetBorderCorners(ORVENBorderCorners(), log), 0);
    EXPECT_EQ(log, "Failed to calcualte min/max latitude and longitude of the corners");
    EXPECT_TRUE(boxes.shown.empty());
    expectLatLon(strip, {west, south, east, north});
    expectCornersOfType(strip, XY);
}

TEST(StandardStyler, AllowsANeatlineFrameForEachKindOfTickBesideIt) {
    const Chart chart = harbour();
    // One frame is allowed for full ticks and one for half ticks. Ticks that are defined with a
    // length but switched off do not count, as the last row shows with 0.
    for (const auto& [full, half, allowed] : {std::tuple(true, true, 2L), std::tuple(true, false, 1L),
                                              std::tuple(false, true, 1L), std::tuple(false, false, 0L)}) {
        const ORVENGeogStandardBorderStyler styler(chart.map, chart.corners);
        styler.enableFullTicks(full, tickDef(kMinute, 2.0));
        styler.enableHalfTicks(half, tickDef(kMinute, 1.0), false);
        EXPECT_EQ(styler.getNumOfNeatFramesAllowed(), allowed) << full << half;
    }
}

TEST(StandardStyler, AlignsTheGraticuleWithTheTicks) {
    using Ticks = std::vector<std::pair<TICK_TYPE, ORVENGeogBorderTickDef>>;
    const auto seconds = [](long count) { return count * kSecond; };
    // A row gives the graticule's intervals before and after alignment with a set of ticks. An
    // interval below the smallest tick is raised to it: 45 seconds become 60. One above goes down
    // to a multiple: 190 become 180. Where 70 lies between ticks at 60 and 100 it becomes 20,
    // which divides 100, while 120 is already twice 60 and stays. A direction without tick
    // intervals is left alone.
    const struct {
        const char* name;
        long lon, lat;
        Ticks ticks;
        long alignedLon, alignedLat;
    } cases[] = {
        {"already aligned", 2 * kDegree, kDegree, {{FULL_TICK, tickDef(kMinute, 2.0)}}, 2 * kDegree, kDegree},
        {"raised to the ticks", seconds(45), seconds(45), {{HALF_TICK, tickDef(kMinute, 1.0)}}, kMinute, kMinute},
        {"down to a multiple",
         seconds(190),
         seconds(190),
         {{HALF_TICK, tickDef(kMinute, 1.0)}},
         seconds(180),
         seconds(180)},
        {"onto a divisor of the first larger tick",
         seconds(120),
         seconds(70),
         {{HALF_TICK, tickDef(kMinute, 1.0)}, {FULL_TICK, tickDef(seconds(100), 2.0)}},
         seconds(120),
         seconds(20)},
        {"without ticks in one direction",
         seconds(190),
         seconds(190),
         {{HALF_TICK, ticks(kMinute, 0)}},
         seconds(190),
         seconds(190)},
        {"beside full ticks without an interval",
         seconds(190),
         seconds(190),
         {{HALF_TICK, tickDef(kMinute, 1.0)}, {FULL_TICK, ticks(0, 0, 2.0)}},
         seconds(180),
         seconds(180)},
    };
    const Chart chart = harbour();
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        const ORVENGeogStandardBorderStyler styler(chart.map, chart.corners);
        ORVENUString log;
        ASSERT_TRUE(styler.enableGrat(true, spaced(graticule(1), example.lon, example.lat), log));
        ORVENGeogBorderTickDefCol collection;
        // Kinds that a row does not mention keep their state from a new collection, so they take
        // no part in the alignment.
        for (const auto& [type, def] : example.ticks) collection[type] = def;
        styler.setTickDefCol(collection);
        // Changes the stored graticule in place, so the intervals are read back from the style and
        // not from the definition passed in earlier.
        EXPECT_TRUE(styler.alignGraticuleWithTicks());
        EXPECT_EQ(styler.getStyle().getGratDef().getInterval(LONGITUDE), example.alignedLon);
        EXPECT_EQ(styler.getStyle().getGratDef().getInterval(LATITUDE), example.alignedLat);
        EXPECT_EQ(log, "");
    }
}

// Sets up the advice rules apart from a styler's own style. The styler serves only to work out the
// chart's extent, while the tests edit the separate member style and read the shared log.
class StandardChecks : public testing::Test {
protected:
    StandardChecks() {
        ORVENUString unused;
        // Has to come before the extent in degrees is read, which would otherwise be zeros.
        styler.resetBorderCorners(chart.corners, unused);
        styler.getNeatlineMinMaxXY(extent.minX, extent.minY, extent.maxX, extent.maxY);
        styler.getNeatlineLatLon(extent.minLon, extent.minLat, extent.maxLon, extent.maxLat);
    }

    // Makes a new checker at each call. It works on the member style itself, so its adjustments
    // can be read from lengths() afterwards, and it writes to the fixture's log.
    StandardStyleChecks checks() { return {style, chart.map, extent, &log}; }
    /// The lengths of the half, full and extended ticks and the picture frame's distance.
    std::array<double, 4> lengths() const {
        return {style.getHalfTickDef().getLength(), style.getFullTickDef().getLength(),
                style.getExtTickDef().getLength(), style.getPicFrameDef().getMinDistFromNeatline()};
    }

    // Declared before the styler, because members are made in this order and the styler is built
    // from the chart.
    Chart chart = harbour();
    ORVENGeogStandardBorderStyler styler{chart.map, chart.corners};
    ChartExtent extent;
    // Not the styler's style. Tests assign a new one to start again from the defaults.
    ORVENGeogStandardBorderStyle style;
    ORVENUString log;
};

TEST_F(StandardChecks, FindADivisorOfTheIntervalNearTheValueAtOnce) {
    constexpr long kLargest = std::numeric_limits<long>::max();  // 7 * 7 * 73 * 127 * 337 * 92737 * 649657
    // A row is the value, the interval and the divisor of the interval that is expected. A value
    // below 1 or above the interval gives 1, and a value that divides the interval is kept. The
    // result need not be the nearest divisor: 45 in 60 gives 15, although 30 also divides 60.
    const std::array<long, 3> cases[] = {
        {7, 10, 2},
        {3, 10, 5},
        {45, 60, 15},
        {30, 60, 30},
        {70, 60, 1},
        {0, 60, 1},
        {-1, 60, 1},
        {61, 60, 1},
        {60, 60, 60},
        // No divisor below lies in step with the value, where the steps down would end below 1: the largest divisor
        // below stands in. So also where a divisor in step lies above, but further up than the walk down went.
        {11, 16, 8},
        {59, 60, 30},
        {80, 100, 50},
        {7, 76, 4},
        {kLargest - 1, kLargest, kLargest / 7},
        {kLargest - 2, kLargest, kLargest / 7},
        {4'000'000'000'000'000'000, kLargest, kLargest / 7},
        {1'000'000'000'000'000, 2'000'000'000'000'000'014, 2 * 729'644'203'597},
        {897'612'484'786'617'599, 897'612'484'786'617'600, 897'612'484'786'617'600 / 2},
        // The walk near the largest interval, up to a divisor in step.
        {6'465'131'454'137'790, kLargest, kLargest / (7 * 127)},
        {45'255'920'178'964'530, kLargest, kLargest / 127},
        {kLargest - 1, kLargest - 1, kLargest - 1},
        // A prime.
        {9'223'372'036'854'775'782, 9'223'372'036'854'775'783, 1},
    };
    // The intervals reach 9.2e18, where trying one candidate after another could not end within
    // the second allowed. The limit thus checks the way of searching and not only the answers.
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [value, interval, expected] : cases)
        EXPECT_EQ(StandardStyleChecks::calcCommonDenominator(value, interval), expected) << value << ", " << interval;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(StandardChecks, MoveSwitchedOffLengthsOutOfTheWayOfANewTickLength) {
    using Setup = void (*)(ORVENGeogStandardBorderStyle&);
    // Puts full ticks of 1.5 into the style, switched on. A length that is in use is not moved, so
    // a new length that conflicts with it draws a message instead.
    const Setup withFullTicks = [](auto& style) { style.setFullTickDef(tickDef(kMinute, 1.5)); };
    // The lengths are those of the half, full and extended ticks and the picture frame's distance
    // after the check. A new half tick of 2.0 leaves the full ticks at 1.5, since they are on, but
    // pushes the unused extended ticks from 0.8 to 2.0. The half tick itself still reads 0.8,
    // because the check makes room for a length without storing it. A negative length fails and
    // moves nothing. In the row with nothing on, the setup swaps the new style's picture frame for
    // one that is off, so it can move out to 15.
    const struct {
        const char* name;
        Setup setup;
        TICK_TYPE type;
        double length;
        bool result;
        std::string log;
        std::array<double, 4> lengths;
    } cases[] = {
        {"a negative half tick",
         nullptr,
         HALF_TICK,
         -1,
         false,
         "Half tick length must be greater than zero\n",
         {0.8, 0.8, 0.8, 12}},
        {"a negative picture-frame tick",
         nullptr,
         PIC_FRAME_TICK,
         -1,
         false,
         " length must be greater than zero\n",
         {0.8, 0.8, 0.8, 12}},
        {"a half tick beyond the full ticks",
         withFullTicks,
         HALF_TICK,
         2.0,
         true,
         "Half tick length must be less than the length of the full and extended tick\n",
         {0.8, 1.5, 2.0, 12}},
        {"a long full tick with nothing on",
         [](auto& style) { style.setPicFrameDef(picFrame(12)); },
         FULL_TICK,
         15,
         true,
         "",
         {0.8, 0.8, 15, 15}},
        {"an extended tick beyond the picture frame",
         nullptr,
         EXTENDED_TICK,
         13,
         true,
         "Extended tick length must be less than the minimum distance to picture frame\n",
         {0.8, 0.8, 0.8, 12}},
        {"a full tick within the half ticks",
         [](auto& style) { style.setHalfTickDef(tickDef(kMinute, 1.0)); },
         FULL_TICK,
         0.5,
         true,
         "Full tick length must be greater than the length of the half tick\n",
         {1.0, 0.8, 0.8, 12}},
        {"a short extended tick with nothing on", nullptr, EXTENDED_TICK, 0.5, true, "", {0.5, 0.5, 0.8, 12}},
        {"an extended tick within the full ticks",
         withFullTicks,
         EXTENDED_TICK,
         0.6,
         true,
         "Extended tick length must be greater than the length of the full and half tick\n",
         {0.6, 1.5, 0.8, 12}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        // A check can move lengths in the style, so a row must not start from what the one before
        // it left behind.
        style = ORVENGeogStandardBorderStyle();
        log.clear();
        if (example.setup) example.setup(style);
        EXPECT_EQ(checks().checkNewTickLength(example.type, example.length), example.result);
        EXPECT_EQ(log.utf8(), example.log);
        EXPECT_EQ(lengths(), example.lengths);
    }
}

TEST_F(StandardChecks, MeasureGraduationsOnTheChart) {
    // Mercator on WGS 84, true at 43°10'.
    const double a = 6378137.0, e = std::sqrt(0.00669437999014), trueLat = toRadians(43 + 10 / 60.0);
    // The scale factor that makes the projection true at 43°10' on the ellipsoid. The expected
    // distances are worked out here from the projection's formulas and not with the library's own
    // transformation.
    const double k0 = std::cos(trueLat) / std::sqrt(1 - e * e * std::sin(trueLat) * std::sin(trueLat));
    const auto northing = [&](double lat) {
        const double phi = toRadians(lat), sine = e * std::sin(phi);
        return a * k0 * std::log(std::tan(kPi / 4 + phi / 2) * std::pow((1 - sine) / (1 + sine), e / 2));
    };
    const double mmPerMetre = 1 / chart.mm();
    // Along a parallel, a minute of longitude is the same length anywhere on a Mercator chart, so
    // the distance needs the scale factor but no northing.
    EXPECT_NEAR(checks().distanceFromNeatCorner(43, 5.1, kMinute, LONGITUDE), a * k0 * toRadians(1 / 60.0) * mmPerMetre,
                1e-6);
    // The negative step goes south from the corner, yet the distance comes out positive. It has to
    // be measured on that side, because Mercator stretches with latitude and a minute northwards
    // is slightly longer.
    EXPECT_NEAR(checks().distanceFromNeatCorner(43, 5.1, -kMinute, LATITUDE),
                (northing(43) - northing(43 - 1 / 60.0)) * mmPerMetre, 1e-6);

    // An extent made up in metres, with four different numbers so that a swapped pair would show.
    // The expected millimetres keep the order of the smallest x and y, then the largest.
    const ChartExtent box{1000, 2000, 3000, 5000};
    std::array<double, 4> mm;
    EXPECT_EQ(StandardStyleChecks(style, chart.map, box, &log).getNeatCoverMMOnMap(mm[0], mm[1], mm[2], mm[3]), 0);
    EXPECT_EQ(mm, (std::array{1000 * mmPerMetre, 2000 * mmPerMetre, 3000 * mmPerMetre, 5000 * mmPerMetre}));
}

TEST_F(StandardChecks, AdviseOnLabelOffsetsAndSpacings) {
    style.setFullTickDef(tickDef(kMinute, 2.0));
    // Longer than the full ticks on purpose. The offset of 2.0 below still draws only the advice
    // about equalling the longest tick, and the 12.0 draws none about ticks.
    style.setHalfTickDef(tickDef(kMinute / 2, 3.0));
    EXPECT_TRUE(checks().validateLabelOffset(2.0));
    // Equal to the picture frame's distance in a new style. Both bounds must be kept strictly, but
    // breaking them is only advised on, so the answer stays true.
    EXPECT_TRUE(checks().validateLabelOffset(12.0));
    EXPECT_EQ(log,
              "Label offset must be greater than the longest tick\n"
              "Label offset must be less than minimum distance to picture frame\n")
        << "the full tick is the longest that counts";

    // At 1:50,000 a minute of longitude is some 27 mm, and the chart some 740 mm high.
    const struct {
        double minSpacing;
        bool result;
        const char* log;
    } withTicks[] = {{1, true, "Minimum spacing must not be less than the smllest tick spacing\n"},
                     {100, true, ""},
                     {800, false, "Minimum spacing must be within neatline boundaries\n"}};
    for (const auto& example : withTicks) {
        log.clear();
        EXPECT_EQ(checks().validateMinLabelSpacing(example.minSpacing), example.result) << example.minSpacing;
        EXPECT_EQ(log, example.log);
    }

    // A new style has no ticks switched on, so the map's resolution is the lower bound that
    // speaks. Spacing below it is refused and not just advised against.
    style = ORVENGeogStandardBorderStyle();
    log.clear();
    // The resolution is in metres on the ground and chart.mm() gives the metres in a millimetre on
    // the map, so the quotient is in map millimetres, as the check expects.
    const double resolution = chart.system().getScaler()->getXYResolution() / chart.mm();
    ASSERT_GT(resolution, 0);
    EXPECT_FALSE(checks().validateMinLabelSpacing(resolution / 2));
    EXPECT_EQ(log, "Minimum spacing must not be less than the resolution of the map\n");
}

TEST_F(StandardChecks, ProposeTheSmallestLabelSpacingThatKeepsItsDistance) {
    // The graticule of 5 by 2 minutes gives 2 minutes both ways when almost any distance will do,
    // and extended ticks bring that down to their 30 seconds. A minimum of 20 mm rules out 30
    // seconds and leads to twice that. If 1,000 mm can be met by nothing, the graticule's own two
    // intervals come back.
    const struct {
        const char* name;
        bool withExtendedTicks;
        double minSpacing;
        std::array<long, 2> spacing;
    } cases[] = {
        {"down to the graticule", false, 0.001, {2 * kMinute, 2 * kMinute}},
        {"down to the extended ticks", true, 0.001, {30 * kSecond, 30 * kSecond}},
        // 30 seconds of longitude are some 13.6 mm here, a minute some 27 mm.
        {"as far as the labels keep their distance", true, 20, {kMinute, kMinute}},
        {"not at all", true, 1000, {5 * kMinute, 2 * kMinute}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.name);
        style = ORVENGeogStandardBorderStyle();
        style.setGratDef(spaced(graticule(1), 5 * kMinute, 2 * kMinute));
        if (example.withExtendedTicks) style.setExtTickDef(tickDef(30 * kSecond, 3.0));
        // Filled as longitude, then latitude.
        long spacing[2] = {};
        EXPECT_EQ(checks().defaultLabelSpacing(example.minSpacing, spacing), 0);
        EXPECT_EQ(std::to_array(spacing), example.spacing);
    }
}

TEST(ArcticStyler, ProposesTickingLinesHalfwayToTheEdges) {
    const ORVENCoordSystem system = systemOf(polar(90));
    // The centre lies off the axis at x = 300 km. On the axis, the points halfway to the left and
    // right edges would mirror each other and share one latitude, and a mix-up of the two could
    // not be seen.
    const Chart chart(polar(90), 10e6, rectangle(system, {3e5, -1.7e6}, {1e6, 1e6}));
    ORVENGeogArcticBorderStyle style;
    ASSERT_EQ(ORVENGeogArcticBorderStyler::makeDefaultTickingLines(chart.system(), chart.corners, style), 0);

    const auto read = [](HEMISPHERE_TYPE type, const ORVENUString& text) {
        // Starts as NAN so that a text that cannot be parsed also fails the comparison and does
        // not pass as 0.
        double value = NAN;
        EXPECT_EQ((type == LATITUDE ? ORVENCoordUtil::parseLat : ORVENCoordUtil::parseLon)(text, value, false), 0);
        return value;
    };
    const auto coordinateAt = [&](HEMISPHERE_TYPE type, double x, double y) {
        const Vector lonLat = chart.lonLat({x, y});
        return type == LATITUDE ? lonLat.y : lonLat.x;
    };
    // The half width is 1e6, so halfway to the edges is 5e5 from the centre: x = 8e5 and -2e5 for
    // the latitudes, y = -2.2e6 and -1.2e6 for the longitudes. The lines are compared in this
    // order.
    const std::pair<HEMISPHERE_TYPE, std::vector<Vector>> halfways[] = {{LATITUDE, {{8e5, -1.7e6}, {-2e5, -1.7e6}}},
                                                                        {LONGITUDE, {{3e5, -2.2e6}, {3e5, -1.2e6}}}};
    for (const auto& [type, points] : halfways) {
        const ORVENGeogBorderTickingLineDef& def = style.getTickingLineDef(type);
        EXPECT_TRUE(def.isEnabled());
        // The centre line is held to within a second of arc, much less tightly than the two
        // ticking lines below.
        EXPECT_NEAR(read(type, def.getCentreLine()), coordinateAt(type, 3e5, -1.7e6), 1 / 3600.0);
        // Stops the test on a different count, because the loop below advances through the list
        // without testing for its end.
        ASSERT_EQ(def.getNumOfItems(), 2);
        auto line = def.getLineList().begin();
        for (const Vector point : points)
            EXPECT_NEAR(read(type, **line++), coordinateAt(type, point.x, point.y), 1e-6) << **std::prev(line);
    }

    // When the proposal fails, the style passed in must come back as it was, without a half-made
    // set of ticking lines.
    ORVENGeogArcticBorderStyle untouched;
    EXPECT_EQ(ORVENGeogArcticBorderStyler::makeDefaultTickingLines(systemOf("NRMR"), chart.corners, untouched), 200005);
    EXPECT_EQ(summaryOf(untouched), summaryOf(ORVENGeogArcticBorderStyle()));
}

TEST(Stylers, BuildStylesThatMakeBorders) {
    // Shared by the three blocks, and expected to be empty in each. Advice from any logged call
    // before a check therefore fails that check, even if the call itself succeeded.
    ORVENUString log;
    {
        Chart chart = harbour();
        const ORVENGeogStandardBorderStyler styler(chart.map, chart.corners);
        ASSERT_EQ(styler.resetBorderCorners(chart.corners, log), 0);
        // Two frames are allowed because half and full ticks are both switched on below before the
        // frames are. Their offsets of 2.0 and 1.0 match the lengths of those ticks.
        ORVENGeogBorderNeatlineDef frames = neatline(2);
        frames.setFrameOffsets({2.0, 1.0});
        // An offset of 4.5 clears the longest tick of 2.0 and stays within the picture frame, so
        // the labels draw no advice.
        ORVENGeogStandardBorderNeatlineLabelDef labelled = spaced(labels(4.5), 10 * kMinute, 10 * kMinute);
        labelled.setLabelFormat(ORVENCoordUtil::DEG_MIN);
        EXPECT_TRUE(styler.enableHalfTicks(true, tickDef(kMinute, 1.0), false));
        EXPECT_TRUE(styler.enableFullTicks(true, tickDef(5 * kMinute, 2.0)));
        EXPECT_TRUE(styler.enableNeatlineFrames(true, frames, log));
        EXPECT_TRUE(styler.enableGrat(true, graticule(450 * kSecond), log));
        // Comes after the full ticks and the frames, both of which dicing asks for, and uses the
        // interval of the full ticks so that the two line up.
        EXPECT_TRUE(styler.enableDicing(true, spaced(ORVENGeogBorderDicingDef(), 5 * kMinute, 5 * kMinute), log));
        for (const BORDER_EDGE edge : kFourEdges) EXPECT_TRUE(styler.enableNeatlineLabels(edge, true, labelled, log));
        // The graticule was given 450 seconds, which is no multiple of the 300 between full ticks.
        // Alignment takes it down to 300, or 5 minutes.
        EXPECT_TRUE(styler.alignGraticuleWithTicks());
        EXPECT_EQ(styler.getStyle().getGratDef().getInterval(LATITUDE), 5 * kMinute);
        EXPECT_EQ(log, "");

        const MadeBorder made(chart, styler.getStyle());
        EXPECT_EQ(made.status, 0);
        // One list for each feature switched on above. An empty one would mean that the style was
        // accepted but the feature was lost on the way to the border.
        for (const auto* lists : {&made->halfTicks, &made->fullTicks, &made->dicing, &made->neatlineFrames})
            EXPECT_FALSE(linesOf(*lists).empty());
        EXPECT_FALSE(linesOf(made->getGrat(LATITUDE)).empty());
        EXPECT_FALSE(made.drawn().labels.empty());
    }
    {
        // The sheet spans 4.2 minutes each way, from 10°03' to 10°07.2', so a graticule at whole
        // minutes has lines inside it.
        Chart chart(mercator(), 50'000, box(10.05, 10.05, 10.12, 10.12));
        const ORVENGeogStripBorderStyler styler(chart.map, chart.corners);
        ORVENGeogStripBorderNeatlineLabelDef labelled;
        labelled.setOffsetFromNeatline(3.0);
        // Must come before the labels, which would otherwise log the advice to set up a graticule
        // first.
        EXPECT_TRUE(styler.enableGrat(true, graticule(kMinute), log));
        EXPECT_TRUE(styler.enableNeatlineLabels(true, labelled, log));
        EXPECT_EQ(log, "");

        const MadeBorder made(chart, styler.getStyle());
        EXPECT_EQ(made.status, 0);
        EXPECT_FALSE(linesOf(made->getGrat(LONGITUDE)).empty());
        EXPECT_FALSE(made.drawn().labels.empty());
    }
    {
        Chart chart = polarChart();
        const ORVENGeogArcticBorderStyler styler(chart.map, chart.corners);
        // A style used only to receive the proposed lines. The styler takes them over below
        // through its own calls, so its other settings stay untouched.
        ORVENGeogArcticBorderStyle proposed;
        ASSERT_EQ(ORVENGeogArcticBorderStyler::makeDefaultTickingLines(chart.system(), chart.corners, proposed), 0);
        EXPECT_TRUE(styler.enableGrat(true, spaced(graticule(1), 10 * kDegree, 5 * kDegree), log));
        EXPECT_TRUE(styler.enableHalfTicks(true, tickDef(kDegree / 2, 0.8), log));
        EXPECT_TRUE(styler.enableFullTicks(true, tickDef(kDegree, 1.5), log));
        for (const HEMISPHERE_TYPE type : kHemisphereTypes)
            EXPECT_TRUE(styler.enableTickingLines(type, proposed.getTickingLineDef(type), log));
        // Switched on last, with the style's own label definition, once the graticule and the
        // ticking lines are in place.
        EXPECT_TRUE(styler.enableNeatlineLabels(log));
        EXPECT_EQ(log, "");

        const MadeBorder made(chart, styler.getStyle());
        EXPECT_EQ(made.status, 0);
        EXPECT_FALSE(linesOf(made->fullTicks).empty());
        EXPECT_FALSE(linesOf(made->getGrat(LATITUDE)).empty());
        EXPECT_FALSE(made.drawn().labels.empty());
    }
}

}  // namespace
