// The form set and the single-instance lock.
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QTemporaryDir>
#include <QTest>

#include "Formes.h"
#include "accessory/AboutU.h"
#include "accessory/Plume.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Mainu.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "platform/Instance.h"
#include "settings/CouleurU.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

class FormesTestF : public FormesTest {};

TEST_F(FormesTestF, TwelveWindowsWithTheirCaptionsAndSizes)
{
    EcritFichier("[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre(false);
    struct Cas {
        QWidget* forme;
        const char* nom;
        const char* titre;
        QSize client;
    } cas[] = {
        {SplashF, "SplashF", "SplashF", {366, 228}},
        {OptionF, "OptionF", " Options de Kinovex", {448, 318}},
        {CouleurF, "CouleurF", " Choix d'une couleur", {233, 97}},
        {ChuteF, "ChuteF", " Chute libre d'une bille", {433, 374}},
        {BlocF, "BlocF", " Mobile glissant sur une pente", {427, 273}},
        {RoueF, "RoueF", " Roue de bicyclette", {477, 328}},
        {TipF, "TipF", " Astuce du jour", {328, 173}},
        {AboutF, "AboutF", " A propos de Kinovex...", {393, 258}},
        {PlumeF, "PlumeF", " Remerciements", {235, 111}},
        {BalleF, "BalleF", " Mouvement d'un projectile", {427, 273}},
        {DisqueF, "DisqueF", " Disque en rotation", {477, 328}},
    };
    for (const Cas& c : cas) {
        ASSERT_NE(c.forme, nullptr) << c.nom;
        EXPECT_EQ(c.forme->objectName(), QLatin1String(c.nom));
        EXPECT_EQ(c.forme->windowTitle(), QString::fromUtf8(c.titre));
        EXPECT_EQ(c.forme->size(), c.client) << c.nom;
        EXPECT_FALSE(c.forme->isVisible()) << c.nom;
    }
    // The home window's caption is the decoded title, not the form's own.
    EXPECT_EQ(MainF->windowTitle(), QStringLiteral("Kinovex version 1.0"));
    MainF->layout()->activate();
    EXPECT_EQ(MainF->centralWidget()->size(), QSize(461, 352));
    EXPECT_EQ(MainF->l1->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(MainF->l1->cursor().hotSpot(), QPoint(0, 0));
    EXPECT_EQ(MainF->l7->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(FormesTestF, TheSplashShowsOnlyWhenWanted)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=0\r\n");
    Demarre();
    EXPECT_TRUE(SplashF->isVisible());
    EXPECT_EQ(SplashF->StopTimer.interval(), 7000);
    QTest::mouseClick(SplashF->Zone, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(SplashF->isVisible());
    EXPECT_FALSE(SplashF->StopTimer.isActive());
}

TEST_F(FormesTestF, TheTipWaitsForTheSplash)
{
    EcritFichier("[General]\r\nSplashFlag=1\r\nTipFlag=1\r\n");
    Demarre();
    ASSERT_TRUE(MainF->TipTimer.isActive());
    EXPECT_EQ(MainF->TipTimer.interval(), 500);
    MainF->TipTimerTimer();  // the splash is still up: nothing yet
    EXPECT_TRUE(MainF->TipTimer.isActive());
    SplashF->ZoneClick();
    bool vue = false;
    RepondModal([&vue](QWidget* m) { vue = m == TipF; TipF->reject(); });
    MainF->TipTimerTimer();
    EXPECT_TRUE(vue);
    EXPECT_FALSE(MainF->TipTimer.isActive());
}

TEST(Instance, OneCopyAtATimeAndAStaleLockDoesNotCount)
{
    QTemporaryDir dossier;
    const QByteArray ancien = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dossier.path()));
    const QString programme = QCoreApplication::applicationFilePath();
    auto verrous = [&] { return QDir(dossier.path()).entryList({QStringLiteral("kinovex-*.lock")}, QDir::Files); };
    QString verrou;
    QByteArray contenu;
    {
        TInstanceUnique premier(programme);
        ASSERT_TRUE(premier.Acquiert());
        TInstanceUnique second(programme);
        EXPECT_FALSE(second.Acquiert());
        ASSERT_EQ(verrous().size(), 1);
        verrou = dossier.path() + QLatin1Char('/') + verrous().first();
        QFile f(verrou);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        contenu = f.readAll();
    }
    EXPECT_TRUE(verrous().isEmpty());

    // The lock of a copy that crashed: its process no longer runs.
    QList<QByteArray> lignes = contenu.split('\n');
    lignes[0] = "999999";
    QFile mort(verrou);
    ASSERT_TRUE(mort.open(QIODevice::WriteOnly));
    mort.write(lignes.join('\n'));
    mort.close();
    TInstanceUnique apres(programme);
    EXPECT_TRUE(apres.Acquiert());
    qputenv("XDG_RUNTIME_DIR", ancien);
}
