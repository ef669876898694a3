#include "platform/Instance.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

// A folder itself (not a link to one), this user's, that no one else may write in.
bool APartSoi(const QByteArray& chemin)
{
    struct stat st {};
    return ::lstat(chemin.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString Pourquoi(const QString& dossier, const char* raison)
{
    return dossier + QStringLiteral(" : ") + QString::fromUtf8(raison);
}

// The settings file as every copy reaches it: its folder's links resolved, and
// the file's own link when it is the user's (the only one the settings follow).
QString CheminReel(const QString& options)
{
    const QFileInfo fichier(options);
    struct stat st {};
    if (::lstat(QFile::encodeName(fichier.absoluteFilePath()).constData(), &st) == 0 &&
        (!S_ISLNK(st.st_mode) || st.st_uid == ::geteuid())) {
        const QString reel = fichier.canonicalFilePath();
        if (!reel.isEmpty())
            return reel;
    }
    const QString dossier = QFileInfo(fichier.absolutePath()).canonicalFilePath();
    return (dossier.isEmpty() ? fichier.absolutePath() : dossier) + QLatin1Char('/') + fichier.fileName();
}

// Where the lock may live, in order. Beside the settings file first: whatever
// its environment says (runtime folder, cache, home), a copy that reaches the
// file reaches that folder. The cache is for a settings folder that takes no
// lock (read-only, where the file is rewritten in place; another account's),
// found through the account database and not HOME or XDG_CACHE_HOME, which two
// copies of one user may set apart.
QStringList Lieux(const QString& fichier)
{
    QStringList lieux{QFileInfo(fichier).path() + QStringLiteral("/kinovex")};
    if (const passwd* compte = ::getpwuid(::geteuid()); compte && compte->pw_dir && compte->pw_dir[0] == '/') {
        const QString maison = QFile::decodeName(compte->pw_dir);
        const QString reelle = QFileInfo(maison).canonicalFilePath();
        const QString cache = (reelle.isEmpty() ? maison : reelle) + QStringLiteral("/.cache/kinovex");
        if (cache != lieux.first())
            lieux.append(cache);
    }
    return lieux;
}

// The place `dossier`, created 0700 when missing; false, with the reason, when
// it is not the user's alone. Only in a settings folder of the user's own: in
// another account's, even root leaves nothing.
bool PreparePrive(const QString& dossier, bool dansOptions, QStringList& refus)
{
    const QString base = QFileInfo(dossier).path();
    struct stat st {};
    if (dansOptions) {
        if (::stat(QFile::encodeName(base).constData(), &st) != 0 || st.st_uid != ::geteuid()) {
            refus.append(Pourquoi(base, "dossier des options d'un autre compte"));
            return false;
        }
    } else {
        QDir().mkpath(base);
    }
    const QByteArray octets = QFile::encodeName(dossier);
    if (::mkdir(octets.constData(), 0700) != 0 && errno != EEXIST) {
        refus.append(Pourquoi(dossier, std::strerror(errno)));
        return false;
    }
    if (!APartSoi(octets)) {
        refus.append(Pourquoi(dossier, "pas un dossier de ce seul compte"));
        return false;
    }
    return true;
}

// What sits at the lock's name and is not a plain file of this user's goes,
// unread: a link is removed, never followed. False when it cannot be.
bool RetireEtranger(const QByteArray& chemin)
{
    struct stat st {};
    if (::lstat(chemin.constData(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()))
        return true;
    return ::unlink(chemin.constData()) == 0;
}

// Opens the user's own plain file at `chemin`, unfollowed, to ask for its
// lock; -1 when there is none. One that not even its owner may read (mode
// 000) is made readable first: its owner may, and only the user writes in the
// lock's folder. Left unasked, it blocked every start.
int Ouvre(const QByteArray& chemin)
{
    int fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 && errno == EACCES && ::lstat(chemin.constData(), &st) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid() && ::chmod(chemin.constData(), S_IRUSR | S_IWUSR) == 0)
        fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether `fd`, locked, is still the file at `chemin`: a copy that found it
// stale may have removed it between its opening and its locking.
bool ToujoursLa(int fd, const QByteArray& chemin)
{
    struct stat ouvert {}, nomme {};
    return ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.constData(), &nomme) == 0 && ouvert.st_dev == nomme.st_dev &&
           ouvert.st_ino == nomme.st_ino;
}

const char* TexteErreur(int erreur)
{
    switch (erreur) {
    case EACCES:
    case EPERM:
    case EROFS: return "dossier où l'on ne peut écrire";
    case ENOSPC:
    case EDQUOT: return "verrou impossible à écrire (disque plein ?)";
    default: return std::strerror(erreur);
    }
}

enum class TPrise : uint8_t { Prise, Tenue, Impossible };

// A running holder keeps its lock file locked (flock) for as long as it holds
// it, and removes it before letting go: a file that nobody has locked is
// stale, whatever it holds (an older lock's pid, garbage) or its mode, and
// goes at once. The lock is held only on the file that is at its name once
// locked: of copies starting together, one alone holds it.
TPrise Prend(const QByteArray& chemin, int& fd, const char*& raison)
{
    raison = "verrou impossible";
    for (int essai = 0; essai < 100; ++essai) {
        if (!RetireEtranger(chemin)) {
            raison = "occupé par autre chose qu'un verrou";
            return TPrise::Impossible;
        }
        // The lock's file stays empty: it is only ever locked.
        constexpr int creation = O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;  // pas une écriture
        fd = ::open(chemin.constData(), creation, S_IRUSR | S_IWUSR);
        const bool nouveau = fd >= 0;
        if (fd < 0 && errno != EEXIST) {
            raison = TexteErreur(errno);
            return TPrise::Impossible;
        }
        if (!nouveau && (fd = Ouvre(chemin)) < 0)
            continue;  // gone meanwhile, or not a lock: looked at again
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool tenue = errno == EWOULDBLOCK;
            ::close(fd);
            fd = -1;
            if (tenue)
                return TPrise::Tenue;
            return TPrise::Impossible;
        }
        if (!ToujoursLa(fd, chemin) || (!nouveau && ::unlink(chemin.constData()) == 0)) {
            ::close(fd);
            fd = -1;
            continue;
        }
        // A new one, or a stale one that its folder keeps (read-only): held either way.
        return TPrise::Prise;
    }
    return TPrise::Impossible;
}

// Whether a running copy holds the lock at `chemin`; a stale one goes.
bool Tenu(const QByteArray& chemin)
{
    const int fd = Ouvre(chemin);
    if (fd < 0)
        return false;
    bool tenu = false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        tenu = errno == EWOULDBLOCK;
    else if (ToujoursLa(fd, chemin))
        ::unlink(chemin.constData());
    ::close(fd);
    return tenu;
}

}  // namespace

TInstanceUnique::TInstanceUnique(const QString& options)
{
    const QString fichier = CheminReel(options);
    cle_ = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(fichier), QCryptographicHash::Sha1).toHex().left(16));
    lieux_ = Lieux(fichier);
    chemin_ = Verrou(0);
}

TInstanceUnique::~TInstanceUnique()
{
    Lache();
}

void TInstanceUnique::Lache()
{
    if (fd_ < 0)
        return;
    // Removed while still locked: a copy that opened it meanwhile finds it gone once it has the lock.
    ::unlink(QFile::encodeName(chemin_).constData());
    ::close(fd_);
    fd_ = -1;
}

bool TInstanceUnique::Acquiert()
{
    for (int lieu = 0; lieu < lieux_.size(); ++lieu) {
        chemin_ = Verrou(lieu);
        if (!PreparePrive(lieux_[lieu], lieu == 0, refus_))
            continue;
        const char* raison = nullptr;
        int fd = -1;
        switch (Prend(QFile::encodeName(chemin_), fd, raison)) {
        case TPrise::Tenue: return false;  // its holder runs: the other copy
        case TPrise::Impossible: refus_.append(Pourquoi(chemin_, raison)); continue;
        case TPrise::Prise: break;
        }
        fd_ = fd;
        // A copy started while this place could take no lock holds one further on.
        for (int apres = lieu + 1; apres < lieux_.size(); ++apres) {
            if (APartSoi(QFile::encodeName(lieux_[apres])) && Tenu(QFile::encodeName(Verrou(apres)))) {
                Lache();
                return false;
            }
        }
        return true;
    }
    chemin_.clear();
    raison_ = QStringLiteral("aucun verrou possible (") +
              (refus_.isEmpty() ? QStringLiteral("pas de dossier à soi") : refus_.join(QStringLiteral(" ; "))) +
              QStringLiteral(") ; une seconde copie de Kinovex pourrait démarrer");
    return true;
}
