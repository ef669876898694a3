/*
 * Draws the wheel and its ground in pixels from logical tables. The ground is either a fixed band
 * or one whose hatch slides; the disc and markers are drawn the same way from road or bicycle
 * tables. Each function sets the pen and brush it needs on the shared canvas.
 */
#include "modules/roue/DessinRoue.h"

#include <algorithm>

#include "modules/framework/Dessin.h"

void DessineFondRoue(TCanvas& c, const TEchelle& e, const TVue& v)
{
    c.Pen.Color = v.Couleurs.Texte;
    c.Brush.Color = v.Couleurs.Contour;
    c.Brush.Style = TBrushStyle::FDiagonal;
    c.Rectangle(5, e.EnPixels(10000), v.Largeur - 5, e.EnPixels(12000));
    // Back to solid, or later shapes would be hatched too.
    c.Brush.Style = TBrushStyle::Solid;
}

void DessineSolRoue(TCanvas& c, int recul, const TEchelle& e, const TVue& v)
{
    const int l = 5, t = e.EnPixels(10000), r = v.Largeur - 5, b = e.EnPixels(12000);
    c.Pen.Color = v.Couleurs.Texte;
    c.Brush.Style = TBrushStyle::Clear;
    c.Rectangle(l, t, r, b);
    c.Brush.Style = TBrushStyle::Solid;
    // The road's hatch, forward diagonals every 8 pixels (x - y = k), slid back by the hub's travel.
    c.Pen.Color = v.Couleurs.Contour;
    // The band's inside, without the outline's pixels.
    const int x0 = l + 1, x1 = r - 2, y0 = t + 1, y1 = b - 2;
    if (x1 < x0 || y1 < y0)
        return;
    // The second modulo keeps `phase` within 0 to 7 for negative sums. With `premier` -20 and
    // `recul` 3, `phase` is 7 and the first k is -19; with `recul` 4 it is -20, one pixel further
    // left.
    const int premier = x0 - y1, phase = ((premier + recul) % 8 + 8) % 8;
    for (int k = premier + (8 - phase) % 8; k <= x1 - y0; k += 8) {
        const int debut = std::max(x0, y0 + k), fin = std::min(x1, y1 + k);
        if (debut > fin)
            continue;
        c.MoveTo(debut, debut - k);
        // One step past `fin`, so that its pixel is drawn even if the line leaves out its end
        // point.
        c.LineTo(fin + 1, fin + 1 - k);
    }
}

void DessineMobilesRoue(TCanvas& c, const TTablesRoue& t, const TEchelle& e, const TVue& v)
{
    const int n = v.NumImage;
    const int rayon = LongueurPixels(t.Rayon, e);
    auto point = [&e](const TPointLog& p) { return QPoint(e.EnPixels(p.X), e.EnPixels(p.Y)); };

    c.Brush.Color = v.Couleurs.Objet;
    c.Pen.Color = v.Couleurs.Contour;
    // The disc goes first so that the markers lie over it.
    const QPoint moyeu = point(t.TrajC[n]);
    c.Ellipse(moyeu.x() - rayon, moyeu.y() - rayon, moyeu.x() + rayon, moyeu.y() + rayon);

    struct Marque {
        const std::array<TPointLog, NbImagesRoue + 1>& traj;
        TColor couleur;
        uint8_t flag;
    };
    const Marque marques[] = {{t.TrajA, v.Couleurs.TraceA, Flag::TraceA},
                              {t.TrajB, v.Couleurs.TraceB, Flag::TraceB},
                              {t.TrajC, v.Couleurs.TraceC, Flag::TraceC}};
    for (const Marque& m : marques)
        DessineSuivi(c, {m.couleur, v.Trace(m.flag), n}, n, [&](int i) { return point(m.traj[i]); });
}
