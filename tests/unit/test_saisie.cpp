// What the modules' input boxes read, their spin buttons' steps, and the
// one-decimal figures of the read-outs.
#include <gtest/gtest.h>

#include "modules/balle/Balle.h"
#include "modules/bloc/Bloc.h"
#include "modules/chute/Chute.h"
#include "modules/framework/Decimale.h"
#include "modules/framework/Saisie.h"


// The digits are picked out of the text and the rest is dropped, so "2,5" reads 25 and "-150"
// reads 150. No digit, or more digits than the box takes, gives the default; otherwise the number
// is brought within the bounds. Thus a height of "999" becomes 300 but "1000" becomes 120, and an
// angle of "95" becomes 90 but "100" becomes 45.
TEST(Saisie, EachBoxReadsItsDigitsWithItsDefaultAndBounds)
{
    struct Cas {
        const char* boite;
        const TChiffres& regle;
        const char* tape;
        int32_t lu;
    } cas[] = {
        {"height (cm)", ChiffresHauteur, "75", 75},
        {"height (cm)", ChiffresHauteur, "20", 50},
        {"height (cm)", ChiffresHauteur, "999", 300},
        {"height (cm)", ChiffresHauteur, "", 120},
        {"height (cm)", ChiffresHauteur, "1000", 120},
        {"height (cm)", ChiffresHauteur, "abc", 120},
        {"height (cm)", ChiffresHauteur, "2,5", 50},
        {"height (cm)", ChiffresHauteur, " 7 x5 cm", 75},
        {"height (cm)", ChiffresHauteur, "-150", 150},
        {"height (cm)", ChiffresHauteur, " 120 cm", 120},
        {"speed", ChiffresVitesse, "", 30},
        {"speed", ChiffresVitesse, "7", 7},
        {"speed", ChiffresVitesse, "3", 5},
        {"speed", ChiffresVitesse, "45", 30},
        {"speed", ChiffresVitesse, "100", 30},
        {"speed", ChiffresVitesse, "2,5", 25},
        {"speed", ChiffresVitesse, " 30 m/s", 30},
        {"speed", ChiffresVitesse, "007", 30},  // three digits, whatever they make
        {"angle", ChiffresAngle, "", 45},
        {"angle", ChiffresAngle, "100", 45},
        {"angle", ChiffresAngle, "95", 90},
        {"angle", ChiffresAngle, "3", 3},
        {"angle", ChiffresAngle, "0", 0},
        {"angle", ChiffresAngle, " 45 °", 45},
        {"slope", ChiffresPente, "3", 5},
        {"slope", ChiffresPente, "0", 5},
        {"slope", ChiffresPente, "95", 90},
        {"slope", ChiffresPente, "100", 45},
        {"slope", ChiffresPente, "", 45},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LitChiffres(c.tape, c.regle), c.lu) << c.boite << " \"" << c.tape << '"';
    // Too many digits must give the default, 120, and not the upper bound, 300, which a clamped
    // huge number would give.
    EXPECT_EQ(LitChiffres(std::string(1000, '9'), ChiffresHauteur), 120) << "no overflow";
}

// Each step knows the one bound that lies in its direction. From a typed angle of 0, up gives 1,
// though that is under the lower bound of 5, while down gives 5. A step that would pass the bound
// stops on it: 55 cm less 10 gives 50. At 2147483647 the addition itself must not overflow.
TEST(Saisie, ASpinClickStepsWithinItsOwnBound)
{
    struct Cas {
        const char* quoi;
        int32_t valeur, pas, borne;
        bool haut;
        int32_t apres;
    } cas[] = {
        {"height from 55 cm", 550000, PasHauteurUm, HauteurMinUm, false, 500000},
        {"height at 50 cm", 500000, PasHauteurUm, HauteurMinUm, false, 500000},
        {"height from 295 cm", 2950000, PasHauteurUm, HauteurMaxUm, true, 3000000},
        {"height at 300 cm", 3000000, PasHauteurUm, HauteurMaxUm, true, 3000000},
        {"height from 120 cm", 1200000, PasHauteurUm, HauteurMaxUm, true, 1300000},
        {"speed at 30", 30, 1, 30, true, 30},
        {"speed at 5", 5, 1, 5, false, 5},
        {"angle typed 0, up", 0, 1, 90, true, 1},
        {"angle typed 0, down", 0, 1, 5, false, 5},
        {"angle at 90", 90, 1, 90, true, 90},
        {"at the 32-bit edge", 2147483647, 1, 2147483647, true, 2147483647},
    };
    // The case's bound belongs to the direction that haut chooses: the maximum for PasHaut, the
    // minimum for PasBas.
    for (const Cas& c : cas)
        EXPECT_EQ(c.haut ? PasHaut(c.valeur, c.pas, c.borne) : PasBas(c.valeur, c.pas, c.borne), c.apres) << c.quoi;
}

// The width is a minimum: short texts are padded with spaces on the left and longer ones are not
// cut, so 100.04 in 3 gives "100.0". A negative value that rounds to zero loses its sign, hence
// -0.04 in 5 gives "  0.0", whereas -1.26 keeps it.
TEST(Decimale, OneDecimalAPointAndTheCallersWidth)
{
    struct Cas {
        long double x;
        int largeur;
        const char* texte;
    } cas[] = {
        {91.7431L, 3, "91.7"},
        {4.3248L, 3, "4.3"},
        {0.0L, 3, "0.0"},
        {39.86L, 2, "39.9"},
        {0.5L, 2, "0.5"},
        {5.0L, 5, "  5.0"},
        {100.04L, 3, "100.0"},
        {-1.26L, 3, "-1.3"},
        // What sin(2a) leaves of a throw straight up in extended precision.
        {-4.6e-18L, 3, "0.0"},
        {-0.04L, 5, "  0.0"},
        {-0.0L, 3, "0.0"},
    };
    // The cast serves the failure message alone; the function receives the full long double.
    for (const Cas& c : cas)
        EXPECT_EQ(UneDecimale(c.x, c.largeur), c.texte) << static_cast<double>(c.x);
}
