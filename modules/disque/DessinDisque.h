#pragma once
// The disk's picture, drawn from its tables, its scale and the view.
#include <vector>

#include "modules/disque/Disque.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

// The disk itself, which does not move: only the marks over it turn.
void DessineFondDisque(TCanvas& c, const TTablesDisque& t, const TEchelle& e, const TVue& v);
// The turning arcs at image NumImage, the three markers and the crosses of A and B.
void DessineMobilesDisque(TCanvas& c, const TTablesDisque& t, const TEchelle& e, const TVue& v);
// Where those markers and crosses lie, for the measuring tool: A's, B's, then C's.
std::vector<TMarqueEcran> MarquesDisque(const TTablesDisque& t, const TEchelle& e, const TVue& v);
