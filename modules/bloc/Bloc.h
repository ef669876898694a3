#pragma once
// The slope's table and figures: a body sliding from rest, without friction,
// down a slope 1 m high at a chosen angle, its positions 0.05 s apart and the
// foot of the slope last. The table is the projectile's, in micrometres.
#include <cstdint>

#include "modules/balle/Balle.h"

inline constexpr int32_t HauteurPenteUm = 1000000;  // the drop: 1 m

// The slide at `alpha` degrees (5 to 90), in extended precision, from the top
// of the slope (0, 1000000) to its foot. The whole steps before the foot, the
// window's caption once computed, are NbImages - 1.
void CalculeBloc(TTablesBalle& t, int16_t alpha);

// The angle box: two digits at most, 45 when unreadable, held within 5-90.
inline constexpr TChiffres ChiffresPente = {2, 45, 5, 90};

// The picture: the foot of the vertical side 25 pixels from the left and 20
// above the bottom; 1.1 m span the height above the ground line.
int32_t EchelleBloc(int16_t largeurCanevas, int16_t hauteurCanevas);
// The foot of the slope, in micrometres right of the vertical side.
int32_t PiedPenteUm(int16_t alpha);
// The height ruler: 110 units (centimetres) over the height above the ground
// line, figures every 20, the last, 100, level with the top of the slope.
TGraduation GraduationHauteurPente(int16_t hauteur);

// The time to slide down, in seconds, computed as the table computes it: the
// foot of the slope closes the table at that time.
double DureeBloc(int16_t alpha);
// The table of positions of the slide computed at `alpha`: t every 0.05 s and
// the foot at its exact time; x and y in metres from the foot of the vertical
// side, y upwards, to the tenth of a millimetre: the first steps move by a few
// millimetres only.
TTableauPositions TableauBloc(const TTablesBalle& t, int16_t alpha);
