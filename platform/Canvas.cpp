/*
 * Draws shapes, text and pictures either on a Qt paint device or into a footprint that records the
 * strokes. The constructor picks one of three targets, kept in `cible_`, and shapes reach it
 * through `traceur_` with the tools `Outils` gathers at that moment. Text and pictures on a real
 * device go through `painter_` instead; on a footprint, text is first drawn on a scratch image and
 * its pixels traced, while a picture only calls `Incertaine`. `MoveTo`, `LineTo` and `TextOut`
 * share `position_`, so their order matters.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>

#include "platform/Couleurs.h"

// A null device, a null image or a failed `begin` returns early and leaves `painter_` inactive,
// which the text and picture methods test before they draw.
TCanvas::TCanvas(QPaintDevice* device) : device_(device)
{
    if (!device_)
        return;
    QImage* image = nullptr;
    if (device_->devType() == QInternal::Image) {
        image = static_cast<QImage*>(device_);
        if (image->isNull())
            return;
    }
    if (!painter_.begin(device_))
        return;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    int largeur = device_->width(), hauteur = device_->height();
    if (image) {
        // A whole ratio is written pixel by pixel; any other goes through the painter.
        const qreal ratio = image->devicePixelRatio();
        const int entier = qRound(ratio);
        // At ratio 2 an image 200 pixels wide is traced directly as 100 logical units. At 1.5,
        // `qRound` gives 2, the difference of 0.5 fails the test, and the painter does the
        // scaling.
        if (PixelsDirects(*image) && entier >= 1 && std::abs(ratio - entier) < 1e-6) {
            // The bitmap keeps its pixels while a painter is on it.
            traceur_ = TTraceur(&cible_.emplace<TCibleBitmap>(*image), image->width() / entier,
                                image->height() / entier, entier);
            return;
        }
        // `QImage::width()` counts device pixels, so the logical size is taken here: 300 pixels at
        // ratio 1.5 make 200.
        largeur = int(image->deviceIndependentSize().width());
        hauteur = int(image->deviceIndependentSize().height());
    }
    traceur_ = TTraceur(&cible_.emplace<TCiblePeintre>(painter_), largeur, hauteur, 1);
}

// No device and no `begin` here: `painter_` stays inactive for the canvas's whole life. The
// footprint is held by pointer and must outlive the canvas, whose destructor calls `Termine` on
// it.
TCanvas::TCanvas(TEmpreinte& empreinte, QSize taille, int ratio) : device_(nullptr), empreinte_(&empreinte)
{
    ratio = std::clamp(ratio, 1, 4);
    const int largeur = std::max(taille.width(), 0), hauteur = std::max(taille.height(), 0);
    traceur_ = TTraceur(&cible_.emplace<TCibleEmpreinte>(empreinte), largeur, hauteur, ratio);
    // The footprint is sized in device pixels: 100 by 40 at ratio 2 opens it at 200 by 80.
    empreinte.Commence(largeur * ratio, hauteur * ratio);
}

TCanvas::~TCanvas()
{
    if (empreinte_)
        empreinte_->Termine();
    if (painter_.isActive())
        painter_.end();
}

// Read anew at each shape, so a change to `Pen`, `Brush` or the background counts from the next
// call on. `Dot` is the one pen style told apart.
TOutilsTrace TCanvas::Outils() const
{
    return {VersRgb(Pen.Color), Pen.Style == TPenStyle::Dot, VersRgb(Brush.Color), Brush.Style, VersRgb(BkColor),
            BkMode == TBkMode::Opaque};
}

void TCanvas::Rectangle(int l, int t, int r, int b)
{
    traceur_.Rectangle(l, t, r, b, Outils());
}

void TCanvas::FillRect(const QRect& r)
{
    traceur_.Remplissage(r, Outils());
}

void TCanvas::Polygon(const QPolygon& points)
{
    traceur_.Polygone(points, Outils());
}

void TCanvas::Ellipse(int l, int t, int r, int b)
{
    traceur_.Ovale(l, t, r, b, false, 0, 0, 0, 0, Outils());
}

void TCanvas::Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4)
{
    traceur_.Ovale(l, t, r, b, true, x3, y3, x4, y4, Outils());
}

void TCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(Borne(x), Borne(y));
    // `LineTo` does not make this call, so only a move restarts the dots between joined segments.
    traceur_.ReprendPointilles();
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint fin(Borne(x), Borne(y));
    traceur_.Trait(position_.x(), position_.y(), fin.x(), fin.y(), Outils());
    position_ = fin;
}

void TCanvas::TextOut(int x, int y, const QString& texte)
{
    x = Borne(x);
    y = Borne(y);
    // When the text cannot be traced exactly, the footprint is marked through `Incertaine` and
    // `position_` stays where it was.
    if (empreinte_) {
        if (!TexteDansEmpreinte(x, y, texte))
            Incertaine();
        return;
    }
    if (!painter_.isActive())
        return;
    const QFontMetrics mesure(Font, device_);
    const int largeur = mesure.horizontalAdvance(texte);
    if (BkMode == TBkMode::Opaque)
        painter_.fillRect(QRect(x, y, largeur, mesure.height()), VersQColor(BkColor));
    painter_.setFont(Font);
    painter_.setPen(VersQColor(TextColor));
    // `y` is the top of the text but Qt wants the baseline: with `y` 10 and an ascent of 12, it
    // draws at 22.
    painter_.drawText(QPoint(x, y + mesure.ascent()), texte);
    position_ = QPoint(Borne(x + largeur), y);
}

bool TCanvas::TexteDansEmpreinte(int x, int y, const QString& texte)
{
    // Antialiased glyphs blend with what lies below, which a footprint does not know.
    if (!(Font.styleStrategy() & QFont::NoAntialias))
        return false;
    const int ratio = traceur_.Ratio();
    // Traced as a bitmap of the footprint's ratio traces it, with room for the
    // glyphs' overhangs, at a whole number of device pixels from the real place.
    QImage trace(1, 1, QImage::Format_ARGB32_Premultiplied);
    // This one-pixel image only lends its resolution and ratio to the metrics; the real one needs
    // their result for its size.
    trace.setDevicePixelRatio(ratio);
    const QFontMetrics mesure(Font, &trace);
    const int largeur = mesure.horizontalAdvance(texte), hauteur = mesure.height();
    const int marge = hauteur;
    const QRect boite(x - marge, y - marge, largeur + 2 * marge, hauteur + 2 * marge);
    // Refuses more than 4,194,304 device pixels before allocating them; the 64-bit product keeps
    // the test itself from overflowing.
    if (qint64(boite.width()) * boite.height() * ratio * ratio > (qint64(1) << 22))
        return false;
    trace = QImage(boite.width() * ratio, boite.height() * ratio, QImage::Format_ARGB32_Premultiplied);
    trace.setDevicePixelRatio(ratio);
    // A new QImage's pixels are uninitialised, and the scan below takes alpha 0 to mean untouched.
    trace.fill(Qt::transparent);
    {
        QPainter p(&trace);
        p.setFont(Font);
        p.setPen(VersQColor(TextColor));
        p.drawText(QPoint(marge, marge + mesure.ascent()), texte);
    }
    // The edges are inclusive, hence the -1: `x` 10, width 30 and ratio 2 fill columns 20 to 79.
    // It goes before the glyphs, which must lie over it.
    if (BkMode == TBkMode::Opaque)
        traceur_.RemplitDevice(x * ratio, y * ratio, (x + largeur) * ratio - 1, (y + hauteur) * ratio - 1,
                               VersRgb(BkColor));
    // Without antialiasing a glyph's pixel is the text's colour or untouched.
    const QRgb couleur = VersRgb(TextColor);
    const int x0 = boite.x() * ratio, y0 = boite.y() * ratio;
    for (int py = 0; py < trace.height(); ++py) {
        const QRgb* ligne = reinterpret_cast<const QRgb*>(trace.constScanLine(py));
        for (int px = 0; px < trace.width();) {
            const int alpha = qAlpha(ligne[px]);
            // A half-covered pixel has no single colour to record. Rows already traced stay in the
            // footprint, and the false result makes `TextOut` mark it.
            if (alpha != 0 && alpha != 255)
                return false;
            if (alpha == 0) {
                ++px;
                continue;
            }
            // Joins neighbouring opaque pixels into one fill: alphas 0, 255, 255, 255, 0 give a
            // single run from 1 to 3.
            int fin = px;
            while (fin + 1 < trace.width() && qAlpha(ligne[fin + 1]) == 255)
                ++fin;
            traceur_.RemplitDevice(x0 + px, y0 + py, x0 + fin, y0 + py, couleur);
            px = fin + 1;
        }
    }
    position_ = QPoint(Borne(x + largeur), y);
    return true;
}

int TCanvas::TextWidth(const QString& texte) const
{
    const QFontMetrics mesure(Font, painter_.isActive() ? device_ : nullptr);
    return mesure.horizontalAdvance(texte);
}

// The text is ignored: the height is the font's line height, the same for an empty string.
int TCanvas::TextHeight(const QString&) const
{
    const QFontMetrics mesure(Font, painter_.isActive() ? device_ : nullptr);
    return mesure.height();
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    // Called before the tests, because a footprint canvas has an inactive painter and returns just
    // below.
    Incertaine();
    if (!painter_.isActive() || image.isNull())
        return;
    // Source mode on a same-format bitmap of the same ratio is a straight copy
    // of each line; a finer one (a 1.5 screen's ratio-2 picture) is smoothed down.
    const bool reduit = image.devicePixelRatio() > device_->devicePixelRatio() + 0.01;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, reduit);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(Borne(x), Borne(y)), image);
    // The modes persist on the painter, and `TextOut` needs its glyphs blended over what is there.
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

namespace {

// Cuts src to the source image and dest by the same proportion; false when
// nothing is left. Both are logical; s comes back in the source's own pixels.
bool RogneCopie(const QRect& dest, const QRect& src, const QImage& source, QRectF& d, QRect& s)
{
    if (source.isNull() || dest.isEmpty() || src.isEmpty())
        return false;
    const qreal ratio = source.devicePixelRatio();
    s = src & QRect(QPoint(0, 0), source.deviceIndependentSize().toSize());
    if (s.isEmpty())
        return false;
    // The scale comes from the uncut sizes. With `src` (-10, 0, 40, 20) and `dest` (0, 0, 80, 40),
    // cutting leaves `s` 30 wide, and `d` starts at 20 and is 60 wide.
    const double ex = double(dest.width()) / src.width();
    const double ey = double(dest.height()) / src.height();
    d = QRectF(dest.x() + (s.x() - src.x()) * ex, dest.y() + (s.y() - src.y()) * ey,
               s.width() * ex, s.height() * ey);
    // Rounded outwards to whole pixels, then kept inside the image: at ratio 1.5, x 1 and width 3
    // span 1.5 to 6, so pixels 1 to 5 are taken.
    if (ratio != 1.0)
        s = QRectF(s.x() * ratio, s.y() * ratio, s.width() * ratio, s.height() * ratio).toAlignedRect() &
            source.rect();
    return true;
}

}  // namespace

void TCanvas::CopyRect(const QRect& dest, const QImage& source, const QRect& src, TCopyMode mode)
{
    Incertaine();
    QRectF d;
    QRect s;
    if (!painter_.isActive() || !RogneCopie(dest, src, source, d, s))
        return;
    // `SrcPaint` combines the bits of source and destination with OR; any other mode replaces the
    // destination.
    painter_.setCompositionMode(mode == TCopyMode::SrcPaint
                                    ? QPainter::RasterOp_SourceOrDestination
                                    : QPainter::CompositionMode_Source);
    painter_.drawImage(d, source, QRectF(s));
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void TCanvas::Draw(const QRegion& zone, const QImage& image)
{
    Incertaine();
    if (!painter_.isActive() || image.isNull())
        return;
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    // In strips of a few dozen device rows: the painter hands a copy of more
    // rows to its threads, whose waking costs more than a small copy.
    const int strip = std::max(1, 48 / std::max(1, int(std::ceil(device_->devicePixelRatio()))));
    for (const QRect& zr : zone) {
        for (int haut = zr.top(); haut <= zr.bottom(); haut += strip) {
            // `bottom()` is inclusive, hence the +1. At ratio 2 a strip is 24 rows, so 100 rows go
            // as four strips and a last one of 4.
            const QRect r(zr.left(), haut, zr.width(), std::min(strip, zr.bottom() + 1 - haut));
            QRectF d;
            QRect s;
            // The same rectangle serves as destination and source: image and canvas share their
            // origin, and parts of the zone beyond the image are left untouched.
            if (RogneCopie(r, r, image, d, s))
                painter_.drawImage(d, image, QRectF(s));
        }
    }
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

TColor TCanvas::Pixel(int x, int y) const
{
    if (!device_ || device_->devType() != QInternal::Image)
        return -1;
    const QImage* image = static_cast<const QImage*>(device_);
    const qreal ratio = image->devicePixelRatio();
    // Reads the first device pixel of the logical point: (3, 4) at ratio 2 is pixel (6, 8). Points
    // outside give -1.
    const QPoint p(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
    if (image->isNull() || x < 0 || y < 0 || !image->valid(p))
        return -1;
    return DepuisQColor(QColor::fromRgb(image->pixel(p)));
}

