#include "modules/chute/DessinChute.h"

#include <algorithm>
#include <cmath>

#include "modules/framework/Dessin.h"
#include "platform/Couleurs.h"

namespace {
int Rond(double y)
{
    return static_cast<int>(std::nearbyint(y));
}
}  // namespace

void DessineRegle(TCanvas& c, int x, int32_t hauteurUm, int16_t longRegle, const TVue& v)
{
    const int16_t pas = 20;  // centimetres between numbered marks
    const double hcm = hauteurUm / 10000.0;
    const double pxcm = longRegle / hcm;
    const double petit = pas * pxcm / 10;  // pixels per 2 cm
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
    c.LineTo(x, oy + longRegle + 1);
    double y = oy;
    int valeur = 0;
    while (oy + longRegle + 1 > y) {
        const int ry = Rond(y);
        c.MoveTo(x - 6, ry);
        c.LineTo(x, ry);
        const QString s = QString::number(valeur);
        c.TextOut(x - 7 - c.TextWidth(s), ry - c.TextHeight(s) / 2, s);
        double yy = y + petit;
        for (int k = 1; k <= 9; ++k) {
            if (oy + longRegle > yy && k != 5) {
                c.MoveTo(x - 2, Rond(yy));
                c.LineTo(x, Rond(yy));
            }
            yy += petit;
        }
        const double ym = y + 5 * petit;
        if (oy + longRegle > ym) {
            c.MoveTo(x - 4, Rond(ym));
            c.LineTo(x, Rond(ym));
        }
        y += pas * pxcm;
        valeur += pas;
    }
    const QString titre = QStringLiteral("Hauteur ( cm )");
    c.TextOut(x - 5 - c.TextWidth(titre), 2, titre);
}

void DessineFondChute(TCanvas& c, int32_t hauteurUm, int16_t longRegle, const TVue& v)
{
    DessineRegle(c, OrigineXChute - 15, hauteurUm, longRegle, v);
}

void DessineMobilesChute(TCanvas& c, const TTablesChute& t, const TEchelle& e, const TVue& v)
{
    const int n = std::clamp<int>(v.NumImage, 1, std::max<int>(t.NbImages, 1));
    auto position = [&](int i) {
        const TPoint32& p = t.Positions[i];
        return QPoint(OrigineXChute + e.EnPixels(p.X), OrigineYChute - e.EnPixels(p.Y));
    };
    DessineSuivi(c, {v.Couleurs.TraceB, v.Trace(Flag::TraceB), n - 1, 1, false}, n, position);
    // The ball's lowest point is its position: the ruler level with it reads the distance fallen.
    const QPoint p = position(n);
    c.Ellipse(p.x() - 6, p.y() - 12, p.x() + 5, p.y());
}
