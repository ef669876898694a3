#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include <sys/mman.h>

#include "platform/Couleurs.h"

namespace {

// Coordinates beyond this are pulled in: far outside any bitmap, yet doubled
// coordinates and their products stay well inside 64 bits.
constexpr int Limite = 1 << 28;
int Borne(int v) { return std::clamp(v, -Limite, Limite); }

constexpr std::size_t TaillePage = 4096;
constexpr std::size_t GrandePage = std::size_t(2) << 20;

// A plain colour (0x00BBGGRR) is turned round here, without a QColor: shapes take it run by run.
QRgb Rgb(TColor c)
{
    if (c >= 0) {
        const auto u = uint32_t(c);
        return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
    }
    return VersQColor(c).rgb() | 0xFF000000u;
}

// The formats whose pixels are one 32-bit word we can write ourselves.
bool Direct(const QImage& image)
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

struct Vecteur {
    int64_t x, y;
};
int64_t Croix(Vecteur a, Vecteur b) { return a.x * b.y - a.y * b.x; }
int64_t Scalaire(Vecteur a, Vecteur b) { return a.x * b.x + a.y * b.y; }

// The counterclockwise sweep from ray S to ray E (y pointing up), both rays included.
class Secteur {
public:
    Secteur(Vecteur s, Vecteur e)
        : s_(NonNul(s)), e_(NonNul(e)), croix_(Croix(s_, e_)), scalaire_(Scalaire(s_, e_))
    {
    }
    bool Contient(Vecteur p) const
    {
        if (p.x == 0 && p.y == 0)
            return true;
        if (croix_ > 0)
            return Croix(s_, p) >= 0 && Croix(p, e_) >= 0;
        if (croix_ < 0)  // more than half a turn: all but the sweep from E back to S
            return !(Croix(e_, p) > 0 && Croix(p, s_) > 0);
        if (scalaire_ > 0)  // one ray: the whole ellipse
            return true;
        return Croix(s_, p) >= 0;  // half a turn
    }
    bool Entier() const { return croix_ == 0 && scalaire_ > 0; }
    // The runs of row py inside the sweep, from column xa to xb, left to right:
    // on a row the sweep's sides are half-lines solved once, not a test per pixel.
    template <typename F>
    void Parcourt(int64_t xa, int64_t xb, int64_t py, int64_t cx2, F trace) const
    {
        if (xa > xb)
            return;
        if (py == 0 || xb - xa < 8) {  // the centre's row, or a few pixels of an outline: each one tested
            int64_t debut = -1;
            for (int64_t x = xa; x <= xb + 1; ++x) {
                const bool dedans = x <= xb && Contient({2 * x + 1 - cx2, py});
                if (dedans && debut < 0)
                    debut = x;
                else if (!dedans && debut >= 0)
                    trace(debut, x - 1), debut = -1;
            }
            return;
        }
        // Croix(a, p) for p = (2x + 1 - cx2, py) is m x + k.
        auto m = [](Vecteur a) { return -2 * a.y; };
        auto k = [&](Vecteur a) { return a.x * py - a.y * (1 - cx2); };
        int64_t lo = xa, hi = xb;
        if (croix_ > 0) {
            Coupe(m(s_), k(s_), false, lo, hi);    // Croix(s, p) >= 0
            Coupe(-m(e_), -k(e_), false, lo, hi);  // Croix(p, e) >= 0
            if (lo <= hi)
                trace(lo, hi);
        } else if (croix_ < 0) {
            Coupe(m(e_), k(e_), true, lo, hi);    // left out: Croix(e, p) > 0
            Coupe(-m(s_), -k(s_), true, lo, hi);  // and Croix(p, s) > 0
            if (lo > hi) {
                trace(xa, xb);
            } else {
                if (xa < lo)
                    trace(xa, lo - 1);
                if (hi < xb)
                    trace(hi + 1, xb);
            }
        } else if (scalaire_ > 0) {
            trace(xa, xb);
        } else {
            Coupe(m(s_), k(s_), false, lo, hi);
            if (lo <= hi)
                trace(lo, hi);
        }
    }
    Vecteur Depart() const { return s_; }
    Vecteur Arrivee() const { return e_; }

private:
    static int64_t DivBas(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0
    // [lo, hi] cut to the x where m x + k >= 0 (> 0 when strict).
    static void Coupe(int64_t m, int64_t k, bool strict, int64_t& lo, int64_t& hi)
    {
        if (m == 0) {
            if (strict ? k <= 0 : k < 0)
                hi = lo - 1;
        } else if (m > 0) {
            lo = std::max(lo, -DivBas(-(strict ? 1 - k : -k), m));
        } else {
            hi = std::min(hi, DivBas(strict ? k - 1 : k, -m));
        }
    }
    static Vecteur NonNul(Vecteur v) { return v.x == 0 && v.y == 0 ? Vecteur{1, 0} : v; }
    Vecteur s_, e_;
    int64_t croix_, scalaire_;
};

// The rows of the ellipse inscribed in a w × h box. A pixel belongs when its
// centre lies inside the ellipse; the middle row always reaches the sides and
// no row is empty, so the shape touches its box all round.
class Rangees {
public:
    Rangees(int64_t w, int64_t h)
        : h_(h), milieu_((h - 1) / 2), dernier_((w - 1) / 2), a_(double(w) / 2), pasB_(2.0 / double(h))
    {
    }
    // Left end of row j from the box's left side, -1 outside the box; the right end mirrors it.
    int64_t Debut(int64_t j) const
    {
        if (j < 0 || j >= h_)
            return -1;
        const int64_t bord = std::min(j, h_ - 1 - j);
        if (bord >= milieu_)
            return 0;
        const double q = 1 - (double(bord) + 0.5) * pasB_;  // 0 < q < 1
        const double debut = std::ceil(a_ - a_ * std::sqrt(1 - q * q) - 0.5 - 1e-9);
        return std::clamp<int64_t>(int64_t(debut), 0, dernier_);
    }

private:
    int64_t h_, milieu_, dernier_;
    double a_, pasB_;
};

// A box's sides within the bounds drawing can handle, left before right, top before bottom.
void NormaliseBoite(int& l, int& t, int& r, int& b)
{
    l = Borne(l), t = Borne(t), r = Borne(r), b = Borne(b);
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
}

}  // namespace

// The pixels start on a page of their own: a row copy from one bitmap to
// another then never lands a few bytes after its source within a page, where
// the library's block copy runs several times slower; malloc's placement would
// depend on the sizes and the order the bitmaps were made in.
TBitmap NouveauBitmap(int largeur, int hauteur, int ratio)
{
    if (largeur <= 0 || hauteur <= 0 || ratio < 1 || largeur > Limite / ratio || hauteur > Limite / ratio)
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
    largeur_ = device_->width();
    hauteur_ = device_->height();
    if (image) {
        // A whole ratio is written pixel by pixel; any other goes through the painter.
        const qreal ratio = image->devicePixelRatio();
        const int entier = qRound(ratio);
        const bool ratioEntier = entier >= 1 && std::abs(ratio - entier) < 1e-6;
        if (Direct(*image) && ratioEntier) {
            image_ = image;
            ratio_ = entier;
            // The bitmap keeps its pixels while a painter is on it.
            bits_ = image->bits();
            ligne_ = image->bytesPerLine();
            largeur_ = image->width() / entier;
            hauteur_ = image->height() / entier;
        } else {
            largeur_ = int(image->deviceIndependentSize().width());
            hauteur_ = int(image->deviceIndependentSize().height());
        }
    }
}

TCanvas::TCanvas(TEmpreinte& empreinte, QSize taille, int ratio)
    : device_(nullptr), largeur_(std::max(taille.width(), 0)), hauteur_(std::max(taille.height(), 0)),
      ratio_(std::clamp(ratio, 1, 4)), empreinte_(&empreinte)
{
    empreinte.Commence(largeur_ * ratio_, hauteur_ * ratio_);
}

TCanvas::~TCanvas()
{
    if (empreinte_)
        empreinte_->Termine();
    if (painter_.isActive())
        painter_.end();
}

void TCanvas::Remplit(int x0, int y0, int x1, int y1, QRgb couleur)
{
    if (ratio_ == 1) {
        RemplitDevice(x0, y0, x1, y1, couleur);
        return;
    }
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, largeur_ - 1);
    y1 = std::min(y1, hauteur_ - 1);
    if (x0 > x1 || y0 > y1)
        return;
    RemplitDevice(x0 * ratio_, y0 * ratio_, (x1 + 1) * ratio_ - 1, (y1 + 1) * ratio_ - 1, couleur);
}

void TCanvas::RemplitDevice(int x0, int y0, int x1, int y1, QRgb couleur)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, largeur_ * ratio_ - 1);
    y1 = std::min(y1, hauteur_ * ratio_ - 1);
    if (x0 > x1 || y0 > y1)  // also on a canvas with nothing to draw on: it has no size
        return;
    if (empreinte_) {
        empreinte_->Ajoute(x0, y0, x1, y1, couleur);
        return;
    }
    if (bits_) {
        for (int y = y0; y <= y1; ++y) {
            QRgb* p = reinterpret_cast<QRgb*>(bits_ + y * ligne_);
            std::fill(p + x0, p + x1 + 1, couleur);
        }
    } else {
        painter_.fillRect(QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), QColor::fromRgb(couleur));
    }
}

void TCanvas::RemplitBrosse(int x0, int x1, int y)
{
    if (ratio_ == 1) {
        RemplitBrosseDevice(x0, x1, y);
        return;
    }
    if (Brush.Style == TBrushStyle::Clear || y < 0 || y >= hauteur_)
        return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, largeur_ - 1);
    for (int j = 0; j < ratio_; ++j)
        RemplitBrosseDevice(x0 * ratio_, (x1 + 1) * ratio_ - 1, y * ratio_ + j);
}

void TCanvas::RemplitBrosseDevice(int x0, int x1, int y)
{
    switch (Brush.Style) {
    case TBrushStyle::Clear:
        return;
    case TBrushStyle::Solid:
        RemplitDevice(x0, y, x1, y, Rgb(Brush.Color));
        return;
    case TBrushStyle::FDiagonal: {
        // '\' lines every 8 logical pixels, one logical pixel wide, anchored at
        // the device's origin so that neighbouring shapes share one pattern;
        // the gaps keep what lies below.
        if (y < 0 || y >= hauteur_ * ratio_)
            return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, largeur_ * ratio_ - 1);
        const QRgb couleur = Rgb(Brush.Color);
        if (ratio_ == 1) {
            for (int x = x0 + ((y - x0) & 7); x <= x1; x += 8)
                RemplitDevice(x, y, x, y, couleur);
            return;
        }
        const int periode = 8 * ratio_;
        const int decalage = ((x0 - y) % periode + periode) % periode;
        for (int x = decalage < ratio_ ? x0 - decalage : x0 + periode - decalage; x <= x1; x += periode)
            RemplitDevice(std::max(x, x0), y, std::min(x + ratio_ - 1, x1), y, couleur);
        return;
    }
    }
}

void TCanvas::Rectangle(int l, int t, int r, int b)
{
    if (!Actif())
        return;
    NormaliseBoite(l, t, r, b);
    if (r - l <= 0 || b - t <= 0)
        return;
    for (int y = std::max(t + 1, 0), fin = std::min(b - 2, hauteur_ - 1); y <= fin; ++y)
        RemplitBrosse(l + 1, r - 2, y);

    if (Pen.Style == TPenStyle::Dot) {
        const QPoint position = position_;
        pointEteint_ = false;
        if (r - l == 1) {
            Trait(l, t, l, b);
        } else if (b - t == 1) {
            Trait(l, t, r, t);
        } else {
            Trait(l, t, r - 1, t);
            Trait(r - 1, t, r - 1, b - 1);
            Trait(r - 1, b - 1, l, b - 1);
            Trait(l, b - 1, l, t);
        }
        position_ = position;
        pointEteint_ = false;
        return;
    }
    const QRgb plume = Rgb(Pen.Color);
    Remplit(l, t, r - 1, t, plume);
    Remplit(l, b - 1, r - 1, b - 1, plume);
    Remplit(l, t + 1, l, b - 2, plume);
    Remplit(r - 1, t + 1, r - 1, b - 2, plume);
}

void TCanvas::FillRect(const QRect& r)
{
    if (!Actif() || r.isEmpty())
        return;
    for (int y = std::max(r.top(), 0), fin = std::min(r.bottom(), hauteur_ - 1); y <= fin; ++y)
        RemplitBrosse(r.left(), r.right(), y);
}

namespace {
// a div b rounded up, b > 0.
int64_t DivHaut(int64_t a, int64_t b)
{
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}
}  // namespace

void TCanvas::Polygon(const QPolygon& points)
{
    if (!Actif() || points.size() < 2)
        return;
    std::vector<QPoint> p;
    p.reserve(size_t(points.size()));
    for (const QPoint& q : points)
        p.emplace_back(Borne(q.x()), Borne(q.y()));
    const size_t n = p.size();

    if (Brush.Style != TBrushStyle::Clear) {
        // The inside at the device's resolution: its edges run between the
        // corners' device points.
        const int e = ratio_;
        int haut = p[0].y() * e, bas = p[0].y() * e;
        for (const QPoint& q : p)
            haut = std::min(haut, q.y() * e), bas = std::max(bas, q.y() * e);
        // A pixel is a point of the grid that the outline runs through; it is
        // inside when it lies between a left edge (included) and a right edge
        // (excluded), the top row of an edge counting and its bottom row not,
        // as a box keeps its left column and top row and leaves out the others.
        std::vector<int64_t> bords;
        for (int y = std::max(haut, 0), fin = std::min(bas - 1, hauteur_ * e - 1); y <= fin; ++y) {
            bords.clear();
            for (size_t i = 0; i < n; ++i) {
                QPoint a = p[i] * e, b = p[(i + 1) % n] * e;
                if (a.y() > b.y())
                    std::swap(a, b);
                if (!(a.y() <= y && y < b.y()))
                    continue;
                // The first column at or right of where the edge crosses row y.
                const int64_t dy = int64_t(b.y()) - a.y();
                const int64_t dx = int64_t(b.x()) - a.x();
                bords.push_back(DivHaut(int64_t(a.x()) * dy + (int64_t(y) - a.y()) * dx, dy));
            }
            std::sort(bords.begin(), bords.end());
            for (size_t k = 0; k + 1 < bords.size(); k += 2) {
                const int64_t x0 = std::max<int64_t>(bords[k], -1);
                const int64_t x1 = std::min<int64_t>(bords[k + 1] - 1, int64_t(largeur_) * e);
                if (x0 <= x1)
                    RemplitBrosseDevice(int(x0), int(x1), y);
            }
        }
    }

    pointEteint_ = false;
    for (size_t i = 0; i < n; ++i) {
        const QPoint& a = p[i];
        const QPoint& b = p[(i + 1) % n];
        Trait(a.x(), a.y(), b.x(), b.y());
    }
    pointEteint_ = false;
}

void TCanvas::Ellipse(int l, int t, int r, int b)
{
    Ovale(l, t, r, b, false, 0, 0, 0, 0);
}

void TCanvas::Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4)
{
    Ovale(l, t, r, b, true, x3, y3, x4, y4);
}

// The ellipse row by row: each row is one run; its outline is the part not
// covered by both neighbouring rows (plus its two ends), so the arc, which
// keeps the outline pixels inside its sweep, lies exactly on the ellipse.
// At a ratio n above 1 the ellipse is the one inscribed in the box's device
// pixels and its outline the ring down to the ellipse inscribed n pixels inside.
void TCanvas::Ovale(int l, int t, int r, int b, bool arc, int x3, int y3, int x4, int y4)
{
    if (!Actif())
        return;
    NormaliseBoite(l, t, r, b);
    const int64_t e = ratio_;
    // The box in device pixels.
    const int64_t w = (int64_t(r) - l) * e;
    const int64_t h = (int64_t(b) - t) * e;
    const int64_t gauche = int64_t(l) * e;
    const int64_t haut0 = int64_t(t) * e;
    if (w <= 0 || h <= 0)
        return;
    const int64_t largeur = int64_t(largeur_) * e;
    const int64_t hauteur = int64_t(hauteur_) * e;
    const QRgb plume = Rgb(Pen.Color);
    // Doubled coordinates keep the box's centre and the pixels' centres on integers.
    const int64_t cx2 = 2 * gauche + w;
    const int64_t cy2 = 2 * haut0 + h;
    const Secteur secteur({2 * e * Borne(x3) - cx2, cy2 - 2 * e * Borne(y3)},
                          {2 * e * Borne(x4) - cx2, cy2 - 2 * e * Borne(y4)});

    auto traceArc = [&](int64_t xa, int64_t xb, int64_t y) {
        xa = std::max<int64_t>(xa, 0);
        xb = std::min<int64_t>(xb, largeur - 1);
        const int64_t py = cy2 - (2 * y + 1);
        secteur.Parcourt(xa, xb, py, cx2,
                         [&](int64_t x0, int64_t x1) { RemplitDevice(int(x0), int(y), int(x1), int(y), plume); });
    };
    auto borne = [&](int64_t x) { return int(std::clamp<int64_t>(x, -1, largeur)); };
    // One row: the outline from x0 to x1 and, when i0 <= i1, the inside from i0 to i1.
    auto rangee = [&](int64_t y, int64_t x0, int64_t x1, int64_t i0, int64_t i1) {
        if (i0 > i1) {
            if (arc)
                traceArc(x0, x1, y);
            else
                RemplitDevice(borne(x0), int(y), borne(x1), int(y), plume);
            return;
        }
        if (arc) {
            traceArc(x0, i0 - 1, y);
            traceArc(i1 + 1, x1, y);
        } else {
            RemplitDevice(borne(x0), int(y), borne(i0 - 1), int(y), plume);
            RemplitBrosseDevice(borne(i0), borne(i1), int(y));
            RemplitDevice(borne(i1 + 1), int(y), borne(x1), int(y), plume);
        }
    };

    // An arc visits only the rows of its sector of the ellipse: from the centre
    // to its two ends, out to the top or the bottom of the box when it passes
    // 12 or 6 o'clock, with two rows (a pen's width more) of slack for the pixels'
    // distance to the curve.
    int64_t haute = haut0, basse = haut0 + h - 1;
    if (arc && !secteur.Entier()) {
        auto rangeeRayon = [&](Vecteur v) {  // the row where the ray meets the ellipse
            const double ex = double(v.x) / double(w), ey = double(v.y) / double(h);
            return (double(cy2) - double(v.y) / std::sqrt(ex * ex + ey * ey) - 1) / 2;
        };
        const double centre = (double(cy2) - 1) / 2;
        const double ya = rangeeRayon(secteur.Depart()), yb = rangeeRayon(secteur.Arrivee());
        const int64_t marge = 2 + (e - 1);
        if (!secteur.Contient({0, 1}))
            haute = std::max<int64_t>(haut0, int64_t(std::floor(std::min({ya, yb, centre}))) - marge);
        if (!secteur.Contient({0, -1}))
            basse = std::min<int64_t>(basse, int64_t(std::ceil(std::max({ya, yb, centre}))) + marge);
    }

    const Rangees rangees(w, h);
    const int64_t premiere = std::max<int64_t>(haute, 0);
    const int64_t fin = std::min<int64_t>(basse, hauteur - 1);
    if (e > 1) {
        // The inside: the ellipse inscribed in the box less a pen's width all round.
        const bool creux = w > 2 * e && h > 2 * e;
        const Rangees interieur(creux ? w - 2 * e : 1, creux ? h - 2 * e : 1);
        for (int64_t y = premiere; y <= fin; ++y) {
            const int64_t d = rangees.Debut(y - haut0);
            const int64_t di = creux ? interieur.Debut(y - haut0 - e) : -1;
            const int64_t x0 = gauche + d, x1 = gauche + w - 1 - d;
            if (di < 0)
                rangee(y, x0, x1, 1, 0);
            else
                rangee(y, x0, x1, std::max(gauche + e + di, x0), std::min(gauche + w - 1 - e - di, x1));
        }
        return;
    }
    // Each row's start is needed by the rows on either side: computed once.
    int64_t haut = rangees.Debut(premiere - haut0 - 1);
    int64_t d = rangees.Debut(premiere - haut0);
    int64_t bas = 0;
    for (int64_t y = premiere; y <= fin; ++y, haut = d, d = bas) {
        bas = rangees.Debut(y - haut0 + 1);
        // First column of the inside, and whether the row has one.
        const int64_t dedans = std::max({d + 1, haut, bas});
        const bool interieur = haut >= 0 && bas >= 0 && dedans <= w - 1 - dedans;
        const int64_t x0 = gauche + d;
        const int64_t x1 = gauche + w - 1 - d;
        if (interieur)
            rangee(y, x0, x1, gauche + dedans, gauche + w - 1 - dedans);
        else
            rangee(y, x0, x1, 1, 0);
    }
}

void TCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(Borne(x), Borne(y));
    pointEteint_ = false;
}

void TCanvas::LineTo(int x, int y)
{
    const QPoint fin(Borne(x), Borne(y));
    Trait(position_.x(), position_.y(), fin.x(), fin.y());
    position_ = fin;
}

// Bresenham from (x0, y0), one pixel per step along the major axis, the end
// left out. Only the steps that fall inside the device are walked, so a line
// from far outside costs no more than one across the picture.
void TCanvas::Trait(int x0, int y0, int x1, int y1)
{
    if (ratio_ > 1) {
        TraitEpais(x0, y0, x1, y1);
        return;
    }
    const int64_t dx = int64_t(x1) - x0;
    const int64_t dy = int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return;
    const bool enX = std::abs(dx) >= std::abs(dy);
    const int64_t grand = enX ? std::abs(dx) : std::abs(dy);
    const int64_t petit = enX ? std::abs(dy) : std::abs(dx);
    const int64_t pas = (enX ? dx : dy) > 0 ? 1 : -1;
    const int64_t pasMineur = (enX ? dy : dx) >= 0 ? 1 : -1;
    const int64_t depart = enX ? x0 : y0;
    const int64_t departMineur = enX ? y0 : x0;
    const int64_t etendue = enX ? largeur_ : hauteur_;

    const bool pointille = Pen.Style == TPenStyle::Dot;
    const bool eteintAuDebut = pointEteint_;
    pointEteint_ = ((grand & 1) != 0) != eteintAuDebut;
    if (!Actif())
        return;

    int64_t k0 = pas > 0 ? -depart : depart - (etendue - 1);
    int64_t k1 = pas > 0 ? etendue - 1 - depart : depart;
    k0 = std::max<int64_t>(k0, 0);
    k1 = std::min<int64_t>(k1, grand - 1);
    if (k0 > k1)
        return;

    const QRgb plume = Rgb(Pen.Color);
    const QRgb fond = Rgb(BkColor);
    const bool opaque = BkMode == TBkMode::Opaque;
    auto point = [&](int64_t majeur, int64_t mineur, QRgb c) {
        if (enX)
            Remplit(int(majeur), int(mineur), int(majeur), int(mineur), c);
        else
            Remplit(int(mineur), int(majeur), int(mineur), int(majeur), c);
    };
    auto course = [&](int64_t ka, int64_t kb, int64_t mineur) {
        const int64_t a = depart + pas * ka;
        const int64_t z = depart + pas * kb;
        if (enX)
            Remplit(int(std::min(a, z)), int(mineur), int(std::max(a, z)), int(mineur), plume);
        else
            Remplit(int(mineur), int(std::min(a, z)), int(mineur), int(std::max(a, z)), plume);
    };

    // Minor offset of step k: floor((2 k petit + grand) / (2 grand)), kept as quotient and rest.
    const int64_t diviseur = 2 * grand;
    const int64_t numerateur = 2 * k0 * petit + grand;
    int64_t quotient = numerateur / diviseur;
    int64_t reste = numerateur % diviseur;
    int64_t debutCourse = k0;
    int64_t mineurCourse = departMineur + pasMineur * quotient;
    for (int64_t k = k0; k <= k1; ++k) {
        const int64_t mineur = departMineur + pasMineur * quotient;
        if (pointille) {
            const bool eteint = ((k & 1) != 0) != eteintAuDebut;
            if (!eteint)
                point(depart + pas * k, mineur, plume);
            else if (opaque)
                point(depart + pas * k, mineur, fond);
        } else if (mineur != mineurCourse) {
            course(debutCourse, k - 1, mineurCourse);
            debutCourse = k;
            mineurCourse = mineur;
        }
        reste += 2 * petit;
        if (reste >= diviseur) {
            reste -= diviseur;
            ++quotient;
        }
    }
    if (!pointille)
        course(debutCourse, k1, mineurCourse);
}

// At ratio n: the line traced at the device's resolution from P's block to
// Q's, each column (or row) of the major axis n pixels thick across it, Q's
// block left out and P's painted whole; a line along an axis is then the
// ratio-1 line in blocks, and a slanted one is smooth and as thin. A dotted pen
// alternates at each logical pixel, n columns at a time.
void TCanvas::TraitEpais(int x0, int y0, int x1, int y1)
{
    const int64_t dx = int64_t(x1) - x0;
    const int64_t dy = int64_t(y1) - y0;
    if (dx == 0 && dy == 0)
        return;
    const bool enX = std::abs(dx) >= std::abs(dy);
    const int64_t grand = enX ? std::abs(dx) : std::abs(dy);
    const int64_t petit = enX ? std::abs(dy) : std::abs(dx);
    const bool pointille = Pen.Style == TPenStyle::Dot;
    const bool eteintAuDebut = pointEteint_;
    pointEteint_ = ((grand & 1) != 0) != eteintAuDebut;
    if (!Actif())
        return;

    const int64_t e = ratio_;
    const int64_t pas = (enX ? dx : dy) > 0 ? 1 : -1;
    const int64_t pasMineur = (enX ? dy : dx) >= 0 ? 1 : -1;
    // From the side of P's block that the line leaves by, both ways.
    const int64_t depart = e * (enX ? x0 : y0) + (pas < 0 ? e - 1 : 0);
    const int64_t departMineur = e * (enX ? y0 : x0) + (pasMineur < 0 ? e - 1 : 0);
    const int64_t etendue = e * (enX ? largeur_ : hauteur_);
    const QRgb plume = Rgb(Pen.Color);
    const QRgb fond = Rgb(BkColor);
    const bool opaque = BkMode == TBkMode::Opaque;
    // The colour of logical step j, false for none.
    auto couleur = [&](int64_t j, QRgb& c) {
        if (pointille && (((j & 1) != 0) != eteintAuDebut)) {
            c = fond;
            return opaque;
        }
        c = plume;
        return true;
    };
    QRgb c;
    if (couleur(0, c))
        RemplitDevice(int(e * x0), int(e * y0), int(e * x0 + e - 1), int(e * y0 + e - 1), c);

    // The columns k = 0 .. e grand - 1 that lie on the device.
    int64_t k0 = pas > 0 ? -depart : depart - (etendue - 1);
    int64_t k1 = pas > 0 ? etendue - 1 - depart : depart;
    k0 = std::max<int64_t>(k0, 0);
    k1 = std::min<int64_t>(k1, e * grand - 1);
    if (k0 > k1)
        return;
    // Column k's minor offset, floor((2 k petit + grand) / (2 grand)), as in a thin line.
    auto mineur = [&](int64_t k) { return departMineur + pasMineur * ((2 * k * petit + grand) / (2 * grand)); };
    // Columns ka .. kb at one minor place, e pixels across from it the line's way.
    auto colonnes = [&](int64_t ka, int64_t kb, int64_t m, QRgb teinte) {
        const int64_t a = depart + pas * ka;
        const int64_t z = depart + pas * kb;
        const int64_t u0 = std::min(a, z), u1 = std::max(a, z);
        const int64_t v0 = pasMineur > 0 ? m : m - e + 1;
        if (enX)
            RemplitDevice(int(u0), int(v0), int(u1), int(v0 + e - 1), teinte);
        else
            RemplitDevice(int(v0), int(u0), int(v0 + e - 1), int(u1), teinte);
    };
    int64_t debut = k0;
    int64_t place = mineur(k0);
    for (int64_t k = k0 + 1; k <= k1 + 1; ++k) {
        const bool fin = k > k1;
        const int64_t m = fin ? place : mineur(k);
        // A run ends where the line steps, and for a dotted pen at each logical pixel.
        if (fin || m != place || (pointille && k % e == 0)) {
            if (couleur((k - 1) / e, c))
                colonnes(debut, k - 1, place, c);
            debut = k;
            place = m;
        }
    }
}

void TCanvas::TextOut(int x, int y, const QString& texte)
{
    x = Borne(x);
    y = Borne(y);
    Incertaine();
    if (!painter_.isActive())
        return;
    const QFontMetrics mesure(Font, device_);
    const int largeur = mesure.horizontalAdvance(texte);
    if (BkMode == TBkMode::Opaque)
        painter_.fillRect(QRect(x, y, largeur, mesure.height()), VersQColor(BkColor));
    painter_.setFont(Font);
    painter_.setPen(VersQColor(TextColor));
    painter_.drawText(QPoint(x, y + mesure.ascent()), texte);
    position_ = QPoint(Borne(x + largeur), y);
}

int TCanvas::TextWidth(const QString& texte) const
{
    const QFontMetrics mesure(Font, painter_.isActive() ? device_ : nullptr);
    return mesure.horizontalAdvance(texte);
}

int TCanvas::TextHeight(const QString&) const
{
    const QFontMetrics mesure(Font, painter_.isActive() ? device_ : nullptr);
    return mesure.height();
}

void TCanvas::Draw(int x, int y, const QImage& image)
{
    Incertaine();
    if (!painter_.isActive() || image.isNull())
        return;
    // Source mode on a same-format bitmap of the same ratio is a straight copy
    // of each line; a finer one (a 1.5 screen's ratio-2 picture) is smoothed down.
    const bool reduit = image.devicePixelRatio() > device_->devicePixelRatio() + 0.01;
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, reduit);
    painter_.setCompositionMode(QPainter::CompositionMode_Source);
    painter_.drawImage(QPoint(Borne(x), Borne(y)), image);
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
    const double ex = double(dest.width()) / src.width();
    const double ey = double(dest.height()) / src.height();
    d = QRectF(dest.x() + (s.x() - src.x()) * ex, dest.y() + (s.y() - src.y()) * ey,
               s.width() * ex, s.height() * ey);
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
            const QRect r(zr.left(), haut, zr.width(), std::min(strip, zr.bottom() + 1 - haut));
            QRectF d;
            QRect s;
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
    const QPoint p(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
    if (image->isNull() || x < 0 || y < 0 || !image->valid(p))
        return -1;
    return DepuisQColor(QColor::fromRgb(image->pixel(p)));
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
    if (!Direct(bitmap))
        bitmap.convertTo(bitmap.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (!Direct(bitmap))
        return;
    // An opaque bitmap's unused alpha byte takes no part in the comparison.
    const QRgb masque = bitmap.hasAlphaChannel() ? 0xFFFFFFFFu : 0x00FFFFFFu;
    const QRgb reference = reinterpret_cast<const QRgb*>(bitmap.constScanLine(y))[x] & masque;
    const QRgb par = Rgb(couleur);
    for (int j = 0; j < bitmap.height(); ++j) {
        QRgb* ligne = reinterpret_cast<QRgb*>(bitmap.scanLine(j));
        for (int i = 0; i < bitmap.width(); ++i)
            if ((ligne[i] & masque) == reference)
                ligne[i] = par;
    }
}

