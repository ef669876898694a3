#pragma once
// What the options dialog keeps and sets apart from its window: the values
// at its opening, its eight colour slots, its two ready-made colour sets and
// the help topic of each page.
#include <array>

#include "settings/Settings.h"

// The five flags, the display size and the eight colours the dialog edits, as they were when it opened.
struct TSauvegarde {
    bool MotifFlag = false, TipFlag = false, HintFlag = false, SplashFlag = false, LockFlag = false;
    int32_t Affichage = 0;
    std::array<TColor, 8> Couleurs{};  // in the order of CouleursOptions()
};
TSauvegarde Sauvegarde(const TSettings& s);
void Restaure(const TSauvegarde& sauvegarde, TSettings& s);

// The colour of each slot of the "Couleurs" page, top to bottom: the three
// markers, the background, the objects, their outlines, the texts, the frame.
inline constexpr int NbEmplacements = 8;
TColor TSettings::*ChampEmplacement(int emplacement);

// The colours as first installed, and a set that prints well on white paper:
// white field and objects, black outlines and texts, traces black, grey and
// silver, a grey frame. Neither touches clCurseur.
void CouleursParDefaut(TSettings& s);
void CouleursImpression(TSettings& s);

// The help topic of a page of the dialog.
const char* RubriqueOptions(int page);
