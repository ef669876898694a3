#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "DossierTemporaire.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

std::string EnLf(std::string s)
{
    std::string r;
    for (char c : s)
        if (c != '\r')
            r.push_back(c);
    return r;
}

// Bytes of every kind, the parser's own marks more often than chance would give.
std::string Charabia(std::size_t taille, unsigned graine)
{
    std::mt19937 gen(graine);
    const char marques[] = {'[', ']', '=', '\r', '\n', '\0', ';', ' ', 'x', '0'};
    std::string s;
    for (std::size_t i = 0; i < taille; ++i) {
        const unsigned r = gen();
        s.push_back(r % 3 == 0 ? marques[(r >> 8) % sizeof marques] : static_cast<char>(r >> 16));
    }
    return s;
}

TEST(LitEntier, DecimalHexadecimalAndWhatIsNoNumber)
{
    const std::optional<int32_t> rien;
    const struct {
        const char* texte;
        std::optional<int32_t> attendu;
    } cas[] = {
        {"0", 0},
        {"42", 42},
        {" -7 ", -7},
        {"+5", 5},
        {"\t12\t", 12},
        {"0001", 1},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", rien},
        {"-2147483649", rien},
        {"99999999999999999999999", rien},
        {"0xFF", 255},
        {"0XfF", 255},
        {" 0x10 ", 16},
        {" 0X10", 16},
        // Only a value that begins with 0x is hexadecimal: a sign makes it no number.
        {"-0x10", rien},
        {"+0x10", rien},
        {"-0X10", rien},
        {"0x7FFFFFFF", std::numeric_limits<int32_t>::max()},
        {"0x80000000", std::numeric_limits<int32_t>::min()},
        {"0xFFFFFFFF", -1},
        {"0x100000000", rien},
        {"0x", rien},
        {"0xG1", rien},
        {"0x 1", rien},
        {"12abc", rien},
        {"abc", rien},
        {"1 2", rien},
        {"- 1", rien},
        {"-", rien},
        {"", rien},
        {"   ", rien},
        {"1.5", rien},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitEntier(c.texte), c.attendu) << '"' << c.texte << '"';
}

TEST(IniLecture, SectionsKeysAndBlanksWithEitherLineEnd)
{
    TDossierTemporaire dossier;
    const std::string crlf =
        "Ips=1\r\n"
        "[ General ]\r\n"
        "  Ips =  50 \r\n"
        "; TipIndex=3\r\n"
        "a line of no key\r\n"
        "=7\r\n"
        "[Couleurs]\r\n"
        "clFond=0xFF\r\n"
        "Nom=deux mots\r\n";
    for (const std::string& contenu : {crlf, EnLf(crlf)}) {
        EcritFichier(dossier / "k.ini", contenu);
        const TIniFile ini(dossier / "k.ini");
        EXPECT_EQ(ini.ReadInteger("general", "IPS", 0), 50);
        EXPECT_EQ(ini.ReadString("General", "Ips"), "50");
        EXPECT_EQ(ini.ReadInteger("General", "TipIndex", -1), -1);  // a comment
        EXPECT_EQ(ini.ReadString("General", ""), std::nullopt);
        EXPECT_EQ(ini.ReadString("", "Ips"), std::nullopt);  // before any header
        EXPECT_EQ(ini.ReadInteger("Couleurs", "clFond", 0), 255);
        EXPECT_EQ(ini.ReadString("Couleurs", "Nom"), "deux mots");
        EXPECT_EQ(ini.ReadInteger("Couleurs", "Nom", 3), 3);
        EXPECT_EQ(ini.ReadString("Modules", "Ips"), std::nullopt);
        // Unchanged, the file comes back line for line, in CRLF.
        EXPECT_EQ(ini.Texte(), crlf);
    }
}

TEST(IniLecture, AByteOrderMarkIsSkippedAndWrittenBack)
{
    TDossierTemporaire dossier;
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        std::string avant, apres;
    } cas[] = {
        {bom + "[General]\r\nIps=50\r\n", bom + "[General]\r\nIps=60\r\n"},
        {bom + "; mine\r\n[General]\r\nIps=50\r\n", bom + "; mine\r\n[General]\r\nIps=60\r\n"},
        {bom, bom + "[General]\r\nIps=60\r\n"},
        // Only at the very start: elsewhere the same bytes are part of a line.
        {"[General]\r\nIps=50\r\n" + bom + "[Couleurs]\r\n",
         "[General]\r\nIps=60\r\n" + bom + "[Couleurs]\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.avant);
        const std::string chemin = dossier / "bom.ini";
        EcritFichier(chemin, c.avant);
        TIniFile ini(chemin);
        if (c.avant.size() > bom.size()) {
            EXPECT_EQ(ini.ReadInteger("General", "Ips", 0), 50);
        }
        EXPECT_EQ(ini.ReadString("Couleurs", "x"), std::nullopt);
        ini.WriteInteger("General", "Ips", 60);
        ini.UpdateFile();
        EXPECT_EQ(LitFichier(chemin), c.apres);
    }
}

TEST(IniLecture, BooleansAreAnyNonZeroNumber)
{
    TDossierTemporaire dossier;
    const struct {
        const char* valeur;
        bool siDefautFaux, siDefautVrai;
    } cas[] = {{"1", true, true},   {"2", true, true},    {"-1", true, true}, {"0x0", false, false},
               {"0", false, false}, {"oui", false, true}, {"", false, true},  {"true", false, true}};
    for (const auto& c : cas) {
        EcritFichier(dossier / "b.ini", std::string("[G]\r\nf=") + c.valeur + "\r\n");
        const TIniFile ini(dossier / "b.ini");
        EXPECT_EQ(ini.ReadBool("G", "f", false), c.siDefautFaux) << c.valeur;
        EXPECT_EQ(ini.ReadBool("G", "f", true), c.siDefautVrai) << c.valeur;
    }
}

TEST(IniEcriture, InPlaceAtTheEndOfTheSectionOrAtTheEndOfTheFile)
{
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "w.ini";
    EcritFichier(chemin, "; heading\n[A]\nx = 1\n\n[B]\ny=2");
    TIniFile ini(chemin);
    ini.WriteInteger("a", "X", 5);
    ini.WriteString("A", "z", "t");
    ini.WriteBool("C", "k", true);
    ini.WriteBool("B", "n", false);
    const std::string attendu =
        "; heading\r\n[A]\r\nx=5\r\nz=t\r\n\r\n[B]\r\ny=2\r\nn=0\r\n\r\n[C]\r\nk=1\r\n";
    EXPECT_EQ(ini.Texte(), attendu);
    ini.UpdateFile();
    EXPECT_EQ(LitFichier(chemin), attendu);
    const TIniFile relu(chemin);
    EXPECT_EQ(relu.ReadInteger("A", "x", 0), 5);
    EXPECT_EQ(relu.ReadBool("C", "k", false), true);
}

TEST(IniEcriture, ANewFileComesOutInTheOrderWritten)
{
    TDossierTemporaire dossier;
    TIniFile ini(dossier / "absent.ini");
    EXPECT_EQ(ini.Texte(), "");
    ini.WriteInteger("A", "k", 1);
    ini.WriteInteger("B", "k", 2);
    ini.WriteInteger("A", "m", -3);
    ini.WriteString("A", "v", "ligne\r\ncoupée");
    EXPECT_EQ(ini.Texte(), "[A]\r\nk=1\r\nm=-3\r\nv=ligne  coupée\r\n\r\n[B]\r\nk=2\r\n");
}

TEST(IniDoublons, TheFirstSectionAndKeyAreReadAndUpdated)
{
    TDossierTemporaire dossier;
    EcritFichier(dossier / "d.ini", "[S]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\nj=4\r\n");
    TIniFile ini(dossier / "d.ini");
    EXPECT_EQ(ini.ReadInteger("S", "k", 0), 1);
    EXPECT_EQ(ini.ReadString("S", "j"), std::nullopt);
    ini.WriteInteger("S", "k", 9);
    ini.WriteInteger("S", "j", 8);
    EXPECT_EQ(ini.Texte(), "[S]\r\nk=9\r\nk=2\r\nj=8\r\n[s]\r\nk=3\r\nj=4\r\n");
}

TEST(IniDoublons, AHeaderWithoutItsBracketLeaksNoKeys)
{
    TDossierTemporaire dossier;
    EcritFichier(dossier / "h.ini", "[A\r\nk=1\r\n[B]\r\nk=2\r\n[B\r\nj=3\r\n");
    TIniFile ini(dossier / "h.ini");
    EXPECT_EQ(ini.ReadString("A", "k"), std::nullopt);
    EXPECT_EQ(ini.ReadString("B", "k"), "2");
    EXPECT_EQ(ini.ReadString("B", "j"), std::nullopt);
    // The broken lines stay as they were; the key goes to a section of its own.
    ini.WriteInteger("A", "k", 5);
    EXPECT_EQ(ini.Texte(), "[A\r\nk=1\r\n[B]\r\nk=2\r\n[B\r\nj=3\r\n\r\n[A]\r\nk=5\r\n");
}

TEST(IniFichiersAbimes, NoCrashNoHangAndDefaults)
{
    TDossierTemporaire dossier;
    const std::string dixMo(10 * 1024 * 1024, 'x');
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"empty", ""},
        {"garbage", Charabia(256 * 1024, 1)},
        {"garbage with NUL", std::string(1000, '\0') + "[G]\0\r\nk\0=1\r\n"s + Charabia(4096, 2)},
        {"marks only", "[\r\n]\r\n=\r\n[]=\r\n[=]\r\n\r\r\r\n\n\n["},
        {"10 MB line", "[G]\r\n" + dixMo},
        {"10 MB header", "[" + dixMo},
        {"10 MB value", "[G]\r\nk=" + std::string(10 * 1024 * 1024, '7') + "\r\n"},
        {"past 32 bits", "[G]\r\nk=4294967297\r\n"},
        {"hex past 32 bits", "[G]\r\nk=0x1FFFFFFFF\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = dossier / "bad.ini";
        EcritFichier(chemin, c.contenu);
        TIniFile ini(chemin);
        EXPECT_EQ(ini.ReadInteger("G", "k", 1234), 1234);
        ini.WriteInteger("G", "k", 6);
        ini.UpdateFile();
        EXPECT_EQ(TIniFile(chemin).ReadInteger("G", "k", 0), 6);
    }
}

TEST(IniFichiersAbimes, AKeyAfterAHugeLineIsStillRead)
{
    TDossierTemporaire dossier;
    EcritFichier(dossier / "l.ini", "[G]\r\n" + std::string(10 * 1024 * 1024, 'x') + "\r\nk=3\r\n");
    EXPECT_EQ(TIniFile(dossier / "l.ini").ReadInteger("G", "k", 0), 3);
}

TEST(IniSauvegarde, ReplacesTheFileAndKeepsItsModeAndItsLink)
{
    TDossierTemporaire dossier;
    const std::string vrai = dossier / "vrai.ini";
    const std::string lien = dossier / "lien.ini";
    EcritFichier(vrai, "[A]\r\nk=1\r\n");
    fs::permissions(vrai, fs::perms(0640));
    fs::create_symlink(vrai, lien);

    TIniFile ini(lien);
    ini.WriteInteger("A", "k", 2);
    ini.UpdateFile();

    EXPECT_EQ(LitFichier(vrai), "[A]\r\nk=2\r\n");
    EXPECT_EQ(ModeFichier(vrai), 0640u);
    EXPECT_TRUE(fs::is_symlink(lien));
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"lien.ini", "vrai.ini"}));
}

TEST(IniSauvegarde, ARefusedWriteThrowsAndLeavesTheOldFileWhole)
{
    TDossierTemporaire dossier;
    const std::string ancien = "[A]\r\nk=1\r\n; mine\r\n";

    const std::string lectureSeule = dossier / "ro.ini";
    EcritFichier(lectureSeule, ancien);
    fs::permissions(lectureSeule, fs::perms(0444));
    const std::string sansDossier = dossier / "absent/k.ini";
    const std::string unDossier = dossier / "dossier.ini";
    fs::create_directory(unDossier);

    for (const std::string& chemin : {lectureSeule, sansDossier, unDossier}) {
        SCOPED_TRACE(chemin);
        const auto avant = dossier.Noms();
        TIniFile ini(chemin);
        ini.WriteInteger("A", "k", 2);
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "no error";
        } catch (const EEcritureIni& e) {
            EXPECT_EQ(std::string(e.what()), "Ne peut écrire dans " + chemin);
            EXPECT_EQ(e.Fichier(), chemin);
        }
        EXPECT_EQ(dossier.Noms(), avant);
    }
    EXPECT_EQ(LitFichier(lectureSeule), ancien);
    EXPECT_EQ(ModeFichier(lectureSeule), 0444u);
    EXPECT_FALSE(fs::exists(dossier / "absent"));
}

// Runs `essai` in a child of an ordinary user, so that the folder's rights bind:
// root drops to nobody, who then owns the folder. Gives the child's exit code.
template <typename F>
int EnUtilisateur(const fs::path& dossier, F essai)
{
    const bool root = ::geteuid() == 0;
    if (root && ::chown(dossier.c_str(), 65534, 65534) != 0)
        return -1;
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(90);
        ::_exit(essai());
    }
    int etat = 0;
    if (enfant < 0 || ::waitpid(enfant, &etat, 0) != enfant)
        return -1;
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
}

// The rename needs the folder: in one the user cannot write, a file that can be
// written is written in place, and a read-only one is still refused.
TEST(IniSauvegarde, InAFolderThatCannotBeWrittenOnlyAWritableFileIsSaved)
{
    const struct {
        unsigned mode;
        int code;  // 0 saved, 1 refused
        std::string apres;
    } cas[] = {
        {0644, 0, "[A]\r\nk=2\r\n"},
        {0444, 1, "[A]\r\nk=1\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mode);
        TDossierTemporaire dossier;
        const std::string chemin = dossier / "k.ini";
        const int code = EnUtilisateur(dossier.Chemin(), [&] {
            EcritFichier(chemin, "[A]\r\nk=1\r\n");
            if (::chmod(chemin.c_str(), c.mode) != 0 || ::chmod(dossier.Chemin().c_str(), 0555) != 0)
                return 91;
            TIniFile ini(chemin);
            ini.WriteInteger("A", "k", 2);
            try {
                ini.UpdateFile();
                return 0;
            } catch (const EEcritureIni&) {
                return 1;
            }
        });
        EXPECT_EQ(code, c.code) << "90: no unprivileged user; 91: no rights to set";
        EXPECT_EQ(LitFichier(chemin), c.apres);
        EXPECT_EQ(ModeFichier(chemin), c.mode);
        EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"k.ini"}));
    }
}

// A process that has ended, so that its pid names no running process.
pid_t PidParti()
{
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(0);
    ::waitpid(enfant, nullptr, 0);
    return enfant;
}

TEST(IniRestes, OnlyOurOwnLeftoversOfAProcessGoneAreRemoved)
{
    TDossierTemporaire dossier;
    fs::create_directory(dossier / "vrai");
    EcritFichier(dossier / "vrai/k.ini", "[A]\r\nk=1\r\n");
    fs::create_symlink(dossier / "vrai/k.ini", dossier / "k.ini");
    const std::string parti = std::to_string(PidParti());
    const auto reste = [](const std::string& pid, const std::string& n) { return ".k.ini." + pid + "-" + n + ".tmp"; };

    // Beside the file the save replaces, the link's target.
    const std::set<std::string> retires = {
        reste(parti, "0"), reste(parti, "17"), reste(std::to_string(::getpid()), "0")};
    std::set<std::string> gardes = {
        "k.ini",
        reste(std::to_string(::getppid()), "0"),  // its writer still runs
        reste("0" + parti, "0"), reste("+" + parti, "0"), reste(parti, "-1"), reste(parti, "x"),
        reste(parti, ""), ".k.ini." + parti + ".tmp", ".k.ini." + parti + "-0.tmp.bak", "k.ini." + parti + "-0.tmp",
        ".autre.ini." + parti + "-0.tmp", reste("0", "0"),
    };
    for (const std::string& nom : retires)
        EcritFichier(dossier / ("vrai/" + nom), nom == reste(parti, "0") ? "" : "[A]\r\nk=");
    for (const std::string& nom : gardes)
        if (nom != "k.ini")
            EcritFichier(dossier / ("vrai/" + nom), "x");
    // A link of our form, and a folder: neither is a file of ours.
    EcritFichier(dossier / "cible", "garde");
    fs::create_symlink(dossier / "cible", dossier / ("vrai/" + reste(parti, "1")));
    fs::create_directory(dossier / ("vrai/" + reste(parti, "2")));
    gardes.insert({reste(parti, "1"), reste(parti, "2")});
    // Another user's file, even of our form.
    if (::geteuid() == 0) {
        EcritFichier(dossier / ("vrai/" + reste(parti, "3")), "x");
        ASSERT_EQ(::chown((dossier / ("vrai/" + reste(parti, "3"))).c_str(), 65534, 65534), 0);
        gardes.insert(reste(parti, "3"));
    }
    EcritFichier(dossier / reste(parti, "0"), "");  // beside the link, not the file saved

    EXPECT_EQ(RetireTemporairesOrphelins(dossier / "k.ini"), static_cast<int>(retires.size()));
    std::set<std::string> restent;
    for (const auto& e : fs::directory_iterator(dossier / "vrai"))
        restent.insert(e.path().filename().string());
    EXPECT_EQ(restent, gardes);
    EXPECT_EQ(LitFichier(dossier / "cible"), "garde");
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"vrai", "k.ini", "cible", reste(parti, "0")}));
    EXPECT_EQ(RetireTemporairesOrphelins(dossier / "absent/k.ini"), 0);
}

// A full disk, which root meets too: past the file size limit the write fails
// with EFBIG. In a child, so that the limit stays there.
TEST(IniSauvegarde, AFullDiskLeavesTheOldFileWholeAndNoTemporaryFile)
{
    TDossierTemporaire dossier;
    const std::string chemin = dossier / "k.ini";
    const std::string ancien = "[A]\r\nk=1\r\n";
    EcritFichier(chemin, ancien);

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{64, 64};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(2);
        TIniFile ini(chemin);
        ini.WriteString("A", "k", std::string(4096, '7'));
        try {
            ini.UpdateFile();
        } catch (const EEcritureIni&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat)) << "signal " << WTERMSIG(etat);
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "1: the write was not refused; 2: no size limit";
    EXPECT_EQ(LitFichier(chemin), ancien);
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"k.ini"}));
}

}  // namespace
