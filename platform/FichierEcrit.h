#pragma once
// The program's writer (Ecriture.h) for what Qt writes: a picture's encoder,
// a PDF writer. Every byte goes straight to the writer, unbuffered, so a full
// disk is seen at the write that meets it and never after the file is in place.
#include <QIODevice>
#include <QString>
#include <functional>
#include <optional>

#include "platform/Ecriture.h"

class TFichierEcrit : public QIODevice {
public:
    explicit TFichierEcrit(TEcriture& ecriture, QObject* parent = nullptr);
    // The first refusal met; the writer is then closed and nothing more goes in.
    const std::optional<EEcriture>& Erreur() const { return erreur_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* octets, qint64 taille) override;

private:
    TEcriture& ecriture_;
    std::optional<EEcriture> erreur_;
};

// Writes `chemin` through the writer, `ecrit` filling the device. True once the
// file is in place; else false, the old file whole, and in `erreur` the refusal:
// "Ne peut écrire dans <file> :\r<reason>."
bool EcritParQt(const QString& chemin, const std::function<bool(QIODevice&)>& ecrit, QString& erreur,
                TOptionsEcriture options = {});
