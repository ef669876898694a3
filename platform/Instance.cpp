#include "platform/Instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

TInstanceUnique::TInstanceUnique(const QString& programme)
{
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    const QByteArray cle = QCryptographicHash::hash(QFileInfo(programme).canonicalFilePath().toUtf8(),
                                                    QCryptographicHash::Sha1).toHex().left(16);
    verrou_ = std::make_unique<QLockFile>(dossier + QStringLiteral("/kinovex-") + QString::fromLatin1(cle)
                                          + QStringLiteral(".lock"));
}

bool TInstanceUnique::Acquiert()
{
    // tryLock removes a lock whose holder is no longer running.
    return verrou_->tryLock(0);
}
