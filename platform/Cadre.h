#pragma once
// The frame around a top-level window, as the window manager declares it for
// that very window (on X, its _NET_FRAME_EXTENTS); on the other platforms, the
// frame Qt itself reports for the window.
#include <QEvent>
#include <QMargins>
#include <functional>
#include <optional>

class QWidget;

// The frame declared now for the window; none while the window manager has
// not declared one (not yet framed, or no window manager).
std::optional<QMargins> CadreDeclare(QWidget* fenetre);
// The window's frame as far as it is known: the one declared now, else the
// last one declared for it; none before the first. A window the window manager
// does not hold (hidden, or being shown again) keeps the last one: it may have
// lost it, or been declared an empty one when let go (openbox).
std::optional<QMargins> CadreConnu(QWidget* fenetre);
// Whether the window can count on a frame being declared: on X, a window
// manager that declares frames is running.
bool CadreAttendu(QWidget* fenetre);
// Whether the window manager has taken the shown window in hand (framed it):
// a frame declared before that is only the one it will get, and a move made
// before that may be taken for the window's inner place.
bool Geree(QWidget* fenetre);
// Asks the window manager to declare the frame of a window it has not mapped
// yet. The window receives EvenementCadre() whenever its frame is declared
// and when the window manager takes it in hand.
void DemandeCadre(QWidget* fenetre);
QEvent::Type EvenementCadre();
// A window just placed by the frame `utilise`, which its window manager may
// declare anew once it has mapped the window (mutter answers the request for a
// frame with none, then frames the window with a title bar; fluxbox changes its
// bottom edge): for two seconds, each new frame declared once the window is in
// hand is given to `repose`, while the window is where it was last put. A window
// moved, resized or maximised meanwhile, by the user or the program, is left so.
void SuitCadre(QWidget* fenetre, QMargins utilise, std::function<void(QMargins)> repose);
