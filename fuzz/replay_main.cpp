// Runs a fuzz target once on every file of the given folders (or on the given files), in name order,
// without libFuzzer: the seed corpora become a regression test under any compiler and sanitizer.
// A fault stops the run with the offending file named just above it; an empty corpus fails too,
// since replaying nothing would prove nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
// Optional in a target, as with libFuzzer.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);

namespace fs = std::filesystem;

namespace {

bool collectInputs(const fs::path &path, std::vector<fs::path> &inputs) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) {
        inputs.push_back(path);
        return true;
    }
    if (!fs::is_directory(path, error)) {
        std::fprintf(stderr, "replay: %s is neither a file nor a folder\n", path.c_str());
        return false;
    }
    const std::size_t first = inputs.size();
    for (const fs::directory_entry &entry : fs::directory_iterator(path, error))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    if (error) {
        std::fprintf(stderr, "replay: cannot read the folder %s: %s\n", path.c_str(), error.message().c_str());
        return false;
    }
    if (inputs.size() == first) {
        std::fprintf(stderr, "replay: the folder %s holds no inputs\n", path.c_str());
        return false;
    }
    std::sort(inputs.begin() + std::ptrdiff_t(first), inputs.end());
    return true;
}

// Exactly the file's size, so a read past the input's end is a heap overflow the sanitizer sees.
bool readInput(const fs::path &path, std::vector<uint8_t> &bytes) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error)
        return false;
    bytes = std::vector<uint8_t>(std::size_t(size));
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char *>(bytes.data()), std::streamsize(size));
    return file.gcount() == std::streamsize(size);
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER-OR-FILE...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i)
        if (!collectInputs(argv[i], inputs))
            return 1;

    std::vector<uint8_t> bytes;
    for (const fs::path &input : inputs) {
        if (!readInput(input, bytes)) {
            std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
            return 1;
        }
        std::fprintf(stderr, "replay: %s (%zu bytes)\n", input.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::fprintf(stderr, "replay: %zu inputs, no fault\n", inputs.size());
    return 0;
}
