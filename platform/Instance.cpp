#include "platform/Instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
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

// `base`/kinovex, created 0700 when missing; empty, with the reason, when it is not the user's alone.
QString SousDossierPrive(const QString& base, QStringList& refus)
{
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return {};
    QDir().mkpath(base);
    const QString dossier = base + QStringLiteral("/kinovex");
    const QByteArray octets = QFile::encodeName(dossier);
    if (::mkdir(octets.constData(), 0700) != 0 && errno != EEXIST) {
        refus.append(Pourquoi(dossier, std::strerror(errno)));
        return {};
    }
    if (!APartSoi(octets)) {
        refus.append(Pourquoi(dossier, "pas un dossier de ce seul compte"));
        return {};
    }
    return dossier;
}

// The next folder of the user's own after place `etape` (0: none yet), made
// only when it is reached: a lock taken in the runtime folder leaves no
// kinovex folder in the cache or the configuration. Empty when there is none.
QString DossierPrive(int& etape, QStringList& refus)
{
    while (etape < 3) {
        switch (etape++) {
        case 0: {
            // The session's own folder, as the desktop sets it up; Qt's stand-in for a
            // missing one lies in the shared temporary folder, where anyone may take its name.
            const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
            if (runtime.isEmpty() || !runtime.startsWith('/'))
                break;
            if (APartSoi(runtime))
                return QFile::decodeName(runtime);
            refus.append(Pourquoi(QFile::decodeName(runtime), "pas un dossier de ce seul compte"));
            break;
        }
        case 1:
        case 2: {
            const auto lieu = etape == 2 ? QStandardPaths::GenericCacheLocation : QStandardPaths::GenericConfigLocation;
            const QString dossier = SousDossierPrive(QStandardPaths::writableLocation(lieu), refus);
            if (!dossier.isEmpty())
                return dossier;
            break;
        }
        }
    }
    return {};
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

// A running holder keeps its lock file locked (flock) for as long as it
// holds it: a file that nobody has locked is stale, whatever it says (a pid
// long gone, garbage, a mode that forbids writing it), and goes at once.
void RetirePerime(const QByteArray& chemin)
{
    int fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    // One of the user's own files that not even its owner may read (mode 000)
    // is made readable to be asked: its owner may, and only the user writes
    // in the lock's folder. Left unasked, it blocked every start.
    struct stat avant {};
    if (fd < 0 && errno == EACCES && ::lstat(chemin.constData(), &avant) == 0 && S_ISREG(avant.st_mode) &&
        avant.st_uid == ::geteuid() && ::chmod(chemin.constData(), S_IRUSR | S_IWUSR) == 0)
        fd = ::open(chemin.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(chemin.constData());
    ::close(fd);
}

const char* TexteErreur(QLockFile::LockError erreur)
{
    switch (erreur) {
    case QLockFile::PermissionError: return "dossier où l'on ne peut écrire";
    case QLockFile::UnknownError: return "verrou impossible à écrire (disque plein ?)";
    case QLockFile::NoError:
    case QLockFile::LockFailedError: break;
    }
    return "verrou impossible";
}

}  // namespace

TInstanceUnique::TInstanceUnique(const QString& programme)
    : cle_(QString::fromLatin1(QCryptographicHash::hash(QFile::encodeName(QFileInfo(programme).canonicalFilePath()),
                                                        QCryptographicHash::Sha1).toHex().left(16)))
{
    chemin_ = Suivant();
}

QString TInstanceUnique::Suivant()
{
    const QString dossier = DossierPrive(etape_, refus_);
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/kinovex-") + cle_ + QStringLiteral(".lock");
}

bool TInstanceUnique::Acquiert()
{
    for (QString candidat = chemin_; !candidat.isEmpty(); candidat = Suivant()) {
        chemin_ = candidat;
        const QByteArray octets = QFile::encodeName(candidat);
        if (!RetireEtranger(octets)) {
            refus_.append(Pourquoi(candidat, "occupé par autre chose qu'un verrou"));
            continue;
        }
        RetirePerime(octets);
        auto verrou = std::make_unique<QLockFile>(candidat);
        if (verrou->tryLock(0)) {
            verrou_ = std::move(verrou);
            return true;
        }
        // Its holder runs: the other copy.
        if (verrou->error() == QLockFile::LockFailedError)
            return false;
        refus_.append(Pourquoi(candidat, TexteErreur(verrou->error())));
    }
    chemin_.clear();
    raison_ = QStringLiteral("aucun verrou possible (") +
              (refus_.isEmpty() ? QStringLiteral("pas de dossier à soi") : refus_.join(QStringLiteral(" ; "))) +
              QStringLiteral(") ; une seconde copie de Kinovex pourrait démarrer");
    return true;
}
