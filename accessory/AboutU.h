#pragma once
#include "platform/Controles.h"

class TAboutF : public TDialogue {
    Q_OBJECT
public:
    TAboutF();
};

extern TAboutF* AboutF;
