// What the module windows draw, read from their composed bitmaps: the wheel
// and the disk at the design size (a canvas 467 pixels wide), every module
// drawn from its model alone and frame after frame.
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "modules/balle/Balleu.h"
#include "modules/balle/DessinBalle.h"
#include "modules/bloc/Blocu.h"
#include "modules/bloc/DessinBloc.h"
#include "modules/chute/Chuteu.h"
#include "modules/chute/DessinChute.h"
#include "modules/disque/DessinDisque.h"
#include "modules/disque/Disqueu.h"
#include "modules/framework/Dessin.h"
#include "modules/framework/Mesure.h"
#include "modules/framework/TableauF.h"
#include "modules/roue/DessinRoue.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "settings/Placement.h"
#include "settings/Settings.h"

class ImagesTest : public EcranTest {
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
    for (TModuleF* f : FenetresModules()) {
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
                [&] { ClicSiPresent(f, "TraceACheck"); },
                [&] { Clic(f, "PlayBout"); },
                [&] { f->PlayTimerTimer(); },
                [&] { ClicSiPresent(f, "TraceBCheck"); },
                [&] {  // the names on, as the menu shows it at each opening
                    auto* noms = f->findChild<QAction*>(QStringLiteral("NomsItem"));
                    noms->setChecked(false);
                    noms->trigger();
                },
                [&] { f->PlayTimerTimer(); },
                [&] { Clic(f, "FinBout"); },
                [&] { ClicSiPresent(f, "TraceCCheck"); },
                [&] { Clic(f, "ArriereBout"); },
                [&] { ClicSiPresent(f, "TraceACheck"); },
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

// The screen after a series of partial updates is what a whole repaint shows.
TEST_F(ImagesTest, TheScreenAfterPartialUpdatesIsAWholeRepaint)
{
    Demarre();
    EcranApresMisesAJourPartielles();
}

namespace {
// A module of the test's own whose moving parts write text: a label beside a
// disc, both going right. No footprint holds antialiased text, so each frame
// is composed whole and goes to the screen whole.
constexpr TDescriptionModule DescriptionTexte = {
    .Nom = "TexteF",
    .Titre = " Texte",
    .Largeur = 477,
    .Hauteur = 328,
    .Regle = TRegle::UneImageBornee,
    .Boucle = TBoucle::Absente,
    .Points = Points::B,
    .MotCleAide = "Texte",
    .NbImages = 12,
    .Echelle = [](int16_t, int16_t) { return int32_t{64}; },
};

class TTexteF : public TModuleF {
public:
    TTexteF() : TModuleF(DescriptionTexte) {}
    void Mobiles(TCanvas& c) { DessineMobiles(c); }

protected:
    void DessineMobiles(TCanvas& c) override
    {
        const int n = Lecture().NumImage, x = 20 + 30 * n;
        c.Pen.Color = 0;
        c.Brush.Color = RGBCouleur(200, 0, 0);
        c.Ellipse(x, 40, x + 25, 65);
        c.BkMode = TBkMode::Transparent;
        c.TextOut(x, 70, QStringLiteral("image %1").arg(n));
    }
};
}  // namespace

TEST_F(ImagesTest, MovingPartsThatWriteTextShowEachFrameWhole)
{
    Demarre();
    Settings.Ips = 30000;  // the ticks below are the test's own
    TTexteF f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.resize(760, 560);
    QApplication::processEvents();
    auto* canevas = Controle<TPaintBox>(&f, "Canevas");
    Clic(&f, "PlayBout");
    for (int i = 0; i < 6; ++i) {
        f.PlayTimerTimer();
        SCOPED_TRACE(f.Lecture().NumImage);
        TBitmap attendue = NouveauBitmap(f.FondBmp().width(), f.FondBmp().height());
        {
            TCanvas c(&attendue);
            c.Draw(0, 0, f.FondBmp());
            f.Mobiles(c);
        }
        EXPECT_TRUE(f.ImageBmp() == attendue) << "the last frame's label and disc are gone";
        const QImage partiel = EcranDuCanevas(&f);
        canevas->repaint();
        EXPECT_TRUE(partiel == EcranDuCanevas(&f)) << "the screen is a whole repaint";
    }
}

// A picture is a function of the module's tables, its scale and the view:
// drawn without any window, from a view made by hand, it is the window's image.
TEST_F(ImagesTest, APictureIsDrawnFromTheModelAlone)
{
    Demarre();
    // Every point the module traces, ticked.
    const struct {
        uint8_t point, flag;
        const char* boite;
    } traces[] = {{Points::A, Flag::TraceA, "TraceACheck"},
                  {Points::B, Flag::TraceB, "TraceBCheck"},
                  {Points::C, Flag::TraceC, "TraceCCheck"}};
    for (const TModule& m : Modules()) {
        const TDescriptionModule& description = *m.Description;
        SCOPED_TRACE(description.Nom);
        ASSERT_TRUE(m.Dessin && m.Dessin->Fond && m.Dessin->Mobiles) << "a module with no drawing of its own";
        TModuleF* fenetre = m.Forme();
        OuvreConception(fenetre);
        // The loop as the window opens.
        uint8_t flags = description.Boucle == TBoucle::Basse ? Flag::Loop : 0;
        for (const auto& t : traces)
            if (description.Points & t.point) {
                flags |= t.flag;
                Clic(fenetre, t.boite);
            }
        for (int i = 0; i < 7; ++i)
            Clic(fenetre, "AvantBout");
        const int16_t image = fenetre->Lecture().NumImage;
        ASSERT_GT(image, 7);

        TVue vue;
        vue.NumImage = image;
        vue.PlayFlags = flags;
        vue.Largeur = static_cast<int16_t>(fenetre->LargeurCanevas());
        vue.Hauteur = static_cast<int16_t>(fenetre->HauteurCanevas());
        vue.Couleurs = CouleursDe(Settings);
        // The description's rule where the picture's size alone sets the scale.
        const TEchelle echelle =
            description.Echelle ? TEchelle{description.Echelle(vue.Largeur, vue.Hauteur)} : fenetre->Echelle();
        TBitmap fond = NouveauBitmap(vue.Largeur, vue.Hauteur);
        TBitmap dessin = NouveauBitmap(vue.Largeur, vue.Hauteur);
        {
            TCanvas f(&fond);
            DessineCadre(f, vue);
            m.Dessin->Fond(f, echelle, vue);
        }
        TCanvas d(&dessin);
        d.Draw(0, 0, fond);
        m.Dessin->Mobiles(d, echelle, vue);
        EXPECT_TRUE(dessin == fenetre->ImageBmp());
        fenetre->close();
    }
}

// Seen from the bicycle: the hub stays at the picture's centre, A's crosses
// draw a circle round it, and the road's marks slide back under the wheel.
TEST_F(ImagesTest, WheelSeenFromTheBicycle)
{
    Demarre();
    OuvreConception(RoueF);
    RoueF->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(RoueF));
    EXPECT_TRUE(RoueF->VuRouteItem->isChecked()) << "the window opens seen from the road";
    const QImage routeImage1 = RoueF->ImageBmp().copy();

    // The right button on the real picture, then the menu's last item.
    QWidget* canevas = Controle(RoueF, "Canevas");
    const QPoint ici = canevas->mapTo(RoueF, QPoint(60, 50));
    QTest::mousePress(RoueF->windowHandle(), Qt::RightButton, {}, ici);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->actions().contains(RoueF->VuVeloItem));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(RoueF->VuVeloItem).center());
    QTest::mouseRelease(RoueF->windowHandle(), Qt::RightButton, {}, ici);
    EXPECT_TRUE(RoueF->VuVeloItem->isChecked());
    EXPECT_FALSE(RoueF->VuRouteItem->isChecked());
    EXPECT_EQ(RoueF->Referentiel(), TReferentielRoue::Velo);
    EXPECT_TRUE(
        RoueF->Legende().startsWith(QString::fromUtf8("Roue de bicyclette — vue depuis le vélo — image 1 sur 50")))
        << RoueF->Legende().toStdString();
    // The table follows: its header names the frame, the hub at x = 0, 35 cm up, at every row.
    QString repere;
    std::vector<double> moyeu;
    RepondModal([&](QWidget* m) {
        if (auto* t = qobject_cast<TTableauF*>(m)) {
            repere = t->RepereLab->text();
            for (const TLignePositions& l : t->Modele().Tableau().Lignes)
                moyeu.insert(moyeu.end(), {l.Valeurs[4], l.Valeurs[5]});
        }
        m->close();
    });
    RoueF->findChild<QAction*>(QStringLiteral("TableauItem"))->trigger();
    EXPECT_TRUE(repere.startsWith(QString::fromUtf8("Référentiel : vélo ; "))) << repere.toStdString();
    ASSERT_EQ(moyeu.size(), 100u);
    for (std::size_t i = 0; i < moyeu.size(); i += 2)
        EXPECT_TRUE(moyeu[i] == 0.0 && moyeu[i + 1] == 35.0) << "row " << i / 2 + 1;

    // Image 1: 15000 / 64 = 234, the hub's row 125; A on top, B below.
    const QImage velo1 = RoueF->ImageBmp().copy();
    EXPECT_TRUE(PixelsAttendus(velo1, {
        {234, 125, Settings.clTraceC, "the hub at the centre"},
        {234, 93, Settings.clTraceA, "A on top"},
        {234, 140, Settings.clTraceB, "B below the hub"},
        {12, 125, Settings.clFond, "nothing left where the road sees the hub"},
        {100, 156, Settings.clTexte, "ground, top edge"},
        {5, 170, Settings.clTexte, "ground, left edge"},
    }));

    // The road's mark under the hub: a stripe 192 / 64 = 3 pixels wide at the
    // hatch's slant, from column 234 of the rolling line (row 156), so on row
    // 170 at columns 248 to 250.
    EXPECT_TRUE(PixelsAttendus(velo1, {
        {247, 170, Settings.clFond, "left of the mark under the hub"},
        {248, 170, Settings.clContour, "the mark under the hub"},
        {250, 170, Settings.clContour, "the mark under the hub, its right side"},
        {251, 170, Settings.clFond, "right of the mark under the hub"},
    }));

    // Image 2: the hub has gone 598 / 64 = 9 pixels along the road; that mark goes 9 back
    // (every mark at every size: test_vue_velo.cpp).
    Clic(RoueF, "AvantBout");
    ASSERT_EQ(RoueF->Lecture().NumImage, 2);
    const QImage velo2 = RoueF->ImageBmp().copy();
    EXPECT_EQ(PixelDe(velo2, 234, 125), Settings.clTraceC) << "the hub stays";
    ASSERT_EQ(RoueF->Echelle().EnPixels(RoueF->Tables().TrajC[2].X), 9);
    EXPECT_TRUE(PixelsAttendus(velo2, {
        {238, 170, Settings.clFond, "left of the mark, 9 pixels back"},
        {239, 170, Settings.clContour, "the mark, 9 pixels back"},
        {241, 170, Settings.clContour, "the mark's right side, 9 pixels back"},
        {242, 170, Settings.clFond, "right of the mark, 9 pixels back"},
        {248, 170, Settings.clFond, "where the mark was"},
    }));
    EXPECT_NE(velo1.copy(0, 160, 467, 20), velo2.copy(0, 160, 467, 20)) << "the ground moves";

    // Every image with A's trace: its crosses lie on a circle of the radius round the hub.
    Clic(RoueF, "TraceACheck");
    Clic(RoueF, "FinBout");
    const QImage& im = RoueF->ImageBmp();
    SauveArtefact(im, QStringLiteral("roue-velo.png"));
    const TTablesRoue vues = VuesDuVelo(RoueF->Tables());
    const int r = RoueF->RayonPx();
    bool quadrants[4] = {};
    for (int i = 1; i <= NbImagesRoue; ++i) {
        const int x = RoueF->Echelle().EnPixels(vues.TrajA[i].X), y = RoueF->Echelle().EnPixels(vues.TrajA[i].Y);
        EXPECT_EQ(PixelDe(im, x, y), Settings.clTraceA) << "A's cross, image " << i;
        EXPECT_NEAR(std::hypot(x - 234, y - 125), r, 1.5) << "image " << i;
        quadrants[(x > 234 ? 1 : 0) + (y > 125 ? 2 : 0)] = true;
    }
    for (bool q : quadrants)
        EXPECT_TRUE(q) << "the crosses go all round";
    for (int y = 0; y < im.height(); ++y) {
        for (int x = 0; x < im.width(); ++x) {
            if (PixelDe(im, x, y) == Settings.clTraceA) {
                ASSERT_LE(std::abs(std::hypot(x - 234, y - 125) - r), 6.0)
                    << "a pixel of A off the circle: " << x << ", " << y;
            }
        }
    }

    // Back to the road: the picture as designed; a new showing starts from the road.
    Clic(RoueF, "DebutBout");
    Clic(RoueF, "TraceACheck");
    RoueF->VuRouteItem->trigger();
    EXPECT_EQ(RoueF->ImageBmp(), routeImage1);
    EXPECT_TRUE(RoueF->Legende().startsWith(QString::fromUtf8("Roue de bicyclette — image 1 sur 50")));
    RoueF->VuVeloItem->trigger();
    RoueF->close();
    Ouvre(RoueF);
    EXPECT_TRUE(RoueF->VuRouteItem->isChecked());
    EXPECT_EQ(RoueF->Referentiel(), TReferentielRoue::Route);
}
