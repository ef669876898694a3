#pragma once
// The picture on paper: one page holding the picture, as large as the page
// allows, and its caption line under it; through the system's print dialog
// or straight to a PDF file.
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

// One page of `taille` device pixels: the picture across the page's width
// (smaller where the page is too short to hold it whole), its pixels kept
// square and sharp, and the caption in black on one line below it.
void DessinePage(QPainter& p, QSize taille, const QImage& image, const QString& legende);

// Prints that page; false when the printer would not start (a PDF file that
// cannot be written).
bool ImprimePage(QPrinter& imprimante, const QImage& image, const QString& legende);

// The system's print dialog, with a page "Couleurs" holding the option
// "Couleurs d'impression", which comes in and goes out in
// `couleursImpression`. False when cancelled.
bool DemandeImpression(QPrinter& imprimante, QWidget* parent, bool& couleursImpression);
