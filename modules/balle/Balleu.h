#pragma once
#include "modules/balle/Balle.h"
#include "modules/framework/ModuleF.h"
#include "platform/ReferenceForme.h"

class TEdit;
class TSpinButton;

inline constexpr TDescriptionModule DescriptionBalle = {
    .Nom = "BalleF",
    .Titre = " Mouvement d'un projectile",
    .NomCourt = "projectile",
    .Largeur = 427,
    .Hauteur = 273,
    .Regle = TRegle::MultiplesDeCinq,
    .Boucle = TBoucle::Haute,
    .ShiftAvance = true,
    .Points = Points::B,
    .Barre = TPlaceBarre::PanneauBas,
    .MotCleAide = "Balle",
    .Section = "BalleF",
    .HautCanevas = 4,
    .X = 257,
    .Y = 128,
    .Echelle = EchelleBalle,
};

// A ball thrown from the ground at a chosen speed and angle, with the
// distance and height rulers and the flight's figures. The speed and the
// angle last as long as the program, never saved.
class TBalleF : public TModuleF {
    Q_OBJECT
public:
    TBalleF();

    const TTablesBalle& Tables() const { return tables_; }
    int16_t V0() const { return v0_; }
    int16_t Alpha() const { return alpha_; }

    void V0SpinUpClick();
    void V0SpinDownClick();
    void V0EdExit();
    void AlphaSpinUpClick();
    void AlphaSpinDownClick();
    void AlphaEdExit();

protected:
    TTableauPositions TableauPositions() const override;
    std::vector<TMarqueEcran> MarquesEcran() const override;
    double UniteParPixel() const override;
    // The slope is this window turned to another motion: its description, its
    // angle and its own computation and background.
    TBalleF(const TDescriptionModule& description, int16_t alpha);

    void ApresVerrou() override;
    void ApresDimension() override;
    void DessineDecor(TCanvas& c) override;
    void DessineMobiles(TCanvas& c) override;
    QString TexteEntrees() const override;

    // The table and the figures from the inputs, then the image count.
    virtual void Calcule();
    virtual const TChiffres& RegleAngle() const { return ChiffresAngle; }
    void LitVitesse(bool analyse);
    void LitAngle(bool analyse);
    // After any change of input: the flight, the background and the image,
    // from the same image number, playing or not.
    void Recalcule();
    void PoseNbImages();

    TSpinButton* AlphaSpin;
    TEdit* AlphaEd;
    TSpinButton* V0Spin;
    TEdit* V0Ed;

    TTablesBalle tables_;
    int16_t v0_ = 30;
    int16_t alpha_ = 45;
};

extern TReferenceForme<TBalleF> BalleF;
