#include "platform/Systeme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

namespace {
QString& LecteurASubstitue()
{
    static QString dossier;
    return dossier;
}
}  // namespace

QString RepertoireConfiguration()
{
    // A new account may have no configuration folder yet: the settings need one.
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(dossier);
    return dossier;
}

QString RepertoireProgramme()
{
    return QCoreApplication::applicationDirPath();
}

void DefinitLecteurA(const QString& dossier)
{
    LecteurASubstitue() = dossier;
}

QString RacineLecteurA()
{
    if (!LecteurASubstitue().isEmpty())
        return LecteurASubstitue();
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString racine = volume.rootPath();
        if (volume.isValid() && volume.isReady()
            && (racine.startsWith(QLatin1String("/media/")) || racine.startsWith(QLatin1String("/run/media/"))))
            return racine;
    }
    return {};
}

void Bip()
{
    QApplication::beep();
}

bool LanceProgramme(const QString& programme, const QStringList& arguments)
{
    if (programme.isEmpty())
        return false;
    return QProcess::startDetached(programme, arguments);
}

bool OuvreTexte(const QString& fichier)
{
    const QString ouvreur = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return LanceProgramme(ouvreur, {fichier});
}

QString TrouveCalculatrice()
{
    static const char* const connues[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                          "qalculate-gtk", "qalculate-qt", "xcalc"};
    for (const char* nom : connues) {
        const QString chemin = QStandardPaths::findExecutable(QString::fromLatin1(nom));
        if (!chemin.isEmpty())
            return chemin;
    }
    return {};
}
