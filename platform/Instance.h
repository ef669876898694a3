#pragma once
// One running copy per settings file: two copies sharing it would each write
// their own settings over the other's. A lock whose holder is gone does not count.
#include <QString>
#include <QStringList>

class TInstanceUnique {
public:
    // The lock of the settings file at `options`, keyed on its real path (links
    // resolved: the folder's, and the file's own when it is the user's), in a
    // "kinovex" folder (mode 0700) beside that file, else in the user's cache
    // under the home folder the account database names. Neither place depends
    // on the environment: every copy that reaches the file finds the same lock.
    explicit TInstanceUnique(const QString& options);
    ~TInstanceUnique();
    TInstanceUnique(const TInstanceUnique&) = delete;
    TInstanceUnique& operator=(const TInstanceUnique&) = delete;
    // False only when another copy that still runs holds the lock; else this
    // copy holds it until this object goes. Where a folder cannot take the
    // lock (read-only, full, something at the lock's name that cannot go) the
    // next one is tried; with none, every copy runs and Raison() says why: no
    // one else can keep the user from starting.
    bool Acquiert();
    // The lock file, the first place tried until Acquiert; empty when there is none.
    const QString& Chemin() const { return chemin_; }
    // Why this copy runs without the single-instance guarantee; empty when it has it.
    const QString& Raison() const { return raison_; }
    // Lets go of the lock before this object goes: for a copy that starts its successor.
    void Lache();

private:
    QString Verrou(int lieu) const
    {
        return lieux_[lieu] + QStringLiteral("/kinovex-") + cle_ + QStringLiteral(".lock");
    }

    QString cle_;
    QStringList lieux_;  // the folders the lock may take, in order
    QStringList refus_;  // the places passed over, and why
    QString chemin_;
    QString raison_;
    int fd_ = -1;  // the lock held, flocked
};
