/*
 * Maps between palette colours, swatch numbers counted from 1, grid cells and points; the table is
 * read row by row, so the number alone gives column and row.
 */
#include "settings/Palette.h"

#include <algorithm>

namespace {
constexpr TColor Palette[NbCouleursPalette] = {
    RGBCouleur(128, 128, 128), RGBCouleur(255, 0, 0),   RGBCouleur(0, 255, 0),   RGBCouleur(255, 255, 0),
    RGBCouleur(0, 0, 255),     RGBCouleur(255, 0, 255), RGBCouleur(0, 255, 255), RGBCouleur(255, 255, 255),
    RGBCouleur(0, 0, 0),       RGBCouleur(128, 0, 0),   RGBCouleur(0, 128, 0),   RGBCouleur(128, 128, 0),
    RGBCouleur(0, 0, 128),     RGBCouleur(128, 0, 128), RGBCouleur(0, 128, 128), RGBCouleur(192, 192, 192),
};
}  // namespace

TColor CouleurPalette(int indice)
{
    // Out of range numbers are held to the ends: 0 gives swatch 1, 20 gives swatch 16.
    return Palette[std::clamp(indice, 1, NbCouleursPalette) - 1];
}

int Preselection(TColor couleur)
{
    int selection = 1;
    // No early exit, so that a later match replaces an earlier one.
    for (int i = 1; i <= NbCouleursPalette; ++i)
        if (Palette[i - 1] == couleur)
            selection = i;
    return selection;
}

int ColonneDe(int indice)
{
    // Numbers start at 1: 9 gives column 0, row 1, but 0 would give column -1.
    return (indice - 1) % ColonnesPalette;
}

int RangeeDe(int indice)
{
    return (indice - 1) / ColonnesPalette;
}

int SelectionApres(int selection, TFleche fleche)
{
    switch (fleche) {
    case TFleche::Droite: return selection <= NbCouleursPalette - 1 ? selection + 1 : selection;
    case TFleche::Gauche: return selection >= 2 ? selection - 1 : selection;
    // Up needs the bottom row: 12 goes to 4, while 4 stays.
    case TFleche::Haut: return selection >= ColonnesPalette + 1 ? selection - ColonnesPalette : selection;
    case TFleche::Bas: return selection <= ColonnesPalette ? selection + ColonnesPalette : selection;
    }
    return selection;
}

int SelectionAuPoint(int x, int y, int largeurZone, int hauteurZone)
{
    const int largeurCase = largeurZone / ColonnesPalette;
    const int hauteurCase = hauteurZone / RangeesPalette;
    // A zone under 8 wide or 2 high has empty cells, which would mean dividing by zero below.
    if (largeurCase <= 0 || hauteurCase <= 0)
        return 1;
    // Within the cells: a zone whose width is no multiple of 8 leaves a strip
    // on the right that belongs to the last column.
    const int colonne = std::min(std::clamp(x, 0, largeurZone - 1) / largeurCase, ColonnesPalette - 1);
    const int rangee = std::min(std::clamp(y, 0, hauteurZone - 1) / hauteurCase, RangeesPalette - 1);
    // In a zone 180 by 50, cells are 22 by 25: point (178, 30) gives column 8, held to 7, and row
    // 1, so 7 + 8 + 1 = 16.
    return colonne + rangee * ColonnesPalette + 1;
}
