/*
 * Carries what a Qt encoder writes into a TEcriture, holds back any write error until the encoder
 * has returned, and puts the file in place only if no write failed and the encoder reported
 * success.
 */
#include "platform/FichierEcrit.h"

#include <QFile>

TFichierEcrit::TFichierEcrit(TEcriture& ecriture, QObject* parent) : QIODevice(parent), ecriture_(ecriture)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 TFichierEcrit::writeData(const char* octets, qint64 taille)
{
    // The failed Ecrit closed the descriptor, so another would throw std::logic_error, which the
    // catch below does not take.
    if (erreur_)
        return -1;
    try {
        ecriture_.Ecrit(octets, static_cast<std::size_t>(taille));
        return taille;
    } catch (const EEcriture& e) {
        // Never through the encoder's C code: kept, and said once it returns.
        erreur_ = e;
        setErrorString(QString::fromUtf8(e.what()));
        return -1;
    }
}

bool EcritParQt(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QString& erreur,
                TOptionsEcriture options)
{
    const std::string nom = QFile::encodeName(chemin).toStdString();
    try {
        TEcriture ecriture(nom, options);
        TFichierEcrit fichier(ecriture);
        const bool fait = ecrit(fichier);
        // Tested before fait, so a full disk is told as such and not as Incomplet.
        if (fichier.Erreur())
            throw *fichier.Erreur();
        if (!fait)
            throw EEcriture(nom, TRaison::Incomplet);
        ecriture.Termine();
        return true;
    } catch (const EEcriture& e) {
        erreur = QString::fromUtf8(e.what());
        return false;
    }
}
