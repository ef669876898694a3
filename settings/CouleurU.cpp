#include "settings/CouleurU.h"

TCouleurF* CouleurF = nullptr;

TCouleurF::TCouleurF() : TDialogue(QStringLiteral("CouleurF"), QStringLiteral(" Choix d'une couleur"), 233, 97)
{
}
