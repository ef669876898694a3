#pragma once
// Colours as the program stores them, without Qt: the settings record and the
// module tables name them, the canvas turns them into pixels (platform/Couleurs.h).
#include <cstdint>

using TColor = int32_t;  // red + 256 × green + 65536 × blue; negative: system colour

inline constexpr TColor clBtnFace = -16;
inline constexpr TColor clBlack = 0;

// red + 256 × green + 65536 × blue
constexpr TColor RGBCouleur(int r, int g, int b) { return r + 256 * g + 65536 * b; }
