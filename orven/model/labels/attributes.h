#pragma once

#include <array>

#include "orven/model/enums.h"
#include "orven/model/store.h"
#include "orven/platform/coordinates/coord_util.h"
#include "orven/platform/text/font.h"

/// How a latitude or longitude label is written. The setters check nothing and return 0.
class CLabelFormatAttr {
public:
    /// A section's colour is that of its font.
    const ORVENFont2& getFont(BORDER_ENUM::LABEL_SECTION section) const { return fonts_[section]; }
    /// The decimals of the last unit that the format writes.
    long getPrecision() const { return precision_; }
    bool isLeadingZero() const { return leadingZero_; }
    bool isTrailingZero() const { return trailingZero_; }
    ORVENCoordUtil::LATLON getFormat() const { return format_; }

    long setFont(BORDER_ENUM::LABEL_SECTION section, const ORVENFont2& font) {
        return orven::store(fonts_[section], font);
    }
    long setPrecision(long precision) { return orven::store(precision_, precision); }
    long enableLeadingZero(bool isOn) { return orven::store(leadingZero_, isOn); }
    long enableTrailingZero(bool isOn) { return orven::store(trailingZero_, isOn); }
    long setFormat(ORVENCoordUtil::LATLON format) { return orven::store(format_, format); }

private:
    std::array<ORVENFont2, BORDER_ENUM::kSectionCount> fonts_;
    long precision_ = 3;
    bool leadingZero_ = false;
    bool trailingZero_ = false;
    ORVENCoordUtil::LATLON format_ = ORVENCoordUtil::DEG_MIN_SEC;
};

/// Where a label goes, relative to the neatline and to the line that it belongs to. Offsets are millimetres.
class CLabelPosAttr {
public:
    enum LABEL_VERT_POS : int { ABOVE, CENTRE, BELOW };
    enum LABEL_ORIENTATION : int { PARALLEL, PERPENDICULAR };

    virtual bool isAnnotateInside() const { return annotateInsideFlag_; }
    void annotateInside(bool isInside) { annotateInsideFlag_ = isInside; }
    LABEL_VERT_POS getLabelPosVer() const { return labelPosVer_; }
    void setLabelPosVer(LABEL_VERT_POS position) { labelPosVer_ = position; }
    LABEL_ORIENTATION getLabelOrientation() const { return labelOrientation_; }
    void setLabelOrientation(LABEL_ORIENTATION orientation) { labelOrientation_ = orientation; }
    const double& getOffsetFromNeatline() const { return offsetFromNeatline_; }
    void setOffsetFromNeatline(const double& offset) { offsetFromNeatline_ = offset; }
    const double& getOffsetFromLine() const { return offsetFromLine_; }
    void setOffsetFromLine(const double& offset) { offsetFromLine_ = offset; }

    /// The words for the argument, not for the object's own value.
    const ORVENUString& getLabelOrientationText(LABEL_ORIENTATION orientation) const;
    const ORVENUString& getLabelPosVerText(LABEL_VERT_POS position) const;

private:
    bool annotateInsideFlag_ = true;
    LABEL_VERT_POS labelPosVer_ = CENTRE;
    LABEL_ORIENTATION labelOrientation_ = PARALLEL;
    double offsetFromNeatline_ = 6.75;
    double offsetFromLine_ = 0.0;
};
