#pragma once
#include "modules/framework/DessinModule.h"
#include "modules/framework/DureeImages.h"
#include "modules/framework/ModuleF.h"
#include "modules/roue/Roue.h"
#include "platform/ReferenceForme.h"

inline constexpr TDescriptionModule DescriptionRoue = {
    .Nom = "RoueF",
    .Titre = " Roue de bicyclette",
    .NomCourt = "roue",
    .Largeur = 477,
    .Hauteur = 328,
    .Regle = TRegle::UneImageBouclee,
    .Boucle = TBoucle::Haute,
    .ShiftAvance = true,
    .Points = Points::Tous,
    .Barre = TPlaceBarre::PanneauBas,
    .MotCleAide = "Roue",
    .Section = "RoueF",
    .HautCanevas = 8,
    .NbImages = NbImagesRoue,
    .Echelle = EchelleLargeur,
};

// A wheel rolling on the ground; its rim, half-radius and hub points leave
// a cycloid, a wave and a straight line.
class TRoueF : public TModuleF {
    Q_OBJECT
public:
    TRoueF();
    const TTablesRoue& Tables() const { return tables_; }
    int16_t RayonPx() const { return LongueurPixels(tables_.Rayon, Echelle()); }
    TReferentielRoue Referentiel() const { return referentiel_; }
    // The picture's menu: who watches the wheel; the window opens "la route".
    QAction *VuRouteItem, *VuVeloItem;

protected:
    TTableauPositions TableauPositions() const override;
    std::vector<TMarqueEcran> MarquesEcran() const override;
    double UniteParPixel() const override;
    void AvantDimension() override;
    void DessineDecor(TCanvas& c) override;
    void DessineMobiles(TCanvas& c) override;
    void CompleteMenuImage(QMenu* menu) override;
    QString TexteEntrees() const override;  // a print from the bicycle says so

private:
    TDureeImages* duree_;  // of the table and the measuring tool
    void ChoisitReferentiel(TReferentielRoue r);

    TTablesRoue tables_;
    TTablesRoue vuesVelo_;  // the same, from the hub
    TReferentielRoue referentiel_ = TReferentielRoue::Route;
};

extern TReferenceForme<TRoueF> RoueF;
// Its picture from the window's tables, without the window.
extern const TDessinModule DessinRoue;
