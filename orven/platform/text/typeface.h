#pragma once

#include <string>

namespace orven {

/// An installed font file. Typefaces are loaded once and live as long as the process. Lengths are in ems.
class Typeface {
public:
    struct Glyph {
        /// The typeface that has the character: the one asked, or a fallback.
        const Typeface* typeface;
        unsigned index;
        double advance;
    };

    /// The closest installed match for a family and a style such as "Bold Italic"; null when no font is installed.
    static const Typeface* find(const std::string& family, const std::string& style);

    virtual ~Typeface() = default;
    virtual Glyph glyphOf(char32_t character) const = 0;

    std::string file;
    int indexInFile = 0;
    double ascent = 0.0;
    /// Below the baseline, as a positive length.
    double descent = 0.0;
};

}  // namespace orven
