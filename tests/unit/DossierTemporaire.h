#pragma once
// A fresh folder under the system's temporary directory, removed with its contents.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

class TDossierTemporaire {
public:
    TDossierTemporaire()
    {
        static std::atomic<unsigned> n{0};
        chemin_ = std::filesystem::temp_directory_path() /
                  ("kinovex-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~TDossierTemporaire()
    {
        std::error_code ec;
        // A test may leave a folder read-only; give it back its rights to remove it.
        std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(chemin_, ec);
    }
    TDossierTemporaire(const TDossierTemporaire&) = delete;
    TDossierTemporaire& operator=(const TDossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }
    std::string operator/(const std::string& nom) const { return (chemin_ / nom).string(); }

    // The names the folder holds, to see that no temporary file was left behind.
    std::set<std::string> Noms() const
    {
        std::set<std::string> noms;
        for (const auto& e : std::filesystem::directory_iterator(chemin_))
            noms.insert(e.path().filename().string());
        return noms;
    }

private:
    std::filesystem::path chemin_;
};

inline void EcritFichier(const std::string& chemin, const std::string& octets)
{
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

inline std::string LitFichier(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline unsigned ModeFichier(const std::string& chemin)
{
    struct stat st {};
    ::stat(chemin.c_str(), &st);
    return st.st_mode & 07777;
}
