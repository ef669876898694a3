#include "platform/Systeme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {
QString& LecteurASubstitue()
{
    static QString dossier;
    return dossier;
}
}  // namespace

std::string RepertoireConfiguration()
{
    // The environment's own bytes: Qt would decode a name that is not UTF-8
    // into another folder.
    std::filesystem::path dossier;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        dossier = xdg;
    } else {
        const char* maison = std::getenv("HOME");
        if (!maison || !*maison) {
            const passwd* compte = ::getpwuid(::getuid());
            maison = compte && compte->pw_dir ? compte->pw_dir : "/";
        }
        dossier = std::filesystem::path(maison) / ".config";
    }
    // A new account may have no configuration folder yet: the settings need one.
    std::error_code ec;
    std::filesystem::create_directories(dossier, ec);
    return dossier.string();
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

QString TrouveExecutable(const QString& nom)
{
    // A relative entry (".", an empty one) would run whatever the working folder holds.
    QStringList absolus;
    for (const QString& entree : qEnvironmentVariable("PATH").split(u':'))
        if (QDir::isAbsolutePath(entree))
            absolus.append(entree);
    // An empty list would make Qt search the whole PATH.
    return absolus.isEmpty() ? QString() : QStandardPaths::findExecutable(nom, absolus);
}

bool LanceProgramme(const QString& programme, const QStringList& arguments)
{
    // A bare name would be looked up on the whole PATH.
    if (!QDir::isAbsolutePath(programme))
        return false;
    return QProcess::startDetached(programme, arguments);
}

bool OuvreTexte(const QString& fichier)
{
    return LanceProgramme(TrouveExecutable(QStringLiteral("xdg-open")), {fichier});
}

QString TrouveCalculatrice()
{
    static const char* const connues[] = {"gnome-calculator", "kcalc", "mate-calc", "galculator",
                                          "qalculate-gtk", "qalculate-qt", "xcalc"};
    for (const char* nom : connues) {
        const QString chemin = TrouveExecutable(QString::fromLatin1(nom));
        if (!chemin.isEmpty())
            return chemin;
    }
    return {};
}
