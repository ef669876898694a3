#pragma once
// The free fall's picture, drawn from its table, its scale and the view.
#include <vector>

#include "modules/chute/Chute.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

// The ruler "Hauteur ( cm )" with its axis at column x: numbered marks every
// 20 cm down from the release point, 4-pixel marks at the odd tens, 2-pixel
// marks every 2 cm.
void DessineRegle(TCanvas& c, int x, int32_t hauteurUm, int16_t longRegle, const TVue& v);
// The static picture over the frame: the ruler beside the ball's column.
void DessineFondChute(TCanvas& c, int32_t hauteurUm, int16_t longRegle, const TVue& v);
// The ball at image NumImage, resting on its position, and the crosses of
// the images before it when traced.
void DessineMobilesChute(TCanvas& c, const TTablesChute& t, const TEchelle& e, const TVue& v);
// Where those crosses and the ball's lowest point lie, for the measuring tool.
std::vector<TMarqueEcran> MarquesChute(const TTablesChute& t, const TEchelle& e, const TVue& v);
