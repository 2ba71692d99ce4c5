#pragma once

#include <array>

#include "orven/platform/core/object.h"

inline namespace ORVENPP_3_12_0 {

/// An immutable colour, which remembers the model in which it was given. Opacity runs from 0 to 1.
class ORVENColour : public ORVENObject {
public:
    virtual ORVENType<ORVENColour> newCopy() const = 0;

    /// Red, green and blue as a screen shows them, each from 0 to 1.
    virtual std::array<double, 3> toRGB() const = 0;
    double getOpacity() const { return opacity_; }

    /// One black for all pens and fonts that haven't been given a colour.
    static const std::shared_ptr<const ORVENColour>& black();

protected:
    explicit ORVENColour(double opacity) : opacity_(opacity) {}

private:
    double opacity_;
};

/// Components from 0 to 255.
class ORVENRGBColour final : public ORVENColour {
public:
    ORVENRGBColour(unsigned char red, unsigned char green, unsigned char blue, double opacity = 1.0)
        : ORVENColour(opacity), red_(red), green_(green), blue_(blue) {}

    ORVENType<ORVENColour> newCopy() const override { return std::make_unique<ORVENRGBColour>(*this); }
    std::array<double, 3> toRGB() const override { return {red_ / 255.0, green_ / 255.0, blue_ / 255.0}; }
    void getRGBc(unsigned char& red, unsigned char& green, unsigned char& blue) const;

private:
    unsigned char red_, green_, blue_;
};

/// Components from 0 to 1.
class ORVENCMYKColour final : public ORVENColour {
public:
    ORVENCMYKColour(double cyan, double magenta, double yellow, double black, double opacity = 1.0)
        : ORVENColour(opacity), cyan_(cyan), magenta_(magenta), yellow_(yellow), black_(black) {}

    ORVENType<ORVENColour> newCopy() const override { return std::make_unique<ORVENCMYKColour>(*this); }
    std::array<double, 3> toRGB() const override;
    void getCMYK(double& cyan, double& magenta, double& yellow, double& black) const;

private:
    double cyan_, magenta_, yellow_, black_;
};

/// The hue in degrees from red; lightness and saturation from 0 to 100.
class ORVENHLSColour final : public ORVENColour {
public:
    ORVENHLSColour(double hue, double lightness, double saturation, double opacity = 1.0)
        : ORVENColour(opacity), hue_(hue), lightness_(lightness), saturation_(saturation) {}

    ORVENType<ORVENColour> newCopy() const override { return std::make_unique<ORVENHLSColour>(*this); }
    std::array<double, 3> toRGB() const override;
    void getHLS(double& hue, double& lightness, double& saturation) const;

private:
    double hue_, lightness_, saturation_;
};

}  // namespace ORVENPP_3_12_0
