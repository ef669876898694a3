// The curves a pupil draws from a table: v, x and y against the time (the
// image without a time step), the path y(x), and their axes' titles.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modules/framework/Courbes.h"

namespace {

// Two points, A and B, over three images; B unwritten on the last. Timed by
// 0.5 s, or `pas` = 0: no time.
TTableauPositions DeuxPoints(double pas)
{
    TTableauPositions t;
    t.Unite = "cm";
    t.Decimales = 1;
    t.Points = {"A", "B"};
    t.PasTemps = pas;
    // A row holds the image number, its time, then x and y of each point in turn. The last row
    // stops after A's two values, which is what leaves B unwritten there.
    t.Lignes = {{1, 0, {0, 10, 5, 5}}, {2, pas, {3, 14, 5, 6}}, {3, 2 * pas, {6, 14}}};
    t.TempsFinal = 2 * pas;
    return t;
}

// A speed is the distance from the previous image over the time step, so the first image has none:
// (0, 10) to (3, 14) is 5 cm, or 10 cm/s at 0.5 s. Without a time step it stays 5 cm an interval.
// Where x(t) lacks a value the abscissa remains, whereas a point of the path loses both
// coordinates.
TEST(Courbes, ThePointsOfEachCurveForEachPoint)
{
    struct Cas {
        const char* nom;
        double pas;
        std::size_t point;
        TCourbe courbe;
        std::vector<TPointCourbe> attendus;
    } cas[] = {
        {"x(t) of A", 0.5, 0, TCourbe::X, {{0, 0}, {0.5, 3}, {1, 6}}},
        {"y(t) of A", 0.5, 0, TCourbe::Y, {{0, 10}, {0.5, 14}, {1, 14}}},
        {"y(x) of A", 0.5, 0, TCourbe::Trajectoire, {{0, 10}, {3, 14}, {6, 14}}},
        {"v(t) of A", 0.5, 0, TCourbe::Vitesse, {{0, NAN}, {0.5, 10}, {1, 6}}},
        {"y(x) of B, unwritten on the last row", 0.5, 1, TCourbe::Trajectoire, {{5, 5}, {5, 6}, {NAN, NAN}}},
        {"x of B against the image", 0, 1, TCourbe::X, {{1, 5}, {2, 5}, {3, NAN}}},
        {"v of A against the image", 0, 0, TCourbe::Vitesse, {{1, NAN}, {2, 5}, {3, 3}}},
    };
    // NaN is unequal to itself, so a missing value has to be recognised by isnan on both sides.
    const auto egaux = [](double a, double b) { return std::isnan(a) ? std::isnan(b) : std::abs(a - b) < 1e-9; };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<TPointCourbe> p = PointsCourbe(DeuxPoints(c.pas), c.point, c.courbe);
        ASSERT_EQ(p.size(), c.attendus.size());
        for (std::size_t i = 0; i < p.size(); ++i) {
            EXPECT_TRUE(egaux(c.attendus[i].X, p[i].X)) << i << ": " << p[i].X;
            EXPECT_TRUE(egaux(c.attendus[i].Y, p[i].Y)) << i << ": " << p[i].Y;
        }
    }
    // The speed's component, signed.
    const std::vector<TPointCourbe> vy = PointsCourbe(DeuxPoints(0.5), 0, TCourbe::Vitesse, TComposante::Y);
    // From 10 to 14 in 0.5 s is 8 cm/s along y, where the norm gives 10.
    EXPECT_NEAR(vy[1].Y, 8, 1e-9);
    EXPECT_NEAR(vy[2].Y, 0, 1e-9);
}

// The path has a length on either axis, so its titles are the same with or without a time step.
TEST(Courbes, TheAxesTitlesWithTheTablesUnits)
{
    // Cas keeps references to these two tables, so they are named variables that outlive the
    // array.
    const TTableauPositions avec = DeuxPoints(0.5), sans = DeuxPoints(0);
    struct Cas {
        const TTableauPositions& t;
        TCourbe courbe;
        TComposante c;
        const char *abscisse, *ordonnee;
    } cas[] = {
        {avec, TCourbe::Vitesse, TComposante::Norme, "t (s)", "v (cm/s)"},
        {avec, TCourbe::Vitesse, TComposante::X, "t (s)", "vx (cm/s)"},
        {avec, TCourbe::X, TComposante::Norme, "t (s)", "x (cm)"},
        {avec, TCourbe::Y, TComposante::Norme, "t (s)", "y (cm)"},
        {avec, TCourbe::Trajectoire, TComposante::Norme, "x (cm)", "y (cm)"},
        {sans, TCourbe::Vitesse, TComposante::Norme, "Image", "v (cm/intervalle)"},
        {sans, TCourbe::Y, TComposante::Norme, "Image", "y (cm)"},
        {sans, TCourbe::Trajectoire, TComposante::Norme, "x (cm)", "y (cm)"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TitreAbscisse(c.t, c.courbe), c.abscisse);
        EXPECT_EQ(TitreOrdonnee(c.t, c.courbe, c.c), c.ordonnee);
    }
}

}  // namespace
