// The free fall's table, height box and cursor read-out.
#include <gtest/gtest.h>

#include "modules/chute/Chute.h"

TEST(Chute, EntryCountsAndTheTableAt120Centimetres)
{
    // Heights are in micrometres and Y runs downward from zero. The ground is an entry added after
    // the whole steps: 120 cm takes 0.495 s, or 9.9 steps of 0.05 s, so entries 1 to 10 cover
    // steps 0 to 9 and entry 11 is the ground.
    struct Cas {
        int32_t hauteur;
        int16_t nb;
    } cas[] = {{500000, 8}, {1200000, 11}, {3000000, 17}};
    for (const Cas& c : cas) {
        TTablesChute t;
        CalculeChute(t, c.hauteur);
        EXPECT_EQ(t.NbImages, c.nb) << c.hauteur;
        EXPECT_EQ(t.Positions[c.nb].Y, -c.hauteur) << "the last entry is the ground";
    }
    // Products in plain double precision would make the fourth -110363.
    TTablesChute t;
    CalculeChute(t, 1200000);
    // The even entries fall on halves in exact arithmetic, 12262.5 for the second and 110362.5 for
    // the fourth, so the last digit depends on the precision of the products before rounding.
    const int32_t attendus[] = {0,        -12263,  -49050,  -110362, -196200, -306562,
                                -441450, -600862, -784800, -993262, -1200000};
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(t.Positions[i].Y, attendus[i - 1]) << "entry " << i;
        EXPECT_EQ(t.Positions[i].X, 0);
    }
}

TEST(Chute, HeightsTheSettingsNeverGiveStayInsideTheTable)
{
    // Unbounded, a fall of 2147 m would last 20.9 s and need some 420 entries. The lowest value is
    // written as a subtraction because 2147483648 does not fit an int.
    for (int32_t h : {0, -5, 1, 200000000, 2147483647, -2147483647 - 1}) {
        TTablesChute t;
        CalculeChute(t, h);
        EXPECT_GE(t.NbImages, 1) << h;
        EXPECT_LE(t.NbImages, NbPositionsChute) << h;
    }
}

TEST(Chute, TheHeightBoxShowsTheValueUsed)
{
    EXPECT_EQ(TexteHauteur(1200000), " 120 cm");
    EXPECT_EQ(TexteHauteur(750000), " 75 cm");
    EXPECT_EQ(TexteHauteur(1594500), " 159 cm") << "whole centimetres";
}

TEST(Chute, TheCursorReadOut)
{
    // The cursor is a pixel row and the release point is row 20, so row 120 is 100 × 3986
    // micrometres down, or 39.86 cm. A row of -1 means no cursor, which has a text different from
    // a row off the ruler.
    struct Cas {
        int32_t curseur;
        const char* texte;
    } cas[] = {
        {120, "Curseur : 39.9 cm    "},  // 100 pixels below the release point
        {20, "Curseur : 0.0 cm    "},
        {19, "Curseur hors règle "},
        {20 + 301 + 1, "Curseur hors règle "},
        {-1, "Curseur absent       "},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteCurseur(c.curseur, 301, 3986), c.texte) << c.curseur;
    EXPECT_EQ(EchelleChute(1200000, 301), 3986);
    EXPECT_EQ(LongRegle(336), 301);
}
