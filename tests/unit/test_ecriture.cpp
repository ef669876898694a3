// The program's one writer, against every kind of thing at the name it is
// given, as the settings file and the export to a medium use it.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "Cibles.h"
#include "platform/Ecriture.h"

namespace fs = std::filesystem;

namespace {

constexpr char Nouveau[] = "nouveau\n";

struct TAttendu {
    TGenre genre;
    std::string nom;    // what the name holds after the save
    std::string vers;   // the other file
    const char* raison; // nullptr: saved
};

void Verifie(const TAttendu& a, TOptionsEcriture options)
{
    SCOPED_TRACE(NomGenre(a.genre));
    if (a.genre == TGenre::LienEtranger && ::geteuid() != 0)
        return;  // another account's link needs root to plant
    TDossierTemporaire dossier;
    const TCible c = Plante(a.genre, dossier, "k.ini");
    const auto avant = dossier.Noms();
    std::string message;
    const int code = EnUtilisateur(c.AuCompte, [&] {
        try {
            EcritOctets(c.Chemin, Nouveau, options);
            return a.raison ? 1 : 0;
        } catch (const EEcriture& e) {
            const std::string attendu = "Ne peut écrire dans " + c.Chemin + " :\r" + (a.raison ? a.raison : "") + ".";
            if (!a.raison || e.what() != attendu) {
                std::fprintf(stderr, "%s\n", e.what());
                return 2;
            }
            return 0;
        }
    });
    EXPECT_EQ(code, 0) << "1: saved; 2: refused, or with another message; 90: no user";
    EXPECT_EQ(Etat(c.Chemin), a.nom);
    EXPECT_EQ(Etat(c.Vers), a.vers);
    // Nothing more in the folder: no temporary file, nothing beside the link.
    auto apres = avant;
    if (a.genre == TGenre::Rien)
        apres.insert("k.ini");
    EXPECT_EQ(dossier.Noms(), apres);
}

// The export to a medium and every file the user names: no link is followed.
TEST(Ecriture, ALinkIsReplacedNeverFollowedAndWhatIsNoFileIsRefused)
{
    const TAttendu cas[] = {
        {TGenre::Rien, Nouveau, "absent", nullptr},
        {TGenre::Fichier, Nouveau, "absent", nullptr},
        {TGenre::LienPropre, Nouveau, Ancien, nullptr},
        // In a sticky folder, another account's entry is theirs to replace.
        {TGenre::LienEtranger, "lien", Ancien, "vous n'avez pas le droit d'écrire ici"},
        {TGenre::LienCasse, Nouveau, "absent", nullptr},
        {TGenre::Fifo, "fifo", "absent", "ce nom n'est pas un fichier ordinaire"},
        {TGenre::Dossier, "dossier", "absent", "ce nom n'est pas un fichier ordinaire"},
        {TGenre::DossierLectureSeule, Ancien, "absent", "le dossier est en lecture seule"},
    };
    for (const TAttendu& a : cas)
        Verifie(a, {});
}

// The settings file: the user's own link is followed, another's refused, and
// in a folder the user cannot write the file is rewritten in place.
TEST(Ecriture, TheSettingsFileFollowsOnlyTheUsersOwnLink)
{
    const TOptionsEcriture options{.liens = TLiens::DuProprietaire, .surPlace = true};
    const TAttendu cas[] = {
        {TGenre::Fichier, Nouveau, "absent", nullptr},
        {TGenre::LienPropre, "lien", Nouveau, nullptr},
        {TGenre::LienEtranger, "lien", Ancien, "ce nom est un lien d'un autre compte"},
        {TGenre::LienCasse, "lien", "absent", "ce nom n'est pas un fichier ordinaire"},
        {TGenre::Fifo, "fifo", "absent", "ce nom n'est pas un fichier ordinaire"},
        {TGenre::DossierLectureSeule, Nouveau, "absent", nullptr},
    };
    for (const TAttendu& a : cas)
        Verifie(a, options);
}

// What a killed save left beside the file goes at the next save into that
// folder; a save in progress in a running process stays.
TEST(Ecriture, TheNextSaveRemovesTheLeftoversOfAKilledOne)
{
    TDossierTemporaire dossier;
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(0);
    ::waitpid(enfant, nullptr, 0);
    const std::string parti = ".roue-image-1.png." + std::to_string(enfant) + "-0.tmp";
    const std::string vivant = ".roue-image-1.png." + std::to_string(::getppid()) + "-0.tmp";
    EcritFichier(dossier / parti, "moitié");
    EcritFichier(dossier / vivant, "en cours");
    EcritOctets(dossier / "roue-image-2.png", Nouveau);
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{vivant, "roue-image-2.png"}));
}

// A real full disk: a 64 KiB tmpfs, mounted by the test in a mount namespace
// of its own (tests/disque_plein.sh), which names it in KINOVEX_DISQUE_PLEIN.
TEST(DisquePlein, TheOldFileStaysWholeAndTheReasonIsSaid)
{
    const char* point = std::getenv("KINOVEX_DISQUE_PLEIN");
    ASSERT_NE(point, nullptr) << "run through tests/disque_plein.sh";
    const std::string chemin = std::string(point) + "/k.ini";
    EcritFichier(chemin, Ancien);
    for (const TOptionsEcriture options : {TOptionsEcriture{}, TOptionsEcriture{TLiens::DuProprietaire, true}}) {
        try {
            EcritOctets(chemin, std::string(256 * 1024, 'x'), options);
            ADD_FAILURE() << "saved";
        } catch (const EEcriture& e) {
            EXPECT_EQ(std::string(e.what()), "Ne peut écrire dans " + chemin + " :\rle disque est plein.");
        }
        EXPECT_EQ(LitFichier(chemin), Ancien);
        std::set<std::string> noms;
        for (const auto& e : fs::directory_iterator(point))
            noms.insert(e.path().filename().string());
        EXPECT_EQ(noms, (std::set<std::string>{"k.ini"}));
    }
}

}  // namespace
