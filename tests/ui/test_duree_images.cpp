// "Durée entre deux images" in the table window of the modules whose images
// have no time of their own: it times the table, the graph's curves and the
// measuring tool's read-out, unticked gives the speeds per interval again,
// holds while the module is open and starts from the default at each opening.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <cmath>
#include <functional>
#include <optional>

#include "Formes.h"
#include "Outils.h"
#include "app/Modules.h"
#include "modules/framework/Description.h"
#include "modules/framework/DureeImages.h"
#include "modules/framework/GraphiqueVitesse.h"
#include "modules/framework/Mesure.h"
#include "modules/framework/ModuleF.h"
#include "modules/framework/TableauF.h"
#include "platform/Controles.h"

namespace {

// What the table window shows, read while it is up.
struct TVuTableau {
    bool Duree = false;  // the window offers the duration
    bool Temps = false;  // its table has a time column
    double Valeur = 0;   // the spin box's
    QString Texte;       // the spin box's, as the pupil reads it
};

// Opens the module's table, runs `pendant` on it, closes it.
TVuTableau LitTableau(TModuleF* f, const std::function<void(TTableauF&)>& pendant = {})
{
    TVuTableau vu;
    RepondModal([&](QWidget* m) {
        if (auto* t = qobject_cast<TTableauF*>(m)) {
            vu.Duree = t->DureeCheck != nullptr;
            vu.Temps = ATemps(t->Modele().Tableau());
            if (vu.Duree) {
                vu.Valeur = t->DureeSpin->value();
                vu.Texte = t->DureeSpin->text();
            }
            if (pendant)
                pendant(*t);
        } else {
            ADD_FAILURE() << "not the table";
        }
        m->close();
    });
    f->findChild<QAction*>(QStringLiteral("TableauItem"))->trigger();
    return vu;
}

QString Entete(const TTableauF& t, int colonne)
{
    return t.Grille->model()->headerData(colonne, Qt::Horizontal).toString();
}

// A drag between the first two crosses of point A that lie alone (the
// disk's last image lies on its first); the number of rows between them.
int MesureDeuxCroix(TModuleF* f)
{
    TMesure* mesure = f->Mesure();
    const std::vector<TMarqueEcran> marques = mesure->Marques();
    const auto seule = [&](const TMarqueEcran& m) {
        for (const TMarqueEcran& autre : marques)
            if (&autre != &m && std::hypot(autre.X - m.X, autre.Y - m.Y) < 2 * RayonAccroche)
                return false;
        return true;
    };
    std::optional<TMarqueEcran> a;
    for (const TMarqueEcran& m : marques) {
        if (m.Point != 0 || !seule(m))
            continue;
        if (!a) {
            a = m;
            continue;
        }
        QWidget* canevas = Controle(f, "Canevas");
        const QPoint de(int(a->X), int(a->Y)), vers(int(m.X), int(m.Y));
        QTest::mousePress(canevas, Qt::LeftButton, {}, de);
        QTest::mouseMove(canevas, vers);
        QTest::mouseRelease(canevas, Qt::LeftButton, {}, vers);
        return std::abs(m.Ligne - a->Ligne);
    }
    ADD_FAILURE() << "no two crosses of A apart";
    return 0;
}

using DureeImagesTest = FormesTest;

TEST_F(DureeImagesTest, TheDurationTimesTheTableTheGraphAndTheMeasurement)
{
    EcritFichier("[General]\r\nSplashFlag=0\r\nTipFlag=0\r\n");
    Demarre();
    const QLocale francais(QLocale::French, QLocale::France);
    int sansTemps = 0;
    for (const TModule& m : Modules()) {
        TModuleF* f = m.Forme();
        SCOPED_TRACE(m.Description->Nom);
        Ouvre(f);
        const TVuTableau ouvert = LitTableau(f, [](TTableauF& t) {
            if (!t.DureeCheck)
                return;
            EXPECT_TRUE(t.DureeCheck->isChecked());
            EXPECT_EQ(t.CourbeCombo->itemText(0), QStringLiteral("v(t) : vitesse"));
            EXPECT_EQ(t.Graphique->TitreVertical(), QStringLiteral("v (cm/s)"));
            // Unticked: no time, the speeds per interval, the curves against the image.
            t.DureeCheck->click();
            EXPECT_FALSE(ATemps(t.Modele().Tableau())) << "a module timed by its own step";
            EXPECT_FALSE(t.DureeSpin->isEnabled());
            EXPECT_EQ(Entete(t, 1), QStringLiteral("x A (cm)"));
            EXPECT_EQ(Entete(t, 8), QStringLiteral("v A (cm/intervalle)"));
            EXPECT_EQ(t.CourbeCombo->itemText(0), QStringLiteral("v : vitesse, image par image"));
            EXPECT_EQ(t.Graphique->TitreVertical(), QStringLiteral("v (cm/intervalle)"));
            EXPECT_EQ(t.Graphique->TitreHorizontal(), QStringLiteral("Image"));
            // Ticked again at 0,05 s: the times and the speeds in cm/s.
            t.DureeCheck->click();
            t.DureeSpin->setValue(0.05);
            EXPECT_EQ(Entete(t, 1), QStringLiteral("t (s)"));
            EXPECT_EQ(Entete(t, 9), QStringLiteral("v A (cm/s)"));
            EXPECT_EQ(t.Modele().data(t.Modele().index(2, 1)).toString(), QStringLiteral("0,100"));
            EXPECT_EQ(t.CourbeCombo->itemText(0), QStringLiteral("v(t) : vitesse"));
            EXPECT_EQ(t.Graphique->TitreVertical(), QStringLiteral("v (cm/s)"));
            EXPECT_EQ(t.Graphique->TitreHorizontal(), QStringLiteral("t (s)"));
            QCoreApplication::processEvents();
            SauveArtefact(t.grab().toImage(), QStringLiteral("tableau-duree-%1.png").arg(t.Modele().Tableau().Lignes.size()));
        });
        if (!ouvert.Duree) {
            EXPECT_TRUE(ouvert.Temps);
            f->close();
            continue;
        }
        ++sansTemps;
        const double defaut = DureeDe(f)->Defaut();
        EXPECT_GT(defaut, 0);
        EXPECT_EQ(ouvert.Valeur, defaut);
        EXPECT_EQ(ouvert.Texte, francais.toString(defaut, 'f', 3) + QStringLiteral(" s")) << "a decimal comma";

        // The measuring tool reads the duration chosen; the table keeps it while the module is open.
        QTest::mouseClick(Controle<QCheckBox>(f, "TraceACheck"), Qt::LeftButton);
        Clic(f, "FinBout");
        f->Mesure()->Active(true);
        const int ecart = MesureDeuxCroix(f);
        EXPECT_TRUE(f->Mesure()->Texte().contains(QStringLiteral("Δt = ") + francais.toString(ecart * 0.05, 'f', 2) +
                                                  QStringLiteral(" s")))
            << f->Mesure()->Texte().toStdString();
        EXPECT_TRUE(f->Mesure()->Texte().contains(QStringLiteral(" cm/s = "))) << f->Mesure()->Texte().toStdString();
        EXPECT_TRUE(f->Mesure()->Texte().endsWith(QStringLiteral(" m/s")));
        EXPECT_EQ(LitTableau(f, [](TTableauF& t) { t.DureeCheck->click(); }).Valeur, 0.05);
        MesureDeuxCroix(f);
        EXPECT_TRUE(f->Mesure()->Texte().contains(QStringLiteral("intervalle"))) << f->Mesure()->Texte().toStdString();
        f->Mesure()->Active(false);
        f->close();

        // A new opening: the default again.
        Ouvre(f);
        const TVuTableau rouvert = LitTableau(f);
        EXPECT_EQ(rouvert.Valeur, defaut);
        EXPECT_TRUE(rouvert.Temps);
        f->close();
    }
    EXPECT_EQ(sansTemps, 2) << "the wheel and the disk";
}

}  // namespace
