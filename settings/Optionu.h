#pragma once
// The options dialog: a notebook of three pages, "Générales", "Modules", "Couleurs".
// Flags take effect on "Ok" or "Appliquer", colours as soon as they are chosen;
// "Annuler" puts back everything as it was when the dialog opened.
#include <array>

#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "settings/Options.h"
#include "platform/ReferenceForme.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TOptionF : public TDialogue {
    Q_OBJECT
public:
    TOptionF();

    QTabWidget* Classeur;
    QCheckBox *MotifCheck, *TipCheck, *HintCheck, *SplashCheck, *SonsCheck, *LockCheck;
    QLabel* LockLab;
    QLabel* AffichageLab;
    QComboBox* AffichageCombo;  // the sizes of TaillesAffichage, in their order
    TPaintBox* Logo;
    TPaintBox* Canevas;
    // The slots of the "Couleurs" page, top to bottom (TARadio … CaRadio, TAShape … CaShape).
    std::array<QRadioButton*, NbEmplacements> Radios;
    std::array<TShape*, NbEmplacements> Shapes;
    QPushButton *ChangeBout, *DefautBout, *AdapteBout;
    QPushButton *AideBout, *AnnulBout, *AppliqueBout, *OkBout;

    int IndiceCouleur() const { return indiceCouleur_; }
    const TBitmap& Apercu() const { return apercu_; }
    const TBitmap& LogoBmp() const { return logoBmp_; }

    void OkBoutClick();
    void AppliqueBoutClick();
    void AnnulBoutClick();
    void AideBoutClick();
    void RadioClick(int emplacement);
    void ShapesMouseUp(int emplacement);
    void ChangeBoutClick();
    void DefautBoutClick();
    void AdapteBoutClick();
    // The swatches take their slots' colours, and the preview is drawn again.
    void Rafraichit();
    void DessineApercu();

signals:
    // The flags or colours were applied or put back: the home window and the
    // module windows draw themselves again.
    void OptionsAppliquees();
    // A colour changed while the dialog is open.
    void CouleurChangee();
    // The user chose to restart Kinovex at once for the new display size; sent
    // once the dialog is closed.
    void RedemarrageDemande();

protected:
    void showEvent(QShowEvent* e) override;  // FormShow
    void hideEvent(QHideEvent* e) override;  // FormClose
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void FormShow();
    void AppliqueCases();
    // A size other than this run's, just chosen: the user is told it comes
    // with the next start and may restart now. True when they chose to.
    bool DemandeRedemarrage(int32_t avant);
    void LogoPaint();
    void CanevasPaint();

    int indiceCouleur_ = 0;
    TSauvegarde sauvegarde_;
    TBitmap logoBmp_;
    TBitmap apercu_;
};

extern TReferenceForme<TOptionF> OptionF;
