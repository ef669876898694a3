#include "platform/Ressources.h"

#include <QFile>

#include "platform/Lignes.h"

QImage ChargeBitmap(const QString& nom)
{
    QImage image(QStringLiteral(":/") + nom);
    if (image.isNull())
        return image;
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

std::vector<std::string> ChargeLignes(const QString& nom)
{
    QFile fichier(QStringLiteral(":/lignes/") + nom);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = fichier.readAll();
    return LitLignes(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
}

QIcon IconeProgramme()
{
    return QIcon(QStringLiteral(":/ICONE"));
}
