#pragma once

#include <array>

#include "orven/platform/coordinates/coord_system.h"
#include "orven/platform/xml/document.h"

/// The start-up settings of the template-editing application, and their XML file (see docs/file-formats.md).
///
/// The settings are held as the texts that the file has. One that is empty or "NotSet" is unset, and its getter then
/// gives false.
class ORVENLayoutComposerXmlCmdLine : public ORVENObject {
public:
    enum PaletteType : int { ORVEN_PALETTE, XML_PALETTE };

    /// The path may be empty. One that the map-definition factory rejects records the factory's status.
    explicit ORVENLayoutComposerXmlCmdLine(const ORVENUString& mapDefFile);

    long save(const ORVENUString& path) const;
    /// What was read before a failure stays. A fault within the coordinate system is reported only after the rest of
    /// the file has been read.
    long read(const ORVENUString& path);

    /// The scale's denominator. False, with nothing changed, for 0 or less.
    bool setScale(double scale);
    void setSplashScreen(bool isShown) { splashScreen_ = isShown; }
    void setCurvedNeatline(bool isCurved) { curvedNeatline_ = isCurved; }
    void setRegistryKey(const ORVENUString& key) { registryKey_ = key; }
    void setMapDefFile(const ORVENUString& path) { mapDefFile_ = path; }
    void setMapDefFileKey(const ORVENUString& key) { mapDefFileKey_ = key; }
    void setPaletteFile(const ORVENUString& path) { paletteFile_ = path; }
    void setPaletteType(PaletteType type) { paletteType_ = type; }
    /// Takes the two lines of the system's chart alignment too, when it has one.
    long setCoordSys(const ORVENCoordSystem& system);
    /// Two or more points in the units of `system`, which are kept to a thousandth of an arc-second. When a point has
    /// no latitude and longitude, those before it stay.
    long setNeatline(const ORVENCoordSystem& system, const orven::Polyline& points);

    bool getScale(double& scale) const;
    /// Leaves `text` alone when the scaler is unset.
    bool getScaler(ORVENUString& text) const;
    /// Degrees.
    bool getNeatlineLonLat(orven::Polyline& points) const;
    /// Empty unless all eight numbers are set. The angle, in radians, is the caller's: the file has none.
    ORVENType<ORVENChartAlignment> getChartAlignment(double angle) const;
    /// The stored system with this alignment and this scaler, which also replaces the stored one.
    long getCoordSystem(ORVENUString mapDefFile, const ORVENChartAlignment& alignment, const ORVENScaler& scaler,
                        ORVENType<ORVENCoordSystem>& system);

    /// Reads "lon,lat,lon,lat,..." into degrees; a last longitude without its latitude is ignored. After a failure
    /// `points` is not to be used.
    static long parseNeatline(ORVENUString text, orven::Polyline& points);

protected:
    ORVENLayoutComposerXmlCmdLine(const ORVENLayoutComposerXmlCmdLine&) = default;
    ORVENLayoutComposerXmlCmdLine& operator=(const ORVENLayoutComposerXmlCmdLine&) = default;
    ORVENType<ORVENLayoutComposerXmlCmdLine> newCopy() const;

    /// These four empty their argument when they give false.
    bool getRegistryKey(ORVENUString& key) const;
    bool getMapDefFile(ORVENUString& path) const;
    bool getMapDefFileKey(ORVENUString& key) const;
    bool getPaletteFile(ORVENUString& path) const;
    /// Always true.
    bool getPaletteType(PaletteType& type) const;
    bool getSplashScreen() const { return splashScreen_; }
    bool getCurvedNeatline() const { return curvedNeatline_; }

private:
    static constexpr char kNotSet[] = "NotSet";
    /// X1, Y1, X2, Y2.
    using AlignmentLine = std::array<ORVENUString, 4>;

    static bool isSet(const ORVENUString& text) { return !text.isEmpty() && text != kNotSet; }
    static bool getIfSet(const ORVENUString& setting, ORVENUString& text);
    long setChartAlignment(const ORVENChartAlignment& alignment);

    class Reader;

    ORVENUString registryKey_ = kNotSet;
    ORVENUString mapDefFile_ = kNotSet;
    ORVENUString mapDefFileKey_ = kNotSet;
    ORVENUString mapScale_ = kNotSet;
    ORVENUString coordSysName_ = kNotSet;
    ORVENUString datum_ = kNotSet;
    ORVENUString scaler_ = kNotSet;
    std::array<AlignmentLine, 2> alignment_{AlignmentLine{kNotSet, kNotSet, kNotSet, kNotSet},
                                            AlignmentLine{kNotSet, kNotSet, kNotSet, kNotSet}};
    ORVENUString neatline_;
    ORVENUString paletteFile_;
    PaletteType paletteType_ = ORVEN_PALETTE;
    bool splashScreen_ = false;
    bool curvedNeatline_ = false;
};
