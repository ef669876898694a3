/*
 * Asks where to save and writes the file. DemandeFichier sets up the dialog and hands it to
 * ChoisitNom, which loops until a name is confirmed or the user cancels; the folder of an accepted
 * name is then remembered for that kind of location. EcritFichier is a separate step, called with
 * the chosen path, and reports a failure itself.
 */
#include "modules/framework/Enregistrement.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>

#include "platform/Avertissement.h"
#include "platform/Ecrasement.h"
#include "platform/FichierEcrit.h"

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
    // The remembered folder comes first, but is passed over if none is stored or it has since
    // disappeared.
    for (const QString& dossier : {DerniersDossiers().value(lieu), QStandardPaths::writableLocation(lieu)})
        if (!dossier.isEmpty() && QFileInfo(dossier).isDir())
            return dossier;
    return QDir::homePath();
}

QString ChoisitNom(QFileDialog& dialogue)
{
    // Qt's question knows no link, and none at all for one leading nowhere.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite);
    while (dialogue.exec() == QDialog::Accepted && !dialogue.selectedFiles().isEmpty()) {
        const QString chemin = dialogue.selectedFiles().constFirst();
        if (ConfirmeNom(&dialogue, chemin))
            return chemin;
        // A refused name is selected again, so the dialog reopens on it and the user can alter it.
        dialogue.selectFile(chemin);
    }
    return {};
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
    const QString chemin = ChoisitNom(dialogue);
    // A cancelled dialog leaves the remembered folder as it was.
    if (!chemin.isEmpty())
        DerniersDossiers().insert(lieu, QFileInfo(chemin).absolutePath());
    return chemin;
}

bool EcritFichier(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QWidget* parent)
{
    QString erreur;
    if (EcritParQt(chemin, ecrit, erreur))
        return true;
    Avertissement(erreur + QStringLiteral("\rLe fichier n'a pas été enregistré."), parent);
    return false;
}
