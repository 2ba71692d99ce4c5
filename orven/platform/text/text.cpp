/*
 * Edits the string and its fonts together, so that both keep the same length.
 */
#include "orven/platform/text/text.h"

#include <algorithm>

void ORVENText::setString(const ORVENUString& string, const ORVENFont2& font) {
    *this = ORVENText(string, font, mapScale_);
}

void ORVENText::insert(size_t index, const ORVENUString& string, const ORVENFont2& font) {
    index = std::min(index, length());
    fonts_.insert(fonts_.begin() + static_cast<long>(index), string.length(), font);
    string_.insert(index, string);
}

void ORVENText::setFont(const ORVENFont2& font, size_t start, size_t count) {
    start = std::min(start, length());
    // With `start` cut back first, the subtraction cannot wrap below zero.
    std::fill_n(fonts_.begin() + static_cast<long>(start), std::min(count, length() - start), font);
}
