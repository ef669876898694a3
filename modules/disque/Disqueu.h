#pragma once
#include "modules/disque/Disque.h"
#include "modules/framework/DessinModule.h"
#include "modules/framework/DureeImages.h"
#include "modules/framework/ModuleF.h"
#include "platform/ReferenceForme.h"

inline constexpr TDescriptionModule DescriptionDisque = {
    .Nom = "DisqueF",
    .Titre = " Disque en rotation",
    .NomCourt = "disque",
    .Largeur = 477,
    .Hauteur = 328,
    .Regle = TRegle::ImagesImpaires,
    .Boucle = TBoucle::Basse,  // the disk opens looping
    .ShiftAvance = true,
    .Points = Points::Tous,
    .Barre = TPlaceBarre::PanneauBas,
    .MotCleAide = "Disque",
    .Section = "DisqueF",
    .HautCanevas = 8,
    .NbImages = NbImagesDisqueMax,
    .Echelle = EchelleLargeur,
};

// A disk turning about its centre; arcs over it make the turn visible and
// its points A and B draw two circles.
class TDisqueF : public TModuleF {
    Q_OBJECT
public:
    TDisqueF();
    const TTablesDisque& Tables() const { return tables_; }
    int16_t RayonPx() const { return LongueurPixels(tables_.Rayon, Echelle()); }

protected:
    TTableauPositions TableauPositions() const override;
    std::vector<TMarqueEcran> MarquesEcran() const override;
    double UniteParPixel() const override;
    void AvantDimension() override;
    void DessineDecor(TCanvas& c) override;
    void DessineMobiles(TCanvas& c) override;

private:
    TDureeImages* duree_;  // of the table and the measuring tool
    TTablesDisque tables_;
};

extern TReferenceForme<TDisqueF> DisqueF;
// Its picture from the window's tables, without the window.
extern const TDessinModule DessinDisque;
