/*
 * Keeps the seconds between two images in a child object of the module's window, and signals a
 * change so that the measurement made with the old value is erased.
 */
#include "modules/framework/DureeImages.h"

#include "modules/framework/Mesure.h"
#include "modules/framework/ModuleF.h"
#include "modules/framework/Positions.h"

TDureeImages::TDureeImages(double defaut, TModuleF& fenetre) : QObject(&fenetre), defaut_(defaut), valeur_(defaut)
{
    setObjectName(QStringLiteral("DureeImages"));
    // A length measured before reads its speed in the old unit: it goes.
    connect(this, &TDureeImages::Change, fenetre.Mesure(), &TMesure::Efface);
}

void TDureeImages::Choisit(double secondes)
{
    // Choosing the same value again emits nothing, so an existing measurement stays.
    if (secondes == valeur_)
        return;
    valeur_ = secondes;
    emit Change();
}

TTableauPositions TDureeImages::Applique(const TTableauPositions& t) const
{
    return AvecDuree(t, valeur_);
}

TDureeImages* DureeDe(const QObject* fenetre)
{
    // Only direct children are searched; a null window gives null.
    return fenetre ? fenetre->findChild<TDureeImages*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
