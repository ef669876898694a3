#include "modules/roue/DessinRoue.h"

#include <algorithm>

#include "modules/framework/Dessin.h"
#include "platform/Couleurs.h"

void DessineFondRoue(TCanvas& c, const TEchelle& e, const TVue& v)
{
    c.Pen.Color = v.Couleurs.Texte;
    c.Brush.Color = v.Couleurs.Contour;
    c.Brush.Style = TBrushStyle::FDiagonal;
    c.Rectangle(5, e.EnPixels(10000), v.Largeur - 5, e.EnPixels(12000));
    // Back to solid, or later shapes would be hatched too.
    c.Brush.Style = TBrushStyle::Solid;
}

namespace {

// a div b rounded down (b > 0): left of column 0 the marks keep their spacing,
// where a division truncating toward zero would put two on column 0.
int64_t DivisionPlancher(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return q - (a % b != 0 && a < 0);
}

}  // namespace

void DessineFondVelo(TCanvas& c, const TEchelle& e, const TVue& v)
{
    // The band of the road's view without its hatch, which moves.
    c.Pen.Color = v.Couleurs.Texte;
    c.Brush.Style = TBrushStyle::Clear;
    c.Rectangle(5, e.EnPixels(10000), v.Largeur - 5, e.EnPixels(12000));
    c.Brush.Style = TBrushStyle::Solid;
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(8));
    c.TextColor = v.Couleurs.Texte;
    c.BkMode = TBkMode::Transparent;
    c.TextOut(TitreVeloX, TitreVeloY, QString::fromUtf8(TitreVueVelo));
    c.BkMode = TBkMode::Opaque;
}

void DessineSolRoue(TCanvas& c, int32_t moyeuX, const TEchelle& e, const TVue& v)
{
    // Inside the outline of the band 5, t, r, b (a box leaves out its right column and bottom row).
    const int t = e.EnPixels(10000), r = v.Largeur - 5, b = e.EnPixels(12000);
    const int x0 = 6, x1 = r - 2, y0 = t + 1, y1 = b - 2;
    if (x1 < x0 || y1 < y0)
        return;
    const int64_t echelle = e.Valeur > 0 ? e.Valeur : 1;
    const int epaisseur = static_cast<int>(std::max<int64_t>(EpaisseurMarqueSol / echelle, 1));
    const int64_t decalage = int64_t{MoyeuVeloX} - moyeuX;
    // A mark seen at column px of the rolling line paints the diagonals
    // x - y = px - t + j, j from 0 to epaisseur - 1 (falling from left to
    // right, as the hatch's): it shows in the band when px lies between
    // x0 - (y1 - t) - epaisseur and x1.
    const int64_t premiere = DivisionPlancher((x0 - (y1 - t) - epaisseur) * echelle - decalage, EcartMarquesSol);
    const int64_t derniere = DivisionPlancher((x1 + 1) * echelle - decalage, EcartMarquesSol);
    c.Pen.Color = v.Couleurs.Contour;
    c.Pen.Style = TPenStyle::Solid;
    for (int64_t m = premiere; m <= derniere; ++m) {
        const int px = static_cast<int>(DivisionPlancher(m * EcartMarquesSol + decalage, echelle));
        for (int j = 0; j < epaisseur; ++j) {
            const int k = px + j - t;
            const int debut = std::max(x0, y0 + k), fin = std::min(x1, y1 + k);
            if (debut > fin)
                continue;
            c.MoveTo(debut, debut - k);
            c.LineTo(fin + 1, fin + 1 - k);
        }
    }
}

namespace {
// A, B and C at image n: each point's positions and how they are followed.
std::array<TTrajectoireSuivie, 3> PointsSuivis(const TTablesRoue& t, const TVue& v, int n)
{
    return {{{t.TrajA, {v.Couleurs.TraceA, v.Trace(Flag::TraceA), n, 1, true, false, NomMontre(v, 'A')}},
             {t.TrajB, {v.Couleurs.TraceB, v.Trace(Flag::TraceB), n, 1, true, false, NomMontre(v, 'B')}},
             {t.TrajC, {v.Couleurs.TraceC, v.Trace(Flag::TraceC), n, 1, true, false, NomMontre(v, 'C')}}}};
}
}  // namespace

void DessineMobilesRoue(TCanvas& c, const TTablesRoue& t, const TEchelle& e, const TVue& v)
{
    const int n = v.NumImage;
    const int rayon = LongueurPixels(t.Rayon, e);

    c.Brush.Color = v.Couleurs.Objet;
    c.Pen.Color = v.Couleurs.Contour;
    const QPoint moyeu = Pixel(e, t.TrajC[n]);
    c.Ellipse(moyeu.x() - rayon, moyeu.y() - rayon, moyeu.x() + rayon, moyeu.y() + rayon);

    DessineTrajectoires(c, PointsSuivis(t, v, n), n, e);
}

std::vector<TMarqueEcran> MarquesRoue(const TTablesRoue& t, const TEchelle& e, const TVue& v)
{
    const int n = std::clamp<int>(v.NumImage, 1, NbImagesRoue);
    return MarquesTrajectoiresSuivies(PointsSuivis(t, v, n), n, e);
}
