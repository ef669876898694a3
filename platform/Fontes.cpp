#include "platform/Fontes.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
struct TLecture {
    std::jthread Fil;
    cpu_set_t Processeurs;  // where the program may run
    bool Ecarte = false;    // the thread kept off the program's processor
    std::mutex Verrou;
    std::condition_variable Signal;
    bool Suite = false;               // the program has said what comes next
    std::optional<QFont> APreparer;   // and it is that font, or nothing

    // The program says what comes next, once: that font to find, or nothing.
    void Dit(std::optional<QFont> police)
    {
        {
            std::lock_guard verrou(Verrou);
            if (Suite)
                return;
            Suite = true;
            APreparer = std::move(police);
        }
        Signal.notify_one();
    }

    // A run left before it waited for the thread: the thread ends first,
    // before what it waits on goes.
    ~TLecture()
    {
        if (!Fil.joinable())
            return;
        Dit(std::nullopt);
        Fil.join();
    }
};

TLecture& Lecture()
{
    static TLecture lecture;
    return lecture;
}

void Lit(int (*init)())
{
    init();
    TLecture& lecture = Lecture();
    std::optional<QFont> police;
    {
        std::unique_lock verrou(lecture.Verrou);
        lecture.Signal.wait(verrou, [&lecture] { return lecture.Suite; });
        police = lecture.APreparer;
    }
    if (!police)
        return;
    // Qt's font database may be used from any thread; what this one finds
    // of the font itself (its face) stays its own.
    QFontDatabase::families();
    QFontInfo(*police).family();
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
    lecture.Fil = std::jthread(Lit, init);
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

void PrepareFonte(const QFont& police)
{
    if (Lecture().Fil.joinable())
        Lecture().Dit(police);
}

void AttendsFontes()
{
    TLecture& lecture = Lecture();
    if (!lecture.Fil.joinable())
        return;
    lecture.Dit(std::nullopt);  // nothing more, if the program said nothing
    // The program waits from now on: the thread may take its processor too.
    if (lecture.Ecarte)
        ::pthread_setaffinity_np(lecture.Fil.native_handle(), sizeof lecture.Processeurs, &lecture.Processeurs);
    lecture.Fil.join();
}
