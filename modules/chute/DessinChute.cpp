#include "modules/chute/DessinChute.h"

#include <algorithm>

#include "modules/framework/Dessin.h"
#include "modules/framework/Regle.h"

void DessineRegle(TCanvas& c, int x, int32_t hauteurUm, int16_t longRegle, const TVue& v)
{
    const double hcm = hauteurUm / 10000.0;
    // Figures every 20 cm down from the release point; the last may lie on
    // the ground line itself, and the axis reaches it.
    const TGraduation g{.X0 = x,
                        .Y0 = OrigineYChute,
                        .Sens = TSensRegle::Bas,
                        .Longueur = longRegle,
                        .ParUnite = longRegle / hcm,
                        .Pas = 20,
                        .FinNumeros = TFinNumeros::AvantPixelSuivant,
                        .AxeJusquAuBout = true};
    DessineGraduation(c, g, {QStringLiteral("Hauteur ( cm )"), QPoint(x - 5, 2), Qt::AlignRight | Qt::AlignTop},
                      v.Couleurs);
}

void DessineFondChute(TCanvas& c, int32_t hauteurUm, int16_t longRegle, const TVue& v)
{
    DessineRegle(c, OrigineXChute - 15, hauteurUm, longRegle, v);
}

namespace {
// The image shown, within the fall.
int ImageChute(const TTablesChute& t, const TVue& v)
{
    return std::clamp<int>(v.NumImage, 1, std::max<int>(t.NbImages, 1));
}

// The crosses before the image shown, no dot: the ball is drawn there. The
// picture and the measuring tool both go by it.
TSuivi SuiviChute(const TVue& v, int n)
{
    return {v.Couleurs.TraceB, v.Trace(Flag::TraceB), n - 1, 1, false, false, NomMontre(v, 'B')};
}

std::function<QPoint(int)> PositionChute(const TTablesChute& t, const TEchelle& e)
{
    return [&t, &e](int i) {
        const TPoint32& p = t.Positions[static_cast<std::size_t>(i)];
        return QPoint(OrigineXChute + e.EnPixels(p.X), OrigineYChute - e.EnPixels(p.Y));
    };
}
}  // namespace

void DessineMobilesChute(TCanvas& c, const TTablesChute& t, const TEchelle& e, const TVue& v)
{
    const int n = ImageChute(t, v);
    const std::function<QPoint(int)> position = PositionChute(t, e);
    DessineSuivi(c, SuiviChute(v, n), n, position);
    // The ball's lowest point is its position: the ruler level with it reads the distance fallen.
    const QPoint p = position(n);
    c.Ellipse(p.x() - 6, p.y() - 12, p.x() + 5, p.y());
}

std::vector<TMarqueEcran> MarquesChute(const TTablesChute& t, const TEchelle& e, const TVue& v)
{
    const int n = ImageChute(t, v);
    return MarquesSuivi(SuiviChute(v, n), n, PositionChute(t, e));
}
