#pragma once
// Logical units and the scale divisor of the module tables.
#include <cstdint>

#include "platform/Entiers.h"  // Arrondi, Bas16, Mot16

// A point of a table in logical units, as stored: two unsigned words.
struct TPointLog {
    uint16_t X = 0;
    uint16_t Y = 0;
};

// Logical units per pixel of one window.
struct TEchelle {
    int32_t Valeur = 1;

    // v div Valeur, truncated toward zero, kept to its low 16 bits.
    int16_t EnPixels(int32_t v) const;
};

// 30000 div largeur computed on 16-bit words and widened with its sign:
// the divisor of the windows whose canvas is 30000 units wide.
int32_t EchelleLargeur30000(int16_t largeurCanevas);
