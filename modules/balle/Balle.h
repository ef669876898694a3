#pragma once
// The projectile's table and figures: a ball thrown from the ground at a speed
// and an angle, without air, its positions 0.05 s apart and the landing point
// last; the box rules for the speed and the angle.
#include <array>
#include <cstdint>
#include <string>

#include "modules/framework/Graduation.h"
#include "modules/framework/Point32.h"
#include "modules/framework/Positions.h"
#include "modules/framework/Saisie.h"

inline constexpr int NbPositionsBalle = 140;

struct TTablesBalle {
    // Indexed 1 to NbImages (entry 0 unused); millimetres from the launch point.
    std::array<TPoint32, NbPositionsBalle + 1> Positions{};
    int16_t NbImages = 1;
    // The lines of figures in the picture's top right corner, each of at most
    // 30 characters; an empty one is not written.
    std::array<std::string, 5> Infos;
};

// The flight at `v0` m/s and `alpha` degrees, in extended precision, as the
// program always computed it (the time by repeated additions of 0.05).
void CalculeBalle(TTablesBalle& t, int16_t v0, int16_t alpha);

// A real of the tables, computed in extended precision and stored as a double,
// rounded to an integer, halves to even.
int32_t ArrondiReel(long double x);

// The boxes: two digits at most; the speed within 5-30 (30 when unreadable),
// the angle at most 90 (45 when unreadable), 0 to 4 allowed from the box.
inline constexpr TChiffres ChiffresVitesse = {2, 30, 5, 30};
inline constexpr TChiffres ChiffresAngle = {2, 45, 0, 90};
// The spin buttons' bounds: one degree or one m/s a click.
inline constexpr int16_t V0Min = 5, V0Max = 30, AlphaMin = 5, AlphaMax = 90;
std::string TexteVitesse(int16_t v0);   // " 30 m/s"
std::string TexteAngle(int16_t alpha);  // " 45 °"
// The two inputs, box and spin button together.
inline constexpr TRegleSaisie SaisieVitesse = {
    .Chiffres = ChiffresVitesse, .Min = V0Min, .Max = V0Max,
    .Texte = [](int32_t v0) { return TexteVitesse(static_cast<int16_t>(v0)); },
};
inline constexpr TRegleSaisie SaisieAngle = {
    .Chiffres = ChiffresAngle, .Min = AlphaMin, .Max = AlphaMax,
    .Texte = [](int32_t alpha) { return TexteAngle(static_cast<int16_t>(alpha)); },
};

// The first 30 characters of a line of figures (UTF-8: characters, not bytes).
std::string Coupe30(const std::string& ligne);

// The picture: the launch point 25 pixels from the left and 20 above the
// bottom; 100 m span the width right of it.
inline constexpr int16_t OrigineXBalle = 25;
inline constexpr int16_t MargeBasBalle = 20;
int32_t EchelleBalle(int16_t largeurCanevas, int16_t hauteurCanevas);

// The rulers: 0 to 100 m from the launch point to the right edge, figures
// every 10 m; metres up from the ground line at the same scale.
TGraduation GraduationDistance(int16_t largeur, int16_t hauteur);
TGraduation GraduationHauteur(int16_t largeur, int16_t hauteur);

// The time of flight in seconds, computed as the table computes it: the
// landing closes the table at that time.
double DureeBalle(int16_t v0, int16_t alpha);
// The table of positions of the flight computed at `v0` and `alpha`: t every
// 0.05 s and the landing at its exact time; x and y in metres from the launch
// point, y upwards, to the millimetre (the table's own unit), "1,061".
TTableauPositions TableauBalle(const TTablesBalle& t, int16_t v0, int16_t alpha);
