#include "platform/Fontes.h"

#ifdef __unix__
#include <dlfcn.h>
#endif

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPointer>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace {
#ifndef QT_NO_DEBUG
// A widget is polished before its first size hint and its first paint: one
// polished while the thread reads is text measured too early. Debug builds only.
class TGardeFontes : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        Q_ASSERT_X(evenement->type() != QEvent::Polish || !objet->isWidgetType(), "AttendsFontes",
                   "un widget est mesuré ou affiché avant la fin de la lecture des polices");
        return false;
    }
};
#endif

struct TLectureFontes {
    std::jthread Fil;
    std::mutex Verrou;
    std::condition_variable Signal;
    bool Suite = false;               // the program has said what comes next
    std::optional<QFont> APreparer;   // and it is that font, or nothing
#ifndef QT_NO_DEBUG
    QPointer<QObject> Garde;  // from PrepareFonte to AttendsFontes
#endif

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
    ~TLectureFontes()
    {
        if (!Fil.joinable())
            return;
        Dit(std::nullopt);
        Fil.join();
    }
};

TLectureFontes& Lecture()
{
    static TLectureFontes lecture;
    return lecture;
}

void Lit(int (*init)())
{
    init();
    TLectureFontes& lecture = Lecture();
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
#ifdef __unix__
    // The font library Qt itself reads its fonts with, already loaded with Qt:
    // nothing to link, and nothing to do where Qt goes without it. Read twice
    // at once, it is only read twice: the library keeps one reading.
    using TInit = int (*)();
    const auto init = reinterpret_cast<TInit>(::dlsym(RTLD_DEFAULT, "FcInit"));
    TLectureFontes& lecture = Lecture();
    if (!init || lecture.Fil.joinable())
        return;
    lecture.Fil = std::jthread(Lit, init);
#endif
}

void PrepareFonte(const QFont& police)
{
    TLectureFontes& lecture = Lecture();
    if (!lecture.Fil.joinable())
        return;
#ifndef QT_NO_DEBUG
    if (!lecture.Garde && QCoreApplication::instance()) {
        lecture.Garde = new TGardeFontes(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(lecture.Garde);
    }
#endif
    lecture.Dit(police);
}

void AttendsFontes()
{
    TLectureFontes& lecture = Lecture();
    if (!lecture.Fil.joinable())
        return;
    lecture.Dit(std::nullopt);  // nothing more, if the program said nothing
    lecture.Fil.join();
#ifndef QT_NO_DEBUG
    delete lecture.Garde;  // text may be measured from now on
#endif
}
