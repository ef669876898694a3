// What the options dialog keeps and sets: the copy taken at its opening and
// its two colour sets.
#include <gtest/gtest.h>

#include "settings/Options.h"

// The copy is taken from defaults, everything is then changed, and after Restaure the dialog's
// fields must match a fresh default set while the other two keep their later values.
TEST(OptionsTest, RestoreGivesBackTheFlagsAndColoursOfTheCopyAlone)
{
    TSettings s = OptionsParDefaut();
    s.clCurseur = 123;
    const TSauvegarde copie = Sauvegarde(s);
    // Negating each flag makes it differ from the copy whatever its default, so a flag that
    // Restaure skipped would fail below.
    s.MotifFlag = !s.MotifFlag;
    s.TipFlag = !s.TipFlag;
    s.HintFlag = !s.HintFlag;
    s.SplashFlag = !s.SplashFlag;
    s.LockFlag = !s.LockFlag;
    s.Affichage = 200;
    CouleursImpression(s);
    s.Ips = 400;
    // Set to 123 before the copy and 456 after it: ending at 456 shows that Restaure leaves the
    // field alone.
    s.clCurseur = 456;
    Restaure(copie, s);
    const TSettings defaut = OptionsParDefaut();
    EXPECT_EQ(s.MotifFlag, defaut.MotifFlag);
    EXPECT_EQ(s.TipFlag, defaut.TipFlag);
    EXPECT_EQ(s.HintFlag, defaut.HintFlag);
    EXPECT_EQ(s.SplashFlag, defaut.SplashFlag);
    EXPECT_EQ(s.LockFlag, defaut.LockFlag);
    EXPECT_EQ(s.Affichage, defaut.Affichage);
    // Champ is a pointer to member, so the loop checks whichever colours CouleursOptions lists,
    // and Cle names the one that fails.
    for (const TCouleurOption& c : CouleursOptions())
        EXPECT_EQ(s.*c.Champ, c.Defaut) << c.Cle;
    EXPECT_EQ(s.Ips, 400) << "not the dialog's";
    EXPECT_EQ(s.clCurseur, 456) << "no dialog edits it";
}

TEST(OptionsTest, PrintAndDefaultSetsLeaveTheCursorColour)
{
    TSettings s = OptionsParDefaut();
    // Set before both colour calls, so a write by either would show.
    s.clCurseur = 77;
    CouleursImpression(s);
    struct Cas {
        TColor TSettings::*champ;
        TColor couleur;
        const char* quoi;
    } cas[] = {
        {&TSettings::clFond, RGBCouleur(255, 255, 255), "white field"},
        {&TSettings::clTraceA, RGBCouleur(0, 0, 0), "black A"},
        {&TSettings::clTraceB, RGBCouleur(128, 128, 128), "grey B"},
        {&TSettings::clTraceC, RGBCouleur(192, 192, 192), "silver C"},
        {&TSettings::clObjet, RGBCouleur(255, 255, 255), "white objects"},
        {&TSettings::clContour, RGBCouleur(0, 0, 0), "black outlines"},
        {&TSettings::clTexte, RGBCouleur(0, 0, 0), "black texts"},
        {&TSettings::clCadre, RGBCouleur(128, 128, 128), "grey frame"},
        {&TSettings::clCurseur, 77, "cursor untouched"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(s.*c.champ, c.couleur) << c.quoi;
    // Runs on the print colours just checked, so the reset must replace them.
    CouleursParDefaut(s);
    for (const TCouleurOption& c : CouleursOptions())
        EXPECT_EQ(s.*c.Champ, c.Defaut) << c.Cle;
    EXPECT_EQ(s.clCurseur, 77);
}
