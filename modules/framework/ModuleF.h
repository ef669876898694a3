#pragma once
// What every simulation window shares: the picture `Canevas` with its two
// bitmaps and its scale, the toolbar, the play timer, the keys, the trace
// lock, copy, calculator and help, and the picture's menu: saved as PNG,
// printed, its table of positions. The window is built from its module's
// description; the module fills the hooks (its tables, its drawing) and adds
// its own controls.
#include <QTimer>
#include <QWidget>

#include "modules/framework/Description.h"
#include "modules/framework/Echelle.h"
#include "modules/framework/Lecture.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/framework/Positions.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

class QAction;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QMenu;
class TBevel;
class TMesure;
struct TPage;
class TPaintBox;
class TShape;
class TSpeedButton;

class TModuleF : public QWidget {
    Q_OBJECT
    friend class TMesure;

public:
    explicit TModuleF(const TDescriptionModule& description);
    ~TModuleF() override;

    const TDescriptionModule& Description() const { return description_; }
    const TLecture& Lecture() const { return lecture_; }  // PlayFlags, NumImage, NbImages, Occupe
    const TEchelle& Echelle() const { return echelle_; }  // this window's own
    int16_t LargeurCanevas() const { return largeurCanevas_; }
    int16_t HauteurCanevas() const { return hauteurCanevas_; }
    const TBitmap& FondBmp() const { return fondBmp_; }
    const TBitmap& ImageBmp() const { return imageBmp_; }
    bool Dimensionne() const { return dimensionne_; }
    const QTimer& PlayTimer() const { return playTimer_; }
    // What the pictures are drawn from: image, flags, size, colours.
    TVue Vue() const;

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
    // The picture's menu (a right-click on it): copy, save, print, the table.
    void EnregistrerItemClick();  // Ctrl+S
    void ImprimerItemClick();     // Ctrl+P
    void TableauItemClick();      // Ctrl+T
    void MesurerItemClick();      // Ctrl+M: the measuring tool on or off
    TMesure* Mesure() const { return mesure_; }
    // Keys of the picture while it has the focus: Space plays or stops, the
    // arrows step by the module's rule, Home and End go to either end. True
    // for a key used, which goes no further.
    bool CanevasKeyDown(const QKeyEvent& e);
    // Ctrl+V toggles the trace lock; the Shift key clicks AvantBout where the module steps so.
    void FormKeyDown(int touche, Qt::KeyboardModifiers etat);

    // Composes image NumImage in ImageBmp and puts on the screen what changed.
    void DessineImage();
    // Steps 1 and 2 alone: the background restored, the moving parts over it.
    void ComposeImage();
    // Where the last composition changed the image: all of it after a new
    // background, else the parts only one of the last two frames drew.
    const QRegion& Change() const { return change_; }
    void Redimensionne();
    void DessineFond();
    void AppliqueVerrou();
    // The colour set or the trace lock changed elsewhere (the options dialog):
    // an open window redraws its background, its squares and its image.
    void Recolore();

    // Image NumImage drawn again, in other colours, into a bitmap of its own:
    // the window's bitmaps are left as they are.
    TBitmap ImageEnCouleurs(const TCouleursVue& couleurs);
    // A PNG file of ImageBmp (never the free fall's cursor line); false, the
    // user warned, when it could not be written.
    bool EnregistreImage(const QString& chemin);
    // The page as printed, to a PDF file; false, the user warned, when it
    // could not be written.
    bool ImprimePdf(const QString& chemin, bool couleursImpression);
    // The caption line of a print: the designed caption, the inputs, the
    // image number and the date.
    QString Legende() const;
    // "projectile-image-12.png"
    QString NomImage(const QString& suffixe = QStringLiteral("png")) const;

signals:
    // The window has closed; the form set shows the home window again.
    void Ferme();

protected:
    // The module's part of the shared sequences, each run at its fixed place;
    // the framework's own do nothing.
    virtual void ApresVerrou() {}     // show, after the lock: boxes rewritten from their values
    virtual void AvantDimension() {}  // show: tables the layout needs
    virtual void ApresDimension() {}  // show: tables computed after the layout (projectile, free fall)
    virtual void FinAffichage() {}    // show, last step (a logo loaded)
    // Layout, sizes known and the description's scale set, before the bitmaps
    // are redrawn: a scale of the module's own, a cursor line dropped below
    // the picture.
    virtual void ApresMiseEnPage() {}
    virtual void DessineDecor(TCanvas&) {}  // the static parts over the frame
    // The moving parts of image NumImage, drawn with the canvas's own
    // operations (the next frame restores only what they touched).
    virtual void DessineMobiles(TCanvas&) {}
    virtual void ApresCopie(TCanvas&) {}  // on the screen, over the copied image
    virtual void ApresFermeture() {}      // close, last step (a logo freed)
    // Before the picture's menu opens: a module adds its own items (once) or brings them up to date.
    virtual void CompleteMenuImage(QMenu*) {}
    // The positions the menu's "Tableau des positions…" lists, from the
    // module's own tables; none by default.
    virtual TTableauPositions TableauPositions() const { return {}; }
    // The positions the picture marks now (the crosses drawn, the markers),
    // in pixels, with their point and row in TableauPositions; and the
    // table's unit per pixel. The measuring tool snaps and measures by them.
    virtual std::vector<TMarqueEcran> MarquesEcran() const { return {}; }
    virtual double UniteParPixel() const { return 0; }
    // The module's inputs for a printed caption: "angle de tir 45°, …"; none by default.
    virtual QString TexteEntrees() const { return {}; }

    // The scale and the playback state, for the module's own handlers.
    TEchelle& EchelleModule() { return echelle_; }
    TLecture& LectureModule() { return lecture_; }
    // Puts the image as last composed back on part of the screen, without
    // composing it again, then runs ApresCopie (the free fall's cursor line).
    void PeintEcran(const QRegion& zone);

    // The shared controls, by their design names; null when the description
    // has none (a loop button, a trace box, a panel of the other placement).
    QWidget* Panel1 = nullptr;   // the bottom panel
    QWidget* Panel2 = nullptr;   // the right-hand column
    QWidget* Panneau = nullptr;  // the block of controls at the column's foot
    TSpeedButton *AideBout, *CloseBout, *CopierBout, *CalcBout, *DebutBout, *StopBout, *ArriereBout, *PlayBout,
        *AvantBout, *FinBout;
    TSpeedButton* BoucleBout = nullptr;
    TBevel* Bevel1 = nullptr;
    TBevel* Bevel2 = nullptr;
    QComboBox* IpsCombo;
    QCheckBox *TraceACheck = nullptr, *TraceBCheck = nullptr, *TraceCCheck = nullptr;
    TShape *CarreA = nullptr, *CarreB = nullptr, *CarreC = nullptr;
    TPaintBox* Canevas;
    QMenu* MenuImage;
    QAction *CopierItem, *EnregistrerItem, *ImprimerItem, *TableauItem, *MesurerItem;

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;

private:
    struct TPoint {
        uint8_t point;
        uint8_t flag;
        QCheckBox* TModuleF::*boite;
        TShape* TModuleF::*carre;
        TColor TSettings::*couleur;
    };
    static const TPoint PointsSuivis[3];

    void ConstruitBarre();
    void ConstruitMenuImage();
    // Tab: the picture, then every other control that takes the focus, row by row.
    void OrdonneTabulation();
    void CanevasMenu(QPoint p);
    TPage Page(bool couleursImpression);  // what is printed, in the screen's or the print colours
    void ColoreCarres();
    void FormShow();
    void FormClose();
    void CanevasPaint();
    void MiseEnPageBas();
    void MiseEnPageColonne();
    void RefaitBitmaps();  // both bitmaps at the canvas's size and the screen's ratio, the background drawn

    const TDescriptionModule description_;
    TLecture lecture_;
    TEchelle echelle_;
    int16_t largeurCanevas_ = 0;
    int16_t hauteurCanevas_ = 0;
    TBitmap fondBmp_;
    TBitmap imageBmp_;
    bool dimensionne_ = false;
    QTimer playTimer_;
    bool affichee_ = false;  // between FormShow and FormClose
    // The image differs from the background only where the last frame drew,
    // unless the background itself was just drawn: pixel for pixel when its
    // footprint is sure. The screen differs from the image where the last
    // composition changed it.
    TEmpreinte empreinte_;
    TEmpreinte prochaine_;  // the frame being composed, then the one before the last, its room kept
    QRegion change_;
    bool fondNeuf_ = true;
    bool aComposer_ = true;  // the image is not yet composed on this background
    bool verrouApplique_ = false;
    // While a picture is drawn in other colours, the view gives those.
    const TCouleursVue* couleursAutres_ = nullptr;
    bool couleursImpression_ = false;  // the print dialog's option, as last chosen
    // Key preview, an application-wide filter of its own: a module that
    // filters its own controls' events never sees a key a second time.
    QObject* apercuTouches_;
    TMesure* mesure_ = nullptr;
};
