/*
 * Checks that partial repaints leave the same pixels as a full one. Each module window is opened,
 * resized and taken through a fixed sequence of actions; after a step, the canvas is grabbed,
 * repainted whole and grabbed again, and the two images must match. An event filter counts the
 * canvas's paint events and their area, which bounds what a playback tick may redraw. The steps
 * build on each other, the traces and the measuring line staying in place while later ticks run.
 */
#include "Ecran.h"

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <cstdint>

#include "app/Modules.h"
#include "modules/chute/Chuteu.h"
#include "modules/framework/Mesure.h"
#include "platform/Controles.h"
#include "settings/Settings.h"

std::vector<TModuleF*> FenetresModules()
{
    std::vector<TModuleF*> fenetres;
    for (const TModule& m : Modules())
        fenetres.push_back(m.Forme());
    return fenetres;
}

void ClicSiPresent(TModuleF* f, const char* nom)
{
    if (f->findChild<QWidget*>(QLatin1String(nom)))
        Clic(f, nom);
}

QImage EcranDuCanevas(TModuleF* f)
{
    // The whole window's backing store, cut to the canvas in its device pixels.
    const auto* canevas = Controle<TPaintBox>(f, "Canevas");
    // One fixed pixel format, so that two grabs differ only by their pixels.
    QImage fenetre = f->screen()->grabWindow(f->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const qreal ratio = fenetre.devicePixelRatio();
    // Widget coordinates are logical and copy() takes device pixels: at ratio 2, a 300x200 canvas
    // at (10, 20) is cut as 600x400 at (20, 40).
    const QRect r(canevas->mapTo(f, QPoint(0, 0)) * ratio, canevas->size() * ratio);
    QImage image = fenetre.copy(r);
    image.setDevicePixelRatio(ratio);
    return image;
}

namespace {
// The paint events a widget receives, and the region they covered.
class TPeintures : public QObject {
public:
    // The widget becomes the parent, so a filter declared on the stack has to go out of scope
    // before the widget does, or it would be deleted twice.
    explicit TPeintures(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            ++Nombre;
            Zone += static_cast<QPaintEvent*>(e)->region();
        }
        // The event goes on to the widget, which still paints itself.
        return false;
    }
    // The rectangles of a QRegion don't overlap, so their sum is the exact area; a spot painted
    // twice counts once.
    int64_t Aire() const
    {
        int64_t a = 0;
        for (const QRect& r : Zone)
            a += int64_t(r.width()) * r.height();
        return a;
    }
    void Oublie() { Nombre = 0, Zone = QRegion(); }
    int Nombre = 0;
    QRegion Zone;
};
}  // namespace

void EcranTest::EcranApresMisesAJourPartielles()
{
    Settings.Ips = 30000;  // the ticks below are the test's own
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        f->resize(760, 560);
        // Lets the resize and its layout settle before the canvas is measured and grabbed.
        QApplication::processEvents();
        auto* canevas = Controle<TPaintBox>(f, "Canevas");
        auto ecran = [f] { return EcranDuCanevas(f); };
        int etape = 0;
        auto compare = [&](const char* quoi) {
            // The grab comes before repaint(), which would cover any stale pixels a partial update
            // had left.
            const QImage partiel = ecran();
            canevas->repaint();
            const QImage entier = ecran();
            ASSERT_EQ(partiel.deviceIndependentSize().toSize(), canevas->size());
            EXPECT_TRUE(partiel == entier) << quoi << ", step " << etape++;
        };
        TPeintures peintures(canevas);
        const int64_t aireCanevas = int64_t(canevas->width()) * canevas->height();
        auto tic = [&] {
            // The previous compare() repainted the whole canvas, and that event must not count for
            // this tick.
            peintures.Oublie();
            f->PlayTimerTimer();
            EXPECT_EQ(peintures.Nombre, 1);
            EXPECT_GT(peintures.Aire(), 0);
            // On a 400x300 canvas, 120000 pixels, a tick has to cover fewer than 30000.
            EXPECT_LT(peintures.Aire(), aireCanevas / 4) << "a tick repaints only what changed";
            compare("tick");
        };
        // constBits() reads the address without detaching the image; bits() on shared data would
        // copy it elsewhere.
        const uchar* pixels = f->ImageBmp().constBits();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(pixels) % 4096, 0u);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(f->FondBmp().constBits()) % 4096, 0u);

        for (const char* boite : {"TraceACheck", "TraceBCheck", "TraceCCheck"})
            ClicSiPresent(f, boite);
        compare("traces");
        Clic(f, "PlayBout");
        for (int i = 0; i < 4; ++i)
            tic();
        if (f == ChuteF) {
            ChuteF->CanevasMouseMove(Qt::LeftButton, 50, 200);
            compare("cursor line");
            tic();
            ChuteF->CanevasMouseMove(Qt::LeftButton, 50, 90);
            compare("cursor line moved");
            tic();
        }
        f->Mesure()->Active(true);
        // A full drag in canvas coordinates, from press to release, so the line is complete when
        // compare() runs.
        auto tire = [&](QPoint de, QPoint a) {
            QTest::mousePress(canevas, Qt::LeftButton, {}, de);
            QTest::mouseMove(canevas, a);
            QTest::mouseRelease(canevas, Qt::LeftButton, {}, a);
        };
        tire({40, 60}, {300, 160});
        compare("measuring line");
        // Ticks with the line in place check that the moving parts' updates don't erase or smear
        // it.
        tic();
        tic();
        tire({20, 200}, {200, 30});
        compare("measuring line moved");
        tic();
        f->Mesure()->Active(false);
        compare("measuring line gone");
        tic();
        for (const char* bouton : {"FinBout", "ArriereBout", "DebutBout", "AvantBout"}) {
            Clic(f, bouton);
            compare(bouton);
        }
        f->FormKeyDown(Qt::Key_V, Qt::ControlModifier);  // the lock takes the traces off
        compare("lock");
        f->FormKeyDown(Qt::Key_V, Qt::ControlModifier);
        // Compares addresses, not contents: the buffer must be the one seen before playback.
        EXPECT_EQ(f->ImageBmp().constBits(), pixels) << "the image kept its pixels";
        f->close();
    }
}
