#pragma once
#include "platform/Controles.h"

class QTabWidget;

// The options dialog: a notebook of three pages, "Générales", "Modules", "Couleurs".
class TOptionF : public TDialogue {
    Q_OBJECT
public:
    TOptionF();
    QTabWidget* Classeur;
};

extern TOptionF* OptionF;
