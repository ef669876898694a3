// Kinovex in French: Qt's own texts, and the help and read-me about this desktop.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include "AffichageQt.h"
#include "platform/Application.h"

namespace {
// A menu's texts, without their shortcut keys.
QStringList Textes(QMenu* menu)
{
    // Separators are skipped and each text is cut at its tab, so "Cop&ier\tCtrl+C" becomes
    // "Cop&ier"; the ampersand of the mnemonic stays.
    QStringList textes;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            textes << a->text().section(u'\t', 0, 0);
    // Qt gives the caller ownership of a standard context menu. Freeing it here, once the texts
    // are copied, lets a test pass the call's result straight in.
    delete menu;
    return textes;
}

// A file that cannot be opened gives an empty string rather than a failure, so each caller has to
// check for content it expects.
QString Ressource(const char* nom)
{
    QFile f(QDir::cleanPath(QStringLiteral(KINOVEX_TEST_DATA "/../../resources/") + QLatin1String(nom)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
}  // namespace

TEST(Francais, QtTextsOnceInitialised)
{
    InitApplication(*qApp);
    const QStyle* style = qApp->style();
    const auto enfants = qApp->children().size();
    // A second call must neither replace the style nor add another child to the application, hence
    // the pointer and the count taken after the first.
    InitApplication(*qApp);
    EXPECT_EQ(qApp->style(), style);
    EXPECT_EQ(qApp->children().size(), enfants);

    QTextBrowser aide;
    aide.setPlainText(QStringLiteral("Roue de bicyclette"));
    const QStringList menuAide = Textes(aide.createStandardContextMenu());
    EXPECT_TRUE(menuAide.contains(QStringLiteral("Cop&ier"))) << menuAide.join(u'|').toStdString();
    EXPECT_TRUE(menuAide.contains(QStringLiteral("Tout sélectionner"))) << menuAide.join(u'|').toStdString();

    QLineEdit ligne;
    const QStringList menuLigne = Textes(ligne.createStandardContextMenu());
    EXPECT_TRUE(menuLigne.contains(QStringLiteral("Co&ller"))) << menuLigne.join(u'|').toStdString();

    QDialogButtonBox boutons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(QLocale().language(), QLocale::French);
}

// Docks match the windows to the desktop entry the program names: the one installed.
TEST(Francais, WindowsNameTheInstalledDesktopEntry)
{
    InitApplication(*qApp);
    const QString entree = Ressource((QGuiApplication::desktopFileName() + QStringLiteral(".desktop")).toUtf8().constData());
    // The newlines on both sides demand the whole line, so "Exec=kinovex --x" would not pass.
    EXPECT_TRUE(entree.contains(QStringLiteral("\nExec=kinovex\n"))) << QGuiApplication::desktopFileName().toStdString();
}

TEST(Francais, HelpAndReadMeSpeakOfThisDesktop)
{
    for (const char* nom : {"aide/Kinovex.html", "lisezmoi.txt"}) {
        const QString texte = Ressource(nom);
        // Checked first, because an empty text would pass every "must not contain" test below.
        ASSERT_FALSE(texte.isEmpty()) << nom;
        for (const char* etranger : {"Windows", ".hlp", "NotePad", "Bloc-notes", "Program Manager",
                                     "Gestionnaire de programmes", "C:\\"})
            EXPECT_FALSE(texte.contains(QLatin1String(etranger), Qt::CaseInsensitive)) << nom << " : " << etranger;
        EXPECT_TRUE(texte.contains(QStringLiteral("Calculatrice"))) << nom;
    }
}
