#include "modules/disque/Disqueu.h"

#include <algorithm>
#include <array>

#include "modules/disque/DessinDisque.h"

TDisqueF* DisqueF = nullptr;

TDisqueF::TDisqueF() : TModuleF(DescriptionDisque) {}

void TDisqueF::AvantDimension()
{
    CalculeDisque(tables_);
}

void TDisqueF::DessineDecor(TCanvas& c)
{
    DessineFondDisque(c, tables_, Echelle(), Vue());
}

void TDisqueF::DessineMobiles(TCanvas& c)
{
    DessineMobilesDisque(c, tables_, Echelle(), Vue());
}

TTableauPositions TDisqueF::TableauPositions() const
{
    return TableauDisque(tables_);
}

std::vector<TMarqueEcran> TDisqueF::MarquesEcran() const
{
    // As the picture draws them: crosses of A and B at the odd images up to
    // the current one when traced, the markers of A, B and C at the current one.
    const TVue v = Vue();
    const int n = std::clamp<int>(v.NumImage, 1, std::max<int>(tables_.NbImages, 1));
    const std::array<const std::array<TPointLog, NbImagesDisqueMax + 1>*, 3> trajs{&tables_.TrajA, &tables_.TrajB,
                                                                                     &tables_.TrajC};
    const std::array<uint8_t, 3> flags{Flag::TraceA, Flag::TraceB, Flag::TraceC};
    std::vector<TMarqueEcran> marques;
    for (int k = 0; k < 3; ++k) {
        auto marque = [&](int i) {
            const TPointLog& p = (*trajs[k])[static_cast<std::size_t>(i)];
            return TMarqueEcran{k, i - 1, double(Echelle().EnPixels(p.X)), double(Echelle().EnPixels(p.Y))};
        };
        for (int i = 1; i <= n && k < 2 && v.Trace(flags[k]); i += 2)
            marques.push_back(marque(i));
        marques.push_back(marque(n));
    }
    return marques;
}

double TDisqueF::UniteParPixel() const
{
    return Echelle().Valeur * double(RayonDisqueCm) / RayonDisqueLog;
}
