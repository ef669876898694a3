/*
 * Checks the tables CalculeRoue fills for a rolling wheel, in logical units with Y growing
 * downwards. Rows count from image 1 and a turn takes 21 images, so images 22 and 43 show the
 * wheel as at image 1, further along the road. The fixture computes the tables afresh for each
 * test. The last two tests pass them through VuesDuVelo and TableauRoue, to check the view from
 * the bicycle and the rows in centimetres.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "modules/roue/Roue.h"

namespace {

struct Ligne {
    int image;
    TPointLog a, b, c;
};

class Roue : public ::testing::Test {
protected:
    void SetUp() override { CalculeRoue(t); }
    TTablesRoue t;
};

void ExpectPoint(const TPointLog& vu, const TPointLog& attendu, const char* nom, int image)
{
    EXPECT_EQ(vu.X, attendu.X) << nom << " image " << image;
    EXPECT_EQ(vu.Y, attendu.Y) << nom << " image " << image;
}

TEST_F(Roue, TableValues)
{
    // Image 50 comes 49 steps after the first, two turns and a third: A is 120 degrees past the
    // top, and 8000 - 2000 cos 120° gives its Y of 9000.
    const Ligne lignes[] = {
        {1, {0, 6000}, {0, 9000}, {0, 8000}},
        {2, {1188, 6089}, {304, 8956}, {598, 8000}},
        {11, {6282, 9978}, {5835, 7011}, {5984, 8000}},
        {12, {6284, 9978}, {6731, 7011}, {6582, 8000}},
        {22, {12566, 6000}, {12566, 9000}, {12566, 8000}},
        {43, {25133, 6000}, {25133, 9000}, {25133, 8000}},
        {50, {31054, 9000}, {28456, 7500}, {29322, 8000}},
    };
    for (const Ligne& l : lignes) {
        ExpectPoint(t.TrajA[l.image], l.a, "A", l.image);
        ExpectPoint(t.TrajB[l.image], l.b, "B", l.image);
        ExpectPoint(t.TrajC[l.image], l.c, "C", l.image);
    }
    EXPECT_EQ(t.Rayon, 2000.0);
}

TEST_F(Roue, RimPointComesClosestToTheGroundAtFourImages)
{
    // The largest Y is the lowest point. The half turn falls 10.5 steps after image 1, midway
    // between images 11 and 12, so both share the lowest Y; 32 and 33 do the same a turn later.
    uint16_t bas = 0;
    for (int i = 1; i <= NbImagesRoue; ++i)
        bas = std::max(bas, t.TrajA[i].Y);
    EXPECT_EQ(bas, 9978);
    for (int i = 1; i <= NbImagesRoue; ++i) {
        const bool attendu = i == 11 || i == 12 || i == 32 || i == 33;
        EXPECT_EQ(t.TrajA[i].Y == bas, attendu) << "image " << i;
    }
}

TEST_F(Roue, FullTurnsPutThePointsOnOneVerticalLine)
{
    for (int i : {22, 43}) {
        EXPECT_EQ(t.TrajA[i].X, t.TrajC[i].X) << "image " << i;
        EXPECT_EQ(t.TrajB[i].X, t.TrajC[i].X) << "image " << i;
        EXPECT_LT(t.TrajA[i].Y, t.TrajC[i].Y) << "A above the hub at image " << i;
        EXPECT_GT(t.TrajB[i].Y, t.TrajC[i].Y) << "B below the hub at image " << i;
    }
}

TEST_F(Roue, HubRollsAlongOneLineAndAdvancesEveryImage)
{
    for (int i = 1; i <= NbImagesRoue; ++i)
        EXPECT_EQ(t.TrajC[i].Y, 8000) << "image " << i;
    for (int i = 2; i <= NbImagesRoue; ++i) {
        // A step is 2 pi 2000 / 21, about 598.4 units, and the positions are whole numbers, so
        // neighbours differ by 598 or 599.
        const int pas = t.TrajC[i].X - t.TrajC[i - 1].X;
        EXPECT_TRUE(pas == 598 || pas == 599) << "image " << i << ": " << pas;
    }
}

// Filling b twice shows that a computation takes nothing from what the tables already held.
TEST(RoueRecalcul, ASecondComputationGivesTheSameTables)
{
    TTablesRoue a, b;
    CalculeRoue(a);
    CalculeRoue(b);
    CalculeRoue(b);
    for (int i = 1; i <= NbImagesRoue; ++i) {
        EXPECT_EQ(a.TrajA[i].X, b.TrajA[i].X);
        EXPECT_EQ(a.TrajA[i].Y, b.TrajA[i].Y);
        EXPECT_EQ(a.TrajB[i].X, b.TrajB[i].X);
        EXPECT_EQ(a.TrajB[i].Y, b.TrajB[i].Y);
    }
}

}  // namespace

// From the bicycle the hub stays put and the marked points go round it.
TEST_F(Roue, FromTheBicycleARunsRoundACircleOfTheRadiusAndTheHubStays)
{
    const TTablesRoue v = VuesDuVelo(t);
    // The rows refer to the arrays inside v, so v has to outlive them.
    const struct {
        const std::array<TPointLog, NbImagesRoue + 1>& traj;
        double rayon;
        const char* nom;
    } points[] = {{v.TrajA, 2000, "A"}, {v.TrajB, 1000, "B"}};
    for (int i = 1; i <= NbImagesRoue; ++i) {
        ExpectPoint(v.TrajC[i], {MoyeuVeloX, 8000}, "C", i);
        for (const auto& p : points) {
            // Whole-number coordinates put a point slightly off its true circle, hence the
            // tolerance of one unit.
            const double d = std::hypot(p.traj[i].X - double{MoyeuVeloX}, p.traj[i].Y - 8000.0);
            EXPECT_NEAR(d, p.rayon, 1.0) << p.nom << " image " << i;
        }
    }
    // A starts on top, B below the hub; a quarter of a turn later A is ahead.
    ExpectPoint(v.TrajA[1], {MoyeuVeloX, 6000}, "A", 1);
    ExpectPoint(v.TrajB[1], {MoyeuVeloX, 9000}, "B", 1);
    EXPECT_GT(v.TrajA[6].X, MoyeuVeloX + 1900);
}

TEST_F(Roue, TheTableNamesItsFrameAndFromTheBicycleTakesXFromTheHub)
{
    const TTableauPositions route = TableauRoue(t);
    const TTableauPositions velo = TableauRoue(VuesDuVelo(t), TReferentielRoue::Velo);
    EXPECT_EQ(route.Repere.rfind("Référentiel : route ; ", 0), 0u) << route.Repere;
    EXPECT_EQ(velo.Repere.rfind("Référentiel : vélo ; ", 0), 0u) << velo.Repere;
    EXPECT_EQ(EcritTableau(velo, TFormatTableau::Csv).find("\"x A vu du vélo (cm)\""), 3u + 8u)
        << "after the mark and \"\"Image\";\"";
    EXPECT_EQ(EcritTableau(route, TFormatTableau::Csv).find("\"x A (cm)\""), 3u + 8u);
    ASSERT_EQ(velo.Lignes.size(), 50u);
    for (const TLignePositions& l : velo.Lignes) {
        EXPECT_EQ(l.Valeurs[4], 0.0) << "hub x, image " << l.Image;
        // The hub is 2000 units above the ground, one radius, which the table gives as 35 cm.
        EXPECT_EQ(l.Valeurs[5], 35.0) << "hub y, image " << l.Image;
    }
    // Image 2: A (1188, 6089) and C (598, 8000) by the road: A 590 units ahead of the hub.
    EXPECT_DOUBLE_EQ(velo.Lignes[1].Valeurs[0], 10.32) << "10.325, down to even";
    EXPECT_DOUBLE_EQ(velo.Lignes[1].Valeurs[1], route.Lignes[1].Valeurs[1]);
}
