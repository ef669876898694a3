#include "platform/Ecriture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path DossierDe(const fs::path& cible)
{
    fs::path dossier = cible.parent_path();
    return dossier.empty() ? fs::path(".") : dossier;
}

// The name a save replaces: through a symbolic link followed, its target;
// nothing when the link may not be followed or leads nowhere.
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

// Hidden, beside the file, named by the writing process so that a leftover
// can be told from a save in progress.
std::string NomTemporaire(const std::string& nom, long pid, unsigned n)
{
    return std::string(".").append(nom).append(".").append(std::to_string(pid)).append("-").append(std::to_string(n)).append(".tmp");
}

// The pid a temporary name of ours holds, of a save of any file; nothing for any other name.
std::optional<long> PidTemporaire(const std::string& nom)
{
    if (nom.size() < 8 || nom.front() != '.' || !nom.ends_with(".tmp"))
        return std::nullopt;
    const std::string_view corps = std::string_view(nom).substr(1, nom.size() - 5);
    const std::size_t point = corps.rfind('.');
    if (point == std::string_view::npos || point == 0)
        return std::nullopt;
    const std::string_view milieu = corps.substr(point + 1);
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
    if (NomTemporaire(std::string(corps.substr(0, point)), pid, n) != nom)
        return std::nullopt;
    return pid;
}

bool ProcessusParti(long pid)
{
    if (pid == ::getpid())
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool AucunDroitDEcriture(const struct stat& st)
{
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace

std::string TexteRaison(TRaison raison, int erreur)
{
    switch (raison) {
    case TRaison::DisquePlein:
        return "le disque est plein";
    case TRaison::DossierLectureSeule:
        return "le dossier est en lecture seule";
    case TRaison::Interdit:
        return "vous n'avez pas le droit d'écrire ici";
    case TRaison::PasUnFichier:
        return "ce nom n'est pas un fichier ordinaire";
    case TRaison::DossierAbsent:
        return "le dossier n'existe pas";
    case TRaison::FichierLectureSeule:
        return "le fichier est en lecture seule";
    case TRaison::Illisible:
        return "le fichier présent n'a pas pu être lu, et serait perdu";
    case TRaison::LienEtranger:
        return "ce nom est un lien d'un autre compte";
    case TRaison::Incomplet:
        return "le fichier n'a pas pu être composé";
    case TRaison::Systeme:
        break;
    }
    const char* nom = erreur ? ::strerrorname_np(erreur) : nullptr;
    return std::string("erreur du système (").append(nom ? nom : std::to_string(erreur)).append(")");
}

TRaison RaisonDe(int erreur, const std::string& dossier)
{
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // a size limit: as full as a disk, to the user
        return TRaison::DisquePlein;
    case EROFS:
        return TRaison::DossierLectureSeule;
    case EACCES:
    case EPERM: {
        // The user's own folder without its write right is read-only; anyone else's is not theirs to write.
        struct stat st {};
        if (::stat(dossier.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & S_IWUSR) == 0)
            return TRaison::DossierLectureSeule;
        return TRaison::Interdit;
    }
    case ENOENT:
    case ENOTDIR:
        return TRaison::DossierAbsent;
    case EISDIR:
    case ENXIO:
    case ELOOP:
        return TRaison::PasUnFichier;
    default:
        return TRaison::Systeme;
    }
}

EEcriture::EEcriture(const std::string& fichier, TRaison raison, int erreur)
    : std::runtime_error("Ne peut écrire dans " + fichier + " :\r" + TexteRaison(raison, erreur) + "."),
      fichier_(fichier), raison_(raison)
{
}

TNature NatureDe(const std::string& chemin)
{
    struct stat st {};
    if (::lstat(chemin.c_str(), &st) != 0)
        return TNature::Rien;
    if (S_ISLNK(st.st_mode))
        return TNature::Lien;
    return S_ISREG(st.st_mode) ? TNature::Fichier : TNature::Autre;
}

int RetireTemporairesOrphelins(const std::string& chemin, TLiens liens)
{
    const std::optional<fs::path> cible = Cible(chemin, liens);
    if (!cible)
        return 0;
    int retires = 0;
    std::error_code ec;
    for (fs::directory_iterator it(DossierDe(*cible), ec), fin; !ec && it != fin; it.increment(ec)) {
        const std::optional<long> pid = PidTemporaire(it->path().filename().string());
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

TEcriture::TEcriture(std::string chemin, TOptionsEcriture options) : chemin_(std::move(chemin))
{
    struct stat entree {};
    if (options.liens == TLiens::DuProprietaire && ::lstat(chemin_.c_str(), &entree) == 0 &&
        S_ISLNK(entree.st_mode) && entree.st_uid != ::geteuid())
        Echoue(TRaison::LienEtranger);
    const std::optional<fs::path> resolue = Cible(chemin_, options.liens);
    if (!resolue)
        Echoue(TRaison::PasUnFichier);
    cible_ = resolue->string();
    const std::string dossier = DossierDe(*resolue).string();

    // The name itself: through a link only where links are followed.
    struct stat ancien {};
    const bool suivi = options.liens != TLiens::Jamais;
    const bool present = (suivi ? ::stat(cible_.c_str(), &ancien) : ::lstat(cible_.c_str(), &ancien)) == 0;
    if (!present && errno != ENOENT)
        Echoue(RaisonDe(errno, dossier), errno);
    if (!present) {
        struct stat rep {};
        if (::stat(dossier.c_str(), &rep) != 0 || !S_ISDIR(rep.st_mode))
            Echoue(TRaison::DossierAbsent);
    }
    // A link not followed is replaced by the new file, and its target left alone.
    const bool existe = present && !S_ISLNK(ancien.st_mode);
    if (existe && !S_ISREG(ancien.st_mode))
        Echoue(TRaison::PasUnFichier);
    // The mode bits, not access(): root may write anything, yet a file the
    // user made read-only must stay as it is.
    if (existe && AucunDroitDEcriture(ancien))
        Echoue(TRaison::FichierLectureSeule);

    RetireTemporairesOrphelins(cible_, TLiens::Jamais);

    static std::atomic<unsigned> compteur{0};
    const std::string nom = fs::path(cible_).filename().string();
    for (int essai = 0; essai < 100 && fd_ < 0; ++essai) {
        temporaire_ = (fs::path(dossier) / NomTemporaire(nom, ::getpid(), compteur++)).string();
        fd_ = ::open(temporaire_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ >= 0) {
        // FAT media keep no mode bits: the copy is still good.
        if (existe)
            (void)::fchmod(fd_, ancien.st_mode & 07777);
        return;
    }
    const int erreur = errno;
    temporaire_.clear();
    // A folder the user cannot write takes no temporary file, though its file
    // may be writable: that file is rewritten in place.
    if (options.surPlace && existe && (erreur == EACCES || erreur == EPERM)) {
        fd_ = ::open(cible_.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st {};
        if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) && st.st_dev == ancien.st_dev &&
            st.st_ino == ancien.st_ino && ::ftruncate(fd_, 0) == 0)
            return;
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    Echoue(RaisonDe(erreur, dossier), erreur);
}

TEcriture::~TEcriture()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temporaire_.empty())
        ::unlink(temporaire_.c_str());
}

void TEcriture::Echoue(TRaison raison, int erreur)
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temporaire_.empty())
        ::unlink(temporaire_.c_str());
    temporaire_.clear();
    throw EEcriture(chemin_, raison, erreur);
}

void TEcriture::Ecrit(const void* octets, std::size_t taille)
{
    if (fd_ < 0)
        throw std::logic_error("TEcriture : écriture après la fin");
    const char* p = static_cast<const char*>(octets);
    while (taille > 0) {
        const ssize_t n = ::write(fd_, p, taille);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            Echoue(RaisonDe(n < 0 ? errno : ENOSPC, DossierDe(cible_).string()), n < 0 ? errno : ENOSPC);
        p += n;
        taille -= static_cast<std::size_t>(n);
    }
}

void TEcriture::Termine()
{
    if (fd_ < 0)
        throw std::logic_error("TEcriture : fin sans fichier");
    const std::string dossier = DossierDe(cible_).string();
    if (::fsync(fd_) != 0)
        Echoue(RaisonDe(errno, dossier), errno);
    const int fd = fd_;
    fd_ = -1;
    // Close reports what a network folder kept back.
    if (::close(fd) != 0)
        Echoue(RaisonDe(errno, dossier), errno);
    if (temporaire_.empty())
        return;  // rewritten in place
    if (::rename(temporaire_.c_str(), cible_.c_str()) != 0)
        Echoue(RaisonDe(errno, dossier), errno);
    temporaire_.clear();
    // The new name must reach the disk too; a failure here loses nothing already written.
    const int rep = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rep >= 0) {
        ::fsync(rep);
        ::close(rep);
    }
}

void EcritOctets(const std::string& chemin, std::string_view octets, TOptionsEcriture options)
{
    TEcriture ecriture(chemin, options);
    ecriture.Ecrit(octets);
    ecriture.Termine();
}
