// Remembered placements are outer geometry, each window counted with its own frame.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "AffichageQt.h"
#include "settings/Placement.h"

// A framed window shown first must not lend its frame to a frameless one,
// shown or not yet.
TEST(PlacementTest, EachWindowCountsItsOwnFrame)
{
    QWidget temoin;
    temoin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&temoin));
    ASSERT_NE(temoin.frameGeometry().size(), temoin.size()) << "the platform frames no window";
    FixeTailleExterieure(&temoin, 500, 400);

    const TPlacement p{40, 30, 300, 200, false};
    struct Cas {
        Qt::WindowFlags drapeaux;
        const char* quoi;
    } cas[] = {{Qt::FramelessWindowHint, "frameless"}, {Qt::Window, "framed"}};
    for (const Cas& c : cas) {
        QWidget w(nullptr, c.drapeaux);
        AppliquePlacement(&w, p);
        TPlacement releve{};
        RelevePlacement(&w, releve);  // never shown: the placement it will take
        EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), QRect(40, 30, 300, 200)) << c.quoi;
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.frameGeometry(), QRect(40, 30, 300, 200)) << c.quoi;
        EXPECT_EQ(TailleExterieure(&w), QSize(300, 200)) << c.quoi;
        FixeTailleExterieure(&w, 420, 310);
        RelevePlacement(&w, releve);
        EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), QRect(40, 30, 420, 310)) << c.quoi;
    }
}

// Where the compositor places the windows, the program neither moves a window
// nor reads where it is: X and Y go back as they were read, the outer size and
// the maximised state as the window has them.
TEST(PlacementTest, WhereTheCompositorPlacesOnlySizesAndStateAreRecorded)
{
    QWidget temoin;  // where the platform puts a window nobody places
    temoin.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&temoin));
    const TPlacement lus[] = {{40, 30, 300, 200, false}, {-1, 700, 320, 210, false}};
    for (const TPlacement& lu : lus) {
        SCOPED_TRACE(testing::Message() << "X=" << lu.X << " Y=" << lu.Y);
        QWidget w;
        AppliquePlacement(&w, lu, TPlaces::Compositeur);
        TPlacement releve = lu;
        RelevePlacement(&w, releve, TPlaces::Compositeur);  // never shown: the size it will take
        EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), QRect(lu.X, lu.Y, lu.W, lu.H));

        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        QTRY_COMPARE(w.frameGeometry().size(), QSize(lu.W, lu.H));
        EXPECT_EQ(w.geometry().topLeft(), temoin.geometry().topLeft()) << "moved";
        FixeTailleExterieure(&w, 420, 310);
        RelevePlacement(&w, releve, TPlaces::Compositeur);
        EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), QRect(lu.X, lu.Y, 420, 310));
        EXPECT_FALSE(releve.Maxis);

        // Hidden maximised, shown again maximised.
        w.showMaximized();
        QTRY_VERIFY(w.isMaximized());
        w.hide();
        RelevePlacement(&w, releve, TPlaces::Compositeur);
        EXPECT_TRUE(releve.Maxis);
        EXPECT_EQ(QPoint(releve.X, releve.Y), QPoint(lu.X, lu.Y));
        w.show();
        EXPECT_TRUE(w.isMaximized());
    }
}

// The designed rules first (a field out of range leaves the window's own);
// a place then out of reach comes back within the screen, shown and read back so.
TEST(PlacementTest, APlaceOutOfReachComesBackWithinTheScreen)
{
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const TPlacement concue{60, 50, 320, 210, false};
    const struct {
        TPlacement lu;
        QRect attendu;
    } cas[] = {
        {{40, 30, 0, 200, false}, QRect(40, 30, 320, 200)},
        {{40, 30, 300, -5, false}, QRect(40, 30, 300, 210)},
        {{-3, 30, 300, 200, false}, QRect(60, 30, 300, 200)},
        {{40, -4870, 600, 16960, false}, QRect(40, ecran.top(), 600, ecran.height())},
        {{40, static_cast<int16_t>(ecran.bottom() + 1), 300, 200, false}, QRect(40, ecran.bottom() - 199, 300, 200)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "X=" << c.lu.X << " Y=" << c.lu.Y << " W=" << c.lu.W << " H=" << c.lu.H);
        QWidget w;
        AppliquePlacement(&w, concue);
        AppliquePlacement(&w, c.lu);
        TPlacement releve{};
        RelevePlacement(&w, releve);  // never shown: where it will be
        EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), c.attendu);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.frameGeometry(), c.attendu);
        RelevePlacement(&w, releve);
        EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), c.attendu);
    }
    // Where the compositor places the windows, only the size is the program's to bound.
    QWidget w;
    const TPlacement lu{40, -4870, 600, 16960, false};
    AppliquePlacement(&w, lu, TPlaces::Compositeur);
    TPlacement releve = lu;
    RelevePlacement(&w, releve, TPlaces::Compositeur);
    EXPECT_EQ(QRect(releve.X, releve.Y, releve.W, releve.H), QRect(40, -4870, 600, ecran.height()));
}
