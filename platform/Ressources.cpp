#include "platform/Ressources.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

#include "platform/Lignes.h"

// Guessing the format, even with it named, would load every image plugin to ask each one first.
QImage Decode(const QString& chemin, const char* format)
{
    QImageReader lecteur(chemin, format);
    lecteur.setAutoDetectImageFormat(false);
    return lecteur.read();
}

QImage ChargeBitmap(const QString& nom, int ratio)
{
    // A screen of ratio 2 or more takes the drawing at twice the size, where there is one.
    QImage image;
    if (ratio >= 2 && QFile::exists(QStringLiteral(":/") + nom + QStringLiteral("@2x"))) {
        image = Decode(QStringLiteral(":/") + nom + QStringLiteral("@2x"), "XPM");
        image.setDevicePixelRatio(2);
    }
    if (image.isNull())
        image = Decode(QStringLiteral(":/") + nom, "XPM");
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

namespace {
// Pictures decoded once for the run, let go with the application (pixmaps outlive it badly).
struct TDecodees {
    QIcon Icone;
    QHash<QString, TGlyphe> Glyphes;
};
TDecodees* decodees = nullptr;

TDecodees& Decodees()
{
    if (!decodees) {
        decodees = new TDecodees;
        qAddPostRoutine([] {
            delete decodees;
            decodees = nullptr;
        });
    }
    return *decodees;
}
}  // namespace

QIcon IconeProgramme()
{
    // Its format named: no type is guessed from the file, and every window shares one decoding.
    QIcon& icone = Decodees().Icone;
    if (icone.isNull())
        icone = QIcon(QPixmap::fromImage(Decode(QStringLiteral(":/ICONE"), "PNG")));
    return icone;
}

const TGlyphe& Glyphe(const QString& nom)
{
    QHash<QString, TGlyphe>& glyphes = Decodees().Glyphes;
    auto g = glyphes.constFind(nom);
    if (g == glyphes.constEnd()) {
        TGlyphe glyphe;
        const QImage image = ChargeBitmap(QStringLiteral("glyphes/") + nom);
        if (!image.isNull()) {
            glyphe.Icone.addPixmap(QPixmap::fromImage(image));
            glyphe.Taille = image.size();
            // Its drawing at twice the size, which the icon gives on a screen of ratio 2.
            const QImage fine = ChargeBitmap(QStringLiteral("glyphes/") + nom, 2);
            if (fine.devicePixelRatio() == 2)
                glyphe.Icone.addPixmap(QPixmap::fromImage(fine));
        }
        g = glyphes.insert(nom, glyphe);
    }
    return *g;
}
