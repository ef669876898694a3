#pragma once
#include "platform/Controles.h"

class TCouleurF : public TDialogue {
    Q_OBJECT
public:
    TCouleurF();
};

extern TCouleurF* CouleurF;
