/*
 * Draws the ruler that Gradue computes from a TGraduation: the axis, its marks, the figures beside
 * some of them, and last the title.
 */
#include "modules/framework/Regle.h"

#include "platform/Couleurs.h"

void DessineGraduation(TCanvas& c, const TGraduation& g, const TTitreRegle& titre, const TCouleursVue& couleurs)
{
    const TMarquesRegle r = Gradue(g);
    // An empty graduation draws nothing, not even the title.
    if (r.Vide)
        return;

    // The font comes before any TextWidth or TextHeight, which place the figures and the title by
    // its measures.
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(7), true);
    c.TextColor = couleurs.Texte;
    c.BkColor = couleurs.Fond;
    c.BkMode = TBkMode::Opaque;
    c.Pen.Color = couleurs.Texte;
    c.Pen.Style = TPenStyle::Solid;
    c.Brush.Color = couleurs.Fond;

    const bool vertical = g.Sens != TSensRegle::Droite;
    if (vertical) {
        c.MoveTo(g.X0, r.DebutAxe);
        c.LineTo(g.X0, r.FinAxe);
    } else {
        c.MoveTo(r.DebutAxe, g.Y0);
        c.LineTo(r.FinAxe, g.Y0);
    }
    for (const TMarque& m : r.Marques) {
        if (vertical) {
            c.MoveTo(g.X0 - m.Longueur, m.Position);
            c.LineTo(g.X0, m.Position);
        } else {
            c.MoveTo(m.Position, g.Y0);
            c.LineTo(m.Position, g.Y0 + m.Longueur);
        }
        // Only marks of exactly this length carry a figure.
        if (m.Longueur != LongueurNumero)
            continue;
        const QString s = QString::number(m.Valeur);
        if (vertical)
            c.TextOut(g.X0 - LongueurNumero - 1 - c.TextWidth(s), m.Position - c.TextHeight(s) / 2, s);
        else
            c.TextOut(m.Position - c.TextWidth(s) / 2, g.Y0 + LongueurNumero + 1, s);
    }

    int x = titre.Place.x(), y = titre.Place.y();
    // Place is the right edge here: at x = 100, a text 30 pixels wide starts at 70.
    if (titre.Alignement & Qt::AlignRight)
        x -= c.TextWidth(titre.Texte);
    if (titre.Alignement & Qt::AlignBottom)
        y -= c.TextHeight(titre.Texte);
    c.TextOut(x, y, titre.Texte);
}
