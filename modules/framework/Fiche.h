#pragma once
// The worksheet a pupil measures with a ruler: the picture at a true round
// scale with a scale bar, the time between crosses, a table of the intervals
// between the crosses of the first point, and lines for the pupil's name,
// class and date. The teacher's sheet has the table filled.
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

#include "modules/framework/EchelleFiche.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/framework/TableauPositions.h"

class QPainter;

struct TFiche {
    QString Titre;
    QImage Image;           // drawn at a ratio of its own: its width is LargeurCm on the sheet
    TEchelleFiche Echelle;  // ParCm 0: the picture across the width, no scale
    QString LigneTemps;     // "Entre deux croix : 0,25 s"
    QStringList Colonnes;
    std::vector<QStringList> Lignes;  // empty cells for the pupil
};

// The sheet's text from the table and the crosses of its first point, in the order drawn.
void RemplitFiche(TFiche& f, const TTableauPositions& t, std::span<const TMarqueEcran> croix, bool professeur);

// Where DessineFiche puts the picture on a page of `taille` device pixels at `resolution` dots per inch.
QRectF CadreImageFiche(const TFiche& f, QSize taille, int resolution);
// The height, in cm, that the sheet's text leaves the picture on a page `hauteurCm` tall (the table may
// go on a second page).
double HauteurImageFiche(double hauteurCm);
void DessineFiche(QPainter& p, QSize taille, int resolution, const TFiche& f);
