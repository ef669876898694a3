// The speed on each interval of a table of positions, and the verdict a
// pupil draws from the positions: the shape of the path, then the speed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "../ui/support/TableauxModules.h"
#include "modules/bloc/Bloc.h"
#include "modules/disque/Disque.h"
#include "modules/framework/Positions.h"
#include "modules/framework/Verdict.h"
#include "modules/framework/Vitesses.h"

namespace {

// One unnamed point on x, timed by 0.05 s, the last row at `tempsFinal`
// (0: a whole step after the one before).
TTableauPositions SurX(const std::vector<double>& x, double tempsFinal = 0)
{
    TTableauPositions t;
    t.Unite = "m";
    t.Decimales = 3;
    t.Points = {""};
    t.PasTemps = 0.05;
    for (std::size_t i = 0; i < x.size(); ++i)
        t.Lignes.push_back({static_cast<int>(i + 1), 0.05 * static_cast<double>(i), {x[i], 0.0}});
    t.TempsFinal = tempsFinal > 0 ? tempsFinal : t.Lignes.back().Temps;
    if (tempsFinal > 0)
        t.Lignes.back().Temps = tempsFinal;
    return t;
}

TEST(Vitesses, DistanceAndSpeedOnEachIntervalBlankOnTheFirstRow)
{
    struct Cas {
        const char* nom;
        TTableauPositions t;
        std::vector<double> d, v;
    } cas[] = {
        {"uniform", SurX({0, 1, 2, 3}), {NAN, 1, 1, 1}, {NAN, 20, 20, 20}},
        {"accelerated", SurX({0, 0.5, 2, 4.5}), {NAN, 0.5, 1.5, 2.5}, {NAN, 10, 30, 50}},
        {"slowed", SurX({0, 2.5, 4, 4.5}), {NAN, 2.5, 1.5, 0.5}, {NAN, 50, 30, 10}},
        {"two rows", SurX({0, 1}), {NAN, 1}, {NAN, 20}},
        {"a last interval shorter than a step", SurX({0, 1, 1.5}, 0.075), {NAN, 1, 0.5}, {NAN, 20, 20}},
        {"a zero-length interval", SurX({0, 1, 1}, 0.05), {NAN, 1, 0}, {NAN, 20, NAN}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const std::vector<double> d = Distances(c.t, 0), v = Vitesses(c.t, 0);
        ASSERT_EQ(d.size(), c.d.size());
        for (std::size_t i = 0; i < d.size(); ++i) {
            if (std::isnan(c.d[i]))
                EXPECT_TRUE(std::isnan(d[i])) << i;
            else
                EXPECT_NEAR(d[i], c.d[i], 1e-9) << i;
            if (std::isnan(c.v[i]))
                EXPECT_TRUE(std::isnan(v[i])) << i;
            else
                EXPECT_NEAR(v[i], c.v[i], 1e-9) << i;
        }
    }
}

TEST(Vitesses, TheColumnsAndCellsOfTheTable)
{
    const TTableauPositions t = SurX({0, 1, 1.5}, 0.075);
    EXPECT_EQ(Colonnes(t), (std::vector<std::string>{"Image", "t (s)", "x (m)", "y (m)", "d (m)", "v (m/s)"}));
    const auto cellules = CellulesTableau(t);
    EXPECT_EQ(cellules[0], (std::vector<std::string>{"1", "0,000", "0,000", "0,000", "", ""}));
    EXPECT_EQ(cellules[2], (std::vector<std::string>{"3", "0,075", "1,500", "0,000", "0,500", "20,000"}));

    const std::vector<std::string> c = Colonnes(Roue());
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[7], "d A (cm)");
    EXPECT_EQ(c[8], "v A (cm/intervalle)");
    EXPECT_EQ(c[12], "v C (cm/intervalle)");
}

// The projectile's last interval, to the landing, is not a whole step.
TEST(Vitesses, TheProjectilesLastIntervalIsTimedFromTheTable)
{
    const TTableauPositions t = Projectile(30, 45);
    const std::vector<double> vx = Vitesses(t, 0, TComposante::X);
    const std::size_t n = t.Lignes.size();
    EXPECT_NEAR(TempsLigne(t, n - 1) - TempsLigne(t, n - 2), t.TempsFinal - 4.25, 1e-12);
    EXPECT_NEAR(vx[n - 1], 30 * std::sqrt(0.5), 0.05);
    EXPECT_NEAR(vx[2], 30 * std::sqrt(0.5), 0.05);
}

TEST(Verdict, TheMotionAtTheTwoPercentEdges)
{
    struct Cas {
        std::vector<double> v;
        TMouvement attendu;
    } cas[] = {
        {{NAN, 10, 10, 10}, TMouvement::Uniforme},
        {{NAN, 10}, TMouvement::Uniforme},
        {{NAN, 9.8, 10.2, 10}, TMouvement::Uniforme},       // each 2 % off the mean, no more
        {{NAN, 9.7, 10, 10.3}, TMouvement::Accelere},       // 3 % off, and growing
        {{NAN, 10, 12, 11.77, 14}, TMouvement::Accelere},   // a fall of less than 2 %
        {{NAN, 10, 12, 11.7, 14}, TMouvement::Varie},       // a fall of 2.5 %: up, down, up
        {{NAN, 14, 12, 12.2, 10}, TMouvement::Ralenti},     // a rise of less than 2 %
        {{NAN, 14, 12, 12.3, 10}, TMouvement::Varie},
        // One turn: the lowest (highest) inside, each side its own way within 2 %.
        {{NAN, 9.7, 10.3, 10}, TMouvement::AccelerePuisRalenti},  // a fall of 3 % after the rise
        {{NAN, 10, 14, 10}, TMouvement::AccelerePuisRalenti},
        {{NAN, 10, 5, 8}, TMouvement::RalentiPuisAccelere},
        {{NAN, 10, 12, 14, 13, 13.2, 12}, TMouvement::AccelerePuisRalenti},  // a rise of 1.5 % on the way down
        {{NAN, 10, 12, 14, 13, 13.3, 12}, TMouvement::Varie},                // of 2.3 %
        {{NAN, 10, 6, 6.1}, TMouvement::Ralenti},           // the rise within 2 %: no turn
        {{NAN, 10, 5, 10, 5}, TMouvement::Varie},           // two turns
        // Down then up again, by less than 2 % each interval, as a throw's speed.
        {{NAN, 10, 9.85, 9.7, 9.85, 10, 10.15}, TMouvement::RalentiPuisAccelere},
        {{NAN, -10, -20, -30}, TMouvement::Accelere},       // by their size
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Mouvement(c.v), c.attendu) << ::testing::PrintToString(c.v);
    // A slow point: 0,039 m an interval written to the millimetre, 2,5 % off by the rounding alone.
    const std::vector<double> lente{NAN, 0.76, 0.80, 0.78}, arrondi{0, 0.025, 0.025, 0.025};
    EXPECT_EQ(Mouvement(lente), TMouvement::AccelerePuisRalenti);
    EXPECT_EQ(Mouvement(lente, arrondi), TMouvement::Uniforme);
}

TEST(Verdict, TheShapeOfThePath)
{
    const auto arc = [](double tour, double ecart) {
        std::vector<TPointR> p;
        for (int i = 0; i <= 40; ++i) {
            const double a = tour * 2 * std::numbers::pi * i / 40;
            const double r = 10 * (1 + (i % 2 ? ecart : 0));
            p.push_back({r * std::cos(a), r * std::sin(a)});
        }
        return p;
    };
    EXPECT_EQ(Trajectoire(std::vector<TPointR>{{1, 2}, {1, 2}, {1, 2}}), TTrajectoire::Immobile);
    EXPECT_EQ(Trajectoire(std::vector<TPointR>{{0, 0}, {1, 0.02}, {2, -0.02}, {3, 0}}), TTrajectoire::Rectiligne);
    EXPECT_EQ(Trajectoire(std::vector<TPointR>{{0, 0}, {1, 0.1}, {2, 0}}), TTrajectoire::Curviligne);
    // Out and back along one line: the first and the last coincide.
    EXPECT_EQ(Trajectoire(std::vector<TPointR>{{0, 0}, {1, 1}, {2, 2}, {1, 1}, {0, 0}}), TTrajectoire::Rectiligne);
    EXPECT_EQ(Trajectoire(arc(1, 0)), TTrajectoire::Circulaire);
    EXPECT_EQ(Trajectoire(arc(0.5, 0)), TTrajectoire::Circulaire) << "half a turn";
    EXPECT_EQ(Trajectoire(arc(0.45, 0)), TTrajectoire::Curviligne) << "less than half a turn";
    EXPECT_EQ(Trajectoire(arc(1, 0.009)), TTrajectoire::Circulaire);
    EXPECT_EQ(Trajectoire(arc(1, 0.03)), TTrajectoire::Curviligne);
}

// A shallow throw is close to an arc of a circle, never half a turn of one.
TEST(Verdict, TheProjectile)
{
    for (int alpha : {15, 30, 45, 60, 80}) {
        SCOPED_TRACE(alpha);
        const TTableauPositions t = Projectile(30, alpha);
        EXPECT_EQ(Verdict(t, 0).Trajectoire, TTrajectoire::Curviligne);
        EXPECT_EQ(Verdict(t, 0).Mouvement, TMouvement::RalentiPuisAccelere);
        EXPECT_EQ(Verdict(t, 0, TComposante::X).Mouvement, TMouvement::Uniforme);
        EXPECT_EQ(Verdict(t, 0, TComposante::Y).Mouvement, TMouvement::RalentiPuisAccelere) << "up, then down";
    }
    EXPECT_EQ(PhraseVerdict(Projectile(30, 45), 0, TComposante::X),
              "Trajectoire curviligne ; selon x, mouvement uniforme");
    EXPECT_EQ(PhraseVerdict(Projectile(30, 90), 0), "Trajectoire rectiligne, mouvement ralenti puis accéléré")
        << "up, then down the same line";
}

// However thrown, a projectile never reads "circulaire", and its horizontal speed is uniform.
TEST(Verdict, EveryThrowTheBoxesAllow)
{
    for (int v0 = V0Min; v0 <= V0Max; ++v0)
        for (int alpha = 1; alpha <= 89; ++alpha) {
            const TTableauPositions t = Projectile(v0, alpha);
            if (t.Lignes.size() < 4)
                continue;  // too short a flight to tell a curve
            const TVerdict v = Verdict(t, 0), vx = Verdict(t, 0, TComposante::X);
            ASSERT_NE(v.Trajectoire, TTrajectoire::Circulaire) << v0 << " m/s " << alpha << "°";
            ASSERT_EQ(vx.Mouvement, TMouvement::Uniforme) << v0 << " m/s " << alpha << "°";
            // Too flat a throw for its speed to change by 2 %, else one turn at the top.
            ASSERT_TRUE(v.Mouvement == TMouvement::Uniforme || v.Mouvement == TMouvement::RalentiPuisAccelere)
                << v0 << " m/s " << alpha << "°";
        }
}

// The sentence for each way a table's speed changes, against a throw's and a fall's.
TEST(Verdict, TheSentenceOfATableThatRisesThenFallsOrTheReverse)
{
    const std::pair<TTableauPositions, const char*> cas[] = {
        {SurX({0, 1, 3, 6, 8, 9}), "Trajectoire rectiligne, mouvement accéléré puis ralenti"},  // 20, 40, 60, 40, 20 m/s
        {SurX({0, 3, 5, 6, 8, 11}), "Trajectoire rectiligne, mouvement ralenti puis accéléré"},
        {SurX({0, 1, 3, 4, 6}), "Trajectoire rectiligne, mouvement varié"},  // 20, 40, 20, 40
        {SurX({0, 1, 3, 6}), "Trajectoire rectiligne, mouvement accéléré"},
        {Projectile(30, 45), "Trajectoire curviligne, mouvement ralenti puis accéléré"},
        {Chute(), "Trajectoire rectiligne, mouvement accéléré"},
    };
    for (const auto& [t, phrase] : cas)
        EXPECT_EQ(PhraseVerdict(t, 0), phrase);
}

TEST(Verdict, TheFreeFallAndTheSlope)
{
    EXPECT_EQ(PhraseVerdict(Chute(), 0), "Trajectoire rectiligne, mouvement accéléré");
    TTablesBalle bloc;
    CalculeBloc(bloc, 30);
    EXPECT_EQ(PhraseVerdict(TableauBloc(bloc, 30), 0), "Trajectoire rectiligne, mouvement accéléré");
}

TEST(Verdict, TheWheelAndTheDisk)
{
    const TTableauPositions r = Roue();
    EXPECT_EQ(PhraseVerdict(r, 0), "Point A : trajectoire curviligne, mouvement varié");
    EXPECT_EQ(PhraseVerdict(r, 2), "Point C : trajectoire rectiligne, mouvement uniforme");
    TTablesDisque disque;
    CalculeDisque(disque);
    const TTableauPositions d = TableauDisque(disque);
    EXPECT_EQ(PhraseVerdict(d, 0), "Point A : trajectoire circulaire, mouvement uniforme");
    EXPECT_EQ(PhraseVerdict(d, 1), "Point B : trajectoire circulaire, mouvement uniforme");
    EXPECT_EQ(PhraseVerdict(d, 2), "Point C : immobile");
}

// Timed by the duration a pupil gives between two images: the speeds in cm/s,
// the verdict's in m/s, and the hub's bicycle at about 15 km/h by default;
// no duration gives the speeds per interval back.
TEST(Vitesses, TheWheelAndTheDiskTimedByTheirDurationBetweenTwoImages)
{
    TTablesDisque tablesDisque;
    CalculeDisque(tablesDisque);
    const TTableauPositions roue = AvecDuree(Roue(), DureeImagesRoue);
    const TTableauPositions disque = AvecDuree(TableauDisque(tablesDisque), DureeImagesDisque);
    EXPECT_EQ(UniteVitesse(roue), "cm/s");
    EXPECT_EQ(roue.Lignes.back().Temps, 1.225) << "49 intervals of 0,025 s";
    EXPECT_EQ(TempsLigne(roue, 49), 1.225);
    EXPECT_EQ(disque.Lignes.back().Temps, 1.8) << "a turn at 33 1/3 turns a minute";

    struct Cas {
        const TTableauPositions& t;
        std::size_t point;
        double cmParSeconde;  // on every interval, within 2 %
        const char* phrase;
    };
    const Cas cas[] = {
        // 35 cm x 2pi/21 = 10,47 cm in 0,025 s.
        {roue, 2, 35 * 2 * std::numbers::pi / 21 / 0.025,
         "Point C : trajectoire rectiligne, mouvement uniforme, v = 4,19 m/s soit 15,1 km/h"},
        // A chord of a 40th of a turn, 9,5 and 5 cm from the centre, in 0,045 s.
        {disque, 0, 2 * 9.5 * std::sin(std::numbers::pi / 40) / 0.045,
         "Point A : trajectoire circulaire, mouvement uniforme, v = 0,33 m/s"},
        {disque, 1, 2 * 5 * std::sin(std::numbers::pi / 40) / 0.045,
         "Point B : trajectoire circulaire, mouvement uniforme, v = 0,17 m/s"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.phrase);
        const std::vector<double> v = Vitesses(c.t, c.point);
        for (std::size_t i = 1; i < v.size(); ++i)
            EXPECT_NEAR(v[i], c.cmParSeconde, 0.02 * c.cmParSeconde) << i;
        EXPECT_EQ(PhraseVerdict(c.t, c.point), c.phrase);
    }
    EXPECT_NEAR(cas[0].cmParSeconde * 0.036, 15, 0.2) << "km/h";
    EXPECT_EQ(PhraseVerdict(disque, 2), "Point C : immobile");

    const TTableauPositions sans = AvecDuree(roue, 0);
    EXPECT_EQ(UniteVitesse(sans), "cm/intervalle");
    EXPECT_EQ(EcritTableau(sans, TFormatTableau::Tsv), EcritTableau(Roue(), TFormatTableau::Tsv));
    EXPECT_EQ(PhraseVerdict(sans, 2), "Point C : trajectoire rectiligne, mouvement uniforme");
}

}  // namespace
