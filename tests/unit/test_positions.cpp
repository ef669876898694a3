// The table of positions: its text for the clipboard and for a file, and the
// rows every module gives from its own tables.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../ui/support/TableauxModules.h"
#include "modules/balle/Balle.h"
#include "modules/bloc/Bloc.h"
#include "modules/chute/Chute.h"
#include "modules/disque/Disque.h"
#include "modules/framework/Positions.h"
#include "modules/roue/Roue.h"

namespace {

// Two rows of a timed motion, the second negative, the first a hair below
// zero as a computation may leave it.
TTableauPositions DeuxLignes()
{
    TTableauPositions t;
    t.Unite = "m";
    t.Decimales = 3;
    t.Points = {""};
    t.PasTemps = 0.05;
    t.TempsFinal = 0.05;
    t.Lignes = {{1, 0.0, {0.0, -0.0004}}, {2, 0.05, {1.061, -1.048}}};
    return t;
}

std::string Ligne(const TTableauPositions& t, int image)
{
    std::string texte;
    for (const std::string& c : CellulesPositions(t, t.Lignes.at(static_cast<std::size_t>(image - 1))))
        texte += (texte.empty() ? "" : ";") + c;
    return texte;
}

// Every cell that holds something is quoted, so that a spreadsheet splitting
// on commas too (LibreOffice's first import) keeps "1,061" and the headings whole.
TEST(Positions, TheFileTextByteForByte)
{
    const TTableauPositions t = DeuxLignes();
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Csv),
              "\xEF\xBB\xBF"
              "\"Image\";\"t (s)\";\"x (m)\";\"y (m)\";\"d (m)\";\"v (m/s)\"\r\n"
              "\"1\";\"0,000\";\"0,000\";\"0,000\";;\r\n"
              "\"2\";\"0,050\";\"1,061\";\"-1,048\";\"1,491\";\"29,826\"\r\n");
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Csv, 1),
              "\xEF\xBB\xBF"
              "\"Image\";\"t (s)\";\"x (m)\";\"y (m)\";\"d (m)\";\"v (m/s)\"\r\n"
              "\"1\";\"0,000\";\"0,000\";\"0,000\";;\r\n");
}

TEST(Positions, TheFileQuotesAHeadingWithACommaWholeAndDoublesAQuote)
{
    TTableauPositions t;
    t.Unite = "cm";
    t.Points = {"\"A\""};
    t.SensY = "vers le haut";
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Csv),
              "\xEF\xBB\xBF"
              "\"Image\";\"x \"\"A\"\" (cm)\";\"y \"\"A\"\" (cm, vers le haut)\";\"d \"\"A\"\" (cm)\";"
              "\"v \"\"A\"\" (cm/intervalle)\"\r\n");
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Tsv),
              "Image\tx \"A\" (cm)\ty \"A\" (cm, vers le haut)\td \"A\" (cm)\tv \"A\" (cm/intervalle)\n")
        << "the clipboard's text as it was: no quotes";
}

TEST(Positions, TheClipboardTextByteForByte)
{
    const TTableauPositions t = DeuxLignes();
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Tsv),
              "Image\tt (s)\tx (m)\ty (m)\td (m)\tv (m/s)\n"
              "1\t0,000\t0,000\t0,000\t\t\n"
              "2\t0,050\t1,061\t-1,048\t1,491\t29,826\n");
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Tsv, 1),
              "Image\tt (s)\tx (m)\ty (m)\td (m)\tv (m/s)\n1\t0,000\t0,000\t0,000\t\t\n");
    EXPECT_EQ(EcritTableau(t, TFormatTableau::Tsv, 0), "Image\tt (s)\tx (m)\ty (m)\td (m)\tv (m/s)\n")
        << "the headings alone";
}

TEST(Positions, HeadingsNameThePointsTheUnitAndASurprisingSign)
{
    TTableauPositions t;
    t.Unite = "cm";
    t.Points = {"A", "B"};
    EXPECT_EQ(Colonnes(t), (std::vector<std::string>{"Image", "x A (cm)", "y A (cm)", "x B (cm)", "y B (cm)",
                                                     "d A (cm)", "v A (cm/intervalle)", "d B (cm)",
                                                     "v B (cm/intervalle)"}))
        << "no time step, no time column, a speed per interval";
    t.Points = {""};
    t.PasTemps = 0.05;
    t.SensY = "vers le haut";
    EXPECT_EQ(ColonnesPositions(t), (std::vector<std::string>{"Image", "t (s)", "x (cm)", "y (cm, vers le haut)"}));
    EXPECT_EQ(Colonnes(t).back(), "v (cm/s)");
}

// The names shown with the picture's: a module's only point takes its letter, named points keep theirs.
TEST(Positions, ThePointsNamesGoToTheUnnamedOnes)
{
    struct TCas {
        std::vector<std::string> avant;
        uint8_t points;
        std::vector<std::string> apres;
    };
    for (const TCas& c : {TCas{{""}, 2, {"B"}}, TCas{{"", ""}, 1 | 4, {"A", "C"}},
                          TCas{{"A vu du vélo", "B", ""}, 7, {"A vu du vélo", "B", "C"}}, TCas{{""}, 0, {""}}}) {
        TTableauPositions t;
        t.Unite = "m";
        t.Points = c.avant;
        NommePoints(t, c.points);
        EXPECT_EQ(t.Points, c.apres);
    }
    TTableauPositions t;
    t.Unite = "m";
    t.Points = {""};
    NommePoints(t, 2);
    EXPECT_EQ(ColonnesPositions(t)[1], "x B (m)");
}

TEST(Positions, ValuesRoundHalvesToEvenFromTheirExactFraction)
{
    struct Cas {
        int64_t numerateur, denominateur;
        int decimales;
        const char* texte;
    } cas[] = {
        {20930, 2000, 2, "10,46"},    // 10.465: down to even
        {219870, 2000, 2, "109,94"},  // 109.935: up to even
        {-110362, 10000, 4, "-11,0362"},
        {-15, 10, 0, "-2"},
        {-4, 10, 0, "0"},  // never "-0"
        {1, 3, 4, "0,3333"},
        {1732051, 1000000, 4, "1,7321"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EcritNombre(ValeurArrondie(c.numerateur, c.denominateur, c.decimales), c.decimales), c.texte)
            << c.numerateur << "/" << c.denominateur;
    EXPECT_EQ(EcritNombre(std::nan(""), 3), "") << "an empty cell";
}

TEST(Positions, TheProjectileAt30MetresASecondAnd45Degrees)
{
    const TTableauPositions t = Projectile();
    ASSERT_EQ(t.Lignes.size(), 87u);
    EXPECT_EQ(Colonnes(t), (std::vector<std::string>{"Image", "t (s)", "x (m)", "y (m)", "d (m)", "v (m/s)"}));
    EXPECT_EQ(Ligne(t, 2), "2;0,050;1,061;1,048");
    EXPECT_EQ(Ligne(t, 86), "86;4,250;90,156;1,560");
    // The landing, 2 V0 / g sin a after the throw.
    EXPECT_EQ(Ligne(t, 87), "87;4,325;91,743;0,000");
    EXPECT_DOUBLE_EQ(t.PasTemps, 0.05);
    EXPECT_NEAR(t.TempsFinal, 60 / 9.81 * std::sqrt(0.5), 1e-12);
}

TEST(Positions, TheSlopeAt30Degrees)
{
    TTablesBalle tables;
    CalculeBloc(tables, 30);
    const TTableauPositions t = TableauBloc(tables, 30);
    ASSERT_EQ(t.Lignes.size(), 19u);
    EXPECT_EQ(Ligne(t, 1), "1;0,000;0,0000;1,0000") << "the top of the slope";
    EXPECT_EQ(Ligne(t, 2), "2;0,050;0,0053;0,9969");
    // The foot, sqrt(2 h / (g sin^2 a)) after the start.
    EXPECT_EQ(Ligne(t, 19), "19;0,903;1,7321;0,0000");
    EXPECT_NEAR(t.TempsFinal, std::sqrt(2 / (0.25 * 9.81)), 1e-12);
}

TEST(Positions, TheFreeFallFrom120Centimetres)
{
    const TTableauPositions t = Chute();
    ASSERT_EQ(t.Lignes.size(), 11u);
    EXPECT_EQ(ColonnesPositions(t), (std::vector<std::string>{"Image", "t (s)", "x (cm)", "y (cm, vers le haut)"}));
    EXPECT_EQ(Ligne(t, 4), "4;0,150;0,0000;-11,0362");
    // The ground, sqrt(2 h / g) after the release.
    EXPECT_EQ(Ligne(t, 11), "11;0,495;0,0000;-120,0000");
    EXPECT_NEAR(t.TempsFinal, std::sqrt(2.4 / 9.81), 1e-12);
}

TEST(Positions, TheWheelInCentimetresFromTheGround)
{
    const TTableauPositions t = Roue();
    ASSERT_EQ(t.Lignes.size(), 50u);
    EXPECT_FALSE(ATemps(t));
    // A (1188, 6089), B (304, 8956), C (598, 8000) in logical units, 2000 a radius of 35 cm.
    EXPECT_EQ(Ligne(t, 2), "2;20,79;68,44;5,32;18,27;10,46;35,00");
    // A at its lowest, 22 units above the ground: 0.385 cm.
    EXPECT_EQ(Ligne(t, 11), "11;109,94;0,38;102,11;52,31;104,72;35,00");
    EXPECT_EQ(Ligne(t, 22), "22;219,90;70,00;219,90;17,50;219,90;35,00") << "one turn; 219.905 down to even";
}

TEST(Positions, TheDiskInCentimetresFromItsCentre)
{
    TTablesDisque tables;
    CalculeDisque(tables);
    const TTableauPositions t = TableauDisque(tables);
    ASSERT_EQ(t.Lignes.size(), 41u);
    EXPECT_EQ(Colonnes(t).size(), 13u);
    EXPECT_EQ(Ligne(t, 1), "1;9,50;0,00;0,00;5,00;0,00;0,00");
    // A quarter turn: A straight above the centre, B straight to its left.
    EXPECT_EQ(Ligne(t, 11), "11;0,00;9,50;-5,00;0,00;0,00;0,00");
}

// The last row's time is the module's own: as many whole steps fit before it
// as the module's table holds, for every input the boxes allow.
TEST(Positions, TheLastRowClosesEveryTimedTableAtTheModulesOwnTime)
{
    const auto verifie = [](const TTableauPositions& t, int pasAvant, const std::string& cas) {
        SCOPED_TRACE(cas);
        ASSERT_FALSE(t.Lignes.empty());
        EXPECT_EQ(static_cast<int>(std::trunc(static_cast<long double>(t.TempsFinal) * 20.0L)), pasAvant);
        for (std::size_t i = 1; i < t.Lignes.size(); ++i)
            ASSERT_LT(t.Lignes[i - 1].Temps, t.Lignes[i].Temps + (i + 1 == t.Lignes.size() ? 1e-9 : 0)) << i;
    };
    for (int16_t v0 = V0Min; v0 <= V0Max; ++v0)
        for (int16_t alpha = 0; alpha <= 90; ++alpha) {
            TTablesBalle tables;
            CalculeBalle(tables, v0, alpha);
            verifie(TableauBalle(tables, v0, alpha), tables.NbImages - 1,
                    "projectile " + std::to_string(v0) + " m/s " + std::to_string(alpha) + "°");
        }
    for (int16_t alpha = 5; alpha <= 90; ++alpha) {
        TTablesBalle tables;
        CalculeBloc(tables, alpha);
        verifie(TableauBloc(tables, alpha), tables.NbImages - 1, "slope " + std::to_string(alpha) + "°");
    }
    for (int32_t h = HauteurMinUm; h <= HauteurMaxUm; h += UmParCm) {
        TTablesChute tables;
        CalculeChute(tables, h);
        // The free fall's steps reach past the last whole one, to the ground.
        verifie(TableauChute(tables, h), tables.NbImages - 2, "free fall " + std::to_string(h) + " um");
    }
}

}  // namespace
