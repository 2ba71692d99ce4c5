#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orven::fuzz {

/// A file reader under test. `exercise` reads the file at `path`, makes and draws the features from what it read (an
/// interval of 0 or 1e300 only bites there), and writes what it read to `copy`.
struct Reader {
    /// Also the name of its fuzzer and of its folder in the corpus.
    std::string_view name;
    const char* extension;
    void (*exercise)(const std::string& path, const std::string& copy);
};

std::span<const Reader> readers();

}  // namespace orven::fuzz
