/*
 * Holds an INI text as an ordered list of sections, each with its lines, and gives it back with
 * only the written keys changed. The constructor reads the bytes and splits them; lookups and
 * writes then work on that list in memory, and nothing reaches the disk before UpdateFile. A line
 * keeps its raw text beside the key and value parsed from it: lookups use the pair, Texte uses the
 * raw text, so a write must set both. The state found at loading decides later whether UpdateFile
 * may save.
 */
#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

// An explicit list rather than isspace: it does not depend on the locale, and a byte above 0x7F,
// negative where char is signed, is simply not blank.
bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// The result is a view into the caller's bytes, so it lives no longer than they do; all-blank text
// gives an empty view.
std::string_view Rogne(std::string_view s)
{
    while (!s.empty() && EstBlanc(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EstBlanc(s.back()))
        s.remove_suffix(1);
    return s;
}

char Minuscule(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// ASCII only: the names are ours, and bytes of other code pages must not move.
bool MemeNom(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Minuscule(a[i]) != Minuscule(b[i]))
            return false;
    return true;
}

// -1 for anything that is not a hexadecimal digit, so callers test the sign before using the
// value.
int ValeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool EstVide(std::string_view ligne)
{
    return Rogne(ligne).empty();
}

// The bytes at `chemin`, at most TailleMaxIni of them, and what stands there.
TEtatFichier LitOctets(const std::string& chemin, TLiens liens, std::string& octets)
{
    struct stat entree {};
    // lstat looks at the name itself, not at what a link leads to, so the link rules are applied
    // before anything is opened.
    if (::lstat(chemin.c_str(), &entree) != 0)
        return errno == ENOENT || errno == ENOTDIR ? TEtatFichier::Absent : TEtatFichier::Illisible;
    if (S_ISLNK(entree.st_mode)) {
        if (liens == TLiens::Jamais)
            return TEtatFichier::Lien;
        if (liens == TLiens::DuProprietaire && entree.st_uid != ::geteuid())
            return TEtatFichier::Etranger;
    }
    // Never blocking: a FIFO at the name would hold the start-up.
    const int nofollow = liens == TLiens::Jamais ? O_NOFOLLOW : 0;
    // O_NOFOLLOW repeats the refusal at the opening, for a link put at the name since the lstat.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | nofollow);
    // A followed link that leads nowhere passes lstat and fails here with ENOENT: it counts as an
    // absent file.
    if (fd < 0)
        return errno == ENOENT ? TEtatFichier::Absent : TEtatFichier::Illisible;
    // Closes the descriptor on every return below, and when append throws for want of memory.
    struct Ferme {
        int fd;
        ~Ferme() { ::close(fd); }
    } ferme{fd};
    struct stat st {};
    // Asked of the open descriptor, so the file examined is the one that is read, whatever the
    // name has become.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return TEtatFichier::Illisible;
    if (static_cast<std::uintmax_t>(st.st_size) > TailleMaxIni)
        return TEtatFichier::TropGrand;
    // The size said is not trusted: the file may grow while it is read.
    char bloc[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloc, sizeof bloc);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return TEtatFichier::Illisible;
        if (n == 0)
            return TEtatFichier::Lu;
        // Tested before the append, so `octets` never exceeds the limit; a file of exactly
        // TailleMaxIni bytes is still accepted.
        if (octets.size() + static_cast<std::size_t>(n) > TailleMaxIni)
            return TEtatFichier::TropGrand;
        octets.append(bloc, static_cast<std::size_t>(n));
    }
}

}  // namespace

std::optional<int32_t> LitEntier(std::string_view texte)
{
    std::string_view s = Rogne(texte);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        // Eight digits fill 32 bits exactly, so the sum below cannot overflow. Leading zeros
        // count: "0x000000001" is refused.
        if (s.empty() || s.size() > 8)
            return std::nullopt;
        uint32_t v = 0;
        for (char c : s) {
            const int h = ValeurHexa(c);
            if (h < 0)
                return std::nullopt;
            v = v * 16 + static_cast<uint32_t>(h);
        }
        // The bits are kept as they are: "0xFFFFFFFF" gives -1.
        return static_cast<int32_t>(v);
    }
    bool negatif = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    // The negative side reaches one further: "-2147483648" is a number, "2147483648" is not.
    const int64_t limite = negatif ? int64_t{2147483648} : int64_t{2147483647};
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
        // Checked at each digit, so `v` stays far inside 64 bits however long the text is.
        if (v > limite)
            return std::nullopt;
    }
    return static_cast<int32_t>(negatif ? -v : v);
}

TIniFile::TIniFile(std::string chemin, TLiens liens) : chemin_(std::move(chemin)), liens_(liens)
{
    // The lines before the first header: kept, never looked up.
    sections_.push_back(Section{{}, false, {}, {}});
    try {
        std::string octets;
        etat_ = LitOctets(chemin_, liens_, octets);
        Charge(octets);
    } catch (const std::bad_alloc&) {
        // Lines by the million, under a memory limit: as damaged as a file too large.
        std::vector<Section>().swap(sections_);
        // The swap frees the lines' memory, which clear() would partly keep. The leading section
        // is put back because Charge and WriteString call sections_.back() without a test.
        sections_.push_back(Section{{}, false, {}, {}});
        marqueUtf8_ = false;
        etat_ = TEtatFichier::TropGrand;
    }
}

void TIniFile::Charge(std::string_view reste)
{
    // A text editor may start the file with a UTF-8 byte-order mark: it is no part
    // of the first line, and goes back where it was.
    if (reste.starts_with(MarqueUtf8)) {
        reste.remove_prefix(MarqueUtf8.size());
        marqueUtf8_ = true;
    }
    while (!reste.empty()) {
        const std::size_t fin = reste.find('\n');
        std::string_view ligne = reste.substr(0, fin);
        // The last line may lack its '\n'. When it has one, no extra empty line is added after it.
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);

        const std::string_view nette = Rogne(ligne);
        if (!nette.empty() && nette.front() == '[') {
            Section s;
            s.entete = std::string(ligne);
            const std::size_t ferme = nette.find(']');
            // A header without ']' still opens a section: its lines are kept for the save but are
            // not parsed or found, instead of falling into the section before.
            s.valide = ferme != std::string_view::npos;
            if (s.valide)
                s.nom = std::string(Rogne(nette.substr(1, ferme - 1)));
            sections_.push_back(std::move(s));
            continue;
        }
        Ligne l;
        l.texte = std::string(ligne);
        const std::size_t egal = nette.find('=');
        // The '=' test comes before front(), which needs a line that is not empty. The first '='
        // divides: "a=b=c" is key "a", value "b=c".
        if (sections_.back().valide && egal != std::string_view::npos && nette.front() != ';') {
            const std::string_view cle = Rogne(nette.substr(0, egal));
            if (!cle.empty()) {
                l.cle = std::string(cle);
                l.valeur = std::string(Rogne(nette.substr(egal + 1)));
            }
        }
        sections_.back().lignes.push_back(std::move(l));
    }
}

// The first match wins: when a name appears twice, keys found only under the second header are not
// seen.
const TIniFile::Section* TIniFile::TrouveSection(std::string_view section) const
{
    section = Rogne(section);
    for (const Section& s : sections_)
        if (s.valide && MemeNom(s.nom, section))
            return &s;
    return nullptr;
}

const TIniFile::Ligne* TIniFile::Trouve(std::string_view section, std::string_view cle) const
{
    const Section* s = TrouveSection(section);
    if (!s)
        return nullptr;
    cle = Rogne(cle);
    for (const Ligne& l : s->lignes)
        if (!l.cle.empty() && MemeNom(l.cle, cle))
            return &l;
    return nullptr;
}

std::optional<std::string> TIniFile::ReadString(std::string_view section, std::string_view cle) const
{
    const Ligne* l = Trouve(section, cle);
    if (!l)
        return std::nullopt;
    return l->valeur;
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view cle, int32_t defaut) const
{
    const Ligne* l = Trouve(section, cle);
    if (!l)
        return defaut;
    return LitEntier(l->valeur).value_or(defaut);
}

bool TIniFile::ReadBool(std::string_view section, std::string_view cle, bool defaut) const
{
    const Ligne* l = Trouve(section, cle);
    if (!l)
        return defaut;
    const std::optional<int32_t> v = LitEntier(l->valeur);
    // Text that is no number, such as "true", gives the default.
    return v ? *v != 0 : defaut;
}

void TIniFile::WriteInteger(std::string_view section, std::string_view cle, int32_t valeur)
{
    WriteString(section, cle, std::to_string(valeur));
}

void TIniFile::WriteBool(std::string_view section, std::string_view cle, bool valeur)
{
    WriteString(section, cle, valeur ? "1" : "0");
}

// Replaces the key's line, or adds the key, and the section if need be.
void TIniFile::WriteString(std::string_view section, std::string_view cle, std::string_view valeur)
{
    section = Rogne(section);
    cle = Rogne(cle);
    // A line break inside a value would split it into two lines of the file.
    std::string v;
    for (char c : Rogne(valeur))
        v.push_back(c == '\r' || c == '\n' ? ' ' : c);

    Section* s = const_cast<Section*>(TrouveSection(section));
    if (!s) {
        Section& derniere = sections_.back();
        const bool fichierVide = sections_.size() == 1 && derniere.lignes.empty();
        // A last section with a header and no lines does not end in a blank, so it gets one too.
        const bool finBlanche = derniere.lignes.empty() ? derniere.entete.empty()
                                                        : EstVide(derniere.lignes.back().texte);
        // A blank line between sections, for whoever edits the file by hand.
        if (!fichierVide && !finBlanche)
            derniere.lignes.push_back(Ligne{});
        Section nouvelle;
        nouvelle.nom = std::string(section);
        nouvelle.entete = "[" + nouvelle.nom + "]";
        sections_.push_back(std::move(nouvelle));
        // Taken after the push_back, which may move the sections and leave `derniere` dangling.
        s = &sections_.back();
    }
    for (Ligne& l : s->lignes) {
        if (!l.cle.empty() && MemeNom(l.cle, cle)) {
            l.valeur = v;
            // The file's spelling of the key stays, the blanks around '=' go: writing 7 to
            // "largeur" turns "Largeur = 5" into "Largeur=7".
            l.texte = l.cle + "=" + v;
            return;
        }
    }
    // After the section's last line that is not blank, so that the blank
    // line separating it from the next section stays in place.
    auto pos = s->lignes.end();
    // With lines "a=1", "", "" this stops at index 1, just after "a=1"; in a new section it stays
    // at the start.
    while (pos != s->lignes.begin() && EstVide((pos - 1)->texte))
        --pos;
    Ligne l;
    l.cle = std::string(cle);
    l.valeur = v;
    l.texte = l.cle + "=" + v;
    s->lignes.insert(pos, std::move(l));
}

// Every line ends in CRLF, whatever ending was read, the last one included.
std::string TIniFile::Texte() const
{
    std::string t;
    if (marqueUtf8_)
        t.append(MarqueUtf8);
    for (const Section& s : sections_) {
        if (!s.entete.empty())
            t.append(s.entete).append("\r\n");
        for (const Ligne& l : s.lignes)
            t.append(l.texte).append("\r\n");
    }
    return t;
}

void TIniFile::UpdateFile() const
{
    // What could not be read would be lost.
    if (etat_ == TEtatFichier::Etranger)
        throw EEcriture(chemin_, TRaison::LienEtranger);
    if (etat_ == TEtatFichier::Illisible || etat_ == TEtatFichier::TropGrand)
        throw EEcriture(chemin_, TRaison::Illisible);
    // The link rule is the one used for reading. An absent file and an unfollowed link also come
    // here.
    EcritOctets(chemin_, Texte(), {.liens = liens_, .surPlace = true});
}
