#include "modules/roue/Roueu.h"

#include "settings/Settings.h"

TRoueF* RoueF = nullptr;

TRoueF::TRoueF()
    : TModuleF(QStringLiteral("RoueF"), QStringLiteral(" Roue de bicyclette"), 477, 328, QStringLiteral("Roue"),
               TRegle::UneImageBouclee, false)
{
}

void TRoueF::CalculeTables()
{
    CalculeRoue(Tables);
    Lecture.NbImages = NbImagesRoue;
    Lecture.NumImage = 1;
}

void TRoueF::CalculeEchelle()
{
    RayonPx = Echelle30000(Tables.Rayon);
}

void TRoueF::DessineDecor(TCanvas& c)
{
    // The ground: a hatched band whose top edge is the rolling line.
    c.Pen.Color = Settings.clTexte;
    c.Brush.Color = Settings.clContour;
    c.Brush.Style = TBrushStyle::FDiagonal;
    c.Rectangle(5, Px(10000), LargeurCanevas - 5, Px(12000));
    c.Brush.Style = TBrushStyle::Solid;
}

void TRoueF::DessineMobiles(TCanvas& c)
{
    const int n = Lecture.NumImage;
    auto point = [this](const TPointLog& p) { return QPoint(Px(p.X), Px(p.Y)); };

    c.Brush.Color = Settings.clObjet;
    c.Pen.Color = Settings.clContour;
    const QPoint moyeu = point(Tables.TrajC[n]);
    c.Ellipse(moyeu.x() - RayonPx, moyeu.y() - RayonPx, moyeu.x() + RayonPx, moyeu.y() + RayonPx);

    struct Marque {
        const std::array<TPointLog, NbImagesRoue + 1>& traj;
        TColor couleur;
        uint8_t flag;
    };
    const Marque marques[] = {{Tables.TrajA, Settings.clTraceA, Flag::TraceA},
                              {Tables.TrajB, Settings.clTraceB, Flag::TraceB},
                              {Tables.TrajC, Settings.clTraceC, Flag::TraceC}};
    for (const Marque& m : marques) {
        c.Pen.Color = m.couleur;
        c.Brush.Color = m.couleur;
        if (Lecture.Trace(m.flag)) {
            for (int i = 1; i <= n; ++i)
                Croix(c, point(m.traj[i]));
        }
        Marqueur(c, point(m.traj[n]));
    }
}
