// The projectile's and the slope's tables and figures.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "modules/balle/Balle.h"
#include "modules/bloc/Bloc.h"
#include "modules/framework/Echelle.h"

namespace {
using Entree = std::pair<int, TPoint32>;
}

// Positions are in millimetres, 0.05 s apart, and the last entry is the landing itself. For 30 m/s
// at 45°, entry 86 is the shot at 4.25 s, 21.213 × 4.25 = 90.156 m away; entry 87 lies at 30² /
// 9.81 = 91.743 m, where the height is 0, and not at the next whole step.
TEST(Balle, FlightsAndTheirFigures)
{
    // The count is the flight time in whole steps plus one: 20 m/s at 30° flies 2.04 s, or 40.8
    // steps, hence 41 entries. A flat shot has no flight time and keeps its starting entry alone.
    const struct {
        int16_t v0, alpha;
        int16_t nb;
        std::vector<Entree> entrees;
        const char *distance, *hauteur, *temps;
    } cas[] = {
        {30, 45, 87, {{1, {0, 0}}, {2, {1061, 1048}}, {3, {2121, 2072}}, {86, {90156, 1560}}, {87, {91743, 0}}},
         "91.7", "22.9", "4.3"},
        {30, 90, 123, {{1, {0, 0}}, {123, {0, 0}}}, "0.0", "45.9", "6.1"},
        {20, 30, 41, {{41, {35312, 0}}}, "35.3", "5.1", "2.0"},
        {5, 5, 2, {{1, {0, 0}}, {2, {443, 0}}}, "0.4", "0.0", "0.1"},
        {30, 0, 1, {{1, {0, 0}}}, "0.0", "0.0", "0.0"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.v0) + " m/s at " + std::to_string(c.alpha) + "°");
        TTablesBalle t;
        CalculeBalle(t, c.v0, c.alpha);
        // Entries count from 1. The count is asserted first because a wrong one ends the test
        // before places beyond the flight are compared.
        ASSERT_EQ(t.NbImages, c.nb);
        for (const auto& [i, p] : c.entrees) {
            EXPECT_EQ(t.Positions[i].X, p.X) << "entry " << i;
            EXPECT_EQ(t.Positions[i].Y, p.Y) << "entry " << i;
        }
        // The angle stands in the loop's condition, so the loop runs for the vertical shot alone.
        // In floating point the cosine of 90° is not quite 0, yet the rounded abscissa has to be
        // exactly 0 all the way up and down.
        for (int i = 1; c.alpha == 90 && i <= t.NbImages; ++i)
            EXPECT_EQ(t.Positions[i].X, 0) << "straight up, entry " << i;
        EXPECT_EQ(t.Infos[0], "Angle de tir : " + std::to_string(c.alpha) + "° ");
        EXPECT_EQ(t.Infos[1], "Vitesse initiale : " + std::to_string(c.v0) + " m/s ");
        EXPECT_EQ(t.Infos[2], "Distance atteinte : " + std::string(c.distance) + " m ");
        EXPECT_EQ(t.Infos[3], "Hauteur atteinte : " + std::string(c.hauteur) + " m ");
        EXPECT_EQ(t.Infos[4], "Temps de vol : " + std::string(c.temps) + " s ");
    }
}

TEST(Balle, AnglesTheBoxesNeverGiveStayInsideTheTable)
{
    // These angles would give a negative flight time or a shot fired backwards; 32767 is the
    // largest int16_t. Whatever the angle, the count has to stay between 1 and the size of the
    // table.
    for (const int16_t alpha : {int16_t{-90}, int16_t{-1}, int16_t{91}, int16_t{180}, int16_t{32767}}) {
        TTablesBalle t;
        CalculeBalle(t, 30, alpha);
        EXPECT_GE(t.NbImages, 1) << alpha;
        EXPECT_LE(t.NbImages, NbPositionsBalle) << alpha;
    }
}

TEST(Balle, BoxTextsAndTheThirtyCharacterCut)
{
    EXPECT_EQ(TexteVitesse(30), " 30 m/s");
    EXPECT_EQ(TexteAngle(45), " 45 °");
    // The cut counts characters, not bytes: 29 letters and ° are 30 characters but 31 bytes in
    // UTF-8, so the sign has to survive whole while "bc" goes.
    EXPECT_EQ(Coupe30(std::string(29, 'a') + "°bc"), std::string(29, 'a') + "°");
    EXPECT_EQ(Coupe30("Angle de tir : 45° "), "Angle de tir : 45° ");
    // From column 25, 392 pixels stand for 100 m: 100000 mm / 392 = 255.1, kept as 255 whole
    // millimetres a pixel.
    EXPECT_EQ(EchelleBalle(417, 193), 255);
}

TEST(Bloc, SlidesDownTheSlope)
{
    const struct {
        int16_t alpha;
        int16_t nb;
        std::vector<Entree> entrees;
    } cas[] = {
        {30, 19, {{1, {0, 1000000}}, {2, {5310, 996934}}, {3, {21239, 987738}}, {18, {1534537, 114034}},
                  {19, {1732051, 0}}}},
        {45, 13, {{2, {6131, 993869}}, {13, {1000000, 0}}}},
        {90, 10, {{1, {0, 1000000}}, {10, {0, 0}}}},
        {5, 104, {{104, {11430052, 0}}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.alpha) + "°");
        TTablesBalle t;
        CalculeBloc(t, c.alpha);
        ASSERT_EQ(t.NbImages, c.nb);
        for (const auto& [i, p] : c.entrees) {
            EXPECT_EQ(t.Positions[i].X, p.X) << "entry " << i;
            EXPECT_EQ(t.Positions[i].Y, p.Y) << "entry " << i;
        }
        for (int i = 1; c.alpha == 90 && i <= t.NbImages; ++i)
            EXPECT_EQ(t.Positions[i].X, 0) << "a free fall down the vertical side, entry " << i;
        EXPECT_EQ(t.Infos[0], "Angle de la pente : " + std::to_string(c.alpha) + "° ");
        EXPECT_EQ(t.Infos[2], "Hauteur de départ : 1.0 m ");
        EXPECT_EQ(t.Infos[4], "");
    }
    // This matches 1.1 m over the 173 rows above the base line: 1100000 / 173 = 6358.4.
    EXPECT_EQ(EchelleBloc(417, 193), 6358);
    EXPECT_EQ(PiedPenteUm(30), 1732051);
}

// The figures say what the slide shows, in metres and seconds with one
// decimal as the projectile's: the length along the slope, the height the
// body starts from, the time down, shorter as the slope is steeper.
TEST(Bloc, ItsFiguresSayWhatTheyShow)
{
    TTablesBalle t;
    CalculeBloc(t, 30);
    EXPECT_EQ(t.Infos, (std::array<std::string, 5>{"Angle de la pente : 30° ", "Longueur de la pente : 2.0 m ",
                                                   "Hauteur de départ : 1.0 m ", "Durée de la descente : 0.9 s ",
                                                   ""}));
    // The length is 1 / sin of the angle: 11.47 m at 5°, written 11.5. At 9.81 × sin 5° = 0.855
    // m/s² it takes 5.18 s, written 5.2.
    const struct {
        int16_t alpha;
        const char *longueur, *duree;
    } cas[] = {{5, "11.5", "5.2"}, {10, "5.8", "2.6"}, {20, "2.9", "1.3"}, {45, "1.4", "0.6"},
               {60, "1.2", "0.5"}, {90, "1.0", "0.5"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(std::to_string(c.alpha) + "°");
        CalculeBloc(t, c.alpha);
        EXPECT_EQ(t.Infos[1], "Longueur de la pente : " + std::string(c.longueur) + " m ");
        EXPECT_EQ(t.Infos[3], "Durée de la descente : " + std::string(c.duree) + " s ");
    }
    // The longest line, at 5°, is 30 characters: none is cut.
    CalculeBloc(t, 5);
    EXPECT_EQ(Coupe30(t.Infos[1]), t.Infos[1]);
}

// The designed scale where the foot of the slope fits by it, left of the
// distance ruler's title; else the smallest scale at which it fits. Either
// way the top of the slope and the body on it lie inside the picture.
TEST(Bloc, TheScaleKeepsTheWholeSlopeInThePicture)
{
    EXPECT_EQ(EchellePente(417, 193, 30), 6358) << "the designed scale, the foot at column 297";
    EXPECT_EQ(EchellePente(417, 193, 27), 6358) << "the foot at column 339, the last it may take";
    // The foot is 2050304 µm away. At 6509 a pixel that is just under 315 pixels (2050335 µm), so
    // 314 whole ones; at 6508 it would reach 315 and column 340.
    EXPECT_EQ(EchellePente(417, 193, 26), 6509) << "2.050 m: the foot at column 339 again";
    EXPECT_EQ(EchellePente(417, 193, 5), 36286) << "11.43 m over 314 pixels";
    EXPECT_EQ(EchellePente(417, 220, 30), 5500) << "the designed scale at 220 rows";
    EXPECT_EQ(EchellePente(417, 193, 90), 6358);
    // At 0° the foot would be infinitely far, so the angle is first raised to 5°.
    EXPECT_EQ(EchellePente(417, 193, 0), EchellePente(417, 193, 5)) << "the angle held as the table holds it";
    const struct {
        int16_t largeur, hauteur;
    } tailles[] = {{417, 193}, {417, 220}, {390, 220}, {500, 320}, {800, 420}, {1910, 981}, {1910, 300}};
    for (const auto& k : tailles)
        for (int16_t alpha = 5; alpha <= 90; ++alpha) {
            SCOPED_TRACE(std::to_string(k.largeur) + " x " + std::to_string(k.hauteur) + " at " +
                         std::to_string(alpha) + "°");
            const int32_t conception = EchelleBloc(k.largeur, k.hauteur), e = EchellePente(k.largeur, k.hauteur, alpha);
            const auto pied = [&](int32_t echelle) { return 25 + TEchelle{echelle}.EnPixels(PiedPenteUm(alpha)); };
            ASSERT_GE(e, conception);
            ASSERT_LE(pied(e), k.largeur - MargeDroitePente);
            // A scale coarser than the designed one has to be the smallest that fits: one
            // micrometre less a pixel pushes the foot past the margin.
            if (e > conception) {
                ASSERT_GT(pied(e - 1), k.largeur - MargeDroitePente) << "the largest picture in which it fits";
            }
            const int y0 = k.hauteur - 20;
            // The body takes 6 pixels above the top of the slope: at 193 rows and 6358 it reaches
            // row 173 - 157 - 6 = 10.
            ASSERT_GE(y0 - TEchelle{e}.EnPixels(HauteurPenteUm) - 6, 1) << "the body at the top, inside";
        }
}

// One graduation for both rulers at the picture's scale: figures every 20 cm
// while they stand 25 pixels apart, else every 50, 100, 200 or 500.
TEST(Bloc, TheRulersStepFollowsTheScale)
{
    // The limits come from the 25 pixels: 20 cm is 200000 µm, exactly 25 pixels at 8000 and just
    // under at 8001, which takes the next step. Likewise 500000 / 20000 is 25.
    EXPECT_EQ(PasPente(6358), 20) << "the designed scale at 193 rows: 31.5 pixels";
    EXPECT_EQ(PasPente(8000), 20) << "25 pixels";
    EXPECT_EQ(PasPente(8001), 50);
    EXPECT_EQ(PasPente(20000), 50);
    EXPECT_EQ(PasPente(20001), 100);
    EXPECT_EQ(PasPente(36286), 100) << "5° at 417 pixels wide: 27.6 pixels";
    EXPECT_EQ(PasPente(40001), 200);
    EXPECT_EQ(PasPente(80001), 500);
    for (int32_t e : {5500, 6358, 12000, 36286}) {
        const TGraduation d = GraduationDistancePente(417, 193, e), h = GraduationHauteurPente(193, e);
        EXPECT_EQ(d.ParUnite, h.ParUnite) << "one scale for both";
        EXPECT_DOUBLE_EQ(d.ParUnite, 10000.0 / e) << "a centimetre at the picture's scale";
        EXPECT_EQ(d.Pas, h.Pas);
        EXPECT_EQ(d.Pas, PasPente(e));
    }
}
