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
// Its spin button steps as the projectile's.
inline constexpr TRegleSaisie SaisiePente = {
    .Chiffres = ChiffresPente, .Min = AlphaMin, .Max = AlphaMax, .Texte = SaisieAngle.Texte};

// The picture: the foot of the vertical side 25 pixels from the left and 20
// above the bottom. The designed scale, micrometres a pixel: 1.1 m span the
// height above the ground line.
int32_t EchelleBloc(int16_t largeurCanevas, int16_t hauteurCanevas);
// The foot of the slope, in micrometres right of the vertical side.
int32_t PiedPenteUm(int16_t alpha);

// The foot of the slope stands at least this many pixels left of the
// picture's right edge: room for the body at the foot (4 pixels right of it),
// a free column, and the distance ruler's title "Distance ( cm )" (67 pixels
// in Arial 7 bold) ending 5 pixels before the edge. A foot further right
// would run under the title, or off the picture.
inline constexpr int MargeDroitePente = 78;
// The scale of the slope's picture at `alpha` degrees: the designed one where
// the foot fits by it, else the largest picture in which it fits, so that the
// whole slope and the whole slide are seen at every angle.
int32_t EchellePente(int16_t largeurCanevas, int16_t hauteurCanevas, int16_t alpha);

// Both rulers count centimetres at the picture's scale (micrometres a pixel):
// figures every 20 cm, or every 50, 100, 200 or 500 when they would stand
// closer than FiguresPente pixels apart (the widest, 1100, is 20 wide).
inline constexpr int FiguresPente = 25;
int PasPente(int32_t echelle);
// The distance ruler along the ground line to the right edge, its figures
// stopping as the projectile's do (the last may stand on the edge).
TGraduation GraduationDistancePente(int16_t largeur, int16_t hauteur, int32_t echelle);
// The height ruler up the vertical side to the top edge; 100 stands level
// with the top of the slope, within the rounding of a pixel.
TGraduation GraduationHauteurPente(int16_t hauteur, int32_t echelle);

// The time to slide down, in seconds, computed as the table computes it: the
// foot of the slope closes the table at that time.
double DureeBloc(int16_t alpha);
// The table of positions of the slide computed at `alpha`: t every 0.05 s and
// the foot at its exact time; x and y in metres from the foot of the vertical
// side, y upwards, to the tenth of a millimetre: the first steps move by a few
// millimetres only.
TTableauPositions TableauBloc(const TTablesBalle& t, int16_t alpha);
