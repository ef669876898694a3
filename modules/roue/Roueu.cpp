#include "modules/roue/Roueu.h"

#include <algorithm>
#include <array>

#include "modules/roue/DessinRoue.h"

TRoueF* RoueF = nullptr;

TRoueF::TRoueF() : TModuleF(DescriptionRoue) {}

void TRoueF::AvantDimension()
{
    CalculeRoue(tables_);
}

void TRoueF::DessineDecor(TCanvas& c)
{
    DessineFondRoue(c, Echelle(), Vue());
}

void TRoueF::DessineMobiles(TCanvas& c)
{
    DessineMobilesRoue(c, tables_, Echelle(), Vue());
}

TTableauPositions TRoueF::TableauPositions() const
{
    return TableauRoue(tables_);
}

std::vector<TMarqueEcran> TRoueF::MarquesEcran() const
{
    // As the picture draws them: for A, B and C a cross at every image up to
    // the current one when traced, the marker at the current one.
    const TVue v = Vue();
    const int n = std::clamp<int>(v.NumImage, 1, NbImagesRoue);
    const std::array<const std::array<TPointLog, NbImagesRoue + 1>*, 3> trajs{&tables_.TrajA, &tables_.TrajB,
                                                                                &tables_.TrajC};
    const std::array<uint8_t, 3> flags{Flag::TraceA, Flag::TraceB, Flag::TraceC};
    std::vector<TMarqueEcran> marques;
    for (int k = 0; k < 3; ++k) {
        auto marque = [&](int i) {
            const TPointLog& p = (*trajs[k])[static_cast<std::size_t>(i)];
            return TMarqueEcran{k, i - 1, double(Echelle().EnPixels(p.X)), double(Echelle().EnPixels(p.Y))};
        };
        for (int i = 1; i < n && v.Trace(flags[k]); ++i)
            marques.push_back(marque(i));
        marques.push_back(marque(n));
    }
    return marques;
}

double TRoueF::UniteParPixel() const
{
    return Echelle().Valeur * double(RayonRoueCm) / RayonRoueLog;
}
