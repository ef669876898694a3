/*
 * Paints the disk in two layers: a filled circle that stays put and, over it, the arcs, crosses
 * and dots of the current image. Both layers derive centre and radius from the same constants and
 * scale, which keeps them aligned. The tables must be computed first, and the image number indexes
 * them directly, so it must lie between 1 and NbImages.
 */
#include "modules/disque/DessinDisque.h"

#include "modules/framework/Dessin.h"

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
    // Both signs are reversed from the lambda above, which gives the direction half a turn away.
    auto oppose = [&e](const TVecteurLog& d) {
        return QPoint(e.EnPixels(Mot16(CentreDisqueX - d.X)), e.EnPixels(Mot16(CentreDisqueY + d.Y)));
    };
    // The end points are computed for the full radius even when r is smaller, so they serve as
    // directions from the centre.
    auto arc = [&c, cx, cy](int r, QPoint debut, QPoint fin) {
        c.Arc(cx - r, cy - r, cx + r, cy + r, debut.x(), debut.y(), fin.x(), fin.y());
    };

    c.Pen.Color = v.Couleurs.Cadre;
    arc(rayon, point(t.ArcExtDebut[n]), point(t.ArcExtFin[n]));
    for (int dixiemes : {9, 8, 7}) {
        // Integer division drops the fraction: a radius of 105 gives rings of 94, 84 and 73.
        const int r = Bas16(rayon * dixiemes) / 10;
        arc(r, point(t.ArcIntDebut[n]), point(t.ArcIntFin[n]));
        arc(r, oppose(t.ArcIntDebut[n]), oppose(t.ArcIntFin[n]));
    }

    // These Y values already grow downwards, so unlike the directions they need no flip.
    auto pixel = [&e](const TPointLog& p) { return QPoint(e.EnPixels(p.X), e.EnPixels(p.Y)); };
    struct Marque {
        const std::array<TPointLog, NbImagesDisqueMax + 1>& traj;
        TColor couleur;
        uint8_t flag;
        bool croix;
    };
    // C never moves: its marker would cover any cross.
    const Marque marques[] = {{t.TrajA, v.Couleurs.TraceA, Flag::TraceA, true},
                              {t.TrajB, v.Couleurs.TraceB, Flag::TraceB, true},
                              {t.TrajC, v.Couleurs.TraceC, Flag::TraceC, false}};
    // The disk steps through odd images: the crosses are theirs.
    for (const Marque& m : marques)
        DessineSuivi(c, {m.couleur, m.croix && v.Trace(m.flag), n, 2}, n, [&](int i) { return pixel(m.traj[i]); });
}
