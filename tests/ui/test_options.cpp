// The options dialog: its pages, the flags applied or put back, the colours
// live in the preview and in every module window, help by page.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Aide.h"
#include "platform/Application.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "settings/CouleurU.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

namespace {
// These are compared for exact equality with pixels read back from grabs and drawn images, so a
// shade off by one counts as different.
constexpr TColor Blanc = RGBCouleur(255, 255, 255), Noir = RGBCouleur(0, 0, 0), Gris = RGBCouleur(128, 128, 128),
                 Argent = RGBCouleur(192, 192, 192), Rouge = RGBCouleur(255, 0, 0),
                 Fuchsia = RGBCouleur(255, 0, 255), Marron = RGBCouleur(128, 0, 0);

// clBtnFace is a colour code, the -16 a settings file may hold, and not red, green and blue. The
// trip through QColor and back gives the value a painted pixel has, so the two can be compared.
TColor Face()
{
    return DepuisQColor(VersQColor(clBtnFace));
}

// Counts the paints a widget receives.
class CompteurPeintures : public QObject {
public:
    // The counter has no parent and may be a local: Qt drops an event filter when the filter
    // object is destroyed, so the widget can outlive it.
    explicit CompteurPeintures(QWidget* w) { w->installEventFilter(this); }
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The comparison adds 1 for a paint and 0 for other events. The filter then returns false,
        // so the widget still handles the event and paints as usual.
        n += e->type() == QEvent::Paint;
        return false;
    }
};
}  // namespace

// Shared steps for driving the dialog. The colour chooser holds the click that opens it until it
// closes, so its answer must be armed beforehand: QuandChoix sets a timer, the click follows, and
// the timer answers from inside the chooser's own event loop.
class OptionsTest : public FormesTest {
protected:
    void TearDown() override
    {
        // Goes before the base teardown: a timer still waiting for a chooser would otherwise keep
        // a callback that may refer to locals of the finished test. Deleting a null pointer is
        // harmless when no answer was armed.
        delete reponse_;
        FormesTest::TearDown();
    }
    // Opens the dialog on a page, modal over the home window, without holding the test.
    void OuvreOptions(int page)
    {
        OptionF->Classeur->setCurrentIndex(page);
        // open() returns at once, unlike exec(), so the test goes on clicking in the dialog. The
        // page is chosen beforehand, so the dialog is already on it when exposed.
        OptionF->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(OptionF));
    }
    // Runs `reponse` once the colour chooser is up, above the options dialog; it must close it.
    void QuandChoix(std::function<void()> reponse)
    {
        // At most one answer is pending: arming a new one discards the former, whether it ran or
        // not.
        delete reponse_;
        reponse_ = new QTimer;
        reponse_->setInterval(10);
        // The callback is copied into the lambda, as it runs after this method has returned. What
        // it captured by reference must still live until the chooser closes.
        QObject::connect(reponse_, &QTimer::timeout, [this, reponse] {
            // Until the chooser is the active modal widget the tick does nothing, and the next
            // one, 10 ms later, looks again.
            if (QApplication::activeModalWidget() != CouleurF)
                return;
            // Stopped before the answer runs, because sending keys may process events and a
            // further tick would then run the answer a second time.
            reponse_->stop();
            reponse();
        });
        reponse_->start();
    }
    // Chooses a colour for the selected slot with "Changer...", moving by these keys.
    void ChoisitAvecTouches(std::vector<Qt::Key> touches)
    {
        QuandChoix([touches] {
            for (Qt::Key t : touches)
                QTest::keyClick(CouleurF, t);
            QTest::keyClick(CouleurF, Qt::Key_Return);
        });
        Clic(OptionF, "ChangeBout");
        // The click has returned, so the chooser must be gone. If it were still up, the checks
        // that follow would read a colour not yet settled.
        ASSERT_FALSE(CouleurF->isVisible());
    }
    QPointer<QTimer> reponse_;
};

TEST_F(OptionsTest, PagesHoldEveryControlAndTheLogo)
{
    Demarre();
    for (int page = 0; page < 3; ++page) {
        OuvreOptions(page);
        QWidget* feuille = OptionF->Classeur->currentWidget();
        // Direct children only, since geometry() is relative to the parent: a deeper widget's
        // rectangle could not be compared with the page's.
        for (QWidget* c : feuille->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(feuille->rect().contains(c->geometry()))
                << c->objectName().toStdString() << " leaves its page";
        SauveArtefact(OptionF->grab().toImage(), QStringLiteral("options-%1.png").arg(page));
        OptionF->reject();
    }
    EXPECT_EQ(Controle<QLabel>(OptionF, "LockLab")->text(),
              QStringLiteral("( Combinaison \" Ctrl + V \" dans tous les modules )"));
    OuvreOptions(0);
    // The logo lies on the page as the style paints it, whatever that colour.
    const QImage dialogue = OptionF->grab().toImage();
    const QPoint logo = Controle(OptionF, "Logo")->mapTo(OptionF, QPoint(0, 0));
    // The reference is a pixel three columns left of the logo, level with its last row. It is read
    // from the same grab as the logo, so the style's own shade serves for both.
    const TColor page = PixelDe(dialogue, logo.x() - 3, logo.y() + 112);
    EXPECT_EQ(PixelDe(dialogue, logo.x(), logo.y()), page) << "the logo's ground is the page's";
    EXPECT_EQ(PixelDe(dialogue, logo.x() + 124, logo.y() + 112), page);
    // Counts the logo's pixels that differ from the page, over 125 by 113, or 14125 in all. More
    // than 1000 shows that a picture was drawn and not just an empty ground.
    int encre = 0;
    for (int y = 0; y < 113; ++y)
        for (int x = 0; x < 125; ++x)
            encre += PixelDe(dialogue, logo.x() + x, logo.y() + y) != page;
    EXPECT_GT(encre, 1000);
    OptionF->reject();
    // Both images are held only for an open dialog: once it is rejected they must be null again.
    EXPECT_TRUE(OptionF->LogoBmp().isNull());
    EXPECT_TRUE(OptionF->Apercu().isNull());
}

TEST_F(OptionsTest, TheBackgroundSwatchSelectsItsSlotAndOpensTheChooserOnItsColour)
{
    // The number is 255 * 65536: blue sits in the high byte of a TColor and red in the low one, so
    // 255 alone would be red.
    EcritFichier("[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n[Couleurs]\r\nclFond=16711680\r\n");  // blue
    Demarre();
    OuvreOptions(2);
    EXPECT_TRUE(Controle<QRadioButton>(OptionF, "TARadio")->isChecked());
    bool radio = false;
    // The starting values are all wrong answers, so the expectations below fail if the chooser
    // never comes up and the callback never runs.
    int indice = -1, selection = 0;
    QuandChoix([&] {
        radio = Controle<QRadioButton>(OptionF, "FRadio")->isChecked();
        indice = OptionF->IndiceCouleur();
        selection = CouleurF->Selection();
        QTest::keyClick(CouleurF, Qt::Key_Right);
        QTest::keyClick(CouleurF, Qt::Key_Return);
    });
    // One click on the swatch does two things: it moves the selection from marker A to the
    // background, then opens the chooser. The callback reads both while the chooser is up, and the
    // results are checked after the click returns.
    QTest::mouseClick(Controle(OptionF, "FShape"), Qt::LeftButton, {}, QPoint(8, 6));
    EXPECT_TRUE(radio);
    EXPECT_EQ(indice, 3);
    EXPECT_EQ(selection, 5) << "blue";
    EXPECT_EQ(Settings.clFond, Fuchsia);
    EXPECT_EQ(Controle<TShape>(OptionF, "FShape")->Couleur(), Fuchsia);
    EXPECT_EQ(PixelDe(OptionF->Apercu(), 5, 5), Fuchsia) << "the preview at once";
    // The preview image and what the canvas shows are checked apart: the image could be redrawn
    // and the canvas left unpainted.
    EXPECT_EQ(PixelDe(Controle(OptionF, "Canevas")->grab().toImage(), 5, 5), Fuchsia);
    OptionF->reject();
}

TEST_F(OptionsTest, ASwatchInTheButtonFaceColourKeepsItsOutline)
{
    // Hand-edited: the background in the panels' colour. Only a module's colour
    // square vanishes into its panel, when the trace lock fills it so.
    EcritFichier("[General]\r\nTipFlag=0\r\nSplashFlag=0\r\nLockFlag=1\r\n[Couleurs]\r\nclFond=-16\r\n");
    Demarre();
    ASSERT_EQ(Settings.clFond, clBtnFace);
    auto encre = [](QWidget* w) {
        const QImage im = w->grab().toImage();
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += PixelDe(im, x, y) == Noir;
        return n;
    };
    OuvreOptions(2);
    QWidget* fond = Controle(OptionF, "FShape");
    // Row 0 is the swatch's top edge. The fill has the panel's colour here, so black can come only
    // from the outline.
    EXPECT_EQ(PixelDe(fond->grab().toImage(), 8, 0), Noir) << "its outline";
    EXPECT_GT(encre(fond), 40);
    OptionF->reject();
    Ouvre(RoueF);
    // With the lock on, the square takes the background colour, here the button face. This must
    // hold first, or the count of zero below would say nothing about a square that blends into its
    // panel.
    ASSERT_EQ(Controle<TShape>(RoueF, "CarreA")->Couleur(), clBtnFace);
    EXPECT_EQ(encre(Controle(RoueF, "CarreA")), 0);
    RoueF->close();
}

TEST_F(OptionsTest, CancelPutsBackTheValuesOfTheOpeningEvenAfterApply)
{
    Demarre();
    for (bool appliquer : {false, true}) {
        // A copy taken before the dialog opens, as Settings changes while it is up. The second
        // pass also relies on the first having put everything back.
        const TSettings avant = Settings;
        CompteurPeintures peintures(MainF->centralWidget());
        // Through the real menu, modal.
        RepondModal([&](QWidget* modal) {
            ASSERT_EQ(modal, OptionF);
            ChoisitAvecTouches({Qt::Key_Down});  // marker A: red to maroon
            // A chosen colour goes into Settings at once, before Apply or OK. The boxes clicked
            // next change only the dialog until one of those buttons is pressed, so Cancel has two
            // kinds of change to undo.
            EXPECT_EQ(Settings.clTraceA, Marron);
            OptionF->Classeur->setCurrentIndex(0);
            Clic(OptionF, "MotifCheck");
            Clic(OptionF, "HintCheck");
            OptionF->Classeur->setCurrentIndex(1);
            Clic(OptionF, "LockCheck");
            if (appliquer) {
                Clic(OptionF, "AppliqueBout");
                EXPECT_FALSE(Settings.MotifFlag);
                EXPECT_FALSE(BullesVisibles());
                EXPECT_TRUE(Settings.LockFlag);
            }
            // Reset just before Cancel, so that paints caused by the colour change or by Apply
            // don't pass for the repaint that Cancel owes.
            peintures.n = 0;
            Clic(OptionF, "AnnulBout");
        });
        // The answer is armed above because the menu action returns only once the dialog has
        // closed.
        MainF->Option3Menu->trigger();
        EXPECT_FALSE(OptionF->isVisible());
        EXPECT_GT(peintures.n, 0) << "the home window repaints";
        EXPECT_EQ(Settings.clTraceA, Rouge) << appliquer;
        EXPECT_EQ(Settings.MotifFlag, avant.MotifFlag) << appliquer;
        EXPECT_EQ(Settings.HintFlag, avant.HintFlag) << appliquer;
        EXPECT_EQ(BullesVisibles(), avant.HintFlag) << appliquer;
        EXPECT_EQ(Settings.LockFlag, avant.LockFlag) << appliquer;
    }
}

TEST_F(OptionsTest, TheCloseBoxAppliesNoFlagButKeepsTheChosenColour)
{
    Demarre();
    OuvreOptions(2);
    ChoisitAvecTouches({Qt::Key_Right});  // marker A: red to lime
    OptionF->Classeur->setCurrentIndex(0);
    Clic(OptionF, "TipCheck");
    OptionF->close();
    EXPECT_FALSE(OptionF->isVisible());
    // Unlike Cancel, the close box leaves the colour already written to Settings. The tip box was
    // clicked but never applied, so its flag stays true.
    EXPECT_EQ(Settings.clTraceA, RGBCouleur(0, 255, 0));
    EXPECT_TRUE(Settings.TipFlag);
}

TEST_F(OptionsTest, ThePatternGoesAtOnceOnApply)
{
    Demarre();
    MainF->Affichage.NbCouleurs = 16777216;
    QWidget* surface = MainF->centralWidget();
    const QImage& motif = MainF->Motif();
    ASSERT_FALSE(motif.isNull());
    // A point where the pattern draws something; a negative x means that none was found. It is
    // first checked to differ from the button face, so finding that colour there after Apply
    // proves the pattern has gone.
    const QPoint trait = TraitDuMotif();
    ASSERT_GE(trait.x(), 0);
    ASSERT_NE(PixelDe(surface->grab().toImage(), trait.x(), trait.y()), Face());
    OuvreOptions(0);
    Clic(OptionF, "MotifCheck");
    // Installed after the first grab and read before the second, because grab() sends the widget a
    // paint event of its own that would be counted.
    CompteurPeintures peintures(surface);
    Clic(OptionF, "AppliqueBout");
    EXPECT_FALSE(Settings.MotifFlag);
    EXPECT_GT(peintures.n, 0) << "repainted before Apply returns";
    EXPECT_TRUE(OptionF->isVisible());
    EXPECT_EQ(PixelDe(surface->grab().toImage(), trait.x(), trait.y()), Face());
    Clic(OptionF, "OkBout");
    EXPECT_FALSE(OptionF->isVisible());
}

TEST_F(OptionsTest, PreviewInTheDefaultAndThePrintColours)
{
    Demarre();
    OuvreOptions(2);
    struct Cas {
        int x, y;
        // A pointer to member names the slot and not a colour, so the same table serves both
        // colour sets: the expected value is read from Settings after each button.
        TColor TSettings::*couleur;
        const char* quoi;
    } cas[] = {
        {0, 0, &TSettings::clCadre, "frame"},
        {179, 99, &TSettings::clCadre, "frame, bottom right"},
        {5, 50, &TSettings::clFond, "field"},
        {90, 35, &TSettings::clObjet, "disc"},
        {65, 50, &TSettings::clContour, "disc's outline, left"},
        {90, 25, &TSettings::clContour, "disc's outline, top"},
        {10, 80, &TSettings::clTexte, "ruler's outline"},
        {100, 84, &TSettings::clTexte, "ruler's outline, bottom"},
        {115, 50, &TSettings::clTraceA, "marker A"},
        {78, 50, &TSettings::clTraceB, "marker B"},
        {90, 50, &TSettings::clTraceC, "marker C"},
        {176, 10, &TSettings::clFond, "right of the title"},
    };
    for (const char* bouton : {"DefautBout", "AdapteBout"}) {
        Clic(OptionF, bouton);
        const QImage& im = OptionF->Apercu();
        // In the print set the field and the disc are both white, so that pass cannot tell one
        // from the other; the pass with the default colours is there for such pairs.
        for (const Cas& c : cas)
            EXPECT_EQ(PixelDe(im, c.x, c.y), Settings.*c.couleur) << bouton << ": " << c.quoi;
        // The hatch: the outline's colour on the field's, nothing else inside the ruler.
        int hachures = 0;
        // Columns 11 to 168 and rows 76 to 83 lie just inside the ruler's outline, whose left edge
        // is at column 10 and bottom at row 84.
        for (int x = 11; x < 169; ++x)
            for (int y = 76; y < 84; ++y) {
                const TColor p = PixelDe(im, x, y);
                if (x >= 65 && x < 115 && y < 76)
                    continue;
                EXPECT_TRUE(p == Settings.clContour || p == Settings.clFond) << bouton << " " << x << "," << y;
                hachures += p == Settings.clContour;
            }
        EXPECT_GT(hachures, 100) << bouton;
        // The title, right-aligned on column 175.
        int titre = 0;
        for (int x = 100; x < 175; ++x)
            for (int y = 5; y < 16; ++y)
                titre += PixelDe(im, x, y) != Settings.clFond;
        EXPECT_GT(titre, 30) << bouton;
        // Ink in column 173 or 174 is enough, since a letter may leave its last column blank.
        // Together with the field pixel at column 176 this pins the right edge of the title.
        int finTitre = 0;
        for (int y = 5; y < 16; ++y)
            finTitre += PixelDe(im, 173, y) != Settings.clFond || PixelDe(im, 174, y) != Settings.clFond;
        EXPECT_GT(finTitre, 0) << bouton << ": the title ends at 175";
    }
    // The print set, as the user sees it.
    const std::pair<TColor TSettings::*, TColor> impression[] = {
        {&TSettings::clFond, Blanc},   {&TSettings::clCadre, Gris},   {&TSettings::clObjet, Blanc},
        {&TSettings::clContour, Noir}, {&TSettings::clTexte, Noir},   {&TSettings::clTraceA, Noir},
        {&TSettings::clTraceB, Gris},  {&TSettings::clTraceC, Argent},
    };
    for (const auto& [champ, couleur] : impression)
        EXPECT_EQ(Settings.*champ, couleur);
    // The print set leaves the cursor colour alone, so it still has the default that the first
    // button gave it.
    EXPECT_EQ(Settings.clCurseur, CouleursDefaut::Curseur);
    SauveArtefact(OptionF->Apercu(), QStringLiteral("apercu-impression.png"));
    OptionF->reject();
}

TEST_F(OptionsTest, ThePrintColoursReachEveryModuleWindow)
{
    Demarre();
    OuvreOptions(2);
    Clic(OptionF, "AdapteBout");
    Clic(OptionF, "OkBout");
    struct Cas {
        TModuleF* f;
        QSize taille;
        std::vector<TCasPixel> pixels;
        const char* trace;  // a trace box, where the module has one
        TColor couleurTrace;
    } cas[] = {
        {RoueF, {477, 328}, {{300, 0, Gris, "frame"}, {60, 125, Blanc, "field"}, {20, 110, Blanc, "wheel"},
                             {30, 125, Noir, "rim"}, {100, 156, Noir, "ground"}, {0, 140, Gris, "marker B"}},
         "TraceACheck", Noir},
        {DisqueF, {477, 328}, {{234, 20, Blanc, "field"}, {194, 165, Blanc, "disk"}, {234, 32, Noir, "rim"},
                               {234, 217, Gris, "lower rim, in the frame's colour"}, {234, 125, Argent, "marker C"}},
         "TraceACheck", Noir},
        {ChuteF, {433, 374}, {{100, 0, Gris, "frame"}, {90, 21, Blanc, "field"}, {75, 20, Noir, "ruler"},
                              {89, 14, Gris, "ball, marker B"}},
         "TraceBCheck", Gris},
        {BalleF, {510, 400}, {{0, 0, Gris, "frame"}, {100, 100, Blanc, "field"}, {25, 296, Gris, "ball, marker B"},
                              {25, 200, Noir, "height ruler"}},
         "TraceBCheck", Gris},
        {BlocF, {510, 400}, {{0, 0, Gris, "frame"}, {100, 100, Blanc, "field"}, {30, 300, Noir, "distance ruler, over the slope"}},
         "TraceBCheck", Gris},
    };
    for (const Cas& c : cas) {
        const std::string nom = c.f->objectName().toStdString();
        Ouvre(c.f);
        // The pixel positions in the table hold for this window size only. The image is then drawn
        // by a direct call, so the checks don't wait for a repaint.
        c.f->resize(c.taille);
        c.f->DessineImage();
        EXPECT_TRUE(PixelsAttendus(c.f->ImageBmp(), c.pixels)) << nom;
        if (c.trace) {
            // What the trace adds to the last image: its crosses, all in its colour.
            Clic(c.f, "FinBout");
            // A deep copy, since the trace changes the module's image, which `avec` then refers
            // to.
            const QImage sans = c.f->ImageBmp().copy();
            Clic(c.f, c.trace);
            const QImage& avec = c.f->ImageBmp();
            int croix = 0;
            for (int y = 0; y < avec.height(); ++y)
                for (int x = 0; x < avec.width(); ++x)
                    if (avec.pixel(x, y) != sans.pixel(x, y)) {
                        ++croix;
                        EXPECT_EQ(PixelDe(avec, x, y), c.couleurTrace) << nom << " " << x << "," << y;
                    }
            EXPECT_GT(croix, 20) << nom;
        }
        SauveArtefact(c.f->ImageBmp(), QStringLiteral("impression-%1.png").arg(c.f->objectName()));
        c.f->close();
    }
}

TEST_F(OptionsTest, TheSlopeWindowOpenBesideRedrawsAtOnceAndAfterCancel)
{
    Demarre();
    MainF->Button1Click();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(BlocF));
    const QPoint champ(100, 100);
    // Reads the canvas as it is shown, while ImageBmp is the picture behind it. Both are checked,
    // as the window could redraw the one and leave the other stale.
    auto ecran = [&] { return PixelDe(Controle(BlocF, "Canevas")->grab().toImage(), champ.x(), champ.y()); };
    ASSERT_EQ(PixelDe(BlocF->ImageBmp(), champ.x(), champ.y()), CouleursDefaut::Fond);
    OuvreOptions(2);
    Clic(OptionF, "AdapteBout");
    EXPECT_EQ(PixelDe(BlocF->ImageBmp(), champ.x(), champ.y()), Blanc) << "as soon as the colours change";
    EXPECT_EQ(ecran(), Blanc);
    Clic(OptionF, "AnnulBout");
    EXPECT_EQ(PixelDe(BlocF->ImageBmp(), champ.x(), champ.y()), CouleursDefaut::Fond);
    EXPECT_EQ(ecran(), CouleursDefaut::Fond);
    // The lock applied reaches it too.
    OuvreOptions(1);
    Clic(OptionF, "LockCheck");
    Clic(OptionF, "OkBout");
    EXPECT_TRUE(Settings.LockFlag);
    EXPECT_FALSE(Controle<QCheckBox>(BlocF, "TraceBCheck")->isEnabled());
}

TEST_F(OptionsTest, SoundsStayForTheRunOnlyAndEachOpeningReloadsTheRest)
{
    Demarre();
    OuvreOptions(0);
    EXPECT_FALSE(Controle<QCheckBox>(OptionF, "SonsCheck")->isChecked());
    Clic(OptionF, "SonsCheck");
    OptionF->Classeur->setCurrentIndex(2);
    Clic(OptionF, "CRadio");
    EXPECT_EQ(OptionF->IndiceCouleur(), 5);
    Clic(OptionF, "OkBout");
    // Changed behind the closed dialog, whose box was last left checked. Finding it unchecked at
    // the next opening shows that the boxes are filled from Settings again.
    Settings.MotifFlag = false;
    OuvreOptions(0);
    EXPECT_TRUE(Controle<QCheckBox>(OptionF, "SonsCheck")->isChecked());
    EXPECT_FALSE(Controle<QCheckBox>(OptionF, "MotifCheck")->isChecked());
    EXPECT_TRUE(Controle<QRadioButton>(OptionF, "TARadio")->isChecked());
    // The slot is not remembered either: slot 5 was selected at OK, yet the dialog opens on marker
    // A, slot 0.
    EXPECT_EQ(OptionF->IndiceCouleur(), 0);
    Clic(OptionF, "OkBout");
    MainF->close();  // writes the settings
    const QByteArray fichier = LitFichier();
    EXPECT_TRUE(fichier.contains("MotifFlag=0"));
    EXPECT_FALSE(fichier.contains("Son"));
}

// The size is saved as chosen; one other than this run's (100 %) comes with
// the next start, and the user may restart at once.
TEST_F(OptionsTest, TheDisplaySizeIsSavedAndAnotherOneOffersARestart)
{
    Demarre();
    auto* combo = Controle<QComboBox>(OptionF, "AffichageCombo");
    QStringList tailles;
    for (int i = 0; i < combo->count(); ++i)
        tailles.append(combo->itemText(i));
    EXPECT_EQ(tailles, (QStringList{"100 %", "125 %", "150 %", "200 %"}));
    QSignalSpy redemarrages(OptionF.Existante(), &TOptionF::RedemarrageDemande);
    // The order matters, as each case starts from the size the one before saved. The question
    // comes when the new size differs from both the saved one and this run's 100 %: 100 to 150
    // asks, 150 to 150 and 150 to 100 don't, 100 to 125 and 125 to 200 do.
    const struct {
        const char* taille;
        const char* bouton;  // the question's answer; none: no question
        const char* valider;
        int32_t enregistree;
    } cas[] = {
        {"150 %", "PlusTardBout", "OkBout", 150},
        {"150 %", nullptr, "OkBout", 150},       // not changed: asked once is enough
        {"100 %", nullptr, "AppliqueBout", 100},  // this run's own: nothing to restart
        {"125 %", "PlusTardBout", "AppliqueBout", 125},
        {"200 %", "RedemarreBout", "OkBout", 200},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.taille) + " " + c.valider);
        // OK closes the dialog and Apply leaves it open, so the cases that follow an Apply go on
        // in the same opening.
        if (!OptionF->isVisible())
            OuvreOptions(0);
        EXPECT_EQ(combo->currentText(), QString::number(Settings.Affichage) + QStringLiteral(" %"));
        combo->setCurrentIndex(combo->findText(QLatin1String(c.taille)));
        bool posee = false;
        // Armed before the button is clicked, because the question comes up during that click. The
        // second callback picks the question by its object name, so the options dialog, modal as
        // well, is not taken for it.
        if (c.bouton)
            RepondModal(
                [&](QWidget* modal) {
                    posee = true;
                    auto* question = qobject_cast<QMessageBox*>(modal);
                    ASSERT_TRUE(question);
                    EXPECT_EQ(question->text(), QStringLiteral("La nouvelle taille s'appliquera au prochain démarrage."));
                    EXPECT_EQ(Controle<QPushButton>(modal, "RedemarreBout")->text(),
                              QStringLiteral("&Redémarrer maintenant"));
                    EXPECT_EQ(Controle<QPushButton>(modal, "PlusTardBout")->text(), QStringLiteral("&Plus tard"));
                    Clic(modal, c.bouton);
                },
                [](QWidget* modal) { return modal->objectName() == QLatin1String("QuestionRedemarrage"); });
        Clic(OptionF, c.valider);
        EXPECT_EQ(posee, c.bouton != nullptr);
        EXPECT_EQ(Settings.Affichage, c.enregistree);
    }
    EXPECT_FALSE(OptionF->isVisible());
    // Three cases put the question, but "Plus tard" must send nothing: the single signal comes
    // from the last case.
    ASSERT_EQ(redemarrages.count(), 1);
    // The restart ends the run as a close does, the settings saved.
    QCoreApplication::processEvents();
    EXPECT_TRUE(MainF->Redemarrage);
    EXPECT_FALSE(MainF->isVisible());
    EXPECT_TRUE(LitFichier().contains("\r\nAffichage=200\r\n"));
}

TEST_F(OptionsTest, HelpOpensTheTopicOfThePage)
{
    Demarre();
    const char* rubriques[] = {"Options", "Options2", "Options3"};
    OuvreOptions(0);
    for (int page = 0; page < 3; ++page) {
        // The page changes while the dialog stays open, so the topic must be worked out at each
        // click on the help button and not once at opening.
        OptionF->Classeur->setCurrentIndex(page);
        Clic(OptionF, "AideBout");
        EXPECT_EQ(Aide().RubriqueAffichee(), QLatin1String(rubriques[page]));
    }
    OptionF->reject();
}
