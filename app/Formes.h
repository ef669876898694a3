#pragma once

class TModuleF;

// The form set: the home window, SplashF, OptionF, CouleurF, TipF, AboutF and
// PlumeF, then the module windows in the order of the table of modules
// (app/Modules.h), each held by its form reference.
// Start-up builds the home window, which reads the settings, and the splash
// when it is wanted; every other window is built the first time it is used,
// and then tied to the windows it meets, as if it had always existed.
void CreeFormes();
// At the end of the run, in the reverse order, those that were built.
void DetruitFormes();
// A module window just built: its close shows the home window, the options recolour it,
// and it takes its remembered place.
void RaccordeModule(TModuleF* module);
