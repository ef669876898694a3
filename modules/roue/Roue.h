#pragma once
// The rolling wheel's tables: 50 images of a wheel of radius 2000 rolling
// on the ground line y = 10000, hub on y = 8000.
#include <array>
#include <cstdint>

#include "modules/framework/Echelle.h"

inline constexpr int NbImagesRoue = 50;

struct TTablesRoue {
    // Indexed 1 to 50; entry 0 is unused.
    std::array<TPointLog, NbImagesRoue + 1> TrajA{}, TrajB{}, TrajC{};
    double Rayon = 0;  // logical units, 2000 once computed
};

void CalculeRoue(TTablesRoue& t);
