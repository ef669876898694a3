#pragma once

// The form set: the twelve windows, created once, in this order (the modules
// take their places from their rows in app/Modules.h):
//   MainF, SplashF, OptionF, CouleurF, ChuteF, BlocF,
//   (the splash shows here when wanted)
//   RoueF, TipF, AboutF, PlumeF, BalleF, DisqueF
void CreeFormes();
// At the end of the run, last created first.
void DetruitFormes();
