#include "accessory/AboutU.h"

#include <QShowEvent>

#include "platform/Controles.h"

TAboutF* AboutF = nullptr;

TAboutF::TAboutF()
{
    ConcoitForme(this, QStringLiteral("AboutF"), QStringLiteral(" A propos de Kinovex..."), 393, 258);
}

void TAboutF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        CentreEcran(this);
    QDialog::showEvent(e);
}
