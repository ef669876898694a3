#include "platform/Bitmap.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <sys/mman.h>

#include "platform/Couleurs.h"
#include "platform/Traceur.h"

namespace {

constexpr std::size_t TaillePage = 4096;
constexpr std::size_t GrandePage = std::size_t(2) << 20;

}  // namespace

bool PixelsDirects(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

// The pixels start on a page of their own: a row copy from one bitmap to
// another then never lands a few bytes after its source within a page, where
// the library's block copy runs several times slower; malloc's placement would
// depend on the sizes and the order the bitmaps were made in.
TBitmap NouveauBitmap(int largeur, int hauteur, int ratio)
{
    if (largeur <= 0 || hauteur <= 0 || ratio < 1 || largeur > LimiteTrace / ratio || hauteur > LimiteTrace / ratio)
        return TBitmap();
    const int w = largeur * ratio, h = hauteur * ratio;
    const qsizetype ligne = qsizetype(w) * 4;
    const std::size_t octets = std::size_t(ligne) * std::size_t(h);
    // A large picture's rows each lie on a page of their own: on pages of
    // 2 MiB where the system gives them, a frame that touches a few hundred
    // rows looks up a handful of pages, not hundreds.
    const std::size_t alignement = octets >= GrandePage ? GrandePage : TaillePage;
    const std::size_t taille = (octets + alignement - 1) / alignement * alignement;
    void* pixels = std::aligned_alloc(alignement, taille);
    if (!pixels)
        return TBitmap();
#ifdef MADV_HUGEPAGE
    if (alignement == GrandePage)
        madvise(pixels, taille, MADV_HUGEPAGE);
#endif
    TBitmap bitmap(static_cast<uchar*>(pixels), w, h, ligne, QImage::Format_RGB32, std::free, pixels);
    if (bitmap.isNull()) {
        std::free(pixels);
        return TBitmap();
    }
    bitmap.setDevicePixelRatio(ratio);
    bitmap.fill(Qt::white);
    return bitmap;
}

int RatioBitmap(const QWidget* fenetre)
{
    const qreal ratio = fenetre ? fenetre->devicePixelRatioF() : 1.0;
    return std::clamp(int(std::ceil(ratio - 0.01)), 1, 4);
}

void RemplaceFond(TBitmap& bitmap, TColor couleur)
{
    RemplaceCouleurDe(bitmap, 0, 0, couleur);
}

void RemplaceCouleurDe(TBitmap& bitmap, int x, int y, TColor couleur)
{
    // (x, y) is logical: the top-left device pixel of its block.
    const qreal ratio = bitmap.devicePixelRatio();
    x = int(std::floor(x * ratio));
    y = int(std::floor(y * ratio));
    if (bitmap.isNull() || !bitmap.valid(x, y))
        return;
    if (!PixelsDirects(bitmap))
        bitmap.convertTo(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!PixelsDirects(bitmap))
        return;
    // An opaque bitmap's unused alpha byte takes no part in the comparison.
    const QRgb masque = bitmap.hasAlphaChannel() ? 0xFFFFFFFFu : 0x00FFFFFFu;
    const QRgb reference = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y))[x] & masque;
    const QRgb par = VersRgb(couleur);
    for (int j = 0; j < bitmap.height(); ++j) {
        QRgb* ligne = reinterpret_cast<QRgb*>(bitmap.scanLine(j));
        for (int i = 0; i < bitmap.width(); ++i)
            if ((ligne[i] & masque) == reference)
                ligne[i] = par;
    }
}

