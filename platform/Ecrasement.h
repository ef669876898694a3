#pragma once
// The question a save asks before it takes a name that is already used.
#include <QString>

class QWidget;

// What a name already holds, told before the save takes it: a file (may it
// be overwritten?), a symbolic link, even one leading nowhere (the save
// replaces the link and leaves its target as it is), anything else (refused:
// not an ordinary file). True when the save may go on.
bool ConfirmeNom(QWidget* parent, const QString& chemin);

// The question ConfirmeNom asks about the name, empty when there is none to
// ask (nothing there, or something that is refused).
QString QuestionEcrasement(const QString& chemin);
