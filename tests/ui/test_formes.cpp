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
#include "SectionsModules.h"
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

// Checks the program's windows as a start leaves them, and the lock that lets one copy run at a
// time. The window tests go through a fixture: where a test needs given settings it writes them
// with EcritFichier before Demarre, then works on the forms through their global names. Using a
// form through its name builds it if need be, while Existante() only looks. The lock tests point
// the XDG variables at temporary folders before they construct a TInstanceUnique, since the lock's
// place follows from those variables. The last of them runs its checks in a child process under
// another user and gets the verdict back as a number.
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
    // Every module window, from its row's description.
    for (const TModule& m : Modules()) {
        const TDescriptionModule& d = *m.Description;
        SCOPED_TRACE(d.Nom);
        const QWidget* f = m.Forme();
        EXPECT_EQ(f->objectName(), QLatin1String(d.Nom));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(d.Titre));
        EXPECT_EQ(f->size(), QSize(d.Largeur, d.Hauteur));
        EXPECT_FALSE(f->isVisible());
    }
    // The home window's caption is the decoded title, not the form's own.
    EXPECT_EQ(MainF->windowTitle(), QStringLiteral("Kinovex version 1.0"));
    MainF->layout()->activate();
    EXPECT_EQ(MainF->centralWidget()->size(), QSize(461, 352));
    for (const TMainF::TLanceur& l : MainF->Lanceurs) {
        EXPECT_EQ(l.Ligne->cursor().shape(), Qt::BitmapCursor) << l.Module->Description->Nom;
        EXPECT_EQ(l.Ligne->cursor().hotSpot(), QPoint(0, 0));
    }
    EXPECT_EQ(Controle(MainF, "l7")->cursor().shape(), Qt::BitmapCursor) << "the slope's line";
    for (const TLabel* l : MainF->findChildren<TLabel*>())
        if (l->text().startsWith(QStringLiteral(" Non utilisé"))) {
            EXPECT_EQ(l->cursor().shape(), Qt::ArrowCursor) << "a grey line";
        }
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
    // What the build read from the sources for the tests that cannot link the table.
    std::vector<std::string> lues = {"MainF"};
    lues.insert(lues.end(), SectionsModules.begin(), SectionsModules.end());
    EXPECT_EQ(lues, SectionsMemorisees());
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
    // In milliseconds: the splash stays seven seconds unless a click ends it sooner.
    EXPECT_EQ(SplashF->StopTimer.interval(), 7000);
    QTest::mouseClick(SplashF->Zone, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(SplashF->isVisible());
    // The click has to stop the timer as well as hide the window, or the timer would still fire
    // for a splash already gone.
    EXPECT_FALSE(SplashF->StopTimer.isActive());
}

TEST_F(FormesTestF, TheTipWaitsForTheSplash)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=1\r\n");
    Demarre();
    ASSERT_TRUE(MainF->TipTimer.isActive());
    EXPECT_EQ(MainF->TipTimer.interval(), 500);
    // The handler is called directly, so the test does not wait for the 500 ms tick. As long as
    // the splash is visible the timer must stay active, since a later tick is what shows the tip.
    MainF->TipTimerTimer();  // the splash is still up: nothing yet
    EXPECT_TRUE(MainF->TipTimer.isActive());
    SplashF->ZoneClick();
    bool vue = false;
    // Set up before the tick below, because a modal window holds its caller until it is closed:
    // the answer notes whether the window is the tip, then closes it with reject().
    RepondModal([&vue](QWidget* m) { vue = m == TipF; TipF->reject(); });
    MainF->TipTimerTimer();
    EXPECT_TRUE(vue);
    // The tick that shows the tip also ends the timer, so the tip comes once per start.
    EXPECT_FALSE(MainF->TipTimer.isActive());
}

// Only the home window exists once it is up; a window is built when first
// used, tied to the others and placed as the settings file gave it.
TEST_F(FormesTestF, AWindowIsBuiltWhenFirstUsedAndTakesItsPlaceThen)
{
    EcritFichier("[RoueF]\r\nX=50\r\nY=60\r\nW=520\r\nH=380\r\nMaxis=0\r\n"
                 "[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre();
    std::vector<const QWidget*> avant = {SplashF.Existante(), OptionF.Existante(), CouleurF.Existante(),
                                         TipF.Existante(), AboutF.Existante(), PlumeF.Existante()};
    for (const TModule& m : Modules())
        avant.push_back(m.Existante());
    for (const QWidget* f : avant)
        EXPECT_EQ(f, nullptr) << f->objectName().toStdString();

    Controle<QAction>(MainF, "m1")->trigger();  // "&Roue de bicyclette"
    ASSERT_NE(RoueF.Existante(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(RoueF));
    EXPECT_EQ(RoueF->frameGeometry(), QRect(50, 60, 520, 380));
    EXPECT_EQ(DisqueF.Existante(), nullptr) << "only the window asked for";
    // Tied as if it had always been there: its close brings the home window back.
    Controle<TSpeedButton>(RoueF, "CloseBout")->click();
    EXPECT_TRUE(MainF->isVisible());
}

// A window never opened writes its section back as it was read, a maximised one too;
// one opened writes where it is.
TEST_F(FormesTestF, TheExitSaveWritesTheSectionsOfWindowsNeverOpenedAsRead)
{
    const QByteArray roue = "[RoueF]\r\nX=70\r\nY=80\r\nW=540\r\nH=390\r\nMaxis=0\r\n";
    // The maximised case: its -1 sizes and its Maxis=1 must come back exactly as they were read.
    const QByteArray balle = "[BalleF]\r\nX=0\r\nY=0\r\nW=-1\r\nH=-1\r\nMaxis=1\r\n";
    const QByteArray disque = "[DisqueF]\r\nX=300\r\nY=200\r\nW=480\r\nH=360\r\nMaxis=0\r\n";
    const QByteArray chute = "[ChuteF]\r\nX=5\r\nY=6\r\nW=450\r\nH=500\r\nMaxis=0\r\n";
    EcritFichier("[MainF]\r\nX=20\r\nY=30\r\nW=520\r\nH=420\r\nMaxis=0\r\n" + roue + balle + disque + chute +
                 "[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre();
    Ouvre(DisqueF);
    // Ten pixels to the right turns the X=300 read from the file into the X=310 expected below,
    // which tells a section written from the window apart from one copied as read.
    DisqueF->move(DisqueF->pos() + QPoint(10, 0));
    Controle<TSpeedButton>(DisqueF, "CloseBout")->click();
    // Quitting is what writes the settings file, so the file is read only after this.
    MainF->m5->trigger();  // "&Quitter"
    const QByteArray ecrit = LitFichier();
    EXPECT_TRUE(ecrit.contains("[MainF]\r\nX=20\r\nY=30\r\nW=520\r\nH=420\r\nMaxis=0\r\n")) << ecrit.constData();
    for (const QByteArray& section : {roue, balle, chute})
        EXPECT_TRUE(ecrit.contains(section)) << section.constData() << ecrit.constData();
    EXPECT_TRUE(ecrit.contains("[DisqueF]\r\nX=310\r\nY=200\r\n")) << ecrit.constData();
    for (const QWidget* f : std::initializer_list<const QWidget*>{RoueF.Existante(), BalleF.Existante(), ChuteF.Existante()})
        EXPECT_EQ(f, nullptr) << "the save builds no window";
}

namespace {
QString SansLien(const QString& chemin)
{
    return QFileInfo(chemin).canonicalFilePath();
}

bool Ecrit(const QString& chemin, const QByteArray& octets, int mode = 0600)
{
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size() &&
           ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
}

bool Mode(const QString& chemin, int mode)
{
    return ::chmod(QFile::encodeName(chemin).constData(), mode) == 0;
}

// The user's cache as the account database names it, where a lock goes when
// the settings folder takes none; empty when this account has no home to make it in.
QString CacheDuCompte()
{
    const passwd* compte = ::getpwuid(::geteuid());
    if (!compte || !compte->pw_dir || !QFileInfo(QFile::decodeName(compte->pw_dir)).isWritable())
        return {};
    return SansLien(QFile::decodeName(compte->pw_dir)) + QStringLiteral("/.cache/kinovex");
}
}  // namespace

TEST(Instance, OneCopyAtATimeAndAStaleLockDoesNotCount)
{
    QTemporaryDir dossier;
    const QString options = dossier.path() + QStringLiteral("/Kinovex.ini");
    const QString prive = SansLien(dossier.path()) + QStringLiteral("/kinovex");
    auto verrous = [&] { return QDir(prive).entryList({QStringLiteral("kinovex-*.lock")}, QDir::Files); };
    QString verrou;
    {
        TInstanceUnique premier(options);
        ASSERT_TRUE(premier.Acquiert());
        TInstanceUnique second(options);
        EXPECT_FALSE(second.Acquiert());
        ASSERT_EQ(verrous().size(), 1);
        verrou = prive + QLatin1Char('/') + verrous().first();
    }
    EXPECT_TRUE(verrous().isEmpty());

    // The lock of a copy that crashed: no process holds it.
    ASSERT_TRUE(Ecrit(verrou, "999999\nkinovex\nailleurs\n"));
    TInstanceUnique apres(options);
    EXPECT_TRUE(apres.Acquiert());
}

// Copies started at the same moment: one of them runs.
TEST(Instance, FortyCopiesStartedTogetherGiveOne)
{
    QTemporaryDir dossier;
    const QString options = dossier.path() + QStringLiteral("/Kinovex.ini");
    for (int tour = 0; tour < 5; ++tour) {
        int depart[2], reponses[2], fin[2];
        ASSERT_EQ(::pipe(depart), 0);
        ASSERT_EQ(::pipe(reponses), 0);
        ASSERT_EQ(::pipe(fin), 0);
        std::vector<pid_t> copies;
        for (int i = 0; i < 40; ++i) {
            const pid_t copie = ::fork();
            if (copie == 0) {
                ::close(depart[1]);
                ::close(fin[1]);
                char octet;
                [[maybe_unused]] ssize_t n = ::read(depart[0], &octet, 1);  // all at once, when the pipe closes
                TInstanceUnique instance(options);
                const char reponse = instance.Acquiert() ? '1' : '0';
                n = ::write(reponses[1], &reponse, 1);
                n = ::read(fin[0], &octet, 1);  // the lock held until every copy has answered
                ::_exit(0);
            }
            ASSERT_GT(copie, 0);
            copies.push_back(copie);
        }
        ::close(depart[0]);
        ::close(depart[1]);
        ::close(reponses[1]);
        int lancees = 0, reponsesLues = 0;
        char octet;
        while (reponsesLues < 40 && ::read(reponses[0], &octet, 1) == 1) {
            ++reponsesLues;
            lancees += octet == '1';
        }
        ::close(fin[1]);
        for (const pid_t copie : copies)
            ::waitpid(copie, nullptr, 0);
        ::close(fin[0]);
        ::close(reponses[0]);
        EXPECT_EQ(reponsesLues, 40);
        EXPECT_EQ(lancees, 1) << "round " << tour;
    }
}

namespace {
// Environment variables changed for one test, given back at its end.
class TEnvironnement {
public:
    // A variable that was not set at first is removed again rather than left empty, as the two are
    // not the same to a program that reads it.
    ~TEnvironnement()
    {
        for (const auto& [nom, valeur] : anciens_)
            valeur ? qputenv(nom, *valeur) : qunsetenv(nom);
    }
    // A null string removes the variable, while an empty one would set it to nothing. The table of
    // cases below uses QString() in this way for "no runtime folder".
    void Pose(const char* nom, const QString& valeur)
    {
        // Has to come before the change, or the value kept would be the new one.
        Garde(nom);
        valeur.isNull() ? qunsetenv(nom) : qputenv(nom, QFile::encodeName(valeur));
    }

private:
    void Garde(const char* nom)
    {
        for (const auto& a : anciens_)
            if (a.first == nom)
                return;
        // nullopt records that the variable did not exist, which an empty QByteArray could not
        // tell from one set to nothing.
        anciens_.emplace_back(nom, qEnvironmentVariableIsSet(nom) ? std::optional(qgetenv(nom)) : std::nullopt);
    }
    // The names are kept as bare pointers, so they must outlive this object; string literals do.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> anciens_;
};
}  // namespace

// The lock is the settings file's: a copy that reaches the same file, by
// whatever path and in whatever environment, finds the same lock held; another file has its own.
TEST(Instance, OneLockPerSettingsFileWhateverTheEnvironment)
{
    QTemporaryDir temporaire;
    const QString d = SansLien(temporaire.path());
    for (const char* sous : {"config", "run", "autre", "etranger"})
        ASSERT_TRUE(QDir(d).mkdir(QLatin1String(sous)));
    ASSERT_TRUE(Mode(d + "/run", 0700));
    const QString options = d + "/config/Kinovex.ini";
    ASSERT_TRUE(Ecrit(options, "[General]\r\n"));
    ASSERT_TRUE(QFile::link(d + "/config", d + "/lien"));
    ASSERT_TRUE(QFile::link(options, d + "/autre/Kinovex.ini"));
    const bool root = ::geteuid() == 0;
    if (root) {
        // Another account's link at the settings file is never followed, for the lock neither.
        ASSERT_TRUE(QFile::link(options, d + "/etranger/Kinovex.ini"));
        ASSERT_EQ(::lchown(QFile::encodeName(d + "/etranger/Kinovex.ini").constData(), Personne, Personne), 0);
    }

    TEnvironnement env;
    env.Pose("XDG_RUNTIME_DIR", d + "/run");
    env.Pose("XDG_CACHE_HOME", d + "/cache");
    TInstanceUnique premier(options);
    ASSERT_TRUE(premier.Acquiert());
    EXPECT_EQ(QFileInfo(premier.Chemin()).path().toStdString(), (d + "/config/kinovex").toStdString());
    EXPECT_EQ(QFileInfo(d + "/config/kinovex").permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    const struct {
        const char* nom;
        QString options, runtime, cache, maison;
        bool meme;  // the same settings file as the first copy's
    } cas[] = {
        {"no runtime folder", options, QString(), d + "/cache", qEnvironmentVariable("HOME"), true},
        {"another runtime folder and cache", options, d + "/autre", d + "/autre", qEnvironmentVariable("HOME"), true},
        {"no cache nor home", options, d + "/run", QString(), QString(), true},
        {"through a link to its folder", d + "/lien/Kinovex.ini", d + "/run", d + "/cache", QString(), true},
        {"through dots", d + "/autre/../config/./Kinovex.ini", d + "/run", d + "/cache", QString(), true},
        {"through the user's own link to it", d + "/autre/Kinovex.ini", d + "/run", d + "/cache", QString(), true},
        {"another file in its folder", d + "/config/Autre.ini", d + "/run", d + "/cache", QString(), false},
        {"another account's link to it", root ? d + "/etranger/Kinovex.ini" : QString(), QString(), QString(),
         QString(), false},
    };
    for (const auto& c : cas) {
        if (c.options.isEmpty())
            continue;
        SCOPED_TRACE(c.nom);
        env.Pose("XDG_RUNTIME_DIR", c.runtime);
        env.Pose("XDG_CACHE_HOME", c.cache);
        env.Pose("HOME", c.maison);
        TInstanceUnique second(c.options);
        EXPECT_EQ(second.Chemin() == premier.Chemin(), c.meme) << second.Chemin().toStdString();
        EXPECT_EQ(second.Acquiert(), !c.meme);
    }
}

// What stands at the lock's name in the user's own folder and is not the
// user's plain file is removed, never followed nor read.
TEST(Instance, SomethingElseAtTheLocksNameGoesUnread)
{
    QTemporaryDir temporaire;
    const QString d = SansLien(temporaire.path());
    const QString options = d + "/Kinovex.ini";
    const QString nom = TInstanceUnique(options).Chemin();
    ASSERT_TRUE(QDir().mkpath(d + "/kinovex"));
    ASSERT_TRUE(Mode(d + "/kinovex", 0700));
    ASSERT_TRUE(Ecrit(d + "/cible", "garde\n"));
    const auto lien = [&] { return QFile::link(d + "/cible", nom); };
    const auto fifo = [&] { return ::mkfifo(QFile::encodeName(nom).constData(), 0600) == 0; };
    const auto etranger = [&] {
        return Ecrit(nom, "1\nkinovex\nailleurs\n") &&
               ::chown(QFile::encodeName(nom).constData(), Personne, Personne) == 0;
    };
    std::vector<std::pair<const char*, std::function<bool()>>> intrus = {{"lien", lien}, {"fifo", fifo}};
    if (::geteuid() == 0)
        intrus.emplace_back("fichier d'autrui", etranger);
    for (const auto& [quoi, pose] : intrus) {
        SCOPED_TRACE(quoi);
        ASSERT_TRUE(pose());
        TInstanceUnique instance(options);
        EXPECT_TRUE(instance.Acquiert());
        ASSERT_EQ(instance.Chemin().toStdString(), nom.toStdString());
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
    // lchown changes a link itself and not what it points to, so nothing outside the tree changes
    // hands. A failed ASSERT leaves only this function; the test that called it goes on.
    ASSERT_EQ(::lchown(r.constData(), Personne, Personne), 0);
    for (const auto& e : std::filesystem::recursive_directory_iterator(r.constData()))
        ASSERT_EQ(::lchown(e.path().c_str(), Personne, Personne), 0);
}

// A small tmpfs at `dossier`, filled up; false where no mount can be made here.
bool MonteDisquePlein(const QString& dossier)
{
    const QByteArray d = QFile::encodeName(dossier);
    // Mounting needs root, and the user is tested first so that others do not even try. Mode 0700
    // keeps the mounted folder as private as the one it covers.
    if (::geteuid() != 0 || ::mount("kinovex", d.constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
        return false;
    QFile plein(dossier + QStringLiteral("/plein"));
    // At 64k no more than sixteen blocks of 4096 bytes fit. The flush in each round matters:
    // write() alone may only fill QFile's buffer and succeed on a full disk.
    if (plein.open(QIODevice::WriteOnly))
        while (plein.write(QByteArray(4096, 'x')) > 0 && plein.flush()) {
        }
    return true;
}
}  // namespace

// The lock blocks a start only when another copy that runs holds it. A lock
// that cannot be made beside the settings file (a folder read-only, closed,
// another account's, a folder at the lock's name) is made in the user's
// cache, and with none the copy starts anyway and says why; a lock nobody
// holds (a dead copy's, read-only or garbage) goes at once.
TEST(Instance, OnlyALiveHolderBlocksAStart)
{
    enum TLieu { Options, Cache };
    struct Cas {
        const char* nom;
        std::function<bool(const QString& d, const QString& verrou)> pose;
        TLieu lieu;
        bool autreCompte = false;  // the settings folder another account's (root only)
    };
    const QByteArray perime = "999999\nkinovex\nailleurs\n";  // a copy long gone
    const Cas cas[] = {
        {"settings folder read-only",
         [&](const QString& d, const QString&) {
             return QDir().rmdir(d + "/config/kinovex") && Mode(d + "/config", 0500);
         },
         Cache},
        {"settings folder closed", [&](const QString& d, const QString&) { return Mode(d + "/config", 0); }, Cache},
        {"stale and read-only", [&](const QString&, const QString& v) { return Ecrit(v, perime, 0444); }, Options},
        {"garbage", [&](const QString&, const QString& v) { return Ecrit(v, "\x01garbage\n\n"); }, Options},
        // Not even readable by its owner: it blocked every start as a running copy.
        {"stale and of mode 000", [&](const QString&, const QString& v) { return Ecrit(v, perime, 0); }, Options},
        {"a folder at its name", [&](const QString&, const QString& v) { return QDir().mkdir(v); }, Cache},
        {"its folder others may write",
         [&](const QString& d, const QString&) { return Mode(d + "/config/kinovex", 0777); }, Cache},
        {"its folder a link",
         [&](const QString& d, const QString&) {
             return QDir(d + "/config/kinovex").removeRecursively() &&
                    QFile::link(d + "/tmp", d + "/config/kinovex");
         },
         Cache},
        // The lock's file is empty: a full disk still takes it.
        {"settings folder full", [&](const QString& d, const QString&) { return MonteDisquePlein(d + "/config"); },
         Options},
        {"settings folder another account's",
         [&](const QString& d, const QString&) {
             return ::geteuid() == 0 && QDir(d + "/config/kinovex").removeRecursively();
         },
         Cache, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir temporaire;
        const QString d = SansLien(temporaire.path());
        for (const char* sous : {"config/kinovex", "tmp"})
            ASSERT_TRUE(QDir(d).mkpath(QLatin1String(sous)));
        ASSERT_TRUE(Mode(d + "/config/kinovex", 0700));
        const QString options = d + "/config/Kinovex.ini";
        const QString verrou = TInstanceUnique(options).Chemin();
        if (!c.pose(d, verrou)) {
            std::printf("(%s: cannot be set up here: skipped)\n", c.nom);
            continue;
        }
        if (::geteuid() == 0)
            DonneAPersonne(d);
        if (c.autreCompte) {
            ASSERT_EQ(::chown(QFile::encodeName(d + "/config").constData(), 0, 0), 0);
        }
        const int code = EnUtilisateur({}, [&] {
            // Without a home of one's own (nobody's), no lock at all.
            const QString attendu = c.lieu == Options ? d + "/config/kinovex" : CacheDuCompte();
            TInstanceUnique premier(options);
            if (!premier.Acquiert())
                return 1;
            if (QFileInfo(premier.Chemin()).path() != attendu)
                return 2;
            if (premier.Raison().isEmpty() != !attendu.isEmpty())
                return 3;
            // Where a lock could be made, a second copy never runs beside the first.
            TInstanceUnique second(options);
            if (second.Acquiert() == !attendu.isEmpty())
                return 4;
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: blocked; 2: lock elsewhere; 3: reason wrong; 4: second copy wrong; 90: no user";
        if (c.autreCompte) {
            EXPECT_FALSE(QFileInfo::exists(d + "/config/kinovex")) << "made in another account's folder";
        }
        EXPECT_TRUE(QDir(d + "/tmp").isEmpty()) << "made through a link";
        ::umount2(QFile::encodeName(d + "/config").constData(), MNT_DETACH);
        ::chmod(QFile::encodeName(d + "/config").constData(), 0700);
    }
}

// A copy that started while the settings folder could take no lock holds one
// in the cache: a copy started once it can again still finds it. The account's
// own cache, as the program uses it.
TEST(Instance, ALockHeldInTheCacheStillCounts)
{
    QTemporaryDir temporaire;
    const QString d = SansLien(temporaire.path());
    const QString options = d + "/Kinovex.ini";
    const QString verrou = TInstanceUnique(options).Chemin();
    ASSERT_TRUE(QDir().mkpath(verrou));  // a folder at the lock's name, which stops root too
    TInstanceUnique premier(options);
    ASSERT_TRUE(premier.Acquiert());
    if (premier.Chemin().isEmpty())
        GTEST_SKIP() << "no cache of this account's: " << premier.Raison().toStdString();
    EXPECT_EQ(QFileInfo(premier.Chemin()).path().toStdString(), CacheDuCompte().toStdString());
    ASSERT_TRUE(QDir().rmdir(verrou));
    TInstanceUnique second(options);
    EXPECT_FALSE(second.Acquiert());
    EXPECT_FALSE(QFileInfo::exists(verrou)) << "the lock the second copy made beside the settings is gone";
}
