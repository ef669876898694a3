/*
 * Finds a folder to propose, asks the user for a file name and writes the file whole.
 * DemandeFichier opens its dialog in the folder that DossierPropose picks and, once a name is
 * accepted, records its folder in a table both share. EcritFichier then takes the path and a
 * callback that produces the bytes.
 */
#include "modules/framework/Enregistrement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include "platform/Avertissement.h"

namespace {
// Where the user last saved each kind of file, for this run only.
QHash<int, QString>& DerniersDossiers()
{
    static QHash<int, QString> dossiers;
    return dossiers;
}

}  // namespace

QString DossierPropose(QStandardPaths::StandardLocation lieu)
{
    // A kind not yet used gives an empty string and a folder deleted since fails isDir(); both
    // fall through to the next candidate.
    for (const QString& dossier : {DerniersDossiers().value(lieu), QStandardPaths::writableLocation(lieu)})
        if (!dossier.isEmpty() && QFileInfo(dossier).isDir())
            return dossier;
    return QDir::homePath();
}

QString DemandeFichier(QWidget* parent, const QString& titre, QStandardPaths::StandardLocation lieu,
                       const QString& nom, const QString& filtre, const QString& suffixe)
{
    QFileDialog dialogue(parent, titre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setNameFilter(filtre);
    dialogue.setDefaultSuffix(suffixe);
    dialogue.setDirectory(DossierPropose(lieu));
    dialogue.selectFile(nom);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return {};
    const QString chemin = dialogue.selectedFiles().constFirst();
    // Recorded before anything is written, so the folder is proposed again even if the write
    // fails.
    DerniersDossiers().insert(lieu, QFileInfo(chemin).absolutePath());
    return chemin;
}

bool EcritFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QWidget* parent)
{
    QSaveFile fichier(chemin);
    // The order matters: commit() alone replaces the target, and it is reached only if the
    // callback returned true.
    if (fichier.open(QIODevice::WriteOnly) && ecrit(fichier) && fichier.commit())
        return true;
    fichier.cancelWriting();
    Avertissement(QStringLiteral("Le fichier « %1 » n'a pas pu être enregistré.\r"
                                 "Vérifiez que le dossier existe, que vous avez le droit d'y écrire "
                                 "et que le disque n'est pas plein.")
                      .arg(QDir::toNativeSeparators(chemin)),
                  parent);
    return false;
}
