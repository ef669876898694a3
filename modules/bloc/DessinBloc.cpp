#include "modules/bloc/DessinBloc.h"

#include "modules/balle/DessinBalle.h"
#include "modules/bloc/Bloc.h"
#include "modules/framework/Infos.h"

void DessineFondBloc(TCanvas& c, const TTablesBalle& t, int16_t alpha, const TEchelle& e, const TVue& v)
{
    // The vertical side at the launch column, the ground side, the slope as
    // hypotenuse: outlined in the frame's colour round the background.
    const int y0 = v.Hauteur - MargeBasBalle;
    c.Pen.Color = v.Couleurs.Cadre;
    c.Pen.Style = TPenStyle::Solid;
    c.Brush.Color = v.Couleurs.Fond;
    c.Brush.Style = TBrushStyle::Solid;
    c.Polygon({QPoint(OrigineXBalle, y0 - e.EnPixels(HauteurPenteUm)), QPoint(OrigineXBalle, y0),
               QPoint(OrigineXBalle + e.EnPixels(PiedPenteUm(alpha)), y0)});
    // Both rulers in centimetres at the picture's own scale.
    DessineRegles(c, GraduationDistancePente(v.Largeur, v.Hauteur, e.Valeur), QStringLiteral("Distance ( cm )"),
                  GraduationHauteurPente(v.Hauteur, e.Valeur), QStringLiteral("Hauteur ( cm )"), v);
    DessineInfos(c, t.Infos, v);
}
