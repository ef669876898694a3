/*
 * Saves test pictures and checks their pixels, reading each as a colour number that is compared
 * with the expected one and, on a mismatch, spelled out in the failure text.
 */
#include "Outils.h"

#include <QDir>
#include <sstream>
#include <string>

QString SauveArtefact(const QImage& image, const QString& nom)
{
    // Made first, parents included, since saving a picture creates no folder; one already there is
    // fine.
    QDir().mkpath(QStringLiteral(KINOVEX_ARTEFACTS));
    const QString chemin = QStringLiteral(KINOVEX_ARTEFACTS) + QLatin1Char('/') + nom;
    image.save(chemin);
    return chemin;
}

TColor PixelDe(const QImage& image, int x, int y)
{
    const QRgb p = image.pixel(x, y);
    // Red goes in the low byte and alpha is dropped: (255, 128, 0) gives 255 + 256 * 128 = 33023.
    return qRed(p) + 256 * qGreen(p) + 65536 * qBlue(p);
}

bool Montre(const QImage& image, QPoint p, const QColor& couleur)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (image.pixelColor(p + QPoint(dx, dy)) == couleur)
                return true;
    return false;
}

namespace {
// A colour as stored, and its red, green and blue where it is no system colour.
std::string Composantes(TColor c)
{
    std::string texte = std::to_string(c);
    if (c >= 0)
        texte += " (" + std::to_string(c & 0xff) + ", " + std::to_string((c >> 8) & 0xff) + ", " +
                 std::to_string((c >> 16) & 0xff) + ")";
    return texte;
}
}  // namespace

::testing::AssertionResult PixelsAttendus(const QImage& image, const std::vector<TCasPixel>& cas)
{
    std::ostringstream ecarts;
    for (const TCasPixel& c : cas) {
        // A point outside the picture reads as -1, which PixelDe never returns, so it can't pass
        // for black.
        const TColor lu = image.valid(c.x, c.y) ? PixelDe(image, c.x, c.y) : -1;
        if (lu != c.couleur)
            ecarts << "\n  " << c.quoi << ": pixel (" << c.x << ", " << c.y << ") is " << Composantes(lu)
                   << ", expected " << Composantes(c.couleur);
    }
    if (ecarts.str().empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ecarts.str();
}
