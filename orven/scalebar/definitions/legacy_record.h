#pragma once

#include <string>

#include "orven/scalebar/definitions/bar_values.h"
#include "orven/scalebar/definitions/legacy_text.h"

class ORVENScaleBarDefinitionFactory;

namespace orven {

/// An owner of a colour whose copies are copies of the colour.
class CopiedColour {
public:
    CopiedColour() = default;
    template <class Colour>
    CopiedColour(ORVENType<Colour> colour) : colour_(std::move(colour)) {}
    CopiedColour(const CopiedColour& other) : colour_(other ? other->newCopy() : nullptr) {}
    CopiedColour(CopiedColour&&) = default;
    CopiedColour& operator=(const CopiedColour& other) { return *this = CopiedColour(other); }
    CopiedColour& operator=(CopiedColour&&) = default;

    const ORVENColour& operator*() const { return *colour_; }
    const ORVENColour* operator->() const { return colour_.get(); }
    const ORVENColour* get() const { return colour_.get(); }
    explicit operator bool() const { return colour_ != nullptr; }

private:
    ORVENType<ORVENColour> colour_;
};

inline CopiedColour newBlack() { return std::make_unique<ORVENRGBColour>(0, 0, 0); }

}  // namespace orven

/// One definition of the legacy text file of scale-bar definitions (see docs/file-formats.md).
///
/// Texts are 8-bit, UTF-8. The file has room for a key of 78 bytes, a description and captions of 79, a type of 8 and
/// latitude labels of 39, none with a line end, counted in the bytes of the file's encoding.
class ScaleBarDefinition : public orven::ScaleBarValues {
public:
    /// "REGULAR" or "SLIDING"; a definition of another type makes no bar.
    std::string type;
    std::string description;
    /// The horizontal lines: their colour, and their thickness in millimetres.
    orven::CopiedColour colour = orven::newBlack();
    double horLineWeight = 0.0;
    /// The dicing's.
    orven::CopiedColour dicingColour = orven::newBlack();
    double dicingLineWeight = 0.0;
    /// Kept for the host.
    double minLength = 0.0, maxLength = 0.0, minTickSpacing = 0.0;

private:
    friend class ORVENScaleBarDefinitionFactory;

    /// Reads the next definition. Captions, sections, units, scope and latitude labels that it doesn't give keep the
    /// values of the one before. The file keeps no precision: a section that it gives gets the fewest decimals, at
    /// most four, at which each of its label values reads exactly, and no trailing zeros. A bad word gives its status;
    /// a definition that ends early gives `kDefinitionCutOff`.
    long readDefinition(orven::LegacyText& in);
    /// Whether a definition lies ahead, behind the rest of the current line and any lines that hold no key; if so,
    /// passes over those lines up to the line end before it.
    static bool passToNextDefinition(orven::LegacyText& in);
    /// Appends the definition with its texts in `encoding`; a text that the file can't hold, such as one with a
    /// character that the encoding lacks, gives `kValueDoesNotFit`, a number that is not finite (a colour's component
    /// and a font's size too) `kBadNumber`, a type that is neither regular nor sliding `kNotRegularOrSliding`.
    long writeDefinition(std::string& out, orven::FileEncoding encoding) const;
};

/// Converts 8-bit text to upper case in place.
void toUpperCase(char* text);
