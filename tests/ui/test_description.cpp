// Module windows built from their descriptions: only the controls a module
// names, where its placement puts them, and the show and close sequences
// with the module's hooks in their places.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <utility>

#include "Ecran.h"
#include "Formes.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "platform/Aide.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

// Adds nothing to FormesTest; it only gives these tests a suite name of their own.
class DescriptionTest : public FormesTest {};

TEST_F(DescriptionTest, EachWindowHasTheControlsItsModuleNames)
{
    Demarre();
    for (const TModule& m : Modules()) {
        TModuleF* f = m.Forme();
        const TDescriptionModule& d = *m.Description;
        SCOPED_TRACE(d.Nom);
        // Checked both ways: the button must be there when the description has a loop, and must
        // not exist at all, rather than be hidden, when it has none.
        EXPECT_EQ(f->findChild<TSpeedButton*>(QStringLiteral("BoucleBout")) != nullptr, d.Boucle != TBoucle::Absente);
        // Points is a set of bits, one for each letter. Both the trace box and the colour square
        // of a letter hang on its bit, so a module can't have one without the other.
        for (const auto& [lettre, point] : {std::pair{'A', Points::A}, {'B', Points::B}, {'C', Points::C}}) {
            const bool voulue = (d.Points & point) != 0;
            EXPECT_EQ(f->findChild<QCheckBox*>(QStringLiteral("Trace%1Check").arg(lettre)) != nullptr, voulue);
            EXPECT_EQ(f->findChild<TShape*>(QStringLiteral("Carre%1").arg(lettre)) != nullptr, voulue);
        }
        // These don't depend on the description: a module window has them whatever it names.
        // Controle throws when it finds no such control, and the test then goes on to the next
        // name.
        for (const char* nom : {"AideBout", "CloseBout", "CopierBout", "CalcBout", "DebutBout", "StopBout",
                                "ArriereBout", "PlayBout", "AvantBout", "FinBout", "IpsCombo", "Canevas"})
            EXPECT_NO_THROW(Controle(f, nom)) << nom;
        EXPECT_EQ(Controle(f, "CalcBout")->toolTip(), QStringLiteral(" Accéder à la calculatrice"));
    }
}

TEST_F(DescriptionTest, PlacesFollowTheToolbarPlacement)
{
    Demarre();
    // A single trace box takes the first row of the bottom panel.
    EXPECT_EQ(Controle(BalleF, "TraceBCheck")->geometry(), QRect(148, 3, 85, 17));
    EXPECT_EQ(Controle(BalleF, "CarreB")->geometry(), QRect(236, 5, 12, 12));
    EXPECT_EQ(Controle(RoueF, "TraceBCheck")->geometry(), QRect(148, 23, 85, 17));
    EXPECT_EQ(Controle(RoueF, "BoucleBout")->geometry(), QRect(325, 32, 33, 28));
    Ouvre(RoueF);
    // The window is opened first, since the panel is compared with the window's actual size: full
    // width, 63 pixels high, against the bottom edge.
    EXPECT_EQ(Controle(RoueF, "Panel1")->geometry(), QRect(0, RoueF->height() - 63, RoueF->width(), 63));

    // The free fall's controls sit in the block at the foot of its right-hand column.
    QWidget* panneau = Controle(ChuteF, "Panneau");
    EXPECT_EQ(panneau->parentWidget(), Controle(ChuteF, "Panel2"));
    // This window has its right-hand column in place of the bottom panel, which must not be
    // created at all.
    EXPECT_EQ(ChuteF->findChild<QWidget*>(QStringLiteral("Panel1")), nullptr);
    // Places are relative to the parent, so they mean something only together with the parent
    // check in the loop. The buttons are 33 wide in columns 34 apart: 2, 36, 70 and 104.
    struct Place {
        const char* nom;
        QRect place;
    } places[] = {
        {"DebutBout", {36, 22, 33, 28}},  {"FinBout", {70, 22, 33, 28}},     {"PlayBout", {2, 52, 33, 28}},
        {"ArriereBout", {36, 52, 33, 28}}, {"AvantBout", {70, 52, 33, 28}},  {"StopBout", {104, 52, 33, 28}},
        {"IpsCombo", {4, 88, 61, 22}},    {"TraceBCheck", {4, 147, 85, 17}}, {"CarreB", {92, 149, 12, 12}},
        {"Bevel1", {3, 166, 135, 3}},     {"CloseBout", {2, 172, 33, 28}},   {"AideBout", {36, 172, 33, 28}},
        {"CalcBout", {70, 172, 33, 28}},  {"CopierBout", {104, 172, 33, 28}},
    };
    for (const Place& p : places) {
        QWidget* w = Controle(ChuteF, p.nom);
        EXPECT_EQ(w->parentWidget(), panneau) << p.nom;
        EXPECT_EQ(w->geometry(), p.place) << p.nom;
    }
}

TEST_F(DescriptionTest, TheFreeFallLayoutKeepsItsColumnAndATallPicture)
{
    Demarre();
    Ouvre(ChuteF);
    // The picture is half as wide as it is high, but never under 200: 368 rows would give 184, so
    // 200 is kept, while 694 give 347. It is centred in what the column leaves, and the block of
    // controls starts 204 pixels above the bottom: 374 - 204 = 170 and 700 - 204 = 496.
    struct Cas {
        QSize client;
        QRect canevas;
        int hautPanneau;
    } cas[] = {
        {{433, 374}, {(433 - 200 - 150) / 2, 3, 200, 368}, 170},
        {{700, 700}, {(700 - 347 - 150) / 2, 3, 347, 694}, 496},
    };
    for (const Cas& c : cas) {
        ChuteF->resize(c.client);
        EXPECT_EQ(Controle(ChuteF, "Canevas")->geometry(), c.canevas);
        // The column is 149 wide and touches the right edge, while the centring of the picture
        // counts 150 for it.
        EXPECT_EQ(Controle(ChuteF, "Panel2")->geometry(), QRect(c.client.width() - 149, 0, 149, c.client.height()));
        EXPECT_EQ(Controle(ChuteF, "Panneau")->y(), c.hautPanneau);
        // The bitmap must follow the canvas exactly, without waiting for a redraw to be asked for.
        EXPECT_EQ(ChuteF->ImageBmp().size(), c.canevas.size());
    }
}

TEST_F(DescriptionTest, ClosingWhilePlayingStopsAndShowsTheHomeWindowAgain)
{
    Demarre();
    for (const TModule& m : Modules()) {
        TModuleF* f = m.Forme();
        SCOPED_TRACE(m.Description->Nom);
        // The home window hides only for modules opened through the launcher, so its visibility is
        // expected from the module's access and not fixed.
        Ouvre(f);
        // The slope opens beside the home window, which stays.
        EXPECT_EQ(MainF->isVisible(), m.Acces != TAcces::Lanceur);
        // Started on purpose just before closing: the close has to stop the timer itself, or it
        // would go on ticking for a hidden window.
        Clic(f, "PlayBout");
        Clic(f, "CloseBout");
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(MainF->isVisible());
        EXPECT_FALSE(f->PlayTimer().isActive());
    }
    // Makes sure the loop met a module that isn't opened through the launcher; if none were left,
    // the visibility check would cover one case only.
    EXPECT_NE(ModuleDe(BlocF)->Acces, TAcces::Lanceur) << "both ways are seen";
}

TEST_F(DescriptionTest, TheShiftKeyStepsOnlyWhereTheModuleSaysSo)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        Ouvre(f);
        const int16_t avant = f->Lecture().NumImage;
        f->FormKeyDown(Qt::Key_Shift, Qt::ShiftModifier);
        // The expected answer comes from the description, so the test covers the windows that step
        // and those where Shift must leave the image alone.
        EXPECT_EQ(f->Lecture().NumImage != avant, f->Description().ShiftAvance) << f->objectName().toStdString();
        f->close();
    }
}

namespace {
// A module of the test's own, whose hooks note where they run and what the
// window holds at that moment.
constexpr TDescriptionModule DescriptionEssai = {
    .Nom = "EssaiF",
    .Titre = " Essai",
    .Largeur = 477,
    .Hauteur = 328,
    .Regle = TRegle::UneImageBornee,
    .Boucle = TBoucle::Absente,
    .Points = Points::B,
    .MotCleAide = "Essai",
    .NbImages = 12,
    .Echelle = [](int16_t largeur, int16_t hauteur) { return int32_t{largeur} * 1000 + hauteur; },
};

// A module that does nothing but watch: each hook writes a line to the journal, so the test can
// compare order and state in one go. It isn't in the list of modules, and the test creates and
// shows it directly.
class TEssaiF : public TModuleF {
public:
    // One entry for each hook or signal, in the order they ran.
    QStringList Journal;
    int32_t EchelleVue = 0;  // the scale and the picture's size the last layout gave the module
    QSize TailleVue;

    TEssaiF() : TModuleF(DescriptionEssai)
    {
        // The signal is noted by its name alone, without the window's state, which is why its line
        // in the expected list is shorter.
        connect(this, &TModuleF::Ferme, this, [this] { Journal << QStringLiteral("Ferme"); });
    }

protected:
    void ApresVerrou() override { Note("ApresVerrou"); }
    void AvantDimension() override { Note("AvantDimension"); }
    // Records values instead of adding a line, so that layouts don't disturb the journal. Each
    // layout overwrites the last, and the scale read here must already be the new one.
    void ApresMiseEnPage() override
    {
        EchelleVue = Echelle().Valeur;
        TailleVue = QSize(LargeurCanevas(), HauteurCanevas());
    }
    void ApresDimension() override { Note("ApresDimension"); }
    void FinAffichage() override { Note("FinAffichage"); }
    void ApresFermeture() override { Note("ApresFermeture"); }

private:
    // Writes the state as it is at the moment of the call: sized or not, bitmap or not, the
    // timer's interval and the number of images. Read later, these would all show the final state.
    void Note(const char* nom)
    {
        Journal << QStringLiteral("%1 dim=%2 bmp=%3 ips=%4 nb=%5")
                       .arg(QLatin1String(nom))
                       .arg(Dimensionne())
                       .arg(!ImageBmp().isNull())
                       .arg(PlayTimer().interval())
                       .arg(Lecture().NbImages);
    }
};
}  // namespace

TEST_F(DescriptionTest, HooksRunAtTheirPlacesInTheShowAndCloseSequences)
{
    Demarre();
    // Set to differ from the timer's 100 before showing; with equal values the journal couldn't
    // tell when the rate was taken.
    Settings.Ips = 200;
    TEssaiF essai;
    essai.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&essai));
    essai.close();
    // The whole list is compared, so a hook that is missing, run twice or out of turn fails the
    // test, as does one that runs in the wrong state. The image count goes from 1 to 12 between
    // the first two lines, when the description is applied.
    const QStringList attendu = {
        "ApresVerrou dim=0 bmp=0 ips=100 nb=1",      // before anything is built
        "AvantDimension dim=0 bmp=0 ips=100 nb=12",  // the description's image count already set
        "ApresDimension dim=1 bmp=1 ips=100 nb=12",  // laid out, bitmaps sized and drawn
        "FinAffichage dim=1 bmp=1 ips=200 nb=12",    // after the timer took the rate
        "Ferme",                                     // the home window comes back
        "ApresFermeture dim=0 bmp=0 ips=200 nb=12",  // bitmaps already freed
    };
    EXPECT_EQ(essai.Journal, attendu);
    // The layout set the description's scale before the module's own step.
    ASSERT_FALSE(essai.TailleVue.isEmpty());
    // Width times 1000 plus height keeps both sizes readable in one number, so a scale worked out
    // from an older size, or with the two swapped, can't match.
    EXPECT_EQ(essai.EchelleVue, essai.TailleVue.width() * 1000 + essai.TailleVue.height());
}

TEST_F(DescriptionTest, AnOpenWindowTakesNewColoursAndANewLockAtOnce)
{
    Demarre();
    Ouvre(RoueF);
    // Ticked beforehand so that both halves have something to show: new colours must keep the
    // trace, and the lock must clear it.
    Clic(RoueF, "TraceACheck");
    Settings.clFond = RGBCouleur(255, 255, 255);
    Settings.clTraceB = RGBCouleur(0, 0, 255);
    RoueF->Recolore();
    // Row 3 at mid-width lies inside the frame, where the picture shows its background, so it
    // tells whether the image itself was drawn again.
    const QRgb fond = RoueF->ImageBmp().pixel(RoueF->LargeurCanevas() / 2, 3);
    EXPECT_EQ(fond, qRgb(255, 255, 255));
    EXPECT_EQ(Controle<TShape>(RoueF, "CarreB")->Couleur(), RGBCouleur(0, 0, 255));
    EXPECT_TRUE(RoueF->Lecture().Trace(Flag::TraceA)) << "new colours leave the traces";
    Settings.LockFlag = true;
    // The same call serves for the lock: changing the setting does nothing to an open window until
    // Recolore applies it.
    RoueF->Recolore();
    EXPECT_FALSE(RoueF->Lecture().Trace(Flag::TraceA)) << "a new lock unticks them";
    // The square was blue a moment ago, and the lock takes precedence over the new trace colour.
    EXPECT_EQ(Controle<TShape>(RoueF, "CarreB")->Couleur(), clBtnFace);
}

// F1 and the help button open each module's own topic, an anchor of the help file.
TEST_F(DescriptionTest, EachModuleOpensItsOwnHelpTopic)
{
    Demarre();
    QFile fichier(QStringLiteral(KINOVEX_TEST_DATA "/../../resources/aide/Kinovex.html"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QString aide = QString::fromUtf8(fichier.readAll());
    for (const TModule& m : Modules()) {
        TModuleF* f = m.Forme();
        const char* rubrique = m.Description->MotCleAide;
        SCOPED_TRACE(rubrique);
        // The topic must exist as an anchor in the help text itself; opening a topic by name
        // wouldn't prove that there is anything to show.
        EXPECT_TRUE(aide.contains(QStringLiteral("name=\"%1\"").arg(QLatin1String(rubrique))));
        Ouvre(f);
        // The key goes to the window and the click to its button, two ways in that must lead to
        // the same topic.
        QTest::keyClick(f, Qt::Key_F1);
        EXPECT_EQ(Aide().RubriqueAffichee(), QLatin1String(rubrique)) << "F1";
        Clic(f, "AideBout");
        EXPECT_EQ(Aide().RubriqueAffichee(), QLatin1String(rubrique)) << "the help button";
        // The help is closed before the module, so the next module starts without a help window
        // left open.
        Aide().Ferme();
        Clic(f, "CloseBout");
    }
}
