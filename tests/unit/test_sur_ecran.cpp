// A remembered window stays where its title bar can be grabbed, or comes back within its screen.
#include <gtest/gtest.h>
#include <vector>

#include "Affichage.h"
#include "settings/SurEcran.h"

// Runs RameneSurEcran over a table of window rectangles, title bar heights and screen areas, and
// compares each result with the expected rectangle. A window keeps its place when at least 40
// columns by 20 rows of its title bar show, or the whole height of a thinner bar. Otherwise it
// moves just far enough to fit the nearest area: x = 1000 at width 600 becomes 1024 - 600 = 424. A
// window larger than its area is cut to that area's size.
TEST(SurEcranTest, KeptWhereItsTitleBarShowsElseBroughtBack)
{
    // Left, top, width, height. The table keeps references to these lists, so they must outlive
    // the loop.
    const std::vector<TRectangle> un = {{0, 0, 1024, 768}};
    const std::vector<TRectangle> deux = {{0, 0, 1024, 768}, {1024, 0, 1280, 1024}};
    // The area starts at y = 30 and still ends at 768, so a window brought back up stops at 30,
    // not 0.
    const std::vector<TRectangle> panneau = {{0, 30, 1024, 738}};  // a panel along the top
    const struct {
        TRectangle fenetre;
        int32_t barre;
        const std::vector<TRectangle>& zones;
        TRectangle attendu;
        const char* quoi;
    } cas[] = {
        {{100, 80, 600, 450}, 0, un, {100, 80, 600, 450}, "on the screen"},
        {{40, -4870, 600, 450}, 0, un, {40, 0, 600, 450}, "far above"},
        {{40, -10, 600, 450}, 24, un, {40, 0, 600, 450}, "14 rows of a 24-row bar"},
        {{40, -4, 600, 450}, 24, un, {40, -4, 600, 450}, "20 rows of a 24-row bar"},
        {{100, 764, 600, 450}, 4, un, {100, 764, 600, 450}, "a thin bar, whole"},
        {{100, 764, 600, 450}, 0, un, {100, 318, 600, 450}, "4 rows, no frame known"},
        {{-580, 100, 600, 450}, 0, un, {0, 100, 600, 450}, "off the left"},
        {{1000, 100, 600, 450}, 0, un, {424, 100, 600, 450}, "off the right"},
        {{100, 760, 600, 450}, 0, un, {100, 318, 600, 450}, "off the bottom"},
        {{40, 80, 600, 16960}, 0, un, {40, 0, 600, 768}, "taller than the screen"},
        {{-100, -50, 2000, 1000}, 24, un, {0, 0, 1024, 768}, "larger both ways"},
        {{984, 300, 600, 450}, 0, un, {984, 300, 600, 450}, "40 x 20 shows"},
        {{985, 300, 600, 450}, 0, un, {424, 300, 600, 450}, "39 x 20 shows"},
        {{100, 748, 600, 450}, 0, un, {100, 748, 600, 450}, "40 x 20 shows at the bottom"},
        {{100, 749, 600, 450}, 0, un, {100, 318, 600, 450}, "40 x 19 shows"},
        {{1100, 100, 600, 450}, 0, deux, {1100, 100, 600, 450}, "on the second screen"},
        {{1000, 100, 600, 450}, 0, deux, {1000, 100, 600, 450}, "across both screens"},
        {{1100, -200, 600, 450}, 0, deux, {1100, 0, 600, 450}, "above the second screen"},
        {{1100, 100, 600, 1000}, 0, deux, {1100, 100, 600, 1000}, "taller than the first, not the second"},
        {{1500, 100, 600, 450}, 0, un, {424, 100, 600, 450}, "on a screen gone"},
        {{3000, 2000, 600, 450}, 0, deux, {1704, 574, 600, 450}, "nearest the second screen"},
        {{100, 10, 600, 450}, 0, panneau, {100, 30, 600, 450}, "under the panel"},
        {{100, 10, 600, 450}, 0, {}, {100, 10, 600, 450}, "no screen known"},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and quoi names the row that failed.
    for (const auto& c : cas)
        EXPECT_EQ(RameneSurEcran(c.fenetre, c.barre, c.zones), c.attendu) << c.quoi;
}
