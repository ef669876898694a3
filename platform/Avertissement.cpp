/*
 * Beeps, then shows the tidied text in a warning box, returning only once the user has closed it.
 */
#include "platform/Avertissement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/Systeme.h"

void Avertissement(const QString& texte, QWidget* parent)
{
    Bip();
    QString lignes = texte;
    lignes.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Runs after the replacement, so trailing "\r" go too: "Absent\r\r" shows as "Absent", without
    // blank lines below.
    while (lignes.endsWith(QLatin1Char('\n')))
        lignes.chop(1);
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Avertissement"), lignes, QMessageBox::NoButton,
                      parent ? parent : QApplication::activeWindow());
    boite.setObjectName(QStringLiteral("Avertissement"));
    boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    boite.exec();
}
