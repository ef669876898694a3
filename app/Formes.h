#pragma once

class TModuleF;

// The form set: twelve windows, each held by its form reference, in this order:
//   MainF, SplashF, OptionF, CouleurF, ChuteF, BlocF,
//   RoueF, TipF, AboutF, PlumeF, BalleF, DisqueF
// (the modules take their places from their rows in app/Modules.h).
// Start-up builds the home window, which reads the settings, and the splash
// when it is wanted; every other window is built the first time it is used,
// and then tied to the windows it meets, as if it had always existed.
void CreeFormes();
// At the end of the run, in the reverse order, those that were built.
void DetruitFormes();
// A module window just built: its close shows the home window, the options recolour it,
// and it takes its remembered place.
void RaccordeModule(TModuleF* module);
