#pragma once
// The display size of the options: a factor Qt takes from the environment
// (QT_SCALE_FACTOR) when the application object is built, and never after.
#include <cstdint>

// Before the application object exists: asks Qt for `pourcent` % (100 asks
// nothing). A QT_SCALE_FACTOR the user set wins over the options.
void DemandeTailleAffichage(int32_t pourcent);
// Once the application exists: the factor asked leaves the environment again,
// so that what Kinovex starts (a calculator, its own restart) reads its own.
void OublieTailleAffichage();
// The size this run shows, in percent; 0 when the user's QT_SCALE_FACTOR rules it.
int32_t TailleAffichageEnCours();
