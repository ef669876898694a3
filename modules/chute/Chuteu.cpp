#include "modules/chute/Chuteu.h"

#include <QCloseEvent>

#include "app/Mainu.h"
#include "platform/Controles.h"

TChuteF* ChuteF = nullptr;

TChuteF::TChuteF()
{
    ConcoitForme(this, QStringLiteral("ChuteF"), QStringLiteral(" Chute libre d'une bille"), 433, 374);
}

void TChuteF::closeEvent(QCloseEvent* e)
{
    e->accept();
    MainF->show();
}
