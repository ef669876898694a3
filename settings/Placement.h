#pragma once
// Remembered places and sizes of windows: outer geometry, frame included.
#include <QSize>

#include "settings/Settings.h"

class QWidget;

// Who places the windows: the program, which the windowing system then tells
// where they are (X11), or the compositor alone, which tells no one (Wayland);
// there only the sizes and the maximised state are the program's.
enum class TPlaces { Programme, Compositeur };
TPlaces PlacesDeLaPlateforme();

// Where the compositor places the windows, X and Y stay as they are in `p`.
void RelevePlacement(QWidget* fenetre, TPlacement& p, TPlaces places = PlacesDeLaPlateforme());
// Maximises, or moves and sizes the window (only sizes it where the compositor
// places it); a field out of range (X or Y below 0, W or H not above 0) leaves
// that dimension as designed. A place whose title bar is then out of reach, or
// a size larger than the screen's available area, is brought back within it.
void AppliquePlacement(QWidget* fenetre, const TPlacement& p, TPlaces places = PlacesDeLaPlateforme());
// Sets the outer size by the window's own frame; a window whose frame the
// window manager has not declared yet takes it once declared.
void FixeTailleExterieure(QWidget* fenetre, int largeur, int hauteur);
// The outer size: the client area and the window's own frame, or the size
// still waiting for that frame.
QSize TailleExterieure(QWidget* fenetre);
// Holds the outer size at least at `minimum` and, when asked, never taller than
// wide; a maximised or full-screen window takes the screen as it is.
void BorneTailleExterieure(QWidget* fenetre, QSize minimum, bool pasPlusHautQueLarge = false);
