#pragma once
// Remembered places and sizes of windows: outer geometry, frame included.
#include "settings/Settings.h"

class QWidget;

void RelevePlacement(QWidget* fenetre, TPlacement& p);
// Maximises, or moves and sizes the window; a field out of range (X or Y
// below 0, W or H not above 0) leaves that dimension as designed.
void AppliquePlacement(QWidget* fenetre, const TPlacement& p);
// Sets the outer size; for a window not yet framed, once its frame is known.
void FixeTailleExterieure(QWidget* fenetre, int largeur, int hauteur);
