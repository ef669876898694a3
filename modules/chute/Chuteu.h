#pragma once
#include "modules/framework/ModuleF.h"

inline constexpr TDescriptionModule DescriptionChute = {
    .Nom = "ChuteF",
    .Titre = " Chute libre d'une bille",
    .Largeur = 433,
    .Hauteur = 374,
    .Regle = TRegle::UneImageBornee,
    .Boucle = TBoucle::Absente,
    .ShiftAvance = true,
    .Points = Points::B,
    .Barre = TPlaceBarre::ColonneDroite,
    .MotCleAide = "Balle",
    .Section = "ChuteF",
    .HautCanevas = 3,
};

// A ball falling freely beside a ruler in centimetres.
class TChuteF : public TModuleF {
    Q_OBJECT
public:
    TChuteF() : TModuleF(DescriptionChute) {}
};

extern TChuteF* ChuteF;
