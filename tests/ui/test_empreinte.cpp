// A frame's footprint, and the image taken from one frame to the next by the
// pixels the two footprints differ in.
#include <QPainter>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <random>

#include "AffichageQt.h"
#include "platform/Canvas.h"
#include "platform/Empreinte.h"

namespace {

constexpr int Largeur = 90, Hauteur = 70;

// A background where every pixel differs from its neighbours: a restore from
// the wrong place shows.
TBitmap Fond(int ratio)
{
    TBitmap fond = NouveauBitmap(Largeur, Hauteur, ratio);
    for (int y = 0; y < fond.height(); ++y)
        for (int x = 0; x < fond.width(); ++x)
            fond.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
    return fond;
}

// Shapes of every kind, overlapping one another and the bitmap's edges, in
// colours drawn from a few: a frame of moving parts as a module draws them.
void Frame(TCanvas& c, std::mt19937& hasard)
{
    auto n = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); };
    const TColor couleurs[] = {0, 255, 65280, 16711680, 16777215};
    auto couleur = [&] { return couleurs[n(0, 4)]; };
    for (int forme = n(3, 12); forme > 0; --forme) {
        c.Pen.Color = couleur();
        c.Brush.Color = couleur();
        c.Brush.Style = n(0, 5) == 0 ? TBrushStyle::FDiagonal : n(0, 4) == 0 ? TBrushStyle::Clear : TBrushStyle::Solid;
        c.Pen.Style = n(0, 4) == 0 ? TPenStyle::Dot : TPenStyle::Solid;
        c.BkMode = n(0, 1) ? TBkMode::Opaque : TBkMode::Transparent;
        c.BkColor = couleur();
        const int l = n(-20, Largeur), t = n(-20, Hauteur);
        const int r = l + n(1, 60), b = t + n(1, 50);
        switch (n(0, 6)) {
        case 0:
            c.Ellipse(l, t, r, b);
            break;
        case 1:
            c.Rectangle(l, t, r, b);
            break;
        case 2:
            c.Arc(l, t, r, b, n(-10, 100), n(-10, 80), n(-10, 100), n(-10, 80));
            break;
        case 3:
            c.Polygon({QPoint(l, t), QPoint(r, n(t, b)), QPoint(n(l, r), b)});
            break;
        case 4:  // a cross of a trace: often the same one frame after frame
            c.MoveTo(40 - 4, 30);
            c.LineTo(40 + 4, 30);
            c.MoveTo(40, 30 - 4);
            c.LineTo(40, 30 + 4);
            break;
        case 5: {  // a point's name: text without antialiasing
            QFont police(QStringLiteral("Arial"));
            police.setPixelSize(n(9, 16));
            police.setBold(n(0, 1));
            police.setStyleStrategy(QFont::NoAntialias);
            c.Font = police;
            c.TextColor = couleur();
            c.TextOut(l, t, n(0, 1) ? QStringLiteral("B") : QStringLiteral("Vitesse"));
            break;
        }
        default:
            c.MoveTo(l, t);
            c.LineTo(r, b);
            c.LineTo(n(-10, 100), n(-10, 80));
        }
    }
}

// Frame after frame, the image the footprints give is the background with the
// frame drawn over it, pixel for pixel, and every pixel that changed lies in
// the region given for the screen.
TEST(Empreinte, FrameAfterFrameTheImageIsTheBackgroundAndTheNewFrame)
{
    for (const int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        const TBitmap fond = Fond(ratio);
        TBitmap image = fond.copy();
        TBitmap attendue = fond.copy();
        TEmpreinte avant;
        avant.Commence(fond.width(), fond.height());  // nothing painted yet
        avant.Termine();
        for (unsigned graine = 1; graine <= 150; ++graine) {
            SCOPED_TRACE(graine);
            TEmpreinte apres;
            {
                std::mt19937 hasard(graine);
                TCanvas c(apres, QSize(Largeur, Hauteur), ratio);
                Frame(c, hasard);
            }
            ASSERT_TRUE(apres.Sure());
            const std::optional<QRegion> change = Remplace(avant, apres, image, fond);
            ASSERT_TRUE(change);

            const TBitmap precedente = attendue;
            attendue = fond.copy();
            {
                std::mt19937 hasard(graine);
                TCanvas c(&attendue);
                Frame(c, hasard);
            }
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(image.pixel(x, y), attendue.pixel(x, y)) << "device pixel " << x << ", " << y;
                    if (precedente.pixel(x, y) != attendue.pixel(x, y)) {
                        ASSERT_TRUE(change->contains(QPoint(x / ratio, y / ratio))) << x << ", " << y;
                    }
                }
            avant = std::move(apres);
        }
    }
}

// Antialiased text and copies take their pixels from what lies below and from
// other pictures: a footprint holding them is unsure, and never used; nor is
// one of another size.
TEST(Empreinte, TextCopiesAndTheWrongSizeAreNeverUsed)
{
    const TBitmap fond = Fond(1);
    TBitmap image = fond.copy();
    TEmpreinte vide;
    {
        TCanvas c(vide, QSize(Largeur, Hauteur));
    }
    const std::function<void(TCanvas&)> incertains[] = {
        [](TCanvas& c) { c.TextOut(3, 3, QStringLiteral("Vitesse")); },
        [&](TCanvas& c) { c.Draw(0, 0, fond); },
        [&](TCanvas& c) { c.CopyRect(QRect(0, 0, 5, 5), fond, QRect(0, 0, 5, 5)); },
        [](TCanvas& c) { c.Painter(); },
    };
    for (const auto& dessine : incertains) {
        TEmpreinte e;
        {
            TCanvas c(e, QSize(Largeur, Hauteur));
            c.Ellipse(10, 10, 30, 30);
            dessine(c);
        }
        EXPECT_FALSE(e.Sure());
        EXPECT_FALSE(Remplace(vide, e, image, fond));
    }
    EXPECT_FALSE(Remplace(TEmpreinte(), vide, image, fond)) << "a footprint that knows nothing";
    TEmpreinte petite;
    {
        TCanvas c(petite, QSize(Largeur - 1, Hauteur));
    }
    EXPECT_FALSE(Remplace(vide, petite, image, fond));
    const TBitmap autre = NouveauBitmap(Largeur, Hauteur, 2);
    EXPECT_FALSE(Remplace(vide, vide, image, autre)) << "a background of another ratio";
    EXPECT_EQ(image, fond) << "nothing written";
}

}  // namespace
