/*
 * Draws the projectile's picture from a table already computed: rulers and figures for the
 * background, then the crosses and the ball. The drawing and the measuring marks share the helpers
 * that choose the image, describe the crosses and turn millimetres into pixels, so the two agree.
 * The table, scale and view come from the caller at each call.
 */
#include "modules/balle/DessinBalle.h"

#include <algorithm>

#include "modules/framework/Dessin.h"
#include "modules/framework/Infos.h"
#include "modules/framework/Regle.h"

namespace {
// The same ground line as the rulers' Y0: a picture 273 pixels high puts it at 253.
int16_t OrigineY(int16_t hauteur)
{
    return static_cast<int16_t>(hauteur - MargeBasBalle);
}
}  // namespace

void DessineRegles(TCanvas& c, const TGraduation& hauteur, const TVue& v)
{
    DessineRegles(c, GraduationDistance(v.Largeur, v.Hauteur), QStringLiteral("Distance ( m )"), hauteur,
                  QStringLiteral("Hauteur ( m )"), v);
}

void DessineRegles(TCanvas& c, const TGraduation& distance, const QString& titreDistance,
                   const TGraduation& hauteur, const QString& titreHauteur, const TVue& v)
{
    const int16_t y0 = OrigineY(v.Hauteur);
    DessineGraduation(c, distance, {titreDistance, QPoint(v.Largeur - 5, y0 - 1), Qt::AlignRight | Qt::AlignBottom},
                      v.Couleurs);
    DessineGraduation(c, hauteur, {titreHauteur, QPoint(OrigineXBalle + 4, 3), Qt::AlignLeft | Qt::AlignTop},
                      v.Couleurs);
}

void DessineFondBalle(TCanvas& c, const TTablesBalle& t, const TVue& v)
{
    DessineRegles(c, GraduationHauteur(v.Largeur, v.Hauteur), v);
    DessineInfos(c, t.Infos, v);
}

namespace {
// The image shown, within the flight.
int ImageBalle(const TTablesBalle& t, const TVue& v)
{
    // The table starts at entry 1, and the inner max keeps the upper bound from falling below the
    // lower one, which clamp requires. With 87 images, a request for 90 shows 87.
    return std::clamp<int>(v.NumImage, 1, std::max<int>(t.NbImages, 1));
}

// Crosses at 1, 5, 10 … up to the image shown, no dot: the body is drawn
// there. The picture and the measuring tool both go by it.
TSuivi SuiviBalle(const TVue& v, int n)
{
    return {.Couleur = v.Couleurs.TraceB, .Trace = v.Trace(Flag::TraceB), .Dernier = n, .Pas = 5,
            .Marqueur = false, .Multiples = true, .Nom = NomMontre(v, 'B')};
}

std::function<QPoint(int)> PositionBalle(const TTablesBalle& t, const TEchelle& e, const TVue& v)
{
    // The table and the scale are held by reference and must outlive the returned function; y0 is
    // a copy. Heights are subtracted because pixel rows count downwards.
    return [&t, &e, y0 = OrigineY(v.Hauteur)](int i) {
        const TPoint32& p = t.Positions[static_cast<std::size_t>(i)];
        return QPoint(OrigineXBalle + e.EnPixels(p.X), y0 - e.EnPixels(p.Y));
    };
}
}  // namespace

void DessineMobilesBalle(TCanvas& c, const TTablesBalle& t, const TEchelle& e, const TVue& v)
{
    const int n = ImageBalle(t, v);
    const std::function<QPoint(int)> position = PositionBalle(t, e, v);
    DessineSuivi(c, SuiviBalle(v, n), n, position);
    // The ball is drawn after the crosses, so it lies over them, at the place the same function
    // gives for image n.
    const QPoint p = position(n);
    c.Ellipse(p.x() - 6, p.y() - 6, p.x() + 5, p.y() + 5);
}

std::vector<TMarqueEcran> MarquesBalle(const TTablesBalle& t, const TEchelle& e, const TVue& v)
{
    const int n = ImageBalle(t, v);
    return MarquesSuivi(SuiviBalle(v, n), n, PositionBalle(t, e, v));
}
