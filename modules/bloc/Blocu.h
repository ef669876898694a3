#pragma once
#include "modules/balle/Balleu.h"
#include "modules/bloc/Bloc.h"
#include "platform/ReferenceForme.h"

inline constexpr TDescriptionModule DescriptionBloc = {
    .Nom = "BlocF",
    .Titre = " Mobile glissant sur une pente",
    .NomCourt = "pente",
    .Largeur = 427,
    .Hauteur = 273,
    .Regle = TRegle::MultiplesDeCinq,
    .Boucle = TBoucle::Haute,
    .ShiftAvance = false,
    .Points = Points::B,
    .Barre = TPlaceBarre::PanneauBas,
    .MotCleAide = "Pente",
    .Section = nullptr,  // its place is not remembered
    .HautCanevas = 4,
    .X = 174,
    .Y = 213,
    .Echelle = EchelleBloc,
};

// A body sliding from rest down a slope 1 m high: the projectile's window
// turned to another motion, with the slope under its rulers. It has no speed:
// the speed's spin button and box are there and do nothing. Its scale follows
// the angle as well as the picture's size (EchellePente): the description
// gives the designed one, which each layout and each new angle widen when the
// foot would not fit by it.
class TBlocF : public TBalleF {
    Q_OBJECT
public:
    TBlocF();

protected:
    TTableauPositions TableauPositions() const override;
    void ApresVerrou() override;
    void ApresMiseEnPage() override;
    void DessineDecor(TCanvas& c) override;
    void Calcule() override;
    QString TexteEntrees() const override;
    double UniteParPixel() const override { return Echelle().Valeur / 1000000.0; }  // micrometres to metres

private:
    void PoseEchelle();
};

extern TReferenceForme<TBlocF> BlocF;
// Its picture from the window's tables, without the window.
extern const TDessinModule DessinBloc;
