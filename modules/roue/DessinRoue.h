#pragma once
// The wheel's picture, drawn from its tables, its scale and the view.
#include <cstdint>
#include <vector>

#include "modules/framework/MesureCalcul.h"
#include "modules/framework/Vue.h"
#include "modules/roue/Roue.h"
#include "platform/Canvas.h"

// The ground: a hatched band whose top edge is the rolling line.
void DessineFondRoue(TCanvas& c, const TEchelle& e, const TVue& v);

// Seen from the bicycle the road moves back under the wheel, and the picture
// says so. The background holds the ground's outline and, at the top left in
// the texts' colour (Arial 8 points, as the other pictures' read-outs), the
// view's name.
inline constexpr const char* TitreVueVelo = "Vu depuis le vélo";  // UTF-8
inline constexpr int TitreVeloX = 7, TitreVeloY = 4;
void DessineFondVelo(TCanvas& c, const TEchelle& e, const TVue& v);
// The road's marks, drawn with each image: one stripe across the band every
// 50 cm of road, at the hatch's slant and in its colour, crossing the rolling
// line at the road's point that lies there. A point x of the road (logical
// units, from under the hub at image 1) is drawn where the rider sees it,
// x - moyeuX + MoyeuVeloX, moyeuX being the hub's x along the road at the
// image shown: the marks go back by the hub's travel, as the wheel's points
// are placed round the hub. Spaced about 4.8 times one image's travel at
// every size, never a multiple of it, they are seen going back, not
// creeping forward as an 8-pixel hatch did.
inline constexpr int32_t EcartMarquesSol = 2857;    // 50 cm of the 35 cm wheel's road, in logical units
inline constexpr int32_t EpaisseurMarqueSol = 192;    // a stripe's width along the road, at least a pixel
void DessineSolRoue(TCanvas& c, int32_t moyeuX, const TEchelle& e, const TVue& v);

// The wheel's disc at image NumImage, its three markers and their crosses.
void DessineMobilesRoue(TCanvas& c, const TTablesRoue& t, const TEchelle& e, const TVue& v);
// Where those markers and crosses lie, for the measuring tool: A's, B's, then C's.
std::vector<TMarqueEcran> MarquesRoue(const TTablesRoue& t, const TEchelle& e, const TVue& v);
