#include "modules/roue/Roueu.h"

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
