// Every file a user saves from a module, through the program's one writer:
// the picture's PNG, the table's CSV, the graph's PNG and the PDF, against
// every kind of thing at the name chosen, run as an ordinary user.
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
#include "TableauxModules.h"
#include "modules/framework/TableauF.h"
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

}  // namespace
