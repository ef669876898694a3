// The wheel seen from the bicycle: the road moves back under the wheel at the
// hub's speed, read from the pixels of successive composed images, at the
// design size, maximised and at every scale in between; the picture names
// the view; playback, steps back and resizes compose and show it right.
#include <QApplication>
#include <QPaintEvent>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "modules/framework/Dessin.h"
#include "modules/roue/DessinRoue.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "settings/Settings.h"

namespace {

// The band of the ground inside its outline, in pixels (the outline's box is
// 5, EnPixels(10000), LargeurCanevas - 5, EnPixels(12000)).
struct TBande {
    int X0, X1, Y0, Y1;
};

TBande BandeDe(const TModuleF* f)
{
    const TEchelle& e = f->Echelle();
    return {6, f->LargeurCanevas() - 7, e.EnPixels(10000) + 1, e.EnPixels(12000) - 2};
}

// The left ends of the road's marks on row y of the band: the runs of the
// ground's colour, less those its sides cut.
std::vector<int> Marques(const QImage& im, const TBande& b, int y)
{
    std::vector<int> debuts;
    for (int x = b.X0; x <= b.X1;) {
        if (PixelDe(im, x, y) != Settings.clContour) {
            ++x;
            continue;
        }
        const int debut = x;
        while (x <= b.X1 && PixelDe(im, x, y) == Settings.clContour)
            ++x;
        if (debut > b.X0 && x <= b.X1)
            debuts.push_back(debut);
    }
    return debuts;
}

// How far the hub goes along the road, in pixels, from image n to image n + 1.
int Parcours(int n)
{
    const TEchelle& e = RoueF->Echelle();
    return e.EnPixels(RoueF->Tables().TrajC[n + 1].X) - e.EnPixels(RoueF->Tables().TrajC[n].X);
}

// From image n to image n + 1: each mark of the road, where the eye follows
// it (the nearest mark of the next image), has gone left by the hub's travel,
// give or take a pixel. An 8-pixel hatch fails it: slid back by 9 pixels, each
// of its lines is seen 1 pixel back. At least three marks are followed.
::testing::AssertionResult RouteRecule(const QImage& avant, const QImage& apres, int n)
{
    const TBande b = BandeDe(RoueF);
    const int y = (b.Y0 + b.Y1) / 2;
    const int parcours = Parcours(n);
    const std::vector<int> suivantes = Marques(apres, b, y);
    int suivies = 0;
    for (int q : Marques(avant, b, y)) {
        if (q - parcours - 1 <= b.X0 + 1)
            continue;  // it leaves the road on the left
        int plusProche = -1, ecart = 1 << 30;
        for (int p : suivantes)
            if (std::abs(p - q) < ecart)
                ecart = std::abs(p - q), plusProche = p;
        if (plusProche < 0)
            return ::testing::AssertionFailure() << "image " << n + 1 << ": no mark on row " << y;
        const int d = plusProche - q;
        if (std::abs(d + parcours) > 1)
            return ::testing::AssertionFailure()
                   << "image " << n << " to " << n + 1 << ": the mark at column " << q << " of row " << y
                   << " is seen moving by " << d << " pixels; the hub went " << parcours << " along the road";
        ++suivies;
    }
    if (suivies < 3)
        return ::testing::AssertionFailure() << "image " << n << ": only " << suivies << " marks on row " << y;
    return ::testing::AssertionSuccess();
}

// The picture of the view, drawn alone from the tables, the scale and the view.
TBitmap DessinDuVelo(const TVue& v)
{
    const TEchelle& e = RoueF->Echelle();
    TBitmap fond = NouveauBitmap(v.Largeur, v.Hauteur);
    {
        TCanvas f(&fond);
        DessineCadre(f, v);
        DessineFondVelo(f, e, v);
    }
    TBitmap image = NouveauBitmap(v.Largeur, v.Hauteur);
    TCanvas c(&image);
    c.Draw(0, 0, fond);
    DessineSolRoue(c, RoueF->Tables().TrajC[v.NumImage].X, e, v);
    DessineMobilesRoue(c, VuesDuVelo(RoueF->Tables()), e, v);
    return image;
}

// The view's name as the picture writes it, on the background alone.
TBitmap TitreSeul(const TVue& v)
{
    TBitmap image = NouveauBitmap(v.Largeur, v.Hauteur);
    image.fill(VersQColor(v.Couleurs.Fond));
    TCanvas c(&image);
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(8));
    c.TextColor = v.Couleurs.Texte;
    c.BkMode = TBkMode::Transparent;
    c.TextOut(7, 4, QString::fromUtf8("Vu depuis le vélo"));
    return image;
}

// A picture without the lines where the focused picture's ring lies on the
// screen only (TPaintBox::DessineAnneau: the box 2 pixels in).
QImage SansAnneau(QImage image)
{
    const QRect r = image.rect().adjusted(2, 2, -2, -2);  // a stroked box is a pixel larger
    for (int x = r.left(); x <= r.right(); ++x)
        image.setPixel(x, r.top(), 0), image.setPixel(x, r.bottom(), 0);
    for (int y = r.top(); y <= r.bottom(); ++y)
        image.setPixel(r.left(), y, 0), image.setPixel(r.right(), y, 0);
    return image;
}

// The paint events of a widget and the area they covered.
class TPeintures : public QObject {
public:
    explicit TPeintures(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (const QRect& r : static_cast<QPaintEvent*>(e)->region())
                Aire += int64_t(r.width()) * r.height();
        return false;
    }
    int64_t Aire = 0;
};

}  // namespace

class VueVeloTest : public EcranTest {
protected:
    // The wheel's window at a client size, seen from the bicycle, at image 1.
    void OuvreDuVelo(int largeur, int hauteur)
    {
        Ouvre(RoueF);
        RoueF->resize(largeur, hauteur);
        RoueF->VuVeloItem->trigger();
        ASSERT_EQ(RoueF->Referentiel(), TReferentielRoue::Velo);
        Clic(RoueF, "DebutBout");
        ASSERT_EQ(RoueF->Lecture().NumImage, 1);
    }

    // Every image to the next by the toolbar's step: the road goes back by the hub's travel.
    void ToutesLesImages()
    {
        for (int n = 1; n < NbImagesRoue; ++n) {
            const QImage avant = RoueF->ImageBmp().copy();
            Clic(RoueF, "AvantBout");
            ASSERT_EQ(RoueF->Lecture().NumImage, n + 1);
            EXPECT_TRUE(RouteRecule(avant, RoueF->ImageBmp(), n));
        }
    }
};

TEST_F(VueVeloTest, TheRoadMovesBackByTheHubsTravelAtTheDesignSize)
{
    Demarre();
    OuvreDuVelo(477, 328);
    ASSERT_EQ(RoueF->LargeurCanevas(), 467);
    ASSERT_EQ(RoueF->Echelle().Valeur, 64);
    SauveArtefact(RoueF->ImageBmp(), QStringLiteral("roue-velo-conception-1.png"));
    ToutesLesImages();
}

// Maximised on a 1920 x 1080 screen: the hub goes about 40 pixels an image,
// five times an 8-pixel hatch's spacing.
TEST_F(VueVeloTest, TheRoadMovesBackByTheHubsTravelMaximised)
{
    Demarre();
    OuvreDuVelo(1920, 1061);
    ASSERT_EQ(RoueF->LargeurCanevas(), 1910);
    ASSERT_EQ(RoueF->Echelle().Valeur, 15);
    ASSERT_EQ(Parcours(1), 39);
    SauveArtefact(RoueF->ImageBmp(), QStringLiteral("roue-velo-maximisee-1.png"));
    ToutesLesImages();
}

// Every scale a window can take, from the narrowest to maximised, the window
// in the design's proportions (a short one cuts the ground off).
TEST_F(VueVeloTest, TheRoadMovesBackByTheHubsTravelAtEverySize)
{
    Demarre();
    OuvreDuVelo(400, 300);
    int derniere = 0, echelles = 0;
    for (int largeur = 400; largeur <= 1920; largeur += 7) {
        RoueF->resize(largeur, largeur * 328 / 477);
        if (RoueF->Echelle().Valeur == derniere)
            continue;
        derniere = RoueF->Echelle().Valeur;
        ++echelles;
        SCOPED_TRACE(testing::Message() << "client width " << largeur << ", scale " << derniere);
        Clic(RoueF, "DebutBout");
        for (int n = 1; n < 6; ++n) {
            const QImage avant = RoueF->ImageBmp().copy();
            Clic(RoueF, "AvantBout");
            ASSERT_TRUE(RouteRecule(avant, RoueF->ImageBmp(), n));
        }
    }
    EXPECT_EQ(derniere, 15);
    EXPECT_GT(echelles, 50);
}

// "Vu depuis le vélo" at the top left, in the texts' colour, only in that view.
TEST_F(VueVeloTest, ThePictureSaysWhichViewItIs)
{
    Demarre();
    Ouvre(RoueF);
    RoueF->resize(477, 328);
    // A colour of its own for the texts, so that the name cannot be the wheel's black.
    Settings.clTexte = 0xC06020;
    RoueF->Recolore();
    const QRect place(1, 1, 150, 20);  // inside the frame, above the wheel and its trace
    const QImage route = RoueF->ImageBmp().copy(place);
    for (int y = 0; y < route.height(); ++y)
        for (int x = 0; x < route.width(); ++x)
            ASSERT_EQ(PixelDe(route, x, y), Settings.clFond) << "seen from the road, nothing written: " << x << ", " << y;

    RoueF->VuVeloItem->trigger();
    const QImage velo = RoueF->ImageBmp().copy(place);
    EXPECT_EQ(velo, TitreSeul(RoueF->Vue()).copy(place)) << "the name, in the texts' colour";
    // The text is smoothed: each of its pixels lies between the background and the texts' colour.
    int texte = 0, plusFonce = 0;
    for (int y = 0; y < velo.height(); ++y) {
        for (int x = 0; x < velo.width(); ++x) {
            const QRgb p = velo.pixel(x, y);
            if (PixelDe(velo, x, y) == Settings.clFond)
                continue;
            ++texte;
            // 0x80 of the background to 0x20, 0x60, 0xC0 of the texts (red, green, blue).
            const int rouge = 0x80 - qRed(p), vert = 0x80 - qGreen(p), bleu = qBlue(p) - 0x80;
            EXPECT_TRUE(rouge >= 0 && vert >= 0 && bleu >= 0 && std::abs(rouge * 2 - bleu * 3) <= 6 &&
                        std::abs(vert * 2 - bleu) <= 4)
                << std::hex << p << " at " << std::dec << x << ", " << y;
            plusFonce = std::max(plusFonce, bleu);
        }
    }
    EXPECT_GT(texte, 40);
    EXPECT_GE(plusFonce, 0x3C) << "some of it nearly the texts' colour itself";
    SauveArtefact(RoueF->ImageBmp(), QStringLiteral("roue-velo-titre.png"));
    // Printed in the print colours, the name takes their texts' colour.
    TVue impression = RoueF->Vue();
    impression.Couleurs.Texte = 0x2080C0;
    EXPECT_EQ(RoueF->ImageEnCouleurs(impression.Couleurs).copy(place), TitreSeul(impression).copy(place));

    // Back to the road: the name goes.
    RoueF->VuRouteItem->trigger();
    EXPECT_EQ(RoueF->ImageBmp().copy(place), route);
}

// Playback draws the road with each image over a background without it:
// through ticks, steps back and forth, resizes and the lock, the window's
// image is the picture drawn alone, and the screen shows it pixel for pixel.
TEST_F(VueVeloTest, PlaybackStepsAndResizesShowTheRoadRight)
{
    Settings.Ips = 30000;  // the ticks below are the test's own
    Demarre();
    OuvreDuVelo(477, 328);
    QApplication::processEvents();
    auto* canevas = Controle<TPaintBox>(RoueF, "Canevas");
    int etape = 0;
    auto verifie = [&](const char* quoi) {
        SCOPED_TRACE(testing::Message() << quoi << ", step " << etape++ << ", image " << RoueF->Lecture().NumImage);
        QApplication::processEvents();
        const TVue v = RoueF->Vue();
        EXPECT_TRUE(RoueF->ImageBmp() == DessinDuVelo(v)) << "the composed image";
        const QImage ecran = EcranDuCanevas(RoueF);
        EXPECT_TRUE(SansAnneau(ecran) == SansAnneau(RoueF->ImageBmp().convertToFormat(ecran.format())))
            << "the screen";
        canevas->repaint();
        EXPECT_TRUE(EcranDuCanevas(RoueF) == ecran) << "a whole repaint shows the same";
    };
    TPeintures peintures(canevas);
    auto tic = [&] {
        const int avant = RoueF->Lecture().NumImage;
        peintures.Aire = 0;
        RoueF->PlayTimerTimer();
        EXPECT_EQ(RoueF->Lecture().NumImage, avant + 1);
        EXPECT_LT(peintures.Aire, int64_t(canevas->width()) * canevas->height() / 4)
            << "the road moves, yet a tick repaints far less than the picture";
        verifie("tick");
    };

    verifie("image 1");
    for (const char* boite : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
        Clic(RoueF, boite);
    verifie("traces");
    Clic(RoueF, "PlayBout");
    for (int i = 0; i < 6; ++i)
        tic();
    for (int i = 0; i < 3; ++i) {
        Clic(RoueF, "ArriereBout");
        verifie("step back");
    }
    Clic(RoueF, "PlayBout");
    tic();
    RoueF->resize(760, 560);
    verifie("resized while playing");
    tic();
    tic();
    RoueF->resize(1920, 1061);
    verifie("maximised");
    tic();
    Clic(RoueF, "ArriereBout");
    verifie("step back, maximised");
    RoueF->resize(477, 328);
    verifie("back to the design size");
    tic();
    for (const char* bouton : {"FinBout", "ArriereBout", "AvantBout", "DebutBout", "AvantBout"}) {
        Clic(RoueF, bouton);
        verifie(bouton);
    }
    RoueF->FormKeyDown(Qt::Key_V, Qt::ControlModifier);  // the lock takes the traces off
    verifie("lock");
    RoueF->FormKeyDown(Qt::Key_V, Qt::ControlModifier);
    Clic(RoueF, "PlayBout");
    for (int i = 0; i < 3; ++i)
        tic();
    RoueF->VuRouteItem->trigger();
    RoueF->PlayTimerTimer();
    RoueF->VuVeloItem->trigger();
    verifie("seen from the bicycle again");
    tic();
}
