#include "accessory/Tipu.h"

#include <QShowEvent>

#include "platform/Controles.h"

TTipF* TipF = nullptr;

TTipF::TTipF()
{
    ConcoitForme(this, QStringLiteral("TipF"), QStringLiteral(" Astuce du jour"), 328, 173);
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void TTipF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous())
        CentreEcran(this);
    QDialog::showEvent(e);
}
