// The drawing layer, checked on real pixels: boxes that leave out their right
// column and bottom row, lines that leave out their end, inscribed ellipses and
// the arcs that lie on them, the hatch, the copies and the colours.
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Outils.h"
#include "platform/Canvas.h"
#include "platform/Couleurs.h"

namespace {

// Red is the low byte, green the next and blue the third: 255, 255 * 256 and 255 * 65536. Yellow
// is red plus green, 255 + 65280 = 65535, and the grey has 128 in all three.
constexpr TColor Rouge = 255, Vert = 65280, Bleu = 16711680, Blanc = 16777215, Noir = 0,
                 Jaune = 65535, Gris = 8421504;

using Point = std::pair<int, int>;

// Goes through pixelColor, which resolves any image format, so the same reading serves RGB32,
// RGB888 and indexed pictures.
TColor Lit(const QImage& image, int x, int y) { return DepuisQColor(image.pixelColor(x, y)); }

// Filled with one known colour, so that whatever a test did not paint can be recognised
// afterwards.
TBitmap Bitmap(int w, int h, TColor fond)
{
    TBitmap bitmap = NouveauBitmap(w, h);
    bitmap.fill(VersQColor(fond));
    return bitmap;
}

// Every pixel against a rule; the first difference is reported.
::testing::AssertionResult Pixels(const QImage& image, const std::function<TColor(int, int)>& attendu)
{
    // Goes row by row, so the pixel reported is the leftmost one of the topmost row that differs.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Lit(image, x, y) != attendu(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is "
                                                     << Lit(image, x, y) << ", expected " << attendu(x, y);
    // An image without pixels also ends here, as there was nothing to compare; tests that could
    // meet one check its size first or build it themselves.
    return ::testing::AssertionSuccess();
}

// A set forgets the order of painting, so two shapes compare equal when they cover the same
// pixels.
std::set<Point> DeCouleur(const QImage& image, TColor couleur)
{
    std::set<Point> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Lit(image, x, y) == couleur)
                points.insert({x, y});
    return points;
}

// A pixel painted in the background colour cannot be told from an untouched one: the pens and
// brushes of the callers must differ from it.
std::set<Point> Peints(const QImage& image, TColor fond)
{
    std::set<Point> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Lit(image, x, y) != fond)
                points.insert({x, y});
    return points;
}

// ---------------------------------------------------------------- colours

TEST(CanvasCouleurs, StoredValuesAndSystemColours)
{
    // The system colours are compared with the palette in force when the test runs, so the
    // desktop's theme does not matter.
    const QPalette palette = QGuiApplication::palette();
    // Values from 0 up carry their colour in the three low bytes; negative ones name a system
    // colour. A negative value that names none, such as -1000 or INT32_MIN, falls back to the
    // button colour.
    const struct {
        TColor valeur;
        QColor attendu;
    } cas[] = {
        {255, QColor(255, 0, 0)},
        {65280, QColor(0, 255, 0)},
        {16711680, QColor(0, 0, 255)},
        {16776960, QColor(0, 255, 255)},  // aqua
        {8421504, QColor(128, 128, 128)},
        {0, QColor(0, 0, 0)},
        {0x02FFFFFF, QColor(255, 255, 255)},  // the high byte is no colour
        {-16, palette.color(QPalette::Active, QPalette::Button)},
        {-6, palette.color(QPalette::Active, QPalette::Base)},
        {-9, palette.color(QPalette::Active, QPalette::Text)},
        {-19, palette.color(QPalette::Active, QPalette::ButtonText)},
        {-17, palette.color(QPalette::Active, QPalette::Dark)},
        {-21, palette.color(QPalette::Active, QPalette::Light)},
        {-14, palette.color(QPalette::Active, QPalette::Highlight)},
        {-15, palette.color(QPalette::Active, QPalette::HighlightedText)},
        {-1000, palette.color(QPalette::Active, QPalette::Button)},
        {INT32_MIN, palette.color(QPalette::Active, QPalette::Button)},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(VersQColor(c.valeur), c.attendu) << c.valeur;
        // Plain colours alone survive the way there and back: 0x02FFFFFF loses its high byte, and
        // a system colour returns as the ordinary colour it stood for.
        if (c.valeur >= 0 && c.valeur <= 0xFFFFFF) {
            EXPECT_EQ(DepuisQColor(VersQColor(c.valeur)), c.valeur);
        }
    }
    // Three different components, so that swapping red and blue would show: 1 + 2 * 256 + 3 *
    // 65536 = 197121.
    EXPECT_EQ(DepuisQColor(QColor(1, 2, 3)), RGBCouleur(1, 2, 3));
}

TEST(CanvasCouleurs, PointsBecomePixelsAsTheDesktopRoundsThem)
{
    // The factor is 96 / 72, or 4 / 3, rounded to the nearest: 8 points give 10.67 and so 11, 10
    // points give 13.33 and so 13. Negative sizes mirror the positive ones.
    const std::pair<int, int> cas[] = {{8, 11}, {12, 16}, {9, 12}, {10, 13}, {7, 9},
                                       {1, 1},  {0, 0},   {-8, -11}, {-12, -16}};
    for (const auto& [points, pixels] : cas)
        EXPECT_EQ(PointsVersPixels(points), pixels) << points;
    // Four thirds of INT_MAX do not fit in an int; whatever value is returned, the sign must not
    // flip.
    EXPECT_GT(PointsVersPixels(INT_MAX), 0);
    EXPECT_LT(PointsVersPixels(INT_MIN), 0);
}

TEST(CanvasCouleurs, FontsAreSizedInPixels)
{
    // 12 points are 16 pixels, the size expected on the next line.
    const QFont police = Police(QStringLiteral("Arial"), PointsVersPixels(12), true, true);
    EXPECT_EQ(police.pixelSize(), 16);
    EXPECT_TRUE(police.bold());
    EXPECT_TRUE(police.italic());
    EXPECT_EQ(police.hintingPreference(), QFont::PreferFullHinting);
    // The flag that turns smoothing off must be absent, so text keeps its blended edges.
    EXPECT_EQ(police.styleStrategy() & QFont::NoAntialias, 0);

    const QFont simple = Police(QStringLiteral("Courier New"), 11);
    EXPECT_EQ(simple.pixelSize(), 11);
    EXPECT_FALSE(simple.bold());
    EXPECT_FALSE(simple.italic());
    // A negative size counts by its magnitude, and zero is raised to at least one pixel, because
    // QFont refuses a pixel size of zero or less.
    EXPECT_EQ(Police(QStringLiteral("Arial"), -13).pixelSize(), 13);
    EXPECT_GE(Police(QStringLiteral("Arial"), 0).pixelSize(), 1);
}

// ---------------------------------------------------------------- bitmaps

TEST(CanvasBitmap, NewBitmapsAndNullOnes)
{
    const TBitmap bitmap = NouveauBitmap(10, 5);
    EXPECT_EQ(bitmap.size(), QSize(10, 5));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB32);
    // One side at zero or below is enough to give a null image, whatever the other side is.
    const Point vides[] = {{0, 0}, {-3, 4}, {4, 0}, {INT_MIN, INT_MIN}};
    for (const auto& [w, h] : vides)
        EXPECT_TRUE(NouveauBitmap(w, h).isNull()) << w << " x " << h;

    // Nothing to draw on: every operation is a quiet no-op.
    TBitmap vide;
    const TBitmap source = Bitmap(4, 4, Rouge);
    // An image without pixels and a missing device are two different cases for the canvas; both go
    // through the same calls.
    for (QPaintDevice* device : {static_cast<QPaintDevice*>(&vide), static_cast<QPaintDevice*>(nullptr)}) {
        TCanvas c(device);
        c.Rectangle(0, 0, 10, 10);
        c.FillRect(QRect(0, 0, 3, 3));
        c.Ellipse(0, 0, 10, 10);
        c.Arc(0, 0, 10, 10, 10, 5, 5, 0);
        c.MoveTo(0, 0);
        c.LineTo(10, 10);
        c.TextOut(0, 0, QStringLiteral("a"));
        c.Draw(0, 0, source);
        c.CopyRect(QRect(0, 0, 4, 4), source, source.rect(), TCopyMode::SrcPaint);
        // -1 cannot be mistaken for a pixel, since those read as 0 to 0xFFFFFF.
        EXPECT_EQ(c.Pixel(0, 0), -1);
        // Measuring needs a font and no pixels, so it still has to answer something usable.
        EXPECT_GE(c.TextWidth(QStringLiteral("a")), 0);
    }
    RemplaceFond(vide, Rouge);
    EXPECT_TRUE(vide.isNull());
}

// Bitmaps of any size start on a page, and drawing on one keeps its pixels
// where they are (a copy made behind the canvas's back would be malloc's).
TEST(CanvasBitmap, PixelsStartOnAPageAndStayThere)
{
    // From a single pixel to full screens. The last two take more than 8 million bytes and so
    // reach the 2 MiB check below; 467 x 248 takes 463264 and does not.
    for (const QSize taille : {QSize(1, 1), QSize(10, 5), QSize(467, 248), QSize(1910, 1120), QSize(1920, 1080)}) {
        TBitmap bitmap = NouveauBitmap(taille.width(), taille.height());
        // constBits does not detach the image. A call to bits() could itself make a copy and move
        // the very address being watched.
        const uchar* pixels = bitmap.constBits();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels) % 4096, 0u) << taille.width() << " x " << taille.height();
        // A picture of 2 MiB and more starts on a large page's boundary, as the system's large pages do.
        if (4 * taille.width() * taille.height() >= (2 << 20)) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels) % (2 << 20), 0u) << taille.width();
        }
        // Rows follow each other without padding, at four bytes a pixel.
        EXPECT_EQ(bitmap.bytesPerLine(), 4 * taille.width());
        // A new bitmap is white; the last pixel is the one a short fill would miss.
        EXPECT_EQ(bitmap.pixel(taille.width() - 1, taille.height() - 1), qRgb(255, 255, 255));
        const TBitmap source = Bitmap(taille.width(), taille.height(), Rouge);
        {
            // The block destroys the canvas before the pixels are looked at again. Inside it, a
            // copy, a shape and a text each get their chance to move the buffer.
            TCanvas c(&bitmap);
            c.Draw(0, 0, source);
            c.Ellipse(0, 0, taille.width(), taille.height());
            c.TextOut(0, 0, QStringLiteral("a"));
        }
        EXPECT_EQ(bitmap.constBits(), pixels);
        // copy() duplicates the pixels in a buffer of its own, and the content must come out the
        // same.
        const TBitmap copie = bitmap.copy();
        EXPECT_TRUE(copie == bitmap);
    }
}

// ---------------------------------------------------------------- rectangles

TEST(CanvasRectangle, BoxLeavesOutItsRightColumnAndBottomRow)
{
    const struct {
        int l, t, r, b;
    } cas[] = {
        {0, 0, 12, 10},  // the background frame: the whole bitmap
        {2, 3, 9, 8},    {9, 8, 2, 3},  // corners given the other way round
        {1, 1, 3, 3},    {4, 4, 5, 9},  // too small for an inside
        {-3, -2, 5, 4},  // cut by the bitmap
        {5, 5, 5, 9},    // empty
    };
    for (const auto& k : cas) {
        TBitmap bitmap = Bitmap(12, 10, Gris);
        {
            TCanvas c(&bitmap);
            c.Pen.Color = Rouge;
            c.Brush.Color = Bleu;
            c.Rectangle(k.l, k.t, k.r, k.b);
        }
        // The expected box is put in order first, so 9, 8, 2, 3 is held to the same pixels as 2,
        // 3, 9, 8.
        const int l = std::min(k.l, k.r), r = std::max(k.l, k.r);
        const int t = std::min(k.t, k.b), b = std::max(k.t, k.b);
        // For 2, 3, 9, 8 the box covers columns 2 to 8 and rows 3 to 7, with the pen on the first
        // and last of each. A box two pixels wide is all outline, and 5, 5, 5, 9 has l equal to r
        // and paints nothing. With a left edge at -3, column 0 belongs to the inside: the cut adds
        // no outline.
        EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) {
            if (x < l || x >= r || y < t || y >= b)
                return Gris;
            return x == l || x == r - 1 || y == t || y == b - 1 ? Rouge : Bleu;
        })) << "box " << k.l << ", " << k.t << ", " << k.r << ", " << k.b;
    }
}

TEST(CanvasRectangle, ClearBrushOutlinesOnly)
{
    TBitmap bitmap = Bitmap(10, 8, Gris);
    {
        TCanvas c(&bitmap);
        c.Pen.Color = Noir;
        c.Brush.Style = TBrushStyle::Clear;
        c.Rectangle(1, 1, 9, 7);
        // Covers the whole bitmap after the outline is drawn, so a clear brush that painted
        // anything would wipe the outline as well.
        c.FillRect(QRect(0, 0, 10, 8));
    }
    EXPECT_TRUE(Pixels(bitmap, [](int x, int y) {
        const bool bord = (x == 1 || x == 8) && y >= 1 && y <= 6;
        const bool ligne = (y == 1 || y == 6) && x >= 1 && x <= 8;
        return bord || ligne ? Noir : Gris;
    }));
}

TEST(CanvasRectangle, ForwardDiagonalHatchKeepsItsGaps)
{
    // The ground of the wheel: '\' lines every 8 pixels in the brush colour
    // over what was there, outlined with the pen.
    TBitmap bitmap = Bitmap(40, 30, Gris);
    {
        TCanvas c(&bitmap);
        c.Pen.Color = Noir;
        c.Brush.Color = Rouge;
        c.Brush.Style = TBrushStyle::FDiagonal;
        c.Rectangle(3, 2, 37, 28);
    }
    // The hatch is counted from the bitmap's origin and not from the box: a pixel is painted where
    // x - y is a multiple of 8. (11, 3) is on a line; so is (3, 11), since -8 & 7 is 0 too. Shapes
    // hatched side by side therefore join up.
    EXPECT_TRUE(Pixels(bitmap, [](int x, int y) {
        if (x < 3 || x >= 37 || y < 2 || y >= 28)
            return Gris;
        if (x == 3 || x == 36 || y == 2 || y == 27)
            return Noir;
        return ((x - y) & 7) == 0 ? Rouge : Gris;
    }));
    // Falling from left to right.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Lit(bitmap, 10 + i, 10 + i), Rouge);
    // 11 - 9 = 2 falls between two lines, and the grey underneath must show through.
    EXPECT_EQ(Lit(bitmap, 11, 9), Gris);

    // FillRect takes the same pattern without an outline: columns 0, 8 and 16 on row 0, then 1, 9
    // and 17 on row 1.
    TBitmap zone = Bitmap(20, 4, Gris);
    {
        TCanvas c(&zone);
        c.Brush.Color = Vert;
        c.Brush.Style = TBrushStyle::FDiagonal;
        c.FillRect(QRect(0, 0, 20, 4));
    }
    EXPECT_TRUE(Pixels(zone, [](int x, int y) { return ((x - y) & 7) == 0 ? Vert : Gris; }));
}

// ---------------------------------------------------------------- lines

std::set<Point> Ligne(int w, int h, Point p, Point q, TPenStyle style = TPenStyle::Solid)
{
    // Black on white, so the pixels returned are exactly those a solid line painted.
    TBitmap bitmap = Bitmap(w, h, Blanc);
    {
        TCanvas c(&bitmap);
        c.Pen.Color = Noir;
        c.Pen.Style = style;
        c.MoveTo(p.first, p.second);
        c.LineTo(q.first, q.second);
    }
    return Peints(bitmap, Blanc);
}

TEST(CanvasLigne, PaintsItsStartButNotItsEnd)
{
    // The end is left out in whichever direction the line runs: from 14 to 11 it paints 14, 13 and
    // 12. A line that ends where it starts therefore paints nothing.
    const struct {
        Point p, q;
        std::vector<Point> attendu;
    } cas[] = {
        // The arms of a trace cross at (10, 10): x - 4 … x + 3.
        {{6, 10}, {14, 10}, {{6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {12, 10}, {13, 10}}},
        {{10, 6}, {10, 14}, {{10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}, {10, 11}, {10, 12}, {10, 13}}},
        {{14, 10}, {11, 10}, {{14, 10}, {13, 10}, {12, 10}}},
        {{10, 14}, {10, 11}, {{10, 14}, {10, 13}, {10, 12}}},
        {{2, 2}, {6, 6}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {{8, 2}, {4, 6}, {{8, 2}, {7, 3}, {6, 4}, {5, 5}}},
        {{5, 5}, {5, 5}, {}},
    };
    for (const auto& k : cas)
        EXPECT_EQ(Ligne(20, 20, k.p, k.q), std::set<Point>(k.attendu.begin(), k.attendu.end()))
            << "(" << k.p.first << ", " << k.p.second << ") to (" << k.q.first << ", " << k.q.second << ")";
}

TEST(CanvasLigne, AnySlopeStepsOnePixelAlongTheLongerAxis)
{
    // Steep and shallow lines in several directions, so that both choices of the longer axis are
    // taken and the steps go up as well as down.
    const std::pair<Point, Point> cas[] = {
        {{0, 0}, {9, 4}}, {{3, 17}, {7, 1}}, {{15, 3}, {1, 5}}, {{18, 18}, {2, 11}}, {{1, 1}, {19, 18}},
    };
    for (const auto& [p, q] : cas) {
        const std::set<Point> points = Ligne(20, 20, p, q);
        const int dx = q.first - p.first, dy = q.second - p.second;
        const bool enX = std::abs(dx) >= std::abs(dy);
        const int n = std::max(std::abs(dx), std::abs(dy));
        // The longer side gives the number of pixels, the end not counted: from (0, 0) to (9, 4)
        // there are 9. Together with the n distinct positions checked last, this leaves exactly
        // one pixel for each step.
        EXPECT_EQ(int(points.size()), n);
        EXPECT_TRUE(points.count(p));
        EXPECT_FALSE(points.count(q));
        std::set<int> majeurs;
        for (const auto& [x, y] : points) {
            majeurs.insert(enX ? x : y);
            // Within half a pixel of the true line.
            const double ecart = enX ? y - (p.second + double(dy) * (x - p.first) / dx)
                                     : x - (p.first + double(dx) * (y - p.second) / dy);
            // On the line from (0, 0) to (9, 4), the true height at x = 5 is 20 / 9 = 2.22, so row
            // 2 is accepted and row 3 is not.
            EXPECT_LE(std::abs(ecart), 0.5) << x << ", " << y;
        }
        EXPECT_EQ(int(majeurs.size()), n) << "one pixel per step";
    }
}

TEST(CanvasLigne, FollowsOnFromTheCurrentPoint)
{
    // LineTo leaves the current point at its end. The corner (6, 1), left out by the first line,
    // is painted as the start of the second, while (6, 5) stays white because nothing follows.
    TBitmap bitmap = Bitmap(10, 8, Blanc);
    {
        TCanvas c(&bitmap);
        c.MoveTo(1, 1);
        c.LineTo(6, 1);
        c.LineTo(6, 5);
    }
    EXPECT_EQ(Peints(bitmap, Blanc), (std::set<Point>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
                                                      {6, 1}, {6, 2}, {6, 3}, {6, 4}}));
}

TEST(CanvasLigne, FarOutsideIsCutToTheBitmap)
{
    // Two thousand million steps long, yet just the 20 columns of the bitmap may be painted, all
    // on row 3.
    const std::set<Point> rangee = Ligne(20, 10, {-1000000000, 3}, {1000000000, 3});
    EXPECT_EQ(rangee.size(), 20u);
    for (const auto& [x, y] : rangee)
        EXPECT_EQ(y, 3);
    // The distance from INT_MIN to INT_MAX is 4294967295, more than an int holds, so the slope has
    // to be worked out in a wider type for the line to pass through (i, i).
    const std::set<Point> diagonale = Ligne(20, 10, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(diagonale.count({i, i})) << i;
    // A vertical line far to the left must not wrap round or be pulled onto column 0.
    EXPECT_TRUE(Ligne(20, 10, {INT_MIN, 5}, {INT_MIN, INT_MAX}).empty());
}

TEST(CanvasLigne, DottedPenOpaqueOrTransparent)
{
    for (const TBkMode mode : {TBkMode::Opaque, TBkMode::Transparent}) {
        TBitmap bitmap = Bitmap(14, 8, Gris);
        {
            TCanvas c(&bitmap);
            c.Pen.Color = Rouge;
            c.Pen.Style = TPenStyle::Dot;
            c.BkColor = Jaune;
            c.BkMode = mode;
            c.MoveTo(0, 1);
            // Columns 0 to 10: the pen paints the even ones and the odd ones are gaps.
            c.LineTo(11, 1);
            // MoveTo starts the pattern again. The line before took 11 pixels, so a pattern
            // running on would put a gap at (13, 0), where a dot is expected.
            c.MoveTo(13, 0);
            c.LineTo(13, 7);
            // The pattern runs on round a corner.
            c.MoveTo(0, 3);
            // Three pixels here, dot, gap, dot, so the corner (3, 3) is the fourth and falls on a
            // gap. Had LineTo started the pattern again, it would be red.
            c.LineTo(3, 3);
            c.LineTo(3, 7);
        }
        // An opaque gap is painted in the background colour; a transparent one keeps what the
        // bitmap held.
        const TColor trou = mode == TBkMode::Opaque ? Jaune : Gris;
        EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) {
            if (y == 1 && x <= 10)
                return x % 2 == 0 ? Rouge : trou;
            if (x == 13 && y <= 6)
                return y % 2 == 0 ? Rouge : trou;
            if (y == 3 && x <= 2)
                return x % 2 == 0 ? Rouge : trou;
            if (x == 3 && y >= 3 && y <= 6)
                return y % 2 == 0 ? Rouge : trou;
            return Gris;
        })) << (mode == TBkMode::Opaque ? "opaque" : "transparent");
    }
}

// ---------------------------------------------------------------- ellipses and arcs

struct Boite {
    int w, h;
};
// Shared by the ellipse and arc tests: odd and even sides, flat and tall boxes, and sizes of one
// or two pixels where there is no room for an inside.
const Boite Boites[] = {{1, 1}, {1, 14}, {2, 2}, {3, 3}, {8, 8}, {9, 9}, {31, 17}, {17, 31},
                        {100, 3}, {60, 4}, {100, 2}, {2, 40}, {62, 62}, {187, 187}};

TEST(CanvasEllipse, InscribedFilledAndTouchingItsBox)
{
    for (const Boite& k : Boites) {
        // The box stands clear of the bitmap's edges, with 5 columns to its left and 6 to its
        // right, so a pixel painted outside it is seen and not cut off.
        const int l = 5, t = 6, r = l + k.w, b = t + k.h;
        TBitmap bitmap = Bitmap(k.w + 11, k.h + 12, Gris);
        {
            TCanvas c(&bitmap);
            c.Pen.Color = Rouge;
            c.Brush.Color = Bleu;
            c.Ellipse(l, t, r, b);
        }
        SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h));
        // The test on valid comes first because the neighbours of a pixel may lie outside the
        // bitmap; those count as unpainted.
        auto peint = [&](int x, int y) { return bitmap.valid(x, y) && Lit(bitmap, x, y) != Gris; };
        std::set<int> lignes, colonnes;
        for (int y = 0; y < bitmap.height(); ++y) {
            int premier = -1, dernier = -1, nombre = 0;
            for (int x = 0; x < bitmap.width(); ++x) {
                if (!peint(x, y))
                    continue;
                ASSERT_TRUE(x >= l && x < r && y >= t && y < b) << "outside the box: " << x << ", " << y;
                // The mirror of x in the box is l + r - 1 - x: for l = 5 and r = 8, column 5
                // answers to column 7 and column 6 to itself.
                ASSERT_EQ(peint(l + r - 1 - x, y), true) << "not symmetric: " << x << ", " << y;
                ASSERT_EQ(peint(x, t + b - 1 - y), true) << "not symmetric: " << x << ", " << y;
                // A painted pixel with an unpainted neighbour on one of its four sides belongs to
                // the outline and must have the pen's colour; the others must have the brush's.
                const bool bord = !peint(x - 1, y) || !peint(x + 1, y) || !peint(x, y - 1) || !peint(x, y + 1);
                ASSERT_EQ(Lit(bitmap, x, y), bord ? Rouge : Bleu) << x << ", " << y;
                premier = premier < 0 ? x : premier;
                dernier = x;
                ++nombre;
                lignes.insert(y);
                colonnes.insert(x);
            }
            // With no hole, the number of painted pixels equals the distance from the first to the
            // last, both included. A row with nothing painted expects 0.
            EXPECT_EQ(nombre, premier < 0 ? 0 : dernier - premier + 1) << "a row with a hole: " << y;
        }
        EXPECT_EQ(int(lignes.size()), k.h) << "every row of the box is reached";
        EXPECT_EQ(int(colonnes.size()), k.w) << "every column of the box is reached";
        // An inside pixel needs a painted neighbour on all four sides, so a box less than 3 pixels
        // wide or high has none to look at.
        if (k.w >= 3 && k.h >= 3) {
            EXPECT_EQ(Lit(bitmap, l + k.w / 2, t + k.h / 2), Bleu);
        }
    }
}

TEST(CanvasEllipse, MarkerIsRoundAndCentred)
{
    // A marker at (6, 6): the box (x - 4, y - 4, x + 4, y + 4).
    TBitmap bitmap = Bitmap(12, 12, Blanc);
    {
        TCanvas c(&bitmap);
        c.Pen.Color = Rouge;
        c.Brush.Color = Bleu;
        c.Ellipse(2, 2, 10, 10);
    }
    // Read as attendu[y][x]: '#' is the pen, 'o' the brush and '.' the untouched white. Columns
    // and rows 2 to 9 are painted, 10 being left out.
    const char* attendu[] = {
        "............",
        "............",
        "....####....",
        "...#oooo#...",
        "..#oooooo#..",
        "..#oooooo#..",
        "..#oooooo#..",
        "..#oooooo#..",
        "...#oooo#...",
        "....####....",
        "............",
        "............",
    };
    EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) {
        const char c = attendu[y][x];
        return c == '#' ? Rouge : c == 'o' ? Bleu : Blanc;
    }));
}

TEST(CanvasEllipse, HugeBoxesCostOnlyTheirVisibleRows)
{
    TBitmap bitmap = Bitmap(50, 40, Gris);
    {
        TCanvas c(&bitmap);
        c.Pen.Color = Rouge;
        c.Brush.Color = Bleu;
        // The box is 2^31 wide, one more than INT_MAX, and centred on (0, 0). The bitmap lies deep
        // inside it, so no outline is visible and the brush covers everything.
        c.Ellipse(-(1 << 30), -(1 << 30), 1 << 30, 1 << 30);
    }
    EXPECT_TRUE(Pixels(bitmap, [](int, int) { return Bleu; }));
    TCanvas c(&bitmap);
    // No pixel is compared after these calls: what is asked of them is to return, in reasonable
    // time, with corners at the ends of the integers.
    c.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    c.Arc(INT_MIN, 0, INT_MAX, 40, INT_MAX, 0, INT_MIN, 0);
    c.Ellipse(INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX);
}

// The clear brush leaves the outline alone in the bitmap. The arc tests use this set as their
// reference, so an arc is judged by the ellipse of the same box.
std::set<Point> Contour(int w, int h, int l, int t, int r, int b)
{
    TBitmap bitmap = Bitmap(w, h, Gris);
    {
        TCanvas c(&bitmap);
        c.Pen.Color = Rouge;
        c.Brush.Style = TBrushStyle::Clear;
        c.Ellipse(l, t, r, b);
    }
    return DeCouleur(bitmap, Rouge);
}

TEST(CanvasArc, RunsCounterclockwiseOnTheScreen)
{
    // Box 0, 0, 40, 40: centre (20, 20); the rays count, not the points' distance.
    const std::set<Point> contour = Contour(40, 40, 0, 0, 40, 40);
    // debut and fin give the directions of two rays from the centre; the arc runs counterclockwise
    // from the first to the second. Swapping them gives the rest of the outline, and two points on
    // one ray give all of it.
    const struct {
        const char* nom;
        Point debut, fin;
        // Says which outline pixels belong to the arc. The last case works with doubled
        // coordinates, so that pixel centres stay whole numbers: (39, 20) gives 79 - 40 = 39, more
        // than |40 - 41| = 1, and so lies in the right-hand wedge the arc goes round.
        std::function<bool(int, int)> garde;
    } cas[] = {
        {"3 to 12 o'clock", {40, 20}, {20, 0}, [](int x, int y) { return x >= 20 && y < 20; }},
        {"same, far points", {400, 20}, {20, -300}, [](int x, int y) { return x >= 20 && y < 20; }},
        {"12 to 3 o'clock", {20, 0}, {40, 20}, [](int x, int y) { return !(x >= 20 && y < 20); }},
        {"9 to 6 o'clock", {0, 20}, {20, 40}, [](int x, int y) { return x < 20 && y >= 20; }},
        {"3 to 9 o'clock", {40, 20}, {0, 20}, [](int, int y) { return y < 20; }},
        {"9 to 3 o'clock", {0, 20}, {40, 20}, [](int, int y) { return y >= 20; }},
        {"one ray", {30, 20}, {40, 20}, [](int, int) { return true; }},
        {"1:30 round to 4:30", {30, 10}, {30, 30},
         [](int x, int y) { return !(2 * x + 1 - 40 > std::abs(40 - (2 * y + 1))); }},
    };
    for (const auto& k : cas) {
        TBitmap bitmap = Bitmap(40, 40, Gris);
        {
            TCanvas c(&bitmap);
            c.Pen.Color = Rouge;
            c.Brush.Color = Bleu;  // arcs never fill
            c.Arc(0, 0, 40, 40, k.debut.first, k.debut.second, k.fin.first, k.fin.second);
        }
        // The expected arc is picked out of the real outline, so a pixel beside that outline fails
        // as surely as a missing one.
        std::set<Point> attendu;
        for (const Point& p : contour)
            if (k.garde(p.first, p.second))
                attendu.insert(p);
        EXPECT_EQ(Peints(bitmap, Gris), attendu) << k.nom;
    }
}

TEST(CanvasArc, LiesOnTheOutlineOfTheEllipse)
{
    // The disk redraws half its rim with an arc: the arc must replace the rim's
    // pixels exactly, no more, no fewer.
    for (const Boite& k : Boites) {
        const int l = 3, t = 4, r = l + k.w, b = t + k.h;
        TBitmap bitmap = Bitmap(k.w + 8, k.h + 8, Gris);
        TBitmap disque;
        {
            TCanvas c(&bitmap);
            c.Pen.Color = Rouge;
            c.Brush.Color = Bleu;
            c.Ellipse(l, t, r, b);
            // A deep copy taken between the two shapes keeps the disk as it was before the arc;
            // plain sharing would rest on when the canvas's writes detach it.
            disque = bitmap.copy();
            c.Pen.Color = Vert;
            // The same point as start and end makes the arc go all the way round.
            c.Arc(l, t, r, b, r, t, r, t);
        }
        // Red turned to green and all else unchanged: a missed rim pixel stays red, and one too
        // many shows as green in the inside or on the grey.
        EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) {
            const TColor avant = Lit(disque, x, y);
            return avant == Rouge ? Vert : avant;
        })) << k.w << " x " << k.h;
    }
}

TEST(CanvasArc, AnArcAndItsComplementMakeTheWholeOutline)
{
    // Every sweep, whatever rows it spans, misses none of its pixels.
    const int angles[][2] = {{0, 46}, {46, 0}, {80, 100}, {100, 80}, {170, 190}, {200, 340},
                             {260, 280}, {300, 20}, {115, 295}, {5, 175}, {264, 273}, {273, 264}};
    for (const Boite& k : Boites) {
        const int l = 2, t = 3, r = l + k.w, b = t + k.h;
        const std::set<Point> contour = Contour(k.w + 5, k.h + 6, l, t, r, b);
        for (const auto& [de, a] : angles) {
            // Turns an angle into a point 1000 pixels from the centre of the box. Rows grow
            // downwards, hence the minus: for the box of 62 x 62, centred on (33, 34), 0° gives
            // (1033, 34) and 90° gives (33, -966).
            auto rayon = [&](int degres) {
                const double x = std::cos(degres * M_PI / 180), y = std::sin(degres * M_PI / 180);
                return Point{int(std::lround((l + r) / 2.0 + 1000 * x)), int(std::lround((t + b) / 2.0 - 1000 * y))};
            };
            const Point p = rayon(de), q = rayon(a);
            TBitmap bitmap = Bitmap(k.w + 5, k.h + 6, Gris);
            {
                TCanvas c(&bitmap);
                c.Pen.Color = Rouge;
                // The two calls share their points in opposite order. Pixels painted by both do no
                // harm, as there is one colour; a pixel missed by both, where the arcs meet, fails
                // the comparison.
                c.Arc(l, t, r, b, p.first, p.second, q.first, q.second);
                c.Arc(l, t, r, b, q.first, q.second, p.first, p.second);
            }
            EXPECT_EQ(Peints(bitmap, Gris), contour) << k.w << " x " << k.h << ", " << de << "° to " << a << "°";
        }
    }
}

// ---------------------------------------------------------------- polygons

TEST(CanvasPolygone, OnTheCornersOfABoxItIsThatBoxOnePixelLarger)
{
    // The outline runs through its corners, where a box leaves out its right
    // column and bottom row: the same fill, pattern and dots otherwise.
    const struct {
        int l, t, r, b;
    } boites[] = {{2, 3, 9, 8}, {0, 0, 11, 9}, {-3, -2, 5, 4}, {4, 4, 5, 9}, {1, 1, 30, 2}};
    // The boxes are drawn with all the pairs of brush and pen, so fill, hatch, gaps and dots are
    // each compared between the two calls.
    const TBrushStyle brosses[] = {TBrushStyle::Solid, TBrushStyle::Clear, TBrushStyle::FDiagonal};
    for (const auto& k : boites)
        for (const TBrushStyle brosse : brosses)
            for (const TPenStyle plume : {TPenStyle::Solid, TPenStyle::Dot}) {
                // Both shapes are drawn with the same settings on a bitmap of their own, so a
                // difference can come from the shape alone.
                auto dessine = [&](const std::function<void(TCanvas&)>& forme) {
                    TBitmap bitmap = Bitmap(32, 12, Gris);
                    TCanvas c(&bitmap);
                    c.Pen.Color = Rouge;
                    c.Pen.Style = plume;
                    c.BkColor = Jaune;
                    c.Brush.Color = Bleu;
                    c.Brush.Style = brosse;
                    forme(c);
                    return bitmap;
                };
                // One more on the right and at the bottom makes up for what a box leaves out: for
                // 2, 3, 9, 8 the polygon reaches column 9 and row 8, and so does Rectangle(2, 3,
                // 10, 9).
                const TBitmap boite = dessine([&](TCanvas& c) { c.Rectangle(k.l, k.t, k.r + 1, k.b + 1); });
                const TBitmap polygone = dessine(
                    [&](TCanvas& c) {
                        // The corners start at the top left and go round clockwise. The order
                        // counts for the dotted pen, whose pattern follows the edges.
                        c.Polygon({QPoint(k.l, k.t), QPoint(k.r, k.t), QPoint(k.r, k.b), QPoint(k.l, k.b)});
                    });
                const std::string quoi = "box " + std::to_string(k.l) + ", " + std::to_string(k.t) + ", " +
                                         std::to_string(k.r) + ", " + std::to_string(k.b) + ", brush " +
                                         std::to_string(int(brosse)) + ", pen " + std::to_string(int(plume));
                EXPECT_TRUE(Pixels(polygone, [&](int x, int y) { return Lit(boite, x, y); })) << quoi;
            }
    // Corners the other way round fill and outline alike with a solid pen.
    TBitmap sens = Bitmap(12, 10, Gris), inverse = Bitmap(12, 10, Gris);
    // The second polygon has the same corners in reverse, so its edges are traced from their other
    // ends and must still give the same pixels.
    for (TBitmap* b : {&sens, &inverse}) {
        TCanvas c(b);
        c.Pen.Color = Rouge;
        c.Brush.Color = Bleu;
        QPolygon coins{QPoint(2, 1), QPoint(9, 1), QPoint(9, 7), QPoint(2, 7)};
        if (b == &inverse)
            std::reverse(coins.begin(), coins.end());
        c.Polygon(coins);
    }
    EXPECT_TRUE(Pixels(inverse, [&](int x, int y) { return Lit(sens, x, y); }));
}

TEST(CanvasPolygone, InsideByTheAlternateRuleAndOutlineThroughEveryCorner)
{
    const struct {
        const char* nom;
        // The last corner is joined to the first. Since a line leaves out its end, each edge
        // paints the corner where it begins: with two corners, (5, 3) is painted by the way back.
        QPolygon coins;
        // By the alternate rule a point is inside when a ray from it crosses the edges an odd
        // number of times. From the middle of the star the count is 2, so it stays grey. Where
        // outline and fill meet, the outline wins.
        std::vector<const char*> attendu;
    } cas[] = {
        {"a right-angled slope", {QPoint(2, 1), QPoint(2, 9), QPoint(14, 9)},
         {
             "................",
             "..#.............",
             "..###...........",
             "..#oo#..........",
             "..#ooo##........",
             "..#ooooo#.......",
             "..#oooooo##.....",
             "..#oooooooo#....",
             "..#ooooooooo##..",
             "..#############.",
             "................",
         }},
        {"edges that cross", {QPoint(1, 1), QPoint(13, 1), QPoint(1, 9), QPoint(13, 9)},
         {
             "...............",
             ".#############.",
             "..##ooooooo##..",
             "....#ooooo#....",
             ".....##o##.....",
             ".......#.......",
             ".....##o##.....",
             "....#ooooo#....",
             "..##ooooooo##..",
             ".#############.",
             "...............",
         }},
        {"a star: its middle is outside",
         {QPoint(7, 0), QPoint(13, 11), QPoint(0, 4), QPoint(14, 4), QPoint(1, 11)},
         {
             ".......#.......",
             "......#o#......",
             "......#o#......",
             ".....#ooo#.....",
             "###############",
             ".##o#.....#o##.",
             "...##.....##...",
             "...#o##.##o#...",
             "...#oo###oo#...",
             "..#o##...##o#..",
             "..##.......##..",
             ".#...........#.",
             "...............",
         }},
        {"flat: the slope at 90 degrees", {QPoint(3, 1), QPoint(3, 6), QPoint(3, 6)},
         {
             "......",
             "...#..",
             "...#..",
             "...#..",
             "...#..",
             "...#..",
             "...#..",
             "......",
         }},
        {"two corners: a line there and back", {QPoint(1, 1), QPoint(5, 3)},
         {
             ".......",
             ".##....",
             "..###..",  // the way back steps elsewhere
             "....##.",
             ".......",
         }},
    };
    for (const auto& k : cas) {
        // The bitmap takes its size from the drawing, so the rows of one drawing must all be as
        // long as its first.
        const int w = int(std::strlen(k.attendu[0])), h = int(k.attendu.size());
        TBitmap bitmap = Bitmap(w, h, Gris);
        {
            TCanvas c(&bitmap);
            c.Pen.Color = Rouge;
            c.Brush.Color = Bleu;
            c.Polygon(k.coins);
        }
        EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) {
            const char p = k.attendu[size_t(y)][x];
            return p == '#' ? Rouge : p == 'o' ? Bleu : Gris;
        })) << k.nom;
    }
}

TEST(CanvasPolygone, NothingBelowTwoCornersAndFarCornersCutToTheBitmap)
{
    // Neither an empty list nor a single corner makes an edge, not even a dot at (3, 3).
    for (const QPolygon& coins : {QPolygon(), QPolygon({QPoint(3, 3)})}) {
        TBitmap bitmap = Bitmap(8, 8, Gris);
        TCanvas c(&bitmap);
        c.Polygon(coins);
        EXPECT_TRUE(Peints(bitmap, Gris).empty());
    }
    // A slope whose top and foot lie far outside: the inside fills the rows it
    // spans, the outline lies along its foot; corners at the ends of the
    // integers are pulled in, their edges keeping their direction.
    TBitmap pente = Bitmap(40, 30, Gris), diagonale = Bitmap(40, 30, Gris);
    {
        TCanvas c(&pente);
        c.Pen.Color = Rouge;
        c.Brush.Color = Bleu;
        // The long side passes some 500 million rows above the bitmap, so rows 0 to 19 are all
        // inside, row 20 is the foot in the pen's colour, and nothing reaches below.
        c.Polygon({QPoint(-1000000000, -1000000000), QPoint(-1000000000, 20), QPoint(1000000000, 20)});
        TCanvas d(&diagonale);
        d.Pen.Color = Rouge;
        d.Brush.Color = Bleu;
        // The top and right edges lie outside the bitmap. What remains visible is the diagonal
        // where x equals y, with the inside to its right.
        d.Polygon({QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MIN), QPoint(INT_MAX, INT_MAX)});
    }
    EXPECT_TRUE(Pixels(pente, [](int, int y) { return y < 20 ? Bleu : y == 20 ? Rouge : Gris; }));
    EXPECT_TRUE(Pixels(diagonale, [](int x, int y) { return x > y ? Bleu : x == y ? Rouge : Gris; }));
}

// ---------------------------------------------------------------- copies and pixels

TEST(CanvasCopie, PlainCopyAndBitwiseOr)
{
    // The bits are chosen so that combining them is visible: 0x0F | 0xF0 = 0xFF, 0x30 | 0x03 =
    // 0x33 and 0x00 | 0x55 = 0x55. Neither colour alone gives that result.
    const TColor dessous = RGBCouleur(0x0F, 0x30, 0x00);
    const TColor dessus = RGBCouleur(0xF0, 0x03, 0x55);
    TBitmap source = Bitmap(6, 5, dessus);
    source.setPixelColor(1, 1, VersQColor(Rouge));  // lands on (2, 2)
    const struct {
        TCopyMode mode;
        TColor coin, reste;
    } cas[] = {
        {TCopyMode::SrcCopy, Rouge, dessus},
        {TCopyMode::SrcPaint, RGBCouleur(0xFF, 0x30, 0x00), RGBCouleur(0xFF, 0x33, 0x55)},
    };
    for (const auto& k : cas) {
        TBitmap bitmap = Bitmap(10, 8, dessous);
        {
            TCanvas c(&bitmap);
            // A QRect takes a width and a height, not a second corner: the copy fills columns 2 to
            // 5 and rows 2 to 4.
            c.CopyRect(QRect(2, 2, 4, 3), source, QRect(1, 1, 4, 3), k.mode);
        }
        EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) {
            if (x == 2 && y == 2)
                return k.coin;
            return x >= 2 && x < 6 && y >= 2 && y < 5 ? k.reste : dessous;
        }));
    }

    // A source rectangle partly outside its image copies only what exists.
    TBitmap bitmap = Bitmap(10, 8, dessous);
    {
        TCanvas c(&bitmap);
        // Of the source rectangle, which starts at -2, only pixels 0 to 2 exist. They keep their
        // place within it and land on columns and rows 2 to 4, not in the corner.
        c.CopyRect(QRect(0, 0, 5, 5), Bitmap(3, 3, Vert), QRect(-2, -2, 5, 5));
        // This one misses its source altogether and the next has a negative width; neither may
        // paint anything.
        c.CopyRect(QRect(0, 0, 5, 5), Bitmap(3, 3, Vert), QRect(50, 50, 5, 5));
        c.CopyRect(QRect(0, 0, -5, 5), Bitmap(3, 3, Vert), QRect(0, 0, 3, 3));
    }
    EXPECT_TRUE(Pixels(bitmap, [&](int x, int y) { return x >= 2 && x < 5 && y >= 2 && y < 5 ? Vert : dessous; }));
}

TEST(CanvasCopie, DrawCopiesEveryPixel)
{
    TBitmap source = NouveauBitmap(30, 20);
    // No two pixels have the same red and green, so a copy shifted by one pixel or with its sides
    // swapped cannot pass. The largest values, 232 and 228, fit in a byte.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            source.setPixelColor(x, y, QColor(x * 8, y * 12, (x * y) & 0xFF));
    TBitmap pareille = Bitmap(30, 20, Gris);
    TBitmap decalee = Bitmap(30, 20, Gris);
    {
        TCanvas c(&pareille);
        c.Draw(0, 0, source);
        TCanvas d(&decalee);
        // The first five columns and the last three rows of the source fall outside; rows 0 to 2
        // and columns 25 to 29 of the target stay grey.
        d.Draw(-5, 3, source);
    }
    EXPECT_EQ(pareille, source);
    EXPECT_TRUE(Pixels(decalee, [&](int x, int y) {
        return x + 5 < 30 && y >= 3 ? Lit(source, x + 5, y - 3) : Gris;
    }));
}

TEST(CanvasPixel, ReadsBitmapsOnly)
{
    TBitmap bitmap = Bitmap(5, 4, Gris);
    bitmap.setPixelColor(4, 3, VersQColor(Jaune));
    TCanvas c(&bitmap);
    EXPECT_EQ(c.Pixel(0, 0), Gris);
    EXPECT_EQ(c.Pixel(4, 3), Jaune);
    // One step beyond each side, then both ends of the integers: the limits must be checked before
    // an address is worked out from them.
    const Point dehors[] = {{5, 0}, {0, 4}, {-1, 0}, {0, -1}, {INT_MIN, INT_MAX}};
    for (const auto& [x, y] : dehors)
        EXPECT_EQ(c.Pixel(x, y), -1) << x << ", " << y;

    // A pixmap can be painted on, but its pixels are not directly readable as an image's are, so
    // the answer is -1 although it is all red.
    QPixmap pixmap(5, 4);
    pixmap.fill(Qt::red);
    TCanvas p(&pixmap);
    EXPECT_EQ(p.Pixel(0, 0), -1);
}

TEST(CanvasRemplaceFond, RecoloursEveryPixelOfTheReferenceColour)
{
    // Builds a fresh picture at each call, because the functions tested change theirs in place.
    auto image = [] {
        TBitmap b = Bitmap(6, 4, Blanc);
        const Point rouges[] = {{2, 1}, {3, 1}, {5, 3}};
        for (const auto& [x, y] : rouges)
            b.setPixelColor(x, y, VersQColor(Rouge));
        return b;
    };
    TBitmap fond = image();
    // No position is given, so the function finds the background itself. White stands in three
    // corners and red in the bottom right one: the white is replaced and the red kept.
    RemplaceFond(fond, Jaune);
    EXPECT_TRUE(Pixels(fond, [&](int x, int y) { return Lit(image(), x, y) == Blanc ? Jaune : Rouge; }));

    TBitmap autre = image();
    // The pixel at (3, 1) only names the colour, red. The separate red pixel at (5, 3) changes
    // too, so this is no fill spreading from a point.
    RemplaceCouleurDe(autre, 3, 1, Vert);
    EXPECT_TRUE(Pixels(autre, [&](int x, int y) { return Lit(image(), x, y) == Rouge ? Vert : Blanc; }));

    // A position outside the picture names no colour, so nothing may change.
    const Point dehors[] = {{6, 0}, {-1, 0}, {0, 4}};
    for (const auto& [x, y] : dehors) {
        TBitmap intacte = image();
        RemplaceCouleurDe(intacte, x, y, Vert);
        EXPECT_EQ(intacte, image()) << x << ", " << y;
    }

    // A picture from the resources may come with a colour table.
    QImage indexee(3, 2, QImage::Format_Indexed8);
    // In this format fill and setPixel take an index into the table, not a colour: 0 is white and
    // 1 is black. The result is compared by colour.
    indexee.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    indexee.fill(0);
    indexee.setPixel(1, 1, 1);
    RemplaceFond(indexee, Bleu);
    EXPECT_TRUE(Pixels(indexee, [](int x, int y) { return x == 1 && y == 1 ? Noir : Bleu; }));
}

// ---------------------------------------------------------------- text

TEST(CanvasTexte, OutAtItsTopLeftWithOrWithoutBackground)
{
    for (const TBkMode mode : {TBkMode::Opaque, TBkMode::Transparent}) {
        TBitmap bitmap = Bitmap(90, 40, Blanc);
        QRect boite;
        {
            TCanvas c(&bitmap);
            c.Font = Police(QStringLiteral("Arial"), 16);
            c.TextColor = Noir;
            c.BkColor = Jaune;
            c.BkMode = mode;
            const QString texte = QStringLiteral("Hé 1,5 m");
            // Measured with the font the text is drawn in; the loop below relies on this box to
            // separate the text's pixels from the rest.
            boite = QRect(7, 5, c.TextWidth(texte), c.TextHeight(texte));
            EXPECT_EQ(c.TextHeight(texte), QFontMetrics(c.Font, &bitmap).height());
            EXPECT_GT(boite.width(), 20);
            EXPECT_EQ(c.TextWidth(QString()), 0);
            c.TextOut(7, 5, texte);
        }
        int sombres = 0, jaunes = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                const QColor p = bitmap.pixelColor(x, y);
                if (!boite.contains(x, y)) {
                    // Nothing may spill out of the measured box, neither ink nor the yellow
                    // background.
                    ASSERT_EQ(DepuisQColor(p), Blanc) << "outside the text: " << x << ", " << y;
                    continue;
                }
                // A sum under 200 out of 765 is nearly black. Yellow makes 510 and white 765, so
                // background never counts as ink, and neither do the palest smoothed edges.
                sombres += p.red() + p.green() + p.blue() < 200;
                jaunes += DepuisQColor(p) == Jaune;
            }
        EXPECT_GT(sombres, 20);
        if (mode == TBkMode::Opaque) {
            // The ink covers less than half of its box, so an opaque background must leave most of
            // it yellow. In the other mode there must be none at all.
            EXPECT_GT(jaunes, boite.width() * boite.height() / 2);
        } else {
            EXPECT_EQ(jaunes, 0);
        }
    }
}

// ---------------------------------------------------------------- devices

// One scene of every shape, for comparing devices.
void Scene(TCanvas& c)
{
    // Settings last from one shape to the next until they are changed, and later shapes cover
    // earlier ones, so the order is part of the picture. This first box covers the whole 120 x 90.
    c.Pen.Color = Noir;
    c.Brush.Color = Gris;
    c.Rectangle(0, 0, 120, 90);
    c.Pen.Color = Blanc;
    c.Brush.Color = Vert;
    c.Brush.Style = TBrushStyle::FDiagonal;
    c.Rectangle(5, 60, 115, 80);
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = Bleu;
    c.Pen.Color = Jaune;
    c.Ellipse(30, 10, 91, 71);
    c.Pen.Color = Rouge;
    c.Arc(30, 10, 91, 71, 10, 5, 110, 80);
    c.Arc(36, 16, 85, 65, 60, 0, 0, 40);
    c.Brush.Color = Rouge;
    c.Ellipse(6, 6, 14, 14);
    c.Brush.Style = TBrushStyle::FDiagonal;
    c.Polygon({QPoint(95, 50), QPoint(118, 85), QPoint(70, 85)});
    c.Brush.Style = TBrushStyle::Solid;
    const Point croix[] = {{20, 30}, {25, 33}, {100, 12}};
    for (const auto& [x, y] : croix) {
        c.MoveTo(x - 4, y);
        c.LineTo(x + 4, y);
        c.MoveTo(x, y - 4);
        c.LineTo(x, y + 4);
    }
    c.MoveTo(2, 88);
    c.LineTo(117, 40);
    c.LineTo(90, 2);
    c.Pen.Style = TPenStyle::Dot;
    c.BkColor = Blanc;
    c.MoveTo(10, 50);
    c.LineTo(110, 55);
    // From here the gaps of the dots show what lies below; the last box keeps this pen and the
    // solid red brush.
    c.BkMode = TBkMode::Transparent;
    c.MoveTo(10, 52);
    c.LineTo(110, 57);
    c.Rectangle(70, 20, 100, 45);
}

class Toile : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        // The canvas is made inside the paint event because Qt allows painting on a widget only
        // there.
        TCanvas c(this);
        Scene(c);
    }
};

TEST(CanvasSurface, WidgetsAndOtherFormatsMatchTheBitmap)
{
    TBitmap reference = NouveauBitmap(120, 90);
    {
        TCanvas c(&reference);
        Scene(c);
    }
    SauveArtefact(reference, QStringLiteral("canvas_scene.png"));

    // Three bytes a pixel instead of four, so code that assumes the layout of the usual bitmap
    // would give a wrong picture here.
    QImage rgb888(120, 90, QImage::Format_RGB888);
    rgb888.fill(Qt::white);
    {
        TCanvas c(&rgb888);
        Scene(c);
    }
    EXPECT_TRUE(Pixels(rgb888, [&](int x, int y) { return Lit(reference, x, y); })) << "RGB888";

    Toile toile;
    toile.resize(120, 90);
    // grab renders the widget into a pixmap by way of its paint event, without a window having to
    // be shown.
    const QImage ecran = toile.grab().toImage();
    // Stops the test on a size mismatch, for instance on a scaled screen, since the comparison
    // reads both pictures at the same coordinates.
    ASSERT_EQ(ecran.size(), reference.size());
    EXPECT_TRUE(Pixels(ecran, [&](int x, int y) { return Lit(reference, x, y); })) << "widget";
}

}  // namespace
