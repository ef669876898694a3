// The worksheet: the picture printed at a true round scale.
#include <QTest>

#include "Ecran.h"
#include "Formes.h"
#include "Outils.h"
#include "modules/framework/EchelleFiche.h"
#include "modules/framework/Mesure.h"
#include "modules/framework/ModuleF.h"

namespace {
using FicheTest = FormesTest;
}  // namespace

// Each module's picture, as it opens and in a window twice as wide, takes a
// round scale that fills at least 60 % of an A4 page's width, upright (18 cm
// inside its margins) or on its side (25,7 cm).
TEST_F(FicheTest, EveryModulesPictureFillsTheWidthAtARoundScale)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        for (double agrandi : {1.0, 2.0}) {
            if (agrandi > 1) {
                f->resize(f->width() * 2, f->height());
                QCoreApplication::processEvents();
            }
            const double etendue = f->LargeurCanevas() * f->Mesure()->UniteParPixel();
            const std::string unite = f->Mesure()->Tableau().Unite;
            const TEchelleFiche e = ChoisitEchelle(etendue, unite, {18, 25.7});
            EXPECT_GE(e.LargeurCm, 0.6 * e.PapierCm) << PhraseEchelle(e) << " for " << etendue << " " << unite;
            EXPECT_LE(e.LargeurCm, e.PapierCm);
        }
        f->close();
    }
}
