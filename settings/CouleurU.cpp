#include "settings/CouleurU.h"

#include <QShowEvent>

#include "platform/Controles.h"

TCouleurF* CouleurF = nullptr;

TCouleurF::TCouleurF()
{
    ConcoitForme(this, QStringLiteral("CouleurF"), QStringLiteral(" Choix d'une couleur"), 233, 97);
}

void TCouleurF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        CentreEcran(this);
    QDialog::showEvent(e);
}
