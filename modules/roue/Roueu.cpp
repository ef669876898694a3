#include "modules/roue/Roueu.h"

#include "modules/roue/DessinRoue.h"

TRoueF* RoueF = nullptr;

TRoueF::TRoueF() : TModuleF(DescriptionRoue)
{
    Crochets.AvantDimension = [this] {
        CalculeRoue(tables_);
        LectureModule().NbImages = NbImagesRoue;
        LectureModule().NumImage = 1;
    };
    Crochets.ApresMiseEnPage = [this] { Echelle30000(); };
    Crochets.DessineDecor = [this](TCanvas& c) { DessineFondRoue(c, Echelle(), Vue()); };
    Crochets.DessineMobiles = [this](TCanvas& c) { DessineMobilesRoue(c, tables_, Echelle(), Vue()); };
}
