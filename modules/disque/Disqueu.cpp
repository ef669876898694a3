/*
 * Ties the disk's tables to its window. AvantDimension computes them, and the drawing, the table
 * of positions and the measuring marks then read that same copy. TableauPositions passes the table
 * through duree_, since TableauDisque leaves every time at zero.
 */
#include "modules/disque/Disqueu.h"

#include "modules/disque/DessinDisque.h"

TReferenceForme<TDisqueF> DisqueF;
const TDessinModule DessinDisque = {
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineFondDisque(c, DisqueF->Tables(), e, v); },
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesDisque(c, DisqueF->Tables(), e, v); },
};

TDisqueF::TDisqueF() : TModuleF(DescriptionDisque), duree_(new TDureeImages(DureeImagesDisque, *this)) {}

void TDisqueF::AvantDimension()
{
    CalculeDisque(tables_);
    // Never saved: each opening starts from the default.
    duree_->Reprend();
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
    return duree_->Applique(TableauDisque(tables_));
}

std::vector<TMarqueEcran> TDisqueF::MarquesEcran() const
{
    return MarquesDisque(tables_, Echelle(), Vue());
}

double TDisqueF::UniteParPixel() const
{
    // Logical units per pixel become centimetres per pixel: at 60 units, 60 × 10 / 6000 = 0.1 cm.
    return Echelle().Valeur * double(RayonDisqueCm) / RayonDisqueLog;
}
