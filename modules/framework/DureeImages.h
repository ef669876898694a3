#pragma once
// The time between two images that a pupil gives a module whose images have
// none of their own (the wheel, the disk), so that its speeds read in cm/s:
// chosen in the table's window, kept while the module is open for the table
// and the measuring tool alike, never saved.
#include <QObject>

class TModuleF;

#include "modules/framework/TableauPositions.h"

class TDureeImages : public QObject {
    Q_OBJECT
public:
    // `defaut` in seconds; a child of the module's window, where the table's
    // window finds it.
    TDureeImages(double defaut, TModuleF& fenetre);

    double Defaut() const { return defaut_; }
    // In seconds; 0 while the duration is unknown (the speeds per interval).
    double Valeur() const { return valeur_; }
    void Choisit(double secondes);
    // Each opening of the module starts from the default.
    void Reprend() { Choisit(defaut_); }
    // The module's table timed by the duration, or per interval without one.
    TTableauPositions Applique(const TTableauPositions& t) const;

signals:
    void Change();

private:
    double defaut_;
    double valeur_;
};

// The duration a module's window holds, if its images have no time of their own.
TDureeImages* DureeDe(const QObject* fenetre);
