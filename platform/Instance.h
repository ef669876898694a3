#pragma once
// One running copy per installed program: a lock file keyed on the
// executable's path. A lock whose holder is gone does not count.
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <memory>

class TInstanceUnique {
public:
    // The lock for the executable at `programme`, in a folder that this user
    // alone can write: the runtime folder when the session has one, else a
    // "kinovex" folder (mode 0700) in the user's cache, else in the user's
    // configuration folder.
    explicit TInstanceUnique(const QString& programme);
    // False only when another copy that still runs holds the lock; this copy
    // then holds it until this object goes. Where a folder cannot take the
    // lock (read-only, full, something at the lock's name that cannot go) the
    // next one is tried; with none, every copy runs and Raison() says why: no
    // one else can keep the user from starting.
    bool Acquiert();
    // The lock file, the first place tried until Acquiert; empty when there is none.
    const QString& Chemin() const { return chemin_; }
    // Why this copy runs without the single-instance guarantee; empty when it has it.
    const QString& Raison() const { return raison_; }

private:
    QString Suivant();  // the lock file in the next place; empty past the last

    QString cle_;
    int etape_ = 0;      // the places looked at so far
    QStringList refus_;  // the places passed over, and why
    QString chemin_;
    QString raison_;
    std::unique_ptr<QLockFile> verrou_;
};
