// The projectile and the slope windows: their boxes and spin buttons, the
// flight recomputed from the same image, the pictures at the design size.
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "Formes.h"
#include "Outils.h"
#include "app/Mainu.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"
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

QFont PoliceRegles()
{
    return Police(QStringLiteral("Arial"), PointsVersPixels(7), true);
}

QFont PoliceInfos()
{
    return Police(QStringLiteral("Arial"), PointsVersPixels(8));
}

// A text where the picture puts it: its box holds the pixels the canvas
// writes there in that font, on the background. The anchor is the corner or
// the middle of the box that the alignment names.
::testing::AssertionResult Ecrit(const QImage& im, const QString& texte, QPoint ancre, Qt::Alignment alignement,
                                 const QFont& police)
{
    TBitmap seul = NouveauBitmap(im.width(), im.height());
    seul.fill(VersQColor(Settings.clFond));
    TCanvas c(&seul);
    c.Font = police;
    c.TextColor = Settings.clTexte;
    c.BkColor = Settings.clFond;
    const int w = c.TextWidth(texte), h = c.TextHeight(texte);
    int x = ancre.x(), y = ancre.y();
    x -= alignement & Qt::AlignRight ? w : alignement & Qt::AlignHCenter ? w / 2 : 0;
    y -= alignement & Qt::AlignBottom ? h : alignement & Qt::AlignVCenter ? h / 2 : 0;
    c.TextOut(x, y, texte);
    if (!im.rect().contains(QRect(x, y, w, h)))
        return ::testing::AssertionFailure() << texte.toStdString() << " leaves the picture";
    int encre = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (PixelDe(im, i, j) != PixelDe(seul, i, j))
                return ::testing::AssertionFailure() << texte.toStdString() << " differs at (" << i << ", " << j << ")";
            encre += PixelDe(seul, i, j) != Settings.clFond;
        }
    if (encre == 0)
        return ::testing::AssertionFailure() << texte.toStdString() << ": no ink in its box";
    return ::testing::AssertionSuccess();
}

// The slope's picture read from its pixels: the ground line 20 pixels above
// the bottom, the vertical side at column 25.
struct TPente {
    const QImage& im;
    int y0 = im.height() - 20;

    // The 6-pixel marks, where the figures stand: below the distance axis,
    // left to right, and left of the height axis, bottom to top.
    std::vector<int> NumerosDistance() const
    {
        std::vector<int> x;
        for (int i = 25; i < im.width() - 1; ++i)
            if (PixelDe(im, i, y0 + 5) == Settings.clTexte)
                x.push_back(i);
        return x;
    }
    std::vector<int> NumerosHauteur() const
    {
        std::vector<int> y;
        for (int j = y0; j > 0; --j)
            if (PixelDe(im, 25 - 6, j) == Settings.clTexte)
                y.push_back(j);
        return y;
    }
    // Where the slope's outline comes down to the ground line: one past its
    // last pixel on the row above it (a shallow slope's last few pixels run
    // under the axis, the body at the foot still covers this one); 0 when
    // the slope leaves the picture on the right.
    int Pied() const
    {
        for (int i = im.width() - 2; i > 25; --i)
            if (PixelDe(im, i, y0 - 1) == Settings.clCadre)
                return i + 1;
        return 0;
    }
};

// The pixels of the body's colour: the whole body, or what of it the picture shows.
int PixelsDuMobile(const QImage& im)
{
    int n = 0;
    for (int j = 0; j < im.height(); ++j)
        for (int i = 0; i < im.width(); ++i)
            n += PixelDe(im, i, j) == Settings.clTraceB;
    return n;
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

// Both rulers count centimetres at the picture's own scale: the same length
// is as many pixels on either, and the slope stands on them where its
// lengths say, 1 m high and its foot 173.2 cm out at 30°.
TEST_F(BalleTest, TheSlopesRulersShareTheirUnitAndThePicturesScale)
{
    OuvreA(BlocF);
    const QImage& fond = BlocF->FondBmp();
    SauveArtefact(fond, QStringLiteral("pente-regles.png"));
    const TPente pente{fond};
    const int y0 = pente.y0;
    EXPECT_TRUE(Ecrit(fond, QStringLiteral("Hauteur ( cm )"), {29, 3}, Qt::AlignLeft | Qt::AlignTop, PoliceRegles()));
    EXPECT_TRUE(Ecrit(fond, QStringLiteral("Distance ( cm )"), {fond.width() - 5, y0 - 1},
                      Qt::AlignRight | Qt::AlignBottom, PoliceRegles()));

    const std::vector<int> distance = pente.NumerosDistance(), hauteur = pente.NumerosHauteur();
    ASSERT_GE(distance.size(), 3u);
    ASSERT_GE(hauteur.size(), 3u);
    EXPECT_EQ(distance[0], 25);
    EXPECT_EQ(hauteur[0], y0);
    // The same figures: 0, 20, 40 … on either ruler.
    for (int k = 0; k < 3; ++k) {
        const QString figure = QString::number(20 * k);
        SCOPED_TRACE(figure.toStdString());
        EXPECT_TRUE(Ecrit(fond, figure, {distance[k], y0 + 7}, Qt::AlignHCenter | Qt::AlignTop, PoliceRegles()));
        EXPECT_TRUE(Ecrit(fond, figure, {25 - 7, hauteur[k]}, Qt::AlignRight | Qt::AlignVCenter, PoliceRegles()));
    }
    // As many pixels from 0 on either ruler, each mark rounded on its own.
    for (std::size_t k = 1; k < std::min(distance.size(), hauteur.size()); ++k)
        EXPECT_NEAR(distance[k] - 25, y0 - hauteur[k], 1) << "the mark " << k;

    // Pixels per centimetre as the distance ruler reads, over all its figures.
    const double parCm = (distance.back() - distance.front()) / (20.0 * double(distance.size() - 1));
    EXPECT_NEAR(pente.Pied(), 25 + 173.2 * parCm, 1.5) << "the foot of the slope, 173.2 cm out";
    ASSERT_GE(hauteur.size(), 6u);
    EXPECT_NEAR(hauteur[5], y0 - 100 * parCm, 1.5) << "100 cm up on the same scale";
    EXPECT_EQ(PixelDe(fond, 26, hauteur[5] - 2), Settings.clFond) << "above the top of the slope";
    EXPECT_EQ(PixelDe(fond, 26, hauteur[5] + 2), Settings.clFond) << "inside the slope";
    bool sommet = false;
    for (int j = hauteur[5] - 1; j <= hauteur[5] + 1; ++j)
        sommet = sommet || PixelDe(fond, 26, j) == Settings.clCadre;
    EXPECT_TRUE(sommet) << "the top of the slope, level with 100";
}

// At every angle from 90 down to 5 the whole slope and the whole body, from
// its start to the foot, lie inside the picture, clear of the distance
// ruler's title; the designed scale stays wherever the foot fits by it.
TEST_F(BalleTest, TheWholeSlopeAndSlideInThePictureAtEveryAngle)
{
    OuvreA(BlocF);
    const int w = BlocF->LargeurCanevas(), y0 = BlocF->HauteurCanevas() - 20;
    const int conception = 1100000 / y0;
    const int corps = PixelsDuMobile(BlocF->ImageBmp());
    TBitmap mesure = NouveauBitmap(1, 1);
    TCanvas c(&mesure);
    c.Font = PoliceRegles();
    const int titre = w - 5 - c.TextWidth(QStringLiteral("Distance ( cm )"));  // its first column
    ASSERT_GT(corps, 80) << "the body at the top of the slope, whole";
    Tape(BlocF, "AlphaEd", "90");
    for (int alpha = 90; alpha >= 5; --alpha) {
        SCOPED_TRACE(std::to_string(alpha) + "°");
        ASSERT_EQ(BlocF->Alpha(), alpha);
        Clic(BlocF, "FinBout");
        const QImage& im = BlocF->ImageBmp();
        EXPECT_EQ(PixelsDuMobile(im), corps) << "the body at the foot, whole";
        if (alpha == 60 || alpha == 20 || alpha == 5)
            SauveArtefact(im, QStringLiteral("pente-%1.png").arg(alpha));
        if (alpha <= 80) {
            const int pied = TPente{BlocF->FondBmp()}.Pied();
            EXPECT_GT(pied, 25) << "the foot of the slope in the picture";
            EXPECT_EQ(PixelDe(im, pied, y0), Settings.clTraceB) << "the body on it";
            EXPECT_LT(pied + 4, titre) << "the body at the foot left of the distance ruler's title";
        }
        if (alpha >= 30) {
            EXPECT_EQ(BlocF->Echelle().Valeur, conception) << "the designed scale, where the foot fits";
        } else if (alpha <= 20) {
            EXPECT_GT(BlocF->Echelle().Valeur, conception) << "the scale at which the foot fits";
        }
        if (alpha > 5)
            Pas(BlocF, "AlphaSpin", false);
    }
    // At 5° the body stays in the picture all the way down, not half of it.
    Clic(BlocF, "DebutBout");
    const int nb = BlocF->Lecture().NbImages;
    ASSERT_EQ(nb, 104);
    for (int i = 1; i <= nb; ++i) {
        ASSERT_EQ(BlocF->Lecture().NumImage, i);
        ASSERT_EQ(PixelsDuMobile(BlocF->ImageBmp()), corps) << "image " << i;
        BlocF->PlayTimerTimer();
        BlocF->DessineImage();
    }
    // A new size lays the picture out again at the scale that fits it, the
    // designed one when the slope is steep enough.
    for (const char* angle : {"5", "45"}) {
        SCOPED_TRACE(angle);
        Tape(BlocF, "AlphaEd", angle);
        for (const QSize taille : {QSize(700, 420), QSize(1000, 500), QSize(427, 300)}) {
            SCOPED_TRACE(std::to_string(taille.width()) + " x " + std::to_string(taille.height()));
            BlocF->resize(taille);
            Clic(BlocF, "FinBout");
            const int l = BlocF->LargeurCanevas(), y = BlocF->HauteurCanevas() - 20;
            ASSERT_EQ(l, taille.width() - 10);
            EXPECT_EQ(PixelsDuMobile(BlocF->ImageBmp()), corps) << "the body at the foot, whole";
            const int pied = TPente{BlocF->FondBmp()}.Pied();
            EXPECT_GT(pied, 25);
            EXPECT_LT(pied + 4, l - 5 - c.TextWidth(QStringLiteral("Distance ( cm )")));
            if (std::string(angle) == "45") {
                EXPECT_EQ(BlocF->Echelle().Valeur, 1100000 / y);
            } else {
                EXPECT_GT(BlocF->Echelle().Valeur, 1100000 / y);
            }
        }
    }
}

// The figures name what the slide shows: the slope's angle and length, the
// height the body starts from and the time it takes down, one decimal each;
// the steeper the slope, the shorter the time.
TEST_F(BalleTest, TheSlopesFiguresSayWhatTheyShow)
{
    OuvreA(BlocF);
    const std::array<std::string, 5> trente = {"Angle de la pente : 30° ", "Longueur de la pente : 2.0 m ",
                                               "Hauteur de départ : 1.0 m ", "Durée de la descente : 0.9 s ", ""};
    EXPECT_EQ(BlocF->Tables().Infos, trente);
    // Written in the top right corner, one under the other, from row 5.
    const QImage& fond = BlocF->FondBmp();
    TBitmap mesure = NouveauBitmap(1, 1);
    TCanvas c(&mesure);
    c.Font = PoliceInfos();
    int l = 0;
    for (const std::string& ligne : trente)
        l = std::max(l, c.TextWidth(QString::fromStdString(ligne + "  ")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(Ecrit(fond, QString::fromStdString(trente[std::size_t(i)]), {fond.width() - l, 5 + 15 * i},
                          Qt::AlignLeft | Qt::AlignTop, PoliceInfos()));
    EXPECT_EQ(PixelDe(fond, fond.width() - l + 10, 5 + 15 * 4 + 5), Settings.clFond) << "no fifth line";
    EXPECT_EQ(Controle<QLineEdit>(BlocF, "V0Ed")->text(), QString::fromUtf8(" —"));
    EXPECT_EQ(Controle<QLineEdit>(BlocF, "V0Ed")->toolTip(),
              QStringLiteral(" Un mobile lâché sans vitesse : rien à régler ici"));

    const struct {
        const char* angle;
        const char *longueur, *duree;
    } cas[] = {{"5", "11.5", "5.2"}, {"10", "5.8", "2.6"}, {"45", "1.4", "0.6"}, {"60", "1.2", "0.5"},
               {"90", "1.0", "0.5"}};
    for (const auto& k : cas) {
        SCOPED_TRACE(k.angle);
        Tape(BlocF, "AlphaEd", k.angle);
        EXPECT_EQ(BlocF->Tables().Infos[0], std::string("Angle de la pente : ") + k.angle + "° ");
        EXPECT_EQ(BlocF->Tables().Infos[1], std::string("Longueur de la pente : ") + k.longueur + " m ");
        EXPECT_EQ(BlocF->Tables().Infos[2], "Hauteur de départ : 1.0 m ");
        EXPECT_EQ(BlocF->Tables().Infos[3], std::string("Durée de la descente : ") + k.duree + " s ");
    }
    Clic(BlocF, "CloseBout");
}
