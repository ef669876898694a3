#pragma once
#include "modules/disque/Disque.h"
#include "modules/framework/ModuleF.h"

// A disk turning about its centre; arcs over it make the turn visible and
// its points A and B draw two circles.
class TDisqueF : public TModuleF {
    Q_OBJECT
public:
    TDisqueF();
    TTablesDisque Tables;
    int16_t RayonPx = 0;

protected:
    void CalculeTables() override;
    void CalculeEchelle() override;
    void DessineDecor(TCanvas& fond) override;
    void DessineMobiles(TCanvas& image) override;
};

extern TDisqueF* DisqueF;
