#pragma once
// The picture on paper: one page holding the picture, as large as the page
// allows, and its caption line under it; through the system's print dialog
// or straight to a PDF file.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;
class QWidget;

// What is printed: the job's name, the picture and its caption; or a page
// drawn by `Dessin` on `taille` device pixels at `resolution` dots per inch.
struct TPage {
    QString Document;
    QImage Image;
    QString Legende;
    std::function<void(QPainter&, QSize taille, int resolution)> Dessin = {};
};

// What the dialog asks besides the printer: a page on its side; the choice
// "Fiche du professeur" where `professeur` is given, coming in and going out there.
struct TOptionsImpression {
    bool Couchee = false;
    bool* Professeur = nullptr;
};

// One page of `taille` device pixels: the picture across the page's width
// (smaller where the page is too short to hold it whole), its pixels kept
// square and sharp, and the caption in black on one line below it.
void DessinePage(QPainter& p, QSize taille, const QImage& image, const QString& legende);

enum class TImpression { Faite, Annulee, Echouee };

// The system's print dialog, with a page "Couleurs" holding the option
// "Couleurs d'impression", which comes in and goes out in
// `couleursImpression`; with no printer installed it offers the PDF file
// `pdf`. The page is asked for once the dialog is accepted, in the colours
// chosen. A PDF file is written by the program's writer, whole or not at all,
// and the name chosen is checked as every save checks it. Echouee when the
// printer would not start or the file could not be written; `erreur` then says why.
TImpression ImprimeAvecDialogue(QWidget* parent, const QString& pdf, bool& couleursImpression,
                                const std::function<TPage(bool)>& page, QString& erreur,
                                const TOptionsImpression& options = {});

// The page to a PDF file, without the dialog; false, and why in `erreur`,
// when it cannot be written.
bool ImprimeEnPdf(const QString& chemin, const TPage& page, QString& erreur, bool couchee = false);
