#pragma once
// The slope's background at the scale `e`: the slope itself, then rulers in
// centimetres at that scale over it, placed as the projectile's, and its figures.
#include "modules/balle/Balle.h"
#include "modules/framework/Echelle.h"
#include "modules/framework/Graduation.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

void DessineFondBloc(TCanvas& c, const TTablesBalle& t, int16_t alpha, const TEchelle& e, const TVue& v);
