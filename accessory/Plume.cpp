#include "accessory/Plume.h"

#include <QShowEvent>

#include "platform/Controles.h"

TPlumeF* PlumeF = nullptr;

TPlumeF::TPlumeF()
{
    ConcoitForme(this, QStringLiteral("PlumeF"), QStringLiteral(" Remerciements"), 235, 111);
}

void TPlumeF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        CentreEcran(this);
    QDialog::showEvent(e);
}
