/*
 * Converts scale bars to definition records and builds bars from such records. `recordOfBar` fills
 * a legacy or an XML record from a bar, sharing the steps for the values both hold, and
 * `toXmlRecord` turns a legacy record into an XML one, so `buildScaleBar` needs to know just the
 * XML form. `kindOf` reads the kind from either record, and the caller passes it to
 * `buildScaleBar`, which goes by that argument and not by the record's own type.
 */
#include "orven/scalebar/definitions/catalogue.h"

#include "orven/scalebar/sliding.h"

namespace orven {
namespace {

/// Components that no longer point at the bar they were taken from.
template <class Component>
Component detached(Component component) {
    // `component` is a copy, so the bar's own part keeps its pointer while the record can outlive
    // the bar.
    component.setScaleBar(nullptr);
    return component;
}

/// What both kinds of record take from a bar in the same way. The type and the pens are the records' own.
void takeShared(const ORVENScaleBar& bar, ScaleBarValues& record) {
    // The record's key and `displayUnits` are not set here and keep the values they had.
    record.appendUnits = bar.getAppendUnits();
    record.labelSide = bar.getLabelSide();
    record.width = bar.getWidth();
    record.labelYOffset = bar.getLabelYOffset();
    record.scaleInCaption = bar.getScaleInCaption();
    // A caption's position is lost on the way: `detached` copies it by construction, which resets
    // the position to (0, 0), and the assignment then takes that over.
    record.topCaption = detached(bar.getTopCaption());
    record.bottomCaption = detached(bar.getBottomCaption());
    record.major = detached(bar.getMajor());
    record.minor = detached(bar.getMinor());
    record.scaleBarUnits = detached(bar.getScaleBarUnits());
    record.scope = bar.getScope();
}

void takeRegular(const ORVENScaleBarRegular& bar, ScaleBarValues& record) {
    // The angle is taken for regular bars alone; for a sliding bar the record keeps the angle it
    // had.
    record.angle = bar.getAngle();
    record.majorDicing = bar.getMajorDicing();
    record.minorDicing = bar.getMinorDicing();
    record.leftOfOrigin = bar.getLeftOfOrigin();
    record.minorPosition = bar.getMinorPosition();
    record.pattern = bar.getPattern();
    record.lengthLongTick = bar.getLengthLongTick();
    record.lengthShortTick = bar.getLengthShortTick();
}

void takeSliding(const ORVENScaleBarSliding& bar, ScaleBarValues& record) {
    record.scalingLatitudeTop = bar.getScalingLatitudeTop();
    record.scalingLatitudeBottom = bar.getScalingLatitudeBottom();
    record.topLatitudeLabel = bar.getTopLatitudeLabel();
    record.bottomLatitudeLabel = bar.getBottomLatitudeLabel();
}

/// Calls `regular` or `sliding` with the bar of that kind; false for neither.
template <class Regular, class Sliding>
bool byKind(const ORVENScaleBar& bar, Regular regular, Sliding sliding) {
    // The cast looks at the bar's real class, so classes derived from either kind are accepted as
    // well.
    if (const auto* asRegular = dynamic_cast<const ORVENScaleBarRegular*>(&bar)) {
        regular(*asRegular);
        return true;
    }
    if (const auto* asSliding = dynamic_cast<const ORVENScaleBarSliding*>(&bar)) {
        sliding(*asSliding);
        return true;
    }
    return false;
}

ORVENPen penOf(const ORVENColour& colour, double thickness) {
    ORVENPen pen;
    pen.setColour(colour);
    pen.setThicknessMM(thickness);
    // A butt cap ends the stroke at its end point, so a thick line does not reach past the ends of
    // the bar.
    pen.setCapStyle(ORVENPen::CAP_BUTT);
    return pen;
}

}  // namespace

// The shared values are written before the kind is known, so a false result leaves the record
// partly filled. A sliding bar leaves the regular fields, dicing colour included, as they were.
bool recordOfBar(const ORVENScaleBar& bar, ScaleBarDefinition& record) {
    record.description.assign(1, ' ');
    // A copy of its own, so the record does not depend on the bar's colour object.
    record.colour = bar.getColour().newCopy();
    record.horLineWeight = bar.getHorLineWeight();
    takeShared(bar, record);
    return byKind(
        bar,
        [&](const ORVENScaleBarRegular& regular) {
            record.type = "REGULAR";
            takeRegular(regular, record);
            record.dicingLineWeight = regular.getDicingLineWeight();
            record.dicingColour = regular.getDicingColour().newCopy();
        },
        [&](const ORVENScaleBarSliding& sliding) {
            record.type = "SLIDING";
            takeSliding(sliding, record);
        });
}

bool recordOfBar(const ORVENScaleBar& bar, ScaleBarXmlDefinition& record) {
    // This record takes whole pens, where the legacy one splits them into a colour and a line
    // weight.
    record.pen = bar.getPen();
    takeShared(bar, record);
    return byKind(
        bar,
        [&](const ORVENScaleBarRegular& regular) {
            record.scaleBarType = ORVENScaleBar::REGULAR;
            takeRegular(regular, record);
            record.dicingPen = regular.getDicingPen();
        },
        [&](const ORVENScaleBarSliding& sliding) {
            record.scaleBarType = ORVENScaleBar::SLIDING;
            takeSliding(sliding, record);
        });
}

// The names must match exactly, capitals included; another name gives no kind, for which
// `buildScaleBar` builds nothing.
std::optional<ORVENScaleBar::ScaleBarType> kindOf(const ScaleBarDefinition& record) {
    if (record.type == "REGULAR") return ORVENScaleBar::REGULAR;
    if (record.type == "SLIDING") return ORVENScaleBar::SLIDING;
    return std::nullopt;
}

std::optional<ORVENScaleBar::ScaleBarType> kindOf(const ScaleBarXmlDefinition& record) {
    const auto type = record.scaleBarType;
    // The field can hold other values than these two, so it is checked and not just passed on.
    if (type == ORVENScaleBar::REGULAR || type == ORVENScaleBar::SLIDING) return type;
    return std::nullopt;
}

void toXmlRecord(const ScaleBarDefinition& legacy, ScaleBarXmlDefinition& xml) {
    // Assigns the common base in one step, so a value added to `ScaleBarValues` is carried over
    // without a change here. The caption names are the exception, since assigning a caption leaves
    // its name alone.
    static_cast<ScaleBarValues&>(xml) = legacy;
    xml.description = legacy.description;
    // Every type but "REGULAR" becomes SLIDING. The kind must therefore be asked of the legacy
    // record: for a type "OTHER", `kindOf` gives none there but SLIDING for the XML record made
    // from it.
    xml.scaleBarType = legacy.type == "REGULAR" ? ORVENScaleBar::REGULAR : ORVENScaleBar::SLIDING;
    // Both colours are dereferenced whatever the type, so both must be set, even for a sliding
    // bar.
    xml.pen = penOf(*legacy.colour, legacy.horLineWeight);
    xml.dicingPen = penOf(*legacy.dicingColour, legacy.dicingLineWeight);
}

long buildScaleBar(const ScaleBarXmlDefinition& record, std::optional<ORVENScaleBar::ScaleBarType> kind,
                   const BarPlacing& placing, ORVENSpoTType<ORVENScaleBar>& bar) {
    // No kind is not an error: the status is kOk and `bar` stays as it was, so success alone does
    // not tell that a bar was made.
    if (!kind) return status::kOk;
    const ORVENTextualAttributes attributes;
    long result = status::kOk;
    if (*kind == ORVENScaleBar::SLIDING) {
        auto sliding = ORVENScaleBarSliding::create(
            placing.dataSet, attributes, placing.origin, record.pen, record.topCaption, record.bottomCaption,
            record.major, record.minor, record.scaleBarUnits, record.scope, record.width, record.labelYOffset,
            placing.displayScale, record.scalingLatitudeTop, record.scalingLatitudeBottom, record.topLatitudeLabel,
            record.bottomLatitudeLabel, placing.localSettings, result);
        // `bar` is replaced on success only; after a failure it still holds what the caller had.
        if (!result) bar = std::move(sliding);
        return result;
    }

    // With a cover the display scale goes in too; the other overload takes neither. The record's
    // two dicing switches are not passed, but the sections carry their own.
    ORVENSpoTType<ORVENScaleBarRegular> regular =
        placing.cover
            ? ORVENScaleBarRegular::create(
                  placing.dataSet, attributes, placing.origin, record.pen, record.topCaption, record.bottomCaption,
                  record.major, record.minor, record.scaleBarUnits, record.scope, record.width, record.labelYOffset,
                  placing.displayScale, *placing.cover, record.lengthLongTick, record.lengthShortTick,
                  placing.scalingLatitude, record.appendUnits, record.leftOfOrigin, record.scaleInCaption,
                  record.pattern, record.angle, record.dicingPen, record.minorPosition, placing.localSettings, result)
            : ORVENScaleBarRegular::create(placing.dataSet, attributes, placing.origin, record.pen, record.topCaption,
                                           record.bottomCaption, record.major, record.minor, record.scaleBarUnits,
                                           record.scope, record.width, record.labelYOffset, record.lengthLongTick,
                                           record.lengthShortTick, placing.scalingLatitude, record.appendUnits,
                                           record.leftOfOrigin, record.scaleInCaption, record.pattern, record.angle,
                                           record.dicingPen, record.minorPosition, placing.localSettings, result);
    // Must come before the next line, which uses the new bar.
    if (result) return result;
    // The map scale is not among the arguments of `create`, so it is set afterwards, and for
    // regular bars only.
    regular->setMapScale(placing.mapScale);
    bar = std::move(regular);
    return status::kOk;
}

}  // namespace orven
