#include "app/Demarrage.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "platform/Application.h"
#include "platform/Avertissement.h"
#include "platform/Instance.h"
#include "platform/Systeme.h"
#include "settings/Settings.h"

namespace {
bool EcranDisponible()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}
}  // namespace

int Demarre(int argc, char** argv)
{
    if (!EcranDisponible()) {
        std::fputs("Kinovex : pas d'écran graphique (ni DISPLAY ni WAYLAND_DISPLAY) ; "
                   "lancez-le depuis une session de bureau.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kinovex"));
    // Closing the home window ends the program, whatever else is open.
    app.setQuitOnLastWindowClosed(false);
    InitApplication(app);

    TInstanceUnique instance(QCoreApplication::applicationFilePath());
    if (!instance.Acquiert()) {
        Avertissement(QStringLiteral("Attention, Kinovex est déjà en cours d'exécution."));
        return 0;
    }

    DefinitRacineLecteur([](char lettre) {
        return (lettre == 'A' || lettre == 'a') ? RacineLecteurA().toStdString() : std::string();
    });
    CreeFormes();
    MainF->show();
    const int code = app.exec();
    DetruitFormes();
    return code;
}
