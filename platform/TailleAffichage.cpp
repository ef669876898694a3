/*
 * Sets a percentage as Qt's scale factor through the environment, and remembers it for later
 * queries.
 */
#include "platform/TailleAffichage.h"

#include <QByteArray>
#include <QtGlobal>

namespace {
int32_t enCours = 100;
bool demandee = false;  // the factor in the environment is ours
}  // namespace

void DemandeTailleAffichage(int32_t pourcent)
{
    // A variable present but empty counts as unset.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        enCours = 0;
        return;
    }
    enCours = pourcent;
    if (pourcent == 100)
        return;
    // 150 is written as "1.5".
    qputenv("QT_SCALE_FACTOR", QByteArray::number(pourcent / 100.0));
    demandee = true;
}

void OublieTailleAffichage()
{
    // Unsetting unconditionally would also erase the user's own factor.
    if (demandee)
        qunsetenv("QT_SCALE_FACTOR");
    demandee = false;
}

int32_t TailleAffichageEnCours()
{
    return enCours;
}
