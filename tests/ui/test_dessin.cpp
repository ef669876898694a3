// The drawings the modules share, on real pixels: the rulers (the free
// fall's, the projectile's two, the slope's) and the crosses of a trace.
#include <QPolygon>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "Outils.h"
#include "modules/chute/Chute.h"
#include "modules/chute/DessinChute.h"
#include "modules/framework/Dessin.h"
#include "modules/framework/Echelle.h"
#include "modules/balle/DessinBalle.h"
#include "modules/bloc/Bloc.h"
#include "modules/bloc/DessinBloc.h"
#include "modules/framework/Regle.h"
#include "platform/Couleurs.h"

namespace {

// Four different values, so that a pixel's colour tells what was drawn there: background, ruler,
// frame or trace.
constexpr TColor Fond = 8421504, Texte = 0, Cadre = 16777215, Trace = 65280;

// Sets only the size and the colours these drawings are checked for; the other members keep their
// defaults.
TVue VueDe(int largeur, int hauteur)
{
    TVue v;
    v.Largeur = int16_t(largeur);
    v.Hauteur = int16_t(hauteur);
    v.Couleurs.Fond = Fond;
    v.Couleurs.Texte = Texte;
    v.Couleurs.Cadre = Cadre;
    v.Couleurs.TraceB = Trace;
    return v;
}

// A ruler's text where the rules put it: the pixels of its box are those the
// canvas writes there in the rulers' font. The anchor is the corner or the
// middle of the box that the alignment names.
::testing::AssertionResult Ecrit(const QImage& im, const QString& texte, QPoint ancre, Qt::Alignment alignement)
{
    // Draws the text alone on a plain background of the same size, which then serves as the
    // reference for the pixels of the box. Nothing about glyph shapes is fixed here, so the check
    // holds with whatever font the system supplies.
    TBitmap seul = NouveauBitmap(im.width(), im.height());
    seul.fill(VersQColor(Fond));
    TCanvas c(&seul);
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(7), true);
    c.TextColor = Texte;
    c.BkColor = Fond;
    // Measured after the font is set, because the size of the box depends on it.
    const int w = c.TextWidth(texte), h = c.TextHeight(texte);
    int x = ancre.x(), y = ancre.y();
    // Moves from the anchor to the top left corner. A right or bottom anchor lies one pixel past
    // the box: "10" right-aligned at column 18 ends on column 17. The half for a centred text is
    // cut to a whole pixel.
    x -= alignement & Qt::AlignRight ? w : alignement & Qt::AlignHCenter ? w / 2 : 0;
    y -= alignement & Qt::AlignBottom ? h : alignement & Qt::AlignVCenter ? h / 2 : 0;
    c.TextOut(x, y, texte);
    // Cut to the image, since a figure may hang over the edge and only the part that shows can be
    // compared.
    const QRect boite = QRect(x, y, w, h) & im.rect();
    int encre = 0;
    for (int j = boite.top(); j <= boite.bottom(); ++j)
        for (int i = boite.left(); i <= boite.right(); ++i) {
            // Background pixels count too, so a mark or an axis running into the text's box makes
            // the check fail.
            if (PixelDe(im, i, j) != PixelDe(seul, i, j))
                return ::testing::AssertionFailure() << texte.toStdString() << " differs at (" << i << ", " << j << ")";
            encre += PixelDe(seul, i, j) != Fond;
        }
    // Two blank boxes would be equal; at least one pixel of ink is required for the comparison to
    // mean anything.
    if (encre == 0)
        return ::testing::AssertionFailure() << texte.toStdString() << ": no ink in its box";
    return ::testing::AssertionSuccess();
}

// The free fall's ruler drawn by its own steps, one by one, as the window
// drew it before the rulers were shared.
void RegleChuteEtapeParEtape(TCanvas& c, int x, int32_t hauteurUm, int16_t longRegle, const TVue& v)
{
    // nearbyint takes a half to the even neighbour under the default rounding: 75.5 becomes 76,
    // and 20.5 would become 20. Another way of rounding would move some marks by a pixel.
    auto rond = [](double y) { return static_cast<int>(std::nearbyint(y)); };
    const int16_t pas = 20;
    const double hcm = hauteurUm / 10000.0;
    const double pxcm = longRegle / hcm;
    // One small step is a tenth of a numbered one, 2 cm: at 120 cm over 333 pixels that is 5.55
    // pixels.
    const double petit = pas * pxcm / 10;
    // A zero height gives an infinite step and a negative height a negative one, with which y
    // would never reach the end of the loop. Written as "not greater than zero", the test catches
    // NaN as well.
    if (!(petit > 0) || !std::isfinite(petit))
        return;
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(7), true);
    c.TextColor = v.Couleurs.Texte;
    c.BkColor = v.Couleurs.Fond;
    c.BkMode = TBkMode::Opaque;
    c.Pen.Color = v.Couleurs.Texte;
    c.Brush.Color = v.Couleurs.Fond;
    const int oy = OrigineYChute;
    c.MoveTo(x, oy);
    // LineTo leaves its end point out, so the 1 added here makes the axis reach row oy +
    // longRegle.
    c.LineTo(x, oy + longRegle + 1);
    double y = oy;
    int valeur = 0;
    // The limit is one pixel past that of the smaller marks, so a numbered mark that falls right
    // on the end of the ruler is still drawn.
    while (oy + longRegle + 1 > y) {
        const int ry = rond(y);
        c.MoveTo(x - 6, ry);
        c.LineTo(x, ry);
        const QString s = QString::number(valeur);
        // The figure ends one pixel short of its mark and is centred on the mark's row.
        c.TextOut(x - 7 - c.TextWidth(s), ry - c.TextHeight(s) / 2, s);
        double yy = y + petit;
        for (int k = 1; k <= 9; ++k) {
            // The fifth step is left to the longer mark drawn after the loop, while yy still moves
            // on past it.
            if (oy + longRegle > yy && k != 5) {
                c.MoveTo(x - 2, rond(yy));
                c.LineTo(x, rond(yy));
            }
            yy += petit;
        }
        const double ym = y + 5 * petit;
        if (oy + longRegle > ym) {
            c.MoveTo(x - 4, rond(ym));
            c.LineTo(x, rond(ym));
        }
        // Both y and yy grow by addition. A multiplication could put a value near a half on its
        // other side, and the comparison allows no pixel of difference.
        y += pas * pxcm;
        valeur += pas;
    }
    const QString titre = QStringLiteral("Hauteur ( cm )");
    c.TextOut(x - 5 - c.TextWidth(titre), 2, titre);
}

TEST(RegleChute, EveryPixelAsTheFreeFallsOwnSteps)
{
    // The allowed heights, one that rounds halves, the settings' extremes,
    // and heights no ruler can be drawn for.
    const int32_t hauteurs[] = {500000, 1200000, 1594500, 2300000, 3000000, 10000, 200000000, 0, -1200000};
    const int16_t hauteursCanevas[] = {354, 368, 369, 435, 1074};
    for (const int32_t hauteurUm : hauteurs)
        for (const int16_t h : hauteursCanevas) {
            // The width the window gives its picture: half the height, and at least 200.
            const int w = std::max(200, h / 2);
            const TVue vue = VueDe(w, h);
            TBitmap avant = NouveauBitmap(w, h), apres = NouveauBitmap(w, h);
            {
                // Each canvas lives in its own block, so it is finished with its bitmap before the
                // two are compared.
                TCanvas c(&avant);
                DessineCadre(c, vue);
                // The axis stands 15 pixels left of the column where the ball falls. The frame is
                // drawn first on both sides, so that only the ruler can differ.
                RegleChuteEtapeParEtape(c, OrigineXChute - 15, hauteurUm, LongRegle(h), vue);
            }
            {
                TCanvas c(&apres);
                DessineCadre(c, vue);
                DessineFondChute(c, hauteurUm, LongRegle(h), vue);
            }
            const std::string quoi = std::to_string(hauteurUm) + " um, " + std::to_string(h) + " px high";
            EXPECT_TRUE(avant == apres) << quoi;
        }
}

TEST(RegleMetres, TheProjectilesRulersAtTheDesignSize)
{
    // A picture 417 × 193: 3.92 pixels a metre both ways.
    const int w = 417, h = 193;
    const TVue vue = VueDe(w, h);
    TBitmap im = NouveauBitmap(w, h);
    {
        TCanvas c(&im);
        DessineCadre(c, vue);
        // The picture leaves 417 - 25 = 392 pixels right of the axis for 100 m, hence the 3.92
        // pixels a metre.
        DessineRegles(c, GraduationHauteur(w, h), vue);
    }
    SauveArtefact(im, QStringLiteral("regles-projectile.png"));
    // Distances count from column 25 and heights upwards from row 173: 10 m is 39.2 pixels, so
    // column 64 and row 134, and 44 m is 172.48 pixels, so row 1. Marks are 2, 4 or 6 pixels long
    // for 1, 5 and 10 m.
    EXPECT_TRUE(PixelsAttendus(im, {
        {25, 173, Texte, "the launch point"},
        {416, 173, Texte, "the distance axis over the frame's right column"},
        {64, 178, Texte, "10 m: a 6-pixel mark below the axis"},
        {64, 179, Fond, "10 m: its end left out"},
        {63, 176, Fond, "beside the 10 m mark"},
        {29, 174, Texte, "1 m: 2 pixels"},
        {29, 175, Fond, "1 m: its end"},
        {45, 176, Texte, "5 m: 4 pixels"},
        {45, 177, Fond, "5 m: its end"},
        {413, 174, Texte, "99 m"},
        {19, 134, Texte, "10 m up: a 6-pixel mark left of the axis"},
        {18, 134, Fond, "10 m up: left of it, one pixel before its figure"},
        {24, 134, Texte, "10 m up: it reaches the axis"},
        {23, 12, Texte, "41 m up"},
        {22, 12, Fond, "41 m up: 2 pixels"},
        {23, 1, Texte, "44 m up, half a pixel below the top"},
        {21, 36, Texte, "35 m up: 4 pixels"},
        {20, 36, Fond, "35 m up: its end"},
        {25, 1, Texte, "the height axis"},
        {25, 0, Cadre, "the height axis leaves the top row out"},
    }));
    // Figures one pixel past their marks: centred under them, the last one
    // half shown on the right edge; right-aligned beside them, centred on them.
    EXPECT_TRUE(Ecrit(im, QStringLiteral("10"), {64, 180}, Qt::AlignHCenter | Qt::AlignTop));
    // 100 m falls on column 25 + 392 = 417, one past the last column, so the mark itself is out of
    // the picture and only the left half of its figure is seen.
    EXPECT_TRUE(Ecrit(im, QStringLiteral("100"), {417, 180}, Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("10"), {18, 134}, Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("40"), {18, 16}, Qt::AlignRight | Qt::AlignVCenter));
    // The titles: just above the ground line ending 5 pixels before the edge, and right of the axis's top.
    EXPECT_TRUE(Ecrit(im, QStringLiteral("Distance ( m )"), {412, 172}, Qt::AlignRight | Qt::AlignBottom));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("Hauteur ( m )"), {29, 3}, Qt::AlignLeft | Qt::AlignTop));
}

TEST(RegleMetres, TheSlopeUnderItsRulers)
{
    // A picture 417 × 193 with the slope at 30 degrees: 1.1 m over the
    // height, 6358 micrometres a pixel; its top on row 16, its foot at column 297.
    const int w = 417, h = 193;
    const TEchelle e{EchelleBloc(w, h)};
    // 1.1 m over the 173 rows above the ground line: 1100000 / 173 = 6358.4, cut to 6358. The rows
    // and columns below rest on this value, so the test stops if it differs.
    ASSERT_EQ(e.Valeur, 6358);
    const TVue vue = VueDe(w, h);
    TBitmap im = NouveauBitmap(w, h);
    {
        TCanvas c(&im);
        DessineCadre(c, vue);
        TTablesBalle t;
        // The slope and its rulers are drawn here with the information of the table left at its
        // defaults.
        t.Infos = {};
        DessineFondBloc(c, t, 30, e, vue);
    }
    SauveArtefact(im, QStringLiteral("regles-pente.png"));
    // The slope is 1 m high: 1000000 / 6358 = 157.3 pixels, so its top is on row 16. At 30 degrees
    // it runs 1.732 m out, 272.4 pixels, which puts the foot at column 297. Below the ground line,
    // 20 cm makes 31.5 pixels, so column 56.
    EXPECT_TRUE(PixelsAttendus(im, {
        {296, 172, Cadre, "the slope, by its foot"},
        {297, 172, Fond, "right of the slope"},
        {200, 173, Texte, "the ground side, under the distance axis"},
        {25, 100, Texte, "the vertical side, under the height axis"},
        {26, 100, Fond, "inside the slope"},
        {19, 16, Texte, "100, level with the top of the slope"},
        {19, 47, Texte, "80"},
        {19, 142, Texte, "20"},
        {23, 28, Texte, "the 2 cm marks: 92"},
        {22, 28, Fond, "92: 2 pixels"},
        {23, 3, Texte, "108 cm"},
        {24, 0, Cadre, "110 cm falls above the top edge: the frame"},
        {56, 178, Texte, "20 cm out: a 6-pixel mark below the axis, as far as 20 cm up"},
        {56, 179, Fond, "20 cm out: its end left out"},
        {296, 174, Texte, "172 cm out, a small mark under the foot"},
        {296, 175, Fond, "172 cm: 2 pixels"},
        {402, 178, Texte, "240 cm out, the last figure"},
    }));
    // Both rulers count centimetres at the picture's scale, with the same figures.
    EXPECT_TRUE(Ecrit(im, QStringLiteral("100"), {18, 16}, Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("20"), {18, 142}, Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("20"), {56, 180}, Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("100"), {182, 180}, Qt::AlignHCenter | Qt::AlignTop));
    // 240 cm is 377.5 pixels out, just under the half, hence column 402 and not 403.
    EXPECT_TRUE(Ecrit(im, QStringLiteral("240"), {402, 180}, Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("Distance ( cm )"), {412, 172}, Qt::AlignRight | Qt::AlignBottom));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("Hauteur ( cm )"), {29, 3}, Qt::AlignLeft | Qt::AlignTop));
}

TEST(RegleMetres, TheSlopeAt5DegreesAtTheScaleWhereItsFootFits)
{
    // 11.43 m out: 36286 micrometres a pixel, the foot at column 339, left of
    // the distance ruler's title; figures every metre on both rulers.
    const int w = 417, h = 193;
    // At the 6358 micrometres a pixel used for 30 degrees, the foot would lie some 1800 pixels
    // out, far beyond the 417 of the picture, so here the length sets the scale and not the
    // height.
    const TEchelle e{EchellePente(w, h, 5)};
    ASSERT_EQ(e.Valeur, 36286);
    const TVue vue = VueDe(w, h);
    TBitmap im = NouveauBitmap(w, h);
    {
        TCanvas c(&im);
        DessineCadre(c, vue);
        TTablesBalle t;
        t.Infos = {};
        DessineFondBloc(c, t, 5, e, vue);
    }
    SauveArtefact(im, QStringLiteral("regles-pente-5.png"));
    // 1 m is 27.56 pixels at this scale. The slope cuts it to 27 and the ruler rounds it to 28,
    // which is why the top and its mark are a row apart. Along the ground, 100 cm falls at 52.56,
    // so column 53.
    EXPECT_TRUE(PixelsAttendus(im, {
        {333, 172, Cadre, "the slope, 6 pixels before its foot: the rest runs under the axis"},
        {334, 172, Fond, "right of the slope"},
        {26, 146, Cadre, "the slope by its top, 27 pixels up (27.56, cut)"},
        {26, 145, Fond, "above the top"},
        {19, 145, Texte, "100 cm up, 27.56 pixels rounded: a pixel above the top"},
        {53, 178, Texte, "100 cm out"},
        {411, 178, Texte, "1400 cm out"},
    }));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("100"), {18, 145}, Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("100"), {53, 180}, Qt::AlignHCenter | Qt::AlignTop));
    // 1100 cm is 303.15 pixels out, so column 328, a little before the foot at 339.
    EXPECT_TRUE(Ecrit(im, QStringLiteral("1100"), {328, 180}, Qt::AlignHCenter | Qt::AlignTop));
    EXPECT_TRUE(Ecrit(im, QStringLiteral("Distance ( cm )"), {412, 172}, Qt::AlignRight | Qt::AlignBottom));
}

TEST(Suivi, CrossesAtAFixedStrideOrAtTheMultiplesOfIt)
{
    // With multiples, image 1 has its cross and then the multiples of the stride: a stride of 5
    // gives 1, 5, 10. Without, the stride is counted from image 1: a stride of 2 gives 1, 3, 5, 7.
    const struct {
        int pas;
        bool multiples;
        int dernier;
        std::set<int> croix;
    } cas[] = {
        {5, true, 12, {1, 5, 10}},
        {5, true, 15, {1, 5, 10, 15}},  // the current image's cross under the ball
        {5, true, 4, {1}},
        {2, true, 7, {1, 2, 4, 6}},
        {2, false, 7, {1, 3, 5, 7}},
        {1, false, 3, {1, 2, 3}},
        {0, false, 2, {1, 2}},  // no stride: one image at a time
    };
    for (const auto& k : cas) {
        TBitmap im = NouveauBitmap(200, 30);
        im.fill(VersQColor(Fond));
        {
            TCanvas c(&im);
            // The marker is turned off because it has the trace's colour and would pass for a
            // cross at the last image. Points are 10 pixels apart on one row, so each image has a
            // centre pixel of its own.
            DessineSuivi(c, {.Couleur = Trace, .Trace = true, .Dernier = k.dernier, .Pas = k.pas, .Marqueur = false,
                             .Multiples = k.multiples},
                         k.dernier, [](int i) { return QPoint(10 * i, 15); });
        }
        // Goes past the last image of every case, so crosses drawn too far are caught as well as
        // missing ones.
        for (int i = 1; i <= 18; ++i)
            EXPECT_EQ(PixelDe(im, 10 * i, 15) == Trace, k.croix.count(i) == 1)
                << "stride " << k.pas << (k.multiples ? " (multiples)" : "") << " up to " << k.dernier << ": image "
                << i;
    }
    // Untraced: no cross, only the marker.
    TBitmap im = NouveauBitmap(200, 30);
    im.fill(VersQColor(Fond));
    {
        TCanvas c(&im);
        // The current image is 3 while the last is 15: the marker must follow the former. It isn't
        // named here, so it is on by default.
        DessineSuivi(c, {.Couleur = Trace, .Trace = false, .Dernier = 15, .Pas = 5, .Multiples = true}, 3,
                     [](int i) { return QPoint(10 * i, 15); });
    }
    EXPECT_TRUE(PixelsAttendus(im, {{10, 15, Fond, "no cross at 1"}, {30, 15, Trace, "the marker at 3"}}));
}

}  // namespace
