/*
 * Pins the precomputed images of a rolling-free turn of a disc: the paths of three points and the
 * ends of two arcs. CalculeDisque fills one table, indexed from 1, and the tests compare chosen
 * images with fixed values, then check the symmetries that hold over the whole turn.
 */
#include <gtest/gtest.h>

#include "modules/disque/Disque.h"

namespace {

// One expected image. The points a and b are absolute positions, while the four arc ends are
// offsets from the centre (15000, 8000), about 6000 long.
struct Ligne {
    int image;
    TPointLog a, b;
    TVecteurLog extDebut, extFin, intDebut, intFin;
};

class Disque : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so every one starts from a freshly computed table.
    void SetUp() override { CalculeDisque(t); }
    TTablesDisque t;
};

TEST_F(Disque, TableValues)
{
    // The step is 360 / 40 = 9°. A lies 5700 from the centre, so image 2 has X = 15000 + 5700 ×
    // cos 9° = 20630 and Y = 8000 - 5700 × sin 9° = 7108. Image 11 is a quarter turn and image 21
    // a half turn, where the offsets change sign.
    const Ligne lignes[] = {
        {1, {20700, 8000}, {15000, 5000}, {-5456, -2497}, {5456, 2497}, {0, 6000}, {-4304, 4180}},
        {2, {20630, 7108}, {14531, 5037}, {-4998, -3320}, {4998, 3320}, {-939, 5926}, {-4905, 3455}},
        {11, {15000, 2300}, {12000, 8000}, {2497, -5456}, {-2497, 5456}, {-6000, 0}, {-4180, -4304}},
        {21, {9300, 8000}, {15000, 11000}, {5456, 2497}, {-5456, -2497}, {0, -6000}, {4304, -4180}},
        {41, {20700, 8000}, {15000, 5000}, {-5456, -2497}, {5456, 2497}, {0, 6000}, {-4304, 4180}},
    };
    auto point = [](const TPointLog& vu, const TPointLog& attendu, const char* nom, int image) {
        EXPECT_EQ(vu.X, attendu.X) << nom << " image " << image;
        EXPECT_EQ(vu.Y, attendu.Y) << nom << " image " << image;
    };
    auto vecteur = [](const TVecteurLog& vu, const TVecteurLog& attendu, const char* nom, int image) {
        EXPECT_EQ(vu.X, attendu.X) << nom << " image " << image;
        EXPECT_EQ(vu.Y, attendu.Y) << nom << " image " << image;
    };
    for (const Ligne& l : lignes) {
        point(t.TrajA[l.image], l.a, "TrajA", l.image);
        point(t.TrajB[l.image], l.b, "TrajB", l.image);
        point(t.TrajC[l.image], {15000, 8000}, "TrajC", l.image);
        vecteur(t.ArcExtDebut[l.image], l.extDebut, "ArcExtDebut", l.image);
        vecteur(t.ArcExtFin[l.image], l.extFin, "ArcExtFin", l.image);
        vecteur(t.ArcIntDebut[l.image], l.intDebut, "ArcIntDebut", l.image);
        vecteur(t.ArcIntFin[l.image], l.intFin, "ArcIntFin", l.image);
    }
}

TEST_F(Disque, OneTurnInFortyOneImages)
{
    EXPECT_EQ(t.NbImages, 41);
    EXPECT_EQ(t.Rayon, 6000.0);
    // Image 41 is 40 steps after image 1, a full turn. The match is exact, without tolerance, so
    // that rounding leaves no jump between the two.
    const int n = t.NbImages;
    EXPECT_EQ(t.TrajA[n].X, t.TrajA[1].X);
    EXPECT_EQ(t.TrajA[n].Y, t.TrajA[1].Y);
    EXPECT_EQ(t.TrajB[n].X, t.TrajB[1].X);
    EXPECT_EQ(t.TrajB[n].Y, t.TrajB[1].Y);
    for (auto* arc : {&t.ArcExtDebut, &t.ArcExtFin, &t.ArcIntDebut, &t.ArcIntFin}) {
        EXPECT_EQ((*arc)[n].X, (*arc)[1].X);
        EXPECT_EQ((*arc)[n].Y, (*arc)[1].Y);
    }
}

TEST_F(Disque, CentreNeverMoves)
{
    for (int i = 1; i <= t.NbImages; ++i) {
        EXPECT_EQ(t.TrajC[i].X, 15000) << "image " << i;
        EXPECT_EQ(t.TrajC[i].Y, 8000) << "image " << i;
    }
}

TEST_F(Disque, RimHalfCircleEndsOppositeWhereItStarts)
{
    // Start and end half a turn apart: each end is the other's mirror through the centre.
    for (int i = 1; i <= t.NbImages; ++i) {
        // The exact mirror also requires rounding that is symmetric about zero: rounding down
        // would set the two ends one unit apart wherever a coordinate is not whole.
        EXPECT_EQ(t.ArcExtFin[i].X, -t.ArcExtDebut[i].X) << "image " << i;
        EXPECT_EQ(t.ArcExtFin[i].Y, -t.ArcExtDebut[i].Y) << "image " << i;
    }
}

}  // namespace
