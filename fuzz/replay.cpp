// Runs the fuzz target once over each file that it is given, and over each file in each folder, as libFuzzer does with
// -runs=0. Options, which start with "-", are passed over.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

namespace {

void replay(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    long count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("-")) continue;
        std::vector<std::filesystem::path> inputs;
        if (!std::filesystem::exists(argument)) {
            std::cerr << "No such file or folder: " << argument << std::endl;
            return 1;
        }
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
            std::sort(inputs.begin(), inputs.end());
        } else {
            inputs.push_back(argument);
        }
        for (const auto& input : inputs) {
            std::cout << "Running " << input.string() << std::endl;
            replay(input);
            ++count;
        }
    }
    std::cout << "Replayed " << count << " inputs" << std::endl;
    return count > 0 ? 0 : 1;
}
