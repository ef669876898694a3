// The module window's toolbar, timer and keys, driven on the wheel window.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "Formes.h"
#include "app/Mainu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Aide.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

namespace {
// Looks the three boxes up by object name in the order A, B, C. The pointers are borrowed from the
// window, so callers read or loop over them and delete nothing.
std::array<QCheckBox*, 3> BoitesDeSuivi(const TModuleF* f)
{
    return {Controle<QCheckBox>(f, "TraceACheck"), Controle<QCheckBox>(f, "TraceBCheck"),
            Controle<QCheckBox>(f, "TraceCCheck")};
}
}  // namespace

class LectureTest : public FormesTest {
protected:
    // Keys go where the desktop sends them: the focused control, or the window.
    static void Touche(TModuleF* f, Qt::Key touche, Qt::KeyboardModifiers etat = {})
    {
        // focusWidget() is null when no window of the program is active, and it may belong to
        // another window. In both cases the key goes to f itself, so the test still reaches the
        // window's own key handling.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == f ? focus : f, touche, etat);
    }
};

TEST_F(LectureTest, PlayOnTheLastImage)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "FinBout");
    Clic(RoueF, "PlayBout");
    EXPECT_TRUE(RoueF->PlayTimer().isActive());
    // The handler is called directly rather than waited for, so the count of ticks does not depend
    // on the timer's interval.
    RoueF->PlayTimerTimer();  // the first tick finds the last image and stops
    EXPECT_FALSE(RoueF->PlayTimer().isActive());
    EXPECT_FALSE(RoueF->Lecture().Playing());
    EXPECT_EQ(RoueF->Lecture().NumImage, 50);

    Clic(RoueF, "BoucleBout");
    EXPECT_TRUE(RoueF->Lecture().Loop());
    // The picture still stands on 50 and no tick is called before the next check, so the return to
    // 1 has to come from the click itself.
    Clic(RoueF, "PlayBout");  // with the loop, image 1 at once
    EXPECT_EQ(RoueF->Lecture().NumImage, 1);
    EXPECT_TRUE(RoueF->PlayTimer().isActive());
    Clic(RoueF, "StopBout");
    EXPECT_FALSE(RoueF->PlayTimer().isActive());
}

TEST_F(LectureTest, FinWhilePlayingStopsAtTheNextTick)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "PlayBout");
    RoueF->PlayTimerTimer();
    EXPECT_EQ(RoueF->Lecture().NumImage, 2);
    // The jump to the last image leaves the playback running. It ends at the following tick, which
    // finds nothing after image 50.
    Clic(RoueF, "FinBout");
    EXPECT_EQ(RoueF->Lecture().NumImage, 50);
    EXPECT_TRUE(RoueF->PlayTimer().isActive());
    RoueF->PlayTimerTimer();
    EXPECT_FALSE(RoueF->Lecture().Playing());
    Clic(RoueF, "DebutBout");
    EXPECT_EQ(RoueF->Lecture().NumImage, 1);
}

TEST_F(LectureTest, TheTimerPlaysToTheEndAndStops)
{
    // Ips holds the timer's period in milliseconds, not a rate. 75 has no entry of its own in the
    // list: the list shows " 20 ips" (1000 / 50) while the timer keeps 75. One line up gives 100
    // ms, and one line down from there gives 50 ms.
    EcritFichier("[General]\r\nIps=75\r\nTipFlag=0\r\n");
    Demarre();
    Ouvre(RoueF);
    EXPECT_EQ(Controle<QComboBox>(RoueF, "IpsCombo")->currentText(), QStringLiteral(" 20 ips"));
    EXPECT_EQ(RoueF->PlayTimer().interval(), 75);
    EXPECT_EQ(RoueF->PlayTimer().timerType(), Qt::PreciseTimer);
    // A faster choice takes effect at once, while playing.
    Clic(RoueF, "PlayBout");
    Controle<QComboBox>(RoueF, "IpsCombo")->setFocus();
    QTest::keyClick(Controle<QComboBox>(RoueF, "IpsCombo"), Qt::Key_Up);
    EXPECT_EQ(Settings.Ips, 100);
    EXPECT_EQ(RoueF->PlayTimer().interval(), 100);
    QTest::keyClick(Controle<QComboBox>(RoueF, "IpsCombo"), Qt::Key_Down);
    EXPECT_EQ(Settings.Ips, 50);
    EXPECT_EQ(RoueF->PlayTimer().interval(), 50);
    // Here the real timer runs, since qWaitFor processes events. At 50 ms an image, the 49 steps
    // from image 1 to 50 take about 2.5 seconds, well inside the limit of 10.
    EXPECT_TRUE(QTest::qWaitFor([] { return !RoueF->Lecture().Playing(); }, 10000));
    EXPECT_EQ(RoueF->Lecture().NumImage, 50);
}

TEST_F(LectureTest, TheWheelOverTheRateListActsOnlyOnceItHasTheFocus)
{
    Demarre();
    Ouvre(RoueF);
    auto* liste = Controle<QComboBox>(RoueF, "IpsCombo");
    // The event is sent straight to the list, whatever has the focus, so it is the list's own
    // handling that must ignore it or take it. A vertical angle of -120 is one notch of an
    // ordinary wheel, turned towards the user.
    auto molette = [liste] {
        const QPointF centre(liste->width() / 2.0, liste->height() / 2.0);
        QWheelEvent e(centre, liste->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(liste, &e);
    };
    const int16_t ips = Settings.Ips;
    // The focus has to be off the list before the first notch, or the two halves of the test would
    // check the same state.
    RoueF->setFocus();
    molette();
    EXPECT_EQ(Settings.Ips, ips);
    EXPECT_EQ(RoueF->PlayTimer().interval(), ips);
    liste->setFocus();
    molette();
    EXPECT_NE(Settings.Ips, ips);
    EXPECT_EQ(RoueF->PlayTimer().interval(), Settings.Ips);
}

TEST_F(LectureTest, CtrlVTwiceLeavesTheLockAsItWasAndNoTrace)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "TraceACheck");
    EXPECT_TRUE(RoueF->Lecture().Trace(Flag::TraceA));
    // The lock is compared with its value at the start, and the boxes have to be enabled at that
    // point for the click on TraceACheck to count.
    const bool verrou = Settings.LockFlag;

    Touche(RoueF, Qt::Key_V, Qt::ControlModifier);
    EXPECT_NE(Settings.LockFlag, verrou);
    for (QCheckBox* b : BoitesDeSuivi(RoueF)) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    // The square's colour follows the lock and not the tick: -16 while the boxes are disabled,
    // Settings.clTraceA once they are enabled again, although box A is then unticked.
    EXPECT_EQ(Controle<TShape>(RoueF, "CarreA")->Couleur(), -16);

    // Unlocking enables the boxes but does not bring back the tick that locking removed.
    Touche(RoueF, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Settings.LockFlag, verrou);
    for (QCheckBox* b : BoitesDeSuivi(RoueF)) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_FALSE(RoueF->Lecture().Trace(Flag::TraceA));
    EXPECT_EQ(Controle<TShape>(RoueF, "CarreA")->Couleur(), Settings.clTraceA);
}

TEST_F(LectureTest, ShiftStepsForwardAndStops)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "PlayBout");
    // No tick is called between the two steps, so going from image 1 to 2 is the work of the key
    // alone.
    Touche(RoueF, Qt::Key_Shift);
    EXPECT_FALSE(RoueF->Lecture().Playing());
    EXPECT_FALSE(RoueF->PlayTimer().isActive());
    EXPECT_EQ(RoueF->Lecture().NumImage, 2);
}

TEST_F(LectureTest, ReopeningShowsImageOneStoppedWithoutTrace)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "TraceBCheck");
    Clic(RoueF, "PlayBout");
    RoueF->PlayTimerTimer();
    RoueF->PlayTimerTimer();
    Clic(RoueF, "CloseBout");
    EXPECT_FALSE(RoueF->isVisible());
    EXPECT_TRUE(MainF->isVisible());
    EXPECT_FALSE(RoueF->PlayTimer().isActive());
    EXPECT_TRUE(RoueF->ImageBmp().isNull());

    // The same window object is shown again, so what the last run left has to be reset on opening:
    // image 3 after two ticks, a running playback and a ticked box B.
    Ouvre(RoueF);
    EXPECT_EQ(RoueF->Lecture().NumImage, 1);
    EXPECT_FALSE(RoueF->Lecture().Playing());
    EXPECT_EQ(RoueF->Lecture().PlayFlags, 0);
    EXPECT_FALSE(Controle<QCheckBox>(RoueF, "TraceBCheck")->isChecked());
    EXPECT_FALSE(RoueF->ImageBmp().isNull());
}

TEST_F(LectureTest, ResizingWhilePlayingGoesOnAtTheNewScale)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "PlayBout");
    RoueF->PlayTimerTimer();
    RoueF->resize(810, 500);
    EXPECT_TRUE(RoueF->PlayTimer().isActive());
    RoueF->PlayTimerTimer();
    // Image 1, one tick to 2, the resize, one tick to 3: the change of size neither skips an image
    // nor starts again from the first.
    EXPECT_EQ(RoueF->Lecture().NumImage, 3);
    EXPECT_EQ(RoueF->ImageBmp().size(), QSize(800, 420));
    EXPECT_EQ(RoueF->Echelle().Valeur, 37);
}

TEST_F(LectureTest, TheDiskOpensLoopingAndStepsOddImages)
{
    Demarre();
    Ouvre(DisqueF);
    EXPECT_TRUE(Controle<TSpeedButton>(DisqueF, "BoucleBout")->Down());
    EXPECT_TRUE(DisqueF->Lecture().Loop());
    QList<int> vues;
    // The disk goes by twos from image 1, so click n shows image 2n + 1: 3 first, 41 at click 20
    // (index 19). Click 21 finds no further image and, with the loop on, goes back to 1.
    for (int i = 0; i < 21; ++i) {
        Clic(DisqueF, "AvantBout");
        vues << DisqueF->Lecture().NumImage;
    }
    EXPECT_EQ(vues.first(), 3);
    EXPECT_EQ(vues[19], 41);
    EXPECT_EQ(vues.last(), 1);
    Clic(DisqueF, "BoucleBout");
    EXPECT_FALSE(DisqueF->Lecture().Loop());
    // Without the loop, a step back from image 1 stays there instead of going round to the end.
    Clic(DisqueF, "ArriereBout");
    EXPECT_EQ(DisqueF->Lecture().NumImage, 1);
}

TEST_F(LectureTest, CopyPutsTheShownImageOnTheClipboard)
{
    Demarre();
    Ouvre(RoueF);
    Clic(RoueF, "TraceACheck");
    Clic(RoueF, "PlayBout");
    RoueF->PlayTimerTimer();
    Clic(RoueF, "CopierBout");
    const QImage copie = QApplication::clipboard()->image();
    ASSERT_FALSE(copie.isNull());
    // Equality of two QImages also looks at their format, and the clipboard may hand back another
    // one, hence the conversion to RGB32.
    EXPECT_EQ(copie.convertToFormat(QImage::Format_RGB32), RoueF->ImageBmp());
}

TEST_F(LectureTest, TheHelpOpensAtTheModuleTopic)
{
    Demarre();
    Ouvre(DisqueF);
    Clic(DisqueF, "AideBout");
    EXPECT_EQ(Aide().RubriqueAffichee(), QStringLiteral("Disque"));
    ASSERT_NE(Aide().Fenetre(), nullptr);
    EXPECT_TRUE(Aide().Fenetre()->isVisible());
}
