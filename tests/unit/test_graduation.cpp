// Where a ruler's marks fall: the rulers of the free fall, of the projectile
// and of the slope are each one set of parameters, pinned here at their
// windows' design sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "Affichage.h"
#include "modules/balle/Balle.h"
#include "modules/bloc/Bloc.h"
#include "modules/framework/Graduation.h"

namespace {

using Marques = std::vector<TMarque>;

Marques DeLongueur(const TMarquesRegle& r, int longueur)
{
    Marques m;
    for (const TMarque& k : r.Marques)
        if (k.Longueur == longueur)
            m.push_back(k);
    return m;
}

std::vector<std::pair<int, int>> Numeros(const TMarquesRegle& r)
{
    std::vector<std::pair<int, int>> n;
    for (const TMarque& k : DeLongueur(r, LongueurNumero))
        n.emplace_back(k.Position, k.Valeur);
    return n;
}

std::vector<int> Places(const Marques& m)
{
    std::vector<int> p;
    for (const TMarque& k : m)
        p.push_back(k.Position);
    return p;
}

// The free fall's: down from the release point, the drop height over the ruler's length.
TGraduation Chute(int16_t longRegle, int32_t hauteurUm)
{
    return {.X0 = 75, .Y0 = 20, .Sens = TSensRegle::Bas, .Longueur = longRegle,
            .ParUnite = longRegle / (hauteurUm / 10000.0), .Pas = 20,
            .FinNumeros = TFinNumeros::AvantPixelSuivant, .AxeJusquAuBout = true};
}

TEST(Graduation, TheProjectilesDistanceAt417PixelsWide)
{
    // 392 pixels for 100 m: 3.92 pixels a metre, the figure 100 on the right edge.
    const TMarquesRegle r = Gradue(GraduationDistance(417, 193));
    ASSERT_FALSE(r.Vide);
    EXPECT_EQ(r.DebutAxe, 25);
    EXPECT_EQ(r.FinAxe, 417);
    EXPECT_EQ(Numeros(r), (std::vector<std::pair<int, int>>{{25, 0}, {64, 10}, {103, 20}, {143, 30}, {182, 40},
                                                            {221, 50}, {260, 60}, {299, 70}, {339, 80},
                                                            {378, 90}, {417, 100}}));
    EXPECT_EQ(Places(DeLongueur(r, LongueurMilieu)),
              (std::vector<int>{45, 84, 123, 162, 201, 241, 280, 319, 358, 397}));
    // A mark every metre, none at the fives (the middle marks) nor past 100.
    const Marques petites = DeLongueur(r, LongueurPetite);
    EXPECT_EQ(petites.size(), 80u);
    EXPECT_EQ(Places(Marques(petites.begin(), petites.begin() + 4)), (std::vector<int>{29, 33, 37, 41}));
    EXPECT_EQ(Places(Marques(petites.end() - 8, petites.end())),
              (std::vector<int>{382, 386, 390, 393, 401, 405, 409, 413}));
    // Drawn in order: each figure's mark, its small marks, its middle mark.
    EXPECT_EQ(r.Marques[0], (TMarque{25, LongueurNumero, 0}));
    EXPECT_EQ(r.Marques[1], (TMarque{29, LongueurPetite, 0}));
    EXPECT_EQ(r.Marques[9], (TMarque{45, LongueurMilieu, 0}));
    EXPECT_EQ(r.Marques[10], (TMarque{64, LongueurNumero, 10}));
}

TEST(Graduation, TheProjectilesHeightAtTheDesignSize)
{
    const TMarquesRegle r = Gradue(GraduationHauteur(417, 193));
    EXPECT_EQ(r.DebutAxe, 173);
    EXPECT_EQ(r.FinAxe, 0) << "up to the top edge, left out";
    EXPECT_EQ(Numeros(r), (std::vector<std::pair<int, int>>{{173, 0}, {134, 10}, {95, 20}, {55, 30}, {16, 40}}));
    // Above 40 m: small marks down to 0.52 pixels from the top, no middle mark (it would lie above it).
    EXPECT_EQ(Places(Marques(r.Marques.end() - 4, r.Marques.end())), (std::vector<int>{12, 8, 4, 1}));
    EXPECT_EQ(r.Marques.back().Longueur, LongueurPetite);
    EXPECT_EQ(DeLongueur(r, LongueurMilieu).size(), 4u);
}

TEST(Graduation, TheSlopesRulersInCentimetresAtThePicturesScale)
{
    // 193 rows, the designed 6358 micrometres a pixel: 1.573 pixels a centimetre on either ruler.
    const TMarquesRegle h = Gradue(GraduationHauteurPente(193, 6358));
    EXPECT_EQ(h.DebutAxe, 173);
    EXPECT_EQ(h.FinAxe, 0);
    EXPECT_EQ(Numeros(h),
              (std::vector<std::pair<int, int>>{{173, 0}, {142, 20}, {110, 40}, {79, 60}, {47, 80}, {16, 100}}));
    // The figure 100 level with the top of the slope (row 16); above it the
    // small marks of 102 to 108, and 110 falls a hundredth of a pixel above the top edge.
    EXPECT_EQ(Places(Marques(h.Marques.end() - 4, h.Marques.end())), (std::vector<int>{13, 9, 6, 3}));
    EXPECT_EQ(h.Marques.back().Longueur, LongueurPetite);

    const TMarquesRegle d = Gradue(GraduationDistancePente(417, 193, 6358));
    EXPECT_EQ(d.DebutAxe, 25);
    EXPECT_EQ(d.FinAxe, 417);
    EXPECT_EQ(Numeros(d), (std::vector<std::pair<int, int>>{{25, 0}, {56, 20}, {88, 40}, {119, 60}, {151, 80},
                                                            {182, 100}, {214, 120}, {245, 140}, {277, 160},
                                                            {308, 180}, {340, 200}, {371, 220}, {402, 240}}));
    // The same length, as many pixels from 0 on either ruler.
    for (std::size_t k = 0; k < Numeros(h).size(); ++k)
        EXPECT_EQ(Numeros(d)[k].first - 25, 173 - Numeros(h)[k].first) << Numeros(h)[k].second << " cm";

    // At 5°, 417 pixels wide: 36286 micrometres a pixel, figures every metre up to 14 m.
    const TMarquesRegle loin = Gradue(GraduationDistancePente(417, 193, 36286));
    EXPECT_EQ(Numeros(loin).size(), 15u);
    EXPECT_EQ(Numeros(loin)[1], (std::pair<int, int>{53, 100}));
    EXPECT_EQ(Numeros(loin).back(), (std::pair<int, int>{411, 1400}));
    EXPECT_EQ(Numeros(Gradue(GraduationHauteurPente(193, 36286)))[1], (std::pair<int, int>{145, 100}));
}

TEST(Graduation, TheFreeFallsRulerAtTheDesignSize)
{
    // 333 pixels for 120 cm: 55.5 pixels between figures, halves rounded to even.
    const TMarquesRegle r = Gradue(Chute(333, 1200000));
    EXPECT_EQ(r.DebutAxe, 20);
    EXPECT_EQ(r.FinAxe, 354) << "the axis paints the ground line";
    EXPECT_EQ(Numeros(r), (std::vector<std::pair<int, int>>{{20, 0}, {76, 20}, {131, 40}, {186, 60}, {242, 80},
                                                            {298, 100}, {353, 120}}));
    EXPECT_EQ(r.Marques.back(), (TMarque{353, LongueurNumero, 120})) << "on the ground: no small mark below it";
}

TEST(Graduation, WhereTheFiguresStopByEachRule)
{
    // One step of ParUnite pixels from the origin; the end 20 pixels away.
    const struct {
        double pas;
        bool jusquAuBout, avantPixelSuivant, arrondiJusquAuBout;
    } cas[] = {
        {20.0, true, true, true},    // on the end
        {20.25, false, true, true},  // rounds back onto it
        {20.5, false, true, true},   // a half: to even, 20
        {20.75, false, true, false},
        {21.0, false, false, false},  // on the pixel past the end
        {21.5, false, false, false},
    };
    const std::pair<TSensRegle, int> sens[] = {{TSensRegle::Bas, 10}, {TSensRegle::Haut, 40}, {TSensRegle::Droite, 10}};
    for (const auto& [s, origine] : sens)
        for (const auto& c : cas) {
            auto figures = [&](TFinNumeros fin) {
                const TGraduation g{.X0 = origine, .Y0 = origine, .Sens = s, .Longueur = 20, .ParUnite = c.pas,
                                    .Pas = 1, .FinNumeros = fin};
                return Numeros(Gradue(g)).size();
            };
            const std::string quoi = std::to_string(int(s)) + ", step " + std::to_string(c.pas);
            EXPECT_EQ(figures(TFinNumeros::JusquAuBout), c.jusquAuBout ? 2u : 1u) << quoi;
            EXPECT_EQ(figures(TFinNumeros::AvantPixelSuivant), c.avantPixelSuivant ? 2u : 1u) << quoi;
            EXPECT_EQ(figures(TFinNumeros::ArrondiJusquAuBout), c.arrondiJusquAuBout ? 2u : 1u) << quoi;
        }
}

TEST(Graduation, SmallMarksStopStrictlyBeforeTheEnd)
{
    // 2 pixels a mark; the end on a small mark's place.
    const TMarquesRegle r = Gradue({.X0 = 0, .Y0 = 0, .Sens = TSensRegle::Bas, .Longueur = 18, .ParUnite = 2,
                                    .Pas = 10, .FinNumeros = TFinNumeros::JusquAuBout});
    EXPECT_EQ(r.Marques, (Marques{{0, 6, 0}, {2, 2, 0}, {4, 2, 0}, {6, 2, 0}, {8, 2, 0}, {12, 2, 0}, {14, 2, 0},
                                  {16, 2, 0}, {10, 4, 0}}));
    EXPECT_EQ(r.FinAxe, 18);
}

TEST(Graduation, NoStepDrawsNothingAndATinyOneEnds)
{
    const double pas[] = {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double p : pas) {
        const TMarquesRegle r = Gradue({.Longueur = 100, .ParUnite = p, .Pas = 10});
        EXPECT_TRUE(r.Vide) << p;
        EXPECT_TRUE(r.Marques.empty()) << p;
    }
    EXPECT_TRUE(Gradue({.Longueur = 100, .ParUnite = 1, .Pas = 0}).Vide);
    // A free fall's height far beyond its bounds, and a step that no longer moves the place.
    EXPECT_FALSE(Gradue(Chute(333, std::numeric_limits<int32_t>::max())).Vide);
    const TMarquesRegle r = Gradue({.Y0 = 20, .Longueur = 100, .ParUnite = 1e-300, .Pas = 10});
    EXPECT_LE(Numeros(r).size(), 10000u);
}

}  // namespace
