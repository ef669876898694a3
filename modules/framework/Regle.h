#pragma once
// A ruler on a picture: its axis, marks and figures in the texts' colour, the
// figures in Arial 7 bold on the background colour, and its title.
#include <QPoint>
#include <QString>
#include <Qt>

#include "modules/framework/Graduation.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

struct TTitreRegle {
    QString Texte;
    QPoint Place;  // the corner of the text that Alignement names
    Qt::Alignment Alignement = Qt::AlignLeft | Qt::AlignTop;
};

// Marks from the axis outwards: left of a vertical axis, ending on it; below
// a horizontal one, starting on it. A vertical ruler's figures stand right-
// aligned one pixel left of their marks, centred on them; a horizontal one's
// one pixel below, centred under them.
void DessineGraduation(TCanvas& c, const TGraduation& g, const TTitreRegle& titre, const TCouleursVue& couleurs);
