#include "modules/balle/Balleu.h"

#include <QCloseEvent>

#include "app/Mainu.h"
#include "platform/Controles.h"

TBalleF* BalleF = nullptr;

TBalleF::TBalleF()
{
    ConcoitForme(this, QStringLiteral("BalleF"), QStringLiteral(" Mouvement d'un projectile"), 427, 273);
    move(257, 128);
}

void TBalleF::closeEvent(QCloseEvent* e)
{
    e->accept();
    MainF->show();
}
