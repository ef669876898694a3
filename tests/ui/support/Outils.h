#pragma once
// Small helpers shared by the widget tests.
#include <QImage>
#include <QString>

// Saves a picture under the build's artefacts folder; returns its path.
QString SauveArtefact(const QImage& image, const QString& nom);
