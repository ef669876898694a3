#pragma once
// Tables of positions of the modules, computed as their windows compute them.
#include "modules/balle/Balle.h"
#include "modules/chute/Chute.h"
#include "modules/framework/TableauF.h"
#include "modules/roue/Roue.h"

// The projectile at 30 m/s and 45°.
inline TTableauPositions Projectile()
{
    TTablesBalle tables;
    CalculeBalle(tables, 30, 45);
    return TableauBalle(tables, 30, 45);
}

// The free fall from its default height.
inline TTableauPositions Chute()
{
    TTablesChute tables;
    CalculeChute(tables, 1200000);
    return TableauChute(tables, 1200000);
}

inline TTableauPositions Roue()
{
    TTablesRoue tables;
    CalculeRoue(tables);
    return TableauRoue(tables);
}
