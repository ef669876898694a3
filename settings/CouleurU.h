#pragma once
// The colour chooser: the sixteen basic colours in two rows of eight, the
// selection marked by a crawling dotted frame, moved by the mouse or the arrows.
#include <QTimer>

#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/ReferenceForme.h"

class QToolButton;
class TBevel;
class TPaintBox;

class TCouleurF : public TDialogue {
    Q_OBJECT
public:
    TCouleurF();

    TPaintBox* zAffiche;
    TBevel* Bevel1;
    QToolButton *AnnulBout, *AideBout, *OkBout;
    QTimer PointiTimer;

    // Called by ChoisitCouleur before it opens the dialog.
    void Preselectionne(int indice);
    int Selection() const { return selection_; }
    int Choix() const { return choix_; }
    bool PhaseCadre() const { return phaseCadre_; }
    int LargeurCase() const { return largeurCase_; }
    int HauteurCase() const { return hauteurCase_; }
    const TBitmap& ImagePalette() const { return imagePalette_; }
    const TBitmap& ImageTravail() const { return imageTravail_; }

    void OkBoutClick();
    void AnnulBoutClick();
    void AideBoutClick();
    void zAfficheMouseDown(int x, int y);
    void FormKeyDown(int touche);
    // Swaps the frame's dots and gaps and puts the grid with its frame on the screen.
    void DessineSelection();

protected:
    void showEvent(QShowEvent* e) override;    // FormShow
    void hideEvent(QHideEvent* e) override;    // FormClose
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void DessinePalette();
    void ComposeSelection();
    void zAffichePaint();

    int16_t largeurZone_ = 0, hauteurZone_ = 0, largeurCase_ = 0, hauteurCase_ = 0;
    int16_t selection_ = 1;
    int16_t choix_ = 1;
    bool phaseCadre_ = false;
    // A composed frame waits for the paint that copies it: that paint must not swap it again.
    bool copieEnAttente_ = false;
    TBitmap imagePalette_;
    TBitmap imageTravail_;
};

extern TReferenceForme<TCouleurF> CouleurF;

// Opens the chooser on a colour; returns the chosen one, or the same colour
// when the chooser is closed any other way than "Ok", be it one of the sixteen or not.
TColor ChoisitCouleur(TColor couleur);
