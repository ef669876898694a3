#include "platform/Instance.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A folder itself (not a link to one), this user's, that no one else may write in.
bool APartSoi(const QByteArray& chemin)
{
    struct stat st {};
    return ::lstat(chemin.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// `base`/kinovex, created 0700 when missing.
QString SousDossierPrive(const QString& base)
{
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return {};
    QDir().mkpath(base);
    const QString dossier = base + QStringLiteral("/kinovex");
    const QByteArray octets = QFile::encodeName(dossier);
    ::mkdir(octets.constData(), 0700);
    return APartSoi(octets) ? dossier : QString();
}

QString DossierPrive()
{
    // The session's own folder, as the desktop sets it up; Qt's stand-in for a
    // missing one lies in the shared temporary folder, where anyone may take its name.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && APartSoi(runtime))
        return QFile::decodeName(runtime);
    for (const auto lieu : {QStandardPaths::GenericCacheLocation, QStandardPaths::GenericConfigLocation}) {
        const QString dossier = SousDossierPrive(QStandardPaths::writableLocation(lieu));
        if (!dossier.isEmpty())
            return dossier;
    }
    return {};
}

// What sits at the lock's name and is not a plain file of this user's goes,
// unread: a link is removed, never followed. False when it cannot be.
bool RetireEtranger(const QString& chemin)
{
    const QByteArray octets = QFile::encodeName(chemin);
    struct stat st {};
    if (::lstat(octets.constData(), &st) != 0 || (S_ISREG(st.st_mode) && st.st_uid == ::geteuid()))
        return true;
    return ::unlink(octets.constData()) == 0;
}

}  // namespace

TInstanceUnique::TInstanceUnique(const QString& programme)
{
    const QString dossier = DossierPrive();
    if (dossier.isEmpty())
        return;
    const QByteArray cle = QCryptographicHash::hash(QFile::encodeName(QFileInfo(programme).canonicalFilePath()),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    chemin_ = dossier + QStringLiteral("/kinovex-") + QString::fromLatin1(cle) + QStringLiteral(".lock");
    verrou_ = std::make_unique<QLockFile>(chemin_);
}

bool TInstanceUnique::Acquiert()
{
    if (!verrou_ || !RetireEtranger(chemin_))
        return true;
    // tryLock removes a lock whose holder is no longer running.
    return verrou_->tryLock(0);
}
