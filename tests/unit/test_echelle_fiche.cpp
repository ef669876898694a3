// The round scale of a printed picture and the words that state it.
#include <gtest/gtest.h>

#include <cmath>

#include "modules/framework/EchelleFiche.h"

// The extent divided by the width is rounded up to 1, 2, 2.5 or 5 times a power of ten: 90 / 18 =
// 5 is kept, 91 / 18 = 5.06 goes to 10 and 40 / 18 = 2.22 to 2.5. The phrase may change the unit:
// 0.2 m is said as 20 cm.
TEST(EchelleFiche, TheSmallestRoundScaleThatFitsTheWidth)
{
    struct TCas {
        double etendue;
        const char* unite;
        double largeurCm;
        double parCm;
        const char* phrase;
    };
    for (const TCas& c : {TCas{90, "m", 18, 5, "1 cm sur la feuille représente 5 m"},
                          TCas{91, "m", 18, 10, "1 cm sur la feuille représente 10 m"},
                          TCas{40, "cm", 18, 2.5, "1 cm sur la feuille représente 2,5 cm"},
                          TCas{30, "cm", 18, 2, "1 cm sur la feuille représente 2 cm"},
                          TCas{3.6, "m", 18, 0.2, "1 cm sur la feuille représente 20 cm"},
                          TCas{0.45, "m", 18, 0.025, "1 cm sur la feuille représente 2,5 cm"},
                          TCas{1700, "cm", 17, 100, "1 cm sur la feuille représente 1 m"},
                          TCas{45000, "m", 18, 2500, "1 cm sur la feuille représente 2,5 km"},
                          TCas{0.09, "m", 18, 0.005, "1 cm sur la feuille représente 5 mm"}}) {
        SCOPED_TRACE(c.etendue);
        const TEchelleFiche e = ChoisitEchelle(c.etendue, c.unite, c.largeurCm);
        EXPECT_NEAR(e.ParCm, c.parCm, c.parCm * 1e-12);
        EXPECT_NEAR(e.LargeurCm, c.etendue / c.parCm, 1e-9);
        EXPECT_EQ(PhraseEchelle(e), c.phrase);
    }
    // An extent that is zero, negative or not finite has no scale, and ParCm = 0 says so.
    for (double etendue : {0.0, -1.0, double(NAN), double(INFINITY)})
        EXPECT_EQ(ChoisitEchelle(etendue, "m", 18).ParCm, 0) << etendue;
    EXPECT_EQ(ChoisitEchelle(10, "m", 0).ParCm, 0);

    // 5,2 m fills 52 % of 18 cm at 1 cm for 50 cm, 73 % of 25,7 cm at 1 cm for 25 cm.
    const TEchelleFiche couchee = ChoisitEchelle(5.2, "m", {18, 25.7});
    EXPECT_EQ(couchee.PapierCm, 25.7);
    EXPECT_DOUBLE_EQ(couchee.ParCm, 0.25);
    // Upright, 4.5 / 18 = 0.25 is already round; lying, 4.5 / 25.7 goes up to 0.2 and fills 22.5
    // of the 25.7 cm.
    EXPECT_EQ(ChoisitEchelle(4.5, "m", {18, 25.7}).PapierCm, 18) << "a whole width upright";
    EXPECT_EQ(ChoisitEchelle(0, "m", {18, 25.7}).ParCm, 0);
}

// Over nine decades, every scale is round, fits and fills more than half the
// width; the better of an A4 page's two widths 70 % at least.
TEST(EchelleFiche, EveryExtentGetsARoundScaleThatFits)
{
    // Steps of 1.3 % give about 1600 extents, close enough together to meet both sides of each
    // jump between scales.
    for (double etendue = 1e-3; etendue < 1e6; etendue *= 1.013) {
        const TEchelleFiche meilleure = ChoisitEchelle(etendue, "m", {18, 25.7});
        EXPECT_GE(meilleure.LargeurCm, 0.7 * meilleure.PapierCm) << etendue;
        EXPECT_LE(meilleure.LargeurCm, meilleure.PapierCm * (1 + 1e-9)) << etendue;
        const TEchelleFiche e = ChoisitEchelle(etendue, "m", 18);
        // p is the power of ten in ParCm and m what remains. The 1e-9 keeps a logarithm a hair
        // under a whole number from giving the power below, and m = 10.
        const double p = std::pow(10.0, std::floor(std::log10(e.ParCm) + 1e-9));
        const double m = e.ParCm / p;
        EXPECT_TRUE(std::abs(m - 1) < 1e-9 || std::abs(m - 2) < 1e-9 || std::abs(m - 2.5) < 1e-9 ||
                    std::abs(m - 5) < 1e-9)
            << etendue << " : " << e.ParCm;
        EXPECT_LE(e.LargeurCm, 18 * (1 + 1e-9)) << etendue;
        // Neighbouring scales differ by a factor of 2 at most, as from 2.5 to 5, so rounding up
        // leaves more than half the width filled.
        EXPECT_GT(e.LargeurCm, 9) << etendue;
    }
}

TEST(EchelleFiche, LengthsInTheUnitThatWritesThemBest)
{
    // 0.025 m would read as a small fraction, so it becomes 2,5 cm, with a decimal comma.
    EXPECT_EQ(LongueurEcrite(0.025, "m"), "2,5 cm");
    EXPECT_EQ(LongueurEcrite(500, "cm"), "5 m");
    EXPECT_EQ(LongueurEcrite(2.5, "m"), "2,5 m");
    EXPECT_EQ(LongueurEcrite(0.2, "cm"), "2 mm");
    EXPECT_EQ(LongueurEcrite(1000, "m"), "1 km");
    EXPECT_EQ(LongueurEcrite(12.125, "m"), "12,125 m");
}
