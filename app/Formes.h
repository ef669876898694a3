#pragma once
#include <array>

class TModuleF;

// The form set: the twelve windows, created once, in this order.
//   MainF, SplashF, OptionF, CouleurF, ChuteF, BlocF,
//   (the splash shows here when wanted)
//   RoueF, TipF, AboutF, PlumeF, BalleF, DisqueF
void CreeFormes();
// At the end of the run, last created first.
void DetruitFormes();
// The five module windows.
std::array<TModuleF*, 5> Modules();
