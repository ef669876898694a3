// The image rate really achieved at " 20 ips": the wheel plays looping for
// ten seconds on a real display (run it under Xvfb) and the images shown
// are counted.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

int main(int argc, char** argv)
{
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()).constData(), 1);
    QApplication app(argc, argv);
    CreeFormes();
    MainF->show();
    Settings.Ips = 50;
    MainF->OuvreModule(RoueF);
    RoueF->findChild<TSpeedButton*>(QStringLiteral("BoucleBout"))->click();
    // The rate between the first and the last image shown, so that the ends
    // of the ten seconds do not count a part of an interval.
    QElapsedTimer chrono;
    int images = 0;
    qint64 premiere = -1, derniere = -1;
    QObject::connect(&RoueF->PlayTimer(), &QTimer::timeout, [&] {
        derniere = chrono.nsecsElapsed();
        if (premiere < 0)
            premiere = derniere;
        ++images;
    });
    QTimer::singleShot(500, [&] {
        chrono.start();
        RoueF->findChild<TSpeedButton*>(QStringLiteral("PlayBout"))->click();
        QTimer::singleShot(10000, [&] {
            const double secondes = (derniere - premiere) / 1e9;
            const double ips = (images - 1) / secondes;
            std::printf("images par seconde à \" 20 ips\" : %.3f (%d images en %.3f s, écart %.2f %%)\n", ips,
                        images, secondes, (ips - 20.0) / 20.0 * 100.0);
            app.quit();
        });
    });
    app.exec();
    DetruitFormes();
    return 0;
}
