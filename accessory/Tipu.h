#pragma once
#include "platform/Controles.h"

class TTipF : public TDialogue {
    Q_OBJECT
public:
    TTipF();
};

extern TTipF* TipF;
