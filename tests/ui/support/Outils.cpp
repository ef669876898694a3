/*
 * Saves pictures for inspection and checks chosen pixels, gathering the mismatches into one
 * failure message.
 */
#include "Outils.h"

#include <QDir>
#include <sstream>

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
    // Red is the low byte: (255, 128, 0) gives 255 + 256 * 128 = 33023.
    return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
}

::testing::AssertionResult PixelsAttendus(const QImage& image, const std::vector<TCasPixel>& cas)
{
    std::ostringstream ecarts;
    for (const TCasPixel& c : cas) {
        // A point outside the picture reads as -1, which PixelDe cannot return, so it never
        // matches a real colour.
        const TColor lu = image.valid(c.x, c.y) ? PixelDe(image, c.x, c.y) : -1;
        if (lu != c.couleur)
            ecarts << "\n  " << c.quoi << ": pixel (" << c.x << ", " << c.y << ") is " << lu << ", expected "
                   << c.couleur;
    }
    if (ecarts.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ecarts.str();
}
