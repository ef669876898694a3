#include "accessory/Tipu.h"

TTipF* TipF = nullptr;

TTipF::TTipF() : TDialogue(QStringLiteral("TipF"), QStringLiteral(" Astuce du jour"), 328, 173)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
}
