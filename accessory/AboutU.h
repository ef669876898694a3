#pragma once
#include <QTimer>

#include "accessory/About.h"
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/ReferenceForme.h"

// The about box: its text typed as on an old green-on-teal terminal, with
// the time of use; Ctrl opens the thanks window, any other key or a click closes it.
class TAboutF : public TDialogue {
    Q_OBJECT
public:
    TAboutF();
    TPaintBox* Affiche;
    QTimer Temps;

    void TempsTimer();

    // The state of the opening on screen, for whoever checks it.
    const TAnimationAbout& Animation() const { return Animation_; }
    const TBitmap& Ecran() const { return EcranBmp; }
    int XTexte() const { return XTexte_; }
    int HauteurLigne() const { return lh_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

public slots:
    void done(int r) override;

private:
    void FormShow();
    void FormClose();
    void ChargeAbout();
    void PrepareDecor();
    void DessineAbout();
    QFont PoliceEcran() const;

    TAnimationAbout Animation_;
    TBitmap DecorBmp;  // the bezel round the empty screen
    TBitmap EcranBmp;  // the frame being composed
    TBitmap LogoBmp;
    int XTexte_ = 0;
    int lh_ = 0;
    bool appuye_ = false;
};

extern TReferenceForme<TAboutF> AboutF;
