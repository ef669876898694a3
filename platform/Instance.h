#pragma once
// One running copy per installed program: a lock file keyed on the
// executable's path. A lock left by a crashed copy does not count.
#include <QLockFile>
#include <QString>
#include <memory>

class TInstanceUnique {
public:
    // The lock for the executable at `programme`, in the user's runtime folder.
    explicit TInstanceUnique(const QString& programme);
    // True when this copy is the only one running; the lock is then held
    // until this object goes.
    bool Acquiert();

private:
    std::unique_ptr<QLockFile> verrou_;
};
