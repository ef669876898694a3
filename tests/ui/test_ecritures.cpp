// Every file a user saves from a module, through the program's one writer:
// the picture's PNG, the table's CSV, the graph's PNG, the animation's GIF and
// the PDF, against every kind of thing at the name chosen, run as an ordinary user.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "../unit/Cibles.h"
#include "AffichageQt.h"
#include "TableauxModules.h"
#include "modules/framework/TableauF.h"
#include "platform/AnimationGif.h"
#include "platform/Ecrasement.h"
#include "platform/FichierEcrit.h"
#include "platform/Impression.h"

namespace fs = std::filesystem;

namespace {

QImage Image(int largeur, int hauteur)
{
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int i = 0; i < largeur; i += 7)
        p.drawLine(i, 0, largeur - i, hauteur);
    return image;
}

struct TEcrivain {
    const char* quoi;
    const char* debut;  // how the file written begins
    std::function<bool(const QString&, QString&)> ecrit;
};

std::vector<TEcrivain> Ecrivains()
{
    // A picture smaller than any buffer, as the one whose last flush was lost,
    // and a graph larger than one.
    static const QImage petite = Image(40, 30), grande = Image(1200, 900);
    return {
        {"picture PNG", "\x89PNG", [](const QString& c, QString& e) {
             return EcritParQt(c, [](QIODevice& d) { return petite.save(&d, "PNG"); }, e);
         }},
        {"table CSV", "\xEF\xBB\xBF\"", [](const QString& c, QString& e) {
             const bool fait = EnregistreCSV(c, Projectile(), ToutesLesImages, &e);
             e = e.section(QLatin1Char('\r'), 0, 1);
             return fait;
         }},
        {"graph PNG", "\x89PNG", [](const QString& c, QString& e) {
             return EcritParQt(c, [](QIODevice& d) { return grande.save(&d, "PNG"); }, e);
         }},
        {"animation GIF", "GIF89a", [](const QString& c, QString& e) {
             return EcritParQt(c, [](QIODevice& d) {
                 TAnimationGif gif(d, grande.size(), 10);
                 return gif.Ajoute(grande) && gif.Ajoute(grande.mirrored()) && gif.Termine();
             }, e);
         }},
        {"PDF", "%PDF-", [](const QString& c, QString& e) {
             return ImprimeEnPdf(c, TPage{QStringLiteral("Kinovex"), petite, QStringLiteral("légende")}, e);
         }},
    };
}

// The disk filled to its last byte.
void Remplit(const std::string& chemin)
{
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string bloc(4096, 'x');
    while (std::fwrite(bloc.data(), 1, bloc.size(), f) == bloc.size() && std::fflush(f) == 0) {
    }
    std::fclose(f);
}

struct TAttendu {
    TGenre genre;
    bool ecrit;          // the name then holds the new file
    std::string nom;     // else what it holds
    std::string vers;    // the other file
    const char* raison;  // nullptr: saved
};

TEST(Ecritures, NoWriterFollowsALinkOrOpensWhatIsNoFile)
{
    const TAttendu cas[] = {
        {TGenre::Fichier, true, "", "absent", nullptr},
        {TGenre::LienPropre, true, "", Ancien, nullptr},
        {TGenre::LienEtranger, false, "lien", Ancien, "vous n'avez pas le droit d'écrire ici"},
        {TGenre::LienCasse, true, "", "absent", nullptr},
        {TGenre::Fifo, false, "fifo", "absent", "ce nom n'est pas un fichier ordinaire"},
        {TGenre::Dossier, false, "dossier", "absent", "ce nom n'est pas un fichier ordinaire"},
        {TGenre::DossierLectureSeule, false, Ancien, "absent", "le dossier est en lecture seule"},
    };
    for (const TEcrivain& w : Ecrivains()) {
        for (const TAttendu& a : cas) {
            SCOPED_TRACE(std::string(w.quoi) + ", " + NomGenre(a.genre));
            if (a.genre == TGenre::LienEtranger && ::geteuid() != 0)
                continue;  // another account's link needs root to plant
            TDossierTemporaire dossier;
            const TCible c = Plante(a.genre, dossier, "sauve");
            const auto avant = dossier.Noms();
            const QString chemin = QFile::decodeName(c.Chemin.c_str());
            const int code = EnUtilisateur(c.AuCompte, [&] {
                QString erreur;
                const bool fait = w.ecrit(chemin, erreur);
                const QString attendu =
                    a.raison ? QStringLiteral("Ne peut écrire dans %1 :\r%2.").arg(chemin, QString::fromUtf8(a.raison)) : QString();
                if (fait != !a.raison || erreur != attendu) {
                    std::fprintf(stderr, "%s\n", qPrintable(erreur));
                    return 2;
                }
                return 0;
            });
            EXPECT_EQ(code, 0) << "2: saved when refused, refused when saved, or another message; 90: no user";
            if (a.ecrit)
                EXPECT_TRUE(Etat(c.Chemin).starts_with(w.debut)) << Etat(c.Chemin).substr(0, 20);
            else
                EXPECT_EQ(Etat(c.Chemin), a.nom);
            EXPECT_EQ(Etat(c.Vers), a.vers);
            EXPECT_EQ(dossier.Noms(), avant) << "a temporary file left, or something beside the link";
        }
    }
}

// What the save dialog asks before it takes a name in use; a FIFO or a folder
// is refused instead, and nothing is asked where nothing is.
TEST(Ecritures, TheQuestionSaysWhatTheNameHolds)
{
    const struct {
        TGenre genre;
        const char* question;  // %1 the name, %2 where a link leads
    } cas[] = {
        {TGenre::Rien, ""},
        {TGenre::Fichier, "Le fichier %1 existe déjà.\nVoulez-vous l'écraser ?"},
        {TGenre::LienPropre, "Le nom %1 est un lien symbolique vers %2.\nLe fichier enregistré remplacera le lien ; "
                             "le fichier vers lequel il mène restera tel qu'il est.\nVoulez-vous remplacer le lien ?"},
        {TGenre::LienCasse, "Le nom %1 est un lien symbolique vers %2, qui n'existe pas.\nLe fichier enregistré remplacera "
                            "le lien ; le fichier vers lequel il mène restera tel qu'il est.\nVoulez-vous remplacer le lien ?"},
        {TGenre::Fifo, ""},
        {TGenre::Dossier, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomGenre(c.genre));
        TDossierTemporaire dossier;
        const TCible cible = Plante(c.genre, dossier, "roue-image-1.png");
        const QString attendu = QString::fromUtf8(c.question);
        EXPECT_EQ(QuestionEcrasement(QString::fromStdString(cible.Chemin)),
                  attendu.isEmpty() ? attendu : attendu.arg(QString::fromStdString(cible.Chemin), QString::fromStdString(cible.Vers)));
    }
}

// A real full disk (tests/disque_plein.sh mounts a 64 KiB tmpfs): the old file
// stays whole, no temporary file is left, and the user is told so.
TEST(DisquePlein, EveryWriterKeepsTheOldFileAndSaysTheDiskIsFull)
{
    const char* point = std::getenv("KINOVEX_DISQUE_PLEIN");
    ASSERT_NE(point, nullptr) << "run through tests/disque_plein.sh";
    for (const TEcrivain& w : Ecrivains()) {
        SCOPED_TRACE(w.quoi);
        const std::string nom = std::string(point) + "/sauve";
        for (const bool present : {true, false}) {
            if (present)
                EcritFichier(nom, Ancien);
            Remplit(std::string(point) + "/lest");
            QString erreur;
            const QString chemin = QFile::decodeName(nom.c_str());
            EXPECT_FALSE(w.ecrit(chemin, erreur));
            EXPECT_EQ(erreur, QStringLiteral("Ne peut écrire dans %1 :\rle disque est plein.").arg(chemin));
            EXPECT_EQ(Etat(nom), present ? Ancien : "absent");
            std::set<std::string> noms;
            for (const auto& e : fs::directory_iterator(point))
                noms.insert(e.path().filename().string());
            EXPECT_EQ(noms, (present ? std::set<std::string>{"sauve", "lest"} : std::set<std::string>{"lest"}));
            fs::remove(nom);
            fs::remove(std::string(point) + "/lest");
        }
    }
}

// One save, alone in its process, for the kill test below: the writer and the
// name come in KINOVEX_SAUVE_SEUL ("<writer>:<path>").
TEST(SauveSeul, UnEcrivain)
{
    const char* demande = std::getenv("KINOVEX_SAUVE_SEUL");
    ASSERT_NE(demande, nullptr) << "started by Ecritures.AKilledSave…";
    const QString d = QString::fromUtf8(demande);
    for (const TEcrivain& w : Ecrivains())
        if (d.section(QLatin1Char(':'), 0, 0) == QLatin1String(w.quoi)) {
            QString erreur;
            EXPECT_TRUE(w.ecrit(d.section(QLatin1Char(':'), 1), erreur)) << erreur.toStdString();
            return;
        }
    ADD_FAILURE() << "no such writer: " << demande;
}

// SIGKILL in the middle of a save, on entry to the temporary file's first
// write, to its sync, and to the folder's sync right after the rename: the old
// file is whole, or the new one; the next save removes what the killed one left.
TEST(Ecritures, AKilledSaveLeavesOneWholeFileAndTheNextSaveClearsItsLeftover)
{
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0) << "strace is missing (scripts/setup.sh installs it)";
    char soi[4096];
    const ssize_t n = ::readlink("/proc/self/exe", soi, sizeof soi - 1);
    ASSERT_GT(n, 0);
    soi[n] = 0;
    struct Point {
        const char* appel;
        bool surLeTemporaire;  // else the folder
        bool avant;            // killed before the rename
    } points[] = {{"write", true, true}, {"fsync", true, true}, {"fsync", false, false}};
    for (const char* quoi : {"picture PNG", "PDF"}) {
        for (const Point& pt : points) {
            SCOPED_TRACE(std::string(quoi) + ", " + pt.appel + (pt.surLeTemporaire ? " of the temporary file" : " of the folder"));
            TDossierTemporaire dossier;
            const std::string chemin = dossier / "sauve";
            EcritFichier(chemin, Ancien);
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                // strace -D leaves the traced program this very pid, which the temporary file's name holds.
                const std::string cible = pt.surLeTemporaire
                                              ? dossier / (".sauve." + std::to_string(::getpid()) + "-0.tmp")
                                              : dossier / ".";
                const std::string trace = std::string("trace=") + pt.appel;
                const std::string injecte = std::string("inject=") + pt.appel + ":signal=KILL";
                ::setenv("KINOVEX_SAUVE_SEUL", (std::string(quoi) + ":" + chemin).c_str(), 1);
                ::execlp("strace", "strace", "-D", "-f", "-o", "/dev/null", "-e", trace.c_str(), "-e", injecte.c_str(),
                         "-P", cible.c_str(), soi, "--gtest_filter=SauveSeul.*", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            int etat = 0;
            ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
            EXPECT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL) << "not killed during the save: " << etat;
            const std::string lu = Etat(chemin);
            if (pt.avant)
                EXPECT_EQ(lu, Ancien);
            else
                EXPECT_TRUE(lu.starts_with(std::string_view(quoi) == "PDF" ? "%PDF-" : "\x89PNG")) << lu.substr(0, 10);
            EXPECT_EQ(dossier.Noms().size(), pt.avant ? 2u : 1u) << "the leftover of the killed save";

            QString erreur;
            ASSERT_TRUE(EcritParQt(QFile::decodeName((dossier / "autre").c_str()),
                                   [](QIODevice& d) { return d.write("x", 1) == 1; }, erreur));
            EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"sauve", "autre"}));
        }
    }
}

}  // namespace
