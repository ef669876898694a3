#include "modules/bloc/Blocu.h"

#include "modules/bloc/DessinBloc.h"
#include "platform/Controles.h"

TReferenceForme<TBlocF> BlocF;

TBlocF::TBlocF() : TBalleF(DescriptionBloc, 30)
{
    AlphaEd->setToolTip(QStringLiteral(" Angle de la pente, en degrés (5 à 90)"));
    V0Ed->setToolTip(QStringLiteral(" Un mobile lâché sans vitesse : rien à régler ici"));
    AlphaEd->setAccessibleName(QStringLiteral("Angle de la pente"));
    AlphaSpin->SetGrandeur(QStringLiteral("l'angle de la pente"));
    // Read as what they are here: in place, but with nothing to set.
    V0Ed->setAccessibleName(QStringLiteral("Vitesse initiale, sans objet ici"));
    V0Spin->SetGrandeur(QStringLiteral("la vitesse initiale, sans objet ici"));
}

void TBlocF::ApresVerrou()
{
    // Nothing to show in the speed's box: the body starts from rest.
    V0Ed->setText(QStringLiteral(" —"));
    LitAngle(false);
}

void TBlocF::ApresMiseEnPage()
{
    PoseEchelle();
}

void TBlocF::PoseEchelle()
{
    EchelleModule().Valeur = EchellePente(LargeurCanevas(), HauteurCanevas(), alpha_);
}

void TBlocF::DessineDecor(TCanvas& c)
{
    DessineFondBloc(c, tables_, alpha_, Echelle(), Vue());
}

QString TBlocF::TexteEntrees() const
{
    return QStringLiteral("angle de la pente %1°").arg(alpha_);
}

void TBlocF::Calcule()
{
    CalculeBloc(tables_, alpha_);
    // Another angle, another foot: the background drawn next follows it.
    PoseEchelle();
    PoseNbImages();
}

TTableauPositions TBlocF::TableauPositions() const
{
    return TableauBloc(tables_, alpha_);
}
