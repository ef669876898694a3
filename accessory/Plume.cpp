#include "accessory/Plume.h"

TPlumeF* PlumeF = nullptr;

TPlumeF::TPlumeF() : TDialogue(QStringLiteral("PlumeF"), QStringLiteral(" Remerciements"), 235, 111)
{
}
