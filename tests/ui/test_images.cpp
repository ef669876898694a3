// What the wheel and disk windows draw, read from their composed bitmaps
// at the design size (a canvas 467 pixels wide).
#include <QCheckBox>
#include <QTest>

#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "modules/disque/DessinDisque.h"
#include "modules/disque/Disqueu.h"
#include "modules/framework/Dessin.h"
#include "modules/roue/DessinRoue.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "settings/Placement.h"
#include "settings/Settings.h"

class ImagesTest : public FormesTest {
protected:
    void OuvreConception(TModuleF* f)
    {
        Ouvre(f);
        f->resize(477, 328);  // the design's client size
        f->DessineImage();
    }
};

TEST_F(ImagesTest, WheelAtTheDesignSize)
{
    Demarre();
    OuvreConception(RoueF);
    ASSERT_EQ(RoueF->LargeurCanevas(), 467);
    EXPECT_EQ(RoueF->Echelle().Valeur, 64);
    EXPECT_EQ(RoueF->RayonPx(), 31);
    const QImage& im = RoueF->ImageBmp();
    EXPECT_TRUE(PixelsAttendus(im, {
        {300, 0, Settings.clCadre, "frame, top"},
        {466, 200, Settings.clCadre, "frame, right"},
        {0, 125, Settings.clTraceC, "hub marker at image 1"},
        {0, 93, Settings.clTraceA, "A at the top of the wheel"},
        {0, 140, Settings.clTraceB, "B below the hub"},
        {20, 110, Settings.clObjet, "the wheel's disc"},
        {60, 125, Settings.clFond, "beyond the rim"},
        {100, 155, Settings.clFond, "above the ground"},
        {100, 156, Settings.clTexte, "ground, top edge"},
        {100, 186, Settings.clTexte, "ground, bottom edge"},
        {100, 187, Settings.clFond, "below the ground"},
        {4, 170, Settings.clFond, "5 px in from the left"},
        {5, 170, Settings.clTexte, "ground, left edge"},
        {461, 170, Settings.clTexte, "ground, right edge"},
    }));
    // The hatch: only the brush colour and the background inside the band.
    int hachures = 0;
    for (int x = 10; x < 450; ++x) {
        const TColor p = PixelDe(im, x, 170);
        EXPECT_TRUE(p == Settings.clContour || p == Settings.clFond) << x;
        hachures += p == Settings.clContour;
    }
    EXPECT_GT(hachures, 40);
}

TEST_F(ImagesTest, WheelTracesAtTheLastImage)
{
    Demarre();
    OuvreConception(RoueF);
    for (const char* boite : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
        Clic(RoueF, boite);
    Clic(RoueF, "FinBout");
    const QImage& im = RoueF->ImageBmp();
    SauveArtefact(im, QStringLiteral("roue-traces.png"));
    // C's crosses: a straight row along the hub's line; A's come down near the ground.
    int croixC = 0;
    int basA = 0;
    for (int x = 0; x < im.width(); ++x) {
        croixC += PixelDe(im, x, 125) == Settings.clTraceC;
        for (int y = 0; y < im.height(); ++y)
            if (PixelDe(im, x, y) == Settings.clTraceA)
                basA = std::max(basA, y);
        for (int y : {100, 150})
            EXPECT_NE(PixelDe(im, x, y), Settings.clTraceB) << "B stays between rows 109 and 140, x " << x;
    }
    EXPECT_GT(croixC, 300);
    EXPECT_GE(basA, 155);
    EXPECT_LE(basA, 159);  // 9978 / 64 = 155, plus the arm of the cross
}

TEST_F(ImagesTest, DiskAtTheDesignSize)
{
    Demarre();
    OuvreConception(DisqueF);
    ASSERT_EQ(DisqueF->LargeurCanevas(), 467);
    EXPECT_EQ(DisqueF->RayonPx(), 93);
    const QImage& im = DisqueF->ImageBmp();
    EXPECT_TRUE(PixelsAttendus(im, {
        {234, 125, Settings.clTraceC, "C at the centre"},
        {323, 125, Settings.clTraceA, "A at 3 o'clock"},
        {234, 78, Settings.clTraceB, "B at 12 o'clock"},
        {194, 165, Settings.clObjet, "the disk"},
        {234, 217, Settings.clCadre, "the rim's lower half, redrawn"},
        {234, 32, Settings.clContour, "the rim's upper half, as drawn"},
        {234, 20, Settings.clFond, "outside the disk"},
    }));
    SauveArtefact(im, QStringLiteral("disque.png"));
}

TEST_F(ImagesTest, LayoutLimits)
{
    Demarre();
    Ouvre(RoueF);
    struct Cas {
        QSize demande, obtenu;
    } cas[] = {{{300, 200}, {400, 300}}, {{400, 500}, {400, 400}}, {{800, 300}, {800, 300}}, {{600, 700}, {600, 600}}};
    // Outer sizes: the frame counts.
    const QSize cadre = RoueF->frameGeometry().size() - RoueF->size();
    for (const Cas& c : cas) {
        FixeTailleExterieure(RoueF, c.demande.width(), c.demande.height());
        EXPECT_EQ(RoueF->frameGeometry().size(), c.obtenu) << c.demande.width() << "x" << c.demande.height();
        EXPECT_EQ(RoueF->LargeurCanevas(), c.obtenu.width() - cadre.width() - 10);
        EXPECT_EQ(RoueF->HauteurCanevas(), c.obtenu.height() - cadre.height() - 80);
        EXPECT_EQ(RoueF->ImageBmp().size(), QSize(RoueF->LargeurCanevas(), RoueF->HauteurCanevas()));
    }
    RoueF->resize(610, 400);  // a canvas 600 pixels wide
    EXPECT_EQ(RoueF->Echelle().Valeur, 50);
    EXPECT_EQ(RoueF->RayonPx(), 40);
}

// A frame restores only what the last one drew: after any sequence of
// actions the image must be the one a whole copy of the background gives.
TEST_F(ImagesTest, EachFrameEqualsOneComposedFromTheWholeBackground)
{
    Demarre();
    Settings.Ips = 30000;  // the ticks below are the test's own
    for (TModuleF* f : {static_cast<TModuleF*>(RoueF), static_cast<TModuleF*>(DisqueF)}) {
        auto scenario = [&](bool entier) {
            Settings.LockFlag = false;  // both runs start alike: Ctrl+V below turns it on
            Ouvre(f);
            f->resize(700, 400);
            QList<QImage> images;
            auto releve = [&] {
                if (entier)
                    f->DessineFond();  // the next composition copies the whole background
                f->ComposeImage();
                images << f->ImageBmp().copy();
            };
            const std::function<void()> actions[] = {
                [&] { Clic(f, "TraceACheck"); },
                [&] { Clic(f, "PlayBout"); },
                [&] { f->PlayTimerTimer(); },
                [&] { Clic(f, "TraceBCheck"); },
                [&] { f->PlayTimerTimer(); },
                [&] { Clic(f, "FinBout"); },
                [&] { Clic(f, "TraceCCheck"); },
                [&] { Clic(f, "ArriereBout"); },
                [&] { Clic(f, "TraceACheck"); },
                [&] { Clic(f, "DebutBout"); },
                [&] { f->resize(520, 380); },
                [&] { Clic(f, "AvantBout"); },
                [&] { f->FormKeyDown(Qt::Key_V, Qt::ControlModifier); },
                [&] { Clic(f, "FinBout"); },
            };
            for (const auto& action : actions) {
                action();
                releve();
            }
            f->close();
            return images;
        };
        const QList<QImage> parFrames = scenario(false);
        const QList<QImage> entieres = scenario(true);
        ASSERT_EQ(parFrames.size(), entieres.size());
        for (int i = 0; i < parFrames.size(); ++i)
            EXPECT_TRUE(parFrames[i] == entieres[i]) << f->objectName().toStdString() << ", step " << i;
    }
}

// A picture is a function of the module's tables, its scale and the view:
// drawn without any window, from a view made by hand, it is the window's image.
TEST_F(ImagesTest, APictureIsDrawnFromTheModelAlone)
{
    Demarre();
    struct Cas {
        TModuleF* fenetre;
        std::function<void(TCanvas&, const TEchelle&, const TVue&)> fond, mobiles;
    } cas[] = {
        {RoueF, [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineFondRoue(c, e, v); },
         [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesRoue(c, RoueF->Tables(), e, v); }},
        {DisqueF, [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineFondDisque(c, DisqueF->Tables(), e, v); },
         [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesDisque(c, DisqueF->Tables(), e, v); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre->objectName().toStdString());
        OuvreConception(c.fenetre);
        Clic(c.fenetre, "TraceACheck");
        Clic(c.fenetre, "TraceBCheck");
        for (int i = 0; i < 7; ++i)
            Clic(c.fenetre, "AvantBout");
        const int16_t image = c.fenetre->Lecture().NumImage;
        ASSERT_GT(image, 7);

        TVue vue;
        vue.NumImage = image;
        vue.PlayFlags = Flag::TraceA | Flag::TraceB | (c.fenetre == DisqueF ? Flag::Loop : 0);
        vue.Largeur = 467;
        vue.Hauteur = 248;
        vue.Couleurs = CouleursDe(Settings);
        const TEchelle echelle{64};
        TBitmap fond = NouveauBitmap(467, 248);
        TBitmap dessin = NouveauBitmap(467, 248);
        {
            TCanvas f(&fond);
            DessineCadre(f, vue);
            c.fond(f, echelle, vue);
        }
        TCanvas d(&dessin);
        d.Draw(0, 0, fond);
        c.mobiles(d, echelle, vue);
        EXPECT_TRUE(dessin == c.fenetre->ImageBmp());
        c.fenetre->close();
    }
}
