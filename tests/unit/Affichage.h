#pragma once
// How a failed comparison shows the core's records: their fields, not their bytes.
// Beside the types, in the global namespace, where GoogleTest finds them.
#include <ostream>

#include "modules/framework/Graduation.h"
#include "settings/SurEcran.h"

inline void PrintTo(const TRectangle& r, std::ostream* os)
{
    *os << r.X << "," << r.Y << " " << r.W << "x" << r.H;
}

inline void PrintTo(const TMarque& m, std::ostream* os)
{
    *os << "{at " << m.Position << ", length " << m.Longueur << ", figure " << m.Valeur << "}";
}
