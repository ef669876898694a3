#include "app/Demarrage.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QStringList>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/Formes.h"
#include "app/Mainu.h"
#include "platform/Application.h"
#include "platform/Avertissement.h"
#include "platform/Fontes.h"
#include "platform/IniFile.h"
#include "platform/Instance.h"
#include "platform/Systeme.h"
#include "platform/TailleAffichage.h"
#include "settings/Settings.h"

namespace {
bool EcranDisponible()
{
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
}

// SIGTERM (a desktop logout) and SIGINT end the run as closing the home window
// does: the handler only writes a byte, the signal's number, the message loop reads it.
int signalFin[2] = {-1, -1};  // written by the handler, read by the loop

void SurSignalFin(int numero)
{
    const int erreur = errno;
    const char octet = static_cast<char>(numero);
    [[maybe_unused]] const ssize_t n = ::write(signalFin[0], &octet, 1);
    errno = erreur;
}

void DetourneSignauxFin()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalFin) != 0)
        return;
    // A burst of signals must never block the handler.
    ::fcntl(signalFin[0], F_SETFL, ::fcntl(signalFin[0], F_GETFL) | O_NONBLOCK);
    struct sigaction action {};
    action.sa_handler = SurSignalFin;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

void RendSignauxFin()
{
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

// From the lock check to the end of its warning: a second copy has no settings
// of its own to save, so a signal ends it as the signal would have, 128 + its
// number, and a second one at once. Gives that signal once read, else 0.
class TFinAvantAccueil {
public:
    TFinAvantAccueil()
    {
        if (signalFin[1] < 0)
            return;
        lecteur_ = std::make_unique<QSocketNotifier>(signalFin[1], QSocketNotifier::Read);
        QObject::connect(lecteur_.get(), &QSocketNotifier::activated, lecteur_.get(), [this] {
            char octet = 0;
            if (::read(signalFin[1], &octet, 1) != 1)
                return;
            lecteur_->setEnabled(false);
            RendSignauxFin();
            signal_ = octet;
            // Every loop, the warning's too.
            QCoreApplication::exit(128 + signal_);
        });
    }
    int Signal() const { return signal_; }

private:
    std::unique_ptr<QSocketNotifier> lecteur_;
    int signal_ = 0;
};

// Once the home window is up: a signal received while the forms were being
// built waits in the socket until then.
void FermeSurSignalFin(QObject* parent)
{
    if (signalFin[1] < 0)
        return;
    auto* lecteur = new QSocketNotifier(signalFin[1], QSocketNotifier::Read, parent);
    QObject::connect(lecteur, &QSocketNotifier::activated, lecteur, [lecteur] {
        char octet;
        [[maybe_unused]] const ssize_t n = ::read(signalFin[1], &octet, 1);
        lecteur->setEnabled(false);  // one close is enough
        // A second signal ends the run at once, whatever the first is waiting for.
        RendSignauxFin();
        MainF->FinParSignal = true;
        MainF->close();
    });
}
}  // namespace

int Demarre(int argc, char** argv)
{
    if (!EcranDisponible()) {
        std::fputs("Kinovex : pas d'écran graphique (ni DISPLAY ni WAYLAND_DISPLAY) ; "
                   "lancez-le depuis une session de bureau.\n", stderr);
        return 1;
    }
    LisFontesEnFond();
    // Qt takes its scale factor only while the application object is built:
    // the one key is read now, the whole file once the home window exists.
    DemandeTailleAffichage(LitOptionSeule(RepertoireConfiguration(), "Affichage"));
    // As given, before Qt takes its own options out of argv: a restart gets them all.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    QApplication app(argc, argv);
    OublieTailleAffichage();
    app.setApplicationName(QStringLiteral("Kinovex"));
    // Closing the home window ends the program, whatever else is open.
    app.setQuitOnLastWindowClosed(false);
    InitApplication(app);
    PrepareFonte(TMainF::Police());
    // Before the lock exists, so that whoever sees the lock may send a signal.
    DetourneSignauxFin();

    // The lock guards the settings file: its folder must be known first.
    InitChemins(RepertoireProgramme().toStdString(), RepertoireConfiguration());
    TInstanceUnique instance(QFile::decodeName(QByteArray::fromStdString(CheminOptions(""))));
    {
        // A signal while the lock is asked waits in the socket until the warning's loop reads it.
        TFinAvantAccueil fin;
        if (!instance.Acquiert()) {
            AttendsFontes();
            Avertissement(QStringLiteral("Attention, Kinovex est déjà en cours d'exécution."));
            return fin.Signal() ? 128 + fin.Signal() : 0;
        }
    }
    if (!instance.Raison().isEmpty())
        std::fprintf(stderr, "Kinovex : %s.\n", instance.Raison().toLocal8Bit().constData());

    DefinitRacineLecteur([](char lettre) {
        return (lettre == 'A' || lettre == 'a') ? RacineLecteurA().toStdString() : std::string();
    });
    CreeFormes();
    // The settings folder is known once the home window has read the file; a save
    // that a crash cut short left its temporary file there.
    RetireTemporairesOrphelins(CheminOptions(""), TLiens::DuProprietaire);
    MainF->show();
    FermeSurSignalFin(&app);
    const int code = app.exec();
    const bool redemarre = MainF->Redemarrage;
    DetruitFormes();
    if (redemarre) {
        // The settings and the windows' places are saved; the lock goes first,
        // or the new copy would find this one still running.
        instance.Lache();
        if (!LanceProgramme(QCoreApplication::applicationFilePath(), arguments))
            std::fputs("Kinovex : le redémarrage a échoué.\n", stderr);
    }
    return code;
}
