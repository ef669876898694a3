#pragma once
// Logical units, the scale divisor and the 16-bit arithmetic of the module tables.
#include <cstdint>

// Round to the nearest integer, halves to even, into a 32-bit value
// (the value keeps its low 32 bits when it does not fit).
int32_t Arrondi(long double x);

// The low 16 bits of a value, as a signed or an unsigned word.
inline int16_t Bas16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
inline uint16_t Mot16(int32_t v) { return static_cast<uint16_t>(v); }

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
