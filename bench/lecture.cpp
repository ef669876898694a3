// A fixed number of playback ticks of the wheel (seen from the road) or the
// disk at a large size with every trace on, on a real display (run it under
// Xvfb): the processor time a tick costs the program, and what it hands the
// screen. Ticks are spaced as at " 20 ips" unless told otherwise; under an
// instruction counter, collect inside JoueTics alone.
//   bench_lecture [roue|disque (roue)] [TICKS (400)] [MS BETWEEN TICKS (50)] [WIDTHxHEIGHT (1920x1061)]
#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

namespace {

double Processeur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct TBilan {
    long long rectangles = 0, pixels = 0, peints = 0;
};

// The area of the paint events the picture receives.
class TPeintures : public QObject {
public:
    explicit TPeintures(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                Pixels += static_cast<long long>(r.width()) * r.height();
        return false;
    }
    long long Pixels = 0;
};

// Kept out of line: an instruction counter collects inside it alone.
[[gnu::noinline]] TBilan JoueTics(TModuleF* f, int tics, int intervalle)
{
    TBilan b;
    TPeintures peintures(f->findChild<QWidget*>(QStringLiteral("Canevas")));
    for (int i = 0; i < tics; ++i) {
        f->PlayTimerTimer();
        for (const QRect& r : f->Change()) {
            ++b.rectangles;
            b.pixels += static_cast<long long>(r.width()) * r.height();
        }
        QEventLoop attente;
        QTimer::singleShot(intervalle, &attente, &QEventLoop::quit);
        attente.exec();
    }
    b.peints = peintures.Pixels;
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
    QApplication app(argc, argv);
    const bool disque = argc > 1 && std::strcmp(argv[1], "disque") == 0;
    const int tics = argc > 2 ? std::atoi(argv[2]) : 400;
    const int intervalle = argc > 3 ? std::atoi(argv[3]) : 50;
    int largeur = 1920, hauteur = 1061;
    if (argc > 4)
        std::sscanf(argv[4], "%dx%d", &largeur, &hauteur);

    CreeFormes();
    Settings.TipFlag = false;
    Settings.Ips = 30000;  // the ticks are the bench's own
    TModuleF* f = disque ? static_cast<TModuleF*>(DisqueF) : static_cast<TModuleF*>(RoueF);
    f->show();
    f->resize(largeur, hauteur);
    QEventLoop pose;
    QTimer::singleShot(1000, &pose, &QEventLoop::quit);
    pose.exec();
    for (const char* boite : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
        if (auto* b = f->findChild<QCheckBox*>(QLatin1String(boite)))
            b->click();
    if (!disque)
        f->findChild<TSpeedButton*>(QStringLiteral("BoucleBout"))->click();
    f->findChild<TSpeedButton*>(QStringLiteral("PlayBout"))->click();
    QApplication::processEvents();

    const double debut = Processeur();
    const TBilan b = JoueTics(f, tics, intervalle);
    const double duree = Processeur() - debut;
    std::printf("%s %dx%d (image %dx%d), %d tics : %.1f µs de processeur par tic, "
                "%.1f rectangles et %.0f pixels à l'écran par tic (%.0f peints)\n",
                disque ? "disque" : "roue", f->width(), f->height(), f->LargeurCanevas(), f->HauteurCanevas(), tics,
                duree / tics * 1e6, double(b.rectangles) / tics, double(b.pixels) / tics, double(b.peints) / tics);
    f->close();
    DetruitFormes();
    return 0;
}
