#pragma once
// Files the user writes from a module window: the name asked in the save
// dialog, and a write that is whole or none at all.
#include <QStandardPaths>
#include <QString>
#include <functional>

class QIODevice;
class QWidget;

// The folder last chosen for this kind of file during the run, else the
// user's folder `lieu` (Pictures, Documents), else the home folder.
QString DossierPropose(QStandardPaths::StandardLocation lieu);

// The save dialog. It proposes `nom` in DossierPropose(lieu); `filtre` is as
// "Images PNG (*.png)" and `suffixe` ends a name typed without one. Empty
// when cancelled.
QString DemandeFichier(QWidget* parent, const QString& titre, QStandardPaths::StandardLocation lieu,
                       const QString& nom, const QString& filtre, const QString& suffixe);

// Writes `chemin` through a temporary file renamed over it once complete, so
// that a refused write (a folder the user may not write, a full disk) leaves
// the old file or none, never part of one. A failure is told in a warning
// box, over `parent`; then false.
bool EcritFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QWidget* parent);
