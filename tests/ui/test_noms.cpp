// "Noms des points": each followed point's letter beside its marker, in its
// trace colour, and in the texts of the table that name the points.
#include <QAction>
#include <QTest>
#include <algorithm>
#include <array>
#include <bit>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "modules/framework/Mesure.h"
#include "modules/framework/ModuleF.h"
#include "modules/framework/Positions.h"
#include "settings/Settings.h"

namespace {
using NomsTest = FormesTest;

// Where point `point`'s letter goes: above and right of its position.
QRect PlaceDuNom(const TMarqueEcran& m)
{
    return QRect(int(m.X) + 6, int(m.Y) - 24, 16, 18);
}
}  // namespace

TEST_F(NomsTest, OffAtEachOpeningAndOnTheLettersInTheTraceColours)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        for (int i = 0; i < 6; ++i)
            Clic(f, "AvantBout");
        auto* noms = Controle<QAction>(f, "NomsItem");
        EXPECT_FALSE(f->Lecture().Trace(Flag::Noms));
        EXPECT_FALSE(f->Vue().Trace(Flag::Noms));
        const QImage sans = f->ImageBmp().copy();

        noms->trigger();
        ASSERT_TRUE(f->Vue().Trace(Flag::Noms));
        const QImage avec = f->ImageBmp().copy();
        SauveArtefact(avec, f->objectName() + QStringLiteral("-noms.png"));
        ASSERT_NE(avec, sans);

        // The last mark of each point is its position now, the letter beside it.
        const std::vector<TMarqueEcran> marques = f->Mesure()->Marques();
        const uint8_t points = f->Description().Points;
        const bool unSeul = std::popcount(points) == 1;
        const std::array couleurs{Settings.clTraceA, Settings.clTraceB, Settings.clTraceC};
        std::vector<QRect> places;
        for (int point = 0; point < 3; ++point) {
            const TMarqueEcran* ici = nullptr;
            for (const TMarqueEcran& m : marques)
                if (m.Point == point)
                    ici = &m;
            if (!ici)
                continue;
            const QRect place = PlaceDuNom(*ici);
            places.push_back(place);
            const TColor couleur = couleurs[static_cast<std::size_t>(unSeul ? std::countr_zero(points) : point)];
            int enCouleur = 0;
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    enCouleur += PixelDe(avec, x, y) == couleur && PixelDe(sans, x, y) != couleur;
            EXPECT_GE(enCouleur, 5) << "point " << point;  // an anti-aliased C has few whole pixels
        }
        EXPECT_EQ(places.size(), unSeul ? 1u : 3u);
        // Nothing else changed.
        for (int y = 0; y < avec.height(); ++y)
            for (int x = 0; x < avec.width(); ++x) {
                const bool pres =
                    std::any_of(places.begin(), places.end(), [&](const QRect& r) { return r.contains(x, y); });
                ASSERT_TRUE(pres || avec.pixel(x, y) == sans.pixel(x, y)) << x << ", " << y;
            }

        // The table names the points as the picture does.
        const TTableauPositions t = f->Mesure()->Tableau();
        for (std::size_t p = 0; p < t.Points.size(); ++p)
            EXPECT_EQ(t.Points[p].substr(0, 1), std::string(1, unSeul ? char('A' + std::countr_zero(points))
                                                                       : char('A' + p)));

        noms->trigger();
        EXPECT_EQ(f->ImageBmp(), sans);
        noms->trigger();
        f->close();
        Ouvre(f);
        EXPECT_FALSE(f->Lecture().Trace(Flag::Noms)) << "off again at the next opening";
        f->close();
    }
}
