#pragma once
// Tables of positions of the modules, computed as their windows compute them.
// Qt-free: the unit tests use them too.
#include <cstdint>

#include "modules/balle/Balle.h"
#include "modules/chute/Chute.h"
#include "modules/framework/Positions.h"
#include "modules/roue/Roue.h"

// The projectile, at 30 m/s and 45° unless told.
inline TTableauPositions Projectile(int v0 = 30, int alpha = 45)
{
    TTablesBalle tables;
    CalculeBalle(tables, static_cast<int16_t>(v0), static_cast<int16_t>(alpha));
    return TableauBalle(tables, static_cast<int16_t>(v0), static_cast<int16_t>(alpha));
}

// The free fall from its default height.
inline TTableauPositions Chute()
{
    TTablesChute tables;
    CalculeChute(tables, 1200000);
    return TableauChute(tables, 1200000);
}

// The wheel as seen from the ground.
inline TTableauPositions Roue()
{
    TTablesRoue tables;
    CalculeRoue(tables);
    return TableauRoue(tables);
}
