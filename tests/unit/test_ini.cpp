/*
 * Checks how a settings file is read, changed in memory and saved, down to its exact bytes. The
 * tests plant a file in a temporary folder, open it as a TIniFile, whose state is settled at
 * opening, write keys and then call UpdateFile, which either saves or throws EEcriture. The result
 * is judged on the text, on the file read back and on the names left in the folder, where a stray
 * temporary file would show. Cases that depend on file modes or on process limits run in a forked
 * child, which reports by its exit code because an assertion failing there would not reach the
 * parent.
 */
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cstdint>
#include <filesystem>
#include <cstdio>
#include <set>
#include <functional>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <string>

#include "DossierTemporaire.h"
#include "Utilisateur.h"
#include "platform/IniFile.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Drops each carriage return, so a CRLF text becomes the same text in LF.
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
    // A fixed seed gives the same bytes on every run, so a failure can be reproduced.
    std::mt19937 gen(graine);
    // An array of characters rather than a string literal: the NUL is one of the ten marks, and
    // sizeof counts no terminator.
    const char marques[] = {'[', ']', '=', '\r', '\n', '\0', ';', ' ', 'x', '0'};
    std::string s;
    for (std::size_t i = 0; i < taille; ++i) {
        const unsigned r = gen();
        // About one byte in three is a mark. The mark and the plain byte are taken from higher
        // bits of the same draw.
        s.push_back(r % 3 == 0 ? marques[(r >> 8) % sizeof marques] : static_cast<char>(r >> 16));
    }
    return s;
}

// The whole text must be a number once the blanks around it are gone; a trailing letter or an
// inner blank refuses it. Decimal values are bounded as signed, so 2147483648 is refused, while
// hexadecimal fills 32 bits: 0x80000000 is the smallest int32_t and 0xFFFFFFFF is -1. A ninth
// significant digit, as in 0x100000000, is refused.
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
    // The same content with either line end has to give the same answers, and the same CRLF text
    // at the end.
    for (const std::string& contenu : {crlf, EnLf(crlf)}) {
        EcritFichier(dossier / "k.ini", contenu);
        const TIniFile ini(dossier / "k.ini");
        // Names match whatever their case, and the blanks around the header's name, the key and
        // the value do not count.
        EXPECT_EQ(ini.ReadInteger("general", "IPS", 0), 50);
        EXPECT_EQ(ini.ReadString("General", "Ips"), "50");
        EXPECT_EQ(ini.ReadInteger("General", "TipIndex", -1), -1);  // a comment
        // The line "=7" defines no key, not even one with an empty name.
        EXPECT_EQ(ini.ReadString("General", ""), std::nullopt);
        EXPECT_EQ(ini.ReadString("", "Ips"), std::nullopt);  // before any header
        EXPECT_EQ(ini.ReadInteger("Couleurs", "clFond", 0), 255);
        EXPECT_EQ(ini.ReadString("Couleurs", "Nom"), "deux mots");
        // A value that is no number gives the caller's default, just as an absent key does.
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
        // The third case is the mark alone, with no key to read yet.
        if (c.avant.size() > bom.size()) {
            EXPECT_EQ(ini.ReadInteger("General", "Ips", 0), 50);
        }
        EXPECT_EQ(ini.ReadString("Couleurs", "x"), std::nullopt);
        // The new value is as long as the old one, so the mark and the other lines can be compared
        // byte for byte. In the third case the section is created right after the mark, with no
        // blank line before it.
        ini.WriteInteger("General", "Ips", 60);
        ini.UpdateFile();
        EXPECT_EQ(LitFichier(chemin), c.apres);
    }
}

// Each value is read with both defaults, which tells a value understood from one ignored: "0x0" is
// false either way, whereas "oui", "true" and an empty value give back whichever default was
// passed.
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
    // LF line ends and a last line without any: the save turns the first into CRLF and ends the
    // last before adding to it.
    EcritFichier(chemin, "; heading\n[A]\nx = 1\n\n[B]\ny=2");
    TIniFile ini(chemin);
    // The key is found whatever its case and its line is rewritten under the file's own spelling,
    // without the blanks around the equals sign: "x = 1" becomes "x=5".
    ini.WriteInteger("a", "X", 5);
    // A new key goes after the section's last line that is not blank, so the blank line before [B]
    // still separates the two.
    ini.WriteString("A", "z", "t");
    // A new section goes to the end of the file after a blank line. Writing to B afterwards still
    // adds to B, not to the end.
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
    // A file that does not exist opens as an empty one, and nothing is created until a save.
    TIniFile ini(dossier / "absent.ini");
    EXPECT_EQ(ini.Texte(), "");
    ini.WriteInteger("A", "k", 1);
    ini.WriteInteger("B", "k", 2);
    // A is no longer the last section, yet its new key joins it instead of opening a second [A].
    ini.WriteInteger("A", "m", -3);
    // A line end inside a value would start a new line in the file, so the return and the line
    // feed each become a space, hence two in the text.
    ini.WriteString("A", "v", "ligne\r\ncoupée");
    EXPECT_EQ(ini.Texte(), "[A]\r\nk=1\r\nm=-3\r\nv=ligne  coupée\r\n\r\n[B]\r\nk=2\r\n");
}

TEST(IniDoublons, TheFirstSectionAndKeyAreReadAndUpdated)
{
    TDossierTemporaire dossier;
    EcritFichier(dossier / "d.ini", "[S]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\nj=4\r\n");
    TIniFile ini(dossier / "d.ini");
    EXPECT_EQ(ini.ReadInteger("S", "k", 0), 1);
    // [s] is the same name as [S], but the search stops at the first section, so a key that is in
    // the second one alone counts as absent.
    EXPECT_EQ(ini.ReadString("S", "j"), std::nullopt);
    ini.WriteInteger("S", "k", 9);
    // The key is added to the first section, where the reads look; the j=4 of the second stays as
    // it was.
    ini.WriteInteger("S", "j", 8);
    EXPECT_EQ(ini.Texte(), "[S]\r\nk=9\r\nk=2\r\nj=8\r\n[s]\r\nk=3\r\nj=4\r\n");
}

TEST(IniDoublons, AHeaderWithoutItsBracketLeaksNoKeys)
{
    TDossierTemporaire dossier;
    EcritFichier(dossier / "h.ini", "[A\r\nk=1\r\n[B]\r\nk=2\r\n[B\r\nj=3\r\n");
    TIniFile ini(dossier / "h.ini");
    // A line that opens a bracket without closing it names no section but does end the current
    // one. So k=1 belongs to nothing, and j=3 does not fall into B although B came just before.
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
    // As long as a file may be: a line of it all.
    const std::string auPlus(TailleMaxIni - 16, 'x');
    // None of these holds a 32-bit number for k in G. 4294967297 is 2^32 + 1, which would pass for
    // 1 if the upper bits were dropped, and the run of sevens is far out of range.
    const struct {
        const char* nom;
        std::string contenu;
    } cas[] = {
        {"empty", ""},
        {"garbage", Charabia(256 * 1024, 1)},
        {"garbage with NUL", std::string(1000, '\0') + "[G]\0\r\nk\0=1\r\n"s + Charabia(4096, 2)},
        {"marks only", "[\r\n]\r\n=\r\n[]=\r\n[=]\r\n\r\r\r\n\n\n["},
        {"longest line", "[G]\r\n" + auPlus},
        {"longest header", "[" + auPlus},
        {"longest value", "[G]\r\nk=" + std::string(TailleMaxIni - 16, '7') + "\r\n"},
        {"past 32 bits", "[G]\r\nk=4294967297\r\n"},
        {"hex past 32 bits", "[G]\r\nk=0x1FFFFFFFF\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::string chemin = dossier / "bad.ini";
        EcritFichier(chemin, c.contenu);
        TIniFile ini(chemin);
        EXPECT_EQ(ini.ReadInteger("G", "k", 1234), 1234);
        // A damaged file can still be saved and read again. The 16 bytes spared above leave room
        // for it: the longest header grows from TailleMaxIni - 15 to TailleMaxIni - 1 bytes with
        // its line end, a blank line, "[G]" and "k=6", so the result is still within the bound.
        ini.WriteInteger("G", "k", 6);
        ini.UpdateFile();
        EXPECT_EQ(TIniFile(chemin).ReadInteger("G", "k", 0), 6);
    }
}

TEST(IniFichiersAbimes, AKeyAfterAHugeLineIsStillRead)
{
    TDossierTemporaire dossier;
    // The file is 4 bytes short of the bound: 5 for the header, TailleMaxIni - 16 for the long
    // line, 2 for its end and 5 for the key.
    EcritFichier(dossier / "l.ini", "[G]\r\n" + std::string(TailleMaxIni - 16, 'x') + "\r\nk=3\r\n");
    EXPECT_EQ(TIniFile(dossier / "l.ini").ReadInteger("G", "k", 0), 3);
}

// A file the size of the bound is read; one byte more is damaged: neither
// read nor written over.
TEST(IniFichiersAbimes, AFileOverTheBoundIsKeptAsItIs)
{
    TDossierTemporaire dossier;
    const std::string debut = "[G]\r\nk=5\r\n;";
    for (const std::size_t taille : {TailleMaxIni, TailleMaxIni + 1}) {
        SCOPED_TRACE(taille);
        const std::string chemin = dossier / "k.ini";
        // A comment line fills the file to exactly the size wanted; the 2 taken off are its line
        // end.
        const std::string octets = debut + std::string(taille - debut.size() - 2, 'x') + "\r\n";
        EcritFichier(chemin, octets);
        TIniFile ini(chemin);
        const bool tropGrand = taille > TailleMaxIni;
        EXPECT_EQ(ini.Etat(), tropGrand ? TEtatFichier::TropGrand : TEtatFichier::Lu);
        EXPECT_EQ(ini.ReadInteger("G", "k", 0), tropGrand ? 0 : 5);
        // The change is accepted in memory for either file; the refusal comes at the save.
        ini.WriteInteger("G", "k", 6);
        if (tropGrand) {
            EXPECT_THROW(ini.UpdateFile(), EEcriture);
            EXPECT_EQ(LitFichier(chemin), octets);
        } else {
            ini.UpdateFile();
            // "k=6" is as long as "k=5", so the saved file is again exactly at the bound and can
            // be read back.
            EXPECT_EQ(TIniFile(chemin).ReadInteger("G", "k", 0), 6);
        }
        EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"k.ini"}));
    }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer by a macro, Clang by __has_feature. The test for the feature
// is nested because a preprocessor that lacks __has_feature could not parse the call on the same
// line as defined.
#define KINOVEX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KINOVEX_ASAN 1
#endif
#endif

#ifndef KINOVEX_ASAN
// The address space this process already takes, in bytes.
std::size_t EspaceUtilise()
{
    // The line reads like "VmSize:   12345 kB": past its seven-character label, stoul skips the
    // blanks and stops at the unit, and the figure is in units of 1024 bytes.
    std::ifstream f("/proc/self/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.starts_with("VmSize:"))
            return std::stoul(ligne.substr(7)) * 1024;
    // Without the line, the child's limit below would be 48 MiB in all.
    return 0;
}
#endif

// Under a memory limit, a file of a gigabyte and a file of a million lines
// are both damaged files, not an abort: in a child, so that the limit stays there.
TEST(IniFichiersAbimes, AHugeFileUnderAMemoryLimitIsRefusedWithoutAnAbort)
{
#ifdef KINOVEX_ASAN
    GTEST_SKIP() << "the address sanitizer cannot run under an address-space limit";
#else
    TDossierTemporaire dossier;
    const std::string gigaoctet = dossier / "giga.ini";
    {
        EcritFichier(gigaoctet, "[G]\r\nk=5\r\n");
        // The file starts as a valid one with k=5, so reading just its beginning would give 5
        // where the child expects 0.
        fs::resize_file(gigaoctet, std::uintmax_t{1} << 30);  // sparse: no disk taken
    }
    const std::string lignes = dossier / "lignes.ini";
    // In bytes this file is within the bound; its number of lines is what has to make it
    // TropGrand.
    EcritFichier(lignes, std::string(TailleMaxIni, '\n'));
    for (const std::string& chemin : {gigaoctet, lignes}) {
        SCOPED_TRACE(chemin);
        // The limit is set in the child after the fork, on top of what the process already
        // occupies.
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            // Far less than a million lines take, far more than the reading needs.
            const rlim_t limite = EspaceUtilise() + (48u << 20);
            const rlimit as{limite, limite};
            if (::setrlimit(RLIMIT_AS, &as) != 0)
                ::_exit(2);
            // Should the reading run out of memory, an exception that nobody catches would end the
            // child by a signal, which the parent reports as such.
            const TIniFile ini(chemin);
            ::_exit(ini.Etat() == TEtatFichier::TropGrand && ini.ReadInteger("G", "k", 0) == 0 ? 0 : 1);
        }
        int etat = 0;
        ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
        ASSERT_TRUE(WIFEXITED(etat)) << "signal " << WTERMSIG(etat);
        EXPECT_EQ(WEXITSTATUS(etat), 0) << "1: read as a file; 2: no limit";
    }
    EXPECT_EQ(fs::file_size(gigaoctet), std::uintmax_t{1} << 30);
#endif
}

// A file that is there but cannot be read is not an empty file: nothing of it
// is lost to a save. Unreadable (write-only), a FIFO (no hang), a folder.
TEST(IniFichiersIllisibles, AreNeverWrittenOver)
{
    // Each case makes its own obstacle at the name, and makes it inside the child, so that it
    // belongs to the ordinary user.
    const struct {
        const char* nom;
        std::function<bool(const std::string&)> pose;
    } cas[] = {
        {"0200", [](const std::string& c) { EcritFichier(c, "[A]\r\nk=1\r\n"); return ::chmod(c.c_str(), 0200) == 0; }},
        {"fifo", [](const std::string& c) { return ::mkfifo(c.c_str(), 0600) == 0; }},
        {"folder", [](const std::string& c) { return ::mkdir(c.c_str(), 0700) == 0; }},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TDossierTemporaire dossier;
        const std::string chemin = dossier / "k.ini";
        // Root would read a 0200 file all the same. The folder is given to the child's user so
        // that it can create the name there, and so that the folder's rights are not what refuses
        // the save.
        const int code = EnUtilisateur({dossier.Chemin()}, [&] {
            if (!c.pose(chemin))
                return 91;
            TIniFile ini(chemin);
            // The file holds k=1 and the default is 7: getting 7 shows that nothing was read, and
            // the state tells this apart from an empty file.
            if (ini.Etat() != TEtatFichier::Illisible || ini.ReadInteger("A", "k", 7) != 7)
                return 1;
            ini.WriteInteger("A", "k", 2);
            try {
                ini.UpdateFile();
                return 2;
            } catch (const EEcriture&) {
                return 0;
            }
        });
        EXPECT_EQ(code, 0) << "1: read as empty; 2: written over; 90: no unprivileged user; 91: not set up";
        EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"k.ini"}));
        if (std::string(c.nom) == "0200") {
            EXPECT_EQ(ModeFichier(chemin), 0200u);
            // The mode is checked before it is opened up, which an ordinary user needs in order to
            // read the content back.
            fs::permissions(chemin, fs::perms(0600));
            EXPECT_EQ(LitFichier(chemin), "[A]\r\nk=1\r\n");
        }
    }
}

// Links: followed when any may be, or only the user's own; never on a medium,
// where the save puts a file in the link's place. The target of a link not
// followed is never read nor written.
TEST(IniLiens, FollowedOnlyAsTheRuleSays)
{
    const bool root = ::geteuid() == 0;
    const struct {
        const char* nom;
        TLiens liens;
        bool lienEtranger;
        TEtatFichier etat;
        bool ecrit;  // the save succeeds
        bool cibleEcrite;
    } cas[] = {
        {"any, own", TLiens::Suivis, false, TEtatFichier::Lu, true, true},
        {"owner, own", TLiens::DuProprietaire, false, TEtatFichier::Lu, true, true},
        {"owner, foreign", TLiens::DuProprietaire, true, TEtatFichier::Etranger, false, false},
        {"never, own", TLiens::Jamais, false, TEtatFichier::Lien, true, false},
        {"never, foreign", TLiens::Jamais, true, TEtatFichier::Lien, true, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.lienEtranger && !root) {
            std::printf("(%s: another account's link needs root to be made: skipped)\n", c.nom);
            continue;
        }
        TDossierTemporaire racine;
        // The link lies in another account's folder, where the kernel's
        // protection of sticky folders does not hold.
        const fs::path dossier = racine.Chemin() / "partage";
        fs::create_directory(dossier);
        const std::string cible = racine / "notes.txt";
        const std::string notes = "[A]\r\nk=1\r\n; mes notes\r\n";
        EcritFichier(cible, notes);
        const std::string lien = (dossier / "k.ini").string();
        fs::create_symlink(cible, lien);
        if (c.lienEtranger) {
            // lchown changes the owner of the link itself; chown would follow it and give away the
            // target.
            ASSERT_EQ(::lchown(lien.c_str(), Personne, Personne), 0);
            ASSERT_EQ(::chown(dossier.c_str(), Personne, Personne), 0);
        }

        TIniFile ini(lien, c.liens);
        EXPECT_EQ(ini.Etat(), c.etat);
        // Unless the link is followed, the target's k=1 must not show and the default 0 comes
        // back.
        EXPECT_EQ(ini.ReadInteger("A", "k", 0), c.etat == TEtatFichier::Lu ? 1 : 0);
        ini.WriteInteger("A", "k", 2);
        bool ecrit = true;
        try {
            ini.UpdateFile();
        } catch (const EEcriture&) {
            ecrit = false;
        }
        EXPECT_EQ(ecrit, c.ecrit);
        // The content is compared whole, so any write to the target counts, not just one to the
        // key.
        EXPECT_EQ(LitFichier(cible) != notes, c.cibleEcrite);
        // A save that succeeds without touching the target has put a plain file where the link
        // was.
        const bool remplace = c.ecrit && !c.cibleEcrite;
        EXPECT_EQ(fs::is_symlink(lien), !remplace);
        if (remplace) {
            // The new file holds the written key alone: the comment line of the target is absent,
            // since the target was not read.
            EXPECT_EQ(LitFichier(lien), "[A]\r\nk=2\r\n");
        }
    }
}

TEST(IniSauvegarde, ReplacesTheFileAndKeepsItsModeAndItsLink)
{
    TDossierTemporaire dossier;
    const std::string vrai = dossier / "vrai.ini";
    const std::string lien = dossier / "lien.ini";
    EcritFichier(vrai, "[A]\r\nk=1\r\n");
    // A save by replacement creates a new file, which would not have 0640 by itself; the mode has
    // to be carried over from the old one.
    fs::permissions(vrai, fs::perms(0640));
    fs::create_symlink(vrai, lien);

    // With no rule given, the link is followed, so the save has to replace the target and leave
    // the link in place.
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
    // The folder is writable, so a replacement by rename would succeed, and root could even write
    // into the file. The refusal has to come from the mode itself, and this test therefore needs
    // no ordinary user.
    fs::permissions(lectureSeule, fs::perms(0444));
    const std::string sansDossier = dossier / "absent/k.ini";
    const std::string unDossier = dossier / "dossier.ini";
    fs::create_directory(unDossier);

    // Each reason is the exact text shown after the file's name, so a change of wording has to be
    // made here too.
    const std::pair<std::string, std::string> cas[] = {
        {lectureSeule, "le fichier est en lecture seule"},
        {sansDossier, "le dossier n'existe pas"},
        {unDossier, "le fichier présent n'a pas pu être lu, et serait perdu"},
    };
    for (const auto& [chemin, raison] : cas) {
        SCOPED_TRACE(chemin);
        // The names are taken before the save, because the three cases share one folder.
        const auto avant = dossier.Noms();
        TIniFile ini(chemin);
        ini.WriteInteger("A", "k", 2);
        try {
            ini.UpdateFile();
            ADD_FAILURE() << "no error";
        } catch (const EEcriture& e) {
            EXPECT_EQ(std::string(e.what()), "Ne peut écrire dans " + chemin + " :\r" + raison + ".");
            EXPECT_EQ(e.Fichier(), chemin);
        }
        EXPECT_EQ(dossier.Noms(), avant);
    }
    EXPECT_EQ(LitFichier(lectureSeule), ancien);
    EXPECT_EQ(ModeFichier(lectureSeule), 0444u);
    // A missing folder is reported, not created.
    EXPECT_FALSE(fs::exists(dossier / "absent"));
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
        const int code = EnUtilisateur({dossier.Chemin()}, [&] {
            EcritFichier(chemin, "[A]\r\nk=1\r\n");
            // The file is written before its folder is closed to writing; in the other order it
            // could not be created.
            if (::chmod(chemin.c_str(), c.mode) != 0 || ::chmod(dossier.Chemin().c_str(), 0555) != 0)
                return 91;
            TIniFile ini(chemin);
            ini.WriteInteger("A", "k", 2);
            try {
                ini.UpdateFile();
                return 0;
            } catch (const EEcriture&) {
                return 1;
            }
        });
        EXPECT_EQ(code, c.code) << "90: no unprivileged user; 91: no rights to set";
        // In the first case the file is rewritten in place, so its mode stays without being copied
        // and no temporary file is needed.
        EXPECT_EQ(LitFichier(chemin), c.apres);
        EXPECT_EQ(ModeFichier(chemin), c.mode);
        EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"k.ini"}));
    }
}

// A process that has ended, so that its pid names no running process.
pid_t PidParti()
{
    // The child ends at once, and waiting for it frees its number; until then it would still exist
    // as a zombie and could pass for running.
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
    // The form of a temporary name: a dot, the file's name, the writer's pid, a dash, a counter
    // and .tmp.
    const auto reste = [](const std::string& pid, const std::string& n) { return ".k.ini." + pid + "-" + n + ".tmp"; };

    // Beside the file the save replaces, the link's target; a killed save of any other file there too.
    const std::set<std::string> retires = {reste(parti, "0"), reste(parti, "17"),
                                           reste(std::to_string(::getpid()), "0"), ".autre.png." + parti + "-0.tmp"};
    // Near misses of that form, which have to stay: a pid with a leading zero or a plus sign, a
    // counter that is negative, a letter or missing, no counter at all, a suffix after .tmp, no
    // leading dot, and pid 0.
    std::set<std::string> gardes = {
        "k.ini",
        reste(std::to_string(::getppid()), "0"),  // its writer still runs
        reste("0" + parti, "0"), reste("+" + parti, "0"), reste(parti, "-1"), reste(parti, "x"),
        reste(parti, ""), ".k.ini." + parti + ".tmp", ".k.ini." + parti + "-0.tmp.bak", "k.ini." + parti + "-0.tmp",
        reste("0", "0"),
    };
    // One leftover is empty and the others are cut short, as a save killed at different moments
    // would leave them.
    for (const std::string& nom : retires)
        EcritFichier(dossier / ("vrai/" + nom), nom == reste(parti, "0") ? "" : "[A]\r\nk=");
    // k.ini is skipped because the real file is already there, and writing "x" would destroy it.
    for (const std::string& nom : gardes)
        if (nom != "k.ini")
            EcritFichier(dossier / ("vrai/" + nom), "x");
    // A link of our form, and a folder: neither is a file of ours.
    EcritFichier(dossier / "cible", "garde");
    // Both carry the pid of a process gone, so the kind of entry is all that protects them.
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

    // The path given is the link, but the search takes place in the folder of its target. The
    // result is the number removed, here 4.
    EXPECT_EQ(RetireTemporairesOrphelins(dossier / "k.ini"), static_cast<int>(retires.size()));
    std::set<std::string> restent;
    for (const auto& e : fs::directory_iterator(dossier / "vrai"))
        restent.insert(e.path().filename().string());
    EXPECT_EQ(restent, gardes);
    // Neither the link of our form nor what it points to was touched.
    EXPECT_EQ(LitFichier(dossier / "cible"), "garde");
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"vrai", "k.ini", "cible", reste(parti, "0")}));
    // A folder that does not exist gives 0 and no exception.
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
        // By default SIGXFSZ kills the process that passes the limit; ignored, it lets the write
        // fail with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // The old file of 10 bytes fits under 64, but the new one with its value of 4096
        // characters does not, so the failure comes in the middle of the save.
        const rlimit limite{64, 64};
        if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
            ::_exit(2);
        TIniFile ini(chemin);
        ini.WriteString("A", "k", std::string(4096, '7'));
        try {
            ini.UpdateFile();
        } catch (const EEcriture&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat)) << "signal " << WTERMSIG(etat);
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "1: the write was not refused; 2: no size limit";
    // The old content is intact because the new bytes did not go into the file itself, and the
    // check on names shows that the unfinished copy was removed.
    EXPECT_EQ(LitFichier(chemin), ancien);
    EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"k.ini"}));
}

}  // namespace
