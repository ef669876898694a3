// The measuring tool's arithmetic: snapping, the length, and the read-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "../ui/support/TableauxModules.h"
#include "modules/disque/Disque.h"
#include "modules/framework/MesureCalcul.h"

namespace {

// An end released on the one position of a point in a row.
TBoutMesure Sur(int point, int ligne)
{
    const std::vector<TMarqueEcran> marque{{point, ligne, 0, 0}};
    return BoutMesure(marque, 0, 0);
}

double Lu(std::string texte)
{
    std::replace(texte.begin(), texte.end(), ',', '.');
    double x = 0;
    std::from_chars(texte.data(), texte.data() + texte.size(), x);
    return x;
}

}  // namespace

TEST(Mesure, AnEndSnapsOntoTheNearestMarkWithinSixPixels)
{
    const std::vector<TMarqueEcran> marques{{0, 4, 100, 50}, {0, 9, 108, 50}};
    struct Cas {
        double x, y;
        int ligne;  // -1: none
    } cas[] = {{100, 56, 4}, {94, 50, 4}, {103, 50, 4}, {105, 50, 9}, {100, 57, -1}, {93, 50, -1}, {114, 50, 9}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const TBoutMesure b = BoutMesure(marques, c.x, c.y);
        if (c.ligne < 0) {
            EXPECT_TRUE(b.Marques.empty());
            EXPECT_EQ(b.X, c.x);
        } else {
            ASSERT_EQ(b.Marques.size(), 1u);
            EXPECT_EQ(b.Marques[0].Ligne, c.ligne);
            EXPECT_EQ(b.X, b.Marques[0].X) << "the end moves onto the mark";
        }
    }
}

TEST(Mesure, TheReadOutOfTheProjectileTakesTheTimesOfTheTable)
{
    const TTableauPositions t = Projectile();
    const int n = static_cast<int>(t.Lignes.size());
    struct Cas {
        TBoutMesure a, b;
        std::string attendu;
    } cas[] = {
        // Crosses 5 and 10, 6.9595 m apart: 6,96 ÷ 0,25 = 27,84, where 7,0 ÷ 0,25 would be 28,0.
        {Sur(0, 4), Sur(0, 9), "d = 6,96 m   Δt = 0,25 s   v = 27,8 m/s"},
        {Sur(0, 9), Sur(0, 4), "d = 6,96 m   Δt = 0,25 s   v = 27,8 m/s"},
        // In empty space: the pixels at the scale, no speed.
        {{0, 0, {}}, {30, 40, {}}, "d = 5,0 m"},
        // One end on a cross only: still no speed.
        {{0, 0, {}}, {30, 40, {TMarqueEcran{0, 3, 30, 40}}}, "d = 5,0 m"},
        // The same position twice: no time between.
        {Sur(0, 4), Sur(0, 4), "d = 0,0 m"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteMesure(t, 0.1, c.a, c.b), c.attendu);
    // Crosses 1 and 5: four steps.
    EXPECT_NE(TexteMesure(t, 0.1, Sur(0, 0), Sur(0, 4)).find("Δt = 0,20 s"), std::string::npos);

    // The last interval, to the landing point, is not a whole step: its
    // time comes from the table's last row, to the millisecond.
    ASSERT_EQ(t.Lignes.back().Temps, 4.325);
    const std::string fin = TexteMesure(t, 0.1, Sur(0, n - 2), Sur(0, n - 1));
    EXPECT_NE(fin.find("Δt = 0,075 s"), std::string::npos) << fin;
}

// A pupil who divides the d shown by the Δt shown finds the v shown, and
// that v is the one of the table's unrounded length.
TEST(Mesure, TheLengthShownDividedByTheTimeShownGivesTheSpeedShown)
{
    TTablesDisque disque;
    CalculeDisque(disque);
    const std::regex forme("d = (-?[0-9]+,[0-9]+) c?m   Δt = ([0-9,]+) (s|intervalles?)   v = (-?[0-9]+,[0-9]) .*");
    int plusDUneDecimale = 0;
    for (const TTableauPositions& t : {Projectile(), Roue(), TableauDisque(disque)}) {
        const int n = static_cast<int>(t.Lignes.size());
        for (int point = 0; point < static_cast<int>(t.Points.size()); ++point)
            for (int i = 0; i < n; ++i)
                for (int j = i + 1; j < n; j += 3) {
                    const std::string texte = TexteMesure(t, 1, Sur(point, i), Sur(point, j));
                    std::smatch m;
                    ASSERT_TRUE(std::regex_match(texte, m, forme)) << texte;
                    // Rounded to the tenth, a half either way.
                    const double duree = Lu(m[2]), v = Lu(m[4]);
                    EXPECT_LE(std::abs(Lu(m[1]) / duree - v), 0.05 + 1e-9) << texte;
                    // That is the unrounded speed's tenth, unless it lies so
                    // near a half that d at the table's decimals falls past it.
                    const double d = LongueurMesure(t, 1, Sur(point, i), Sur(point, j));
                    const std::size_t decimales = m[1].str().size() - m[1].str().find(',') - 1;
                    if (std::abs(d / duree - v) > 0.05) {
                        EXPECT_EQ(decimales, static_cast<std::size_t>(t.Decimales)) << texte;
                    }
                    plusDUneDecimale += decimales > 1;
                }
    }
    EXPECT_GT(plusDUneDecimale, 0);
}

TEST(Mesure, TheWheelCountsIntervalsAndSpeedsPerInterval)
{
    const TTableauPositions t = Roue();
    // The hub C rolls evenly: three intervals, three times one.
    const double x0 = t.Lignes[0].Valeurs[4], x3 = t.Lignes[3].Valeurs[4];
    const std::string texte = TexteMesure(t, 1, Sur(2, 0), Sur(2, 3));
    EXPECT_NE(texte.find(" cm   Δt = 3 intervalles   v = " + EcritNombre((x3 - x0) / 3, 1) + " cm/intervalle"),
              std::string::npos)
        << texte;
    EXPECT_NE(TexteMesure(t, 1, Sur(2, 0), Sur(2, 1)).find("Δt = 1 intervalle "), std::string::npos);
    // A and C are two points: a length, no speed.
    EXPECT_EQ(TexteMesure(t, 1, Sur(0, 0), Sur(2, 3)).find("Δt"), std::string::npos);
}

// After a turn, A's marker at image 41 lies on cross 1: an end there stands
// for both images, and the read-out takes the one nearer in time to the
// other end.
TEST(Mesure, OnTheDiskAfterATurnTheNearerImageUnderAnEndIsTaken)
{
    TTablesDisque disque;
    CalculeDisque(disque);
    const TTableauPositions t = TableauDisque(disque);
    const TEchelle e{64};
    const TTrajectoireMarquee points[] = {{disque.TrajA, true}, {disque.TrajB, true}, {disque.TrajC, false}};
    const std::vector<TMarqueEcran> marques = MarquesTrajectoires(points, 41, 41, 2, e);
    auto bout = [&](int image) {
        const TPointLog& p = disque.TrajA[static_cast<std::size_t>(image)];
        return BoutMesure(marques, e.EnPixels(p.X) + 2, e.EnPixels(p.Y) - 1);
    };
    EXPECT_EQ(bout(41).Marques.size(), 2u) << "images 41 and 1";
    struct Cas {
        int de, a;
        std::string attendu;
    } cas[] = {
        {41, 7, "Δt = 6 intervalles   v = 1,4 cm/intervalle"},
        {7, 41, "Δt = 6 intervalles   v = 1,4 cm/intervalle"},
        {41, 37, "Δt = 4 intervalles"},
        {1, 21, "Δt = 20 intervalles"},
    };
    for (const Cas& c : cas) {
        const std::string texte = TexteMesure(t, 1, bout(c.de), bout(c.a));
        EXPECT_NE(texte.find(c.attendu), std::string::npos) << c.de << " to " << c.a << ": " << texte;
    }
    // From the marker onto cross 1: one place, no time between.
    EXPECT_EQ(TexteMesure(t, 1, bout(41), bout(1)), "d = 0,0 cm");
}

TEST(Mesure, PositionsOutsideTheTableMeasureByThePixels)
{
    const TTableauPositions vide;
    const TBoutMesure a{0, 0, {TMarqueEcran{0, 4, 0, 0}}}, b{3, 4, {TMarqueEcran{0, 9, 3, 4}}};
    EXPECT_EQ(TexteMesure(vide, 2, a, b), "d = 10,0 ");
}
