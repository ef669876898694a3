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
    RoueF->BoucleBout->click();
    int images = 0;
    QObject::connect(&RoueF->PlayTimer, &QTimer::timeout, [&images] { ++images; });
    QElapsedTimer chrono;
    QTimer::singleShot(500, [&] {
        RoueF->PlayBout->click();
        chrono.start();
        images = 0;
        QTimer::singleShot(10000, [&] {
            const double secondes = chrono.nsecsElapsed() / 1e9;
            std::printf("images par seconde à \" 20 ips\" : %.3f (%d images en %.3f s, écart %.2f %%)\n",
                        images / secondes, images, secondes, (images / secondes - 20.0) / 20.0 * 100.0);
            app.quit();
        });
    });
    app.exec();
    DetruitFormes();
    return 0;
}
