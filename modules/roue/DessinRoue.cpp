#include "modules/roue/DessinRoue.h"

#include "modules/framework/Dessin.h"

void DessineFondRoue(TCanvas& c, const TEchelle& e, const TVue& v)
{
    c.Pen.Color = v.Couleurs.Texte;
    c.Brush.Color = v.Couleurs.Contour;
    c.Brush.Style = TBrushStyle::FDiagonal;
    c.Rectangle(5, e.EnPixels(10000), v.Largeur - 5, e.EnPixels(12000));
    c.Brush.Style = TBrushStyle::Solid;
}

void DessineMobilesRoue(TCanvas& c, const TTablesRoue& t, const TEchelle& e, const TVue& v)
{
    const int n = v.NumImage;
    const int rayon = LongueurPixels(t.Rayon, e);
    auto point = [&e](const TPointLog& p) { return QPoint(e.EnPixels(p.X), e.EnPixels(p.Y)); };

    c.Brush.Color = v.Couleurs.Objet;
    c.Pen.Color = v.Couleurs.Contour;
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
