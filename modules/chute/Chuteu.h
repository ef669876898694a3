#pragma once
#include "modules/chute/Chute.h"
#include "modules/framework/ChampNombre.h"
#include "modules/framework/DessinModule.h"
#include "modules/framework/ModuleF.h"
#include "platform/ReferenceForme.h"

inline constexpr TDescriptionModule DescriptionChute = {
    .Nom = "ChuteF",
    .Titre = " Chute libre d'une bille",
    .NomCourt = "chute",
    .Largeur = 433,
    .Hauteur = 374,
    .Regle = TRegle::UneImageBornee,
    .Boucle = TBoucle::Absente,  // Loop is never set: playing stops on the ground
    .ShiftAvance = true,
    .Points = Points::B,
    .Barre = TPlaceBarre::ColonneDroite,
    .MotCleAide = "Chute",
    .Section = "ChuteF",
    .HautCanevas = 3,
};

// A ball dropped from a chosen height beside a ruler in centimetres, with a
// cursor line that the pupil drags to measure a distance fallen.
class TChuteF : public TModuleF {
    Q_OBJECT
public:
    TChuteF();

    const TTablesChute& Tables() const { return tables_; }
    int32_t CurseurY() const { return curseurY_; }
    int16_t LongRegle() const { return ::LongRegle(HauteurCanevas()); }
    const TBitmap& LogoBmp() const { return logoBmp_; }
    // The read-out as last written in InfosZone.
    const QString& TexteInfos() const { return texteInfos_; }

    // What a click on the spin button or an entry in the box does.
    void HauteurSpinUpClick() { Hauteur->Monte(); }
    void HauteurSpinDownClick() { Hauteur->Descend(); }
    void HautEdExit() { Hauteur->Lit(); }
    void NoCursBoutClick();
    void CanevasMouseDown(Qt::MouseButton bouton, Qt::MouseButtons boutons, int x, int y);
    void CanevasMouseMove(Qt::MouseButtons boutons, int x, int y);

protected:
    TTableauPositions TableauPositions() const override;
    std::vector<TMarqueEcran> MarquesEcran() const override;
    double UniteParPixel() const override;
    void ApresVerrou() override;
    void ApresMiseEnPage() override;
    void ApresDimension() override;
    void FinAffichage() override;
    void DessineDecor(TCanvas& c) override;
    void DessineMobiles(TCanvas& c) override;
    void ApresCopie(TCanvas& c) override;
    void ApresFermeture() override;
    QString TexteEntrees() const override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    void ChangeHauteur();  // the background, the table and the image follow the height
    void CalculeEchelle();
    void CalculeTable();
    void AfficheCurseur();
    void ChargeLogo();
    void LogoPaint();
    void InfosZonePaint();

    TPaintBox* Logo;
    TSpeedButton* NoCursBout;
    TPaintBox* InfosZone;
    TBevel* Bevel3;
    TChampNombre* Hauteur;  // HauteurSpin, HautEd: the height kept in the settings

    TTablesChute tables_;
    int32_t curseurY_ = -1;
    TBitmap logoBmp_;
    QString texteInfos_;
};

extern TReferenceForme<TChuteF> ChuteF;
// Its picture from the window's tables, without the window.
extern const TDessinModule DessinChute;
