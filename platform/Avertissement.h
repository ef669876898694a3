#pragma once
#include <QString>

class QWidget;

// The modal warning box: the default beep, caption "Avertissement", the
// exclamation icon and one button "&Oui". A "\r" in the text breaks the line.
void Avertissement(const QString& texte, QWidget* parent = nullptr);
