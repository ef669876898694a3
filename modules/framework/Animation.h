#pragma once
// A module's played images saved as an animated GIF, for a slide: encoded
// with a progress box that can cancel it, through the program's writer, so
// that a cancelled or failed save leaves no file.
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

// The delay of a GIF image, in hundredths of a second, for the play timer's interval in ms.
int CentiemesParImage(int intervalle);

// "roue-animation.gif"
QString NomAnimation(const char* nomCourt);

// Writes images 1 to `nbImages`, each drawn by `image` at `taille`, to
// `chemin`. False when cancelled (no file, nothing said) or refused (no
// file, the reason told in a warning box over `parent`).
bool EnregistreAnimation(QWidget* parent, const QString& chemin, QSize taille, int nbImages, int centiemes,
                         const std::function<QImage(int)>& image);
