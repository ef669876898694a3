#include "accessory/AboutU.h"

TAboutF* AboutF = nullptr;

TAboutF::TAboutF() : TDialogue(QStringLiteral("AboutF"), QStringLiteral(" A propos de Kinovex..."), 393, 258)
{
}
