#pragma once

#include <string>
#include <string_view>

#include "orven/platform/strings/ustring.h"

namespace orven {

/// The text of a legacy definition file, read the way its stream was: fields up to a delimiter within a limit, numbers
/// after white space, words. A field past its limit, a missing number or the end of the text fails the reading, and
/// from then on every read gives nothing.
///
/// A file that is not UTF-8 is Windows-1252. Limits count the file's own bytes, and fields are given in UTF-8.
class LegacyText {
public:
    /// Line ends with a carriage return count as plain line ends.
    explicit LegacyText(std::string_view bytes);

    FileEncoding encoding() const { return encoding_; }
    bool isGood() const { return !failed_; }
    /// What is left to read.
    std::string_view rest() const { return std::string_view(text_).substr(at_); }

    /// The text up to `delimiter`, which is passed over; the end of the text ends the last field. More than `limit`
    /// characters, or nothing left at all, fail.
    std::string field(char delimiter, size_t limit);
    /// The text up to the end of the line, within the limit.
    std::string line(size_t limit) { return field('\n', limit); }
    /// A line in upper case.
    std::string word(size_t limit);
    /// The first word, up to white space.
    std::string firstWord();

    /// A number after any white space; the one character behind it is passed over.
    double number();
    /// A whole number after any white space; the rest of its line is passed over.
    long integer();

    /// Passes over up to `most` characters, or up to and including the next line end.
    void ignore(size_t most);
    void skip(size_t count);

private:
    std::string text_;
    FileEncoding encoding_ = FileEncoding::Utf8;
    size_t at_ = 0;
    bool failed_ = false;
};

}  // namespace orven
