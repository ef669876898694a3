#pragma once
#include "platform/Controles.h"

class TPlumeF : public TDialogue {
    Q_OBJECT
public:
    TPlumeF();
};

extern TPlumeF* PlumeF;
