#pragma once
// The wheel's picture, drawn from its tables, its scale and the view.
#include "modules/framework/Vue.h"
#include "modules/roue/Roue.h"
#include "platform/Canvas.h"

// The ground: a hatched band whose top edge is the rolling line.
void DessineFondRoue(TCanvas& c, const TEchelle& e, const TVue& v);
// The wheel's disc at image NumImage, its three markers and their crosses.
void DessineMobilesRoue(TCanvas& c, const TTablesRoue& t, const TEchelle& e, const TVue& v);
