#pragma once
// The canvas's pen and brush, and the modes of its dots, text and copies.
#include "platform/Couleur.h"

enum class TPenStyle { Solid, Dot };
enum class TBrushStyle { Solid, Clear, FDiagonal };
enum class TBkMode { Transparent, Opaque };
enum class TCopyMode { SrcCopy, SrcPaint };  // plain copy, bitwise OR

struct TPen {
    TColor Color = 0;
    TPenStyle Style = TPenStyle::Solid;
};
struct TBrush {
    TColor Color = 16777215;
    TBrushStyle Style = TBrushStyle::Solid;
};
