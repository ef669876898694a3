#pragma once
// The slope's background: the slope itself, then the projectile's rulers
// over it (the height in centimetres, 0 to 100 every 20) and its figures.
#include "modules/balle/Balle.h"
#include "modules/framework/Echelle.h"
#include "modules/framework/Graduation.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

void DessineFondBloc(TCanvas& c, const TTablesBalle& t, int16_t alpha, const TEchelle& e, const TVue& v);
