// The free-fall window: the ruler and the ball on pixels, the height box and
// its spin button, the trace, the cursor line and its read-out.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "modules/chute/Chuteu.h"
#include "platform/Controles.h"
#include "platform/Ressources.h"
#include "settings/Settings.h"

namespace {
// Grabs the widget as it shows on the screen, cursor line included, while ImageBmp is the picture
// alone; comparing the two tells what is only laid over. RGB32 gives the pixels one known layout.
QImage Ecran(const TModuleF* f)
{
    return Controle(f, "Canevas")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}  // namespace

class ChuteTest : public FormesTest {
protected:
    // Demarre comes first, so a test that needs its own settings writes the file before calling
    // this. The last DessineImage draws the picture at the size just set, ready for its pixels to
    // be read.
    void OuvreA(QSize client)
    {
        Demarre();
        Ouvre(ChuteF);
        ChuteF->resize(client);
        ChuteF->DessineImage();
    }
    // Press and release fall on the same point, so this is a click and not a drag. The column is
    // fixed at 100 because the cursor line depends on the row only.
    static void Presse(Qt::MouseButton bouton, int y)
    {
        QTest::mousePress(Controle(ChuteF, "Canevas"), bouton, {}, QPoint(100, y));
        QTest::mouseRelease(Controle(ChuteF, "Canevas"), bouton, {}, QPoint(100, y));
    }
    // As text a failure prints legibly.
    static std::string Infos() { return ChuteF->TexteInfos().toStdString(); }
};

TEST_F(ChuteTest, TheRulerAndTheBallAtTheDesignSize)
{
    OuvreA({433, 374});
    // These are assertions because the coordinates below hold for this size alone: with another
    // canvas the test stops here instead of reporting a dozen wrong pixels.
    ASSERT_EQ(ChuteF->HauteurCanevas(), 368);
    ASSERT_EQ(ChuteF->LargeurCanevas(), 200);
    // The ruler is 35 pixels shorter than the canvas: 368 - 35 = 333. The scale is a whole number
    // of micrometres a pixel, cut and not rounded: 1200000 / 333 = 3603.6 gives 3603.
    EXPECT_EQ(ChuteF->LongRegle(), 333);
    EXPECT_EQ(ChuteF->Echelle().Valeur, 3603);
    const QImage& im = ChuteF->ImageBmp();
    SauveArtefact(im, QStringLiteral("chute.png"));
    // The origin is row 20, and 120 cm over 333 pixels make 2.775 pixels a centimetre: 2 cm falls
    // at 25.55, so row 26, and 10 cm at 47.75, so row 48. Each mark is checked with the pixel
    // beyond it, which proves its length as well as its place.
    EXPECT_TRUE(PixelsAttendus(im, {
        {100, 0, Settings.clCadre, "frame"},
        {75, 20, Settings.clTexte, "axis, top"},
        {75, 353, Settings.clTexte, "axis, one pixel past the ground"},
        {75, 354, Settings.clFond, "axis ends"},
        {69, 20, Settings.clTexte, "numbered mark at 0, 6 pixels"},
        {68, 20, Settings.clFond, "left of the numbered mark"},
        {73, 26, Settings.clTexte, "2 cm"},
        {72, 26, Settings.clFond, "a 2-cm mark is 2 pixels"},
        {71, 48, Settings.clTexte, "10 cm, 4 pixels"},
        {70, 48, Settings.clFond, "left of the 10-cm mark"},
        {69, 76, Settings.clTexte, "20 cm: 20 + 55.5 rounds to 76"},
        {89, 14, Settings.clTraceB, "the ball"},
        {90, 21, Settings.clFond, "below the ball's lowest point"},
    }));
    // Figures left of the marks, and the title at the top (text may be smoothed).
    int texte = 0;
    // The box surrounds row 76, where the 20 cm mark is, and stops at column 67, clear of the
    // mark's own pixels from column 69. Ink is counted rather than matched because the shape of
    // the glyphs depends on the font.
    for (int x = 40; x < 68; ++x)
        for (int y = 70; y < 82; ++y)
            texte += PixelDe(im, x, y) != Settings.clFond;
    EXPECT_GT(texte, 5) << "the figure 20";
    int titre = 0;
    for (int x = 0; x < 70; ++x)
        for (int y = 2; y < 12; ++y)
            titre += PixelDe(im, x, y) != Settings.clFond;
    EXPECT_GT(titre, 30) << "Hauteur ( cm )";
}

TEST_F(ChuteTest, TheBallFallsAndLeavesOneCrossPerPastImage)
{
    OuvreA({433, 374});
    EXPECT_EQ(ChuteF->Lecture().NbImages, 11);
    Clic(ChuteF, "TraceBCheck");
    // Five steps from image 1 lead to image 6, so the images already passed include entries 2 to
    // 5.
    for (int i = 0; i < 5; ++i)
        Clic(ChuteF, "AvantBout");
    ASSERT_EQ(ChuteF->Lecture().NumImage, 6);
    const QImage& im = ChuteF->ImageBmp();
    const int32_t e = ChuteF->Echelle().Valeur;
    for (int i = 2; i <= 10; ++i) {
        // Y is zero at the start and negative below it, hence the subtraction: the row grows as
        // the ball falls. The division by the scale is a whole-number one and has to stay so, or
        // the tested row could be one pixel off the cross.
        const int py = 20 - ChuteF->Tables().Positions[i].Y / e;
        // The left arm of a cross, clear of the ball and of the other crosses.
        EXPECT_EQ(PixelDe(im, 90 - 4, py) == Settings.clTraceB, i < 6) << "entry " << i;
    }
    // The lock unticks the trace and takes the crosses away.
    ChuteF->FormKeyDown(Qt::Key_V, Qt::ControlModifier);
    // The lock does two things to the box: it clears the tick and disables it, so the trace can't
    // be ticked again while the lock holds.
    EXPECT_FALSE(Controle<QCheckBox>(ChuteF, "TraceBCheck")->isChecked());
    EXPECT_FALSE(Controle<QCheckBox>(ChuteF, "TraceBCheck")->isEnabled());
    // Under the lock the colour square takes the button face colour, and so blends into the panel,
    // instead of showing the trace's colour.
    EXPECT_EQ(Controle<TShape>(ChuteF, "CarreB")->Couleur(), clBtnFace);
    EXPECT_NE(PixelDe(ChuteF->ImageBmp(), 86, 20 - ChuteF->Tables().Positions[2].Y / e), Settings.clTraceB);
    // Settings is global, so the second Ctrl+V toggles the lock back before the test ends.
    ChuteF->FormKeyDown(Qt::Key_V, Qt::ControlModifier);
}

TEST_F(ChuteTest, PlayingStopsOnTheGroundAndShiftSteps)
{
    OuvreA({433, 374});
    Clic(ChuteF, "FinBout");
    // Play pressed on the last image does start the timer; it is the next tick that finds no image
    // left and stops it.
    Clic(ChuteF, "PlayBout");
    EXPECT_EQ(ChuteF->Lecture().NumImage, 11);
    EXPECT_TRUE(ChuteF->PlayTimer().isActive());
    // The tick is called by hand, so the result doesn't depend on the rate or on waiting.
    ChuteF->PlayTimerTimer();
    EXPECT_FALSE(ChuteF->PlayTimer().isActive());
    Clic(ChuteF, "AvantBout");
    EXPECT_EQ(ChuteF->Lecture().NumImage, 11) << "no wrapping";
    Clic(ChuteF, "DebutBout");
    // The same rule at the other end: a step back from image 1 stays there and doesn't jump to
    // image 11.
    Clic(ChuteF, "ArriereBout");
    EXPECT_EQ(ChuteF->Lecture().NumImage, 1);
    Clic(ChuteF, "PlayBout");
    // Shift during play both stops the timer and steps once, from image 1 to image 2.
    ChuteF->FormKeyDown(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_FALSE(ChuteF->PlayTimer().isActive());
    EXPECT_EQ(ChuteF->Lecture().NumImage, 2);
}

TEST_F(ChuteTest, TheHeightBoxAndItsSpinButton)
{
    OuvreA({433, 374});
    auto* boite = Controle<QLineEdit>(ChuteF, "HautEd");
    EXPECT_EQ(boite->text(), QStringLiteral(" 120 cm"));
    // Seven characters are just enough for the longest text the box shows, " 300 cm" with its
    // leading space.
    EXPECT_EQ(boite->maxLength(), 7);
    // One case for each outcome: 75 is taken as it is, text that is no number gives 120 cm and not
    // the 75 cm held before, and 999 is brought down to the 300 cm limit. The order matters, as
    // each case starts from the height the last one left.
    struct Cas {
        const char* tape;
        bool entree;  // Enter, else the box loses the focus
        int32_t hauteur;
        int16_t nb;
    } cas[] = {{"75", true, 750000, 9}, {"abc", false, 1200000, 11}, {"999", true, 3000000, 17}};
    for (const Cas& c : cas) {
        boite->setFocus();
        boite->selectAll();
        QTest::keyClicks(boite, QString::fromUtf8(c.tape));
        // Leaves image 1 before the height is confirmed; otherwise the check that a new height
        // goes back to image 1 would prove nothing.
        Clic(ChuteF, "AvantBout");
        if (c.entree)
            QTest::keyClick(boite, Qt::Key_Return);
        else
            Controle(ChuteF, "Canevas")->setFocus();
        EXPECT_EQ(Settings.HauteurUm, c.hauteur) << c.tape;
        // Heights are held in micrometres, 10000 to the centimetre: 750000 reads " 75 cm".
        EXPECT_EQ(boite->text(), QStringLiteral(" %1 cm").arg(c.hauteur / 10000)) << c.tape;
        EXPECT_EQ(ChuteF->Lecture().NbImages, c.nb) << c.tape;
        EXPECT_EQ(ChuteF->Lecture().NumImage, 1) << "a new height starts again at image 1";
    }
    // From 300 cm the spin button goes no higher; down by 10 cm.
    auto* spin = Controle<TSpinButton>(ChuteF, "HauteurSpin");
    QTest::mouseClick(spin->Haut(), Qt::LeftButton);
    EXPECT_EQ(Settings.HauteurUm, 3000000);
    // One click is worth 100000 micrometres, so 3000000 becomes 2900000.
    QTest::mouseClick(spin->Bas(), Qt::LeftButton);
    EXPECT_EQ(Settings.HauteurUm, 2900000);
    EXPECT_EQ(boite->text(), QStringLiteral(" 290 cm"));
    EXPECT_EQ(ChuteF->Echelle().Valeur, 2900000 / 333);
}

TEST_F(ChuteTest, TheCursorLineMeasuresOnTheScreenOnly)
{
    // A ruler 400 pixels long for 159.45 cm: 3986 micrometres a pixel.
    EcritFichier("[Modules]\r\nHauteurUm=1594500\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n");
    // The canvas is 6 pixels lower than the client area: 441 gives 435, and 35 less gives the
    // ruler of 400. 1594500 / 400 = 3986.25 is cut to 3986.
    OuvreA({433, 441});
    ASSERT_EQ(ChuteF->LongRegle(), 400);
    ASSERT_EQ(ChuteF->Echelle().Valeur, 3986);
    EXPECT_EQ(Infos(), "Curseur absent       ");

    Presse(Qt::LeftButton, 120);
    EXPECT_EQ(ChuteF->CurseurY(), 120);
    // The distance counts from the origin row and not from the top of the picture: (120 - 20) ×
    // 3986 = 398600 micrometres, shown as 39.9 cm.
    EXPECT_EQ(Infos(), "Curseur : 39.9 cm    ");
    QImage ecran = Ecran(ChuteF);
    EXPECT_EQ(PixelDe(ecran, 1, 120), Settings.clCurseur);
    // The line runs between the side frames, from column 1 to the last but one, so both ends are
    // looked at.
    EXPECT_EQ(PixelDe(ecran, ChuteF->LargeurCanevas() - 2, 120), Settings.clCurseur);
    EXPECT_EQ(PixelDe(ecran, 0, 120), Settings.clCadre) << "the frame stays";
    EXPECT_NE(PixelDe(ChuteF->ImageBmp(), 100, 120), Settings.clCurseur) << "never in the image";

    // Dragging moves it; the right button does nothing; above the ruler it is out of range.
    QTest::mousePress(Controle(ChuteF, "Canevas"), Qt::LeftButton, {}, QPoint(100, 120));
    // Built by hand so that the left button is among the buttons held, which is what makes this
    // move a drag. sendEvent delivers it before returning, so the release that follows finds the
    // line already moved.
    QMouseEvent glisse(QEvent::MouseMove, QPointF(100, 220), QPointF(100, 220), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(Controle(ChuteF, "Canevas"), &glisse);
    QTest::mouseRelease(Controle(ChuteF, "Canevas"), Qt::LeftButton, {}, QPoint(100, 220));
    EXPECT_EQ(ChuteF->CurseurY(), 220);
    ecran = Ecran(ChuteF);
    EXPECT_EQ(PixelDe(ecran, 100, 220), Settings.clCurseur);
    EXPECT_NE(PixelDe(ecran, 100, 120), Settings.clCurseur) << "the old row is put back";
    Presse(Qt::RightButton, 300);
    EXPECT_EQ(ChuteF->CurseurY(), 220);
    // Row 10 is inside the picture but above the origin at row 20: the line is placed there all
    // the same, and only the read-out refuses a distance.
    Presse(Qt::LeftButton, 10);
    EXPECT_EQ(Infos(), "Curseur hors règle ");

    // Copy takes the image without the line.
    Presse(Qt::LeftButton, 150);
    Clic(ChuteF, "CopierBout");
    // QImage compares the format along with the pixels, so the clipboard's image is converted
    // before the comparison.
    const QImage copie = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(copie == ChuteF->ImageBmp());
    EXPECT_NE(PixelDe(copie, 100, 150), Settings.clCurseur);

    Clic(ChuteF, "NoCursBout");
    // -1 stands for no line, as 0 is a row of the picture.
    EXPECT_EQ(ChuteF->CurseurY(), -1);
    EXPECT_EQ(Infos(), "Curseur absent       ");
    EXPECT_NE(PixelDe(Ecran(ChuteF), 100, 150), Settings.clCurseur);
    SauveArtefact(ChuteF->grab().toImage(), QStringLiteral("chute-fenetre.png"));
}

TEST_F(ChuteTest, ALineBelowTheShrunkPictureIsDroppedAndTheLogoComesAndGoes)
{
    OuvreA({433, 600});
    Presse(Qt::LeftButton, 500);
    EXPECT_EQ(ChuteF->CurseurY(), 500);
    // A client 400 high leaves a picture of 394 rows, so row 500 no longer exists. Keeping it
    // would leave a line nobody can see.
    ChuteF->resize(433, 400);
    EXPECT_EQ(ChuteF->CurseurY(), -1);
    // Compared with a fresh load of the same bitmap, so the check holds whether or not that
    // resource can be loaded.
    EXPECT_EQ(ChuteF->LogoBmp().isNull(), ChargeBitmap(QStringLiteral("LogoG")).isNull());
    ChuteF->close();
    EXPECT_TRUE(ChuteF->LogoBmp().isNull());
    EXPECT_TRUE(MainF->isVisible());
}

TEST_F(ChuteTest, AKeyTypedInTheHeightBoxReachesTheWindowOnce)
{
    OuvreA({433, 374});
    auto* boite = Controle<QLineEdit>(ChuteF, "HautEd");
    boite->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), boite);
    // The box has the focus, so the key goes through it to the window. Handled in both places, it
    // would lead to image 3.
    QTest::keyClick(boite, Qt::Key_Shift);
    EXPECT_EQ(ChuteF->Lecture().NumImage, 2) << "one Shift, one step";
    // The starting state is noted rather than assumed. A key handled twice would toggle the lock
    // and toggle it back, which the comparison below would show as no change.
    const bool verrou = Settings.LockFlag;
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_NE(Settings.LockFlag, verrou) << "one Ctrl+V, one toggle";
    EXPECT_EQ(Controle<QCheckBox>(ChuteF, "TraceBCheck")->isEnabled(), !Settings.LockFlag);
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Settings.LockFlag, verrou);
}

TEST_F(ChuteTest, TheReadOutFollowsAResize)
{
    OuvreA({433, 600});
    ASSERT_EQ(ChuteF->Echelle().Valeur, 1200000 / 559);
    Presse(Qt::LeftButton, 120);
    EXPECT_EQ(Infos(), "Curseur : 21.5 cm    ");
    // The same row on a shorter ruler reads a longer distance.
    ChuteF->resize(433, 400);
    // The line keeps its row and only the scale changes: (120 - 20) × 3342 micrometres make 33.4
    // cm, where 2146 a pixel made 21.5.
    ASSERT_EQ(ChuteF->Echelle().Valeur, 1200000 / 359);
    EXPECT_EQ(ChuteF->CurseurY(), 120);
    EXPECT_EQ(Infos(), "Curseur : 33.4 cm    ");
    // A line left below the picture is dropped, and the read-out says so.
    Presse(Qt::LeftButton, 390);
    EXPECT_EQ(Infos(), "Curseur hors règle ");
    // Row 390 was past the ruler's end, 20 + 359 = 379, yet inside the picture of 394 rows. At 380
    // the picture has 374 rows, and the row is gone.
    ChuteF->resize(433, 380);
    EXPECT_EQ(ChuteF->CurseurY(), -1);
    EXPECT_EQ(Infos(), "Curseur absent       ");
}

TEST_F(ChuteTest, ASpinClickAfterTypingStartsFromTheTypedHeight)
{
    OuvreA({433, 374});
    auto* boite = Controle<QLineEdit>(ChuteF, "HautEd");
    auto* spin = Controle<TSpinButton>(ChuteF, "HauteurSpin");
    boite->setFocus();
    boite->selectAll();
    QTest::keyClicks(boite, QStringLiteral("75"));
    // The click must first take the 75 still waiting in the box, then add 10 cm: 85. Starting from
    // the height held, 120 cm, it would give 130.
    QTest::mouseClick(spin->Haut(), Qt::LeftButton);
    EXPECT_EQ(Settings.HauteurUm, 850000);
    EXPECT_EQ(boite->text(), QStringLiteral(" 85 cm"));
    EXPECT_EQ(ChuteF->Lecture().NbImages, 10);
    boite->selectAll();
    QTest::keyClicks(boite, QStringLiteral("55"));
    // 55 less 10 would be 45, below the lowest height of 50 cm, where it stops.
    QTest::mouseClick(spin->Bas(), Qt::LeftButton);
    EXPECT_EQ(Settings.HauteurUm, 500000);
    EXPECT_EQ(boite->text(), QStringLiteral(" 50 cm"));
}

TEST_F(ChuteTest, ASpinClickWithoutTypingStartsFromTheHeightHeld)
{
    // Not a whole centimetre: the box shows 159, the height stays 159.45 cm until typed over.
    EcritFichier("[Modules]\r\nHauteurUm=1594500\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n");
    OuvreA({433, 374});
    Controle<QLineEdit>(ChuteF, "HautEd")->setFocus();
    // The focus leaves the box without any typing, so its text must not be read back: 159 cm plus
    // 10 would give 1690000 and lose the 0.45 cm.
    QTest::mouseClick(Controle<TSpinButton>(ChuteF, "HauteurSpin")->Haut(), Qt::LeftButton);
    EXPECT_EQ(Settings.HauteurUm, 1694500);
}

// Opened, grown and shrunk, the screen (the backing store, not a repaint asked
// for) shows the picture at the new size: the layout repaints the read-out at
// once, which flushed the picture's paint with the old bitmaps before the new ones.
TEST_F(ChuteTest, TheScreenShowsThePictureAtEachNewSize)
{
    Demarre();
    Ouvre(ChuteF);
    // The first size is the design one, then a larger and a smaller, so that bitmaps left from the
    // size before would show in both directions.
    for (const QSize client : {QSize(433, 374), QSize(800, 700), QSize(433, 300)}) {
        SCOPED_TRACE(client.width());
        ChuteF->resize(client);
        QApplication::processEvents();
        // Taken before any redraw is asked for; this is the image under test. The one drawn by the
        // explicit DessineImage below serves as the reference, so swapping the two would hide a
        // stale screen.
        const QImage ecran = EcranDuCanevas(ChuteF);
        ChuteF->DessineImage();
        QApplication::processEvents();
        EXPECT_TRUE(ecran == EcranDuCanevas(ChuteF)) << "the screen shows a stale picture";
    }
}
