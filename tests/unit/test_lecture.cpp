/*
 * These tests fix how an image number moves through a series numbered from 1 to its count: by step
 * rule, by playback tick and by a change of the count. The rule tests go mostly through Pas, which
 * feeds each result back in as the next position, so an expected vector is a whole walk. The
 * playback tests put a TLecture in a known state, call its methods in order and check NumImage
 * along with the Playing flag, because a tick may stop playback without moving. Two tables check
 * the mapping between intervals and item numbers in both directions.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modules/framework/Lecture.h"

namespace {

// The images shown by pressing a step button `fois` times from `depart`.
std::vector<int> Pas(TRegle regle, bool avant, int depart, int nb, bool loop, int fois)
{
    // The start image is left out: vus holds the position after each press, so 48 of 50 pressed
    // three times gives 49, 50, 50.
    std::vector<int> vus;
    // The cast narrows without a check, so depart and nb must fit in 16 bits.
    int16_t n = static_cast<int16_t>(depart);
    for (int k = 0; k < fois; ++k) {
        n = avant ? ImageSuivante(regle, n, static_cast<int16_t>(nb), loop)
                  : ImagePrecedente(regle, n, static_cast<int16_t>(nb), loop);
        vus.push_back(n);
    }
    return vus;
}

using V = std::vector<int>;

TEST(Regles, OneImageWrapping)
{
    const auto r = TRegle::UneImageBouclee;
    EXPECT_EQ(Pas(r, true, 48, 50, false, 3), (V{49, 50, 50}));
    // The wrap uses up a press of its own: 49 goes to 50, then 1, then 2.
    EXPECT_EQ(Pas(r, true, 49, 50, true, 3), (V{50, 1, 2}));
    EXPECT_EQ(Pas(r, false, 2, 50, false, 2), (V{1, 1}));
    EXPECT_EQ(Pas(r, false, 2, 50, true, 3), (V{1, 50, 49}));
}

TEST(Regles, OddImages)
{
    const auto r = TRegle::ImagesImpaires;
    // The loop gives the 20 odd numbers from 3 to 41, and the wrap to 1 makes 21, which must equal
    // the number of presses below.
    V impairs;
    for (int i = 3; i <= 41; i += 2)
        impairs.push_back(i);
    impairs.push_back(1);
    EXPECT_EQ(Pas(r, true, 1, 41, true, 21), impairs);
    EXPECT_EQ(Pas(r, true, 39, 41, false, 2), (V{41, 41}));
    // An even start moves to the next odd image, not two further: 4 gives 5, then 7.
    EXPECT_EQ(Pas(r, true, 4, 41, false, 2), (V{5, 7}));
    EXPECT_EQ(Pas(r, true, 40, 41, false, 1), (V{41}));
    EXPECT_EQ(Pas(r, true, 39, 40, false, 1), (V{40}));  // an even last image is still reached

    EXPECT_EQ(Pas(r, false, 6, 41, false, 3), (V{5, 3, 1}));
    EXPECT_EQ(Pas(r, false, 2, 41, false, 1), (V{1}));
    EXPECT_EQ(Pas(r, false, 1, 41, true, 2), (V{41, 39}));
    EXPECT_EQ(Pas(r, false, 1, 41, false, 1), (V{1}));
}

TEST(Regles, MultiplesOfFive)
{
    const auto r = TRegle::MultiplesDeCinq;
    // Image 1 and the last image are stops too, though not multiples of five: 20 leads to 23, and
    // the wrap lands on 1, not 5.
    EXPECT_EQ(Pas(r, true, 1, 23, true, 6), (V{5, 10, 15, 20, 23, 1}));
    EXPECT_EQ(Pas(r, true, 20, 23, false, 2), (V{23, 23}));
    EXPECT_EQ(Pas(r, true, 7, 23, false, 1), (V{10}));

    // Going back from 23 reaches the multiple just below, 20, and the step below 5 ends on 1
    // because there is no image 0.
    EXPECT_EQ(Pas(r, false, 23, 23, false, 5), (V{20, 15, 10, 5, 1}));
    EXPECT_EQ(Pas(r, false, 12, 23, false, 1), (V{10}));
    EXPECT_EQ(Pas(r, false, 3, 23, false, 1), (V{1}));
    EXPECT_EQ(Pas(r, false, 1, 23, true, 2), (V{23, 20}));
    EXPECT_EQ(Pas(r, false, 1, 23, false, 1), (V{1}));
}

TEST(Regles, OneImageBoundedNeverWraps)
{
    const auto r = TRegle::UneImageBornee;
    // The expected walks are the same for both values of loop, so this rule must ignore it.
    for (bool loop : {false, true}) {
        EXPECT_EQ(Pas(r, true, 15, 17, loop, 3), (V{16, 17, 17}));
        EXPECT_EQ(Pas(r, false, 2, 17, loop, 2), (V{1, 1}));
    }
}

TEST(Regles, SingleImageAndBadInputStayInRange)
{
    const TRegle regles[] = {TRegle::UneImageBouclee, TRegle::ImagesImpaires, TRegle::MultiplesDeCinq,
                             TRegle::UneImageBornee};
    for (TRegle r : regles) {
        for (bool loop : {false, true}) {
            EXPECT_EQ(ImageSuivante(r, 1, 1, loop), 1);
            EXPECT_EQ(ImagePrecedente(r, 1, 1, loop), 1);
            // Two positions lie below the range, and 32767 is the largest int16_t, where adding a
            // step no longer fits in 16 bits.
            for (int16_t n : {int16_t{-5}, int16_t{0}, int16_t{32767}}) {
                for (int16_t nb : {int16_t{0}, int16_t{41}, int16_t{-3}}) {
                    // A count below 1 is taken as a series of one image, which leaves 1 as the
                    // sole accepted result.
                    const int16_t plafond = nb < 1 ? int16_t{1} : nb;
                    const int16_t s = ImageSuivante(r, n, nb, loop);
                    const int16_t p = ImagePrecedente(r, n, nb, loop);
                    EXPECT_TRUE(s >= 1 && s <= plafond) << n << "/" << nb << " -> " << s;
                    EXPECT_TRUE(p >= 1 && p <= plafond) << n << "/" << nb << " -> " << p;
                }
            }
        }
    }
}

TEST(Ips, ItemOfAnInterval)
{
    // Intervals without an item of their own, here 75 and 0, share item 3 with 50.
    const struct {
        int16_t ips;
        int item;
    } cas[] = {{400, 0}, {200, 1}, {100, 2}, {50, 3}, {75, 3}, {0, 3}};
    for (const auto& c : cas)
        EXPECT_EQ(ItemIps(c.ips), c.item) << c.ips;
}

TEST(Ips, IntervalOfAnItem)
{
    EXPECT_EQ(IpsItem(0, 75), 400);
    EXPECT_EQ(IpsItem(1, 75), 200);
    EXPECT_EQ(IpsItem(2, 75), 100);
    EXPECT_EQ(IpsItem(3, 75), 50);
    // The second argument is the result for an item outside 0 to 3. The two mappings are not exact
    // inverses: 75 gives item 3, which gives back 50.
    EXPECT_EQ(IpsItem(-1, 75), 75);
    EXPECT_EQ(IpsItem(4, 75), 75);
}

// A wheel-like series of 50 images.
class Lecture : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so flags and positions never carry
    // over from one to the next.
    void SetUp() override
    {
        l.NbImages = 50;
        l.NumImage = 1;
    }
    TLecture l;
};

TEST_F(Lecture, PoseSetsAndClearsOneFlag)
{
    l.Pose(Flag::TraceB, true);
    l.Pose(Flag::Loop, true);
    // Comparing the whole flag word, not single bits, also shows that no other flag was set or
    // lost.
    EXPECT_EQ(l.PlayFlags, Flag::TraceB | Flag::Loop);
    l.Pose(Flag::TraceB, false);
    EXPECT_EQ(l.PlayFlags, Flag::Loop);
    EXPECT_TRUE(l.Loop());
    EXPECT_FALSE(l.Trace(Flag::TraceB));
}

TEST_F(Lecture, PlayOnTheLastImageWithLoopStartsAgainAtOne)
{
    l.Pose(Flag::Loop, true);
    l.Fin();
    // Play does the rewind itself, before any tick.
    l.Play();
    EXPECT_TRUE(l.Playing());
    EXPECT_EQ(l.NumImage, 1);
}

TEST_F(Lecture, PlayOnTheLastImageWithoutLoopStopsAtTheFirstTick)
{
    l.Fin();
    l.Play();
    EXPECT_TRUE(l.Playing());
    EXPECT_EQ(l.NumImage, 50);
    l.Tick();
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 50);
    l.Debut();
    l.Play();
    l.Tick();
    EXPECT_EQ(l.NumImage, 2);
}

TEST_F(Lecture, PlayingWithoutLoopStopsOnTheLastImage)
{
    l.Play();
    // Landing on image 50 does not end playback: 49 ticks lead there from image 1, and it takes a
    // fiftieth to stop.
    for (int i = 2; i <= 50; ++i) {
        l.Tick();
        EXPECT_EQ(l.NumImage, i);
        EXPECT_TRUE(l.Playing()) << "image " << i;
    }
    l.Tick();  // the tick that finds image 50 stops
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 50);
}

TEST_F(Lecture, PlayingWithLoopGoesFromTheLastImageToTheFirst)
{
    l.Pose(Flag::Loop, true);
    // Starting at 49 matters: on image 50 Play would rewind at once and the wrap made by Tick
    // would go untested.
    l.NumImage = 49;
    l.Play();
    l.Tick();
    EXPECT_EQ(l.NumImage, 50);
    l.Tick();
    EXPECT_EQ(l.NumImage, 1);
    EXPECT_TRUE(l.Playing());
}

TEST_F(Lecture, FinWhilePlaying)
{
    l.Play();
    l.Fin();
    EXPECT_TRUE(l.Playing());
    EXPECT_EQ(l.NumImage, 50);
    l.Tick();
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 50);

    l.Pose(Flag::Loop, true);
    l.Play();  // with Loop, play on the last image is already back at 1
    // Fin has to follow Play here, to put a series that is already playing back on image 50.
    l.Fin();
    l.Tick();
    EXPECT_TRUE(l.Playing());
    EXPECT_EQ(l.NumImage, 1);
}

TEST_F(Lecture, DebutKeepsPlaying)
{
    l.NumImage = 30;
    l.Play();
    l.Debut();
    EXPECT_TRUE(l.Playing());
    EXPECT_EQ(l.NumImage, 1);
    l.Tick();
    EXPECT_EQ(l.NumImage, 2);
}

TEST_F(Lecture, StepsStopPlaybackAndFollowTheRule)
{
    l.Regle = TRegle::ImagesImpaires;
    l.NbImages = 41;
    l.Pose(Flag::Loop, true);
    l.Pose(Flag::TraceA, true);
    l.Play();
    l.Avant();
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 3);
    // Avant cleared Playing, so it is set again for the check after Arriere to mean something.
    l.Play();
    l.Arriere();
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 1);
    l.Arriere();
    EXPECT_EQ(l.NumImage, 41);
    EXPECT_EQ(l.PlayFlags, Flag::Loop | Flag::TraceA);  // only Playing was touched
}

TEST_F(Lecture, StopLeavesTheImage)
{
    l.NumImage = 17;
    l.Play();
    l.Stop();
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 17);
}

}  // namespace

namespace {

// A flight of 87 images (30 m/s at 45°) recomputed while it is shown.
TEST(NouvelleSerie, TheImageNumberStaysWhileTheNewSeriesHasIt)
{
    TLecture l;
    l.Regle = TRegle::MultiplesDeCinq;
    l.NbImages = 87;
    l.NumImage = 87;
    // The step rule does not round the kept number: 87 is neither a multiple of five nor the end
    // of the new series.
    l.ChangeNbImages(123);  // 90°: a longer flight
    EXPECT_EQ(l.NbImages, 123);
    EXPECT_EQ(l.NumImage, 87);
    l.NumImage = 120;
    l.ChangeNbImages(87);  // back to 45°: past its end, the landing point
    EXPECT_EQ(l.NumImage, 87);
    l.NumImage = 40;
    l.ChangeNbImages(41);
    EXPECT_EQ(l.NumImage, 40);
    l.ChangeNbImages(1);  // an angle of 0: the ball stays at the launch point
    EXPECT_EQ(l.NumImage, 1);
    l.ChangeNbImages(0);
    EXPECT_EQ(l.NbImages, 1) << "never an empty series";
    EXPECT_EQ(l.NumImage, 1);
}

TEST(NouvelleSerie, PlaybackGoesOnInTheNewSeries)
{
    TLecture l;
    l.NbImages = 123;
    l.NumImage = 100;
    l.Pose(Flag::TraceB, true);
    l.Play();
    // Image 100 is past the new end and is pulled back to 87, while both flags survive.
    l.ChangeNbImages(87);
    EXPECT_TRUE(l.Playing());
    EXPECT_EQ(l.PlayFlags, Flag::Playing | Flag::TraceB);
    l.Tick();  // the landing point is the last image: the tick stops there
    EXPECT_FALSE(l.Playing());
    EXPECT_EQ(l.NumImage, 87);

    l.NumImage = 50;
    l.Play();
    l.ChangeNbImages(123);
    l.Tick();
    EXPECT_EQ(l.NumImage, 51);
    EXPECT_TRUE(l.Playing());
}

}  // namespace
