// What a pupil who does not use the mouse meets: the picture's focus ring, on
// the screen alone, and a screen reader's toggle acting as a click does.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "modules/framework/ModuleF.h"
#include "platform/Controles.h"

namespace {
// The pixels where the screen differs from the composed image.
QRegion Differences(const QImage& ecran, const QImage& image)
{
    const QImage a = ecran.convertToFormat(QImage::Format_RGB32);
    const QImage b = image.convertToFormat(QImage::Format_RGB32);
    QRegion r;
    if (a.size() != b.size())
        return QRegion(QRect(QPoint(0, 0), a.size().expandedTo(b.size())));
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                r += QRect(x, y, 1, 1);
    return r;
}

// A screen reader's toggle, as AT-SPI asks for it.
void Bascule(QWidget* w)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    ASSERT_TRUE(i && i->actionInterface()) << w->objectName().toStdString();
    ASSERT_TRUE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}
}  // namespace

class AccessibiliteTest : public FormesTest {};

TEST_F(AccessibiliteTest, ThePictureShowsAFocusRingOnceTheKeyboardMovesTheFocus)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        auto* canevas = Controle<TPaintBox>(f, "Canevas");
        const QImage image = f->ImageBmp().copy();
        auto anneau = [&] {
            QApplication::processEvents();
            return Differences(EcranDuCanevas(f), image);
        };

        // The window's first focus and a click, as the style shows no focus then.
        ASSERT_EQ(QApplication::focusWidget(), canevas);
        EXPECT_TRUE(anneau().isEmpty()) << "when the window opens";
        canevas->clearFocus();
        QTest::mouseClick(canevas, Qt::MiddleButton, {}, QPoint(2, 2));  // the free fall draws its cursor line on a left click
        ASSERT_EQ(QApplication::focusWidget(), canevas);
        EXPECT_TRUE(anneau().isEmpty()) << "after a click";

        // Back from the control after it, by the key.
        QTest::keyClick(canevas, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), canevas);
        EXPECT_TRUE(anneau().isEmpty()) << "the focus elsewhere";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), canevas);
        const QRegion r = anneau();
        // All round, within a few pixels of the edge, the frame's own line left alone.
        const QRect tour = canevas->rect();
        const QRegion bande = QRegion(tour.adjusted(1, 1, -1, -1)) - QRegion(tour.adjusted(5, 5, -5, -5));
        EXPECT_TRUE((r - bande).isEmpty()) << "outside the band";
        // Two pixels along each side: a dotted line differs from any picture on one of them.
        EXPECT_FALSE(r.intersected(QRect(tour.left(), tour.center().y(), 6, 2)).isEmpty()) << "left";
        EXPECT_FALSE(r.intersected(QRect(tour.right() - 5, tour.center().y(), 6, 2)).isEmpty()) << "right";
        EXPECT_FALSE(r.intersected(QRect(tour.center().x(), tour.top(), 2, 6)).isEmpty()) << "top";
        EXPECT_FALSE(r.intersected(QRect(tour.center().x(), tour.bottom() - 5, 2, 6)).isEmpty()) << "bottom";
        EXPECT_EQ(f->ImageBmp(), image) << "the image copied, saved and printed has no ring";
        if (f == FenetresModules().front())
            SauveArtefact(EcranDuCanevas(f), QStringLiteral("anneau-focus.png"));
        canevas->clearFocus();
        EXPECT_TRUE(anneau().isEmpty()) << "the ring goes with the focus";
        f->close();
    }
}

TEST_F(AccessibiliteTest, AScreenReadersToggleRunsWhatAClickRuns)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        Clic(f, "FinBout");  // at image 1 the marker covers the one cross drawn
        struct Cas {
            const char* boite;
            uint8_t flag;
        } const cas[] = {{"TraceACheck", Flag::TraceA}, {"TraceBCheck", Flag::TraceB}, {"TraceCCheck", Flag::TraceC}};
        for (const Cas& c : cas) {
            auto* boite = f->findChild<QCheckBox*>(QLatin1String(c.boite));
            if (!boite)
                continue;
            SCOPED_TRACE(c.boite);
            const QImage avant = f->ImageBmp().copy();
            Clic(f, c.boite);
            const QImage clic = f->ImageBmp().copy();
            Clic(f, c.boite);
            Bascule(boite);
            EXPECT_TRUE(boite->isChecked());
            EXPECT_TRUE(f->Lecture().PlayFlags & c.flag);
            EXPECT_EQ(f->ImageBmp(), clic) << "the trace is drawn as a click draws it";
            Bascule(boite);
            EXPECT_FALSE(f->Lecture().PlayFlags & c.flag);
            EXPECT_EQ(f->ImageBmp(), avant) << "and goes";
        }
        if (auto* boucle = f->findChild<TSpeedButton*>(QStringLiteral("BoucleBout"))) {
            const bool avant = f->Lecture().Loop();
            Bascule(boucle);
            EXPECT_EQ(boucle->Down(), !avant);
            EXPECT_EQ(f->Lecture().Loop(), !avant) << "the loop follows its button";
        }
        f->close();
    }
}
