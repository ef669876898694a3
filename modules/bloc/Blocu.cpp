#include "modules/bloc/Blocu.h"

#include <QCloseEvent>

#include "app/Mainu.h"
#include "platform/Controles.h"

TBlocF* BlocF = nullptr;

TBlocF::TBlocF()
{
    ConcoitForme(this, QStringLiteral("BlocF"), QStringLiteral(" Mobile glissant sur une pente"), 427, 273);
    move(174, 213);
}

void TBlocF::closeEvent(QCloseEvent* e)
{
    e->accept();
    MainF->show();
}
