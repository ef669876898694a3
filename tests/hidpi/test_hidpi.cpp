// The pictures on a screen of device pixel ratio 2: drawn at its resolution,
// with the geometry in logical pixels of ratio 1. Run with QT_SCALE_FACTOR=2,
// which Qt reads once, at start.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "AnimationLue.h"
#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "TableauxModules.h"
#include "accessory/AboutU.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "modules/disque/Disqueu.h"
#include "modules/framework/Dessin.h"
#include "modules/framework/GraphiqueVitesse.h"
#include "modules/framework/TableauF.h"
#include "modules/roue/DessinRoue.h"
#include "modules/roue/Roue.h"
#include "modules/roue/Roueu.h"
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/Ressources.h"
#include "settings/Options.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

namespace {

// Every device pixel of logical pixel (x, y) of `image` (ratio 2) has the colour of (x, y) in `reference`.
bool BlocEgal(const QImage& image, const QImage& reference, int x, int y)
{
    const QRgb attendu = reference.pixel(x, y) | 0xFF000000u;
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            if ((image.pixel(2 * x + i, 2 * y + j) | 0xFF000000u) != attendu)
                return false;
    return true;
}

// Every aligned block of 2 x 2 device pixels is of one colour: a ratio-1 picture enlarged.
bool Double(const QImage& image)
{
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2)
            for (const QPoint p : {QPoint(x + 1, y), QPoint(x, y + 1), QPoint(x + 1, y + 1)})
                if (image.pixel(p) != image.pixel(x, y))
                    return false;
    return true;
}

}  // namespace

class HidpiTest : public EcranTest {
protected:
    void SetUp() override
    {
        EcranTest::SetUp();
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    }
    void OuvreRoue()
    {
        Demarre();
        Ouvre(RoueF);
        RoueF->resize(477, 328);  // a canvas 467 x 248
        RoueF->DessineImage();
    }
};

// The canvas's rules in blocks of 2 x 2 device pixels.
TEST_F(HidpiTest, CanvasRulesAtRatioTwo)
{
    TBitmap b = NouveauBitmap(20, 20, 2);
    ASSERT_EQ(b.size(), QSize(40, 40));
    ASSERT_EQ(b.deviceIndependentSize(), QSizeF(20, 20));
    const TColor noir = 0;
    TCanvas c(&b);
    EXPECT_EQ(c.Ratio(), 2);
    c.Pen.Color = noir;
    c.MoveTo(2, 3);
    c.LineTo(10, 3);
    EXPECT_EQ(c.Pixel(2, 3), noir);
    EXPECT_EQ(c.Pixel(10, 3), 16777215) << "the end is left out";
    EXPECT_EQ(PixelDe(b, 4, 6), noir);
    EXPECT_EQ(PixelDe(b, 5, 7), noir) << "a one-pixel line is two device pixels wide";
    EXPECT_EQ(PixelDe(b, 5, 8), 16777215);
    EXPECT_EQ(PixelDe(b, 5, 5), 16777215);
    EXPECT_EQ(PixelDe(b, 19, 7), noir);
    EXPECT_EQ(PixelDe(b, 20, 6), 16777215);

    // Slanted lines: P's whole block, nothing of Q's, and beyond P's block two
    // device pixels a column (a row when steep), traced at the device's resolution.
    struct Trait {
        QPoint p, q;
    };
    for (const Trait t : {Trait{{2, 10}, {8, 16}}, Trait{{12, 2}, {3, 5}}, Trait{{15, 18}, {17, 9}}}) {
        SCOPED_TRACE(testing::Message() << t.p.x() << "," << t.p.y() << " to " << t.q.x() << "," << t.q.y());
        TBitmap l = NouveauBitmap(20, 20, 2);
        TCanvas d(&l);
        d.Pen.Color = noir;
        d.MoveTo(t.p.x(), t.p.y());
        d.LineTo(t.q.x(), t.q.y());
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                EXPECT_EQ(PixelDe(l, 2 * t.p.x() + i, 2 * t.p.y() + j), noir);
                EXPECT_EQ(PixelDe(l, 2 * t.q.x() + i, 2 * t.q.y() + j), 16777215);
            }
        const bool enX = std::abs(t.q.x() - t.p.x()) >= std::abs(t.q.y() - t.p.y());
        for (int u = 0; u < 40; ++u) {
            int n = 0;
            for (int v = 0; v < 40; ++v)
                n += PixelDe(l, enX ? u : v, enX ? v : u) == noir;
            const int bloc = enX ? 2 * t.p.x() : 2 * t.p.y();
            if (u != bloc && u != bloc + 1) {
                EXPECT_TRUE(n == 0 || n == 2) << n << " at " << u;
            }
        }
    }

    // A dotted pen: every other logical pixel, each a whole block.
    c.Pen.Style = TPenStyle::Dot;
    c.BkMode = TBkMode::Transparent;
    c.MoveTo(0, 18);
    c.LineTo(9, 18);
    for (int x = 0; x < 10; ++x)
        for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            EXPECT_EQ(PixelDe(b, 2 * x + d.x(), 36 + d.y()), x % 2 == 0 && x < 9 ? noir : 16777215) << x;
    c.Pen.Style = TPenStyle::Solid;

    // A box leaves out its right two columns and bottom two rows; an ellipse stays in its box.
    TBitmap e = NouveauBitmap(20, 20, 2);
    TCanvas d(&e);
    d.Pen.Color = noir;
    d.Brush.Color = 255;
    d.Rectangle(1, 1, 5, 5);
    EXPECT_EQ(PixelDe(e, 9, 9), noir);
    EXPECT_EQ(PixelDe(e, 10, 9), 16777215);
    EXPECT_EQ(PixelDe(e, 4, 4), 255);
    d.Ellipse(6, 6, 16, 16);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if ((x < 12 || x >= 32 || y < 12 || y >= 32) && !QRect(2, 2, 8, 8).contains(x, y)) {
                ASSERT_EQ(PixelDe(e, x, y), 16777215) << x << "," << y;
            }
    EXPECT_EQ(PixelDe(e, 12, 21), noir) << "the middle row reaches the box's sides";
    EXPECT_EQ(PixelDe(e, 31, 21), noir);
    EXPECT_EQ(PixelDe(e, 22, 22), 255);
}

// The wheel at ratio 2 against the same picture drawn at ratio 1.
TEST_F(HidpiTest, TheWheelIsDrawnAtTheDevicesResolution)
{
    OuvreRoue();
    Clic(RoueF, "TraceACheck");
    Clic(RoueF, "TraceCCheck");
    Clic(RoueF, "FinBout");
    const QImage im = RoueF->ImageBmp().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(im.devicePixelRatio(), 2.0);
    SauveArtefact(im, QStringLiteral("roue-ratio-2.png"));
    ASSERT_EQ(RoueF->LargeurCanevas(), 467);
    EXPECT_EQ(im.size(), QSize(934, 496));

    TVue vue;
    vue.NumImage = RoueF->Lecture().NumImage;
    vue.PlayFlags = Flag::TraceA | Flag::TraceC;
    vue.Largeur = 467;
    vue.Hauteur = 248;
    vue.Couleurs = CouleursDe(Settings);
    TBitmap ref = NouveauBitmap(467, 248);
    {
        TCanvas c(&ref);
        DessineCadre(c, vue);
        DessineFondRoue(c, RoueF->Echelle(), vue);
        DessineMobilesRoue(c, RoueF->Tables(), RoueF->Echelle(), vue);
    }
    EXPECT_EQ(im.deviceIndependentSize(), QSizeF(ref.size())) << "the same logical geometry";

    // Sharp: no colour but the design's, so no blend at any edge.
    const std::set<TColor> couleurs{Settings.clFond,   Settings.clCadre,  Settings.clTexte,
                                    Settings.clContour, Settings.clObjet,  Settings.clTraceA,
                                    Settings.clTraceB,  Settings.clTraceC};
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            ASSERT_TRUE(couleurs.count(PixelDe(im, x, y))) << "a blended pixel at " << x << "," << y;

    // A one-pixel line is two device pixels wide (below the ground, where
    // neither the wheel nor its crosses go).
    EXPECT_TRUE(PixelsAttendus(im, {
        {600, 495, Settings.clCadre, "frame, bottom"},
        {600, 494, Settings.clCadre, "frame, bottom, second row"},
        {600, 493, Settings.clFond, "inside the frame"},
        {933, 440, Settings.clCadre, "frame, right"},
        {932, 440, Settings.clCadre, "frame, right, second column"},
        {931, 440, Settings.clFond, "inside the frame"},
        {600, 373, Settings.clTexte, "ground, bottom edge"},
        {600, 372, Settings.clTexte, "ground, bottom edge, first row"},
        {600, 374, Settings.clFond, "below the ground"},
    }));

    // Where the picture has no curve (everything but the wheel, its markers and
    // the hatch inside the ground), each 2 x 2 block is the ratio-1 pixel: the
    // frame, the ground's outline and the trace crosses.
    const QPoint moyeu(RoueF->Echelle().EnPixels(RoueF->Tables().TrajC[vue.NumImage].X),
                       RoueF->Echelle().EnPixels(RoueF->Tables().TrajC[vue.NumImage].Y));
    const int rayon = RoueF->RayonPx() + 6;
    const QRect roue(moyeu.x() - rayon, moyeu.y() - rayon, 2 * rayon + 1, 2 * rayon + 1);
    const QRect hachures(6, 157, 455, 29);
    int compares = 0;
    for (int y = 0; y < 248; ++y)
        for (int x = 0; x < 467; ++x)
            if (!roue.contains(x, y) && !hachures.contains(x, y)) {
                ASSERT_TRUE(BlocEgal(im, ref, x, y)) << x << "," << y;
                ++compares;
            }
    EXPECT_GT(compares, 467 * 248 / 2);

    // The hatch is traced at the device's resolution: each diagonal two device pixels a row.
    for (int y = 2 * 160; y < 2 * 184; y += 7) {
        int course = -1;  // from the first gap on
        for (int x = 2 * 10; x < 2 * 450; ++x) {
            if (PixelDe(im, x, y) != Settings.clContour) {
                EXPECT_TRUE(course <= 0 || course == 2) << "a hatch line " << course << " wide at " << x << "," << y;
                course = 0;
            } else if (course >= 0) {
                ++course;
            }
        }
    }
}

// The copy and the PNG file are the full-resolution picture.
TEST_F(HidpiTest, CopyAndSaveGiveTheDevicePixels)
{
    OuvreRoue();
    QApplication::clipboard()->clear();
    Clic(RoueF, "CopierBout");
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(934, 496));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("roue.png"));
    ASSERT_TRUE(RoueF->EnregistreImage(chemin));
    const QImage png(chemin);
    EXPECT_EQ(png.size(), QSize(2 * RoueF->LargeurCanevas(), 2 * RoueF->HauteurCanevas()));
    EXPECT_TRUE(png.convertToFormat(QImage::Format_RGB32) ==
                RoueF->ImageBmp().convertToFormat(QImage::Format_RGB32).copy());
}

// Every module's picture keeps its logical size and is drawn at ratio 2, the
// background (rulers, figures, logo) as the moving parts.
TEST_F(HidpiTest, EveryModulePictureHasTheScreensRatio)
{
    Demarre();
    for (const TModule& m : Modules()) {
        TModuleF* f = m.Forme();
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        Clic(f, "FinBout");
        const QImage& im = f->ImageBmp();
        EXPECT_EQ(im.devicePixelRatio(), 2.0);
        EXPECT_EQ(im.deviceIndependentSize(), QSizeF(f->LargeurCanevas(), f->HauteurCanevas()));
        EXPECT_EQ(f->FondBmp().devicePixelRatio(), 2.0);
        SauveArtefact(im, f->objectName() + QStringLiteral("-ratio-2.png"));
        f->close();
    }
}

// The toolbar glyphs, the logo and the home window's tile drawn at twice the size are the ones shown.
TEST_F(HidpiTest, GlyphsAndLogoAreTheirDrawingsAtTwiceTheSize)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=0\r\n");
    Demarre();
    EXPECT_EQ(MainF->Motif().devicePixelRatio(), 2.0);
    EXPECT_EQ(MainF->Motif().size(), QSize(380, 380));
    const QImage& logo = SplashF->Logo();
    EXPECT_EQ(logo.devicePixelRatio(), 2.0);
    EXPECT_EQ(logo.size(), QSize(250, 226));
    EXPECT_EQ(TailleLogique(logo), ChargeBitmap(QStringLiteral("LogoG")).size());

    Ouvre(RoueF);
    for (const char* nom : {"PlayBout", "DebutBout", "FinBout"}) {
        SCOPED_TRACE(nom);
        const auto* bouton = Controle<TSpeedButton>(RoueF, nom);
        EXPECT_EQ(bouton->iconSize(), QSize(20, 20)) << "the logical size";
        const QImage montre = bouton->icon().pixmap(bouton->iconSize(), 2.0).toImage();
        EXPECT_EQ(montre.size(), QSize(40, 40));
        EXPECT_EQ(bouton->icon().pixmap(bouton->iconSize(), 1.0).size(), QSize(20, 20));
        // Not the ratio-1 glyph enlarged: its slanted sides are drawn at this size.
        const QImage simple = bouton->icon().pixmap(bouton->iconSize(), 1.0).toImage();
        EXPECT_FALSE(montre.convertToFormat(QImage::Format_ARGB32) ==
                     simple.scaled(40, 40).convertToFormat(QImage::Format_ARGB32));
    }
    const QImage play = ChargeBitmap(QStringLiteral("glyphes/Play"), 2);
    EXPECT_TRUE(Controle<TSpeedButton>(RoueF, "PlayBout")->icon().pixmap(QSize(20, 20), 2.0).toImage().convertToFormat(
                    QImage::Format_ARGB32) == play.convertToFormat(QImage::Format_ARGB32));

    // Every glyph of the toolbars, the hand-drawn ones too, has its own drawing at this ratio.
    for (const char* nom : {"Debut", "Stop", "Arriere", "Play", "Avant", "Boucle", "Fin", "Close", "Aide", "Copier",
                            "Calc", "NoCurs"}) {
        SCOPED_TRACE(nom);
        const QString cle = QLatin1String(nom);  // a named key: the glyph outlives any temporary
        const TGlyphe& glyphe = Glyphe(cle);
        const QImage fine = ChargeBitmap(QStringLiteral("glyphes/") + QLatin1String(nom), 2);
        if (fine.devicePixelRatio() != 2.0) {
            ADD_FAILURE() << "no drawing at twice the size";
            continue;
        }
        EXPECT_EQ(fine.size(), 2 * glyphe.Taille);
        const QImage montre = glyphe.Icone.pixmap(glyphe.Taille, 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_TRUE(montre == fine.convertToFormat(QImage::Format_ARGB32)) << "the icon shows another picture";
        const QImage simple = glyphe.Icone.pixmap(glyphe.Taille, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(simple.size(), glyphe.Taille);
        // A square has no slant to draw finer: at twice the size it is itself doubled.
        if (qstrcmp(nom, "Stop") != 0) {
            EXPECT_FALSE(montre == simple.scaled(fine.size()).convertToFormat(QImage::Format_ARGB32)) << "pixel-doubled";
        }
    }
}

// The home window's bullets, its pointing hand and the tip's bulbs are their drawings at twice the size.
TEST_F(HidpiTest, SmallPicturesAreTheirDrawingsAtTwiceTheSize)
{
    Demarre();
    for (const QLabel* puce : {MainF->bgris, MainF->brouge, MainF->bbleu}) {
        SCOPED_TRACE(puce->objectName().toStdString());
        const QPixmap image = puce->pixmap();
        EXPECT_EQ(image.devicePixelRatio(), 2.0);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(13, 9));
        EXPECT_FALSE(Double(image.toImage()));
    }
    const QCursor main = MainF->Lanceurs.front().Ligne->cursor();
    EXPECT_EQ(main.shape(), Qt::BitmapCursor);
    EXPECT_EQ(main.hotSpot(), QPoint(0, 0));
    EXPECT_EQ(main.pixmap().devicePixelRatio(), 2.0);
    EXPECT_EQ(main.pixmap().size(), QSize(64, 64));
    EXPECT_FALSE(Double(main.pixmap().toImage()));

    for (bool allumee : {true, false}) {
        SCOPED_TRACE(allumee ? "lit" : "unlit");
        TipF->TipCroix->setChecked(allumee);
        const QImage boite = TipF->tipBox->grab().toImage();
        ASSERT_EQ(boite.devicePixelRatio(), 2.0);
        EXPECT_FALSE(Double(boite.copy(8, 8, 38, 34))) << "the bulb at 4, 4";
    }
}

// The frame restores only what the last one drew, in logical pixels that
// cover every device pixel written: the result is the whole-copy image.
TEST_F(HidpiTest, EachFrameEqualsOneComposedFromTheWholeBackground)
{
    Demarre();
    Settings.Ips = 30000;  // the ticks below are the test's own
    for (TModuleF* f : FenetresModules()) {
        auto scenario = [&](bool entier) {
            Ouvre(f);
            f->resize(700, 400);
            QList<QImage> images;
            const std::function<void()> actions[] = {
                [&] { ClicSiPresent(f, "TraceACheck"); }, [&] { Clic(f, "PlayBout"); }, [&] { f->PlayTimerTimer(); },
                [&] { ClicSiPresent(f, "TraceBCheck"); }, [&] { f->PlayTimerTimer(); }, [&] { Clic(f, "FinBout"); },
                [&] { Clic(f, "ArriereBout"); }, [&] { Clic(f, "DebutBout"); }, [&] { f->resize(520, 380); },
                [&] { Clic(f, "AvantBout"); },
            };
            for (const auto& action : actions) {
                action();
                if (entier)
                    f->DessineFond();  // the next composition copies the whole background
                f->ComposeImage();
                images << f->ImageBmp().copy();
            }
            f->close();
            return images;
        };
        const QList<QImage> parFrames = scenario(false);
        const QList<QImage> entieres = scenario(true);
        ASSERT_EQ(parFrames.size(), entieres.size());
        for (int i = 0; i < parFrames.size(); ++i) {
            EXPECT_EQ(parFrames[i].devicePixelRatio(), 2.0);
            EXPECT_TRUE(parFrames[i] == entieres[i]) << f->objectName().toStdString() << ", step " << i;
        }
    }
}

// The about box composes its screen at the device's resolution.
TEST_F(HidpiTest, TheAboutBoxIsComposedAtTheScreensRatio)
{
    Demarre();
    QImage ecran;
    RepondModal([&ecran](QWidget* boite) {
        ecran = AboutF->Ecran().copy();
        boite->close();
    });
    MainF->Aproposde1->trigger();
    ASSERT_FALSE(ecran.isNull());
    SauveArtefact(ecran, QStringLiteral("about-ratio-2.png"));
    EXPECT_EQ(ecran.devicePixelRatio(), 2.0);
    EXPECT_EQ(TailleLogique(ecran), QSize(382, 248));
}

// The speed graph's copy is drawn at the screen's resolution too.
TEST_F(HidpiTest, TheGraphsCopyHasTheDevicePixels)
{
    TTableauF f(QStringLiteral(" Roue de bicyclette"), "roue", Roue(), 1);
    f.show();
    f.Onglets->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QApplication::clipboard()->clear();
    Clic(&f, "CopierGraphiqueBout");
    const QImage copie = QApplication::clipboard()->image();
    EXPECT_EQ(copie.size(), f.Graphique->size() * 2);
}

// The picture in print colours is drawn at the same resolution as the window's.
TEST_F(HidpiTest, ThePrintColoursPictureHasTheWindowsResolution)
{
    OuvreRoue();
    TSettings impression = Settings;
    CouleursImpression(impression);
    const QImage image = RoueF->ImageEnCouleurs(CouleursDe(impression));
    EXPECT_EQ(image.size(), RoueF->ImageBmp().size());
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(PixelDe(image, 600, 1), impression.clCadre) << "the frame, two device pixels wide";
    QTemporaryDir dossier;
    EXPECT_TRUE(RoueF->ImprimePdf(dossier.filePath(QStringLiteral("roue.pdf")), true));
}

// The animation for a slide is the picture at its own size, each image drawn
// again at ratio 1, never the screen's bitmaps shrunk.
TEST_F(HidpiTest, TheAnimationIsThePictureAtItsLogicalSize)
{
    OuvreRoue();
    Clic(RoueF, "TraceACheck");
    QTemporaryDir dossier;
    EnregistreParLeMenu(RoueF, dossier.path(), QStringLiteral("roue.gif"));
    const TGifLu lu = LitGif(dossier.filePath(QStringLiteral("roue.gif")));
    TVue vue = RoueF->Vue();
    vue.NumImage = RoueF->Lecture().NbImages;
    EXPECT_EQ(lu.Taille, QSize(vue.Largeur, vue.Hauteur));
    TBitmap dessin = NouveauBitmap(vue.Largeur, vue.Hauteur);
    {
        TCanvas c(&dessin);
        DessineCadre(c, vue);
        DessinRoue.Fond(c, RoueF->Echelle(), vue);
        DessinRoue.Mobiles(c, RoueF->Echelle(), vue);
    }
    EXPECT_EQ(lu.Derniere, dessin);
}

// Playback's partial updates stay partial at ratio 2, and the screen after
// them is what a whole repaint shows.
TEST_F(HidpiTest, TheScreenAfterPartialUpdatesIsAWholeRepaint)
{
    Demarre();
    EcranApresMisesAJourPartielles();
}

// The options dialog's logo is its drawing at twice the size, its ground left
// out: at ratios 1.5 and 2 its mask was laid twice too large, which left grey
// discs, clipped. As the screen shows it, it is the ratio-1 logo enlarged, but
// for the finer drawing's smoothing. Run at 2 with the rest, and at 1.5 alone.
class LogoOptionsTest : public FormesTest {};

TEST_F(LogoOptionsTest, TheOptionsLogoIsItsDrawingAtTheScreensRatio)
{
    Demarre();
    OptionF->Classeur->setCurrentIndex(0);
    OptionF->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(OptionF));
    const QImage ecran = Controle(OptionF, "Logo")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    OptionF->reject();
    ASSERT_GT(qApp->devicePixelRatio(), 1.0) << "run with QT_SCALE_FACTOR=1.5 or 2";
    ASSERT_EQ(ecran.size(), (QSizeF(125, 113) * qApp->devicePixelRatio()).toSize());
    // The ratio-1 logo over the same ground, doubled.
    QImage simple = ChargeBitmap(QStringLiteral("LogoG")).convertToFormat(QImage::Format_RGB32);
    const QRgb fond = simple.pixel(0, 0), page = ecran.pixel(0, 0);
    for (int y = 0; y < simple.height(); ++y)
        for (int x = 0; x < simple.width(); ++x)
            if (simple.pixel(x, y) == fond)
                simple.setPixel(x, y, page);
    const QImage attendu = simple.scaled(ecran.size());
    int loin = 0;
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x) {
            const QColor a(ecran.pixel(x, y)), b(attendu.pixel(x, y));
            loin += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 120;
        }
    // The finer drawing's edges differ from the enlarged one's on about 5 % of
    // the pixels (Qt 6.4 and 6.8 smooth them apart); the misplaced mask left 31 %.
    EXPECT_LT(loin, ecran.width() * ecran.height() / 8) << "pixels far from the ratio-1 logo";
}
