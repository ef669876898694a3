#include "Outils.h"

#include <QDir>

QString SauveArtefact(const QImage& image, const QString& nom)
{
    QDir().mkpath(QStringLiteral(KINOVEX_ARTEFACTS));
    const QString chemin = QStringLiteral(KINOVEX_ARTEFACTS) + QLatin1Char('/') + nom;
    image.save(chemin);
    return chemin;
}

TColor PixelDe(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
}
