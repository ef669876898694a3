#pragma once
// Files the user writes from a module window: the name asked in the save
// dialog, with the program's own question when the name is taken, and a
// write through the program's writer, whole or none at all.
#include <QStandardPaths>
#include <QString>
#include <functional>

class QFileDialog;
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

// Runs a save dialog until a name is chosen that may be written, or the
// dialog is cancelled (empty). The dialog's own overwrite question is
// replaced by ConfirmeNom's.
QString ChoisitNom(QFileDialog& dialogue);

// Writes `chemin` through the program's writer: a refused write (a folder
// the user may not write, a full disk, a name that is no ordinary file)
// leaves the old file or none, never part of one, and is told with its
// reason in a warning box over `parent`; then false.
bool EcritFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QWidget* parent);
