#pragma once
// The measuring tool of a module's picture: while on, a left drag draws a
// line with a tick at each end and a read-out of its length beside it, on
// the screen only, over the composed image; an end released near a marked
// position snaps onto it.
#include <QObject>
#include <QRect>
#include <QString>

#include "modules/framework/MesureCalcul.h"

class QShortcut;
class TCanvas;
class TModuleF;
class TPaintBox;

class TMesure : public QObject {
    Q_OBJECT
public:
    TMesure(TModuleF& fenetre, TPaintBox* canevas);

    bool Actif() const { return actif_; }
    bool Montre() const { return montre_; }
    const QString& Texte() const { return texte_; }
    const TBoutMesure& Debut() const { return a_; }
    const TBoutMesure& Fin() const { return b_; }
    // The positions an end may snap onto now, as the window marks them.
    std::vector<TMarqueEcran> Marques() const;
    TTableauPositions Tableau() const;  // the window's, that they index
    double UniteParPixel() const;       // the table's unit for a pixel of the picture

    void Bascule() { Active(!actif_); }
    void Active(bool actif);
    // The measurement is dropped: the picture or the inputs changed.
    void Efface();
    // The line and its read-out, over the image just put on the screen.
    void Dessine(TCanvas& c) const;

signals:
    void Change(bool actif);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void Pose(const TBoutMesure& fin, bool relache);
    QRect CadreTexte() const;  // the read-out's box
    QRect Zone() const;  // what the line and the read-out cover on the screen

    TModuleF& fenetre_;
    TPaintBox* canevas_;
    QShortcut* echap_;
    bool actif_ = false;
    bool tire_ = false;  // the left button is down on the picture
    bool montre_ = false;
    TBoutMesure a_, b_;
    QString texte_;
    QRect zone_;  // as last drawn
};
