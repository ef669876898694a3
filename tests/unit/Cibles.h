#pragma once
// What may stand at the name a save is given, as a user meets it and as
// another account may plant it. Each kind is made in a fresh folder; the
// file the save names is `Chemin`, the user's other file a link leads to is `Vers`.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DossierTemporaire.h"
#include "Utilisateur.h"

enum class TGenre { Rien, Fichier, LienPropre, LienEtranger, LienCasse, Fifo, Dossier, DossierLectureSeule };

inline const char* NomGenre(TGenre g)
{
    switch (g) {
    case TGenre::Rien: return "nothing";
    case TGenre::Fichier: return "plain file";
    case TGenre::LienPropre: return "own link";
    case TGenre::LienEtranger: return "another account's link in a 1777 folder";
    case TGenre::LienCasse: return "dangling link";
    case TGenre::Fifo: return "FIFO";
    case TGenre::Dossier: return "folder";
    case TGenre::DossierLectureSeule: return "read-only folder";
    }
    return "?";
}

inline constexpr char Ancien[] = "ancien\n";
inline constexpr uid_t Autre = 1;  // the account that plants the link: neither root nor nobody

struct TCible {
    std::string Chemin;               // the name saved
    std::string Vers;                 // the user's file a link leads to, or where a dangling one points
    std::vector<std::filesystem::path> AuCompte;  // what the user owns, when the test runs as root
};

inline TCible Plante(TGenre genre, const TDossierTemporaire& d, const std::string& nom)
{
    namespace fs = std::filesystem;
    TCible c{d / nom, d / "mien.txt", {d.Chemin()}};
    switch (genre) {
    case TGenre::Rien:
        break;
    case TGenre::Fichier:
        EcritFichier(c.Chemin, Ancien);
        c.AuCompte.push_back(c.Chemin);
        break;
    case TGenre::LienPropre:
        EcritFichier(c.Vers, Ancien);
        fs::create_symlink(c.Vers, c.Chemin);
        c.AuCompte.insert(c.AuCompte.end(), {c.Vers, c.Chemin});
        break;
    case TGenre::LienEtranger: {
        EcritFichier(c.Vers, Ancien);
        const fs::path partage = d.Chemin() / "partage";
        fs::create_directory(partage);
        ::chmod(partage.c_str(), 01777);
        c.Chemin = (partage / nom).string();
        fs::create_symlink(c.Vers, c.Chemin);
        if (::geteuid() == 0)
            [[maybe_unused]] const int fait = ::lchown(c.Chemin.c_str(), Autre, Autre);
        c.AuCompte.push_back(c.Vers);
        break;
    }
    case TGenre::LienCasse:
        fs::create_symlink(c.Vers, c.Chemin);
        c.AuCompte.push_back(c.Chemin);
        break;
    case TGenre::Fifo:
        ::mkfifo(c.Chemin.c_str(), 0600);
        c.AuCompte.push_back(c.Chemin);
        break;
    case TGenre::Dossier:
        fs::create_directory(c.Chemin);
        c.AuCompte.push_back(c.Chemin);
        break;
    case TGenre::DossierLectureSeule:
        EcritFichier(c.Chemin, Ancien);
        c.AuCompte.push_back(c.Chemin);
        ::chmod(d.Chemin().c_str(), 0555);
        break;
    }
    return c;
}

// The name's state after a save: what the name holds, and the other file.
inline std::string Etat(const std::string& chemin)
{
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) != 0)
        return "absent";
    if (S_ISLNK(st.st_mode))
        return "lien";
    if (S_ISFIFO(st.st_mode))
        return "fifo";
    if (S_ISDIR(st.st_mode))
        return "dossier";
    return LitFichier(chemin);
}
