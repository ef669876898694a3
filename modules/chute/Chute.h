#pragma once
// The falling ball's tables and the free-fall window's arithmetic: the
// positions 0.05 s apart, the height box, the cursor's read-out.
#include <array>
#include <cstdint>
#include <string>

#include "modules/framework/Saisie.h"

#include "modules/framework/Point32.h"
#include "modules/framework/Positions.h"

inline constexpr int NbPositionsChute = 140;
inline constexpr int32_t HauteurMinUm = 500000;     // 50 cm
inline constexpr int32_t HauteurMaxUm = 3000000;    // 300 cm
inline constexpr int32_t HauteurDefautUm = 1200000; // 120 cm
inline constexpr int32_t PasHauteurUm = 100000;     // one click of the spin button: 10 cm

struct TTablesChute {
    // Micrometres from the release point, indexed 1 to NbImages; entry 0 is unused.
    std::array<TPoint32, NbPositionsChute + 1> Positions{};
    int16_t NbImages = 0;
};

// The positions of a ball dropped from `hauteurUm`, computed in extended
// precision, the last one on the ground. The table is never overrun.
void CalculeChute(TTablesChute& t, int32_t hauteurUm);

// The height box, in centimetres: 50 to 300; no digit or more than three give 120.
inline constexpr int32_t UmParCm = 10000;
inline constexpr TChiffres ChiffresHauteur = {
    .ChiffresMax = 3,
    .Defaut = HauteurDefautUm / UmParCm,
    .Min = HauteurMinUm / UmParCm,
    .Max = HauteurMaxUm / UmParCm,
};
// What the box shows for a height: " 120 cm".
std::string TexteHauteur(int32_t hauteurUm);
// The box with its spin button: typed in centimetres, kept in micrometres.
inline constexpr TRegleSaisie SaisieHauteur = {
    .Chiffres = ChiffresHauteur, .Facteur = UmParCm, .Pas = PasHauteurUm,
    .Min = HauteurMinUm, .Max = HauteurMaxUm, .Texte = TexteHauteur,
};

// The picture's fixed places, in pixels: the ball's column and the release point's row.
inline constexpr int16_t OrigineXChute = 90;
inline constexpr int16_t OrigineYChute = 20;
// The ruler's length for a picture's height, never below one pixel.
int16_t LongRegle(int16_t hauteurCanevas);
// Micrometres per pixel: the drop height spans the ruler.
int32_t EchelleChute(int32_t hauteurUm, int16_t longRegle);

// The read-out for the cursor line at row `curseurY` (-1: no line); the
// trailing spaces wipe out the end of a longer text drawn before.
std::string TexteCurseur(int32_t curseurY, int16_t longRegle, int32_t echelle);

// The time to reach the ground, in seconds, computed as the table computes
// it: the ground closes the table at that time.
double DureeChute(int32_t hauteurUm);
// The table of positions of the fall computed for `hauteurUm`: t every
// 0.05 s and the ground at its exact time; x and y in centimetres from the
// release point to the micrometre (the table's own unit), y upwards, so
// negative as the ball falls: "-11,0362".
TTableauPositions TableauChute(const TTablesChute& t, int32_t hauteurUm);
