#pragma once
// The colour chooser's sixteen swatches, two rows of eight indexed 1 to 16,
// and how a click or an arrow key moves the selection over them.
#include "platform/Couleur.h"

inline constexpr int NbCouleursPalette = 16;
inline constexpr int ColonnesPalette = 8;
inline constexpr int RangeesPalette = 2;

// The colour of swatch 1..16.
TColor CouleurPalette(int indice);
// The swatch preselected for a colour: the last one of that colour, else 1 (grey).
int Preselection(TColor couleur);

int ColonneDe(int indice);  // 0..7
int RangeeDe(int indice);   // 0 or 1

enum class TFleche { Gauche, Droite, Haut, Bas };
// The selection after an arrow key; at the grid's edge it stays. Right from 8
// goes on to 9, the start of the bottom row, and Left from 9 back to 8.
int SelectionApres(int selection, TFleche fleche);

// The swatch of the cell under a point of a grid of that size, the point first
// held inside the grid: a click between two swatches selects its cell's.
int SelectionAuPoint(int x, int y, int largeurZone, int hauteurZone);
