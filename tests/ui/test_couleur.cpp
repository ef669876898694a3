// The colour chooser: preselection, how each way of closing answers, the
// selection moved by keys and clicks, the grid and its crawling frame on pixels.
#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "Formes.h"
#include "Outils.h"
#include "platform/Aide.h"
#include "platform/Couleurs.h"
#include "settings/CouleurU.h"
#include "settings/Palette.h"

namespace {
constexpr TColor Gris = RGBCouleur(128, 128, 128), Bleu = RGBCouleur(0, 0, 255), Noir = RGBCouleur(0, 0, 0);

// The round trip through QColor turns the button face into a plain colour that can be compared
// with a pixel read from an image.
TColor Face()
{
    return DepuisQColor(VersQColor(clBtnFace));
}
}  // namespace

class CouleurTest : public ::testing::Test {
protected:
    void SetUp() override { CouleurF = new TCouleurF; }
    // The help is closed too, since a test may have opened it from the chooser. The global pointer
    // is cleared so that it does not outlive its form.
    void TearDown() override
    {
        Aide().Ferme();
        delete CouleurF;
        CouleurF = nullptr;
    }
    // ChoisitCouleur on a colour, with `dedans` run once the chooser shows (it must close it).
    static TColor Choisit(TColor couleur, std::function<void()> dedans)
    {
        // Has to be set up before ChoisitCouleur, which does not return until the chooser closes.
        // The action is captured by value because it runs later, from inside that call.
        RepondModal([dedans](QWidget* modal) {
            EXPECT_EQ(modal, CouleurF);
            EXPECT_TRUE(CouleurF->PointiTimer.isActive());
            dedans();
            // An action that failed to close the chooser would leave the modal call waiting, so
            // this notes the failure and closes it.
            if (CouleurF->isVisible()) {
                ADD_FAILURE() << "the chooser is still open";
                CouleurF->reject();
            }
        });
        return ChoisitCouleur(couleur);
    }
};

TEST_F(CouleurTest, EachWayOfClosingAnswers)
{
    using Action = std::function<void()>;
    const Action annul = [] { Clic(CouleurF, "AnnulBout"); };
    const Action echap = [] { QTest::keyClick(CouleurF, Qt::Key_Escape); };
    const Action caseFermeture = [] { CouleurF->close(); };
    const Action ok = [] { Clic(CouleurF, "OkBout"); };
    const Action entree = [] { QTest::keyClick(CouleurF, Qt::Key_Return); };
    constexpr TColor Retouchee = RGBCouleur(18, 52, 86);  // from a hand-edited settings file
    // The colour passed in, the swatch it must preselect, the keys to press, the way to close and
    // the colour expected back. Swatches are numbered from 1, eight to a row: from 5, Down leads
    // to 13 and Left to 12. Giving up returns the colour passed in even after a move. Ok returns
    // the selected swatch, so an unlisted colour becomes the grey of swatch 1.
    struct Cas {
        TColor entree;
        int preselection;
        std::vector<Qt::Key> touches;
        Action ferme;
        TColor rendue;
        const char* quoi;
    } cas[] = {
        {Bleu, 5, {}, annul, Bleu, "blue, Annuler"},
        {Bleu, 5, {Qt::Key_Right}, echap, Bleu, "blue, moved, Escape"},
        {Bleu, 5, {Qt::Key_Down}, caseFermeture, Bleu, "blue, moved, close box"},
        {Bleu, 5, {}, ok, Bleu, "blue, Ok"},
        {Bleu, 5, {Qt::Key_Down, Qt::Key_Left}, entree, RGBCouleur(128, 128, 0), "down to navy, left to olive, Enter"},
        {Bleu, 5, {Qt::Key_Up, Qt::Key_Right}, ok, RGBCouleur(255, 0, 255), "up does nothing, right to fuchsia"},
        {Retouchee, 1, {}, annul, Retouchee, "a colour not of the sixteen, Annuler"},
        {Retouchee, 1, {Qt::Key_Right}, echap, Retouchee, "not of the sixteen, moved, Escape"},
        {Retouchee, 1, {}, ok, Gris, "not of the sixteen, Ok: grey"},
    };
    for (const Cas& c : cas) {
        int vue = 0;
        const TColor rendue = Choisit(c.entree, [&] {
            // Read before the keys are sent, because they move the selection.
            vue = CouleurF->Selection();
            for (Qt::Key t : c.touches)
                QTest::keyClick(CouleurF, t);
            c.ferme();
        });
        EXPECT_EQ(vue, c.preselection) << c.quoi;
        EXPECT_EQ(rendue, c.rendue) << c.quoi;
        // Closed: the timer stops and the bitmaps go.
        EXPECT_FALSE(CouleurF->PointiTimer.isActive()) << c.quoi;
        EXPECT_TRUE(CouleurF->ImagePalette().isNull()) << c.quoi;
    }
}

TEST_F(CouleurTest, AClickBetweenSwatchesSelectsTheSwatchOfItsCell)
{
    const TColor rendue = Choisit(Bleu, [] {
        QWidget* grille = Controle(CouleurF, "zAffiche");
        // Right of swatch 3, just below the middle of the grid: the cell of swatch 11.
        QTest::mouseClick(grille, Qt::LeftButton, {}, QPoint(3 * 28 - 2, 29));
        // The point 82, 29 is in column 82 / 28 = 2 and row 29 / 28 = 1, counted from 0, hence 8 +
        // 2 + 1 = 11. It lies in the margin, as a swatch covers 3 to 24 of its cell: the whole
        // cell answers, not just the colour.
        EXPECT_EQ(CouleurF->Selection(), 11);
        QTest::mouseClick(grille, Qt::RightButton, {}, QPoint(1, 1));
        EXPECT_EQ(CouleurF->Selection(), 1) << "any button";
        // Selects 11 again after the right click moved the selection to 1, so that Enter returns
        // the green of swatch 11.
        QTest::mouseClick(grille, Qt::LeftButton, {}, QPoint(3 * 28 - 2, 29));
        QTest::keyClick(CouleurF, Qt::Key_Return);
    });
    EXPECT_EQ(rendue, RGBCouleur(0, 128, 0));
}

TEST_F(CouleurTest, GridAndTheFrameThatCrawlsEveryThreeHundredMilliseconds)
{
    Choisit(Bleu, [] {
        // A failed ASSERT leaves this function alone; Choisit then finds the chooser still open
        // and closes it, so the modal call ends.
        ASSERT_EQ(CouleurF->LargeurCase(), 28);
        ASSERT_EQ(CouleurF->HauteurCase(), 28);
        const QImage& palette = CouleurF->ImagePalette();
        // Eight columns by two rows of 28-pixel cells.
        ASSERT_EQ(palette.size(), QSize(224, 56));
        for (int i = 1; i <= NbCouleursPalette; ++i) {
            const int x0 = 28 * ColonneDe(i), y0 = 28 * RangeeDe(i);
            EXPECT_TRUE(PixelsAttendus(palette, {
                {x0 + 14, y0 + 14, CouleurPalette(i), "inside"},
                {x0 + 3, y0 + 14, Gris, "left edge, sunken"},
                {x0 + 14, y0 + 3, Gris, "top edge, sunken"},
                {x0 + 24, y0 + 14, Noir, "right edge"},
                {x0 + 14, y0 + 24, Noir, "bottom edge"},
                {x0 + 3, y0 + 24, Noir, "the grey edge stops short of the bottom"},
                {x0 + 2, y0 + 14, Face(), "margin"},
                {x0 + 14, y0 + 25, Face(), "margin below"},
            })) << "swatch " << i;
        }

        // The frame around swatch 5, one pixel inside its cell: dots and gaps in
        // the two colours, swapped at every tick; nothing else differs from the grid.
        const int x = 28 * 4, y = 0;
        // The phase and the image are read afresh at each call, because a tick changes both.
        auto verifie = [&](const char* quand) {
            const QImage& travail = CouleurF->ImageTravail();
            const TColor point = CouleurF->PhaseCadre() ? Face() : Noir;
            const TColor trou = CouleurF->PhaseCadre() ? Noir : Face();
            for (int px = 0; px < travail.width(); ++px)
                for (int py = 0; py < travail.height(); ++py) {
                    // The outline of a square from 1 to 27 inside the cell: within those limits,
                    // and on one of the four sides. Pixels elsewhere must match the grid
                    // untouched.
                    const bool cadre = px >= x + 1 && px <= x + 27 && py >= y + 1 && py <= y + 27 &&
                                       (px == x + 1 || px == x + 27 || py == y + 1 || py == y + 27);
                    if (!cadre) {
                        ASSERT_EQ(PixelDe(travail, px, py), PixelDe(palette, px, py)) << quand << px << "," << py;
                    }
                }
            // Stops before the corner at x + 27, where the top side meets the right one.
            for (int k = 0; k < 26; ++k)
                ASSERT_EQ(PixelDe(travail, x + 1 + k, y + 1), k % 2 == 0 ? point : trou) << quand << " top " << k;
        };
        ASSERT_TRUE(QTest::qWaitFor([] { return !CouleurF->ImageTravail().isNull(); }));
        QSignalSpy tic(&CouleurF->PointiTimer, &QTimer::timeout);
        // Waits for a tick before starting the clock, so that the time measured next runs from one
        // tick to another and not from some point in between.
        ASSERT_TRUE(tic.wait(3000));
        verifie("after one tick ");
        const bool phase = CouleurF->PhaseCadre();
        const QRgb coin = CouleurF->ImageTravail().pixel(x + 1, y + 1);
        QElapsedTimer chrono;
        chrono.start();
        ASSERT_TRUE(tic.wait(3000));
        // A lower bound with 50 ms to spare, as a timer may fire a little early. There is no upper
        // bound, because a busy machine can make it late.
        EXPECT_GE(chrono.elapsed(), 250);
        EXPECT_EQ(CouleurF->PointiTimer.interval(), 300);
        EXPECT_NE(CouleurF->PhaseCadre(), phase);
        EXPECT_NE(CouleurF->ImageTravail().pixel(x + 1, y + 1), coin);
        verifie("after the next ");
        SauveArtefact(CouleurF->grab().toImage(), QStringLiteral("choix-couleur.png"));
        Clic(CouleurF, "AideBout");
        EXPECT_EQ(Aide().RubriqueAffichee(), QStringLiteral("Options"));
        CouleurF->reject();
    });
}
