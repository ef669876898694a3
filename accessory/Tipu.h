#pragma once
#include "accessory/Astuces.h"
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/ReferenceForme.h"

class QCheckBox;
class QLabel;
class QPushButton;

// The tip of the day: one hint at a time from the tips compiled in, paged
// forwards and backwards; its box says whether it opens at start-up.
class TTipF : public TDialogue {
    Q_OBJECT
public:
    TTipF();
    TPaintBox* tipBox;
    QLabel* TipLab;
    QLabel* NumeroLab;
    QCheckBox* TipCroix;
    QPushButton* CloseBout;
    QPushButton* PredBout;
    QPushButton* Nextbout;

    void NextboutClick();
    void PredBoutClick();
    void CloseBoutClick();

    // The list of the opening on screen; empty while closed.
    const TAstuces& Astuces() const { return Astuces_; }

protected:
    void showEvent(QShowEvent* e) override;

public slots:
    void done(int r) override;

private:
    void FormShow();
    void FormClose();
    void AfficheAstuce();
    void tipBoxPaint();
    void DessineAmpoule(TCanvas& c);

    TBitmap TipCache;  // the lit bulb, then the unlit one, on the box's yellow
    TAstuces Astuces_;
};

extern TReferenceForme<TTipF> TipF;
