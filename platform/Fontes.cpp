#include "platform/Fontes.h"

#include <dlfcn.h>

#include <thread>

namespace {
std::jthread& Lecture()
{
    static std::jthread fil;
    return fil;
}
}  // namespace

void LisFontesEnFond()
{
    // The font library Qt itself reads its fonts with, already loaded with Qt:
    // nothing to link, and nothing to do where Qt goes without it. Read twice
    // at once, it is only read twice: the library keeps one reading.
    using TInit = int (*)();
    if (const auto init = reinterpret_cast<TInit>(::dlsym(RTLD_DEFAULT, "FcInit")); init && !Lecture().joinable())
        Lecture() = std::jthread([init] { init(); });
}

void AttendsFontes()
{
    if (Lecture().joinable())
        Lecture().join();
}
