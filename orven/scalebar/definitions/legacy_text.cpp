/*
 * Cuts a definition file held in memory into fields, words and numbers, moving one position
 * forward through the text. The constructor settles the encoding and the line ends once; the text
 * then stays in the file's own bytes until a field is handed out. A failed read sets a flag that
 * no method clears, so a caller can make a run of reads and ask isGood() at the end.
 */
#include "orven/scalebar/definitions/legacy_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace orven {
namespace {

constexpr char kWhiteSpace[] = " \t\r\n\v\f";

}  // namespace

LegacyText::LegacyText(std::string_view bytes) : encoding_(encodingOf(bytes)) {
    text_.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Drops the carriage return of a pair; one that stands alone stays in the text.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        text_ += bytes[i];
    }
}

std::string LegacyText::field(char delimiter, size_t limit) {
    if (failed_ || at_ >= text_.size()) {
        failed_ = true;
        return {};
    }
    const size_t end = std::min(text_.find(delimiter, at_), text_.size());
    // Measured before decoding: a Windows-1252 "é" counts as one byte here, though its UTF-8 form
    // takes two.
    if (end - at_ > limit) {
        failed_ = true;
        return {};
    }
    const std::string_view found = std::string_view(text_).substr(at_, end - at_);
    at_ = std::min(end + 1, text_.size());
    return decodedText(found, encoding_);
}

std::string LegacyText::word(size_t limit) {
    std::string found = line(limit);
    std::transform(found.begin(), found.end(), found.begin(), [](unsigned char c) { return std::toupper(c); });
    return found;
}

std::string LegacyText::firstWord() {
    const size_t start = std::min(text_.find_first_not_of(kWhiteSpace, at_), text_.size());
    const size_t end = std::min(text_.find_first_of(kWhiteSpace, start), text_.size());
    at_ = end;
    return text_.substr(start, end - start);
}

double LegacyText::number() {
    if (failed_) return 0.0;
    at_ = std::min(text_.find_first_not_of(kWhiteSpace, at_), text_.size());
    const char* start = text_.data() + at_;
    const char* end = text_.data() + text_.size();
    // std::from_chars accepts a minus sign but no plus sign.
    if (start != end && *start == '+') ++start;
    double value = 0.0;
    const auto [behind, error] = std::from_chars(start, end, value);
    if (error != std::errc() || !std::isfinite(value)) {
        failed_ = true;
        return 0.0;
    }
    at_ = static_cast<size_t>(behind - text_.data());
    skip(1);
    return value;
}

long LegacyText::integer() {
    if (failed_) return 0;
    at_ = std::min(text_.find_first_not_of(kWhiteSpace, at_), text_.size());
    const char* start = text_.data() + at_;
    if (start != text_.data() + text_.size() && *start == '+') ++start;
    long value = 0;
    const auto [behind, error] = std::from_chars(start, text_.data() + text_.size(), value);
    if (error != std::errc()) {
        failed_ = true;
        return 0;
    }
    at_ = static_cast<size_t>(behind - text_.data());
    // "12.5 mm" gives 12: the conversion stops at the point, and the rest goes with the line.
    ignore(std::string::npos);
    return value;
}

void LegacyText::ignore(size_t most) {
    const size_t lineEnd = text_.find('\n', at_);
    const size_t stop = lineEnd == std::string::npos ? text_.size() : lineEnd + 1;
    // Capping the count at the text's size keeps the sum from wrapping round for a very large one.
    at_ = most == std::string::npos ? stop : std::min(stop, at_ + std::min(most, text_.size()));
}

void LegacyText::skip(size_t count) { at_ = std::min(at_ + count, text_.size()); }

}  // namespace orven
