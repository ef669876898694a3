/*
 * Decides whether a save may go ahead under a chosen name. ConfirmeNom first turns away a name of
 * nature Autre with a warning, then asks QuestionEcrasement for the wording and, if there is one,
 * puts it to the user through Demande. An empty question means there is nothing to confirm.
 * Nothing here writes or removes a file.
 */
#include "platform/Ecrasement.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Avertissement.h"
#include "platform/Ecriture.h"

namespace {
// What a link says, as it says it, whether or not it leads somewhere.
QString CibleDuLien(const QString& chemin)
{
    char tampon[4096];
    const ssize_t n = ::readlink(QFile::encodeName(chemin).constData(), tampon, sizeof tampon);
    // readlink adds no terminating zero, so the length comes from n; a failure (-1) gives an empty
    // string.
    return n > 0 ? QFile::decodeName(QByteArray(tampon, static_cast<int>(n))) : QString();
}

bool Demande(QWidget* parent, const QString& question)
{
    QMessageBox boite(QMessageBox::Question, QStringLiteral("Confirmation"), question, QMessageBox::NoButton, parent);
    boite.setObjectName(QStringLiteral("Confirmation"));
    QPushButton* oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    boite.setDefaultButton(boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole));
    boite.exec();
    // Only a click on Oui consents; closing the box counts as a refusal.
    return boite.clickedButton() == oui;
}
}  // namespace

QString QuestionEcrasement(const QString& chemin)
{
    const QString nom = QDir::toNativeSeparators(chemin);
    switch (NatureDe(QFile::encodeName(chemin).toStdString())) {
    case TNature::Fichier:
        return QStringLiteral("Le fichier %1 existe déjà.\nVoulez-vous l'écraser ?").arg(nom);
    case TNature::Lien: {
        const QString cible = QDir::toNativeSeparators(CibleDuLien(chemin));
        // exists() follows the link, so it is false for one whose target is gone.
        const QString mene = QFileInfo::exists(chemin) ? QStringLiteral("un lien symbolique vers %1").arg(cible)
                                                       : QStringLiteral("un lien symbolique vers %1, qui n'existe pas").arg(cible);
        // Both values go in through one arg call, so a "%2" inside a file name stays as it is.
        return QStringLiteral("Le nom %1 est %2.\nLe fichier enregistré remplacera le lien ; "
                              "le fichier vers lequel il mène restera tel qu'il est.\nVoulez-vous remplacer le lien ?")
            .arg(nom, mene);
    }
    case TNature::Rien:
    case TNature::Autre:
        break;
    }
    return {};
}

bool ConfirmeNom(QWidget* parent, const QString& chemin)
{
    // Must precede the question: QuestionEcrasement returns an empty text for Autre too, which
    // would pass as consent below.
    if (NatureDe(QFile::encodeName(chemin).toStdString()) == TNature::Autre) {
        Avertissement(QString::fromUtf8(EEcriture(QDir::toNativeSeparators(chemin).toStdString(), TRaison::PasUnFichier).what()),
                      parent);
        return false;
    }
    const QString question = QuestionEcrasement(chemin);
    return question.isEmpty() || Demande(parent, question);
}
