#include "settings/Optionu.h"

#include <QTabWidget>

TOptionF* OptionF = nullptr;

TOptionF::TOptionF() : TDialogue(QStringLiteral("OptionF"), QStringLiteral(" Options de Kinovex"), 448, 318)
{
    Classeur = new QTabWidget(this);
    Classeur->setObjectName(QStringLiteral("Classeur"));
    Classeur->setGeometry(1, 0, 444, 281);
    for (const char* page : {"Générales", "Modules", "Couleurs"}) {
        auto* feuille = new QWidget;
        feuille->setObjectName(QString::fromUtf8(page));
        Classeur->addTab(feuille, QString::fromUtf8(page));
    }
}
