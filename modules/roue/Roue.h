#pragma once
// The rolling wheel's tables: 50 images of a wheel of radius 2000 rolling
// on the ground line y = 10000, hub on y = 8000.
#include <array>
#include <cstdint>

#include "modules/framework/Echelle.h"
#include "modules/framework/Positions.h"

inline constexpr int NbImagesRoue = 50;

struct TTablesRoue {
    // Indexed 1 to 50; entry 0 is unused.
    std::array<TPointLog, NbImagesRoue + 1> TrajA{}, TrajB{}, TrajC{};
    double Rayon = 0;  // logical units, 2000 once computed
};

void CalculeRoue(TTablesRoue& t);

// Who watches the wheel: someone standing by the road, or the rider.
enum class TReferentielRoue : uint8_t { Route, Velo };

// The hub's place for the rider: the picture's horizontal centre, at its height.
inline constexpr int32_t MoyeuVeloX = 15000;

// The tables as the rider sees them: every position taken from the hub, the
// hub held at (MoyeuVeloX, 8000); A then goes round a circle of the radius, B
// one of half of it.
TTablesRoue VuesDuVelo(const TTablesRoue& t);

// The table of positions of A, B and C, image by image (the wheel turns by
// an angle an image, with no time): in centimetres for a bicycle wheel of
// radius 35 cm, x from the hub's first place, y upwards from the ground, to
// the hundredth, the table's own resolution. Seen from the bicycle (tables
// from VuesDuVelo), x is taken from the hub; the header names the frame.
inline constexpr int32_t RayonRoueLog = 2000;
inline constexpr int32_t RayonRoueCm = 35;
// The default time between two images, for a bicycle at a plausible 15 km/h
// (416,7 cm/s): the hub moves 35 cm x 2pi/21 = 10,47 cm an image, in
// 10,47 / 416,7 = 0,0251 s; 1/40 s rides it at 15,1 km/h.
inline constexpr double DureeImagesRoue = 0.025;
TTableauPositions TableauRoue(const TTablesRoue& t, TReferentielRoue referentiel = TReferentielRoue::Route);
