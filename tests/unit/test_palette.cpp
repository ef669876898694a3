// The chooser's sixteen swatches: preselection, arrow keys, clicks on the grid.
#include <gtest/gtest.h>

#include "settings/Palette.h"

// Swatches are numbered from 1, and a colour found on none of them gives 1, the grey, so the
// result is a valid swatch number even for a system colour.
TEST(PaletteTest, PreselectsTheSwatchOfTheColourElseGrey)
{
    struct Cas {
        TColor couleur;
        int indice;
    } cas[] = {
        {RGBCouleur(128, 128, 128), 1}, {RGBCouleur(0, 0, 255), 5},    {RGBCouleur(255, 255, 255), 8},
        {RGBCouleur(0, 0, 0), 9},       {RGBCouleur(192, 192, 192), 16},
        {RGBCouleur(18, 52, 86), 1},    // a hand-edited colour
        {clBtnFace, 1},                 // a system colour
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Preselection(c.couleur), c.indice) << c.couleur;
    // The round trip also proves the sixteen colours distinct: with two equal swatches, one of
    // them could not get its own number back.
    for (int i = 1; i <= NbCouleursPalette; ++i)
        EXPECT_EQ(Preselection(CouleurPalette(i)), i);
}

// The swatches lie in two rows of eight, 1 to 8 and 9 to 16. Left and right move by 1 through that
// order, so 8 goes to 9 and back; up and down move by 8. A move that would leave 1 to 16 keeps the
// selection.
TEST(PaletteTest, ArrowsStopAtTheEdgesAndRightWrapsToTheNextRow)
{
    using enum TFleche;
    struct Cas {
        int depuis;
        TFleche fleche;
        int vers;
    } cas[] = {
        {1, Gauche, 1},  {1, Haut, 1},   {1, Droite, 2},  {1, Bas, 9},
        {8, Droite, 9},  {8, Haut, 8},   {8, Bas, 16},    {8, Gauche, 7},
        {9, Gauche, 8},  {9, Bas, 9},    {9, Haut, 1},    {9, Droite, 10},
        {16, Droite, 16}, {16, Bas, 16}, {16, Haut, 8},   {16, Gauche, 15},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SelectionApres(c.depuis, c.fleche), c.vers) << c.depuis << " " << int(c.fleche);
}

// The number is 1 + column + 8 × row, counting both from 0: (57, 29) is column 57 / 28 = 2, row 1,
// hence 11. Points outside are brought to the nearest cell, so (100, 200) keeps column 3 and takes
// row 1: 12.
TEST(PaletteTest, APointSelectsTheSwatchOfItsCell)
{
    // The designed grid: 224 × 56, cells of 28 × 28, swatches 3 pixels inside.
    struct Cas {
        int x, y, indice;
        const char* quoi;
    } cas[] = {
        {14, 14, 1, "on the first swatch"},
        {27, 14, 1, "the gap right of swatch 1"},
        {28, 14, 2, "the gap left of swatch 2"},
        {57, 29, 11, "between rows, just below the middle"},
        {57, 27, 3, "just above it"},
        {223, 55, 16, "the last pixel"},
        {-5, -5, 1, "left of and above the grid"},
        {400, 90, 16, "right of and below it"},
        {100, 200, 12, "below the grid"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(SelectionAuPoint(c.x, c.y, 224, 56), c.indice) << c.quoi;
    // A zone whose width is no multiple of 8: its last strip is the last column.
    EXPECT_EQ(SelectionAuPoint(229, 0, 230, 56), 8);
}
