/*
 * Exercises the options kept in Kinovex.ini: LitOptions fills the global Settings from the file,
 * EcritOptions writes them back, and CompteMinutes adds the running time. An empty prefix means
 * the user's own file in Settings.RepWindows, while "A:\" means a copy on the floppy, which leaves
 * the minutes and the clock alone. The fixture gives each test a temporary folder, a clock it can
 * move and a folder playing the floppy, so a test usually writes a file, reads it, changes
 * Settings or the time, writes and looks at the bytes. The last tests cover the encoded title and
 * the start-up paths.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "DossierTemporaire.h"
#include "SectionsModules.h"
#include "Utilisateur.h"
#include "platform/IniFile.h"
#include "settings/Settings.h"

namespace fs = std::filesystem;

namespace {

// The windows the program remembers: the home window, then the modules' as the
// table of modules names them.
const std::vector<std::string> Fenetres = [] {
    // The order matters: it is the order of the sections in a fresh file, with MainF first.
    std::vector<std::string> fenetres = {"MainF"};
    fenetres.insert(fenetres.end(), SectionsModules.begin(), SectionsModules.end());
    return fenetres;
}();

// 2023-03-15 at midnight, and 90 minutes later: both exact in a double.
constexpr double Jour = 45000.0;
constexpr double Plus90Minutes = Jour + 1.0 / 16;

// Settings and the two hooks are global, so SetUp puts them in a known state before each test and
// TearDown undoes it.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset clears RepWindows as well, so it is set again just below. A test that resets
        // Settings for itself has to do the same before LitOptions(""), or the file would be
        // sought elsewhere.
        Settings = TSettings{};
        DefinitFenetresMemorisees(Fenetres);
        Settings.RepWindows = dossier.Chemin().string();
        maintenant = Jour;
        // The clock reads the field at each call, so a test moves the time by assigning
        // maintenant.
        DefinitHorloge([this] { return maintenant; });
        fs::create_directory(dossier / "floppy");
        DefinitRacineLecteur([this](char lettre) {
            return lettre == 'A' || lettre == 'a' ? dossier / "floppy" : std::string();
        });
    }
    void TearDown() override
    {
        // Both hooks captured this fixture's address and must not stay in place once it is
        // destroyed.
        DefinitHorloge(nullptr);
        DefinitRacineLecteur(nullptr);
        Settings = TSettings{};
    }

    std::string Fichier() const { return dossier / "Kinovex.ini"; }
    std::string Disquette() const { return dossier / "floppy/Kinovex.ini"; }

    TDossierTemporaire dossier;
    double maintenant = 0;
};

// Looks at the global Settings as they stand. DebutCompte is left to the callers because it
// differs: the clock's time after LitOptions, 0 straight from OptionsParDefaut. A failed ASSERT
// here ends this helper but not the test that called it.
void AttendsLesDefauts()
{
    ASSERT_EQ(Settings.Places.size(), Fenetres.size());
    for (const std::string& f : Fenetres) {
        const TPlacement& p = Settings.Place(f);
        EXPECT_EQ(std::tie(p.X, p.Y, p.W, p.H, p.Maxis), std::make_tuple(1, 1, 510, 400, false)) << f;
    }
    EXPECT_TRUE(Settings.TipFlag);
    EXPECT_TRUE(Settings.MotifFlag);
    EXPECT_TRUE(Settings.HintFlag);
    EXPECT_EQ(Settings.TipIndex, 0);
    EXPECT_EQ(Settings.Ips, 100);
    EXPECT_TRUE(Settings.SplashFlag);
    EXPECT_FALSE(Settings.LockFlag);
    EXPECT_EQ(Settings.Minutes, 0);
    EXPECT_EQ(Settings.Affichage, 100);
    EXPECT_EQ(Settings.clFond, 8421504);
    EXPECT_EQ(Settings.clTraceA, 255);
    EXPECT_EQ(Settings.clTraceB, 65280);
    EXPECT_EQ(Settings.clTraceC, 16776960);
    EXPECT_EQ(Settings.clObjet, 0);
    EXPECT_EQ(Settings.clContour, 12632256);
    EXPECT_EQ(Settings.clTexte, 0);
    EXPECT_EQ(Settings.clCadre, 16777215);
    EXPECT_EQ(Settings.clCurseur, 65535);
    // In micrometres: 1200000 at 10000 to the centimetre is 120 cm.
    EXPECT_EQ(Settings.HauteurUm, 1200000);
}

TEST_F(SettingsTest, NoFileGivesEveryDefaultAndStartsTheClock)
{
    LitOptions("");
    AttendsLesDefauts();
    EXPECT_EQ(Settings.DebutCompte, Jour);
}

TEST_F(SettingsTest, TheTableGivesTheDefaultsTheWindowsAndTheColours)
{
    Settings = OptionsParDefaut();
    AttendsLesDefauts();
    EXPECT_EQ(Settings.DebutCompte, 0);

    EXPECT_THROW(Settings.Place("BlocF"), std::out_of_range) << "a window not remembered";

    // Pairs each key with the field it must reach. Comparing the member pointers catches a key
    // tied to the wrong field even where the defaults agree, as those of clObjet and clTexte, both
    // 0.
    const std::pair<std::string, TColor TSettings::*> couleurs[] = {
        {"clFond", &TSettings::clFond},     {"clTraceA", &TSettings::clTraceA},
        {"clTraceB", &TSettings::clTraceB}, {"clTraceC", &TSettings::clTraceC},
        {"clObjet", &TSettings::clObjet},   {"clContour", &TSettings::clContour},
        {"clTexte", &TSettings::clTexte},   {"clCadre", &TSettings::clCadre}};
    // The sizes must agree before the loop indexes both tables together.
    ASSERT_EQ(CouleursOptions().size(), std::size(couleurs));
    for (std::size_t i = 0; i < std::size(couleurs); ++i) {
        const TCouleurOption& c = CouleursOptions()[i];
        EXPECT_EQ(c.Cle, couleurs[i].first);
        EXPECT_EQ(c.Champ, couleurs[i].second) << c.Cle;
        EXPECT_EQ(c.Defaut, Settings.*c.Champ) << c.Cle;
    }
}

TEST_F(SettingsTest, EveryWrittenKeyComesBackAsItWasWritten)
{
    LitOptions("");
    // No default, a value past 16 bits where the field is 32 bits wide, and each its own.
    int32_t n = 0;
    // Listed options take their last allowed value, booleans are inverted, and numbers get a base
    // plus a counter. The base of 1000 fits 16 bits; 100000 does not, so a 32-bit field cut short
    // on the way would show. The counter makes the numbers differ, so two swapped keys would show
    // too.
    for (const TCleOption& o : ClesOptions()) {
        if (!o.Valeurs.empty())
            DonneOption(o, Settings, o.Valeurs.back());
        else if (o.Genre == TGenre::Booleen)
            DonneOption(o, Settings, !ValeurOption(o, Settings));
        else
            DonneOption(o, Settings, (o.Genre == TGenre::Entier16 ? 1000 : 100000) + n++);
    }
    for (const std::string& f : Fenetres) {
        // The counter runs on from the options, and Y takes the negative so that the sign is
        // tested as well.
        const auto k = static_cast<int16_t>(n++);
        Settings.Place(f) = TPlacement{k, static_cast<int16_t>(-k), static_cast<int16_t>(300 + k),
                                       static_cast<int16_t>(200 + k), false};
    }
    // One window is maximised to cover that form too; its rectangle is not kept in the file, which
    // is why the comparison below skips it.
    Settings.Place("ChuteF").Maxis = true;
    // Copied before the write, so that the comparison is with what was asked for. The clock has
    // not moved since the read, so the write adds no minutes to the count.
    const TSettings ecrit = Settings;
    EcritOptions("");

    Settings = TSettings{};
    Settings.RepWindows = dossier.Chemin().string();
    LitOptions("");
    for (const TCleOption& o : ClesOptions()) {
        if (o.Portee == TPortee::LectureSeule)
            continue;
        EXPECT_EQ(ValeurOption(o, Settings), ValeurOption(o, ecrit)) << o.Section << '.' << o.Cle;
    }
    // The cursor's colour is not written, so after the reset it comes back as its default and not
    // as the value given above.
    EXPECT_EQ(Settings.clCurseur, 65535);
    for (const std::string& f : Fenetres) {
        const TPlacement& a = ecrit.Place(f);
        const TPlacement& b = Settings.Place(f);
        EXPECT_EQ(b.Maxis, a.Maxis) << f;
        if (!a.Maxis) {
            EXPECT_EQ(std::tie(b.X, b.Y, b.W, b.H), std::tie(a.X, a.Y, a.W, a.H)) << f;
        }
    }
}

TEST_F(SettingsTest, UnreadableFilesGiveTheDefaults)
{
    std::string charabia;
    // Bytes that look random but are the same at each run, so that a failure can be repeated. The
    // product wraps around, which is well defined for unsigned numbers.
    for (unsigned i = 0; i < 70000; ++i)
        charabia.push_back(static_cast<char>((i * 2654435761u) >> 13));
    // Besides noise and zero bytes: headings that lack their closing bracket, so the keys under
    // them belong to no known section; numbers past 32 bits, -2147483649 being one below the
    // smallest; and a single line of 10 MiB.
    const std::string cas[] = {
        "",
        charabia,
        std::string(5000, '\0'),
        "[General\r\nIps=50\r\nTipFlag=0\r\n[Couleurs\r\nclFond=1\r\n",
        "[General]\r\nIps=99999999999\r\nTipIndex=0x123456789\r\n[Modules]\r\nHauteurUm=-2147483649\r\n",
        "[General]\r\n" + std::string(10 * 1024 * 1024, '=') + "\r\n",
    };
    for (const std::string& contenu : cas) {
        // Cut to 40 characters, as a failure would otherwise print megabytes.
        SCOPED_TRACE(contenu.substr(0, 40));
        EcritFichier(Fichier(), contenu);
        Settings = TSettings{};
        Settings.RepWindows = dossier.Chemin().string();
        LitOptions("");
        AttendsLesDefauts();
        EXPECT_EQ(LitOptionSeule(dossier.Chemin().string(), "Affichage"), 100);
    }
}

TEST_F(SettingsTest, AFreshFileHoldsEverySectionAndKeyInOrder)
{
    LitOptions("");
    // The count began at the read, so moving the clock before the write gives Minutes=90 in the
    // expected text.
    maintenant = Plus90Minutes;
    EcritOptions("");

    // The designed windows, then those a module adds.
    const std::vector<std::string> dessinees = {"MainF", "RoueF", "BalleF", "DisqueF", "ChuteF"};
    // This form of std::equal reads as many names from Fenetres as dessinees holds, so the
    // modules' table must give at least the four after MainF.
    ASSERT_TRUE(std::equal(dessinees.begin(), dessinees.end(), Fenetres.begin()));
    std::string attendu;
    for (const std::string& s : Fenetres)
        attendu += "[" + s + "]\r\nX=1\r\nY=1\r\nW=510\r\nH=400\r\nMaxis=0\r\n\r\n";
    // A blank line separates the sections and none follows the last. The cursor's colour has no
    // line here.
    attendu +=
        "[General]\r\nTipFlag=1\r\nMotifFlag=1\r\nHintFlag=1\r\nTipIndex=0\r\nIps=100\r\n"
        "SplashFlag=1\r\nLockFlag=0\r\nMinutes=90\r\nAffichage=100\r\n\r\n"
        "[Couleurs]\r\nclFond=8421504\r\nclTraceA=255\r\nclTraceB=65280\r\nclTraceC=16776960\r\n"
        "clObjet=0\r\nclContour=12632256\r\nclTexte=0\r\nclCadre=16777215\r\n\r\n"
        "[Modules]\r\nHauteurUm=1200000\r\n";
    EXPECT_EQ(LitFichier(Fichier()), attendu);
}

// A window a new module remembers has its section after the others', before
// General; a name the file could not tell from another's is refused, and the
// sections named before stay.
TEST_F(SettingsTest, AWindowAddedHasItsSectionAfterTheOthers)
{
    std::vector<std::string> avec = Fenetres;
    avec.push_back("EssaiF");  // no window's
    // Comes before LitOptions, which gives each remembered window its place; Place throws for a
    // name that is not remembered.
    DefinitFenetresMemorisees(avec);
    LitOptions("");
    EXPECT_EQ(Settings.Place("EssaiF").W, 510);
    EcritOptions("");
    const std::string texte = LitFichier(Fichier());
    const auto ajoutee = texte.find("\r\n[EssaiF]\r\nX=1\r\nY=1\r\nW=510\r\nH=400\r\nMaxis=0\r\n");
    ASSERT_NE(ajoutee, std::string::npos) << texte;
    EXPECT_LT(texte.find("[" + Fenetres.back() + "]"), ajoutee);
    EXPECT_LT(ajoutee, texte.find("[General]"));

    // In turn: a name given twice, two names that differ by case alone, an empty name, and the
    // names of two option sections, the second in lower case. Section names are matched without
    // regard to case, so each of these would be ambiguous in the file.
    const std::vector<std::string> refusees[] = {
        {"MainF", "RoueF", "MainF"}, {"MainF", "mainf"}, {"MainF", ""}, {"MainF", "General"}, {"couleurs"},
    };
    for (const std::vector<std::string>& r : refusees) {
        EXPECT_THROW(DefinitFenetresMemorisees(r), std::invalid_argument) << r.back();
        // A refusal leaves the earlier list whole, and not merely part of it.
        ASSERT_EQ(FenetresMemorisees().size(), avec.size());
        EXPECT_STREQ(FenetresMemorisees().back().Section, "EssaiF");
    }
}

// A number too wide for a 16-bit field keeps its low 16 bits: 70000 gives 4464, -65535 gives 1 and
// 98304 gives -32768. Affichage is the exception, since 65686 would be cut to an accepted 150 and
// yet gives 100. Text that is no number, or one past 32 bits, gives the default. Any flag other
// than 0 is true, and the last line needs no line end.
TEST_F(SettingsTest, ValuesAsTheyAreRead)
{
    const struct {
        const char* fichier;
        // Widened to 64 bits so that one table serves booleans, 16-bit and 32-bit fields. The
        // functions capture nothing: they read the global Settings after each load.
        std::function<int64_t()> champ;
        int64_t attendu;
    } cas[] = {
        {"[General]\r\nIps=abc", [] { return Settings.Ips; }, 100},
        {"[General]\r\nIps=50", [] { return Settings.Ips; }, 50},
        {"[General]\r\nIps=70000", [] { return Settings.Ips; }, 70000 - 65536},
        // Below the fastest rate of the list, the interval is that rate's: 50 ms.
        {"[General]\r\nIps=75", [] { return Settings.Ips; }, 75},
        {"[General]\r\nIps=49", [] { return Settings.Ips; }, 50},
        {"[General]\r\nIps=0", [] { return Settings.Ips; }, 50},
        {"[General]\r\nIps=-400", [] { return Settings.Ips; }, 50},
        {"[General]\r\nIps=65536", [] { return Settings.Ips; }, 50},  // 0 once cut to 16 bits
        {"[General]\r\nIps=40000", [] { return Settings.Ips; }, 50},  // negative in 16 bits
        {"[General]\r\nIps=32767", [] { return Settings.Ips; }, 32767},
        {"[General]\r\nTipIndex=-65535", [] { return Settings.TipIndex; }, 1},
        {"[General]\r\nTipFlag=2", [] { return Settings.TipFlag; }, 1},
        {"[General]\r\nTipFlag=0", [] { return Settings.TipFlag; }, 0},
        {"[General]\r\nLockFlag=2", [] { return Settings.LockFlag; }, 1},
        {"[general]\r\nlockflag = -1 ", [] { return Settings.LockFlag; }, 1},
        {"[General]\r\nMinutes=123456", [] { return Settings.Minutes; }, 123456},
        // Only the display sizes the options offer.
        {"[General]\r\nAffichage=125", [] { return Settings.Affichage; }, 125},
        {"[General]\r\nAffichage=150", [] { return Settings.Affichage; }, 150},
        {"[General]\r\nAffichage=0xC8", [] { return Settings.Affichage; }, 200},
        {"[General]\r\nAffichage=130", [] { return Settings.Affichage; }, 100},
        {"[General]\r\nAffichage=250", [] { return Settings.Affichage; }, 100},
        {"[General]\r\nAffichage=0", [] { return Settings.Affichage; }, 100},
        {"[General]\r\nAffichage=-150", [] { return Settings.Affichage; }, 100},
        {"[General]\r\nAffichage=65686", [] { return Settings.Affichage; }, 100},  // 150 in 16 bits
        {"[General]\r\nAffichage=1,5", [] { return Settings.Affichage; }, 100},
        {"[Couleurs]\r\nclFond=0xFF", [] { return Settings.clFond; }, 255},
        {"[Couleurs]\r\nclFond=-0x10", [] { return Settings.clFond; }, 8421504},
        {"[Couleurs]\r\nclFond=-16", [] { return Settings.clFond; }, -16},
        {"[Couleurs]\r\nclCadre=0xFFFFFFFF", [] { return Settings.clCadre; }, -1},
        {"[Couleurs]\r\nclCurseur=255", [] { return Settings.clCurseur; }, 255},
        {"[RoueF]\r\nW=0", [] { return Settings.Place("RoueF").W; }, 0},
        {"[RoueF]\r\nH=-5", [] { return Settings.Place("RoueF").H; }, -5},
        {"[RoueF]\r\nX=-3", [] { return Settings.Place("RoueF").X; }, -3},
        {"[ChuteF]\r\nY=98304", [] { return Settings.Place("ChuteF").Y; }, -32768},
        {"[ChuteF]\r\nMaxis=1", [] { return Settings.Place("ChuteF").Maxis; }, 1},
        {"[Modules]\r\nHauteurUm=4294967296", [] { return Settings.HauteurUm; }, 1200000},
        // A drop height the free fall cannot draw falls back to 120 cm; any other is kept.
        {"[Modules]\r\nHauteurUm=0", [] { return Settings.HauteurUm; }, 1200000},
        {"[Modules]\r\nHauteurUm=-5", [] { return Settings.HauteurUm; }, 1200000},
        {"[Modules]\r\nHauteurUm=1", [] { return Settings.HauteurUm; }, 1200000},
        {"[Modules]\r\nHauteurUm=9999", [] { return Settings.HauteurUm; }, 1200000},
        {"[Modules]\r\nHauteurUm=10000", [] { return Settings.HauteurUm; }, 10000},
        {"[Modules]\r\nHauteurUm=4000000", [] { return Settings.HauteurUm; }, 4000000},
        {"[Modules]\r\nHauteurUm=200000000", [] { return Settings.HauteurUm; }, 200000000},
        {"[Modules]\r\nHauteurUm=999999999", [] { return Settings.HauteurUm; }, 1200000},
        {"[Modules]\r\nHauteurUm=2147483647", [] { return Settings.HauteurUm; }, 1200000},
    };
    for (const auto& c : cas) {
        EcritFichier(Fichier(), c.fichier);
        // Without a fresh start, a value from the case before could pass for one read from this
        // file.
        Settings = TSettings{};
        Settings.RepWindows = dossier.Chemin().string();
        LitOptions("");
        EXPECT_EQ(c.champ(), c.attendu) << c.fichier;
    }
}

// Before the program's windows, the one key is read as the whole file would give it.
TEST_F(SettingsTest, OneKeyReadAloneAsTheWholeFileGivesIt)
{
    const std::string dossierOptions = dossier.Chemin().string();
    EXPECT_EQ(LitOptionSeule(dossierOptions, "Affichage"), 100) << "no file";
    // The fourth file has the key in the wrong section, where it must not count, and the last
    // gives a height too small to keep. Both ways of reading must apply the same checks and fall
    // back alike.
    for (const char* fichier : {"[General]\r\nAffichage=150\r\n", "[general]\r\naffichage = 200 \r\n",
                                "[General]\r\nAffichage=175\r\n", "[Modules]\r\nAffichage=150\r\n",
                                "[General]\r\nIps=50\r\n[Modules]\r\nHauteurUm=5\r\n"}) {
        EcritFichier(Fichier(), fichier);
        Settings = TSettings{};
        Settings.RepWindows = dossierOptions;
        LitOptions("");
        EXPECT_EQ(LitOptionSeule(dossierOptions, "Affichage"), Settings.Affichage) << fichier;
        EXPECT_EQ(LitOptionSeule(dossierOptions, "Ips"), Settings.Ips) << fichier;
        EXPECT_EQ(LitOptionSeule(dossierOptions, "HauteurUm"), Settings.HauteurUm) << fichier;
    }
    // A key missing from the file gives its default, but a key the program does not know is the
    // caller's mistake and throws.
    EXPECT_THROW(LitOptionSeule(dossierOptions, "Taille"), std::invalid_argument);
}

// A restart at another display size keeps each window's corner where it is on the screen.
TEST_F(SettingsTest, PlacesForAnotherDisplaySizeKeepTheCornersOnTheScreen)
{
    // A corner is multiplied by the old size and divided by the new: 300 * 100 / 200 = 150, and 3
    // * 100 / 125 = 2.4 gives 2. Negative corners stay as they are, and width, height and the
    // maximised flag never change.
    const struct {
        int32_t de, vers;
        TPlacement avant;
        int16_t x, y;
    } cas[] = {
        {100, 200, {300, 201, 510, 400, false}, 150, 100},  // 100.5 rounds to even
        {200, 100, {150, 100, 510, 400, false}, 300, 200},
        {100, 125, {1000, 3, 510, 400, false}, 800, 2},
        {150, 125, {1, 0, 510, 400, true}, 1, 0},
        {100, 150, {-3, -1, 510, 400, false}, -3, -1},  // as designed, whatever the size
        {100, 100, {640, 480, 510, 400, false}, 640, 480},
        {0, 200, {640, 480, 510, 400, false}, 640, 480},  // the size not known: nothing moves
    };
    Settings = OptionsParDefaut();
    for (const auto& c : cas) {
        for (auto& [section, p] : Settings.Places)
            p = c.avant;
        PlacesAutreTaille(Settings, c.de, c.vers);
        for (const auto& [section, p] : Settings.Places)
            EXPECT_EQ(std::tie(p.X, p.Y, p.W, p.H, p.Maxis), std::tie(c.x, c.y, c.avant.W, c.avant.H, c.avant.Maxis))
                << section << ": " << c.de << " to " << c.vers << " from " << c.avant.X << ", " << c.avant.Y;
    }
}

TEST_F(SettingsTest, AnIntervalBelowTheFastestRateIsWrittenBackAsIt)
{
    for (const char* lu : {"0", "-1", "0x0"}) {
        EcritFichier(Fichier(), std::string("[General]\r\nIps=") + lu + "\r\n");
        Settings = TSettings{};
        Settings.RepWindows = dossier.Chemin().string();
        LitOptions("");
        EcritOptions("");
        // Read from the disk by a new TIniFile, so it is the file that is checked and not the
        // value in memory.
        EXPECT_EQ(TIniFile(Fichier()).ReadString("General", "Ips"), "50") << lu;
    }
}

TEST_F(SettingsTest, AFileThatStartsWithAByteOrderMarkKeepsItsFirstSection)
{
    const std::string bom = "\xEF\xBB\xBF";
    EcritFichier(Fichier(), bom + "[MainF]\r\nX=40\r\n\r\n[General]\r\nIps=50\r\n");
    LitOptions("");
    EXPECT_EQ(Settings.Place("MainF").X, 40);
    EXPECT_EQ(Settings.Ips, 50);
    EcritOptions("");

    const std::string texte = LitFichier(Fichier());
    // The mark stays at the head of the file, and the missing Y is added under the X already
    // there.
    EXPECT_EQ(texte.rfind(bom + "[MainF]\r\nX=40\r\nY=1\r\n", 0), 0u);
    // First and last occurrence coincide, so there is one such section. Had the mark been taken as
    // part of the heading, the write would have added a second [MainF] at the end.
    EXPECT_EQ(texte.find("[MainF]"), texte.rfind("[MainF]"));
    EXPECT_EQ(TIniFile(Fichier()).ReadInteger("MainF", "X", 0), 40);
}

TEST_F(SettingsTest, AMaximisedWindowIsWrittenWithoutItsPlace)
{
    TIniFile ini(Fichier());
    const TPlacement p{10, 20, 300, 200, true};
    EcritPlacement(ini, "RoueF", p);
    // A maximised window gets fixed values in place of its rectangle, so the 10, 20, 300, 200 of p
    // appear nowhere. Nothing is saved here: the text is that held in memory.
    EXPECT_EQ(ini.Texte(), "[RoueF]\r\nX=0\r\nY=0\r\nW=-1\r\nH=-1\r\nMaxis=1\r\n");
    EXPECT_EQ(p.X, 10);
    EXPECT_EQ(p.W, 300);

    TPlacement relu;
    LitPlacement(ini, "RoueF", relu);
    EXPECT_TRUE(relu.Maxis);
}

// Three kinds of prefix: an empty one leads to RepWindows, a drive letter with its backslash goes
// through the hook in either case, and anything else is simply put before the file's name.
TEST_F(SettingsTest, PathsForEachPrefix)
{
    const std::string rep = dossier.Chemin().string();
    const std::string disquette = dossier / "floppy";
    EXPECT_EQ(CheminOptions(""), rep + "/Kinovex.ini");
    EXPECT_EQ(CheminOptions("A:\\"), disquette + "/Kinovex.ini");
    EXPECT_EQ(CheminOptions("a:\\"), disquette + "/Kinovex.ini");
    EXPECT_EQ(CheminOptions("/srv/copie/"), "/srv/copie/Kinovex.ini");
    EXPECT_EQ(CheminOptions("A:"), "A:Kinovex.ini");  // no drive without its backslash
    // A folder already ending in a slash does not get a second one.
    Settings.RepWindows = rep + "/";
    EXPECT_EQ(CheminOptions(""), rep + "/Kinovex.ini");
}

TEST_F(SettingsTest, AnExportHasNoMinutesAndDoesNotAdvanceTheCount)
{
    LitOptions("");
    Settings.Minutes = 42;
    Settings.Ips = 50;
    Settings.Affichage = 150;
    // A whole day on: if the export counted the time, Minutes would gain 1440.
    maintenant = Jour + 1;
    EcritOptions("A:\\");

    const TIniFile copie(Disquette());
    EXPECT_EQ(copie.ReadString("General", "Minutes"), std::nullopt);
    EXPECT_EQ(copie.ReadInteger("General", "Ips", 0), 50);
    EXPECT_EQ(copie.ReadInteger("General", "Affichage", 0), 150);
    EXPECT_EQ(copie.ReadInteger("Modules", "HauteurUm", 0), 1200000);
    EXPECT_EQ(Settings.Minutes, 42);
    EXPECT_EQ(Settings.DebutCompte, Jour);
    // The export wrote to the floppy alone and did not create the user's own file.
    EXPECT_FALSE(fs::exists(Fichier()));
}

TEST_F(SettingsTest, AnImportLeavesTheMinutesAndTheClockAlone)
{
    LitOptions("");
    Settings.Minutes = 42;
    // The 999 minutes belong to whoever made the copy and must not replace the 42 counted here,
    // although the other values are taken.
    EcritFichier(Disquette(),
                 "[General]\r\nMinutes=999\r\nIps=400\r\nAffichage=200\r\n[Couleurs]\r\nclFond=255\r\n");
    maintenant = Jour + 1;
    LitOptions("A:\\");
    EXPECT_EQ(Settings.Ips, 400);
    EXPECT_EQ(Settings.Affichage, 200);
    EXPECT_EQ(Settings.clFond, 255);
    EXPECT_EQ(Settings.Minutes, 42);
    EXPECT_EQ(Settings.DebutCompte, Jour);
}

TEST_F(SettingsTest, CompteMinutesRoundsHalvesToEvenAndNeverSubtracts)
{
    const struct {
        double debut, fin;
        int32_t avant, apres;
    } cas[] = {
        {Jour, Plus90Minutes, 10, 100},
        {Jour, Jour - 1, 10, 10},  // clock set back
        {Jour, Jour, 7, 7},
        {0, 1.0 / 2880, 0, 0},  // half a minute
        {0, 3.0 / 2880, 0, 2},
        {0, 5.0 / 2880, 0, 2},
        {0, 7.0 / 2880, 0, 4},
        {Jour, Jour + 2.4 / 1440, 0, 2},
        {Jour, Jour + 1, 2147482647, -2147483209},  // 2147484087 kept to 32 bits
    };
    for (const auto& c : cas) {
        Settings.DebutCompte = c.debut;
        Settings.Minutes = c.avant;
        maintenant = c.fin;
        CompteMinutes();
        EXPECT_EQ(Settings.Minutes, c.apres) << c.debut << " to " << c.fin;
        // The start moves to the present in each case, even when nothing was added or the clock
        // went back, so the next count begins from here.
        EXPECT_EQ(Settings.DebutCompte, c.fin);
    }
}

TEST_F(SettingsTest, TheRunIsCountedOnceHoweverOftenTheMinutesAreAdded)
{
    EcritFichier(Fichier(), "[General]\r\nMinutes=1000\r\n");
    LitOptions("");
    maintenant = Plus90Minutes;
    // The first call adds the 90 minutes and moves the start. The second, and the count made by
    // EcritOptions, then find no time elapsed, so 1000 becomes 1090 and no more.
    CompteMinutes();
    CompteMinutes();
    EcritOptions("");
    EXPECT_EQ(Settings.Minutes, 1090);
    EXPECT_EQ(TIniFile(Fichier()).ReadInteger("General", "Minutes", 0), 1090);
}

TEST_F(SettingsTest, HandEditsSurviveAWriteAndTheCursorColourIsNeverWritten)
{
    const std::string ancien =
        "; edited by hand\r\n"
        "[Couleurs]\r\n"
        "clCurseur=255\r\n"
        "Autre=7\r\n"
        "\r\n"
        "[Ailleurs]\r\n"
        "x=1\r\n";
    EcritFichier(Fichier(), ancien);
    LitOptions("");
    EXPECT_EQ(Settings.clCurseur, 255);
    // Changed in memory to show that the write ignores it: the file must still say 255.
    Settings.clCurseur = 1;
    Settings.clFond = 2;
    EcritOptions("");

    const std::string texte = LitFichier(Fichier());
    // The comment, the unknown key and the section's place are kept, and the missing clFond goes
    // after the section's last key, before the blank line.
    EXPECT_EQ(texte.rfind(
                  "; edited by hand\r\n[Couleurs]\r\nclCurseur=255\r\nAutre=7\r\nclFond=2\r\n", 0),
              0u);
    EXPECT_NE(texte.find("\r\n[Ailleurs]\r\nx=1\r\n"), std::string::npos);
    EXPECT_EQ(TIniFile(Fichier()).ReadInteger("Couleurs", "clCurseur", 0), 255);
}

TEST_F(SettingsTest, ARefusedWriteLeavesTheOldFileWhole)
{
    const std::string ancien = "[General]\r\nIps=400\r\n";
    EcritFichier(Fichier(), ancien);
    fs::permissions(Fichier(), fs::perms(0444));
    LitOptions("");
    Settings.Ips = 50;
    try {
        EcritOptions("");
        ADD_FAILURE() << "no error";
    } catch (const EEcriture& e) {
        EXPECT_EQ(std::string(e.what()), "Ne peut écrire dans " + Fichier() + " :\rle fichier est en lecture seule.");
    }
    EXPECT_EQ(LitFichier(Fichier()), ancien);
    // No temporary file is left beside the old one after the failure.
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"Kinovex.ini", "floppy"}));

    // Points the drive at a folder that does not exist: the export must fail and not create it.
    DefinitRacineLecteur([this](char) { return dossier / "no-such-drive"; });
    EXPECT_THROW(EcritOptions("A:\\"), EEcriture);
    EXPECT_FALSE(fs::exists(dossier / "no-such-drive"));
}

// The user's file that could not be taken at start-up (unreadable, too large,
// another account's link) gets the defaults and is never written over; the
// user's own link, as a dotfile manager makes, is followed and saved through.
TEST_F(SettingsTest, AFileThatCouldNotBeTakenIsNeverWrittenOver)
{
    const bool root = ::geteuid() == 0;
    const std::string ancien = "[General]\r\nIps=400\r\n; mine\r\n";
    const std::string cible = dossier / "notes.txt";
    // Each case has a function that sets up the file, the state LitOptions must report for it, and
    // whether it has to run without root's rights, since root may read a file whatever its mode.
    const struct {
        const char* nom;
        std::function<void()> pose;
        TEtatFichier etat;
        bool enfant;  // the case binds by a mode: run as an ordinary user
    } cas[] = {
        {"one byte too many",
         [&] { EcritFichier(Fichier(), ancien + std::string(TailleMaxIni + 1 - ancien.size(), ';')); },
         TEtatFichier::TropGrand, false},
        {"unreadable", [&] { EcritFichier(Fichier(), ancien); fs::permissions(Fichier(), fs::perms(0200)); },
         TEtatFichier::Illisible, true},
        {"another's link",
         [&] {
             EcritFichier(cible, ancien);
             fs::create_symlink(cible, Fichier());
             // lchown changes the owner of the link itself, where chown would follow it to the
             // target.
             ASSERT_EQ(::lchown(Fichier().c_str(), Personne, Personne), 0);
             ASSERT_EQ(::chown(dossier.Chemin().c_str(), Personne, Personne), 0);
         },
         TEtatFichier::Etranger, false},
        {"own link", [&] { EcritFichier(cible, ancien); fs::create_symlink(cible, Fichier()); }, TEtatFichier::Lu,
         false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.etat == TEtatFichier::Etranger && !root) {
            std::printf("(%s: another account's link needs root to be made: skipped)\n", c.nom);
            continue;
        }
        // Clears what the case before left. Removing a link leaves its target, so both names are
        // removed; a missing one is no error.
        for (const fs::path& p : {fs::path(Fichier()), fs::path(cible)})
            fs::remove(p);
        c.pose();
        // The bytes the user keeps: the link's target, or the file itself.
        const std::string garde = fs::is_symlink(Fichier()) ? cible : Fichier();
        // The unreadable file cannot be read by an ordinary user, so the known text serves
        // instead. Its size can still be asked, and the oversized file alone exceeds that text, so
        // that one is read back.
        const std::string avant = fs::file_size(garde) > ancien.size() ? LitFichier(garde) : ancien;
        const auto noms = dossier.Noms();
        // Gives its verdict as a return code because it may be run through EnUtilisateur; the
        // check below spells the codes out.
        const auto essai = [&] {
            Settings = TSettings{};
            Settings.RepWindows = dossier.Chemin().string();
            if (LitOptions("") != c.etat)
                return 1;
            const bool pris = c.etat == TEtatFichier::Lu;
            // FichierIntouchable must be true exactly when the file was not taken, so equality
            // with pris is the failure. Ips is then the default of 100, and otherwise the file's
            // 400.
            if (Settings.FichierIntouchable == pris || Settings.Ips != (pris ? 400 : 100))
                return 2;
            Settings.Ips = 50;
            // For a file not to be touched this must return quietly: an exception would escape and
            // fail the test.
            EcritOptions("");
            return 0;
        };
        const int code = c.enfant ? EnUtilisateur({dossier.Chemin(), Fichier()}, essai) : essai();
        EXPECT_EQ(code, 0) << "1: another state; 2: not taken as it should; 90: no unprivileged user";
        // Gives the owner the right to read back, or the unreadable file could not be compared.
        fs::permissions(garde, fs::perms::owner_read, fs::perm_options::add);
        const std::string apres = LitFichier(garde);
        if (c.etat == TEtatFichier::Lu) {
            EXPECT_NE(apres.find("Ips=50"), std::string::npos);
            // The save went through the link to its target and did not put a plain file in the
            // link's place.
            EXPECT_TRUE(fs::is_symlink(Fichier()));
        } else {
            EXPECT_EQ(apres, avant);
        }
        EXPECT_EQ(dossier.Noms(), noms);
        if (root) {
            // The folder returns to root, so that the case of the user's own link, which follows,
            // does not start in another account's folder.
            ASSERT_EQ(::chown(dossier.Chemin().c_str(), 0, 0), 0);
        }
    }
}

// A floppy passed round a class may carry a link to any file of the user's:
// the export puts a file of its own in the link's place, the import reads a
// plain file only, and neither touches the target. A file too large is not imported.
TEST_F(SettingsTest, TheFloppyFollowsNoLinkAndImportsOnlyAWholeFile)
{
    const std::string bashrc = dossier / "bashrc";
    const std::string script = "[General]\r\nIps=400\r\nexport PATH\r\n";
    EcritFichier(bashrc, script);
    fs::create_symlink(bashrc, Disquette());
    Settings.Ips = 200;
    // The link is reported as such and nothing is taken from it, so the Ips of 200 stays, although
    // the target holds a valid section with 400.
    EXPECT_EQ(LitOptions("A:\\"), TEtatFichier::Lien);
    EXPECT_EQ(Settings.Ips, 200);
    EcritOptions("A:\\");
    EXPECT_EQ(LitFichier(bashrc), script);
    EXPECT_FALSE(fs::is_symlink(Disquette()));
    EXPECT_NE(LitFichier(Disquette()).find("Ips=200"), std::string::npos);
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"floppy", "bashrc"}));

    // The two lines before the filler bring the file 20 bytes over the limit.
    const std::string tropGrand = "[General]\r\nIps=400\r\n" + std::string(TailleMaxIni, ';');
    EcritFichier(Disquette(), tropGrand);
    EXPECT_EQ(LitOptions("A:\\"), TEtatFichier::TropGrand);
    EXPECT_EQ(Settings.Ips, 200);
    // Here the write throws, unlike the one to the user's own oversized file, which is passed over
    // in silence. The floppy's file keeps its bytes either way.
    EXPECT_THROW(EcritOptions("A:\\"), EEcriture);
    EXPECT_EQ(LitFichier(Disquette()), tropGrand);
}

TEST(Titre, TheStoredTitleDecodes)
{
    // One byte for the starting position, then one for each of the title's 19 characters.
    ASSERT_EQ(TitreStocke().size(), 20u);
    const std::string titre = DecodeTitre(TitreStocke());
    EXPECT_EQ(titre, "Kinovex version 1.0");
    EXPECT_EQ(titre.size(), 19u);
}

// The first byte chooses a position from 1 to 110 in the keys, and each later byte has the next
// key subtracted, modulo 256. The keys are found through DecodeTitre itself, so the test needs no
// copy of them.
TEST(Titre, TheKeyWrapsFrom110To1AndTheStartIsKeptInRange)
{
    auto stocke = [](std::initializer_list<int> codes) {
        std::string s;
        for (int c : codes)
            s.push_back(static_cast<char>(c));
        return s;
    };
    // Zeros decode to minus the keys, which gives the keys at 110 and 1.
    const std::string moins = DecodeTitre(stocke({110, 0, 0}));
    ASSERT_EQ(moins.size(), 2u);
    // The cast to unsigned char is needed where char is signed. A decoded byte of 250, for
    // example, means a key of 6.
    const int cle110 = (256 - static_cast<unsigned char>(moins[0])) % 256;
    const int cle1 = (256 - static_cast<unsigned char>(moins[1])) % 256;
    // Encodes by adding the keys just found. Starting at 110, the second letter has to use key 1,
    // which proves the wrap.
    EXPECT_EQ(DecodeTitre(stocke({110, ('O' + cle110) % 256, ('K' + cle1) % 256})), "OK");
    EXPECT_EQ(DecodeTitre(stocke({1, ('K' + cle1) % 256})), "K");

    const std::string corps = stocke({0, 1, 200, 255});
    // A start outside the range is brought back by whole turns of 110: 255 - 220 = 35, 221 - 220 =
    // 1, and 0 becomes 110. The other bytes are the same on both sides, so equal results mean the
    // same keys were used.
    for (const auto& [hors, dedans] : {std::pair{0, 110}, {111, 1}, {221, 1}, {255, 35}}) {
        std::string a = corps, b = corps;
        a[0] = static_cast<char>(hors);
        b[0] = static_cast<char>(dedans);
        EXPECT_EQ(DecodeTitre(a), DecodeTitre(b)) << hors;
    }
    // With no byte at all, or just the starting one, there is nothing to decode.
    EXPECT_EQ(DecodeTitre(""), "");
    EXPECT_EQ(DecodeTitre(stocke({5})), "");
}

// Either kind of slash is removed, but one at most, so "/opt//" keeps its first. The settings
// folder is stored as given.
TEST(InitChemins, StripsOneTrailingSeparatorAndDecodesTheTitle)
{
    const struct {
        const char* donne;
        const char* attendu;
    } cas[] = {{"/opt/kinovex/", "/opt/kinovex"},
               {"C:\\KINOVEX\\", "C:\\KINOVEX"},
               {"/opt/kinovex", "/opt/kinovex"},
               {"/opt//", "/opt/"},
               {"", ""}};
    for (const auto& c : cas) {
        InitChemins(c.donne, "/home/eleve/.config");
        EXPECT_EQ(Settings.RepProgramme, c.attendu) << c.donne;
    }
    EXPECT_EQ(Settings.RepWindows, "/home/eleve/.config");
    EXPECT_EQ(Settings.Titre, "Kinovex version 1.0");
    // These tests have no fixture to do it, so the global is put back by hand for whatever runs
    // next.
    Settings = TSettings{};
}

}  // namespace
