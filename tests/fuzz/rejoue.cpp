// Without libFuzzer: every file of the folders or files named, once each, as
// the fuzzer would give them.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille);

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    std::set<fs::path> fichiers;
    for (int i = 1; i < argc; ++i) {
        if (fs::is_directory(argv[i])) {
            for (const auto& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file())
                    fichiers.insert(e.path());
        } else {
            fichiers.insert(argv[i]);
        }
    }
    if (fichiers.empty()) {
        std::fputs("aucun fichier à rejouer\n", stderr);
        return 1;
    }
    for (const fs::path& f : fichiers) {
        // Named first: the target aborts on a failure.
        std::printf("%s\n", f.filename().c_str());
        std::fflush(stdout);
        std::ifstream in(f, std::ios::binary);
        const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
    }
    std::printf("%zu fichiers rejoués\n", fichiers.size());
    return 0;
}
