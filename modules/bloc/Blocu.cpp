#include "modules/bloc/Blocu.h"

#include "modules/balle/DessinBalle.h"
#include "modules/bloc/DessinBloc.h"
#include "platform/Controles.h"

TReferenceForme<TBlocF> BlocF;
const TDessinModule DessinBloc = {
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineFondBloc(c, BlocF->Tables(), BlocF->Alpha(), e, v); },
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesBalle(c, BlocF->Tables(), e, v); },
};

TBlocF::TBlocF() : TBalleF(DescriptionBloc, 30, SaisiePente)
{
    Angle->Decrit(QStringLiteral(" Angle de la pente, en degrés (5 à 90)"), QStringLiteral("Angle de la pente"),
                  QStringLiteral("l'angle de la pente"));
    // Read as what they are here: in place, but with nothing to set.
    Vitesse->Decrit(QStringLiteral(" Un mobile lâché sans vitesse : rien à régler ici"),
                    QStringLiteral("Vitesse initiale, sans objet ici"),
                    QStringLiteral("la vitesse initiale, sans objet ici"));
}

void TBlocF::ApresVerrou()
{
    // Nothing to show in the speed's box: the body starts from rest.
    Vitesse->Boite()->setText(QStringLiteral(" —"));
    Angle->Montre();
}

void TBlocF::ApresMiseEnPage()
{
    PoseEchelle();
}

void TBlocF::PoseEchelle()
{
    EchelleModule().Valeur = EchellePente(LargeurCanevas(), HauteurCanevas(), Alpha());
}

void TBlocF::DessineDecor(TCanvas& c)
{
    DessineFondBloc(c, tables_, Alpha(), Echelle(), Vue());
}

QString TBlocF::TexteEntrees() const
{
    return QStringLiteral("angle de la pente %1°").arg(Alpha());
}

void TBlocF::Calcule()
{
    CalculeBloc(tables_, Alpha());
    // Another angle, another foot: the background drawn next follows it.
    PoseEchelle();
    PoseNbImages();
}

TTableauPositions TBlocF::TableauPositions() const
{
    return TableauBloc(tables_, Alpha());
}
