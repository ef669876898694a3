// The projectile's and the slope's tables and figures.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "modules/balle/Balle.h"
#include "modules/bloc/Bloc.h"

namespace {
using Entree = std::pair<int, TPoint32>;
}

// The positions are in millimetres, one entry every 0.05 s, counted from 1. At 30 m/s and 45° the
// shell moves 21.213 × 0.05 = 1.061 m sideways per step, hence 1061 in entry 2.
TEST(Balle, FlightsAndTheirFigures)
{
    const struct {
        int16_t v0, alpha;
        int16_t nb;
        std::vector<Entree> entrees;
        const char *distance, *hauteur, *temps;
    } cas[] = {
        {30, 45, 87, {{1, {0, 0}}, {2, {1061, 1048}}, {3, {2121, 2072}}, {86, {90156, 1560}}, {87, {91743, 0}}},
         "91.7", "22.9", "4.3"},
        {30, 90, 123, {{1, {0, 0}}, {123, {0, 0}}}, "0.0", "45.9", "6.1"},
        {20, 30, 41, {{41, {35312, 0}}}, "35.3", "5.1", "2.0"},
        {5, 5, 2, {{1, {0, 0}}, {2, {443, 0}}}, "0.4", "0.0", "0.1"},
        {30, 0, 1, {{1, {0, 0}}}, "0.0", "0.0", "0.0"},
    };
    // The count is the number of whole steps in the flight plus one, and the last entry is put on
    // the landing point. At 45° the flight lasts 4.325 s, or 86.5 steps, so entry 87 holds the
    // range, 900 / 9.81 = 91.743 m, with Y at 0.
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.v0) + " m/s at " + std::to_string(c.alpha) + "°");
        TTablesBalle t;
        CalculeBalle(t, c.v0, c.alpha);
        ASSERT_EQ(t.NbImages, c.nb);
        for (const auto& [i, p] : c.entrees) {
            EXPECT_EQ(t.Positions[i].X, p.X) << "entry " << i;
            EXPECT_EQ(t.Positions[i].Y, p.Y) << "entry " << i;
        }
        for (int i = 1; c.alpha == 90 && i <= t.NbImages; ++i)
            EXPECT_EQ(t.Positions[i].X, 0) << "straight up, entry " << i;
        EXPECT_EQ(t.Infos[0], "Angle de tir : " + std::to_string(c.alpha) + "° ");
        EXPECT_EQ(t.Infos[1], "Vitesse initiale : " + std::to_string(c.v0) + " m/s ");
        EXPECT_EQ(t.Infos[2], "Distance atteinte : " + std::string(c.distance) + " m ");
        EXPECT_EQ(t.Infos[3], "Hauteur atteinte : " + std::string(c.hauteur) + " m ");
        EXPECT_EQ(t.Infos[4], "Temps de vol : " + std::string(c.temps) + " s ");
    }
}

TEST(Balle, AnglesTheBoxesNeverGiveStayInsideTheTable)
{
    // A negative sine gives a negative flight time, -6.1 s at -90°, which taken as a count would
    // fall below 1. Just the bounds are checked here, since these angles have no agreed figures.
    for (const int16_t alpha : {int16_t{-90}, int16_t{-1}, int16_t{91}, int16_t{180}, int16_t{32767}}) {
        TTablesBalle t;
        CalculeBalle(t, 30, alpha);
        EXPECT_GE(t.NbImages, 1) << alpha;
        EXPECT_LE(t.NbImages, NbPositionsBalle) << alpha;
    }
}

TEST(Balle, BoxTextsAndTheThirtyCharacterCut)
{
    EXPECT_EQ(TexteVitesse(30), " 30 m/s");
    EXPECT_EQ(TexteAngle(45), " 45 °");
    // The cut counts characters, not bytes: the ° is the thirtieth character and stays whole,
    // although the kept text is 31 bytes long.
    EXPECT_EQ(Coupe30(std::string(29, 'a') + "°bc"), std::string(29, 'a') + "°");
    EXPECT_EQ(Coupe30("Angle de tir : 45° "), "Angle de tir : 45° ");
    // This agrees with 100 m over the 392 pixels right of the ruler's origin: 100000 / 392 = 255.1
    // millimetres a pixel.
    EXPECT_EQ(EchelleBalle(417, 193), 255);
}

// The same table as the projectile's, but in micrometres, for a block released 1 m up a slope
// without friction. At 30° it has slid 0.5 × 4.905 × 0.05² = 6.13 mm after one step, which is 5310
// across and 3066 down.
TEST(Bloc, SlidesDownTheSlope)
{
    const struct {
        int16_t alpha;
        int16_t nb;
        std::vector<Entree> entrees;
    } cas[] = {
        {30, 19, {{1, {0, 1000000}}, {2, {5310, 996934}}, {3, {21239, 987738}}, {18, {1534537, 114034}},
                  {19, {1732051, 0}}}},
        {45, 13, {{2, {6131, 993869}}, {13, {1000000, 0}}}},
        {90, 10, {{1, {0, 1000000}}, {10, {0, 0}}}},
        {5, 104, {{104, {11430052, 0}}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.alpha) + "°");
        TTablesBalle t;
        CalculeBloc(t, c.alpha);
        ASSERT_EQ(t.NbImages, c.nb);
        for (const auto& [i, p] : c.entrees) {
            EXPECT_EQ(t.Positions[i].X, p.X) << "entry " << i;
            EXPECT_EQ(t.Positions[i].Y, p.Y) << "entry " << i;
        }
        for (int i = 1; c.alpha == 90 && i <= t.NbImages; ++i)
            EXPECT_EQ(t.Positions[i].X, 0) << "a free fall down the vertical side, entry " << i;
        EXPECT_EQ(t.Infos[0], "Angle de tir : " + std::to_string(c.alpha) + "° ");
        // A block released at rest has no initial speed to show, so this text stays empty while
        // the others keep their places.
        EXPECT_EQ(t.Infos[1], "");
        EXPECT_EQ(t.Infos[3], "Hauteur atteinte : 1.0 m ");
    }
    // The slope's own figures: its length on the ground and the time down.
    TTablesBalle t;
    CalculeBloc(t, 30);
    EXPECT_EQ(t.Infos[2], "Distance atteinte : 1.7 m ");
    EXPECT_EQ(t.Infos[4], "Temps de vol : 0.9 s ");
    // This agrees with 1.1 m over the 173 rows above the origin: 1100000 / 173 = 6358.4
    // micrometres a pixel.
    EXPECT_EQ(EchelleBloc(417, 193), 6358);
    EXPECT_EQ(PiedPenteUm(30), 1732051);
}
