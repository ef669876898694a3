/*
 * Checks the wording of a usage time and the frames of an animation that types its text character
 * by character. No window or clock is involved: one opening call to Avance, then pairs of Tic and
 * Avance, after which Ecran gives the visible lines. Pauses and scrolling are therefore exact
 * counts of ticks, and the expected frames hold only for that order of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessory/About.h"

namespace {

using V = std::vector<std::string>;

TEST(About, TheUsageLine)
{
    // The minutes are split by 60 and the rest padded to two digits: 125 gives 2 h and 5, written
    // 05; INT32_MAX is 35791394 × 60 + 7. A negative total reads as zero.
    const struct {
        int32_t minutes;
        const char* ligne;
    } cas[] = {
        {0, " Temps total d'utilisation : 0 h 00 mn"},
        {125, " Temps total d'utilisation : 2 h 05 mn"},
        {600, " Temps total d'utilisation : 10 h 00 mn"},
        {6005, " Temps total d'utilisation : 100 h 05 mn"},
        {INT32_MAX, " Temps total d'utilisation : 35791394 h 07 mn"},
        {-30, " Temps total d'utilisation : 0 h 00 mn"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LigneUsage(c.minutes), c.ligne) << c.minutes;
    EXPECT_EQ(DeuxChiffres(9), "09");
    EXPECT_EQ(DeuxChiffres(10), "10");
}

// A tick as the box runs it: the timer's step, then the frame.
V Tic(TAnimationAbout& a, int lh = 10, int hauteur = 1000)
{
    a.Tic();
    a.Avance(lh, hauteur);
    return a.Ecran();
}

TEST(About, TypesOneCharacterATickWithABlinkingCursor)
{
    // The é takes two bytes in UTF-8 but must appear in one tick, or half a character would be
    // shown. The cursor is seen on odd ticks, counted from the opening frame.
    TAnimationAbout a({"", "Aé", "", "CLS   ", "   "});
    a.Avance(10, 1000);  // the first frame, at the opening
    EXPECT_EQ(a.Ecran(), (V{"", "A"}));
    EXPECT_EQ(Tic(a), (V{"", "Aé_"}));
    EXPECT_EQ(Tic(a), (V{"", "Aé", ""}));
    EXPECT_EQ(Tic(a), (V{"", "Aé", "", "C_"}));
    EXPECT_EQ(Tic(a), (V{"", "Aé", "", "CL"}));
    EXPECT_EQ(Tic(a), (V{"", "Aé", "", "CLS_"}));

    // "CLS" stays 100 ticks, the cursor blinking on.
    for (int i = 1; i < 100; ++i) {
        const V ecran = Tic(a);
        ASSERT_EQ(ecran.back(), i % 2 ? "CLS" : "CLS_") << i;
        ASSERT_EQ(a.Pause, i);
    }
    EXPECT_EQ(Tic(a).back(), "CLS _");
    EXPECT_EQ(a.Pause, 0);
    EXPECT_EQ(Tic(a).back(), "CLS  ");
    EXPECT_EQ(Tic(a).back(), "CLS   _");
    EXPECT_EQ(Tic(a), (V{"", "Aé", "", "CLS   ", " "}));
    Tic(a);
    Tic(a);
    // Past the last entry the screen clears and the text starts again.
    EXPECT_EQ(Tic(a), V{"_"});
    EXPECT_EQ(a.Ligne, 0);
    EXPECT_EQ(Tic(a), (V{"", "A"}));
}

TEST(About, ScrollsWhenFullAndTheLogoRisesOut)
{
    // 62 pixels of screen, 10 a line: three lines fit between the margins of 16.
    TAnimationAbout a({"a", "b", "c", "d", "e"});
    a.Avance(10, 62);
    EXPECT_EQ(Tic(a, 10, 62), (V{"a", "b_"}));
    EXPECT_EQ(Tic(a, 10, 62), (V{"a", "b", "c"}));
    EXPECT_EQ(Tic(a, 10, 62), (V{"b", "c", "d_"}));
    EXPECT_EQ(a.Premier, 1);
    EXPECT_EQ(Tic(a, 10, 62), (V{"c", "d", "e"}));

    const struct {
        int16_t premier;
        int lh, hauteurLogo, rangs;
    } cas[] = {
        {0, 10, 25, 25}, {1, 10, 25, 15}, {2, 10, 25, 5}, {3, 10, 25, 0}, {9, 10, 500, 410}, {10, 10, 500, 0},
    };
    for (const auto& c : cas) {
        // Each line scrolled off takes lh rows from the logo, never below zero: 25 - 2 × 10 = 5.
        // At Premier 10 the result is 0 although 500 - 100 leaves 400, so the number of scrolled
        // lines has its own limit.
        a.Premier = c.premier;
        EXPECT_EQ(a.RangsLogo(c.lh, c.hauteurLogo), c.rangs) << c.premier;
    }
}

TEST(About, AMissingTextShowsNothing)
{
    TAnimationAbout a;
    a.Avance(10, 1000);
    a.Tic();
    EXPECT_TRUE(a.Ecran().empty());
}

}  // namespace
