/*
 * Converts the CMYK and HLS models to red, green and blue, clamping components only during the
 * conversion, so that the getters return what was given.
 */
#include "orven/platform/graphics/colour.h"

#include <algorithm>
#include <cmath>

namespace {

double withinUnit(double value) { return std::clamp(value, 0.0, 1.0); }

}  // namespace

const std::shared_ptr<const ORVENColour>& ORVENColour::black() {
    static const std::shared_ptr<const ORVENColour> colour = std::make_shared<ORVENRGBColour>(0, 0, 0);
    return colour;
}

void ORVENRGBColour::getRGBc(unsigned char& red, unsigned char& green, unsigned char& blue) const {
    red = red_;
    green = green_;
    blue = blue_;
}

std::array<double, 3> ORVENCMYKColour::toRGB() const {
    // Ink and black each take away their share of the light: 0.5 of both leaves 0.5 * 0.5 = 0.25.
    const auto lightLeftBy = [&](double ink) { return (1.0 - withinUnit(ink)) * (1.0 - withinUnit(black_)); };
    return {lightLeftBy(cyan_), lightLeftBy(magenta_), lightLeftBy(yellow_)};
}

void ORVENCMYKColour::getCMYK(double& cyan, double& magenta, double& yellow, double& black) const {
    cyan = cyan_;
    magenta = magenta_;
    yellow = yellow_;
    black = black_;
}

std::array<double, 3> ORVENHLSColour::toRGB() const {
    const double lightness = withinUnit(lightness_ / 100.0);
    // The smaller distance to 0 or 1 limits the reach, so lightness plus or minus reach stays in
    // range.
    const double reach = withinUnit(saturation_ / 100.0) * std::min(lightness, 1.0 - lightness);
    const auto primaryAt = [&](double primaryHue) {
        // Measures the shorter way round the circle: hue 350 lies 10 degrees from red, not 350.
        const double apart = std::abs(std::remainder(hue_ - primaryHue, 360.0));
        // Highest within 60 degrees of the primary, lowest from 120 on. Hue 60 with lightness 50
        // and saturation 100 gives red and green 1 and blue 0.
        return lightness + reach * std::clamp((90.0 - apart) / 30.0, -1.0, 1.0);
    };
    return {primaryAt(0.0), primaryAt(120.0), primaryAt(240.0)};
}

void ORVENHLSColour::getHLS(double& hue, double& lightness, double& saturation) const {
    hue = hue_;
    lightness = lightness_;
    saturation = saturation_;
}
