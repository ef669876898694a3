#pragma once
// Small helpers shared by the widget tests.
#include <QImage>
#include <QString>

#include "platform/Couleur.h"

// Saves a picture under the build's artefacts folder; returns its path.
QString SauveArtefact(const QImage& image, const QString& nom);
// A pixel of a picture as the program stores colours.
TColor PixelDe(const QImage& image, int x, int y);
