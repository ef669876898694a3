#include "modules/disque/Disqueu.h"

#include "modules/disque/DessinDisque.h"

TDisqueF* DisqueF = nullptr;

TDisqueF::TDisqueF() : TModuleF(DescriptionDisque)
{
    Crochets.AvantDimension = [this] {
        CalculeDisque(tables_);
        LectureModule().NbImages = tables_.NbImages;
        LectureModule().NumImage = 1;
    };
    Crochets.ApresMiseEnPage = [this] { Echelle30000(); };
    Crochets.DessineDecor = [this](TCanvas& c) { DessineFondDisque(c, tables_, Echelle(), Vue()); };
    Crochets.DessineMobiles = [this](TCanvas& c) { DessineMobilesDisque(c, tables_, Echelle(), Vue()); };
}
