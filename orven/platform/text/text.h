#pragma once

#include <optional>

#include "orven/platform/text/font.h"

inline namespace ORVENPP_3_12_0 {

/// A string with a font for each character. Ranges that reach beyond the end are cut back to it.
class ORVENText {
public:
    /// Starts a new line.
    static constexpr const wchar_t* kLineSeparator = L"\u2028";

    /// The font sizes hold on a chart at `mapScale`, and grow when it is shown enlarged.
    /// Without a map scale they hold at every display scale.
    ORVENText(const ORVENUString& string, const ORVENFont2& font, std::optional<double> mapScale = std::nullopt)
        : string_(string), fonts_(string.length(), font), mapScale_(mapScale) {}

    const ORVENUString& getString() const { return string_; }
    size_t length() const { return string_.length(); }
    bool isEmpty() const { return string_.isEmpty(); }
    /// `index` must be below the length.
    const ORVENFont2& getFont(size_t index) const { return fonts_[index]; }
    std::optional<double> getMapScale() const { return mapScale_; }

    void setString(const ORVENUString& string, const ORVENFont2& font);
    void insert(size_t index, const ORVENUString& string, const ORVENFont2& font);
    void append(const ORVENUString& string, const ORVENFont2& font) { insert(length(), string, font); }
    void setFont(const ORVENFont2& font, size_t start, size_t count);

private:
    ORVENUString string_;
    ORVENArray<ORVENFont2> fonts_;
    std::optional<double> mapScale_;
};

}  // namespace ORVENPP_3_12_0
