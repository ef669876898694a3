#pragma once
#include "modules/framework/ModuleF.h"

inline constexpr TDescriptionModule DescriptionBalle = {
    .Nom = "BalleF",
    .Titre = " Mouvement d'un projectile",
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
};

// A ball thrown at a chosen speed and angle.
class TBalleF : public TModuleF {
    Q_OBJECT
public:
    TBalleF() : TModuleF(DescriptionBalle) {}
};

extern TBalleF* BalleF;
