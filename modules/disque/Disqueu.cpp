#include "modules/disque/Disqueu.h"

#include "settings/Settings.h"

TDisqueF* DisqueF = nullptr;

TDisqueF::TDisqueF()
    : TModuleF(QStringLiteral("DisqueF"), QStringLiteral(" Disque en rotation"), 477, 328, QStringLiteral("Disque"),
               TRegle::ImagesImpaires, true)
{
}

void TDisqueF::CalculeTables()
{
    CalculeDisque(Tables);
    Lecture.NbImages = Tables.NbImages;
    Lecture.NumImage = 1;
}

void TDisqueF::CalculeEchelle()
{
    RayonPx = Echelle30000(Tables.Rayon);
}

void TDisqueF::DessineDecor(TCanvas& c)
{
    c.Brush.Color = Settings.clObjet;
    c.Pen.Color = Settings.clContour;
    const int cx = Px(CentreDisqueX);
    const int cy = Px(CentreDisqueY);
    c.Ellipse(cx - RayonPx, cy - RayonPx, cx + RayonPx, cy + RayonPx);
}

void TDisqueF::DessineMobiles(TCanvas& c)
{
    const int n = Lecture.NumImage;
    const int cx = Px(CentreDisqueX);
    const int cy = Px(CentreDisqueY);
    // A direction's point on the picture, and the point opposite it; sums on 16-bit words.
    auto point = [this](const TVecteurLog& v) {
        return QPoint(Px(Mot16(CentreDisqueX + v.X)), Px(Mot16(CentreDisqueY - v.Y)));
    };
    auto oppose = [this](const TVecteurLog& v) {
        return QPoint(Px(Mot16(CentreDisqueX - v.X)), Px(Mot16(CentreDisqueY + v.Y)));
    };
    auto arc = [&c, cx, cy](int r, QPoint debut, QPoint fin) {
        c.Arc(cx - r, cy - r, cx + r, cy + r, debut.x(), debut.y(), fin.x(), fin.y());
    };

    c.Pen.Color = Settings.clCadre;
    arc(RayonPx, point(Tables.ArcExtDebut[n]), point(Tables.ArcExtFin[n]));
    for (int dixiemes : {9, 8, 7}) {
        const int r = Bas16(RayonPx * dixiemes) / 10;
        arc(r, point(Tables.ArcIntDebut[n]), point(Tables.ArcIntFin[n]));
        arc(r, oppose(Tables.ArcIntDebut[n]), oppose(Tables.ArcIntFin[n]));
    }

    auto pixel = [this](const TPointLog& p) { return QPoint(Px(p.X), Px(p.Y)); };
    struct Marque {
        const std::array<TPointLog, NbImagesDisqueMax + 1>& traj;
        TColor couleur;
        uint8_t flag;
        bool croix;
    };
    // C never moves: its marker would cover any cross.
    const Marque marques[] = {{Tables.TrajA, Settings.clTraceA, Flag::TraceA, true},
                              {Tables.TrajB, Settings.clTraceB, Flag::TraceB, true},
                              {Tables.TrajC, Settings.clTraceC, Flag::TraceC, false}};
    for (const Marque& m : marques) {
        c.Pen.Color = m.couleur;
        c.Brush.Color = m.couleur;
        if (m.croix && Lecture.Trace(m.flag)) {
            for (int i = 1; i <= n; i += 2)
                Croix(c, pixel(m.traj[i]));
        }
        Marqueur(c, pixel(m.traj[n]));
    }
}
