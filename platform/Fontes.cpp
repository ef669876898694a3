#include "platform/Fontes.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <thread>

namespace {
struct TLecture {
    std::jthread Fil;
    cpu_set_t Processeurs;  // where the program may run
    bool Ecarte = false;    // the reading kept off the program's processor
};

TLecture& Lecture()
{
    static TLecture lecture;
    return lecture;
}
}  // namespace

void LisFontesEnFond()
{
    // The font library Qt itself reads its fonts with, already loaded with Qt:
    // nothing to link, and nothing to do where Qt goes without it. Read twice
    // at once, it is only read twice: the library keeps one reading.
    using TInit = int (*)();
    const auto init = reinterpret_cast<TInit>(::dlsym(RTLD_DEFAULT, "FcInit"));
    TLecture& lecture = Lecture();
    if (!init || lecture.Fil.joinable())
        return;
    lecture.Fil = std::jthread([init] { init(); });
    // A new thread starts on its creator's processor and takes turns with it
    // there for its first slice, the display's connection waiting meanwhile:
    // the reading goes to another one, where the program has another.
    const int ici = ::sched_getcpu();
    cpu_set_t ailleurs;
    if (ici >= 0 && ::sched_getaffinity(0, sizeof ailleurs, &ailleurs) == 0 && CPU_COUNT(&ailleurs) > 1) {
        lecture.Processeurs = ailleurs;
        CPU_CLR(ici, &ailleurs);
        lecture.Ecarte = ::pthread_setaffinity_np(lecture.Fil.native_handle(), sizeof ailleurs, &ailleurs) == 0;
    }
}

void AttendsFontes()
{
    TLecture& lecture = Lecture();
    if (!lecture.Fil.joinable())
        return;
    // The program waits from now on: the reading may take its processor too.
    if (lecture.Ecarte)
        ::pthread_setaffinity_np(lecture.Fil.native_handle(), sizeof lecture.Processeurs, &lecture.Processeurs);
    lecture.Fil.join();
}
