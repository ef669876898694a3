#include "platform/IniFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

EEcritureIni::EEcritureIni(const std::string& fichier)
    : std::runtime_error("Ne peut écrire dans " + fichier), fichier_(fichier)
{
}

namespace {

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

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
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | nofollow);
    if (fd < 0)
        return errno == ENOENT ? TEtatFichier::Absent : TEtatFichier::Illisible;
    struct Ferme {
        int fd;
        ~Ferme() { ::close(fd); }
    } ferme{fd};
    struct stat st {};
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
        if (octets.size() + static_cast<std::size_t>(n) > TailleMaxIni)
            return TEtatFichier::TropGrand;
        octets.append(bloc, static_cast<std::size_t>(n));
    }
}

// The file a save replaces: through a symbolic link to its file, the link
// itself stays, unless the link is not to be followed.
std::optional<fs::path> Cible(const std::string& chemin, TLiens liens)
{
    fs::path cible(chemin);
    if (liens == TLiens::Jamais)
        return cible;
    struct stat entree {};
    if (::lstat(chemin.c_str(), &entree) != 0 || !S_ISLNK(entree.st_mode))
        return cible;
    if (liens == TLiens::DuProprietaire && entree.st_uid != ::geteuid())
        return std::nullopt;
    std::error_code ec;
    cible = fs::canonical(cible, ec);
    if (ec)
        return std::nullopt;
    return cible;
}

fs::path DossierDe(const fs::path& cible)
{
    fs::path dossier = cible.parent_path();
    return dossier.empty() ? fs::path(".") : dossier;
}

// Hidden, beside the file, named by the writing process so that a leftover
// can be told from a save in progress.
std::string NomTemporaire(const fs::path& cible, long pid, unsigned n)
{
    return std::string(".").append(cible.filename().string()).append(".").append(std::to_string(pid)).append("-").append(std::to_string(n)).append(".tmp");
}

// The pid a temporary name of ours holds; nothing for any other name.
std::optional<long> PidTemporaire(const fs::path& cible, const std::string& nom)
{
    const std::string prefixe = std::string(".").append(cible.filename().string()).append(".");
    if (!nom.starts_with(prefixe) || !nom.ends_with(".tmp"))
        return std::nullopt;
    const std::string_view milieu =
        std::string_view(nom).substr(prefixe.size(), nom.size() - prefixe.size() - 4);
    const std::size_t tiret = milieu.find('-');
    if (tiret == std::string_view::npos)
        return std::nullopt;
    long pid = 0;
    unsigned n = 0;
    const std::string_view a = milieu.substr(0, tiret), b = milieu.substr(tiret + 1);
    const auto [finA, erreurA] = std::from_chars(a.data(), a.data() + a.size(), pid);
    const auto [finB, erreurB] = std::from_chars(b.data(), b.data() + b.size(), n);
    if (erreurA != std::errc() || erreurB != std::errc() || pid <= 0)
        return std::nullopt;
    // Exactly as the writer spells it: no sign, no leading zero, nothing after.
    if (NomTemporaire(cible, pid, n) != nom)
        return std::nullopt;
    return pid;
}

bool ProcessusParti(long pid)
{
    if (pid == ::getpid())
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool EcritTout(int fd, const std::string& octets)
{
    const char* p = octets.data();
    std::size_t reste = octets.size();
    while (reste > 0) {
        const ssize_t n = ::write(fd, p, reste);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        reste -= static_cast<std::size_t>(n);
    }
    return true;
}

// Rewrites the very file that `ancien` describes: truncated, written, synced.
bool EcritSurPlace(const fs::path& cible, const struct stat& ancien, const std::string& octets)
{
    const int fd = ::open(cible.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == ancien.st_dev && st.st_ino == ancien.st_ino;
    ok = ok && ::ftruncate(fd, 0) == 0 && EcritTout(fd, octets) && ::fsync(fd) == 0;
    return (::close(fd) == 0) && ok;
}

}  // namespace

std::optional<int32_t> LitEntier(std::string_view texte)
{
    std::string_view s = Rogne(texte);
    if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        if (s.empty() || s.size() > 8)
            return std::nullopt;
        uint32_t v = 0;
        for (char c : s) {
            const int h = ValeurHexa(c);
            if (h < 0)
                return std::nullopt;
            v = v * 16 + static_cast<uint32_t>(h);
        }
        return static_cast<int32_t>(v);
    }
    bool negatif = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negatif = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    const int64_t limite = negatif ? int64_t{2147483648} : int64_t{2147483647};
    int64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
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
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);

        const std::string_view nette = Rogne(ligne);
        if (!nette.empty() && nette.front() == '[') {
            Section s;
            s.entete = std::string(ligne);
            const std::size_t ferme = nette.find(']');
            s.valide = ferme != std::string_view::npos;
            if (s.valide)
                s.nom = std::string(Rogne(nette.substr(1, ferme - 1)));
            sections_.push_back(std::move(s));
            continue;
        }
        Ligne l;
        l.texte = std::string(ligne);
        const std::size_t egal = nette.find('=');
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
        const bool finBlanche = derniere.lignes.empty() ? derniere.entete.empty()
                                                        : EstVide(derniere.lignes.back().texte);
        // A blank line between sections, for whoever edits the file by hand.
        if (!fichierVide && !finBlanche)
            derniere.lignes.push_back(Ligne{});
        Section nouvelle;
        nouvelle.nom = std::string(section);
        nouvelle.entete = "[" + nouvelle.nom + "]";
        sections_.push_back(std::move(nouvelle));
        s = &sections_.back();
    }
    for (Ligne& l : s->lignes) {
        if (!l.cle.empty() && MemeNom(l.cle, cle)) {
            l.valeur = v;
            l.texte = l.cle + "=" + v;
            return;
        }
    }
    // After the section's last line that is not blank, so that the blank
    // line separating it from the next section stays in place.
    auto pos = s->lignes.end();
    while (pos != s->lignes.begin() && EstVide((pos - 1)->texte))
        --pos;
    Ligne l;
    l.cle = std::string(cle);
    l.valeur = v;
    l.texte = l.cle + "=" + v;
    s->lignes.insert(pos, std::move(l));
}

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

int RetireTemporairesOrphelins(const std::string& chemin, TLiens liens)
{
    const std::optional<fs::path> cible = Cible(chemin, liens);
    if (!cible)
        return 0;
    int retires = 0;
    std::error_code ec;
    for (fs::directory_iterator it(DossierDe(*cible), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        const std::optional<long> pid = PidTemporaire(*cible, nom);
        if (!pid || !ProcessusParti(*pid))
            continue;
        struct stat st {};
        // The entry itself, never what a link points to.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++retires;
    }
    return retires;
}

void TIniFile::UpdateFile() const
{
    // What could not be read would be lost.
    if (etat_ == TEtatFichier::Etranger || etat_ == TEtatFichier::Illisible || etat_ == TEtatFichier::TropGrand)
        throw EEcritureIni(chemin_);
    const std::string texte = Texte();
    const std::optional<fs::path> resolue = Cible(chemin_, liens_);
    if (!resolue)
        throw EEcritureIni(chemin_);
    const fs::path& cible = *resolue;

    struct stat lu {};
    const bool present = (liens_ == TLiens::Jamais ? ::lstat(cible.c_str(), &lu) : ::stat(cible.c_str(), &lu)) == 0;
    if (!present && errno != ENOENT)
        throw EEcritureIni(chemin_);
    // A link not followed is replaced by the new file, and its target left alone.
    const bool existe = present && !S_ISLNK(lu.st_mode);
    const struct stat& ancien = lu;
    // The mode bits, not access(): root may write anything, yet a file the
    // user made read-only must stay as it is.
    if (existe && (!S_ISREG(ancien.st_mode) || (ancien.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0))
        throw EEcritureIni(chemin_);

    const fs::path dossier = DossierDe(cible);
    static std::atomic<unsigned> compteur{0};
    std::string temporaire;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        temporaire = (dossier / NomTemporaire(cible, ::getpid(), compteur++)).string();
        fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        // A folder the user cannot write takes no temporary file, though its file
        // may be writable: that file is rewritten in place, the one save that a
        // crash can leave half-done.
        const bool dossierFerme = errno == EACCES || errno == EPERM;
        if (existe && dossierFerme && EcritSurPlace(cible, ancien, texte))
            return;
        throw EEcritureIni(chemin_);
    }

    bool ok = EcritTout(fd, texte);
    if (ok && existe && ::fchmod(fd, ancien.st_mode & 07777) != 0) {
        // FAT media keep no mode bits: the copy is still good.
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporaire.c_str(), cible.c_str()) == 0;
    if (!ok) {
        ::unlink(temporaire.c_str());
        throw EEcritureIni(chemin_);
    }
    // The new name must reach the disk too; a failure here loses nothing already written.
    const int rep = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rep >= 0) {
        ::fsync(rep);
        ::close(rep);
    }
}
