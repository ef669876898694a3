#pragma once
#include "modules/balle/Balle.h"
#include "modules/framework/ChampNombre.h"
#include "modules/framework/DessinModule.h"
#include "modules/framework/ModuleF.h"
#include "platform/ReferenceForme.h"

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
    int16_t V0() const { return static_cast<int16_t>(v0_); }
    int16_t Alpha() const { return static_cast<int16_t>(alpha_); }

    // What a click on a spin button or an entry in a box does.
    void V0SpinUpClick() { Vitesse->Monte(); }
    void V0SpinDownClick() { Vitesse->Descend(); }
    void V0EdExit() { Vitesse->Lit(); }
    void AlphaSpinUpClick() { Angle->Monte(); }
    void AlphaSpinDownClick() { Angle->Descend(); }
    void AlphaEdExit() { Angle->Lit(); }

protected:
    TTableauPositions TableauPositions() const override;
    std::vector<TMarqueEcran> MarquesEcran() const override;
    double UniteParPixel() const override;
    // The slope is this window turned to another motion: its description, its
    // angle and the angle box's rule, and its own computation and background.
    // The speed's input is there, unbound.
    TBalleF(const TDescriptionModule& description, int16_t alpha, const TRegleSaisie& regleAngle);

    void ApresVerrou() override;
    void ApresDimension() override;
    void DessineDecor(TCanvas& c) override;
    void DessineMobiles(TCanvas& c) override;
    QString TexteEntrees() const override;

    // The table and the figures from the inputs, then the image count.
    virtual void Calcule();
    // After any change of input: the flight, the background and the image,
    // from the same image number, playing or not.
    void Recalcule();
    void PoseNbImages();

    TChampNombre* Angle;    // AlphaSpin, AlphaEd
    TChampNombre* Vitesse;  // V0Spin, V0Ed

    TTablesBalle tables_;
    int32_t v0_ = 30;
    int32_t alpha_ = 45;
};

extern TReferenceForme<TBalleF> BalleF;
// Its picture from the window's tables, without the window.
extern const TDessinModule DessinBalle;
