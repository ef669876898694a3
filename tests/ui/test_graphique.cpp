// The table window's "Graphique" tab: the speed of each point in its trace
// colour, its component where the motion has two, a verdict a point, and the
// graph copied and saved as a picture.
#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "../unit/DossierTemporaire.h"
#include "Formes.h"
#include "TableauxModules.h"
#include "Outils.h"
#include "modules/chute/Chute.h"
#include "modules/framework/GraphiqueVitesse.h"
#include "modules/framework/TableauF.h"
#include "modules/roue/Roue.h"
#include "platform/Couleurs.h"

namespace {

// Opens the window on its graph.
void MontreGraphique(TTableauF& f)
{
    // The ASSERT_ macros return from the enclosing function, which must therefore be void; the
    // calling test itself carries on.
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    ASSERT_EQ(f.Onglets->count(), 2);
    EXPECT_EQ(f.Onglets->tabText(0), QStringLiteral("Tableau"));
    EXPECT_EQ(f.Onglets->tabText(1), QStringLiteral("Graphique"));
    f.Onglets->setCurrentIndex(1);
    // The page change has to be processed before a test asks for curve points or grabs the graph,
    // since both depend on the widget's size once shown.
    QApplication::processEvents();
    ASSERT_TRUE(f.Graphique->isVisible());
}


TEST(Graphique, TheProjectilesSpeedItsComponentsAndItsVerdict)
{
    const QColor trace(200, 0, 150);
    TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", Projectile(), 1, nullptr,
                {DepuisQColor(trace)});
    MontreGraphique(f);
    const QLabel* verdict = Controle<QLabel>(&f, "VerdictLab");
    EXPECT_EQ(verdict->text().toStdString(), "Trajectoire curviligne, mouvement ralenti puis accéléré.");
    EXPECT_EQ(f.Graphique->TitreVertical(), QStringLiteral("v (m/s)"));
    EXPECT_EQ(f.Graphique->TitreHorizontal(), QStringLiteral("t (s)"));
    for (const char* nom : {"VRadio", "VxRadio", "VyRadio"})
        EXPECT_TRUE(Controle<QRadioButton>(&f, nom)->isVisible()) << nom;

    // Choosing a component changes both the verdict, now about the x axis alone, and the vertical
    // title, while the curve keeps its index 0.
    Clic(&f, "VxRadio");
    EXPECT_EQ(verdict->text(), QStringLiteral("Trajectoire curviligne ; selon x, mouvement uniforme."));
    EXPECT_EQ(f.Graphique->TitreVertical(), QStringLiteral("vx (m/s)"));
    // Every horizontal speed on one level line, in the trace colour, the landing's too.
    const QImage ecran = f.Graphique->grab().toImage();
    // PointCourbe takes a curve and a row of the table and gives a pixel of the graph widget, so
    // the same point can be looked up in the grabbed image. Row 86 is the landing.
    const QPoint deuxieme = f.Graphique->PointCourbe(0, 1), derniere = f.Graphique->PointCourbe(0, 86);
    EXPECT_NEAR(deuxieme.y(), derniere.y(), 1);
    EXPECT_TRUE(Montre(ecran, deuxieme, trace));
    EXPECT_TRUE(Montre(ecran, derniere, trace));
    EXPECT_TRUE(f.Graphique->ZoneCourbe().contains(derniere));

    Clic(&f, "VyRadio");
    EXPECT_EQ(f.Graphique->TitreVertical(), QStringLiteral("vy (m/s)"));
    // Pixel rows grow downwards, so a larger y on the screen means a smaller vy.
    EXPECT_GT(f.Graphique->PointCourbe(0, 86).y(), f.Graphique->PointCourbe(0, 1).y()) << "falling at the end";
    SauveArtefact(f.grab().toImage(), QStringLiteral("graphique-projectile.png"));
}

// The curve's choice: each with its axes, the components for the speed alone,
// and the projectile's shape on each; its file named after it.
TEST(Graphique, TheProjectilesPositionsAndPathEachInTheTraceColour)
{
    const QColor trace(200, 0, 150);
    TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", Projectile(), 1, nullptr,
                {DepuisQColor(trace)});
    MontreGraphique(f);
    ASSERT_EQ(f.CourbeCombo->count(), 4);
    struct Cas {
        const char* texte;
        const char *abscisse, *ordonnee;
    } cas[] = {
        {"v(t) : vitesse", "t (s)", "v (m/s)"},
        {"x(t) : abscisse", "t (s)", "x (m)"},
        {"y(t) : ordonnée", "t (s)", "y (m)"},
        {"y(x) : trajectoire", "x (m)", "y (m)"},
    };
    // Rows are 0.05 s apart: 43 x 0.05 = 2.15 s for the top, and twice as many rows, 86, for the
    // landing at 4.3 s.
    const std::size_t sommet = 43, derniere = 86;  // the top at 2,15 s, the landing
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(cas[c].texte);
        EXPECT_EQ(f.CourbeCombo->itemText(c), QString::fromUtf8(cas[c].texte));
        f.CourbeCombo->setCurrentIndex(c);
        QApplication::processEvents();
        EXPECT_EQ(f.Graphique->TitreHorizontal(), QString::fromUtf8(cas[c].abscisse));
        EXPECT_EQ(f.Graphique->TitreVertical(), QString::fromUtf8(cas[c].ordonnee));
        // Only the first choice, the speed, has components; the three position curves must disable
        // the radio button.
        EXPECT_EQ(f.VxRadio->isEnabled(), c == 0);
        const QImage ecran = f.Graphique->grab().toImage();
        for (std::size_t ligne : {std::size_t(1), sommet, derniere})
            EXPECT_TRUE(Montre(ecran, f.Graphique->PointCourbe(0, ligne), trace)) << ligne;
        // The point the throw starts from, and the landing: on y = 0 for y(t) and y(x).
        const QPoint depart = f.Graphique->PointCourbe(0, 0), fin = f.Graphique->PointCourbe(0, derniere),
                     haut = f.Graphique->PointCourbe(0, sommet);
        const QRect zone = f.Graphique->ZoneCourbe();
        // The last two curves have y in metres as their vertical axis, and the ball starts and
        // lands at height 0, so both ends must share the same pixel row.
        if (c >= 2) {
            EXPECT_EQ(depart.y(), fin.y());
        }
        if (c == 2) {
            EXPECT_LT(haut.y(), depart.y() - zone.height() / 2) << "high above";
        }
        // Both x(t) and y(x) end at the right of the graph, whether the horizontal axis is time or
        // distance; three quarters of the zone leaves room for the axis to run past the last
        // point.
        if (c == 1 || c == 3) {
            EXPECT_GT(fin.x() - depart.x(), zone.width() * 3 / 4) << "far to the right";
        }
        if (c == 3) {
            // Dividing by 2.0 keeps the half pixel that an integer division would drop; the
            // tolerance of 2 pixels covers the rounding of the three points.
            EXPECT_NEAR(haut.x(), (depart.x() + fin.x()) / 2.0, 2) << "the top half-way";
            // The path as in the picture: as many pixels a metre across as up.
            const TTableauPositions t = Projectile();
            // Pixels per metre across: the width from start to landing over the landing's x, which
            // is the whole distance because the throw starts at x = 0.
            const double parX = (fin.x() - depart.x()) / t.Lignes[derniere].Valeurs[0];
            // The same upwards, from the height of the top; the subtraction is reversed because
            // pixel rows grow downwards.
            const double parY = (depart.y() - haut.y()) / t.Lignes[sommet].Valeurs[1];
            // A ratio rather than a difference, so the 3 % tolerance holds whatever the size of
            // the window.
            EXPECT_NEAR(parY / parX, 1, 0.03);
            SauveArtefact(f.grab().toImage(), QStringLiteral("graphique-trajectoire.png"));
        }
    }
    bool vu = false;
    // The answer is prepared before the click, because the click opens a modal dialog and the test
    // resumes only once that is closed. The loop has left the last curve selected, so the proposed
    // name must be the trajectory's.
    RepondModal([&](QWidget* modal) {
        if (auto* boite = qobject_cast<QFileDialog*>(modal))
            vu = boite->selectedFiles().value(0).endsWith(QStringLiteral("/projectile-trajectoire.png"));
        modal->close();
    });
    Clic(&f, "EnregistrerGraphiqueBout");
    EXPECT_TRUE(vu) << "named after the curve";
}

// Thrown flat, the ball never leaves the ground: one row, and the graph says
// there is no flight, where a verdict would call the ball motionless.
TEST(Graphique, AThrowAlongTheGroundHasNoFlightToStudy)
{
    const TTableauPositions t = Projectile(30, 0);
    // The single row is checked before the window is built, since the message below is about
    // exactly that case.
    ASSERT_EQ(t.Lignes.size(), 1u);
    TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", t, 1);
    MontreGraphique(f);
    EXPECT_EQ(Controle<QLabel>(&f, "VerdictLab")->text().toStdString(),
              "La balle ne quitte pas le sol : il n'y a pas de vol à étudier.");
    // Choosing a component works the verdict out again, and this must not bring back a sentence
    // about uniform motion or rest.
    Clic(&f, "VxRadio");
    EXPECT_EQ(Controle<QLabel>(&f, "VerdictLab")->text().toStdString(),
              "La balle ne quitte pas le sol : il n'y a pas de vol à étudier.");
}

TEST(Graphique, TheFreeFallHasNoComponentChoice)
{
    TTableauF f(QStringLiteral(" Chute libre"), "chute", Chute(), 1);
    MontreGraphique(f);
    EXPECT_EQ(Controle<QLabel>(&f, "VerdictLab")->text(), QStringLiteral("Trajectoire rectiligne, mouvement accéléré."));
    // The radio button still exists, as Controle finds it; it is hidden, not left out.
    EXPECT_FALSE(Controle<QRadioButton>(&f, "VxRadio")->isVisible());
    EXPECT_EQ(f.Graphique->TitreVertical(), QStringLiteral("v (cm/s)"));
    // The speed grows: each value drawn higher than the one before.
    for (std::size_t i = 2; i < 11; ++i)
        EXPECT_LT(f.Graphique->PointCourbe(0, i).y(), f.Graphique->PointCourbe(0, i - 1).y()) << i;
}

TEST(Graphique, TheWheelsThreePointsEachInItsColourAgainstTheImage)
{
    // The order matters: colour i goes to curve i, which the loop below relies on when it uses one
    // index for both.
    const std::vector<QColor> traces{QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 128, 0)};
    TTableauF f(QStringLiteral(" Roue de bicyclette"), "roue", Roue(), 1, nullptr,
                {DepuisQColor(traces[0]), DepuisQColor(traces[1]), DepuisQColor(traces[2])});
    MontreGraphique(f);
    // One line for each point, in the order of the curves, all in a single label.
    EXPECT_EQ(Controle<QLabel>(&f, "VerdictLab")->text(),
              QStringLiteral("Point A : trajectoire curviligne, mouvement varié.\n"
                             "Point B : trajectoire curviligne, mouvement varié.\n"
                             "Point C : trajectoire rectiligne, mouvement uniforme."));
    EXPECT_EQ(f.Graphique->TitreHorizontal(), QStringLiteral("Image"));
    EXPECT_EQ(f.Graphique->TitreVertical(), QStringLiteral("v (cm/intervalle)"));
    const QImage ecran = f.Graphique->grab().toImage();
    // A at its lowest (image 11) nearly still; C on its level line.
    for (std::size_t point : {0u, 1u, 2u})
        EXPECT_TRUE(Montre(ecran, f.Graphique->PointCourbe(point, 11), traces[point])) << point;
    SauveArtefact(f.grab().toImage(), QStringLiteral("graphique-roue.png"));
}

TEST(Graphique, CopierAndEnregistrerTheGraph)
{
    TDossierTemporaire dossier;
    TTableauF f(QStringLiteral(" Chute libre"), "chute", Chute(), 1);
    MontreGraphique(f);
    // Emptied first, so that an image found afterwards can only come from the button.
    QApplication::clipboard()->clear();
    Clic(&f, "CopierGraphiqueBout");
    const QImage copie = QApplication::clipboard()->image();
    ASSERT_FALSE(copie.isNull());
    // The same size as the widget means the same pixel coordinates, which lets PointCourbe serve
    // on the copy below.
    EXPECT_EQ(copie.size(), f.Graphique->size());
    // This window was given no trace colours, so its curve falls back to red.
    EXPECT_EQ(copie.pixelColor(f.Graphique->PointCourbe(0, 5)), QColor(Qt::red)) << "the usual colour";

    // The name typed in the dialog has no extension; the file is looked for with ".png", so the
    // save has to have added it.
    const QString chemin = QString::fromStdString(dossier / "vitesses.png");
    bool vu = false;
    RepondModal([&](QWidget* modal) {
        if (auto* boite = qobject_cast<QFileDialog*>(modal))
            vu = boite->selectedFiles().value(0).endsWith(QStringLiteral("/chute-vitesses.png"));
        EnregistreSous(modal, QStringLiteral("vitesses"), QString::fromStdString(dossier / ""));
    });
    Clic(&f, "EnregistrerGraphiqueBout");
    EXPECT_TRUE(vu);
    // Loading the picture proves more than its existence: QImage is null when the file is absent
    // or cannot be decoded.
    const QImage lue(chemin);
    ASSERT_FALSE(lue.isNull());
    EXPECT_EQ(lue.size(), f.Graphique->size());
    // PNG is lossless, so the colour can be compared exactly after the round trip.
    EXPECT_EQ(lue.pixelColor(f.Graphique->PointCourbe(0, 5)), QColor(Qt::red));
}

// A name that is a link to another of the user's files: the program asks,
// saying so, and the new file takes the link's place; the other file stays.
TEST(Graphique, ASaveOverALinkAsksAndLeavesItsTargetAlone)
{
    TDossierTemporaire dossier;
    const std::string autre = dossier / "cours.png";
    // Plain text, not a picture: if the save wrote through the link, the content compared at the
    // end would change.
    EcritFichier(autre, "le cours");
    const QString lien = QString::fromStdString(dossier / "vitesses.png");
    QFile::link(QString::fromStdString(autre), lien);
    TTableauF f(QStringLiteral(" Chute libre"), "chute", Chute(), 1);
    MontreGraphique(f);
    QString question;
    RepondModal([&](QWidget* modal) {
        QPushButton* enregistrer =
            NommeFichier(modal, QStringLiteral("vitesses"), QString::fromStdString(dossier / ""));
        // With no button to press there is nothing to confirm, and question stays empty, which
        // fails the check after the click.
        if (!enregistrer)
            return;
        // The question comes once the dialog has returned, after this answer: `modal` by value.
        RepondModal([&question, modal](QWidget* suivant) {
            auto* m = qobject_cast<QMessageBox*>(suivant);
            // The file dialog itself may still be the window found, or another kind of window may
            // have come; either is reported and closed so that the test fails instead of waiting
            // for ever.
            if (!m || m == modal) {
                ADD_FAILURE() << "no question";
                suivant->close();
                return;
            }
            // Read before the click on the button, which closes the box.
            question = m->text();
            // The button is found by its French text, mnemonic included, so an untranslated "&Yes"
            // would not be pressed.
            for (QAbstractButton* b : m->buttons())
                if (b->text() == QStringLiteral("&Oui"))
                    b->click();
        });
        QTest::mouseClick(enregistrer, Qt::LeftButton);
    });
    Clic(&f, "EnregistrerGraphiqueBout");
    // Both paths go into a single arg call, which replaces the two markers in one pass; a "%2"
    // inside the first path would not be taken for a marker.
    EXPECT_TRUE(question.startsWith(QStringLiteral("Le nom %1 est un lien symbolique vers %2.\n")
                                        .arg(lien, QString::fromStdString(autre))))
        << question.toStdString();
    // Three things together: the name is now an ordinary file, it holds a readable picture, and
    // the file the link pointed to has kept its text.
    EXPECT_FALSE(QFileInfo(lien).isSymLink());
    EXPECT_FALSE(QImage(lien).isNull());
    EXPECT_EQ(LitFichier(autre), "le cours");
}

// The folder gone before the save, as a USB key pulled out: said in French, nothing written.
TEST(Graphique, ASaveIntoAFolderGoneSaysWhy)
{
    TDossierTemporaire dossier;
    // A folder inside the temporary one, so it can be removed during the test while its parent
    // remains.
    const QString cle = QString::fromStdString(dossier / "cle");
    QDir().mkpath(cle);
    TTableauF f(QStringLiteral(" Chute libre"), "chute", Chute(), 1);
    MontreGraphique(f);
    QString message;
    RepondModal([&](QWidget* modal) {
        QPushButton* enregistrer = NommeFichier(modal, QStringLiteral("vitesses"), cle);
        if (!enregistrer)
            return;
        // The order is the point of the test: the dialog must accept the name while the folder
        // exists, and the folder must go before the button is pressed.
        QDir(cle).removeRecursively();
        QTest::mouseClick(enregistrer, Qt::LeftButton);
        // The warning comes after the dialog has returned, so its answer can still be prepared
        // here, after the click. It uses only message, which outlives both dialogs.
        RepondModal([&](QWidget* avertissement) {
            if (auto* m = qobject_cast<QMessageBox*>(avertissement))
                message = m->text();
            avertissement->close();
        });
    });
    Clic(&f, "EnregistrerGraphiqueBout");
    EXPECT_TRUE(message.contains(QStringLiteral("le dossier n'existe pas.\nLe fichier n'a pas été enregistré.")))
        << message.toStdString();
    // The failed save must not have created the folder again with the picture in it.
    EXPECT_FALSE(QFileInfo::exists(cle + QStringLiteral("/vitesses.png")));
}

TEST(Graphique, TheNoteNamesWhoWatches)
{
    TTablesRoue tables;
    CalculeRoue(tables);
    // The tables are computed first, then converted to the bicycle's view; the second argument
    // tells the table which frame to name, so the two must agree.
    TTableauF f(QStringLiteral(" Roue de bicyclette"), "roue", TableauRoue(VuesDuVelo(tables), TReferentielRoue::Velo), 1);
    // Only the start of the note is compared; what follows the semicolon is free to change.
    EXPECT_TRUE(Controle<QLabel>(&f, "RepereLab")->text().startsWith(QStringLiteral("Référentiel : vélo ; ")));
}

}  // namespace
