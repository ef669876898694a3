#pragma once
// What a module reads from an input box, and the step of the spin button
// beside it. A faulty entry is never refused: it is filtered, replaced or
// bounded, and the box is then rewritten with the value used.
#include <cstdint>
#include <string>
#include <string_view>

// How a box's figures become a value.
struct TChiffres {
    int ChiffresMax;  // more digits than this read as the default
    int32_t Defaut;   // no digit, or too many
    int32_t Min;
    int32_t Max;
};

// The characters '0' to '9' of `texte` alone, in order, as a number (the
// default when there are none or too many), held within Min to Max. A unit,
// spaces, a sign or a decimal comma are ignored: " 2,5 cm" reads as 25.
int32_t LitChiffres(std::string_view texte, const TChiffres& regle);

// One click of a spin button: up by `pas` and at most `max`, or down by
// `pas` and at least `min`. Each bounds only its own direction, so a value
// typed below the spin's lower bound still steps up from where it is.
int32_t PasHaut(int32_t valeur, int32_t pas, int32_t max);
int32_t PasBas(int32_t valeur, int32_t pas, int32_t min);

// Everything one input box with its spin button knows of its value: how the
// box's figures read, in the box's unit, `Facteur` of the value's own unit
// each (the free fall types centimetres and keeps micrometres); the spin
// button's step and bounds, in the value's unit; what the box shows for a value.
struct TRegleSaisie {
    TChiffres Chiffres;
    int32_t Facteur = 1;
    int32_t Pas = 1;
    int32_t Min;
    int32_t Max;
    std::string (*Texte)(int32_t valeur);
};
