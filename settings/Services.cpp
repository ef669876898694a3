#include "settings/Services.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/statvfs.h>

#include "platform/Systeme.h"
#include "settings/Placement.h"

bool DisqueDispo(char lettre)
{
    if (lettre >= 'a')
        lettre = static_cast<char>(lettre - 32);
    if (lettre != 'A')
        return false;
    const QString racine = RacineLecteurA();
    if (racine.isEmpty())
        return false;
    const QFileInfo info(racine);
    if (!info.isDir() || !info.isReadable())
        return false;
    // Ready when its free space can be asked for.
    struct statvfs etat;
    return ::statvfs(QFile::encodeName(racine).constData(), &etat) == 0;
}

namespace {
QProcess*& Calculatrice()
{
    static QProcess* processus = nullptr;
    return processus;
}

// Raises the calculator's window through the desktop's own tools, when present.
// Under Wayland the compositor alone raises windows: xdotool reaches X only.
bool AmeneAuPremierPlan(qint64 pid)
{
    if (PlacesDeLaPlateforme() == TPlaces::Compositeur)
        return false;
    const QString xdotool = TrouveExecutable(QStringLiteral("xdotool"));
    if (xdotool.isEmpty())
        return false;
    return QProcess::startDetached(xdotool, {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(pid),
                                             QStringLiteral("windowactivate")});
}
}  // namespace

void LanceCalculatrice()
{
    QProcess*& calc = Calculatrice();
    if (calc && calc->state() == QProcess::Running) {
        AmeneAuPremierPlan(calc->processId());
        return;
    }
    const QString programme = TrouveCalculatrice();
    if (programme.isEmpty())
        return;
    if (!calc) {
        calc = new QProcess;  // lives as long as the program, so the calculator outlives it
        // Nobody reads what it prints: a pipe would keep all of it in memory.
        calc->setStandardOutputFile(QProcess::nullDevice());
        calc->setStandardErrorFile(QProcess::nullDevice());
    }
    calc->setProgram(programme);
    calc->setArguments({});
    calc->start();
}

long long PidCalculatrice()
{
    const QProcess* calc = Calculatrice();
    return calc && calc->state() != QProcess::NotRunning ? calc->processId() : 0;
}

void CocheSansClic(QCheckBox* boite, bool coche)
{
    const QSignalBlocker bloque(boite);
    boite->setChecked(coche);
}

