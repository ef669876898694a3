#pragma once
// The projectile's pictures, and the parts the slope draws alike: the
// distance ruler along the ground, a height ruler at the launch point, the
// body and its crosses. The lines of figures are the framework's (Infos.h).
#include <QString>
#include <vector>

#include "modules/balle/Balle.h"
#include "modules/framework/Echelle.h"
#include "modules/framework/Graduation.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

// The distance ruler and the given height ruler, with their titles.
void DessineRegles(TCanvas& c, const TGraduation& hauteur, const TVue& v);
// Two rulers of another graduation and unit, with those titles at the same
// places: the distance's just above the ground line, ending 5 pixels before
// the right edge; the height's right of the top of its axis.
void DessineRegles(TCanvas& c, const TGraduation& distance, const QString& titreDistance,
                   const TGraduation& hauteur, const QString& titreHauteur, const TVue& v);
void DessineFondBalle(TCanvas& c, const TTablesBalle& t, const TVue& v);
// Crosses at images 1, 5, 10 … up to the one shown when traced, and the body
// as a disk 11 pixels across centred on its position.
void DessineMobilesBalle(TCanvas& c, const TTablesBalle& t, const TEchelle& e, const TVue& v);
// Where those crosses and the body lie, for the measuring tool.
std::vector<TMarqueEcran> MarquesBalle(const TTablesBalle& t, const TEchelle& e, const TVue& v);
