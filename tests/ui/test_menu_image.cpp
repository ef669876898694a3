// What a module's picture offers besides being seen: its menu on a right-click,
// its keys once it has the focus, the window's shortcuts, Tab through the
// controls, the toolbar's names for a screen reader, the image saved as PNG
// and printed.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/framework/GraphiqueVitesse.h"
#include "modules/framework/TableauF.h"
#include "modules/roue/Roueu.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "platform/Impression.h"
#include "settings/Options.h"
#include "settings/Settings.h"

namespace {
// A standard string, because the test messages and traces are built from those and not from
// QString.
std::string Nom(const QObject* o)
{
    return o->objectName().toStdString();
}

// The text of the warning box that the next step brings up, which it closes.
std::shared_ptr<QString> AttendAvertissement()
{
    // Shared between the caller and the answer: the text is filled in only when the box comes up,
    // after this function has returned. Read before that, it is empty.
    auto texte = std::make_shared<QString>();
    RepondModal([texte](QWidget* modal) {
        auto* boite = qobject_cast<QMessageBox*>(modal);
        *texte = boite ? boite->text() : QStringLiteral("(pas une boîte de message)");
        // Closed whatever kind of window it is, otherwise the step under test would wait for ever.
        modal->close();
    });
    return texte;
}

// Runs `reponse` on the next message box to come up over whatever is open.
void RepondBoite(std::function<void(QMessageBox*)> reponse)
{
    // The second function picks which window is answered: the print dialog already open is passed
    // over, and the cast can rely on having a message box.
    RepondModal([reponse](QWidget* m) { reponse(static_cast<QMessageBox*>(m)); },
                [](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; });
}

// An unreadable file gives an empty array; Pages then counts 0 and the test fails on its number.
QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pages of a PDF file as Qt writes them: one "/Type /Page" object each.
int Pages(const QByteArray& pdf)
{
    // Latin-1 turns each byte into one character, so the binary parts of the file do no harm. The
    // end of the pattern keeps out "/Type /Pages", the node above the pages: a file with one of
    // each counts 1.
    return int(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))));
}
}  // namespace

// Adds to FormesTest what keyboard and file tests need: a window made active, a pictures and a
// documents folder, and a scratch folder that goes away with the test.
class MenuImageTest : public FormesTest {
protected:
    // A module opened from the home window, active as under a window manager.
    void OuvreActive(TModuleF* f)
    {
        Ouvre(f);
        Active(f);
    }
    // The offscreen platform gives the activation back to no window when a dialog closes.
    static void Active(QWidget* f)
    {
        // Shortcuts and focus depend on the active window, so tests call this again after each
        // dialog and before the next key. A failed assertion leaves only this helper; the calling
        // test goes on.
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }

    // The user's pictures and documents folders, as the desktop names them.
    std::pair<QString, QString> DossiersUtilisateur()
    {
        // Returns the pictures folder first and the documents folder second. Tests call it before
        // Demarre, so the program finds the folders already named.
        const QString images = dossier_.filePath(QStringLiteral("Images"));
        const QString documents = dossier_.filePath(QStringLiteral("Documents"));
        QDir().mkpath(images);
        QDir().mkpath(documents);
        QFile dossiers(config_.filePath(QStringLiteral("user-dirs.dirs")));
        // A check that ends the function at once is only allowed where nothing is returned, hence
        // the milder form.
        EXPECT_TRUE(dossiers.open(QIODevice::WriteOnly));
        // The names go in as the bytes the file system uses, not as UTF-16. The file is flushed
        // and closed when this object goes out of scope at the return.
        dossiers.write("XDG_PICTURES_DIR=\"" + QFile::encodeName(images) + "\"\nXDG_DOCUMENTS_DIR=\"" +
                       QFile::encodeName(documents) + "\"\n");
        return {images, documents};
    }

    QTemporaryDir dossier_;
};

TEST_F(MenuImageTest, ARightClickOnThePictureOpensItsMenuInEveryModule)
{
    Demarre();
    // Each entry is the text, a bar and the shortcut. An item without a shortcut ends in the bar,
    // and a separator is the bar alone.
    const QStringList attendu{QStringLiteral("Copier l'image|Ctrl+C"), QStringLiteral("Enregistrer l'image…|Ctrl+S"),
                              QStringLiteral("Enregistrer l'animation…|"),
                              QStringLiteral("Imprimer…|Ctrl+P"), QStringLiteral("Imprimer une fiche…|Ctrl+Shift+P"),
                              QStringLiteral("Tableau des positions…|Ctrl+T"),
                              QStringLiteral("Mesurer|Ctrl+M"), QStringLiteral("Noms des points|")};
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        OuvreActive(f);
        QWidget* canevas = Controle(f, "Canevas");
        // Puts the cursor line at y 120, so that the check at the end can tell whether the right
        // button moved it.
        if (f == ChuteF)
            QTest::mouseClick(canevas, Qt::LeftButton, {}, QPoint(100, 120));  // a cursor line
        // The press goes to the window, so the point of the picture is first put in the window's
        // coordinates.
        const QPoint ici = canevas->mapTo(f, QPoint(60, 50));
        // Watches the picture's own signal: the press must arrive once, with its button and with
        // the point back in the picture's coordinates, (60, 50).
        QSignalSpy souris(static_cast<TPaintBox*>(canevas), &TPaintBox::MouseDown);
        // The right button as the window system gives it.
        QTest::mousePress(f->windowHandle(), Qt::RightButton, {}, ici);
        ASSERT_EQ(souris.count(), 1);
        EXPECT_EQ(souris[0][0].value<Qt::MouseButton>(), Qt::RightButton);
        EXPECT_EQ(souris[0][2].toPoint(), QPoint(60, 50));
        // Looked for before the release, since the menu opens on the press.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        QStringList lignes;
        for (const QAction* a : menu->actions())
            lignes << a->text() + u'|' + a->shortcut().toString();
        QStringList attenduIci = attendu;
        if (f == RoueF)  // the wheel's own items: who watches it
            attenduIci << QStringLiteral("|") << QStringLiteral("Vu depuis : la route|")
                       << QStringLiteral("Vu depuis : le vélo|");
        EXPECT_EQ(lignes, attenduIci);

        // Its first item copies as the copy button does.
        QApplication::clipboard()->clear();
        // A freshly opened menu has no current item; Down moves to the first one and Return runs
        // it.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_FALSE(menu->isVisible());
        // Ends the press begun above, so that the next window does not start with a button held
        // down.
        QTest::mouseRelease(f->windowHandle(), Qt::RightButton, {}, ici);
        // Brought to the picture's format first, so that the pixels decide and not the format in
        // which the clipboard hands them back.
        EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), f->ImageBmp());
        if (f == ChuteF) {
            EXPECT_EQ(ChuteF->CurseurY(), 120) << "the right button leaves the cursor line alone";
        }
        f->close();
    }
}

TEST_F(MenuImageTest, ThePicturesKeysOnceItHasTheFocus)
{
    Demarre();
    OuvreActive(BalleF);
    QWidget* canevas = Controle(BalleF, "Canevas");
    EXPECT_EQ(QApplication::focusWidget(), canevas) << "the picture has the focus when the window opens";
    // The focus is moved away first, otherwise the click would have nothing to prove.
    Controle(BalleF, "IpsCombo")->setFocus();
    QTest::mouseClick(canevas, Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), canevas) << "a click gives it the focus";

    // Keys that the picture lets go on reach the window.
    struct TCompte : QObject {
        // The only object whose key presses are counted.
        QObject* fenetre;
        int touches = 0;
        explicit TCompte(QObject* f) : fenetre(f) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            // Adds 1 for a key press delivered to the window itself. The picture's own presses are
            // not counted, so a key it keeps leaves 0 and one it passes up to its parent leaves 1.
            touches += o == fenetre && e->type() == QEvent::KeyPress;
            // Nothing is held back: the window still treats the key as usual.
            return false;
        }
    } compte(BalleF);
    BalleF->installEventFilter(&compte);
    const int16_t n = BalleF->Lecture().NbImages;
    // The steps below go up to image 10, so the sequence must be long enough not to reach its end.
    ASSERT_GT(n, 15);
    // The order of the cases matters, as each starts where the one before left the window. A step
    // stops on multiples of five, so from image 1 Right goes to 5 and not to 6, then to 10, and
    // Left comes back to 5.
    struct Cas {
        const char* quoi;
        Qt::Key touche;
        int16_t image;
        bool joue;
        // Whether the picture keeps the key for itself; if not, the window must see it exactly
        // once.
        bool utilisee;
    } cas[] = {
        {"End: the last image", Qt::Key_End, n, false, true},
        {"Home: the first", Qt::Key_Home, 1, false, true},
        {"Right: a step by the module's rule", Qt::Key_Right, 5, false, true},
        {"Right again", Qt::Key_Right, 10, false, true},
        {"Left: a step back", Qt::Key_Left, 5, false, true},
        {"Space plays", Qt::Key_Space, 5, true, true},
        {"Space stops", Qt::Key_Space, 5, false, true},
        {"Shift, the window's key, steps and goes on", Qt::Key_Shift, 10, false, false},
        {"a letter goes on to the window", Qt::Key_A, 10, false, false},
    };
    QApplication::clipboard()->clear();
    for (const Cas& c : cas) {
        compte.touches = 0;
        QTest::keyClick(canevas, c.touche);
        EXPECT_EQ(BalleF->Lecture().NumImage, c.image) << c.quoi;
        EXPECT_EQ(BalleF->Lecture().Playing(), c.joue) << c.quoi;
        // The playing state and the timer that drives it must agree after every key.
        EXPECT_EQ(BalleF->PlayTimer().isActive(), c.joue) << c.quoi;
        EXPECT_EQ(compte.touches, c.utilisee ? 0 : 1) << c.quoi;
    }
    BalleF->removeEventFilter(&compte);
    QTest::keyClick(canevas, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), BalleF->ImageBmp()) << "Ctrl+C";
}

// Types into a number box, a tick box and a list the same keys the picture answers to, then checks
// that the picture did not react to them.
TEST_F(MenuImageTest, ElsewhereTheKeysKeepTheirUsualMeaning)
{
    Demarre();
    OuvreActive(BalleF);
    auto* angle = Controle<QLineEdit>(BalleF, "AlphaEd");
    angle->setFocus();
    angle->clear();
    // Types 6 and a space, goes back to the start and types 7, which gives "76 ". A Space or Home
    // taken by the picture would leave another text.
    QTest::keyClick(angle, Qt::Key_6);
    QTest::keyClick(angle, Qt::Key_Space);
    QTest::keyClick(angle, Qt::Key_Home);
    QTest::keyClick(angle, Qt::Key_7);
    EXPECT_EQ(angle->text(), QStringLiteral("76 "));
    angle->selectAll();
    QApplication::clipboard()->clear();
    QTest::keyClick(angle, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("76 ")) << "Ctrl+C copies the box's text";

    auto* trace = Controle<QCheckBox>(BalleF, "TraceBCheck");
    trace->setFocus();
    QTest::keyClick(trace, Qt::Key_Space);
    EXPECT_TRUE(trace->isChecked());

    auto* ips = Controle<QComboBox>(BalleF, "IpsCombo");
    ips->setFocus();
    const int item = ips->currentIndex();
    // Goes down from the first item and up from any other, so that there is always an item to move
    // to.
    QTest::keyClick(ips, item == 0 ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_NE(ips->currentIndex(), item);

    // After all these keys the picture still stands on its first image: no key stepped it or set
    // it playing.
    EXPECT_EQ(BalleF->Lecture().NumImage, 1);
    EXPECT_FALSE(BalleF->Lecture().Playing());
}

// Every module: Tab from the picture goes once through every control that takes
// the focus and back to the picture, Backtab the other way; the designed
// modules' order as they read.
TEST_F(MenuImageTest, TabGoesFromThePictureThroughTheControlsAsTheyRead)
{
    Demarre();
    // The exact order is required only of the windows listed here; the others go through the
    // general checks alone.
    const std::map<const QWidget*, QStringList> dessines = {
        {RoueF, {"Canevas", "IpsCombo", "TraceACheck", "TraceBCheck", "TraceCCheck"}},
        {DisqueF, {"Canevas", "IpsCombo", "TraceACheck", "TraceBCheck", "TraceCCheck"}},
        {BalleF, {"Canevas", "IpsCombo", "TraceBCheck", "AlphaEd", "V0Ed"}},
        {BlocF, {"Canevas", "IpsCombo", "TraceBCheck", "AlphaEd", "V0Ed"}},
        {ChuteF, {"Canevas", "IpsCombo", "HautEd", "TraceBCheck"}},
    };
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        OuvreActive(f);
        QStringList prenant;
        // Collects what Tab should be able to reach: shown, enabled and accepting focus by Tab. A
        // widget with a focus proxy is left out, because the focus goes to its proxy, which is
        // found by itself.
        for (const QWidget* w : f->findChildren<QWidget*>())
            if (w->isVisibleTo(f) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                prenant << w->objectName();
        Controle(f, "Canevas")->setFocus();
        QStringList vu{QApplication::focusWidget()->objectName()};
        // Stops on coming back to the picture. The bound on the length ends the walk if that never
        // happens: with 5 controls a full round gives 6 names, and the loop gives up at 7.
        do {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            vu << QApplication::focusWidget()->objectName();
        } while (vu.last() != QStringLiteral("Canevas") && vu.size() <= prenant.size() + 1);
        ASSERT_EQ(vu.last(), QStringLiteral("Canevas")) << vu.join(u' ').toStdString();
        // Drops the second mention of the picture, so that each control should be named once.
        vu.removeLast();
        if (const auto d = dessines.find(f); d != dessines.end()) {
            EXPECT_EQ(vu, d->second);
        }
        // Sorted copies compare the two lists whatever their order; a control skipped or visited
        // twice still makes them differ.
        QStringList tries = vu, attendus = prenant;
        tries.sort();
        attendus.sort();
        EXPECT_EQ(tries, attendus) << "each control once";
        // The round ended on the picture, so one step back must land on the last control visited.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), vu.last()) << "and back";
        f->close();
    }
}

TEST_F(MenuImageTest, ToolbarButtonsHaveANameForAScreenReader)
{
    Demarre();
    const char* const outils[][2] = {
        {"AideBout", "Accéder à l'aide"},
        {"CloseBout", "Fermer la fenêtre"},
        {"CopierBout", "Copier l'image dans le presse-papiers"},
        {"CalcBout", "Accéder à la calculatrice"},
    };
    const char* const lecture[][2] = {
        {"DebutBout", "Première image"}, {"StopBout", "Arrêt"},    {"ArriereBout", "Image précédente"},
        {"PlayBout", "Lecture"},         {"AvantBout", "Image suivante"}, {"BoucleBout", "Boucle"},
        {"FinBout", "Dernière image"},
    };
    // Asks the accessibility interface for the name, as a screen reader does, and not the button's
    // own text or hint.
    auto nomLu = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        for (const auto& b : outils)
            EXPECT_EQ(nomLu(Controle(f, b[0])), QString::fromUtf8(b[1])) << b[0];
        int boutons = 0;
        for (const auto& b : lecture) {
            // A window need not have every playback button, so an absent one is passed over here
            // and the count below catches one too few.
            if (auto* w = f->findChild<TSpeedButton*>(QLatin1String(b[0]))) {
                EXPECT_EQ(nomLu(w), QString::fromUtf8(b[1])) << b[0];
                ++boutons;
            }
        }
        // The free-fall window has six of the seven playback buttons, the other windows all of
        // them.
        EXPECT_EQ(boutons, f == ChuteF ? 6 : 7);
    }
    EXPECT_EQ(nomLu(Controle(ChuteF, "NoCursBout")), QStringLiteral("Enlever le curseur"));
}

TEST_F(MenuImageTest, HelpAndTheMenusShortcutsWorkFromAnInputBox)
{
    // Before Demarre, so that the program's proposal already uses this folder.
    const QString images = DossiersUtilisateur().first;
    Demarre();
    OuvreActive(BalleF);
    auto* angle = Controle<QLineEdit>(BalleF, "AlphaEd");
    angle->setFocus();
    const QString texte = angle->text();
    // Two steps lead from image 1 to 5 and then 10, hence the 10 in the proposed name. Playback is
    // then started so that saving has something to stop.
    Clic(BalleF, "AvantBout");
    Clic(BalleF, "AvantBout");
    Clic(BalleF, "PlayBout");
    const QString propose = images + QStringLiteral("/projectile-image-10.png");

    // Cancelled: nothing written; the picture stopped on the image saved.
    QString vu;
    RepondModal([&](QWidget* modal) {
        // value(0) gives an empty name when nothing is selected, and the comparison then fails
        // without reading past the list.
        if (auto* d = qobject_cast<QFileDialog*>(modal))
            vu = d->selectedFiles().value(0);
        modal->close();
    });
    // Sent to the input box and not to the picture: the shortcut has to reach the window while the
    // box has the focus.
    QTest::keyClick(angle, Qt::Key_S, Qt::ControlModifier);
    Active(BalleF);
    EXPECT_EQ(vu, propose);
    EXPECT_FALSE(BalleF->Lecture().Playing());
    EXPECT_TRUE(QDir(images).isEmpty());

    // Accepted as proposed: the file is the image.
    RepondModal([](QWidget* modal) { static_cast<QDialog*>(modal)->accept(); });
    QTest::keyClick(angle, Qt::Key_S, Qt::ControlModifier);
    Active(BalleF);
    // The file is read back and compared with the window's image, in the same pixel format.
    EXPECT_EQ(QImage(propose).convertToFormat(QImage::Format_RGB32), BalleF->ImageBmp());

    bool impression = false;
    RepondModal([&](QWidget* modal) {
        // Records which kind of dialog came up; the flag stays false if none does.
        impression = qobject_cast<QPrintDialog*>(modal) != nullptr;
        modal->close();
    });
    QTest::keyClick(angle, Qt::Key_P, Qt::ControlModifier);
    Active(BalleF);
    EXPECT_TRUE(impression);

    bool tableau = false;
    RepondModal([&](QWidget* modal) {
        tableau = qobject_cast<TTableauF*>(modal) != nullptr;
        modal->close();
    });
    QTest::keyClick(angle, Qt::Key_T, Qt::ControlModifier);
    Active(BalleF);
    EXPECT_TRUE(tableau);

    QTest::keyClick(angle, Qt::Key_F1);
    // Stops the test here if no help window was made, since the next lines use it.
    ASSERT_NE(Aide().Fenetre(), nullptr);
    EXPECT_TRUE(Aide().Fenetre()->isVisible());
    // F1 must open the help at the page of this window, not at its contents.
    EXPECT_EQ(Aide().RubriqueAffichee(), QStringLiteral("Balle"));
    Aide().Ferme();

    // The same text as at the start: S, P and T went to the shortcuts and left no letter behind.
    EXPECT_EQ(angle->text(), texte) << "no key typed in the box";
}

TEST_F(MenuImageTest, ThePrintDialogOffersThePrintColoursAndKeepsTheChoice)
{
    // The second folder of the pair, the documents, is where a PDF is proposed.
    const QString documents = DossiersUtilisateur().second;
    Demarre();
    OuvreActive(ChuteF);
    const QString pdf = dossier_.filePath(QStringLiteral("chute.pdf"));
    // What the dialog showed when it opened, noted before the answer changes it.
    struct Reponse {
        bool cochee = false;
        QString propose;
    } vu;
    // Ticked, and printed to a PDF file.
    RepondModal([&](QWidget* modal) {
        auto* couleurs = modal->findChild<QCheckBox*>(QStringLiteral("CouleursImpressionCheck"));
        auto* fichier = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        // Without these two controls the dialog is closed at once, so that the test fails on its
        // checks instead of waiting.
        if (!couleurs || !fichier) {
            modal->close();
            return;
        }
        vu = {couleurs->isChecked(), fichier->text()};
        // Unticked here so that the next dialog can show whether the choice was kept, since ticked
        // is how it first opens.
        couleurs->setChecked(false);
        fichier->setText(pdf);
        static_cast<QDialog*>(modal)->accept();
    });
    Controle<QAction>(ChuteF, "ImprimerItem")->trigger();
    EXPECT_TRUE(vu.cochee) << "white paper at first";
    // With a printer installed the dialog may offer that one first, so the proposed file is
    // checked only where there is none.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(vu.propose, documents + QStringLiteral("/chute-image-1.pdf")) << "no printer: a PDF file";
    }
    EXPECT_EQ(Pages(Contenu(pdf)), 1);

    // The next print offers the same choice; cancelled, it prints nothing.
    QFile::remove(pdf);
    // Removed so that a file found after the cancelled print could only come from that print.
    Active(ChuteF);
    RepondModal([&](QWidget* modal) {
        auto* couleurs = modal->findChild<QCheckBox*>(QStringLiteral("CouleursImpressionCheck"));
        vu.cochee = couleurs && couleurs->isChecked();
        modal->close();
    });
    QTest::keyClick(Controle(ChuteF, "Canevas"), Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(vu.cochee) << "the choice kept";
    EXPECT_FALSE(QFile::exists(pdf));
}

// The dialog's own check of the name would open it: for ever on a FIFO, and
// through a link. The program's check comes first: a FIFO is refused with a
// message and the dialog stays; a dangling link is told as such, and replaced.
TEST_F(MenuImageTest, ThePrintDialogRefusesAFifoAndAsksBeforeReplacingALink)
{
    // The test types a file name into the dialog, which is only possible when the dialog starts on
    // a PDF file.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed: the dialog offers no file at first";
    Demarre();
    OuvreActive(ChuteF);
    const QString fifo = dossier_.filePath(QStringLiteral("tube.pdf"));
    const QString lien = dossier_.filePath(QStringLiteral("lien.pdf"));
    const QString ailleurs = dossier_.filePath(QStringLiteral("ailleurs.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The target does not exist, so the link dangles: asking whether the name exists would answer
    // no although something stands there.
    ASSERT_EQ(::symlink(QFile::encodeName(ailleurs).constData(), QFile::encodeName(lien).constData()), 0);
    QString avis, question;
    bool ferme = false;
    // The answers are nested as the windows are. The dialog's answer clicks Print on the FIFO; the
    // message's answer then types the link and clicks again; the question's answer says yes, and
    // the print goes through.
    RepondModal([&](QWidget* modal) {
        auto* fichier = modal->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* boutons = modal->findChild<QDialogButtonBox*>();
        if (!fichier || !boutons) {
            ADD_FAILURE() << "no file name in the print dialog";
            modal->close();
            return;
        }
        QPushButton* imprimer = boutons->button(QDialogButtonBox::Ok);
        ASSERT_NE(imprimer, nullptr);
        fichier->setText(fifo);
        // Set before the click, because the message box comes up during the click and holds it
        // until it is answered.
        RepondBoite([&, modal, fichier, imprimer](QMessageBox* m) {
            avis = m->text();
            m->close();
            // Noted after the message is closed: the print dialog beneath must still be open to
            // take another name.
            ferme = !modal->isVisible();
            fichier->setText(lien);
            RepondBoite([&](QMessageBox* q) {
                question = q->text();
                // The yes button is found by its French text, accelerator mark included; if no
                // button has it, nothing is clicked.
                for (QAbstractButton* b : q->buttons())
                    if (b->text() == QStringLiteral("&Oui"))
                        b->click();
            });
            QTest::mouseClick(imprimer, Qt::LeftButton);
        });
        QTest::mouseClick(imprimer, Qt::LeftButton);
    });
    Controle<QAction>(ChuteF, "ImprimerItem")->trigger();
    EXPECT_EQ(avis, QStringLiteral("Ne peut écrire dans %1 :\nce nom n'est pas un fichier ordinaire.").arg(fifo));
    EXPECT_FALSE(ferme) << "the dialog stays for another name";
    // Only the beginning is compared, which names the link and where it leads; the rest of the
    // question is free.
    EXPECT_TRUE(question.startsWith(QStringLiteral("Le nom %1 est un lien symbolique vers %2, qui n'existe pas.").arg(lien, ailleurs)))
        << question.toStdString();
    // The link itself gave way to an ordinary file holding the page; printing through it would
    // have made the file it pointed to.
    EXPECT_FALSE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(Pages(Contenu(lien)), 1);
    EXPECT_FALSE(QFileInfo::exists(ailleurs)) << "nothing made where the link led";
    // lstat looks at the name without opening it, as opening a FIFO could block. The FIFO must
    // still be one, neither removed nor replaced by a PDF.
    struct stat st {};
    EXPECT_TRUE(::lstat(QFile::encodeName(fifo).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
}

TEST_F(MenuImageTest, TheSavedPngIsTheImagePixelForPixel)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        Ouvre(f);
        // With a trace on and the last image shown, the picture holds much more than its empty
        // ground.
        Clic(f, "TraceBCheck");
        Clic(f, "FinBout");
        // The cursor line is put on the free-fall picture to show that it stays out of the file.
        if (f == ChuteF)
            QTest::mouseClick(Controle(f, "Canevas"), Qt::LeftButton, {}, QPoint(100, 120));
        // The short name and the number of the image shown, here the last: the projectile's 87
        // images give "projectile-image-87.png".
        EXPECT_EQ(f->NomImage(), QStringLiteral("%1-image-%2.png")
                                     .arg(QString::fromUtf8(f->Description().NomCourt))
                                     .arg(f->Lecture().NbImages));
        const QString chemin = dossier_.filePath(f->NomImage());
        ASSERT_TRUE(f->EnregistreImage(chemin));
        // Read back from the disk, so the comparison covers the writing and the format as well as
        // the drawing.
        const QImage png(chemin);
        EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), f->ImageBmp()) << "the cursor line is not in it";
        f->close();
    }
    EXPECT_EQ(QString::fromUtf8(BalleF->Description().NomCourt), QStringLiteral("projectile"));
    EXPECT_EQ(QString::fromUtf8(BlocF->Description().NomCourt), QStringLiteral("pente"));
}

// Tries paths that cannot take a file and expects three things each time: false returned, a
// message with the path and the reason, and the folder as it was.
TEST_F(MenuImageTest, ARefusedWriteIsToldAndLeavesNoFile)
{
    Demarre();
    Ouvre(BalleF);
    const QString dossier = dossier_.path();
    // A folder bearing the name the file should take, so that the write fails although its parent
    // folder exists.
    ASSERT_TRUE(QDir().mkdir(dossier_.filePath(QStringLiteral("plein"))));
    struct Cas {
        const char* quoi;
        QString chemin;
        QString raison;
    } cas[] = {
        {"a folder that is not there", dossier + QStringLiteral("/absent/image.png"), QStringLiteral("le dossier n'existe pas.")},
        {"a folder where the file should go", dossier + QStringLiteral("/plein"),
         QStringLiteral("ce nom n'est pas un fichier ordinaire.")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Hidden entries are listed too, so that a temporary file left behind by the failed write
        // would show.
        const QStringList avant = QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        // Set anew for each case and before the write, which does not return until its warning is
        // closed.
        const auto message = AttendAvertissement();
        EXPECT_FALSE(BalleF->EnregistreImage(c.chemin));
        EXPECT_TRUE(message->contains(c.chemin)) << message->toStdString();
        EXPECT_TRUE(message->contains(c.raison + QStringLiteral("\nLe fichier n'a pas été enregistré.")))
            << message->toStdString();
        EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), avant);
        // The listing above does not go into folders, so this one is looked into by itself.
        EXPECT_TRUE(QDir(dossier_.filePath(QStringLiteral("plein"))).isEmpty());
    }

    // Printing to a PDF must refuse a missing folder with the same reason as saving a picture.
    const auto message = AttendAvertissement();
    EXPECT_FALSE(BalleF->ImprimePdf(dossier + QStringLiteral("/absent/page.pdf"), false));
    EXPECT_TRUE(message->contains(QStringLiteral("/absent/page.pdf :\nle dossier n'existe pas."))) << message->toStdString();
}

TEST_F(MenuImageTest, APrintIsOnePdfPageInEitherColours)
{
    Demarre();
    // The casts give the list one common type, which it cannot work out from two different
    // classes.
    for (TModuleF* f : {static_cast<TModuleF*>(BalleF), static_cast<TModuleF*>(ChuteF)}) {
        Ouvre(f);
        for (bool impression : {false, true}) {
            SCOPED_TRACE(Nom(f) + (impression ? ", print colours" : ", screen colours"));
            // The flag becomes 0 or 1 in the name, so the second print does not overwrite the
            // first.
            const QString chemin = dossier_.filePath(QStringLiteral("%1-%2.pdf").arg(f->objectName()).arg(impression));
            ASSERT_TRUE(f->ImprimePdf(chemin, impression));
            const QByteArray pdf = Contenu(chemin);
            EXPECT_TRUE(pdf.startsWith("%PDF-"));
            EXPECT_EQ(Pages(pdf), 1);
        }
        f->close();
    }
}

TEST_F(MenuImageTest, ThePrintColoursDrawAnImageOfTheirOwn)
{
    Demarre();
    // The print colours are applied to a copy; the program's own settings must stay as they are
    // for the comparisons below.
    TSettings impression = Settings;
    CouleursImpression(impression);
    // The two sets have to differ in these colours, otherwise the pixel checks could not tell
    // which one was used.
    ASSERT_NE(impression.clFond, Settings.clFond);
    ASSERT_NE(impression.clCadre, Settings.clCadre);
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        Ouvre(f);
        Clic(f, "AvantBout");
        // Deep copies, so that later drawing into the window's bitmaps cannot change what they are
        // compared with.
        const QImage image = f->ImageBmp().copy();
        const QImage fond = f->FondBmp().copy();
        // First with the screen's own colours: the separate drawing must come out identical, so a
        // later difference can only come from the colours.
        EXPECT_EQ(f->ImageEnCouleurs(CouleursDe(Settings)), image) << "the same drawing, apart";

        const QImage papier = f->ImageEnCouleurs(CouleursDe(impression));
        // One pixel of the frame at the corner and one of the field just inside it are enough to
        // show that the print colours were used.
        EXPECT_TRUE(PixelsAttendus(papier, {{0, 0, impression.clCadre, "frame"}, {3, 3, impression.clFond, "field"}}));
        EXPECT_EQ(PixelDe(image, 3, 3), Settings.clFond);
        EXPECT_EQ(f->ImageBmp(), image) << "the window's image is left alone";
        EXPECT_EQ(f->FondBmp(), fond);
        // Drawn once more, because print colours left behind in shared state would appear only at
        // the next drawing.
        f->DessineImage();
        EXPECT_EQ(f->ImageBmp(), image) << "and the next frame is in the screen's colours";
        f->close();
    }
}

// The caption of every module's print: its caption, its inputs where it has
// some, the image and the date; the designed ones word for word.
TEST_F(MenuImageTest, TheCaptionOfAPrint)
{
    Demarre();
    const QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // %1 stands for the number of images, filled in further down from the window; the wheel's 50
    // is written out.
    const std::map<const QWidget*, QString> dessinees = {
        {RoueF, QStringLiteral("Roue de bicyclette — image 1 sur 50")},
        {BalleF,
         QStringLiteral("Mouvement d'un projectile — angle de tir 45°, vitesse initiale 30 m/s — image 1 sur %1")},
        {BlocF, QStringLiteral("Mobile glissant sur une pente — angle de la pente 30° — image 1 sur %1")},
        {ChuteF, QStringLiteral("Chute libre d'une bille — hauteur de chute 120 cm — image 1 sur %1")},
    };
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        Ouvre(f);
        const QString legende = f->Legende();
        // The caption is trimmed before the comparison, as spaces round it must not reach the
        // printed line.
        EXPECT_TRUE(legende.startsWith(QString::fromUtf8(f->Description().Titre).trimmed() + QStringLiteral(" — ")))
            << legende.toStdString();
        EXPECT_TRUE(legende.endsWith(
            QStringLiteral(" — image 1 sur %1 — ").arg(f->Lecture().NbImages) + date))
            << legende.toStdString();
        // A window that is not in the list is held only to the beginning and the end checked
        // above.
        if (const auto d = dessinees.find(f); d != dessinees.end()) {
            QString attendu = d->second;
            // Filled in only where the mark is present, since arg() warns about a string that has
            // no place for its value.
            if (attendu.contains(QStringLiteral("%1")))
                attendu = attendu.arg(f->Lecture().NbImages);
            // For the wheel this gives "Roue de bicyclette — image 1 sur 50 — " and then the day's
            // date.
            EXPECT_EQ(legende, attendu + QStringLiteral(" — ") + date);
        }
        f->close();
    }
}

TEST(Page, ThePictureSpansThePageAboveItsCaption)
{
    // A 100 × 50 picture, blue on the left, red on the right.
    QImage image(100, 50, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The painter is a temporary that ends with this statement, so the image is finished before it
    // is read.
    QPainter(&image).fillRect(50, 0, 50, 50, Qt::red);
    // Both limits are tried. On 1000 by 1400 the picture takes the full width and is 500 high; on
    // 1000 by 300 that height would not fit, so the height decides and the width follows.
    struct Cas {
        QSize page;
        int largeur;  // of the picture on the page; 0 when the page's height decides
    } cas[] = {
        {{1000, 1400}, 1000},
        {{1000, 300}, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.page.height());
        QImage page(c.page, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // Lives in a block of its own, so that the drawing is over before the page's pixels
            // are read.
            QPainter p(&page);
            DessinePage(p, c.page, image, QStringLiteral("Légende"));
        }
        int largeur = 0, hauteur = 0;
        // Measured on the page itself: along the top row up to the first white pixel, then down
        // the left edge for as long as it is blue, which stops before the caption.
        while (largeur < page.width() && page.pixelColor(largeur, 0) != Qt::white)
            ++largeur;
        while (hauteur < page.height() && page.pixelColor(0, hauteur) == Qt::blue)
            ++hauteur;
        // When the height decides, the exact width is not fixed in advance; the picture must only
        // stay under 290 of the 300 pixels.
        if (c.largeur)
            EXPECT_EQ(largeur, c.largeur);
        else
            EXPECT_LT(hauteur, c.page.height() - 10) << "room left for the caption";
        // The picture is 100 by 50, so width over height must stay 2; the tolerance allows for
        // rounding to whole pixels.
        EXPECT_NEAR(double(largeur) / hauteur, 2.0, 0.01) << "its proportions kept";
        // Sharp: nothing but the picture's two colours, blue then red.
        int changements = 0;
        QColor avant = Qt::blue;
        for (int x = 0; x < largeur; ++x) {
            const QColor pixel = page.pixelColor(x, hauteur / 2);
            // Smooth scaling would mix blue and red at the border, and a mixed pixel stops the
            // test at its column.
            ASSERT_TRUE(pixel == Qt::blue || pixel == Qt::red) << x;
            // Counts the changes of colour along the middle row; just one means blue, then red,
            // with no stray pixel.
            changements += pixel != avant;
            avant = pixel;
        }
        EXPECT_EQ(changements, 1);
        EXPECT_EQ(page.pixelColor(largeur / 4, hauteur / 2), Qt::blue);
        EXPECT_EQ(page.pixelColor(largeur * 3 / 4, hauteur / 2), Qt::red);
        bool encre = false;
        // Looks for any pixel that is not white in the 200 columns at the left under the picture,
        // and stops at the first.
        for (int y = hauteur; y < page.height() && !encre; ++y)
            for (int x = 0; x < 200 && !encre; ++x)
                encre = page.pixelColor(x, y) != Qt::white;
        EXPECT_TRUE(encre) << "the caption under the picture";
    }
}

// "Tableau des positions…" shows the module's own rows, up to the image shown
// when asked; the window's playback stops while it is read.
TEST_F(MenuImageTest, TheTableItemShowsEachModulesOwnRows)
{
    Demarre();
    struct Cas {
        int lignes;          // all the images
        const char* entete;  // the start of the header line
    };
    const std::map<const QWidget*, Cas> dessines = {
        // Timed by their default duration between two images.
        {RoueF, {50, "Image\tt (s)\tx A (cm)\t"}},
        {DisqueF, {41, "Image\tt (s)\tx A (cm)\t"}},
        {BalleF, {87, "Image\tt (s)\tx (m)\t"}},
        {BlocF, {19, "Image\tt (s)\tx (m)\t"}},
        {ChuteF, {11, "Image\tt (s)\t"}},
    };
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(Nom(f));
        OuvreActive(f);
        // Another module: every image it plays, under headings of its own.
        const auto d = dessines.find(f);
        const Cas c = d != dessines.end() ? d->second : Cas{f->Lecture().NbImages, "Image\t"};
        // Started so that the check after the dialog can see that opening the table stopped it.
        Clic(f, "PlayBout");
        // Starting values that cannot pass: if the table never comes up, -1 lines and 0 curves
        // against -1 expected make the checks fail.
        int lignes = -1, derniere = -1, courbes = 0, attendues = -1;
        QString titre;
        std::string texte;
        RepondModal([&](QWidget* m) {
            if (auto* t = qobject_cast<TTableauF*>(m)) {
                lignes = NbLignes(t->Modele().Tableau(), ToutesLesImages);
                // Written out as tab-separated text, which is where the headings can be compared.
                texte = EcritTableau(t->Modele().Tableau(), TFormatTableau::Tsv);
                derniere = t->Modele().Tableau().Lignes.back().Image;
                titre = t->windowTitle();
                // Its graph over every image, each curve the tab offers (v, x, y, y(x)):
                // each point's, in its trace colour, from half-way on where no point
                // drawn over it hides it (the disk's centre C, at x = 0 when B is).
                t->ToutesRadio->click();
                t->Onglets->setCurrentIndex(1);
                // A table without separate points still draws one curve, hence at least 1.
                const std::size_t points = std::max<std::size_t>(t->Modele().Tableau().Points.size(), 1);
                const int choix = t->CourbeCombo->count();
                // This c is the number of the curve and hides the module's case of the same name
                // until the loop ends.
                for (int c = 0; c < choix; ++c) {
                    t->CourbeCombo->setCurrentIndex(c);
                    // Lets the graph take in the new choice before it is grabbed.
                    QApplication::processEvents();
                    EXPECT_EQ(t->Graphique->Courbe(), TCourbe(c));
                    const QImage graphique = t->Graphique->grab().toImage();
                    for (std::size_t p = 0; p < points; ++p) {
                        // Starts in the middle of the table: 50 rows give row 25.
                        std::size_t ligne = std::size_t(lignes) / 2;
                        // True when a point with a lower index lies within 10 pixels on the same
                        // row, across and down added together; its mark could then cover this one.
                        const auto cache = [&](std::size_t l) {
                            for (std::size_t q = 0; q < p; ++q)
                                if ((t->Graphique->PointCourbe(q, l) - t->Graphique->PointCourbe(p, l))
                                        .manhattanLength() < 10)
                                    return true;
                            return false;
                        };
                        // Goes down the rows until the point stands clear, and stops at the last
                        // row, so the index stays inside the table even if it never does.
                        while (ligne + 1 < std::size_t(lignes) && cache(ligne))
                            ++ligne;
                        const bool vu =
                            Montre(graphique, t->Graphique->PointCourbe(p, ligne), t->Graphique->Couleur(p));
                        EXPECT_TRUE(vu) << t->CourbeCombo->itemText(c).toStdString() << ", point " << p;
                        // Counts the curves really seen, for the total checked after the dialog.
                        courbes += vu;
                    }
                }
                EXPECT_EQ(choix, 4);
                // Every point has a curve in every choice: three points and four choices make 12.
                attendues = int(points) * choix;
            }
            m->close();
        });
        // Returns only when the answer above has closed the table, so what it noted can be read
        // straight after.
        f->findChild<QAction*>(QStringLiteral("TableauItem"))->trigger();
        EXPECT_EQ(lignes, c.lignes);
        // The last row bears the number of the last image: images count from 1, so 50 rows end at
        // image 50.
        EXPECT_EQ(derniere, c.lignes);
        EXPECT_TRUE(titre.endsWith(QString::fromUtf8(f->Description().Titre).trimmed())) << titre.toStdString();
        EXPECT_FALSE(f->PlayTimer().isActive());
        // Searching backwards from position 0 can only match at the very start, so this tests how
        // the text begins.
        EXPECT_EQ(texte.rfind(c.entete, 0), 0u) << texte.substr(0, 40);
        EXPECT_EQ(courbes, attendues) << "the graph's curves";
        f->close();
    }
}
