// The speed buttons' bevels and glyph on real pixels; the drop-down list and the wheel;
// the input box and its spin button.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "Outils.h"
#include "platform/Controles.h"

namespace {
// The glyph's bright green pixels, which no bevel uses.
QRect BoiteDuVert(const QImage& image)
{
    // Starts null, and a null rectangle united with another gives the other, so the first green
    // pixel sets the box and later ones widen it. An image without green returns an empty
    // rectangle, which the first test rules out before it compares positions.
    QRect boite;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 255, 0))
                boite |= QRect(x, y, 1, 1);
    return boite;
}

// A 33 by 28 toggle button alone in a small window. The expected colours come from the button's
// own palette, not from constants, so the tests follow the style in force.
struct Bouton : ::testing::Test {
    QWidget fenetre;
    // A child of fenetre, which deletes it; fenetre must therefore stay declared first. The last
    // argument makes it a button that stays down after a click.
    TSpeedButton* boucle = new TSpeedButton(QStringLiteral("BoucleBout"), QStringLiteral("Boucle"), &fenetre, true);

    void SetUp() override
    {
        boucle->setGeometry(0, 0, 33, 28);
        fenetre.resize(60, 40);
        fenetre.show();
        // Pixels are read only once the window is really on screen. A failed ASSERT in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    }
    QImage Image() const { return boucle->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb Couleur(QPalette::ColorRole role) const { return boucle->palette().color(role).rgb(); }
};
}  // namespace

TEST_F(Bouton, RaisedUpSunkenDownGlyphOnePixelLowerRight)
{
    // If light and dark were the same colour, a raised bevel could not be told from a sunken one
    // and the checks below would prove nothing.
    ASSERT_NE(Couleur(QPalette::Light), Couleur(QPalette::Dark));
    const QImage haut = Image();
    SauveArtefact(haut, QStringLiteral("bouton_haut.png"));
    EXPECT_EQ(haut.pixel(0, 0), Couleur(QPalette::Light));
    EXPECT_EQ(haut.pixel(1, 1), Couleur(QPalette::Button));
    // The bevel is two pixels thick, and 32, 27 is the last pixel of a 33 by 28 button; 31, 26 is
    // the inner ring. Pressing swaps the sides: the dark pair goes to the top left and the light
    // outer edge to the bottom right.
    EXPECT_EQ(haut.pixel(32, 27), Couleur(QPalette::Shadow));
    EXPECT_EQ(haut.pixel(31, 26), Couleur(QPalette::Dark));
    EXPECT_EQ(haut.pixel(3, 3), Couleur(QPalette::Button));
    const QRect vert = BoiteDuVert(haut);
    ASSERT_FALSE(vert.isEmpty());

    // Held under the mouse: sunken, plain face.
    QTest::mousePress(boucle, Qt::LeftButton, {}, QPoint(16, 14));
    // Taken between press and release, while the mouse still holds the button; the release then
    // completes the click that leaves it down.
    const QImage presse = Image();
    QTest::mouseRelease(boucle, Qt::LeftButton, {}, QPoint(16, 14));
    SauveArtefact(presse, QStringLiteral("bouton_presse.png"));
    EXPECT_EQ(presse.pixel(0, 0), Couleur(QPalette::Dark));
    EXPECT_EQ(presse.pixel(1, 1), Couleur(QPalette::Shadow));
    EXPECT_EQ(presse.pixel(32, 27), Couleur(QPalette::Light));
    EXPECT_EQ(presse.pixel(31, 26), Couleur(QPalette::Button));
    EXPECT_EQ(presse.pixel(3, 3), Couleur(QPalette::Button));
    // A neighbour of the pixel just checked: two alike side by side rule out the checkerboard,
    // which belongs to the button left down.
    EXPECT_EQ(presse.pixel(2, 3), Couleur(QPalette::Button));
    EXPECT_EQ(BoiteDuVert(presse), vert.translated(1, 1));

    // Left down by the click: sunken, its face a checkerboard of face and light.
    ASSERT_TRUE(boucle->Down());
    const QImage bas = Image();
    SauveArtefact(bas, QStringLiteral("bouton_bas.png"));
    EXPECT_EQ(bas.pixel(0, 0), Couleur(QPalette::Dark));
    EXPECT_EQ(bas.pixel(32, 27), Couleur(QPalette::Light));
    EXPECT_EQ(BoiteDuVert(bas), vert.translated(1, 1));
    // A set, because which of the two colours comes first does not matter. Two neighbours that
    // differ and a diagonal pair that is equal are enough to tell a checkerboard from stripes.
    const QSet<QRgb> damier{bas.pixel(2, 2), bas.pixel(3, 2)};
    EXPECT_EQ(damier, (QSet<QRgb>{Couleur(QPalette::Button), Couleur(QPalette::Light)}));
    EXPECT_EQ(bas.pixel(2, 2), bas.pixel(3, 3));
}

TEST_F(Bouton, ToggleFlipsOnClickSetDownRunsNoClick)
{
    QSignalSpy clics(boucle, &QToolButton::clicked);
    QTest::mouseClick(boucle, Qt::LeftButton);
    EXPECT_TRUE(boucle->Down());
    QTest::mouseClick(boucle, Qt::LeftButton);
    EXPECT_FALSE(boucle->Down());
    EXPECT_EQ(clics.count(), 2);

    const QImage haut = Image();
    boucle->SetDown(true);
    EXPECT_TRUE(boucle->Down());
    // Still 2: SetDown changes the state and the drawing but emits no clicked, so code can set the
    // button without running its action.
    EXPECT_EQ(clics.count(), 2);
    EXPECT_EQ(BoiteDuVert(Image()), BoiteDuVert(haut).translated(1, 1));
}

namespace {
// The window behind the list. It counts the wheel turns that the list lets through, and accepts
// them so that they go no further.
class Panneau : public QWidget {
public:
    int molettes = 0;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        ++molettes;
        e->accept();
    }
};

// A wheel turn as the window system delivers it, which may pass on to the parent.
void Molette(QWidget* w)
{
    const QPointF centre = QRectF(w->rect()).center();
    // One notch of the wheel towards the user: 120 is the usual step, and a negative one moves a
    // list to its next item.
    QWheelEvent e(centre, w->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    // Qt gives a wheel event that is not spontaneous straight to the widget, without trying its
    // parents. The event goes through notify because sendEvent would clear the mark again.
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);
}
}  // namespace

TEST(Liste, WheelTurnsItOnlyWithTheFocus)
{
    Panneau panneau;
    auto* autre = new QLineEdit(&panneau);
    auto* ips = new TComboBox(QStringLiteral("IpsCombo"), &panneau);
    ips->addItems({QStringLiteral(" 2,5 ips"), QStringLiteral(" 5 ips"), QStringLiteral(" 10 ips"),
                   QStringLiteral(" 20 ips")});
    ips->setCurrentIndex(1);
    ips->setGeometry(0, 30, 61, 22);
    EXPECT_EQ(ips->objectName(), QStringLiteral("IpsCombo"));
    panneau.resize(100, 60);
    panneau.show();
    panneau.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&panneau));
    // Another control takes the focus, so that the list starts without it and must leave its item
    // alone.
    autre->setFocus();

    Molette(ips);
    EXPECT_EQ(ips->currentIndex(), 1);
    EXPECT_FALSE(ips->hasFocus());
    EXPECT_EQ(panneau.molettes, 1);  // the window behind it gets the wheel

    ips->setFocus();
    Molette(ips);
    EXPECT_EQ(ips->currentIndex(), 2);
    // Still 1: with the focus the list uses the turn itself and passes nothing on.
    EXPECT_EQ(panneau.molettes, 1);
}

namespace {
// A window with an input box, its spin button and another control to leave
// the box for; it notes every key that reaches it.
class Fenetre : public QWidget {
public:
    TEdit* boite = new TEdit(QStringLiteral("HautEd"), 7, this);
    TSpinButton* spin = new TSpinButton(QStringLiteral("HauteurSpin"), this);
    QLineEdit* autre = new QLineEdit(this);
    // Destroyed before the QWidget base deletes the child controls, so the box must not emit
    // Sortie once the window's destruction has begun.
    QStringList journal;

    Fenetre()
    {
        boite->setGeometry(30, 0, 45, 22);
        spin->setGeometry(5, 0, 20, 22);
        // Ties the button to the box, so that a click can first have the box apply what was typed.
        spin->SetBoite(boite);
        autre->setGeometry(0, 30, 45, 22);
        connect(boite, &TEdit::Sortie, this, [this] {
            journal << QStringLiteral("Sortie ") + boite->text();
            boite->setText(QStringLiteral(" 75 cm"));  // the module writes back the value it used
        });
        connect(spin, &TSpinButton::UpClick, this, [this] { journal << QStringLiteral("UpClick"); });
        connect(spin, &TSpinButton::DownClick, this, [this] { journal << QStringLiteral("DownClick"); });
        resize(100, 60);
    }

protected:
    // Notes keys that the focused child did not keep, since Qt passes an ignored key up to the
    // parent. A swallowed key leaves no entry.
    void keyPressEvent(QKeyEvent* e) override { journal << QStringLiteral("touche %1").arg(e->key()); }
};

// Starts with the window active and the box focused. Without an active window the box would not
// really hold the focus, and leaving it would mean nothing.
struct Boite : ::testing::Test {
    Fenetre f;
    void SetUp() override
    {
        f.show();
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.boite->setFocus();
    }
};
}  // namespace

TEST_F(Boite, EnterIsSwallowedAndAppliedWithTheFocusKept)
{
    QTest::keyClicks(f.boite, QStringLiteral("1234567890"));
    EXPECT_EQ(f.boite->text(), QStringLiteral("1234567")) << "at most 7 characters";
    QTest::keyClick(f.boite, Qt::Key_Return);
    QTest::keyClick(f.boite, Qt::Key_Enter);
    // Both Enter keys apply the text. The second entry has two spaces because the slot has by then
    // written " 75 cm" back into the box.
    EXPECT_EQ(f.journal, (QStringList{"Sortie 1234567", "Sortie  75 cm"})) << "no Enter reaches the window";
    EXPECT_TRUE(f.boite->hasFocus());
}

TEST_F(Boite, LeavingTheBoxRunsTheSameSteps)
{
    QTest::keyClicks(f.boite, QStringLiteral("12"));
    f.autre->setFocus();
    EXPECT_EQ(f.journal, QStringList{"Sortie 12"});
}

TEST(BoiteDetruite, AWindowClosingOrDestroyedReadsNothingMoreFromItsBox)
{
    // The first round hides the window before deleting it; the second deletes it while it is shown
    // and its box still has the focus and pending text.
    for (bool detruite : {false, true}) {
        int sorties = 0;
        auto* f = new Fenetre;
        // Counts in a local variable and not in the window's journal, which is already gone when
        // the base class deletes the box.
        QObject::connect(f->boite, &TEdit::Sortie, [&sorties] { ++sorties; });
        f->show();
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        f->boite->setFocus();
        QTest::keyClicks(f->boite, QStringLiteral("12"));
        // Destroyed, a window's own members are gone by the time its box loses the focus.
        if (!detruite)
            f->hide();
        EXPECT_EQ(sorties, 0) << "hidden";
        delete f;
        EXPECT_EQ(sorties, 0) << "destroyed";
    }
}

TEST_F(Boite, ASpinClickAppliesWhatWasTypedFirst)
{
    QTest::mouseClick(f.spin->Haut(), Qt::LeftButton);
    EXPECT_EQ(f.journal, QStringList{"UpClick"}) << "nothing typed, nothing applied";
    f.boite->selectAll();
    QTest::keyClicks(f.boite, QStringLiteral("12"));
    QTest::mouseClick(f.spin->Bas(), Qt::LeftButton);
    QTest::mouseClick(f.spin->Bas(), Qt::LeftButton);
    // "Sortie 12" comes once, ahead of the first DownClick. The text written back by the slot does
    // not count as typed, so the second click applies nothing.
    EXPECT_EQ(f.journal, (QStringList{"UpClick", "Sortie 12", "DownClick", "DownClick"}));
    EXPECT_TRUE(f.boite->hasFocus()) << "the spin button takes no focus";
}
