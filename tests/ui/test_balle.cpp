// The projectile and the slope windows: their boxes and spin buttons, the
// flight recomputed from the same image, the pictures at the design size.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

namespace {
// Types into a box and ends with Enter, as a pupil does.
void Tape(TModuleF* f, const char* boite, const char* texte)
{
    auto* b = Controle<QLineEdit>(f, boite);
    b->setFocus();
    b->selectAll();
    if (*texte)
        QTest::keyClicks(b, QString::fromUtf8(texte));
    else
        QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClick(b, Qt::Key_Return);
}

void Pas(TModuleF* f, const char* spin, bool haut)
{
    auto* s = Controle<TSpinButton>(f, spin);
    QTest::mouseClick(haut ? s->Haut() : s->Bas(), Qt::LeftButton);
}
}  // namespace

class BalleTest : public FormesTest {
protected:
    void SetUp() override
    {
        FormesTest::SetUp();
        EcritFichier("[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
        Demarre();
    }
    // Opened at its designed client size: a picture 417 pixels wide (and as
    // high as the smallest window allows here, where no frame counts).
    void OuvreA(TModuleF* f)
    {
        Ouvre(f);
        f->resize(f->Description().Largeur, f->Description().Hauteur);
        f->DessineImage();
        ASSERT_EQ(f->LargeurCanevas(), 417);
    }
};

TEST_F(BalleTest, TheBoxesReadAndShowTheValueUsed)
{
    Ouvre(BalleF);
    EXPECT_FALSE(MainF->isVisible());
    auto* v0 = Controle<QLineEdit>(BalleF, "V0Ed");
    auto* alpha = Controle<QLineEdit>(BalleF, "AlphaEd");
    EXPECT_EQ(v0->text(), QStringLiteral(" 30 m/s"));
    EXPECT_EQ(alpha->text(), QString::fromUtf8(" 45 °"));
    EXPECT_EQ(v0->maxLength(), 7);
    EXPECT_EQ(BalleF->Lecture().NbImages, 87);
    const struct {
        const char *boite, *tape, *montre;
        int16_t v0, alpha, nb;
    } cas[] = {
        {"V0Ed", "2,5", " 25 m/s", 25, 45, 73},
        {"V0Ed", "100", " 30 m/s", 30, 45, 87},
        {"V0Ed", "3", " 5 m/s", 5, 45, 15},
        {"V0Ed", "", " 30 m/s", 30, 45, 87},
        {"AlphaEd", "95", " 90 °", 30, 90, 123},
        {"AlphaEd", "0", " 0 °", 30, 0, 1},
        {"AlphaEd", "100", " 45 °", 30, 45, 87},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(std::string(c.boite) + " \"" + c.tape + '"');
        Tape(BalleF, c.boite, c.tape);
        EXPECT_EQ(Controle<QLineEdit>(BalleF, c.boite)->text(), QString::fromUtf8(c.montre));
        EXPECT_TRUE(Controle(BalleF, c.boite)->hasFocus()) << "Enter keeps the focus";
        EXPECT_EQ(BalleF->V0(), c.v0);
        EXPECT_EQ(BalleF->Alpha(), c.alpha);
        EXPECT_EQ(BalleF->Lecture().NbImages, c.nb);
    }
    // From an angle of 0 typed in the box, a click up gives 1 and a click down 5.
    Tape(BalleF, "AlphaEd", "0");
    Pas(BalleF, "AlphaSpin", true);
    EXPECT_EQ(BalleF->Alpha(), 1);
    Tape(BalleF, "AlphaEd", "0");
    Pas(BalleF, "AlphaSpin", false);
    EXPECT_EQ(BalleF->Alpha(), 5);
    EXPECT_EQ(alpha->text(), QString::fromUtf8(" 5 °"));
    // The speed's spin button within 5-30, and what was typed without Enter counts first.
    Pas(BalleF, "V0Spin", true);
    EXPECT_EQ(BalleF->V0(), 30);
    v0->setFocus();
    v0->selectAll();
    QTest::keyClicks(v0, QStringLiteral("12"));
    Pas(BalleF, "V0Spin", false);
    EXPECT_EQ(BalleF->V0(), 11);
    EXPECT_EQ(v0->text(), QStringLiteral(" 11 m/s"));
}

// A change of input while playing goes on from the same image of the new
// flight, or from its last image when the new flight is shorter.
TEST_F(BalleTest, AChangeOfAngleKeepsTheImage)
{
    Ouvre(BalleF);
    Tape(BalleF, "AlphaEd", "45");
    Clic(BalleF, "FinBout");
    ASSERT_EQ(BalleF->Lecture().NumImage, 87);
    Clic(BalleF, "PlayBout");
    Clic(BalleF, "BoucleBout");
    Tape(BalleF, "AlphaEd", "90");
    EXPECT_EQ(BalleF->Lecture().NumImage, 87);
    EXPECT_EQ(BalleF->Lecture().NbImages, 123);
    EXPECT_TRUE(BalleF->PlayTimer().isActive()) << "the input does not stop the play";
    Clic(BalleF, "StopBout");
    while (BalleF->Lecture().NumImage < 120)
        BalleF->PlayTimerTimer();
    Clic(BalleF, "StopBout");
    ASSERT_EQ(BalleF->Lecture().NumImage, 120);
    Tape(BalleF, "AlphaEd", "45");
    EXPECT_EQ(BalleF->Lecture().NumImage, 87) << "the landing point";
    // The values last while the program runs: closed and opened again, the same flight.
    Clic(BalleF, "CloseBout");
    Ouvre(BalleF);
    EXPECT_EQ(BalleF->Alpha(), 45);
    EXPECT_EQ(BalleF->Lecture().NumImage, 1);
}

TEST_F(BalleTest, ThePictureAtTheDesignSize)
{
    OuvreA(BalleF);
    EXPECT_EQ(BalleF->Echelle().Valeur, 255);
    const TColor b = Settings.clTraceB;
    // The ball at the launch point, then at its landing: 91743 mm at column 25 + 359.
    EXPECT_TRUE(PixelsAttendus(BalleF->ImageBmp(), {{25, BalleF->HauteurCanevas() - 20, b, "at the launch point"}}));
    Clic(BalleF, "FinBout");
    const int y0 = BalleF->HauteurCanevas() - 20;
    SauveArtefact(BalleF->ImageBmp(), QStringLiteral("projectile.png"));
    EXPECT_TRUE(PixelsAttendus(BalleF->ImageBmp(), {
        {384, y0, b, "the ball on the landing point"},
        {378, y0 - 1, b, "its left edge, 6 pixels left"},
        {377, y0 - 1, Settings.clFond, "left of it"},
        {388, y0 - 1, b, "its right edge, 4 pixels right"},
        {389, y0 - 1, Settings.clFond, "right of it"},
        {389, y0, Settings.clTexte, "the distance axis"},
        {25, y0 - 40, Settings.clTexte, "the height axis"},
    }));
    // The lines of figures in the top right corner, on the background.
    int texte = 0;
    for (int x = 250; x < 417; ++x)
        for (int y = 5; y < 78; ++y)
            texte += PixelDe(BalleF->FondBmp(), x, y) != Settings.clFond;
    EXPECT_GT(texte, 200);
    EXPECT_EQ(BalleF->Tables().Infos[2], "Distance atteinte : 91.7 m ");
}

// Crosses every 0.25 s of flight: images 1, 5, 10, 15 … up to the one shown.
TEST_F(BalleTest, CrossesAtOneFiveTenUpToTheImage)
{
    OuvreA(BalleF);
    QTest::mouseClick(Controle<QCheckBox>(BalleF, "TraceBCheck"), Qt::LeftButton);
    const auto croix = [](int i) {
        const TPoint32& p = BalleF->Tables().Positions[static_cast<std::size_t>(i)];
        return QPoint(25 + BalleF->Echelle().EnPixels(p.X), BalleF->HauteurCanevas() - 20 - BalleF->Echelle().EnPixels(p.Y));
    };
    const auto branche = [&](int i) {  // the top of a cross, outside the ball
        const QPoint p = croix(i);
        return PixelDe(BalleF->ImageBmp(), p.x(), p.y() - 4) == Settings.clTraceB;
    };
    while (BalleF->Lecture().NumImage < 12)
        Clic(BalleF, "AvantBout");
    ASSERT_EQ(BalleF->Lecture().NumImage, 15) << "steps land on 1, 5, 10, 15";
    Clic(BalleF, "ArriereBout");
    ASSERT_EQ(BalleF->Lecture().NumImage, 10);
    BalleF->PlayTimerTimer();
    BalleF->PlayTimerTimer();
    ASSERT_EQ(BalleF->Lecture().NumImage, 12);
    EXPECT_TRUE(branche(1) && branche(5) && branche(10));
    EXPECT_FALSE(branche(7) || branche(8)) << "none between";
    Clic(BalleF, "AvantBout");
    ASSERT_EQ(BalleF->Lecture().NumImage, 15);
    EXPECT_TRUE(branche(15)) << "the cross of the image shown, under the ball";
}

TEST_F(BalleTest, TheSlopeSlidesAndItsSpeedControlsDoNothing)
{
    OuvreA(BlocF);
    EXPECT_TRUE(MainF->isVisible()) << "opened beside the home window";
    const QString titre = QStringLiteral(" Mobile glissant sur une pente");
    EXPECT_EQ(BlocF->windowTitle(), titre);
    EXPECT_EQ(BlocF->Tables().NbImages - 1, 18) << "the whole steps of the slide";
    EXPECT_EQ(BlocF->Lecture().NbImages, 19);
    EXPECT_EQ(Controle<QLineEdit>(BlocF, "V0Ed")->text(), QString::fromUtf8(" —"));
    EXPECT_EQ(Controle<QLineEdit>(BlocF, "AlphaEd")->text(), QString::fromUtf8(" 30 °"));
    // 1.1 m over the height above the ground line; the slope 1 m high, its foot 1.732 m out.
    const int y0 = BlocF->HauteurCanevas() - 20;
    EXPECT_EQ(BlocF->Echelle().Valeur, 1100000 / y0);
    const int haut = y0 - BlocF->Echelle().EnPixels(1000000), pied = 25 + BlocF->Echelle().EnPixels(1732051);
    SauveArtefact(BlocF->ImageBmp(), QStringLiteral("pente.png"));
    EXPECT_TRUE(PixelsAttendus(BlocF->FondBmp(), {
        {pied - 1, y0 - 1, Settings.clCadre, "the slope, by its foot"},
        {pied, y0 - 1, Settings.clFond, "right of the slope"},
        {26, y0 - 20, Settings.clFond, "inside the slope"},
        {30, haut + 3, Settings.clCadre, "the slope near its top"},
        {30, haut - 1, Settings.clFond, "above the top"},
    }));
    const QImage avant = BlocF->ImageBmp().copy();
    Pas(BlocF, "V0Spin", true);
    Pas(BlocF, "V0Spin", false);
    Tape(BlocF, "V0Ed", "12");
    EXPECT_EQ(BlocF->ImageBmp(), avant);
    EXPECT_EQ(BlocF->Lecture().NbImages, 19);

    const struct {
        const char* tape;
        int16_t alpha;
        int pas;  // whole steps of the slide
    } cas[] = {{"45", 45, 12}, {"90", 90, 9}, {"3", 5, 103}, {"0", 5, 103}, {"95", 90, 9}, {"", 45, 12}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.tape);
        Tape(BlocF, "AlphaEd", c.tape);
        EXPECT_EQ(BlocF->Alpha(), c.alpha);
        EXPECT_EQ(BlocF->Tables().NbImages - 1, c.pas);
        EXPECT_EQ(BlocF->windowTitle(), titre) << "the caption is not the number of steps";
    }
    Pas(BlocF, "AlphaSpin", true);
    EXPECT_EQ(BlocF->Alpha(), 46);
    Clic(BlocF, "CloseBout");
    EXPECT_TRUE(MainF->isVisible());
}
