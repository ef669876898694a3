// Arbitrary bytes as the settings file, through the start-up read, the exit
// write and a second read and write: no crash, no leak, no hang, and the
// record and the file come back the same the second time.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SectionsModules.h"
#include "settings/Settings.h"

namespace fs = std::filesystem;

namespace {

// A folder of its own, in memory where there is a tmpfs: every input is saved
// twice, each time with its fsync.
const fs::path& Dossier()
{
    // Never destroyed: the handler at exit still needs it.
    static const fs::path& dossier = *[] {
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                                  ? fs::path("/dev/shm")
                                  : fs::temp_directory_path();
        auto* d = new fs::path(base / ("kinovex-fuzz-" + std::to_string(::getpid())));
        fs::create_directories(*d);
        std::atexit([] { std::error_code e; fs::remove_all(Dossier(), e); });
        return d;
    }();
    return dossier;
}

std::string Contenu(const fs::path& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The record as the file holds it: a maximised window keeps no place of its own.
std::vector<int32_t> Releve(const TSettings& s)
{
    std::vector<int32_t> v;
    for (const TCleOption& o : ClesOptions())
        v.push_back(ValeurOption(o, s));
    for (const TFenetreMemorisee& f : FenetresMemorisees()) {
        const TPlacement& p = s.Place(f.Section);
        if (p.Maxis)
            v.push_back(1);
        else
            v.insert(v.end(), {0, p.X, p.Y, p.W, p.H});
    }
    return v;
}

void LitDepuisZero()
{
    Settings = TSettings{};
    Settings.RepWindows = Dossier().string();
    LitOptions("");
}

[[noreturn]] void Echec(const char* quoi)
{
    std::fprintf(stderr, "%s\n", quoi);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* octets, size_t taille)
{
    // A clock that stands still: the run adds no minutes between the two writes;
    // the windows the program remembers.
    static const bool debut = [] {
        DefinitHorloge([] { return 45000.0; });
        std::vector<std::string> fenetres = {"MainF"};
        fenetres.insert(fenetres.end(), SectionsModules.begin(), SectionsModules.end());
        DefinitFenetresMemorisees(fenetres);
        return true;
    }();
    (void)debut;
    const fs::path fichier = Dossier() / NomFichierOptions;
    {
        std::ofstream f(fichier, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(octets), static_cast<std::streamsize>(taille));
        if (!f)
            Echec("écriture de l'entrée impossible");
    }
    LitDepuisZero();
    const std::vector<int32_t> lu = Releve(Settings);
    EcritOptions("");
    const std::string ecrit = Contenu(fichier);

    LitDepuisZero();
    if (Releve(Settings) != lu)
        Echec("l'enregistrement relu diffère de celui lu d'abord");
    EcritOptions("");
    if (Contenu(fichier) != ecrit)
        Echec("la seconde écriture diffère de la première");
    return 0;
}
