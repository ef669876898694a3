// The logo picture as the program loads it: its size and its silver ground,
// the colour the free-fall window repaints in the panel's colour.
#include <QImage>
#include <gtest/gtest.h>

#include "AffichageQt.h"
#include "platform/Ressources.h"

TEST(LogoTest, LoadsAtItsSizeOnAFlatSilverGround)
{
    const QImage logo = ChargeBitmap(QStringLiteral("LogoG"));
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(125, 113));
    EXPECT_EQ(logo.pixel(0, 0) & 0xFFFFFFu, 0xC0C0C0u);
    // Ground round the edges, the drawing well inside it.
    int encre = 0;
    for (int y = 0; y < logo.height(); ++y)
        for (int x = 0; x < logo.width(); ++x) {
            const bool fond = (logo.pixel(x, y) & 0xFFFFFFu) == 0xC0C0C0u;
            if (x == 0 || y == 0 || x == logo.width() - 1 || y == logo.height() - 1) {
                EXPECT_TRUE(fond) << x << ", " << y;
            }
            encre += !fond;
        }
    EXPECT_GT(encre, logo.width() * logo.height() / 10);
}
