#pragma once
// The services of the desktop that the program leans on.
#include <QString>
#include <QStringList>
#include <string>

// The Windows directory of the original desktop: the user's configuration folder
// (honours XDG_CONFIG_HOME, created when missing), where the settings file lives.
// The system's bytes, whatever their encoding: a QString only to show it.
std::string RepertoireConfiguration();
// The folder of the executable: the help file and the read-me sit there.
QString RepertoireProgramme();

// Drive A: the first removable medium mounted under /media or /run/media.
// Tests substitute a folder; an empty one restores the search.
void DefinitLecteurA(const QString& dossier);
QString RacineLecteurA();  // empty when there is none

void Bip();

// A program on PATH, searched in its absolute entries only; empty when none holds it.
QString TrouveExecutable(const QString& nom);
// Starts a program by its absolute path with an argument list, detached; false
// when it cannot start.
bool LanceProgramme(const QString& programme, const QStringList& arguments);
// Opens a text file in the desktop's own viewer for text files.
bool OuvreTexte(const QString& fichier);

// The desktop's calculator: the first of the usual ones found on PATH (its
// absolute entries), or empty.
QString TrouveCalculatrice();
