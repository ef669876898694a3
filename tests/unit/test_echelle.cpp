/*
 * Checks the arithmetic that takes logical lengths to pixels. EchelleLargeur30000 derives a
 * divisor from a canvas width, TEchelle divides by it and keeps 16 bits, and Arrondi rounds long
 * doubles to 32 bits. Values that do not fit wrap around instead of being clamped.
 */
#include <gtest/gtest.h>

#include <limits>

#include "modules/framework/Echelle.h"
#include "platform/Entiers.h"

namespace {

TEST(EnPixels, TruncatesTowardZero)
{
    const TEchelle e{64};
    // Division drops the fraction on both sides of zero: 12000 / 64 = 187.5 gives 187, and -100 /
    // 64 = -1.56 gives -1, where rounding down would give -2.
    const struct {
        int32_t logique;
        int16_t pixels;
    } cas[] = {
        {10000, 156}, {12000, 187}, {8000, 125}, {-100, -1}, {63, 0}, {-63, 0}, {-64, -1}, {0, 0},
    };
    for (const auto& c : cas)
        EXPECT_EQ(e.EnPixels(c.logique), c.pixels) << c.logique;
}

TEST(EnPixels, KeepsTheLowSixteenBitsOfALargeQuotient)
{
    EXPECT_EQ(TEchelle{1}.EnPixels(65536 + 5), 5);
    EXPECT_EQ(TEchelle{1}.EnPixels(40000), 40000 - 65536);
    EXPECT_EQ(TEchelle{2}.EnPixels(140000), 70000 - 65536);
    EXPECT_EQ(TEchelle{1}.EnPixels(-32769), 32767);
}

TEST(EnPixels, NeverTrapsOnADegenerateDivisor)
{
    EXPECT_EQ(TEchelle{0}.EnPixels(1000), 0);
    // The quotient 2^31 does not fit an int32_t, and such a division in 32 bits is undefined in
    // C++, as is a division by zero.
    const int32_t plusPetit = std::numeric_limits<int32_t>::min();
    EXPECT_EQ(TEchelle{-1}.EnPixels(plusPetit), 0);  // 2^31 keeps its low 16 bits: 0
}

TEST(EchelleLargeur30000, CanvasWidths)
{
    const struct {
        int16_t largeur;
        int32_t echelle;
    } cas[] = {{467, 64}, {382, 78}, {600, 50}, {800, 37}, {30000, 1}, {30001, 0}, {-467, -64}};
    for (const auto& c : cas)
        EXPECT_EQ(EchelleLargeur30000(c.largeur), c.echelle) << c.largeur;
    // Just a nonzero result is required for a width of zero; its value is left open. A width over
    // 30000 does give 0, a divisor that EnPixels must accept.
    EXPECT_NE(EchelleLargeur30000(0), 0);
}

TEST(Arrondi, HalvesGoToEven)
{
    const struct {
        long double x;
        int32_t r;
    } cas[] = {{0.5L, 0}, {1.5L, 2}, {2.5L, 2}, {-2.5L, -2}, {-0.5L, 0}, {3.4999L, 3}, {-3.5001L, -4}};
    for (const auto& c : cas)
        EXPECT_EQ(Arrondi(c.x), c.r) << static_cast<double>(c.x);
}

TEST(Arrondi, OutOfRangeKeepsTheLowThirtyTwoBits)
{
    // Multiples of 2^32 drop out, so 2^32 + 7 leaves 7 and -2^32 - 1 leaves -1. Infinity and NaN
    // have no such remainder and give 0.
    EXPECT_EQ(Arrondi(4294967296.0L + 7), 7);
    EXPECT_EQ(Arrondi(2147483648.0L), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Arrondi(-4294967297.0L), -1);
    EXPECT_EQ(Arrondi(std::numeric_limits<long double>::infinity()), 0);
    EXPECT_EQ(Arrondi(std::numeric_limits<long double>::quiet_NaN()), 0);
    EXPECT_EQ(Arrondi(0x1p70L + 0x1p31L + 0.4L), std::numeric_limits<int32_t>::min());  // past 64 bits too
}

}  // namespace
