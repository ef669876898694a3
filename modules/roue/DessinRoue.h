#pragma once
// The wheel's picture, drawn from its tables, its scale and the view.
#include "modules/framework/Vue.h"
#include "modules/roue/Roue.h"
#include "platform/Canvas.h"

// The ground: a hatched band whose top edge is the rolling line.
void DessineFondRoue(TCanvas& c, const TEchelle& e, const TVue& v);
// The same band seen from the bicycle, drawn with each image: its hatch
// moved left by `recul` pixels, the hub's travel since image 1.
void DessineSolRoue(TCanvas& c, int recul, const TEchelle& e, const TVue& v);
// The wheel's disc at image NumImage, its three markers and their crosses.
void DessineMobilesRoue(TCanvas& c, const TTablesRoue& t, const TEchelle& e, const TVue& v);
