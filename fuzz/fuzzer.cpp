// The libFuzzer entry for the reader that ORVEN_READER names.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "fuzz/readers.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto all = orven::fuzz::readers();
    const auto& reader =
        *std::find_if(all.begin(), all.end(), [](const auto& each) { return each.name == ORVEN_READER; });

    // The readers take a path, and some go by its extension.
    const auto stem = std::filesystem::temp_directory_path() / ("orven-fuzz-" + std::to_string(getpid()));
    const auto path = stem.string() + reader.extension, copy = stem.string() + "-copy" + reader.extension;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    reader.exercise(path, copy);
    std::filesystem::remove(path);
    std::filesystem::remove(copy);
    return 0;
}
