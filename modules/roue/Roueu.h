#pragma once
#include "modules/framework/ModuleF.h"
#include "modules/roue/Roue.h"

// A wheel rolling on the ground; its rim, half-radius and hub points leave
// a cycloid, a wave and a straight line.
class TRoueF : public TModuleF {
    Q_OBJECT
public:
    TRoueF();
    TTablesRoue Tables;
    int16_t RayonPx = 0;

protected:
    void CalculeTables() override;
    void CalculeEchelle() override;
    void DessineDecor(TCanvas& fond) override;
    void DessineMobiles(TCanvas& image) override;
};

extern TRoueF* RoueF;
