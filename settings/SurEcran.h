#pragma once
// Where a remembered window may stay: somewhere its title bar can be grabbed.
// A place damaged in the settings file, or kept from a screen unplugged since,
// would leave the window out of the user's reach.
#include <cstdint>
#include <span>

struct TRectangle {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t W = 0;
    int32_t H = 0;
    bool operator==(const TRectangle&) const = default;
};

// What must show of the title bar on one screen (less where the bar is smaller).
inline constexpr int32_t BarreVisibleW = 40;
inline constexpr int32_t BarreVisibleH = 20;

// The outer place `fenetre`, whose title bar is its top `barre` rows (20 where
// no frame is known, `barre` 0), among the screens' available areas `zones`.
// Kept while its bar shows 40 × 20 on one of them and it fits in the area it
// lies mostly on (or the nearest); else bounded to that area and moved into it.
TRectangle RameneSurEcran(TRectangle fenetre, int32_t barre, std::span<const TRectangle> zones);
