// The desktop's services: programs found on PATH, the calculator's output,
// a configuration folder whose name is not UTF-8.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Formes.h"
#include "app/Mainu.h"
#include "platform/Systeme.h"
#include "platform/TailleAffichage.h"
#include "settings/Services.h"
#include "settings/Settings.h"

namespace fs = std::filesystem;

namespace {

// A shell script standing in for a program of the desktop.
void Programme(const fs::path& chemin, const std::string& corps)
{
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin) << "#!/bin/sh\n" << corps << "\n";
    fs::permissions(chemin, fs::perms(0755));
}

fs::path Chemin(const QTemporaryDir& dossier)
{
    return fs::path(QFile::encodeName(dossier.path()).toStdString());
}

// PATH and the working folder of one test, put back after it.
class Environnement {
public:
    explicit Environnement(const std::string& path) : path_(qgetenv("PATH")), courant_(QDir::currentPath())
    {
        qputenv("PATH", QByteArray::fromStdString(path));
    }
    ~Environnement()
    {
        qputenv("PATH", path_);
        QDir::setCurrent(courant_);
    }

private:
    QByteArray path_;
    QString courant_;
};

// Ends the calculator a test started, by its pid, whatever the test's outcome.
struct FinCalculatrice {
    ~FinCalculatrice()
    {
        if (const qint64 pid = PidCalculatrice(); pid > 0) {
            ::kill(static_cast<pid_t>(pid), SIGKILL);
            EXPECT_TRUE(QTest::qWaitFor([] { return PidCalculatrice() == 0; }));
        }
    }
};

std::string Lien(const std::string& chemin)
{
    std::error_code ec;
    return fs::read_symlink(chemin, ec).string();
}

}  // namespace

TEST(Programmes, OnlyAbsolutePathEntriesAreSearched)
{
    QTemporaryDir racine;
    const fs::path r = Chemin(racine);
    const fs::path travail = r / "travail", absolu = r / "absolu", vide = r / "vide";
    // The same programs in the working folder, in a relative entry and in an absolute one,
    // each opener leaving a mark of its own.
    for (const fs::path& ou : {travail, travail / "relatif", absolu}) {
        const std::string marque = (r / ("ouvert-" + ou.filename().string())).string();
        Programme(ou / "xdg-open", "echo \"$1\" > '" + marque + "'");
    }
    Programme(travail / "gnome-calculator", "exit 0");
    Programme(travail / "relatif/gnome-calculator", "exit 0");
    Programme(absolu / "kcalc", "exit 0");
    fs::create_directories(vide);
    FinCalculatrice fin;

    const struct {
        fs::path absolue;
        std::string calculatrice;
    } cas[] = {
        {absolu, (absolu / "kcalc").string()},
        {vide, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.absolue.string());
        Environnement env(".::relatif:" + c.absolue.string());
        ASSERT_TRUE(QDir::setCurrent(QFile::decodeName(travail.c_str())));
        EXPECT_EQ(TrouveCalculatrice().toStdString(), c.calculatrice);
        EXPECT_EQ(OuvreTexte(QStringLiteral("lisezmoi.txt")), !c.calculatrice.empty());
        EXPECT_FALSE(LanceProgramme(QStringLiteral("xdg-open"), {QStringLiteral("lisezmoi.txt")}));
        if (c.calculatrice.empty()) {
            LanceCalculatrice();
            EXPECT_EQ(PidCalculatrice(), 0);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(r / "ouvert-absolu"); }));
        }
    }
    EXPECT_FALSE(fs::exists(r / "ouvert-travail"));
    EXPECT_FALSE(fs::exists(r / "ouvert-relatif"));
}

// A chatty calculator: while its output went to pipes that no one read, the
// program held all of it in memory.
TEST(Calculatrice, ItsOutputGoesToTheNullDeviceAndItIsStartedOnce)
{
    QTemporaryDir dossier;
    const fs::path d = Chemin(dossier);
    const fs::path pret = d / "pret";
    Programme(d / "gnome-calculator", "PATH=/usr/bin:/bin\n"
                                      "head -c 20000000 /dev/zero\n"
                                      "head -c 20000000 /dev/zero >&2\n"
                                      ": > '" + pret.string() + "'\n"
                                      "exec sleep 60");
    Environnement env(d.string());
    FinCalculatrice fin;

    LanceCalculatrice();
    ASSERT_TRUE(QTest::qWaitFor([] { return PidCalculatrice() > 0; }));
    const qint64 pid = PidCalculatrice();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(pret); }, 20000));
    const std::string fd = "/proc/" + std::to_string(pid) + "/fd/";
    EXPECT_EQ(Lien(fd + "1"), "/dev/null");
    EXPECT_EQ(Lien(fd + "2"), "/dev/null");

    // Asked for again while it runs, it is brought forward, not started twice.
    LanceCalculatrice();
    EXPECT_EQ(PidCalculatrice(), pid);
}

class Configuration : public FormesTest {};

TEST_F(Configuration, AFolderNamedInLatin1IsReadAndWrittenBackThere)
{
    const fs::path racine = Chemin(config_);
    const fs::path dossier = racine / "caf\xe9";
    fs::create_directory(dossier);
    std::ofstream(dossier / "Kinovex.ini", std::ios::binary) << "[General]\r\nIps=75\r\nTipFlag=0\r\nSplashFlag=0\r\n";
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dossier.string()));

    Demarre();
    EXPECT_EQ(Settings.Ips, 75);
    Settings.Ips = 80;
    MainF->close();

    std::ifstream f(dossier / "Kinovex.ini", std::ios::binary);
    const std::string texte((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(texte.find("Ips=80\r\n"), std::string::npos) << texte;
    std::set<std::string> noms;
    for (const auto& e : fs::directory_iterator(racine))
        noms.insert(e.path().filename().string());
    EXPECT_EQ(noms, std::set<std::string>{"caf\xe9"});
}

// The factor asked of Qt stays for Qt alone: what Kinovex starts, its own
// restart included, reads its own; a factor the user set is never touched.
TEST(TailleAffichage, TheUsersFactorWinsAndOursLeavesTheEnvironmentOnceTaken)
{
    const struct {
        const char* utilisateur;  // QT_SCALE_FACTOR before the start; nullptr: none
        int32_t pourcent;
        const char* demande;  // in the environment while the application is built
        int32_t enCours;
    } cas[] = {
        {nullptr, 150, "1.5", 150},
        {nullptr, 125, "1.25", 125},
        {nullptr, 100, nullptr, 100},
        {"2", 150, "2", 0},
        {"1.25", 100, "1.25", 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.pourcent);
        if (c.utilisateur)
            qputenv("QT_SCALE_FACTOR", c.utilisateur);
        else
            qunsetenv("QT_SCALE_FACTOR");
        DemandeTailleAffichage(c.pourcent);
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.demande));
        EXPECT_EQ(TailleAffichageEnCours(), c.enCours);
        OublieTailleAffichage();
        EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.utilisateur));
    }
    qunsetenv("QT_SCALE_FACTOR");
    DemandeTailleAffichage(100);
}
