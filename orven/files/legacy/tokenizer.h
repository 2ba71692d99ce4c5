#pragma once

#include <string>

#include "orven/platform/graphics/colour.h"
#include "orven/platform/text/font.h"

/// What the legacy text files have in common. The functions that take a `char*` cut it up in place.
namespace orven::legacy {

/// The next field up to `delimiter`, without the blanks and tabs around it, or null when there is none. Adjacent
/// delimiters count as one. `cursor` moves behind the field, and becomes null at the end of the text.
char* nextToken(char*& cursor, char delimiter);

/// What stands between a pair of brackets at the start of `text`, after any blanks and tabs; null when they aren't
/// there.
char* stripLine(char* text, char open, char close);

/// The number at the start of a field; 0 when there is none.
double leadingReal(const char* field);

/// `value` with exactly that many decimals, whatever the locale.
std::string fixedDecimals(double value, int decimals);

/// Reads "CMYK,c,m,y,k", "HLS,h,l,s", "RGB,r,g,b" or "r,g,b". A missing or empty field gives a status, and black.
long decodeColour(char* value, ORVENType<ORVENColour>& colour);

/// The three fields of a font value, each without its double quotes where it has them; null for a field that isn't
/// there. Each file has its own rule for a value that lacks some.
struct FontFields {
    const char* family = nullptr;
    const char* size = nullptr;
    const char* style = nullptr;
};
FontFields splitFont(char* value);

/// "RGB,r, g, b", "CMYK,c,m,y,k" with six decimals, or "HLS," and the three values rounded to whole numbers with
/// `hlsSeparator` between them, as each file has it. A colour of another kind is written as black.
std::string colourText(const ORVENColour& colour, std::string_view hlsSeparator);
/// Whether the components of a CMYK or HLS colour are finite numbers, as a file must hold them; those of an RGB colour
/// always are.
bool hasFiniteComponents(const ORVENColour& colour);

/// The family in double quotes, ", ", the size in millimetres with ten decimals, "," and the style in double quotes.
/// A name with a double quote, a comma or a line end in it, which would cut the value, gives 110764, and a size that
/// is not finite the formatter's status; `text` is then empty.
long fontText(const ORVENFont2& font, std::string& text);

}  // namespace orven::legacy
