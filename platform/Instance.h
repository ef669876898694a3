#pragma once
// One running copy per installed program: a lock file keyed on the
// executable's path. A lock left by a crashed copy does not count.
#include <QLockFile>
#include <QString>
#include <memory>

class TInstanceUnique {
public:
    // The lock for the executable at `programme`, in a folder that this user
    // alone can write: the runtime folder when the session has one, else a
    // "kinovex" folder (mode 0700) in the user's cache, else in the user's
    // configuration folder.
    explicit TInstanceUnique(const QString& programme);
    // True when this copy is the only one running; the lock is then held
    // until this object goes. Without a folder of the user's own there is no
    // lock, and every copy runs: no one else can keep the user from starting.
    bool Acquiert();
    // The lock file, empty when there is none.
    const QString& Chemin() const { return chemin_; }

private:
    QString chemin_;
    std::unique_ptr<QLockFile> verrou_;
};
