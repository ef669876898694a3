#pragma once
// The picture on paper: one page holding the picture, as large as the page
// allows, and its caption line under it; through the system's print dialog
// or straight to a PDF file. Qt's print library comes with the first print,
// in a module of the program's own (Imprimante.cpp), not with the start-up.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QIODevice;
class QPainter;
class QWidget;

// What is printed: the job's name, the picture and its caption.
struct TPage {
    QString Document;
    QImage Image;
    QString Legende;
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
                                const std::function<TPage(bool)>& page, QString& erreur);

// The page to a PDF file, without the dialog; false, and why in `erreur`,
// when it cannot be written.
bool ImprimeEnPdf(const QString& chemin, const TPage& page, QString& erreur);

// What the program hands the print module through its one entry point.
struct TTravailImpression {
    QWidget* Parent = nullptr;  // the dialog's opener; none: no dialog, straight to `Fichier`
    QString Fichier;            // the PDF written, or offered by the dialog when there is no printer
    bool CouleursImpression = false;  // the dialog's option, in and out
    std::function<TPage(bool)> Page;
    void (*Dessine)(QPainter&, QSize, const QImage&, const QString&) = nullptr;
    // The program's writer and its question on a name taken (the module links neither).
    bool (*Ecrit)(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QString& erreur) = nullptr;
    bool (*Confirme)(QWidget* parent, const QString& chemin) = nullptr;
    QString Erreur;  // out: why the print failed, when it did
};
inline constexpr char ModuleImpression[] = "libkinovex_impression.so";
inline constexpr char EntreeImpression[] = "KinovexImprime";  // int (TTravailImpression*), a TImpression
