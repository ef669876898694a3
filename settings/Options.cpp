/*
 * Takes a snapshot of the settings that the options dialog edits, puts it back, and overwrites the
 * colours with a ready-made set. Colours are reached through pointers to members, so a table picks
 * the field and one statement reads or writes it. Sauvegarde and Restaure must walk
 * CouleursOptions() in the same order, because a saved colour is known only by its index.
 */
#include "settings/Options.h"

#include <cstddef>

namespace {
// Indexed by slot, in the same order as the radio buttons and swatches of settings/Optionu.cpp:
// slot 3 is clFond there and here. Reordering one table alone would make a button edit another
// colour.
constexpr TColor TSettings::*Emplacements[NbEmplacements] = {
    &TSettings::clTraceA, &TSettings::clTraceB, &TSettings::clTraceC, &TSettings::clFond,
    &TSettings::clObjet,  &TSettings::clContour, &TSettings::clTexte, &TSettings::clCadre,
};

struct TCouleurFixe {
    TColor TSettings::*Champ;
    TColor Valeur;
};
constexpr TColor Blanc = RGBCouleur(255, 255, 255), Noir = RGBCouleur(0, 0, 0),
                 Gris = RGBCouleur(128, 128, 128), Argent = RGBCouleur(192, 192, 192);
constexpr TCouleurFixe Impression[] = {
    {&TSettings::clFond, Blanc},    {&TSettings::clTraceA, Noir}, {&TSettings::clTraceB, Gris},
    {&TSettings::clTraceC, Argent}, {&TSettings::clObjet, Blanc}, {&TSettings::clContour, Noir},
    {&TSettings::clTexte, Noir},    {&TSettings::clCadre, Gris},
};
}  // namespace

TSauvegarde Sauvegarde(const TSettings& s)
{
    // Filled by position: the five flags must follow TSauvegarde's declaration, and as they are
    // all bool, a swap would still compile.
    TSauvegarde copie{s.MotifFlag, s.TipFlag, s.HintFlag, s.SplashFlag, s.LockFlag, s.Affichage, {}};
    const auto couleurs = CouleursOptions();
    // Bounded by both sizes, so that a longer table cannot write past the eight saved colours.
    for (size_t i = 0; i < couleurs.size() && i < copie.Couleurs.size(); ++i)
        copie.Couleurs[i] = s.*couleurs[i].Champ;
    return copie;
}

void Restaure(const TSauvegarde& sauvegarde, TSettings& s)
{
    s.MotifFlag = sauvegarde.MotifFlag;
    s.TipFlag = sauvegarde.TipFlag;
    s.HintFlag = sauvegarde.HintFlag;
    s.SplashFlag = sauvegarde.SplashFlag;
    s.LockFlag = sauvegarde.LockFlag;
    s.Affichage = sauvegarde.Affichage;
    const auto couleurs = CouleursOptions();
    for (size_t i = 0; i < couleurs.size() && i < sauvegarde.Couleurs.size(); ++i)
        s.*couleurs[i].Champ = sauvegarde.Couleurs[i];
}

TColor TSettings::*ChampEmplacement(int emplacement)
{
    // The dialog dereferences the result untested, so its slot numbers must stay within 0 .. 7.
    if (emplacement < 0 || emplacement >= NbEmplacements)
        return nullptr;
    return Emplacements[emplacement];
}

void CouleursParDefaut(TSettings& s)
{
    for (const TCouleurOption& c : CouleursOptions())
        s.*c.Champ = c.Defaut;
}

void CouleursImpression(TSettings& s)
{
    for (const TCouleurFixe& c : Impression)
        s.*c.Champ = c.Valeur;
}

const char* RubriqueOptions(int page)
{
    // The topic's number is one above the page's, and the first page has none. Any other index,
    // such as -1 for no current tab, falls back to the first page's topic.
    switch (page) {
    case 1: return "Options2";
    case 2: return "Options3";
    default: return "Options";
    }
}
