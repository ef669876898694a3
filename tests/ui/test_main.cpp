// The home window: status line, pattern, minimum size, hover, menus, floppy.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Canvas.h"
#include "platform/IniFile.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "platform/Systeme.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

namespace {
// The text colour a live line must have under the pointer; the hover test compares it with
// Couleur().
constexpr TColor Bleu = RGBCouleur(0, 0, 255);
// Held as UTF-8 bytes, so every comparison goes through QString::fromUtf8. The spaces at both ends
// belong to the text: LigneGrise matches it whole and finds nothing if one is dropped.
const char* const NonUtilise = " Non utilisé ( pour l'instant ) ";

// Builds the object's name from a letter and a number, then looks it up under MainF: ('l', 7) asks
// for "l7". The default type suits the text lines; menu items are asked for as QAction and bullets
// as QLabel.
template <typename T = TLabel>
T* DuLanceur(char nature, int numero)
{
    return Controle<T>(MainF, (nature + std::to_string(numero)).c_str());
}

// A grey line of the launcher's; none when every one has its module.
TLabel* LigneGrise()
{
    // Searched by text and not by number, since which numbers are grey depends on the modules'
    // rows.
    for (TLabel* l : MainF->findChildren<TLabel*>())
        if (l->text() == QString::fromUtf8(NonUtilise))
            return l;
    // Callers have to accept null: the hover test then leaves out its checks of a grey line.
    return nullptr;
}

// Gives an empty string for a dialog that is not a message box, so that a test expecting a text
// fails on its comparison instead of reading through a null pointer.
QString TexteModal(QWidget* modal)
{
    auto* boite = qobject_cast<QMessageBox*>(modal);
    return boite ? boite->text() : QString();
}
}  // namespace

// Adds nothing to FormesTest; it only gives these tests a suite name of their own.
class MainTest : public FormesTest {};

// Feeds two made-up screen modes to the home window and reads back both labels: text, colour of
// the advice, place and size.
TEST_F(MainTest, StatusLineFollowsTheColourDepth)
{
    Demarre();
    struct Cas {
        // The depth is in bits and the text in colours: 8 bits give 2^8 = 256 and 16 bits give
        // 2^16 = 65536.
        int bits, largeur, hauteur;
        const char* mode;
        const char* avis;
        QColor couleur;
    } cas[] = {
        {8, 1024, 768, "Affichage 1024 sur 768 pixels, 256 couleurs.",
         "Affichage conseillé : 800 sur 600 pixels, 65536 couleurs", QColor(255, 0, 0)},
        {16, 640, 480, "Affichage 640 sur 480 pixels, 65536 couleurs.", "Affichage convenable", QColor(0, 128, 0)},
    };
    for (const Cas& c : cas) {
        // The mode is set by hand, so the result does not depend on the screen the test runs on.
        // AfficheEtat has to follow, as it carries the stored mode into the labels.
        MainF->Affichage = VerifieAffichage(c.bits, c.largeur, c.hauteur);
        MainF->AfficheEtat();
        EXPECT_EQ(MainF->ModeLab->text(), QString::fromUtf8(c.mode));
        EXPECT_EQ(MainF->WarningLab->text(), QString::fromUtf8(c.avis));
        EXPECT_EQ(MainF->WarningLab->palette().color(QPalette::WindowText), c.couleur);
        // The advice starts 10 pixels after the mode text ends, so it must move whenever that text
        // changes width: a mode label at x 8 and 300 wide puts it at 318.
        EXPECT_EQ(MainF->WarningLab->x(), MainF->ModeLab->x() + MainF->ModeLab->width() + 10);
        // Both labels must fit their new text exactly; a width left from the former text would cut
        // it or spoil the gap checked above.
        for (QLabel* l : {MainF->ModeLab, MainF->WarningLab})
            EXPECT_EQ(l->size(), l->sizeHint());
    }
}

// The pattern needs two things at once, more than 256 colours and the user's flag. Each case sets
// both, draws the surface again and looks at one pixel known to lie on a stroke of the pattern.
TEST_F(MainTest, PatternOnlyAboveTwoHundredFiftySixColours)
{
    Demarre();
    QWidget* surface = MainF->centralWidget();
    const QImage& motif = MainF->Motif();
    ASSERT_FALSE(motif.isNull());
    const QPoint trait = TraitDuMotif();
    // A negative x would mean that no point was found, and the modulo below would then index
    // outside the pattern.
    ASSERT_GE(trait.x(), 0);
    // The pattern repeats over the surface, so a surface point is brought back into one tile: in a
    // tile 64 wide, x = 70 falls on column 6.
    const QColor couleurTrait = motif.pixelColor(trait.x() % motif.width(), trait.y() % motif.height());
    struct Cas {
        int32_t couleurs;
        bool motif;
        bool dessine;
    } cas[] = {{16777216, true, true}, {65536, true, true}, {256, true, false}, {16, true, false},
               {16777216, false, false}};
    for (const Cas& c : cas) {
        MainF->Affichage.NbCouleurs = c.couleurs;
        Settings.MotifFlag = c.motif;
        // grab() renders the widget afresh, so the two values just changed show without any
        // repaint being asked for.
        const QColor vu = surface->grab().toImage().pixelColor(trait);
        // Compares two booleans, so a case fails both when the pattern is absent and when it is
        // drawn but should not be.
        EXPECT_EQ(vu == couleurTrait, c.dessine) << c.couleurs << " " << c.motif;
    }
    // The last case left the flag off; both values are set again so that the picture kept as an
    // artefact shows the pattern.
    Settings.MotifFlag = true;
    MainF->Affichage.NbCouleurs = 16777216;
    SauveArtefact(MainF->grab().toImage(), QStringLiteral("main-window.png"));
}

// The minimum holds for the outer frame: 300 by 200 is brought up to 500 by 390. A size above it,
// 640 by 480, is taken as asked.
TEST_F(MainTest, NeverSmallerThanFiveHundredByThreeHundredNinety)
{
    Demarre();
    MainF->resize(300, 200);
    EXPECT_EQ(MainF->frameGeometry().width(), 500);
    EXPECT_EQ(MainF->frameGeometry().height(), 390);
    MainF->resize(640, 480);
    EXPECT_EQ(MainF->size(), QSize(640, 480));
}

TEST_F(MainTest, FirstShowAppliesPlacementsOnceOnly)
{
    // Written before Demarre, so that the program finds these values at its start. There is no
    // section for the wheel's window, which must therefore come up at its default place and size.
    EcritFichier("[MainF]\r\nX=40\r\nY=30\r\nW=600\r\nH=450\r\n[General]\r\nTipFlag=1\r\nSplashFlag=0\r\n");
    Demarre();
    EXPECT_EQ(MainF->frameGeometry().topLeft(), QPoint(40, 30));
    EXPECT_EQ(MainF->frameGeometry().size(), QSize(600, 450));
    MainF->OuvreModule(RoueF);  // the others take their outer size once framed
    // Waited for and not read at once, because the outer size is only reached after the window has
    // its frame.
    ASSERT_TRUE(QTest::qWaitFor([] { return RoueF->frameGeometry().size() == QSize(510, 400); }));
    EXPECT_EQ(RoueF->frameGeometry().topLeft(), QPoint(1, 1));
    RoueF->close();
    EXPECT_TRUE(MainF->TipTimer.isActive());
    // Stopped here so that the check at the end means something: the timer could only be active
    // again if the second show had started it.
    MainF->TipTimer.stop();

    // Moved away from the place in the file, so that applying the file a second time would be
    // seen: the window would jump back to (40, 30).
    MainF->move(100, 90);
    DuLanceur<QAction>('m', 1)->trigger();
    EXPECT_TRUE(RoueF->isVisible());
    EXPECT_FALSE(MainF->isVisible());
    Controle<TSpeedButton>(RoueF, "CloseBout")->click();
    EXPECT_FALSE(RoueF->isVisible());
    EXPECT_TRUE(MainF->isVisible());
    EXPECT_EQ(MainF->frameGeometry().topLeft(), QPoint(100, 90));
    EXPECT_FALSE(MainF->TipTimer.isActive());
}

// Only one line is blue at a time. Moving onto a live line turns the former one black; a grey line
// changes nothing; the bare surface clears the last one.
TEST_F(MainTest, HoverTurnsOnlyTheLastLabelBlue)
{
    Demarre();
    QWidget* surface = MainF->centralWidget();
    TLabel *l2 = DuLanceur('l', 2), *l3 = DuLanceur('l', 3), *l7 = DuLanceur('l', 7);
    // The pointer visits l3 first so that entering l2 has a blue line to turn back.
    QTest::mouseMove(l3, QPoint(10, 5));
    QTest::mouseMove(l2, QPoint(10, 5));
    EXPECT_EQ(l2->Couleur(), Bleu);
    EXPECT_EQ(l3->Couleur(), clBlack);
    // The slope's line is live like the others; a grey label raises nothing:
    // l7 stays blue until the surface is crossed.
    QTest::mouseMove(l7, QPoint(10, 5));
    EXPECT_EQ(l7->Couleur(), Bleu);
    EXPECT_EQ(l2->Couleur(), clBlack);
    TLabel* gris = LigneGrise();
    if (gris) {
        QTest::mouseMove(gris, QPoint(10, 5));
        EXPECT_EQ(l7->Couleur(), Bleu);
    }
    // Needs a point of the surface that no label covers, hence close to the right edge.
    QTest::mouseMove(surface, QPoint(surface->width() - 10, 150));
    EXPECT_EQ(l7->Couleur(), clBlack);
    EXPECT_EQ(l3->Couleur(), clBlack);
    // With no line under the pointer the last hovered object is the window itself, not null.
    EXPECT_EQ(MainF->DernierSurvol, MainF);
    if (gris) {
        // The grey line keeps its own colour: leaving it must not paint it black as it does a live
        // line.
        EXPECT_EQ(gris->Couleur(), RGBCouleur(128, 128, 128));
    }
}

// The designed lines and items of the five modules, and every line from the
// rows: each module's in blue, the numbers no row takes in grey.
TEST_F(MainTest, TheLauncherListAsDesigned)
{
    Demarre();
    // Written out by hand and not read from the rows, because the second half takes its expected
    // texts from the rows and would not notice a wrong one.
    const struct {
        int numero;
        int haut;
        const char* texte;
        const char* item;
    } dessinees[] = {
        {1, 16, " Roue de bicyclette ", "&Roue de bicyclette"},
        {2, 40, " Mouvement d'un projectile ", "&Mouvement d'un projectile"},
        {3, 64, " Disque en rotation ", "&Disque en rotation"},
        {4, 88, " Chute libre d'une bille ", "&Chute d'une bille"},
        {7, 112, " Mobile glissant sur une pente ", "Mobile &glissant sur une pente"},
    };
    for (const auto& d : dessinees) {
        SCOPED_TRACE(d.numero);
        EXPECT_EQ(DuLanceur('l', d.numero)->pos(), QPoint(56, d.haut));
        EXPECT_EQ(DuLanceur('l', d.numero)->text(), QString::fromUtf8(d.texte));
        EXPECT_EQ(DuLanceur<QAction>('m', d.numero)->text(), QString::fromUtf8(d.item));
    }

    // What one line should look like, whatever it comes from: a module's row, a free number or the
    // fixed lines at the bottom.
    struct Ligne {
        int numero;
        int haut;  // -1: a grey line, wherever the rows leave room
        QString texte;
        QLabel* source;  // the bullet's colour
    };
    std::vector<Ligne> lignes;
    for (const TModule* m : ModulesAuLanceur()) {
        lignes.push_back({m->Ligne.Numero, m->Ligne.Haut, QString::fromUtf8(m->Ligne.Texte), MainF->bbleu});
        EXPECT_EQ(DuLanceur<QAction>('m', m->Ligne.Numero)->text(), QString::fromUtf8(m->TexteItem));
    }
    // The modules' part: eight lines 24 pixels apart, numbered as designed from the top.
    const int numerosModules[] = {1, 2, 3, 4, 7, 8, 9, 10};
    // Keyed by height, so the walk below goes from top to bottom. Two labels at one height would
    // share a key, the later number replacing the earlier, and the order check would then fail.
    std::map<int, int> numeroParHaut;
    for (const int n : numerosModules) {
        // A number that no row claims must show the grey text and the grey bullet; its height is
        // left to the walk below.
        if (std::none_of(lignes.begin(), lignes.end(), [n](const Ligne& l) { return l.numero == n; }))
            lignes.push_back({n, -1, QString::fromUtf8(NonUtilise), MainF->bgris});
        numeroParHaut[DuLanceur('l', n)->y()] = n;
    }
    int haut = 16;
    // The array is walked beside the map, one number for each height. Eight lines from 16 in steps
    // of 24 end at 16 + 7 × 24 = 184, above the fixed lines that start at 220.
    for (auto n = std::begin(numerosModules); const auto& [y, numero] : numeroParHaut) {
        EXPECT_EQ(y, haut) << numero;
        EXPECT_EQ(numero, *n++) << "at " << y;
        haut += 24;
    }
    // The fixed lines do not follow their numbers: from the top they are 11, 12, 6 and 5.
    lignes.insert(lignes.end(), {
                                    {11, 220, QStringLiteral(" Autres logiciels de physique "), MainF->bgris},
                                    {12, 244, QStringLiteral(" Accès aux options "), MainF->brouge},
                                    {6, 268, QStringLiteral(" Aide"), MainF->brouge},
                                    {5, 292, QStringLiteral(" Quitter"), MainF->brouge},
                                });
    // Eight module lines and four fixed ones make 12. The pattern accepts only an l followed by
    // digits, so the window's other labels are not counted.
    ASSERT_EQ(MainF->findChildren<TLabel*>(QRegularExpression(QStringLiteral("^l\\d+$"))).size(), 12);
    // Drawn in the face "Arial" bold italic at 16 pixels gives, whatever family name is asked.
    const QRawFont arial = QRawFont::fromFont(Police(QStringLiteral("Arial"), 16, true, true));
    for (const auto& l : lignes) {
        SCOPED_TRACE(l.numero);
        const auto* label = DuLanceur('l', l.numero);
        if (l.haut >= 0) {
            EXPECT_EQ(label->pos(), QPoint(56, l.haut));
        }
        EXPECT_EQ(label->x(), 56);
        EXPECT_EQ(label->text(), l.texte);
        EXPECT_EQ(label->size(), label->sizeHint());
        const QRawFont face = QRawFont::fromFont(label->font());
        EXPECT_EQ(face.familyName(), arial.familyName());
        EXPECT_EQ(face.styleName(), arial.styleName());
        EXPECT_EQ(face.pixelSize(), arial.pixelSize());
        const auto* puce = DuLanceur<QLabel>('b', l.numero);
        // The bullet is placed from its text: a line at y 16 has its bullet at y 21, and x 32 plus
        // 13 wide ends it before the text at 56.
        EXPECT_EQ(puce->geometry(), QRect(32, label->y() + 5, 13, 9));
        // Compares the pixels, so the bullet may hold its own copy of the picture.
        EXPECT_EQ(puce->pixmap().toImage(), l.source->pixmap().toImage());
    }
}

// Each module's line and item open it as its row says, the hidden button too;
// the slope opens beside the home window.
TEST_F(MainTest, EachModuleOpensFromItsLineAndItsItemAndTheSlopeBesideTheHomeWindow)
{
    Demarre();
    for (const TModule& m : Modules()) {
        SCOPED_TRACE(m.Description->Nom);
        // Every way to open this module, gathered first so that each one goes through the same
        // checks.
        std::vector<std::function<void()>> ouvertures;
        // A module reached only by the hidden button has no line or item to look up.
        if (m.Acces != TAcces::BoutonCache) {
            const int n = m.Ligne.Numero;
            // The number is copied into the function, which runs after this block has ended.
            ouvertures.push_back([n] { QTest::mouseClick(DuLanceur('l', n), Qt::LeftButton, {}, QPoint(10, 5)); });
            ouvertures.push_back([n] { DuLanceur<QAction>('m', n)->trigger(); });
        }
        if (m.Acces != TAcces::Lanceur)
            ouvertures.push_back([] { MainF->Button1->click(); });
        for (const auto& ouvre : ouvertures) {
            ouvre();
            TModuleF* f = m.Forme();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
            // The home window gives way only to a plain launcher module; with the other kinds of
            // access it stays visible.
            EXPECT_EQ(MainF->isVisible(), m.Acces != TAcces::Lanceur);
            EXPECT_EQ(f->windowTitle(), QString::fromUtf8(m.Description->Titre));
            // Closing brings the home window back, so each way of opening starts from the same
            // state.
            Clic(f, "CloseBout");
            EXPECT_FALSE(f->isVisible());
            EXPECT_TRUE(MainF->isVisible());
        }
    }
    EXPECT_EQ(ModuleDe(BlocF)->Acces, TAcces::LanceurACote) << "the slope, beside the home window";
    // click() works on a hidden button, which is why the loop could press it; a mouse click could
    // not have reached it.
    EXPECT_FALSE(MainF->Button1->isVisible());
}

TEST_F(MainTest, OptionsOpenOnThePageOfTheirItem)
{
    Demarre();
    struct Cas {
        std::function<void()> ouvre;
        int page;
    } cas[] = {
        {[] { MainF->Option2Menu->trigger(); }, 1},
        {[] { MainF->Option3Menu->trigger(); }, 2},
        {[] { QTest::mouseClick(MainF->l12, Qt::LeftButton, {}, QPoint(10, 5)); }, 0},
    };
    for (const Cas& c : cas) {
        // Stays at -1 if the dialog never comes up, which no expected page equals.
        int vue = -1;
        // Set before the opening step, which returns only when the dialog has been closed.
        RepondModal([&vue](QWidget* modal) {
            EXPECT_EQ(modal, OptionF);
            vue = OptionF->Classeur->currentIndex();
            OptionF->reject();
        });
        c.ouvre();
        EXPECT_EQ(vue, c.page);
    }
}

TEST_F(MainTest, FloppyMessagesAndExport)
{
    Demarre();
    QTemporaryDir lecteur;
    // A folder that does not exist plays the drive without a disk.
    DefinitLecteurA(lecteur.path() + QStringLiteral("/absent"));
    QString message;
    RepondModal([&message](QWidget* m) { message = TexteModal(m); m->close(); });
    MainF->ExportMenu->trigger();
    EXPECT_EQ(message, QStringLiteral("Il n'y a pas de disquette\ndans le lecteur A"));
    // The refused export must not have made the folder it lacked.
    EXPECT_TRUE(QDir(lecteur.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // The same drive, now an empty folder: a disk without the settings file.
    DefinitLecteurA(lecteur.path());
    RepondModal([&message](QWidget* m) { message = TexteModal(m); m->close(); });
    MainF->ImportMenu->trigger();
    EXPECT_EQ(message, QStringLiteral("La disquette ne contient pas\nde fichier Kinovex.ini"));

    Settings.Ips = 200;
    MainF->ExportMenu->trigger();
    QFile exporte(lecteur.path() + QStringLiteral("/Kinovex.ini"));
    ASSERT_TRUE(exporte.open(QIODevice::ReadOnly));
    const QByteArray texte = exporte.readAll();
    EXPECT_TRUE(texte.contains("Ips=200"));
    // The export holds the value that was changed and leaves out Minutes, which nothing has
    // touched yet.
    EXPECT_FALSE(texte.contains("Minutes"));

    // Both are changed after the export. The import must bring Ips from 50 back to 200 and leave
    // Minutes at 77, since the file does not name it.
    Settings.Ips = 50;
    Settings.Minutes = 77;
    MainF->ImportMenu->trigger();
    EXPECT_EQ(Settings.Ips, 200);
    EXPECT_EQ(Settings.Minutes, 77);
}

// A settings file one byte over the bound: the user is told once, over the
// home window, with the file's name; the run goes on with the defaults and the
// exit leaves the file as it was.
TEST_F(MainTest, AFileThatCannotBeTakenIsToldOnceAndKept)
{
    const QByteArray debut = "[General]\r\nIps=400\r\nSplashFlag=0\r\nTipFlag=0\r\n";
    // Padded with semicolons to exactly one byte over the bound. The head is well formed, so a
    // program that read the file anyway would show Ips at 400 and not at its default of 100.
    const QByteArray octets = debut + QByteArray(int(TailleMaxIni + 1) - debut.size(), ';');
    EcritFichier(octets);
    QStringList messages;
    // Appended to a list, so that a second message would be counted and not overwrite the first.
    RepondModal([&messages](QWidget* m) { messages.append(TexteModal(m)); m->close(); });
    Demarre();
    QTRY_COMPARE(messages.size(), 1);
    EXPECT_EQ(messages.first(), QStringLiteral("Le fichier d'options\n") + Fichier() +
                                    QStringLiteral("\nest trop grand pour être celui de Kinovex.\n"
                                                   "Kinovex démarre avec les options par défaut\n"
                                                   "et n'écrira rien dans ce fichier."));
    EXPECT_EQ(Settings.Ips, 100);
    // A second show gives the message a chance to come up again; the short wait lets one that is
    // put off appear.
    MainF->hide();
    MainF->show();
    QTest::qWait(50);
    EXPECT_EQ(messages.size(), 1);
    MainF->close();
    // Compared byte for byte after the close, the moment when the settings are normally written.
    EXPECT_EQ(LitFichier(), octets);
}

// The import takes a plain file read whole, and says why it takes nothing else.
TEST_F(MainTest, TheImportTakesOnlyAPlainFileWhole)
{
    Demarre();
    QTemporaryDir lecteur;
    DefinitLecteurA(lecteur.path());
    const QString disquette = lecteur.path() + QStringLiteral("/Kinovex.ini");
    const QString notes = lecteur.path() + QStringLiteral("/notes");
    // Tells whether the whole content was written, so that a case badly set up stops the test
    // instead of passing for a refusal.
    const auto ecrit = [](const QString& chemin, const QByteArray& octets) {
        QFile f(chemin);
        return f.open(QIODevice::WriteOnly) && f.write(octets) == octets.size();
    };
    const struct {
        const char* nom;
        std::function<bool()> pose;
        const char* message;
    } cas[] = {
        {"link", [&] { return ecrit(notes, "[General]\r\nIps=400\r\n") && QFile::link(notes, disquette); },
         "Le fichier Kinovex.ini de la disquette\nest un lien : il n'est pas lu."},
        {"too large",
         [&] { return ecrit(disquette, "[General]\r\nIps=400\r\n" + QByteArray(int(TailleMaxIni), ';')); },
         "Le fichier Kinovex.ini de la disquette\nest trop grand pour être un fichier d'options."},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The first case leaves a link under this name. Without the removal the second case would
        // write through it into the other file, and the import would meet a link again.
        QFile::remove(disquette);
        ASSERT_TRUE(c.pose());
        // Put back to 200 for each case: the files say 400, so any reading of them would show.
        Settings.Ips = 200;
        QString message;
        RepondModal([&message](QWidget* m) { message = TexteModal(m); m->close(); });
        MainF->ImportMenu->trigger();
        EXPECT_EQ(message, QString::fromUtf8(c.message));
        EXPECT_EQ(Settings.Ips, 200);
    }
}

TEST_F(MainTest, ClearMenuOnlyForAPicture)
{
    Demarre();
    QClipboard* pp = QApplication::clipboard();
    pp->setText(QStringLiteral("du texte"));
    // Called by hand, since this is the step that sets the item's state from what the clipboard
    // holds at that moment.
    MainF->Edition1Click();
    EXPECT_FALSE(MainF->ClearMenu->isEnabled());
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    pp->setImage(image);
    MainF->Edition1Click();
    EXPECT_TRUE(MainF->ClearMenu->isEnabled());
    MainF->ClearMenu->trigger();
    // An emptied clipboard may give no data object at all or one without a picture; both count as
    // cleared.
    const QMimeData* reste = pp->mimeData();
    EXPECT_TRUE(!reste || !reste->hasImage());
}

TEST_F(MainTest, MenusHoldEveryItem)
{
    Demarre();
    // One flat list of titles and items in order: an item that moved to another menu changes its
    // place relative to the titles and fails the comparison.
    QStringList vus;
    for (QMenu* menu : {MainF->Utilise1, MainF->Edition1, MainF->Options1, MainF->Aide1}) {
        vus << menu->title();
        for (QAction* a : menu->actions())
            vus << (a->isSeparator() ? QStringLiteral("-") : a->text());
    }
    // The modules' items from their rows (their designed texts: TheLauncherListAsDesigned).
    QStringList attendus = {"&Utiliser"};
    for (const TModule* m : ModulesAuLanceur())
        attendus << QString::fromUtf8(m->TexteItem);
    attendus << QStringList{
        "-", "&Quitter", "&Edition", "&Calculatrice", "-",
        "&Vider le presse-papiers", "&Options",
        "&Générales", "&Modules", "&Couleurs", "-", "&Importer les options depuis une disquette",
        "&Exporter les options vers une disquette", "&Aide", "&Aide de Kinovex", "A &propos de...", "-",
        "A&stuce du jour", "-", "&Lisez moi"};
    EXPECT_EQ(vus, attendus);
}

TEST_F(MainTest, ClosingWritesTheFileAndARefusedWriteWarns)
{
    EcritFichier("[General]\r\nIps=200\r\n");
    // Made read-only before the start, so that the write on closing is the one refused.
    QFile(Fichier()).setPermissions(QFile::ReadOwner | QFile::ReadGroup);
    Demarre();
    QString message;
    RepondModal([&message](QWidget* m) { message = TexteModal(m); m->close(); });
    MainF->m5->trigger();
    EXPECT_EQ(message, QStringLiteral("Ne peut écrire dans %1 :\nle fichier est en lecture seule.").arg(Fichier()));
    // The refusal is told but does not keep the user in the program.
    EXPECT_FALSE(MainF->isVisible());
    EXPECT_EQ(LitFichier(), QByteArray("[General]\r\nIps=200\r\n"));
}

TEST_F(MainTest, AMaximisedWindowComesBackMaximised)
{
    // The section is expected back unchanged at the end: the geometry the window has while
    // maximised must not take the place of the stored numbers.
    EcritFichier("[RoueF]\r\nX=0\r\nY=0\r\nW=-1\r\nH=-1\r\nMaxis=1\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n");
    Demarre();
    DuLanceur<QAction>('m', 1)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(RoueF));
    EXPECT_TRUE(RoueF->isMaximized());
    RoueF->close();
    // The home window's closing writes the file, so it comes after the module's window and before
    // the reading.
    MainF->close();
    EXPECT_TRUE(LitFichier().contains("[RoueF]\r\nX=0\r\nY=0\r\nW=-1\r\nH=-1\r\nMaxis=1\r\n"));
}
