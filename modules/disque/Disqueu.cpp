#include "modules/disque/Disqueu.h"

#include <algorithm>
#include <array>

#include "modules/disque/DessinDisque.h"

TReferenceForme<TDisqueF> DisqueF;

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
    const TTrajectoireMarquee points[] = {
        {tables_.TrajA, v.Trace(Flag::TraceA)}, {tables_.TrajB, v.Trace(Flag::TraceB)}, {tables_.TrajC, false}};
    return MarquesTrajectoires(points, n, n, 2, Echelle());
}

double TDisqueF::UniteParPixel() const
{
    return Echelle().Valeur * double(RayonDisqueCm) / RayonDisqueLog;
}
