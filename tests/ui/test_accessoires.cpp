// The splash card, the tip of the day, the about box and the thanks window.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <thread>

#include "Formes.h"
#include "Outils.h"
#include "accessory/AboutU.h"
#include "accessory/Plume.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Formes.h"
#include "app/Mainu.h"
#include "platform/Couleurs.h"
#include "platform/Ressources.h"
#include "settings/Settings.h"

namespace {

QRgb Rgb(const QImage& im, int x, int y) { return im.pixel(x, y) & 0xFFFFFFu; }
QRgb Face() { return VersQColor(clBtnFace).rgb() & 0xFFFFFFu; }

// A press and release of the left button at a point of a window, routed as
// the window system routes it: to the control under the point.
void ClicFenetre(QWidget* fenetre, QPoint point)
{
    QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, point);
}

// Runs `dedans` while the modal window opened by `ouvre` is up, and fails
// when it is still up afterwards.
void PendantModal(const std::function<void()>& ouvre, QWidget* attendu, std::function<void()> dedans)
{
    bool vu = false;
    RepondModal([&, dedans](QWidget* m) {
        vu = m == attendu;
        dedans();
        if (m->isVisible()) {
            ADD_FAILURE() << "still open: " << m->objectName().toStdString();
            m->close();
        }
    });
    ouvre();
    EXPECT_TRUE(vu);
}

class Accessoires : public FormesTest {
protected:
    void Demarre(const char* general)
    {
        EcritFichier(QByteArray("[General]\r\n") + general);
        FormesTest::Demarre();
    }
    QImage Boite() const { return TipF->tipBox->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

// ---------------------------------------------------------------- splash

TEST_F(Accessoires, TheSplashIsPaintedWhileStartUpGoesOn)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=0\r\n");
    FormesTest::Demarre(false);  // no event loop has run since the card was shown
    ASSERT_TRUE(SplashF->isVisible());
    const QImage ecran = SplashF->screen()->grabWindow(SplashF->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    SauveArtefact(ecran, QStringLiteral("splash.png"));
    ASSERT_EQ(ecran.size(), QSize(366, 228));
    // The logo on the button face at 5, 1 of the card: an orange ball in the middle of its arch.
    const QColor balle = ecran.pixelColor(5 + 5 + 62, 5 + 1 + 13);
    EXPECT_GT(balle.red(), 150);
    EXPECT_LT(balle.blue(), 100);
    EXPECT_EQ(Rgb(ecran, 5 + 5 + 2, 5 + 1 + 2), Face());

    // Each line centred on the card's 356 pixels, those beside the logo too:
    // its ink ends where the centred text ends.
    const QFontMetrics mesure(Police(QStringLiteral("Arial"), PointsVersPixels(8)));
    for (const auto& ligne : TSplashF::Lignes()) {
        const int largeur = mesure.horizontalAdvance(ligne.Texte);
        int droite = -1;
        for (int y = ligne.Haut; y < ligne.Haut + mesure.height(); ++y)
            for (int x = 130; x < 356; ++x)
                if (qGray(ecran.pixel(x + 5, y + 5)) < 128)
                    droite = std::max(droite, x);
        EXPECT_NEAR(droite, (356 - largeur) / 2 + largeur, 2) << ligne.Texte.toStdString();
    }
}

TEST_F(Accessoires, TheSplashClosesAtAClickInsideItsBevelOrAfterItsTime)
{
    Demarre("SplashFlag=1\r\nTipFlag=0\r\n");
    ASSERT_TRUE(SplashF->StopTimer.isActive());
    EXPECT_EQ(SplashF->StopTimer.interval(), 7000);
    // On the bevel: nothing.
    for (const QPoint bord : {QPoint(2, 2), QPoint(363, 100), QPoint(180, 225)}) {
        ClicFenetre(SplashF, bord);
        EXPECT_TRUE(SplashF->isVisible()) << bord.x() << ", " << bord.y();
    }
    // Inside, on the logo or the lines: at once.
    ClicFenetre(SplashF, QPoint(60, 60));
    EXPECT_FALSE(SplashF->isVisible());
    EXPECT_FALSE(SplashF->StopTimer.isActive());
    EXPECT_TRUE(SplashF->Logo().isNull());
}

TEST_F(Accessoires, TheSplashGoesAloneWhenItsTimeIsUp)
{
    Demarre("SplashFlag=1\r\nTipFlag=0\r\n");
    ASSERT_FALSE(SplashF->Logo().isNull());
    SplashF->StopTimer.start(20);  // its seven seconds, shortened
    EXPECT_TRUE(QTest::qWaitFor([] { return !SplashF->isVisible(); }));
    EXPECT_FALSE(SplashF->StopTimer.isActive());
    EXPECT_TRUE(SplashF->Logo().isNull());
}

TEST_F(Accessoires, TheSplashStaysSevenSecondsToTheMillisecond)
{
    Demarre("SplashFlag=1\r\nTipFlag=0\r\n");
    SplashF->StopTimer.stop();
    // A coarse timer ends on a round fraction of the clock's second, up to 5 %
    // off: started a quarter of a second into one, it would go 250 ms early.
    using namespace std::chrono;
    while (duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() % 1000 != 250)
        std::this_thread::sleep_for(microseconds(200));
    QElapsedTimer montre;
    montre.start();
    qint64 fin = -1;
    const auto temoin = QObject::connect(&SplashF->StopTimer, &QTimer::timeout, [&] { fin = montre.elapsed(); });
    SplashF->StopTimer.start();
    EXPECT_TRUE(QTest::qWaitFor([] { return !SplashF->isVisible(); }, 9000));
    QObject::disconnect(temoin);
    EXPECT_GE(fin, 6998);
    EXPECT_LE(fin, 7150);
}

TEST_F(Accessoires, NoTextGivesAMailOrWebAddressOrAsksForMail)
{
    // The project has no mailbox that anybody reads, nor a web site.
    Demarre("SplashFlag=0\r\nTipFlag=0\r\n");
    const QRegularExpression courrier(QStringLiteral("@|courriel|e-?mail|\\bmel\\b|[ée]crive[zr]|https?:|www\\.|site web"),
                                      QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<QString, QString>> textes;
    for (const auto& ligne : TSplashF::Lignes())
        textes.emplace_back(QStringLiteral("splash"), ligne.Texte);
    for (const char* ressource : {"ABOUT", "TIPS"})
        for (const std::string& ligne : ChargeLignes(QLatin1String(ressource)))
            textes.emplace_back(QLatin1String(ressource), QString::fromStdString(ligne));
    ASSERT_GT(textes.size(), 50u);
    for (const auto& [ou, texte] : textes)
        EXPECT_FALSE(courrier.match(texte).hasMatch()) << ou.toStdString() << ": " << texte.toStdString();
}

// ---------------------------------------------------------------- tip of the day

TEST_F(Accessoires, TheTipPagesRoundAndTheNextOpeningStartsFurther)
{
    Demarre("SplashFlag=0\r\nTipFlag=0\r\nTipIndex=0\r\n");
    auto lu = [] { return TipF->NumeroLab->text(); };
    PendantModal([] { MainF->Astucedujour1->trigger(); }, TipF, [&] {
        EXPECT_EQ(lu(), QStringLiteral("Astuce n° 1 sur 18"));
        EXPECT_TRUE(TipF->TipLab->text().startsWith(QStringLiteral("Kinovex est fait de modules")));
        // The number label grows to its whole text.
        EXPECT_GE(TipF->NumeroLab->width(), TipF->NumeroLab->sizeHint().width());
        Clic(TipF, "PredBout");
        EXPECT_EQ(lu(), QStringLiteral("Astuce n° 18 sur 18"));
        Clic(TipF, "Nextbout");
        EXPECT_EQ(lu(), QStringLiteral("Astuce n° 1 sur 18"));
        Clic(TipF, "Nextbout");
        Clic(TipF, "Nextbout");
        EXPECT_EQ(lu(), QStringLiteral("Astuce n° 3 sur 18"));
        EXPECT_EQ(TipF->Astuces().Nombre(), 18);
        SauveArtefact(TipF->grab().toImage(), QStringLiteral("astuce.png"));
        Clic(TipF, "CloseBout");
    });
    EXPECT_EQ(Settings.TipIndex, 3);
    EXPECT_TRUE(TipF->Astuces().Liste.empty());
    PendantModal([] { MainF->Astucedujour1->trigger(); }, TipF, [&] {
        EXPECT_EQ(lu(), QStringLiteral("Astuce n° 4 sur 18"));
        TipF->reject();  // the close box or Escape
    });
    EXPECT_EQ(Settings.TipIndex, 4);
}

TEST_F(Accessoires, AnIndexOutsideTheListShowsTheFirstTip)
{
    for (const char* index : {"40", "-1", "18"}) {
        Settings = TSettings();
        Demarre((QByteArray("SplashFlag=0\r\nTipFlag=0\r\nTipIndex=") + index + "\r\n").constData());
        PendantModal([] { MainF->Astucedujour1->trigger(); }, TipF, [&] {
            EXPECT_EQ(TipF->NumeroLab->text(), QStringLiteral("Astuce n° 1 sur 18")) << index;
            EXPECT_TRUE(TipF->TipLab->text().startsWith(QStringLiteral("Kinovex est fait de modules")));
            TipF->reject();
        });
        EXPECT_EQ(Settings.TipIndex, 1) << index;
        DetruitFormes();
    }
}

TEST_F(Accessoires, TheBulbIsLitWhileTheTipOpensAtStartUp)
{
    Demarre("SplashFlag=0\r\nTipFlag=1\r\n");
    auto compte = [](const QImage& im, QRgb couleur) {
        int n = 0;
        for (int y = 4; y < 21; ++y)
            for (int x = 4; x < 23; ++x)
                n += Rgb(im, x, y) == couleur;
        return n;
    };
    PendantModal([] { MainF->TipTimerTimer(); }, TipF, [&] {
        ASSERT_TRUE(TipF->TipCroix->isChecked());
        const QImage allumee = Boite();
        SauveArtefact(allumee, QStringLiteral("astuce-ampoule.png"));
        EXPECT_GT(compte(allumee, 0xFFFF00), 30);                            // yellow glass
        EXPECT_GT(compte(allumee, 0xFFFFE2), 100);                           // on the box's yellow
        EXPECT_EQ(compte(allumee, 0xFF0000), 0);                             // its red ground gone
        EXPECT_EQ(Rgb(allumee, 0, 50), 0x808080u);                           // the grey border
        EXPECT_EQ(Rgb(allumee, 150, 3), 0xFFFFE2u);

        const QCheckBox* croix = TipF->TipCroix;
        QTest::mouseClick(const_cast<QCheckBox*>(croix), Qt::LeftButton, {}, QPoint(6, croix->height() / 2));
        ASSERT_FALSE(croix->isChecked());
        const QImage eteinte = Boite();
        EXPECT_EQ(compte(eteinte, 0xFFFF00), 0);
        EXPECT_GT(compte(eteinte, 0xFFFFFF), 30);  // white glass
        Clic(TipF, "CloseBout");
    });
    EXPECT_FALSE(Settings.TipFlag);
    EXPECT_EQ(Settings.TipIndex, 1);
}

// ---------------------------------------------------------------- about box

class About : public Accessoires {
protected:
    void SetUp() override
    {
        Accessoires::SetUp();
        DefinitHorloge([] { return 45000.0; });  // no minute passes during a test
    }
    void OuvreAbout(std::function<void()> dedans)
    {
        PendantModal([] { MainF->Aproposde1->trigger(); }, AboutF, [dedans] {
            AboutF->Temps.stop();  // the test drives the ticks
            dedans();
        });
    }
    static QImage Ecran() { return AboutF->Ecran().convertToFormat(QImage::Format_RGB32); }
    // Lime ink, smoothed edges included, somewhere in the zone.
    static bool Vert(const QImage& im, QRect zone)
    {
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) {
                const QColor c = im.pixelColor(x, y);
                if (c.green() > 160 && c.red() < 100 && c.blue() < 100)
                    return true;
            }
        return false;
    }
};

TEST_F(About, TheTerminalTypesItsTextWithTheTimeOfUse)
{
    Demarre("SplashFlag=0\r\nTipFlag=0\r\nMinutes=125\r\n");
    OuvreAbout([] {
        const TAnimationAbout& a = AboutF->Animation();
        ASSERT_EQ(a.Dernier, 35);
        EXPECT_EQ(a.Lignes()[12], " Temps total d'utilisation : 2 h 05 mn");
        EXPECT_EQ(a.Lignes()[34], "CLS   ");

        QImage im = Ecran();
        ASSERT_EQ(im.size(), QSize(382, 248));
        // The bezel: the button face beyond the rounded corner, the black outline,
        // the white band, the grey and lit sides of the frame, the teal screen.
        EXPECT_EQ(Rgb(im, 0, 0), Face());
        EXPECT_EQ(Rgb(im, 0, 124), 0u);
        EXPECT_EQ(Rgb(im, 3, 124), 0xFFFFFFu);
        EXPECT_EQ(Rgb(im, 10, 10), 0x808080u);
        EXPECT_EQ(Rgb(im, 371, 124), Face());
        EXPECT_EQ(Rgb(im, 15, 124), 0u);
        EXPECT_EQ(Rgb(im, 300, 200), 0x008080u);
        // The logo at 19, 14, on the screen's own teal.
        EXPECT_EQ(Rgb(im, 20, 15), 0x008080u);
        const QColor balle = im.pixelColor(19 + 60, 14 + 13);
        EXPECT_GT(balle.red(), 150);

        // Line 2 typed one character a tick, the cursor every other tick: its
        // indent first, then its letters.
        const int lh = AboutF->HauteurLigne();
        const QRect ligne2(AboutF->XTexte(), 16 + 2 * lh, 300, lh);
        while (a.Ligne < 2)
            AboutF->TempsTimer();
        EXPECT_EQ(a.NbCar, 1);
        for (int i = 1; i < 20; ++i) {
            const bool avant = a.Clignote;
            AboutF->TempsTimer();
            ASSERT_EQ(a.NbCar, 1 + i);
            ASSERT_NE(a.Clignote, avant);
            // 17 spaces, then "K"; the cursor after them every other tick.
            ASSERT_EQ(Vert(Ecran(), ligne2), i >= 17 || a.Clignote) << i;
        }
        EXPECT_FALSE(Vert(Ecran(), QRect(0, 16 + 3 * lh, 382, lh)));
        // The lines beside the logo leave it clear.
        while (a.Ligne < 11)
            AboutF->TempsTimer();
        EXPECT_EQ(a.Premier, 0);
        EXPECT_TRUE(Vert(Ecran(), QRect(140, 14, 220, 110)));
        EXPECT_FALSE(Vert(Ecran(), QRect(19, 14, 121, 109)));
        while (a.Ligne < 20)
            AboutF->TempsTimer();
        SauveArtefact(Ecran(), QStringLiteral("apropos.png"));
        // What the box shows is the frame composed last, in one piece.
        EXPECT_EQ(AboutF->Affiche->grab().toImage().convertToFormat(QImage::Format_RGB32), Ecran());
        AboutF->close();
    });
}

TEST_F(About, HoldsOnClsThenStartsAgainWithTheLogo)
{
    Demarre("SplashFlag=0\r\nTipFlag=0\r\n");
    OuvreAbout([] {
        const TAnimationAbout& a = AboutF->Animation();
        while (!(a.Ligne == 34 && a.NbCar == 3))
            AboutF->TempsTimer();
        // The logo has scrolled away with the first lines.
        EXPECT_GE(a.Premier, 10);
        EXPECT_LT(Ecran().pixelColor(19 + 60, 14 + 13).red(), 100);
        const QImage cls = Ecran();
        for (int i = 0; i < 99; ++i)
            AboutF->TempsTimer();
        EXPECT_EQ(a.NbCar, 3);
        AboutF->TempsTimer();
        EXPECT_EQ(a.NbCar, 4);
        while (a.Ligne != 0)
            AboutF->TempsTimer();
        EXPECT_EQ(a.Premier, 0);
        AboutF->TempsTimer();
        const QColor balle = Ecran().pixelColor(19 + 60, 14 + 13);
        EXPECT_GT(balle.red(), 150);
        AboutF->close();
    });
}

TEST_F(About, CtrlOpensTheThanksAndTheTypingGoesOnBehind)
{
    Demarre("SplashFlag=0\r\nTipFlag=0\r\n");
    // Opened without a nested loop of the test's own, so that the box's
    // timer ticks while the thanks window's loop runs.
    AboutF->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(AboutF));
    int tics = 0;
    const auto temoin = QObject::connect(&AboutF->Temps, &QTimer::timeout, [&tics] {
        if (PlumeF->isVisible() && ++tics == 3)
            QTest::keyClick(PlumeF, Qt::Key_Control);  // Ctrl closes it too
    });
    QTest::keyClick(AboutF, Qt::Key_Control);  // back once the thanks are closed
    QObject::disconnect(temoin);
    EXPECT_EQ(tics, 3);
    EXPECT_FALSE(PlumeF->isVisible());
    EXPECT_TRUE(AboutF->isVisible());
    EXPECT_TRUE(AboutF->Temps.isActive());
    QTest::keyClick(AboutF, Qt::Key_Shift);
    EXPECT_FALSE(AboutF->isVisible());
    EXPECT_FALSE(AboutF->Temps.isActive());
    EXPECT_TRUE(AboutF->Ecran().isNull());
}

TEST_F(About, AnyOtherKeyOrAClickCloses)
{
    Demarre("SplashFlag=0\r\nTipFlag=0\r\n");
    const std::pair<const char*, std::function<void()>> facons[] = {
        {"a letter", [] { QTest::keyClick(AboutF, Qt::Key_A); }},
        {"Escape", [] { QTest::keyClick(AboutF, Qt::Key_Escape); }},
        {"a click on the screen", [] { ClicFenetre(AboutF, QPoint(200, 120)); }},
        {"a click on the margin", [] { ClicFenetre(AboutF, QPoint(390, 255)); }},
    };
    for (const auto& [nom, facon] : facons) {
        PendantModal([] { MainF->Aproposde1->trigger(); }, AboutF, [&] {
            facon();
            EXPECT_FALSE(AboutF->isVisible()) << nom;
        });
        EXPECT_FALSE(AboutF->Temps.isActive()) << nom;
    }
}

// ---------------------------------------------------------------- thanks

TEST_F(Accessoires, TheThanksCloseAtAClickOrAKeyButNotOnThePicture)
{
    Demarre("SplashFlag=0\r\nTipFlag=0\r\n");
    const std::pair<const char*, std::function<void()>> facons[] = {
        {"the sentence", [] { ClicFenetre(PlumeF, PlumeF->Label1->geometry().center()); }},
        {"the margin", [] { ClicFenetre(PlumeF, QPoint(116, 105)); }},
        {"a key", [] { QTest::keyClick(PlumeF, Qt::Key_Space); }},
    };
    for (const auto& [nom, facon] : facons) {
        PendantModal([] { PlumeF->exec(); }, PlumeF, [&] {
            ASSERT_FALSE(PlumeF->Image().isNull()) << nom;
            ClicFenetre(PlumeF, QPoint(60, 50));  // on the picture
            EXPECT_TRUE(PlumeF->isVisible()) << nom;
            facon();
            EXPECT_FALSE(PlumeF->isVisible()) << nom;
        });
        EXPECT_TRUE(PlumeF->Image().isNull()) << nom;
    }
    PendantModal([] { PlumeF->exec(); }, PlumeF, [] {
        const QImage im = PlumeF->grab().toImage();
        SauveArtefact(im, QStringLiteral("remerciements.png"));
        EXPECT_EQ(im.pixel(8 + 50, 8 + 40), PlumeF->Image().pixel(50, 40));
        PlumeF->close();
    });
}

}  // namespace
