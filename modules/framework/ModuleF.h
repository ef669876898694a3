#pragma once
// What every simulation window shares: the picture `Canevas` with its two
// bitmaps and its scale, the toolbar, the play timer, the keys, the trace
// lock, copy, calculator and help. A module supplies its tables, its scale,
// its background and its moving parts.
#include <QTimer>
#include <QWidget>

#include "modules/framework/Echelle.h"
#include "modules/framework/Lecture.h"
#include "platform/Canvas.h"

class QCheckBox;
class QComboBox;
class TBevel;
class TPaintBox;
class TShape;
class TSpeedButton;

class TModuleF : public QWidget {
    Q_OBJECT
public:
    // `boucleAuDepart`: the window opens looping; `shiftAvance`: the Shift key steps forward.
    TModuleF(const QString& nom, const QString& titre, int largeur, int hauteur, const QString& motCleAide,
             TRegle regle, bool boucleAuDepart, bool shiftAvance = true, int hautCanevas = 8);
    ~TModuleF() override;

    // The toolbar, by design names.
    QWidget* Panel1;
    TSpeedButton *AideBout, *CloseBout, *CopierBout, *CalcBout, *DebutBout, *StopBout, *ArriereBout, *PlayBout,
        *AvantBout, *BoucleBout, *FinBout;
    TBevel *Bevel1, *Bevel2;
    QComboBox* IpsCombo;
    QCheckBox *TraceACheck, *TraceBCheck, *TraceCCheck;
    TShape *CarreA, *CarreB, *CarreC;
    TPaintBox* Canevas;
    QTimer PlayTimer;

    TLecture Lecture;  // PlayFlags, NumImage, NbImages, Occupe
    TEchelle Echelle;  // this window's own
    int16_t LargeurCanevas = 0;
    int16_t HauteurCanevas = 0;
    TBitmap FondBmp;
    TBitmap ImageBmp;
    bool Dimensionne = false;

    // Toolbar and timer handlers.
    void PlayTimerTimer();
    void PlayBoutClick();
    void StopBoutClick();
    void DebutBoutClick();
    void FinBoutClick();
    void AvantBoutClick();
    void ArriereBoutClick();
    void BoucleBoutClick();
    void IpsComboChange(int item);
    void TraceCheckClick();
    void CopierBoutClick();
    void CalcBoutClick();
    void AideBoutClick();
    void CloseBoutClick();
    // Ctrl+V toggles the trace lock; the Shift key clicks AvantBout.
    void FormKeyDown(int touche, Qt::KeyboardModifiers etat);

    // Composes image NumImage in ImageBmp and puts it on the screen.
    void DessineImage();
    // Steps 1 and 2 alone: the background copied, the moving parts over it.
    void ComposeImage();
    void Redimensionne();
    void DessineFond();
    virtual void AppliqueVerrou();

protected:
    virtual void CalculeTables() = 0;                 // fills the tables, sets NbImages and NumImage
    virtual void CalculeEchelle() = 0;                // Echelle and the lengths derived from it
    virtual void DessineDecor(TCanvas& fond) = 0;     // the static parts over the frame
    // The moving parts of image NumImage, drawn with the canvas's own operations
    // (the frame restores only what they touched).
    virtual void DessineMobiles(TCanvas& image) = 0;
    virtual void FormShow();
    virtual void FormClose();
    int16_t Px(int32_t v) const { return Echelle.EnPixels(v); }
    // The scale of a picture 30000 units wide, and a radius in pixels at that scale.
    int16_t Echelle30000(double rayon);
    // The small cross left at a past position, and the marker of the current one.
    static void Croix(TCanvas& c, QPoint p);
    static void Marqueur(TCanvas& c, QPoint p);

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

    const int hautCanevas_;  // the canvas keeps the top the form gives it

private:
    void CanevasPaint();
    QString motCleAide_;
    bool boucleAuDepart_;
    bool shiftAvance_;
    bool affichee_ = false;  // between FormShow and FormClose
    // The image differs from the background only where the last frame drew,
    // unless the background itself was just drawn.
    QRect sale_;
    bool fondNeuf_ = true;
};
