// The form set and the single-instance lock.
#include <pwd.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "../unit/Utilisateur.h"
#include "Formes.h"
#include "accessory/AboutU.h"
#include "accessory/Plume.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "platform/Instance.h"
#include "settings/CouleurU.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

class FormesTestF : public FormesTest {};

TEST_F(FormesTestF, TwelveWindowsWithTheirCaptionsAndSizes)
{
    EcritFichier("[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre(false);
    struct Cas {
        QWidget* forme;
        const char* nom;
        const char* titre;
        QSize client;
    } cas[] = {
        {SplashF, "SplashF", "Kinovex", {366, 228}},  // the caption task bars show, not the form's name
        {OptionF, "OptionF", " Options de Kinovex", {448, 318}},
        {CouleurF, "CouleurF", " Choix d'une couleur", {233, 97}},
        {ChuteF, "ChuteF", " Chute libre d'une bille", {433, 374}},
        {BlocF, "BlocF", " Mobile glissant sur une pente", {427, 273}},
        {RoueF, "RoueF", " Roue de bicyclette", {477, 328}},
        {TipF, "TipF", " Astuce du jour", {328, 173}},
        {AboutF, "AboutF", " A propos de Kinovex...", {393, 258}},
        {PlumeF, "PlumeF", " Remerciements", {235, 111}},
        {BalleF, "BalleF", " Mouvement d'un projectile", {427, 273}},
        {DisqueF, "DisqueF", " Disque en rotation", {477, 328}},
    };
    for (const Cas& c : cas) {
        ASSERT_NE(c.forme, nullptr) << c.nom;
        EXPECT_EQ(c.forme->objectName(), QLatin1String(c.nom));
        EXPECT_EQ(c.forme->windowTitle(), QString::fromUtf8(c.titre));
        EXPECT_EQ(c.forme->size(), c.client) << c.nom;
        EXPECT_FALSE(c.forme->isVisible()) << c.nom;
    }
    // The home window's caption is the decoded title, not the form's own.
    EXPECT_EQ(MainF->windowTitle(), QStringLiteral("Kinovex version 1.0"));
    MainF->layout()->activate();
    EXPECT_EQ(MainF->centralWidget()->size(), QSize(461, 352));
    EXPECT_EQ(MainF->l1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(MainF->l1->cursor().hotSpot(), QPoint(0, 0));
    EXPECT_EQ(MainF->l7->cursor().shape(), Qt::BitmapCursor) << "the slope's line";
    EXPECT_EQ(MainF->l8->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FormesTestF, EachModuleRowNamesItsOwnWindowAndTheSettingsRememberItsSection)
{
    Demarre(false);
    QStringList attendues = {QStringLiteral("MainF")};
    for (const TModule& m : Modules()) {
        ASSERT_NE(m.Forme(), nullptr) << m.Description->Nom;
        EXPECT_EQ(m.Forme()->objectName(), QLatin1String(m.Description->Nom)) << "the row's description is the window's";
        EXPECT_EQ(ModuleDe(m.Forme()), &m);
        if (m.Description->Section) {
            EXPECT_EQ(QLatin1String(m.Description->Section), m.Forme()->objectName());
            attendues << QLatin1String(m.Description->Section);
        }
    }
    EXPECT_EQ(ModuleDe(MainF), nullptr);
    // A section the settings file keeps and no window fills, or a window whose place is lost.
    QStringList memorisees;
    for (const TFenetreMemorisee& f : FenetresMemorisees())
        memorisees << QLatin1String(f.Section);
    memorisees.sort();
    attendues.sort();
    EXPECT_EQ(memorisees, attendues);
}

TEST_F(FormesTestF, TheSplashShowsOnlyWhenWanted)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=0\r\n");
    Demarre();
    EXPECT_TRUE(SplashF->isVisible());
    EXPECT_EQ(SplashF->StopTimer.interval(), 7000);
    QTest::mouseClick(SplashF->Zone, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(SplashF->isVisible());
    EXPECT_FALSE(SplashF->StopTimer.isActive());
}

TEST_F(FormesTestF, TheTipWaitsForTheSplash)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=1\r\n");
    Demarre();
    ASSERT_TRUE(MainF->TipTimer.isActive());
    EXPECT_EQ(MainF->TipTimer.interval(), 500);
    MainF->TipTimerTimer();  // the splash is still up: nothing yet
    EXPECT_TRUE(MainF->TipTimer.isActive());
    SplashF->ZoneClick();
    bool vue = false;
    RepondModal([&vue](QWidget* m) { vue = m == TipF; TipF->reject(); });
    MainF->TipTimerTimer();
    EXPECT_TRUE(vue);
    EXPECT_FALSE(MainF->TipTimer.isActive());
}

// Only the home window exists once it is up; a window is built when first
// used, tied to the others and placed as the settings file gave it.
TEST_F(FormesTestF, AWindowIsBuiltWhenFirstUsedAndTakesItsPlaceThen)
{
    EcritFichier("[RoueF]\r\nX=50\r\nY=60\r\nW=520\r\nH=380\r\nMaxis=0\r\n"
                 "[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre();
    const QWidget* avant[] = {SplashF.Existante(), OptionF.Existante(), CouleurF.Existante(), ChuteF.Existante(),
                              BlocF.Existante(),   RoueF.Existante(),   TipF.Existante(),     AboutF.Existante(),
                              PlumeF.Existante(),  BalleF.Existante(),  DisqueF.Existante()};
    for (const QWidget* f : avant)
        EXPECT_EQ(f, nullptr) << f->objectName().toStdString();

    MainF->m1->trigger();  // "&Roue de bicyclette"
    ASSERT_NE(RoueF.Existante(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(RoueF));
    EXPECT_EQ(RoueF->frameGeometry(), QRect(50, 60, 520, 380));
    EXPECT_EQ(DisqueF.Existante(), nullptr) << "only the window asked for";
    // Tied as if it had always been there: its close brings the home window back.
    Controle<TSpeedButton>(RoueF, "CloseBout")->click();
    EXPECT_TRUE(MainF->isVisible());
}

// Qt's print library does not come with the start-up, nor with a module
// window: the first print brings it, and prints.
TEST_F(FormesTestF, ThePrintLibraryComesWithTheFirstPrint)
{
    const auto chargee = [] {
        QFile cartes(QStringLiteral("/proc/self/maps"));
        return cartes.open(QIODevice::ReadOnly) && cartes.readAll().contains("libQt6PrintSupport");
    };
    Demarre();
    EXPECT_FALSE(chargee());
    Ouvre(BalleF);
    EXPECT_FALSE(chargee());
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("page.pdf"));
    ASSERT_TRUE(BalleF->ImprimePdf(chemin, false));
    EXPECT_TRUE(chargee());
    QFile pdf(chemin);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
}

// A window never opened writes its section back as it was read, a maximised one too;
// one opened writes where it is.
TEST_F(FormesTestF, TheExitSaveWritesTheSectionsOfWindowsNeverOpenedAsRead)
{
    const QByteArray roue = "[RoueF]\r\nX=70\r\nY=80\r\nW=540\r\nH=390\r\nMaxis=0\r\n";
    const QByteArray balle = "[BalleF]\r\nX=0\r\nY=0\r\nW=-1\r\nH=-1\r\nMaxis=1\r\n";
    const QByteArray disque = "[DisqueF]\r\nX=300\r\nY=200\r\nW=480\r\nH=360\r\nMaxis=0\r\n";
    const QByteArray chute = "[ChuteF]\r\nX=5\r\nY=6\r\nW=450\r\nH=500\r\nMaxis=0\r\n";
    EcritFichier("[MainF]\r\nX=20\r\nY=30\r\nW=520\r\nH=420\r\nMaxis=0\r\n" + roue + balle + disque + chute +
                 "[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre();
    Ouvre(DisqueF);
    DisqueF->move(DisqueF->pos() + QPoint(10, 0));
    Controle<TSpeedButton>(DisqueF, "CloseBout")->click();
    MainF->m5->trigger();  // "&Quitter"
    const QByteArray ecrit = LitFichier();
    EXPECT_TRUE(ecrit.contains("[MainF]\r\nX=20\r\nY=30\r\nW=520\r\nH=420\r\nMaxis=0\r\n")) << ecrit.constData();
    for (const QByteArray& section : {roue, balle, chute})
        EXPECT_TRUE(ecrit.contains(section)) << section.constData() << ecrit.constData();
    EXPECT_TRUE(ecrit.contains("[DisqueF]\r\nX=310\r\nY=200\r\n")) << ecrit.constData();
    for (const QWidget* f : std::initializer_list<const QWidget*>{RoueF.Existante(), BalleF.Existante(), ChuteF.Existante()})
        EXPECT_EQ(f, nullptr) << "the save builds no window";
}

TEST(Instance, OneCopyAtATimeAndAStaleLockDoesNotCount)
{
    QTemporaryDir dossier;
    const QByteArray ancien = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier.path()));
    const QString programme = QCoreApplication::applicationFilePath();
    auto verrous = [&] { return QDir(dossier.path()).entryList({QStringLiteral("kinovex-*.lock")}, QDir::Files); };
    QString verrou;
    QByteArray contenu;
    {
        TInstanceUnique premier(programme);
        ASSERT_TRUE(premier.Acquiert());
        TInstanceUnique second(programme);
        EXPECT_FALSE(second.Acquiert());
        ASSERT_EQ(verrous().size(), 1);
        verrou = dossier.path() + QLatin1Char('/') + verrous().first();
        QFile f(verrou);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        contenu = f.readAll();
    }
    EXPECT_TRUE(verrous().isEmpty());

    // The lock of a copy that crashed: its process no longer runs.
    QList<QByteArray> lignes = contenu.split('\n');
    lignes[0] = "999999";
    QFile mort(verrou);
    ASSERT_TRUE(mort.open(QIODevice::WriteOnly));
    mort.write(lignes.join('\n'));
    mort.close();
    TInstanceUnique apres(programme);
    EXPECT_TRUE(apres.Acquiert());
    qputenv("XDG_RUNTIME_DIR", ancien);
}

namespace {
// Environment variables changed for one test, given back at its end.
class TEnvironnement {
public:
    ~TEnvironnement()
    {
        for (const auto& [nom, valeur] : anciens_)
            valeur ? qputenv(nom, *valeur) : qunsetenv(nom);
    }
    void Pose(const char* nom, const QString& valeur)
    {
        Garde(nom);
        valeur.isNull() ? qunsetenv(nom) : qputenv(nom, QFile::encodeName(valeur));
    }

private:
    void Garde(const char* nom)
    {
        for (const auto& a : anciens_)
            if (a.first == nom)
                return;
        anciens_.emplace_back(nom, qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt);
    }
    std::vector<std::pair<const char*, std::optional<QByteArray>>> anciens_;
};
}  // namespace

TEST(Instance, TheLockLivesOnlyInAFolderTheUserAloneWrites)
{
    QTemporaryDir temporaire;
    const QString d = temporaire.path();
    const bool root = ::geteuid() == 0;
    for (const char* sous : {"tmp", "partage", "autrui", "cache2", "cache3"})
        ASSERT_TRUE(QDir(d).mkdir(QLatin1String(sous)));
    ::chmod(QFile::encodeName(d + "/partage").constData(), 0777);
    ::chmod(QFile::encodeName(d + "/autrui").constData(), 0700);
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(d + "/autrui").constData(), 65534, 65534), 0);
    }
    QFile::link(d + "/tmp", d + "/cache2/kinovex");
    QDir(d).mkdir(QStringLiteral("cache3/kinovex"));
    ::chmod(QFile::encodeName(d + "/cache3/kinovex").constData(), 0777);

    TEnvironnement env;
    env.Pose("TMPDIR", d + "/tmp");
    env.Pose("XDG_CONFIG_HOME", d + "/config");
    const QString programme = QCoreApplication::applicationFilePath();

    // Another account got to the shared temporary folder first: the name Qt
    // would give a missing runtime folder, and a lock of ours held there.
    if (const passwd* pw = ::getpwuid(::geteuid()))
        QFile(d + "/tmp/runtime-" + QFile::decodeName(pw->pw_name)).open(QIODevice::WriteOnly);
    env.Pose("XDG_RUNTIME_DIR", d + "/tmp");
    TInstanceUnique autre(programme);
    ASSERT_TRUE(autre.Acquiert());

    const struct {
        QString runtime, cache, attendu;
    } cas[] = {
        {QString(), d + "/cache", d + "/cache/kinovex"},
        {QString(), d + "/cache/", d + "/cache/kinovex"},
        {QStringLiteral("tmp"), d + "/cache", d + "/cache/kinovex"},  // not absolute
        {d + "/partage", d + "/cache", d + "/cache/kinovex"},
        {root ? d + "/autrui" : QString(), d + "/cache", d + "/cache/kinovex"},
        {QString(), d + "/cache2", d + "/config/kinovex"},  // a link to a folder
        {QString(), d + "/cache3", d + "/config/kinovex"},  // a folder others may write
    };
    for (const auto& c : cas) {
        SCOPED_TRACE((c.runtime + QStringLiteral(" | ") + c.cache).toStdString());
        env.Pose("XDG_RUNTIME_DIR", c.runtime);
        env.Pose("XDG_CACHE_HOME", c.cache);
        TInstanceUnique instance(programme);
        EXPECT_EQ(QFileInfo(instance.Chemin()).absolutePath().toStdString(), c.attendu.toStdString());
        EXPECT_TRUE(instance.Acquiert());
        EXPECT_EQ(QFileInfo(c.attendu).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What stands at the lock's name in the user's own folder and is not the
    // user's plain file is removed, never followed nor read.
    const QString prive = d + "/prive";
    ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("prive")));
    ::chmod(QFile::encodeName(prive).constData(), 0700);
    env.Pose("XDG_RUNTIME_DIR", prive);
    const QString nom = QFileInfo(autre.Chemin()).fileName();
    QFile cible(d + "/cible");
    ASSERT_TRUE(cible.open(QIODevice::WriteOnly));
    cible.write("garde\n");
    cible.close();
    const auto lien = [&] { return QFile::link(d + "/cible", prive + "/" + nom); };
    const auto fifo = [&] { return ::mkfifo(QFile::encodeName(prive + "/" + nom).constData(), 0600) == 0; };
    const auto etranger = [&] {
        QFile f(prive + "/" + nom);
        return f.open(QIODevice::WriteOnly) && f.write("1\nkinovex\nailleurs\n") > 0 &&
               ::chown(QFile::encodeName(f.fileName()).constData(), 65534, 65534) == 0;
    };
    std::vector<std::pair<const char*, std::function<bool()>>> intrus = {{"lien", lien}, {"fifo", fifo}};
    if (root)
        intrus.emplace_back("fichier d'autrui", etranger);
    for (const auto& [quoi, pose] : intrus) {
        SCOPED_TRACE(quoi);
        ASSERT_TRUE(pose());
        TInstanceUnique instance(programme);
        ASSERT_EQ(instance.Chemin().toStdString(), (prive + "/" + nom).toStdString());
        EXPECT_TRUE(instance.Acquiert());
        const QFileInfo verrou(instance.Chemin());
        EXPECT_TRUE(verrou.isFile() && !verrou.isSymLink());
        EXPECT_EQ(verrou.ownerId(), ::geteuid());
    }
    QFile relue(d + "/cible");
    ASSERT_TRUE(relue.open(QIODevice::ReadOnly));
    EXPECT_EQ(relue.readAll(), "garde\n");
}


namespace {
// Everything under `racine` given to nobody, so that a child of nobody's finds its own folders.
void DonneAPersonne(const QString& racine)
{
    const QByteArray r = QFile::encodeName(racine);
    ASSERT_EQ(::lchown(r.constData(), Personne, Personne), 0);
    for (const auto& e : std::filesystem::recursive_directory_iterator(r.constData()))
        ASSERT_EQ(::lchown(e.path().c_str(), Personne, Personne), 0);
}

// A small tmpfs at `dossier`, filled up; false where no mount can be made here.
bool MonteDisquePlein(const QString& dossier)
{
    const QByteArray d = QFile::encodeName(dossier);
    if (::geteuid() != 0 || ::mount("kinovex", d.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        return false;
    QFile plein(dossier + QStringLiteral("/plein"));
    if (plein.open(QIODevice::WriteOnly))
        while (plein.write(QByteArray(4096, 'x')) > 0 && plein.flush()) {
        }
    return true;
}
}  // namespace

// The lock blocks a start only when another copy that runs holds it. A lock
// that cannot be made (a folder read-only, closed, full, a folder at the lock's
// name) is made in the next place, and with none the copy starts anyway and
// says why; a lock nobody holds (a dead copy's, read-only or garbage) goes at once.
TEST(Instance, OnlyALiveHolderBlocksAStart)
{
    const QString programme = QCoreApplication::applicationFilePath();
    struct Cas {
        const char* nom;
        std::function<bool(const QString& d, const QString& verrou)> pose;
        const char* lieu;  // the lock's folder under d; empty: no lock, and a reason
    };
    const auto ecrit = [](const QString& chemin, const QByteArray& octets, int mode) {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() &&
               ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
    };
    const auto mode = [](const QString& chemin, int m) { return ::chmod(QFile::encodeName(chemin).constData(), m) == 0; };
    const Cas cas[] = {
        {"runtime read-only", [&](const QString& d, const QString&) { return mode(d + "/run", 0500); }, "cache/kinovex"},
        {"runtime closed", [&](const QString& d, const QString&) { return mode(d + "/run", 0); }, "cache/kinovex"},
        {"every place read-only",
         [&](const QString& d, const QString&) {
             return QDir().mkpath(d + "/cache/kinovex") && QDir().mkpath(d + "/config/kinovex") &&
                    mode(d + "/cache/kinovex", 0500) && mode(d + "/config/kinovex", 0500) && mode(d + "/run", 0500);
         },
         ""},
        {"stale and read-only",
         [&](const QString&, const QString& v) { return ecrit(v, "999999\nkinovex\nailleurs\n", 0444); }, "run"},
        {"garbage", [&](const QString&, const QString& v) { return ecrit(v, "\x01garbage\n\n", 0600); }, "run"},
        // Not even readable by its owner: it blocked every start as a running copy.
        {"stale and of mode 000", [&](const QString&, const QString& v) { return ecrit(v, "999999\nkinovex\nailleurs\n", 0); },
         "run"},
        {"a folder at its name", [&](const QString&, const QString& v) { return QDir().mkdir(v); }, "cache/kinovex"},
        {"no place of one's own",
         [&](const QString& d, const QString&) {
             return QDir().mkpath(d + "/cache/kinovex") && QDir().mkpath(d + "/config/kinovex") &&
                    mode(d + "/cache/kinovex", 0777) && mode(d + "/config/kinovex", 0777) && mode(d + "/run", 0777);
         },
         ""},
        {"runtime full", [&](const QString& d, const QString&) { return MonteDisquePlein(d + "/run"); },
         "cache/kinovex"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir temporaire;
        const QString d = temporaire.path();
        ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("run")));
        ::chmod(QFile::encodeName(d + "/run").constData(), 0700);
        TEnvironnement env;
        env.Pose("XDG_RUNTIME_DIR", d + "/run");
        env.Pose("XDG_CACHE_HOME", d + "/cache");
        env.Pose("XDG_CONFIG_HOME", d + "/config");
        const QString nom = QFileInfo(TInstanceUnique(programme).Chemin()).fileName();
        if (!c.pose(d, d + "/run/" + nom)) {
            std::printf("(%s: cannot be set up here, no tmpfs may be mounted: skipped)\n", c.nom);
            continue;
        }
        if (::geteuid() == 0)
            DonneAPersonne(d);
        const QString attendu = *c.lieu ? d + "/" + QLatin1String(c.lieu) : QString();
        const int code = EnUtilisateur({}, [&] {
            TInstanceUnique premier(programme);
            if (!premier.Acquiert())
                return 1;
            if (QFileInfo(premier.Chemin()).absolutePath() != attendu && premier.Chemin() != attendu)
                return 2;
            if (premier.Raison().isEmpty() != !attendu.isEmpty())
                return 3;
            // Where a lock could be made, a second copy never runs beside the first.
            TInstanceUnique second(programme);
            if (second.Acquiert() == !attendu.isEmpty())
                return 4;
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: blocked; 2: lock elsewhere; 3: reason wrong; 4: second copy wrong; 90: no user";
        ::umount2(QFile::encodeName(d + "/run").constData(), MNT_DETACH);
        ::chmod(QFile::encodeName(d + "/run").constData(), 0700);
    }
}
