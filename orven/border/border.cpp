/*
 * Keeps a geographic border's style, corners, maker and geometry consistent with one another. A
 * new arrangement is tried on copies and put in place only once it has succeeded, which also marks
 * the geometry as out of date. The geometry itself is made on demand by the maker that suits the
 * style's kind, and is kept until the next arrangement. The maker refers to the style held beside
 * it, so the two have to be replaced together.
 */
#include "orven/border/border.h"

#include "orven/border/arctic_maker.h"
#include "orven/border/standard_maker.h"
#include "orven/border/strip_maker.h"

using namespace orven;
using namespace BORDER_ENUM;

namespace {

// Made on first use, so it is ready even for a call that comes during the start-up of another
// source file.
ORVENDisplayAttributes& defaultDisplayAttributes() {
    static ORVENDisplayAttributes attributes;
    return attributes;
}

ORVENType<ORVENGeogBorderGeomMaker> makerFor(const ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners,
                                             const ORVENGeogBorderStyle& style) {
    // Each maker sets itself up in its constructor and keeps the outcome as its status, so the
    // caller has to check that as well as the null returned for an unknown kind.
    if (const auto* standard = dynamic_cast<const ORVENGeogStandardBorderStyle*>(&style)) {
        return std::make_unique<ORVENGeogStandardBorderGeomMaker>(dataSet, corners, *standard);
    }
    if (const auto* strip = dynamic_cast<const ORVENGeogStripBorderStyle*>(&style)) {
        return std::make_unique<ORVENGeogStripBorderGeomMaker>(dataSet, corners, *strip);
    }
    if (const auto* arctic = dynamic_cast<const ORVENGeogArcticBorderStyle*>(&style)) {
        return std::make_unique<ORVENGeogArcticBorderGeomMaker>(dataSet, corners, *arctic);
    }
    return nullptr;
}

/// How far the outermost element reaches beyond the neatline, in millimetres.
double reachOf(const ORVENGeogBorderStyle& style) {
    if (style.isType(ORVENGeogBorderStyle::STRIP)) return 0.0;
    if (style.isPicFrameDefEnabled()) return style.getPicFrameDef().getMinDistFromNeatline();
    if (const auto* standard = dynamic_cast<const ORVENGeogStandardBorderStyle*>(&style)) {
        // Runs from the outermost kind of tick inward and stops at the first that is enabled.
        // Lengths aren't compared, so the order of this list decides the result.
        for (const TICK_TYPE type : {PIC_FRAME_TICK, EXTENDED_TICK, FULL_TICK, HALF_TICK}) {
            if (standard->getTickDefCol()[type].isEnabled()) return standard->getTickDefCol()[type].getLength();
        }
    }
    return 0.0;
}

}  // namespace

ORVENSpoTType<ORVENGeogBorder> ORVENGeogBorder::create(ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners,
                                                       const ORVENGeogBorderStyle& style,
                                                       const ORVENTextualAttributes& textualAttributes, long& result,
                                                       const ORVENDisplayAttributes* displayAttributes) {
    return registerNewFeature(new ORVENGeogBorder(dataSet, corners, style, textualAttributes, displayAttributes),
                              result);
}

ORVENGeogBorder::ORVENGeogBorder(ORVENSpatialDataSet& dataSet, const ORVENBorderCorners& corners,
                                 const ORVENGeogBorderStyle& style, const ORVENTextualAttributes& textualAttributes,
                                 const ORVENDisplayAttributes* displayAttributes)
    : ORVENGeographicFeature(dataSet, textualAttributes) {
    // A constructor can't return a status, so the outcome is left in the feature for `create` and
    // its callers to find.
    if (isOk()) setStatus(construct(corners, style, displayAttributes));
}

long ORVENGeogBorder::construct(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& style,
                                const ORVENDisplayAttributes* displayAttributes) {
    if (style.isNotOk() || corners.isNotOk()) return status::kFailed;
    const ORVENLineDisplayAttributes plain;
    if (const long result = setDisplayAttributes(displayAttributes ? *displayAttributes : plain)) return result;
    // Must come before the extent is asked for, since this is what creates `maker_`. The qualified
    // name shows that no override can be reached from a constructor.
    if (const long result = ORVENGeogBorder::reArrange(corners, style)) return result;

    double minX = 0.0, minY = 0.0, maxX = 0.0, maxY = 0.0;
    if (const long result = maker_->getNeatlineMinMaxXY(minX, minY, maxX, maxY)) return result;
    const ORVENSpatialDataSet& dataSet = *getSpatialDataSet();
    // Millimetres on the map become the data set's units. With a factor of 50, a frame 12 mm out
    // widens the cover by 600 on every side.
    const double reach = reachOf(style) * dataSet.mmOnMapToUserFactor();
    return replaceCover(ORVENCover(dataSet.getCoordSystem(), minX - reach, minY - reach, maxX + reach, maxY + reach));
}

long ORVENGeogBorder::reArrange(const ORVENBorderCorners& corners, const ORVENGeogBorderStyle& style) {
    if (corners.isNotOk()) return corners.getStatus();
    if (style.isNotOk()) return style.getStatus();
    if (!getSpatialDataSet()) return status::kNoDataSet;
    ORVENType<ORVENBorderCorners> newCorners = corners.newCopy();
    ORVENType<ORVENGeogBorderStyle> newStyle(style.newCopy());

    // The attempt is made on a copy, so that a failure can't leave the maker pointing at a style that is thrown away.
    ORVENType<ORVENGeogBorderGeomMaker> maker =
        maker_ ? maker_->newCopy() : makerFor(*getSpatialDataSet(), *newCorners, *newStyle);
    if (!maker) return status::kFailed;
    // A fresh maker was set up by its constructor and needs only its status read. A copied one
    // still has to take the new corners and style, and refuses a style of another kind.
    if (const long result = maker_ ? maker->reSetup(*newCorners, *newStyle) : maker->getStatus()) return result;

    // Nothing can fail from here on. Moving the handles leaves the objects at their addresses, so
    // the maker's pointer to the new style stays good. The old maker goes first, while the style
    // it refers to still exists.
    maker_ = std::move(maker);
    corners_ = std::move(newCorners);
    style_ = std::move(newStyle);
    // The old geometry stays readable through `getGeometry` until `makeGeometry` replaces it.
    isUpToDate_ = false;
    return status::kOk;
}

long ORVENGeogBorder::makeGeometry() {
    if (isUpToDate_) return status::kOk;
    if (!getSpatialDataSet()) return status::kNoDataSet;
    if (!maker_ || !style_) return status::kFailed;
    // A maker that came through `setMaker` is a copy without a style, so it is set up here from
    // the border's own corners and style.
    long result = maker_->isSetUp() ? status::kOk : maker_->reSetup(*corners_, *style_);
    // The geometry is taken over even when `make` reports a failure. If the set-up failed, the
    // previous geometry stays.
    if (!result) geometry_ = maker_->make(result);
    isUpToDate_ = !result;
    return result;
}

long ORVENGeogBorder::setMaker(const ORVENGeogBorderGeomMaker& maker) {
    maker_ = maker.newCopy();
    if (maker_ && maker_->isOk()) return status::kOk;
    setStatus(maker.getStatus());
    return maker.getStatus();
}

long ORVENGeogBorder::copyGeometry(const ORVENGeogBorder* other) {
    if (other && other->geometry_) {
        geometry_ = std::make_unique<ORVENGeogBorderGeometry>(*other->geometry_);
        // The flag travels with the geometry. A copy of current geometry can then answer
        // `makeGeometry` with success although it has no style of its own.
        isUpToDate_ = other->isUpToDate_;
    }
    return status::kOk;
}

ORVENType<ORVENGeogBorder> ORVENGeogBorder::newCopy() const {
    auto copy = std::make_unique<ORVENGeogBorder>(*this);
    copy->copyGeometry(this);
    if (maker_) copy->setMaker(*maker_);
    return copy;
}

const ORVENGeogBorderStyle& ORVENGeogBorder::getStyle() const {
    static const ORVENGeogStandardBorderStyle none;
    // This fallback is a standard style by type, so callers have to test its status before they
    // test its kind.
    none.setStatus(status::kFailed);
    if (style_) return *style_;
    return none;
}

const ORVENGeogBorderGeometry& ORVENGeogBorder::getGeometry() const {
    static const ORVENGeogBorderGeometry none(ORVENCoordSystem(ORVENCoordSystem::Definition()), {});
    return geometry_ ? *geometry_ : none;
}

long ORVENGeogBorder::moveTo(const ORVENCoordinate*) {
    setStatus(status::kFailed);
    return status::kOk;
}

ORVENSpoType ORVENGeogBorder::transform(ORVENSpatialDataSet&, long& result) const {
    result = status::kFailed;
    return nullptr;
}

const ORVENDisplayAttributes& ORVENGeogBorder::getStaticDefaultDisplayAttributes() {
    return defaultDisplayAttributes();
}

void ORVENGeogBorder::setStaticDefaultDisplayAttributes(const ORVENDisplayAttributes& attributes) {
    defaultDisplayAttributes() = attributes;
}
