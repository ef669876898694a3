#pragma once
#include "modules/framework/ModuleF.h"

inline constexpr TDescriptionModule DescriptionBloc = {
    .Nom = "BlocF",
    .Titre = " Mobile glissant sur une pente",
    .Largeur = 427,
    .Hauteur = 273,
    .Regle = TRegle::MultiplesDeCinq,
    .Boucle = TBoucle::Haute,
    .ShiftAvance = false,
    .Points = Points::B,
    .Barre = TPlaceBarre::PanneauBas,
    .MotCleAide = "Balle",
    .Section = nullptr,  // its place is not remembered
    .HautCanevas = 4,
};

// A body sliding down a slope.
class TBlocF : public TModuleF {
    Q_OBJECT
public:
    TBlocF() : TModuleF(DescriptionBloc) {}
};

extern TBlocF* BlocF;
