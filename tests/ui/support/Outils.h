#pragma once
// Small helpers shared by the widget tests.
#include <QImage>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

#include "AffichageQt.h"
#include "platform/Couleur.h"

// Saves a picture under the build's artefacts folder; returns its path.
QString SauveArtefact(const QImage& image, const QString& nom);
// A pixel of a picture as the program stores colours.
TColor PixelDe(const QImage& image, int x, int y);

// Whether the picture shows `couleur` within 1 pixel of `p`.
bool Montre(const QImage& image, QPoint p, const QColor& couleur);

// One pixel a picture must have, and what it shows.
struct TCasPixel {
    int x, y;
    TColor couleur;
    const char* quoi;
};
// Every case against the picture; the failure lists each pixel that differs.
::testing::AssertionResult PixelsAttendus(const QImage& image, const std::vector<TCasPixel>& cas);
