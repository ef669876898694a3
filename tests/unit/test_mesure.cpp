// The measuring tool's arithmetic: snapping, the length, and the read-out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modules/balle/Balle.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/roue/Roue.h"

namespace {

TTableauPositions Projectile()
{
    TTablesBalle tables;
    CalculeBalle(tables, 30, 45);
    return TableauBalle(tables, 30, 45);
}

TBoutMesure Sur(int point, int ligne)
{
    return {0, 0, TMarqueEcran{point, ligne, 0, 0}};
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
            EXPECT_FALSE(b.Marque);
            EXPECT_EQ(b.X, c.x);
        } else {
            ASSERT_TRUE(b.Marque);
            EXPECT_EQ(b.Marque->Ligne, c.ligne);
            EXPECT_EQ(b.X, b.Marque->X) << "the end moves onto the mark";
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
        // Crosses 5 and 10.
        {Sur(0, 4), Sur(0, 9), "d = 7,0 m   Δt = 0,25 s   v = 27,8 m/s"},
        {Sur(0, 9), Sur(0, 4), "d = 7,0 m   Δt = 0,25 s   v = 27,8 m/s"},
        // In empty space: the pixels at the scale, no speed.
        {{0, 0, {}}, {30, 40, {}}, "d = 5,0 m"},
        // One end on a cross only: still no speed.
        {{0, 0, {}}, {30, 40, TMarqueEcran{0, 3, 30, 40}}, "d = 5,0 m"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteMesure(t, 0.1, c.a, c.b), c.attendu);
    // Crosses 1 and 5: four steps; the same position twice: no time between.
    EXPECT_NE(TexteMesure(t, 0.1, Sur(0, 0), Sur(0, 4)).find("Δt = 0,20 s"), std::string::npos);
    EXPECT_EQ(TexteMesure(t, 0.1, Sur(0, 4), Sur(0, 4)), "d = 0,0 m");

    // The last interval, to the landing point, is not a whole step: its
    // time comes from the table's last row, to the millisecond.
    ASSERT_EQ(t.Lignes.back().Temps, 4.325);
    const std::string fin = TexteMesure(t, 0.1, Sur(0, n - 2), Sur(0, n - 1));
    EXPECT_NE(fin.find("Δt = 0,075 s"), std::string::npos) << fin;
}

TEST(Mesure, TheWheelCountsIntervalsAndSpeedsPerInterval)
{
    TTablesRoue tables;
    CalculeRoue(tables);
    const TTableauPositions t = TableauRoue(tables);
    // The hub C rolls evenly: three intervals, three times one.
    const double x0 = t.Lignes[0].Valeurs[4], x3 = t.Lignes[3].Valeurs[4];
    const std::string texte = TexteMesure(t, 1, Sur(2, 0), Sur(2, 3));
    EXPECT_EQ(texte, "d = " + EcritNombre(x3 - x0, 1) + " cm   Δt = 3 intervalles   v = " +
                         EcritNombre((x3 - x0) / 3, 1) + " cm/intervalle");
    EXPECT_NE(TexteMesure(t, 1, Sur(2, 0), Sur(2, 1)).find("Δt = 1 intervalle "), std::string::npos);
    // A and C are two points: a length, no speed.
    EXPECT_EQ(TexteMesure(t, 1, Sur(0, 0), Sur(2, 3)).find("Δt"), std::string::npos);
}

TEST(Mesure, PositionsOutsideTheTableMeasureByThePixels)
{
    const TTableauPositions vide;
    const TBoutMesure a{0, 0, TMarqueEcran{0, 4, 0, 0}}, b{3, 4, TMarqueEcran{0, 9, 3, 4}};
    EXPECT_EQ(TexteMesure(vide, 2, a, b), "d = 10,0 ");
}
