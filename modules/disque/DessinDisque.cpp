#include "modules/disque/DessinDisque.h"

#include <algorithm>

#include "modules/framework/Dessin.h"

namespace {
// A, B and C at image n: each point's positions and how they are followed.
std::array<TTrajectoireSuivie, 3> PointsSuivis(const TTablesDisque& t, const TVue& v, int n)
{
    // The disk steps through odd images: the crosses are theirs. C never
    // moves: its marker would cover any cross.
    return {{{t.TrajA, {v.Couleurs.TraceA, v.Trace(Flag::TraceA), n, 2, true, false, NomMontre(v, 'A')}},
             {t.TrajB, {v.Couleurs.TraceB, v.Trace(Flag::TraceB), n, 2, true, false, NomMontre(v, 'B')}},
             {t.TrajC, {v.Couleurs.TraceC, false, n, 2, true, false, NomMontre(v, 'C')}}}};
}
}  // namespace

void DessineFondDisque(TCanvas& c, const TTablesDisque& t, const TEchelle& e, const TVue& v)
{
    const int rayon = LongueurPixels(t.Rayon, e);
    c.Brush.Color = v.Couleurs.Objet;
    c.Pen.Color = v.Couleurs.Contour;
    const int cx = e.EnPixels(CentreDisqueX);
    const int cy = e.EnPixels(CentreDisqueY);
    c.Ellipse(cx - rayon, cy - rayon, cx + rayon, cy + rayon);
}

void DessineMobilesDisque(TCanvas& c, const TTablesDisque& t, const TEchelle& e, const TVue& v)
{
    const int n = v.NumImage;
    const int rayon = LongueurPixels(t.Rayon, e);
    const int cx = e.EnPixels(CentreDisqueX);
    const int cy = e.EnPixels(CentreDisqueY);
    // A direction's point on the picture, and the point opposite it; sums on 16-bit words.
    auto point = [&e](const TVecteurLog& d) {
        return QPoint(e.EnPixels(Mot16(CentreDisqueX + d.X)), e.EnPixels(Mot16(CentreDisqueY - d.Y)));
    };
    auto oppose = [&e](const TVecteurLog& d) {
        return QPoint(e.EnPixels(Mot16(CentreDisqueX - d.X)), e.EnPixels(Mot16(CentreDisqueY + d.Y)));
    };
    auto arc = [&c, cx, cy](int r, QPoint debut, QPoint fin) {
        c.Arc(cx - r, cy - r, cx + r, cy + r, debut.x(), debut.y(), fin.x(), fin.y());
    };

    c.Pen.Color = v.Couleurs.Cadre;
    arc(rayon, point(t.ArcExtDebut[n]), point(t.ArcExtFin[n]));
    for (int dixiemes : {9, 8, 7}) {
        const int r = Bas16(rayon * dixiemes) / 10;
        arc(r, point(t.ArcIntDebut[n]), point(t.ArcIntFin[n]));
        arc(r, oppose(t.ArcIntDebut[n]), oppose(t.ArcIntFin[n]));
    }

    DessineTrajectoires(c, PointsSuivis(t, v, n), n, e);
}

std::vector<TMarqueEcran> MarquesDisque(const TTablesDisque& t, const TEchelle& e, const TVue& v)
{
    const int n = std::clamp<int>(v.NumImage, 1, std::max<int>(t.NbImages, 1));
    return MarquesTrajectoiresSuivies(PointsSuivis(t, v, n), n, e);
}
