// The measuring tool on a module's picture: a drag between two crosses reads
// the length, the time and the speed of the table; in empty space a length
// alone; the line on the screen only; Escape, a resize and the free fall's
// cursor line.
#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <array>
#include <bit>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "modules/balle/Balleu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "modules/chute/Chuteu.h"
#include "modules/framework/Mesure.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

namespace {
// Where the projectile's picture puts image i: 25 pixels from the left, 20 above the foot.
QPoint Croix(int i)
{
    const TPoint32& p = BalleF->Tables().Positions[static_cast<std::size_t>(i)];
    return {25 + BalleF->Echelle().EnPixels(p.X), BalleF->HauteurCanevas() - 20 - BalleF->Echelle().EnPixels(p.Y)};
}

void Tire(QWidget* canevas, QPoint de, QPoint a)
{
    QTest::mousePress(canevas, Qt::LeftButton, {}, de);
    QTest::mouseMove(canevas, (de + a) / 2);
    QTest::mouseMove(canevas, a);
    QTest::mouseRelease(canevas, Qt::LeftButton, {}, a);
}

// Whether the line's colour is within a pixel of p.
bool TraitPres(const QImage& image, QPoint p)
{
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (PixelDe(image, p.x() + dx, p.y() + dy) == Settings.clCurseur)
                return true;
    return false;
}
}  // namespace

class MesureTest : public FormesTest {
protected:
    void SetUp() override
    {
        FormesTest::SetUp();
        EcritFichier("[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
        Demarre();
    }
    void OuvreActive(TModuleF* f)
    {
        Ouvre(f);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    }
};

TEST_F(MesureTest, BetweenTwoCrossesOfTheProjectileTheTableGivesLengthTimeAndSpeed)
{
    OuvreActive(BalleF);
    QWidget* canevas = Controle(BalleF, "Canevas");
    QTest::mouseClick(Controle<QCheckBox>(BalleF, "TraceBCheck"), Qt::LeftButton);
    Clic(BalleF, "FinBout");
    QTest::keyClick(BalleF, Qt::Key_M, Qt::ControlModifier);
    TMesure* mesure = BalleF->Mesure();
    ASSERT_TRUE(mesure->Actif());
    EXPECT_TRUE(Controle<QAction>(BalleF, "MesurerItem")->isChecked());

    // Released a few pixels off crosses 5 and 10: both ends snap.
    Tire(canevas, Croix(5) + QPoint(2, 1), Croix(10) + QPoint(3, -2));
    // 6.9595 m in 0.25 s: 6,96 ÷ 0,25 gives the 27,8 shown.
    EXPECT_EQ(mesure->Texte(), QStringLiteral("d = 6,96 m   Δt = 0,25 s   v = 27,8 m/s"));
    EXPECT_EQ(QPoint(int(mesure->Fin().X), int(mesure->Fin().Y)), Croix(10));
    // With the points' names shown, the read-out names the point measured.
    Controle<QAction>(BalleF, "NomsItem")->trigger();
    Tire(canevas, Croix(5), Croix(10));
    EXPECT_EQ(mesure->Texte(), QStringLiteral("B : d = 6,96 m   Δt = 0,25 s   v = 27,8 m/s"));
    Controle<QAction>(BalleF, "NomsItem")->trigger();

    // The line is on the screen, never in the image that is copied, saved and printed.
    const QPoint milieu = (Croix(5) + Croix(10)) / 2;
    SauveArtefact(canevas->grab().toImage(), QStringLiteral("mesure-projectile.png"));
    EXPECT_TRUE(TraitPres(canevas->grab().toImage(), milieu));
    EXPECT_FALSE(TraitPres(BalleF->ImageBmp(), milieu));

    // A new press starts another: in empty space, a length at the scale and no speed.
    const QPoint de(150, 30), a2(210, 30);
    Tire(canevas, de, a2);
    const double longueur = 60 * BalleF->Echelle().Valeur / 1000.0;
    EXPECT_EQ(mesure->Texte(), QStringLiteral("d = ") + QString::fromStdString(EcritNombre(longueur, 1)) +
                                   QStringLiteral(" m"));
    EXPECT_FALSE(TraitPres(canevas->grab().toImage(), milieu)) << "one measurement at a time";
    EXPECT_TRUE(TraitPres(canevas->grab().toImage(), QPoint(180, 30)));

    // Escape turns the tool off and takes the line away.
    QTest::keyClick(BalleF, Qt::Key_Escape);
    EXPECT_FALSE(mesure->Actif());
    EXPECT_FALSE(Controle<QAction>(BalleF, "MesurerItem")->isChecked());
    EXPECT_FALSE(TraitPres(canevas->grab().toImage(), QPoint(180, 30)));
}

// After a turn, the marker at image 41 lies on cross 1: a drag from it to
// cross 7 is six intervals of the default 0,045 s, not thirty-four.
TEST_F(MesureTest, OnTheDiskAfterATurnTheMarkerCountsAsCrossOne)
{
    OuvreActive(DisqueF);
    QWidget* canevas = Controle(DisqueF, "Canevas");
    QTest::mouseClick(Controle<QCheckBox>(DisqueF, "TraceACheck"), Qt::LeftButton);
    Clic(DisqueF, "FinBout");
    ASSERT_EQ(DisqueF->Lecture().NumImage, 41);
    QTest::keyClick(DisqueF, Qt::Key_M, Qt::ControlModifier);
    auto a = [](int image) {
        const TPointLog& p = DisqueF->Tables().TrajA[static_cast<std::size_t>(image)];
        return QPoint(DisqueF->Echelle().EnPixels(p.X), DisqueF->Echelle().EnPixels(p.Y));
    };
    ASSERT_EQ(a(41), a(1));
    TMesure* mesure = DisqueF->Mesure();
    Tire(canevas, a(41) + QPoint(1, 2), a(7) + QPoint(-2, 1));
    EXPECT_EQ(mesure->Texte(), QStringLiteral("d = 8,6 cm   Δt = 0,27 s   v = 31,9 cm/s = 0,319 m/s"));
    // And back: cross 39 is two intervals before the marker.
    Tire(canevas, a(39), a(41) + QPoint(-1, -1));
    EXPECT_TRUE(mesure->Texte().contains(QStringLiteral("Δt = 0,09 s"))) << mesure->Texte().toStdString();
}

TEST_F(MesureTest, AResizeOrANewInputClearsTheMeasurement)
{
    OuvreActive(BalleF);
    QWidget* canevas = Controle(BalleF, "Canevas");
    TMesure* mesure = BalleF->Mesure();
    QTest::keyClick(BalleF, Qt::Key_M, Qt::ControlModifier);
    Tire(canevas, QPoint(150, 30), QPoint(210, 40));
    ASSERT_TRUE(mesure->Montre());
    BalleF->resize(BalleF->width() + 40, BalleF->height() + 20);
    EXPECT_FALSE(mesure->Montre());
    EXPECT_TRUE(mesure->Actif()) << "the tool stays on";

    Tire(canevas, QPoint(150, 30), QPoint(210, 40));
    ASSERT_TRUE(mesure->Montre());
    BalleF->V0SpinUpClick();
    EXPECT_FALSE(mesure->Montre());
    // A second Ctrl+M turns it off.
    QTest::keyClick(BalleF, Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(mesure->Actif());
}

TEST_F(MesureTest, TheFreeFallsCursorLineWaitsWhileTheToolMeasures)
{
    OuvreActive(ChuteF);
    QWidget* canevas = Controle(ChuteF, "Canevas");
    QTest::mouseClick(canevas, Qt::LeftButton, {}, QPoint(100, 120));
    ASSERT_EQ(ChuteF->CurseurY(), 120);
    QTest::keyClick(ChuteF, Qt::Key_M, Qt::ControlModifier);
    Tire(canevas, QPoint(60, 50), QPoint(60, 150));
    EXPECT_EQ(ChuteF->CurseurY(), 120) << "a drag only measures";
    EXPECT_TRUE(ChuteF->Mesure()->Texte().endsWith(QStringLiteral(" cm")));
    // Both show at once.
    const QImage ecran = canevas->grab().toImage();
    EXPECT_TRUE(TraitPres(ecran, QPoint(ChuteF->LargeurCanevas() - 4, 120)));
    EXPECT_TRUE(TraitPres(ecran, QPoint(60, 100)));
    QTest::keyClick(ChuteF, Qt::Key_Escape);
    QTest::mouseClick(canevas, Qt::LeftButton, {}, QPoint(100, 140));
    EXPECT_EQ(ChuteF->CurseurY(), 140) << "the cursor line comes back with the tool off";
}

// The positions the tool snaps onto are where each module draws its crosses
// and markers, in the point's trace colour.
TEST_F(MesureTest, EveryModuleSnapsOntoThePositionsItDraws)
{
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        OuvreActive(f);
        for (const char* boite : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
            if (auto* b = f->findChild<QCheckBox*>(QLatin1String(boite)); b && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
        for (int i = 0; i < 12; ++i)
            Clic(f, "AvantBout");
        const std::vector<TMarqueEcran> marques = f->Mesure()->Marques();
        ASSERT_GT(marques.size(), 3u);
        // The table holds the points traced: a module's one point is its first.
        const uint8_t points = f->Description().Points;
        const bool unSeul = std::popcount(points) == 1;
        const TTableauPositions t = f->Mesure()->Tableau();
        int vues = 0, dedans = 0;
        for (const TMarqueEcran& m : marques) {
            EXPECT_LT(m.Ligne, int(t.Lignes.size()));
            if (!QRect(4, 4, f->LargeurCanevas() - 8, f->HauteurCanevas() - 8).contains(int(m.X), int(m.Y)))
                continue;  // a cross cut by the frame
            ++dedans;
            const std::array couleurs{Settings.clTraceA, Settings.clTraceB, Settings.clTraceC};
            const auto point = static_cast<std::size_t>(unSeul ? std::countr_zero(points) : m.Point);
            const TColor couleur = couleurs[point];
            const QPoint p(int(m.X), int(m.Y));
            // The middle and four points of a cross's arms, or of a dot.
            bool trouve = true;
            for (const QPoint& d : {QPoint(0, 0), QPoint(0, -3), QPoint(0, 3), QPoint(-3, 0), QPoint(3, 0)})
                trouve = trouve && PixelDe(f->ImageBmp(), p.x() + d.x(), p.y() + d.y()) == couleur;
            vues += trouve;
        }
        // A cross may lie under another point's marker: nearly all show.
        EXPECT_GE(vues * 10, dedans * 9) << vues << " of " << dedans;
        f->close();
    }
}
