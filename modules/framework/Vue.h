#pragma once
// What a picture is drawn from besides the module's tables and scale: the
// image shown, the playback flags, the picture's size and the colour set.
// Drawing reads these, never the window or the settings.
#include <cstdint>

#include "modules/framework/Echelle.h"
#include "modules/framework/Lecture.h"
#include "settings/Settings.h"

struct TCouleursVue {
    TColor Fond, Cadre, Objet, Contour, Texte, TraceA, TraceB, TraceC, Curseur;
};

struct TVue {
    int16_t NumImage = 1;
    uint8_t PlayFlags = 0;
    int16_t Largeur = 0;  // LargeurCanevas
    int16_t Hauteur = 0;  // HauteurCanevas
    TCouleursVue Couleurs{};

    bool Trace(uint8_t flag) const { return PlayFlags & flag; }
};

// The colours of the settings record, as the pictures use them.
TCouleursVue CouleursDe(const TSettings& s);

// A length in logical units as a length in pixels (a radius, say).
inline int16_t LongueurPixels(double longueur, const TEchelle& e)
{
    return Bas16(Arrondi(longueur) / (e.Valeur ? e.Valeur : 1));
}
