#pragma once
// The 16-bit words and the rounding that the stored values and the module tables share.
#include <cstdint>

// Round to the nearest integer, halves to even, into a 32-bit value
// (the value keeps its low 32 bits when it does not fit).
int32_t Arrondi(long double x);

// The low 16 bits of a value, as a signed or an unsigned word.
inline int16_t Bas16(int32_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v)); }
inline uint16_t Mot16(int32_t v) { return static_cast<uint16_t>(v); }
