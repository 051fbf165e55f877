// Runs a fuzz target over files, for builds without libFuzzer: each argument is a file or a
// folder (read through; one that does not exist holds nothing); "--ext .json" (repeatable)
// keeps only files with such an extension. The seeds and every input a fuzzer once failed on
// run this way in the test suite.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::vector<std::string> exts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--ext" && i + 1 < argc) {
            exts.push_back(argv[++i]);
            continue;
        }
        std::error_code ec;
        if (fs::is_directory(a, ec)) {
            for (auto it = fs::recursive_directory_iterator(a, ec);
                 !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
                if (it->is_regular_file(ec)) files.push_back(it->path());
        } else if (fs::exists(a, ec)) {
            files.push_back(a);
        }
    }
    std::sort(files.begin(), files.end());
    int ran = 0;
    for (const fs::path& f : files) {
        if (!exts.empty() && std::find(exts.begin(), exts.end(), f.extension().string()) == exts.end())
            continue;
        std::ifstream in(f, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", f.c_str());
            return 2;
        }
        std::string bytes{std::istreambuf_iterator<char>(in), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        ++ran;
    }
    std::printf("replayed %d inputs\n", ran);
    return ran > 0 ? 0 : 1;
}
