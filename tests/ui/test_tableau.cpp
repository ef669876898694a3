// The table of positions window: its rows, the clipboard, the CSV file, and a
// refused write.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "../unit/DossierTemporaire.h"
#include "../unit/Utilisateur.h"
#include "Formes.h"
#include "TableauxModules.h"
#include "modules/balle/Balle.h"
#include "modules/framework/TableauF.h"
#include "modules/roue/Roue.h"

namespace {

// Reads a cell as the display text the model gives the view, so the tests compare the rounded,
// comma-decimal strings a user sees and not the numbers behind them.
QString Cellule(const QTableView* grille, int ligne, int colonne)
{
    return grille->model()->index(ligne, colonne).data().toString();
}

// The documents folder, as the desktop's own user-dirs file names it.
QString PoseDocuments(const TDossierTemporaire& dossier)
{
    // The caller's folder must outlive every use of the path returned, since its destructor
    // removes Documents too.
    const QString documents = QString::fromStdString(dossier / "Documents");
    QDir().mkpath(documents);
    // Qt looks up the documents folder in this file, under XDG_CONFIG_HOME. The stream closes on
    // return, so the line is on disk before a window asks for the folder.
    QFile f(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "\"\n");
    return documents;
}

TEST(Tableau, TheGridShowsAllTheRowsOrThoseUpToTheImageShown)
{
    TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", Projectile(), 12);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // The module's name is passed with a leading space, yet the title has a single space after the
    // dash.
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Tableau des positions — Mouvement d'un projectile"));
    EXPECT_EQ(f.RepereLab->text(), QStringLiteral("Origine au point de lancement ; x vers la droite, y vers le haut."));

    const QTableView* grille = Controle<QTableView>(&f, "Grille");
    EXPECT_TRUE(Controle<QRadioButton>(&f, "ToutesRadio")->isChecked());
    // Rows and columns are asserted, not just expected, because the cells read below rely on both
    // counts.
    ASSERT_EQ(grille->model()->rowCount(), 87);
    ASSERT_EQ(grille->model()->columnCount(), 6);
    const char* titres[] = {"Image", "t (s)", "x (m)", "y (m)", "d (m)", "v (m/s)"};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(grille->model()->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(titres[c]));
    EXPECT_EQ(Cellule(grille, 1, 1), QStringLiteral("0,050"));
    EXPECT_EQ(Cellule(grille, 1, 2), QStringLiteral("1,061"));
    EXPECT_EQ(Cellule(grille, 1, 3), QStringLiteral("1,048"));
    // The last step is shorter than the others: 86 steps of 0,050 would end at 4,300 for row 85
    // plus one, but the row holds 4,325, so the time is not simply the row times the interval.
    EXPECT_EQ(Cellule(grille, 86, 1), QStringLiteral("4,325")) << "the landing time";
    EXPECT_EQ(Cellule(grille, 0, 4), QString()) << "no distance before the first position";
    EXPECT_EQ(Cellule(grille, 0, 5), QString());
    // The distance is the straight line from the row before: the root of 1,061² + 1,048² is 1,491.
    // Divided by 0,050 s it gives the speed, 29,826, worked out before the distance is rounded
    // (1,491 / 0,050 would give 29,820).
    EXPECT_EQ(Cellule(grille, 1, 4), QStringLiteral("1,491"));
    EXPECT_EQ(Cellule(grille, 1, 5), QStringLiteral("29,826"));

    // The limit is the image number given to the constructor, 12. Images count from 1 and rows
    // from 0, so row 11 is image 12.
    Clic(&f, "AfficheeRadio");
    ASSERT_EQ(grille->model()->rowCount(), 12);
    EXPECT_EQ(Cellule(grille, 11, 0), QStringLiteral("12"));
    Clic(&f, "ToutesRadio");
    EXPECT_EQ(grille->model()->rowCount(), 87);
}

TEST(Tableau, EveryColumnFitsTheWindow)
{
    for (const auto& [nom, tableau] : {std::pair{"projectile", Projectile()}, std::pair{"wheel", Roue()}}) {
        SCOPED_TRACE(nom);
        TTableauF f(QStringLiteral(" Module"), "module", tableau, 1);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        const QTableView* grille = f.Grille;
        // The header's length is the sum of the column widths, and the viewport leaves out the
        // frame and any vertical scroll bar; at most equal means no sideways scrolling.
        EXPECT_LE(grille->horizontalHeader()->length(), grille->viewport()->width());
    }
}

TEST(Tableau, CopierPutsTheTabbedTextOnTheClipboard)
{
    const TTableauPositions tableau = Projectile();
    TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", tableau, 2);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();

    Clic(&f, "AfficheeRadio");
    Clic(&f, "CopierBout");
    // Empty cells keep their tabs: image 1 has no distance or speed, so its line ends with two
    // tabs and each line still has five.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Image\tt (s)\tx (m)\ty (m)\td (m)\tv (m/s)\n"
                                                                "1\t0,000\t0,000\t0,000\t\t\n"
                                                                "2\t0,050\t1,061\t1,048\t1,491\t29,826\n"));
    Clic(&f, "ToutesRadio");
    Clic(&f, "CopierBout");
    const QString tout = QApplication::clipboard()->text();
    EXPECT_EQ(tout, QString::fromStdString(EcritTableau(tableau, TFormatTableau::Tsv)));
    // The 87 rows and the heading line, each ended by a newline.
    EXPECT_EQ(tout.count(QLatin1Char('\n')), 88);
}

// The save dialog offers the documents folder and the module's name; what it
// is given is written, a name without its suffix gets ".csv", a cancel writes nothing.
TEST(Tableau, EnregistrerWritesTheFileTheDialogIsGiven)
{
    TDossierTemporaire dossier;
    const QString documents = PoseDocuments(dossier);
    const TTableauPositions tableau = Projectile();
    struct Cas {
        const char* nom;
        const char* tape;  // nullptr: cancelled
        // Everything the folder holds after the case. The three cases share one folder, so the
        // sets grow from one to the next and their order matters.
        std::set<std::string> fichiers;
    } cas[] = {
        {"cancelled", nullptr, {}},
        // Before the name offered exists: the dialog would select that file
        // once it has read the folder, over the name given.
        {"a name typed without suffix", "essai", {"essai.csv"}},
        {"as offered", "", {"essai.csv", "projectile-positions.csv"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", tableau, 12);
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        Clic(&f, "AfficheeRadio");
        bool vu = false;
        // The answer is set up before the click because the dialog is modal: the click returns
        // only once it has closed. The flag then shows that a dialog did appear.
        RepondModal([&](QWidget* modal) {
            auto* boite = qobject_cast<QFileDialog*>(modal);
            if (!boite) {
                // A plain failure followed by a close, so that an unexpected window does not keep
                // the modal loop, and the test, waiting.
                ADD_FAILURE() << "not the file dialog";
                modal->close();
                return;
            }
            vu = true;
            EXPECT_EQ(boite->directory().absolutePath(), documents);
            EXPECT_EQ(boite->selectedFiles().value(0), documents + QStringLiteral("/projectile-positions.csv"));
            EXPECT_EQ(boite->nameFilters(), QStringList{QStringLiteral("Fichiers CSV (*.csv)")});
            if (!c.tape) {
                boite->reject();
                return;
            }
            EnregistreSous(boite, QLatin1String(c.tape));
        });
        Clic(&f, "EnregistrerBout");
        EXPECT_TRUE(vu);
        std::set<std::string> noms;
        for (const QString& n : QDir(documents).entryList(QDir::Files))
            noms.insert(n.toStdString());
        EXPECT_EQ(noms, c.fichiers);
    }
    // Both files were saved with the rows limited to image 12, so they must hold the same bytes
    // whichever way the name was given.
    const std::string attendu = EcritTableau(tableau, TFormatTableau::Csv, 12);
    EXPECT_EQ(LitFichier(dossier / "Documents/projectile-positions.csv"), attendu);
    EXPECT_EQ(LitFichier(dossier / "Documents/essai.csv"), attendu);
}

// The folder chosen gone before the save, as a USB key pulled out.
TEST(Tableau, ASaveIntoAFolderGoneSaysWhyAndWritesNothing)
{
    TDossierTemporaire dossier;
    const QString documents = PoseDocuments(dossier);
    TTableauF f(QStringLiteral(" Mouvement d'un projectile"), "projectile", Projectile(), 12);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QString avis;
    RepondModal([&](QWidget* modal) {
        auto* boite = qobject_cast<QFileDialog*>(modal);
        if (!boite) {
            ADD_FAILURE() << "not the file dialog";
            modal->close();
            return;
        }
        // Removed while the dialog is open, so the folder was there to be offered and is missing
        // only when the write comes.
        ASSERT_TRUE(QDir(documents).removeRecursively());
        // The warning that follows, once the dialog has gone.
        RepondModal([&](QWidget* suivant) {
            // Any other window leaves the text empty, which fails the comparison below, and is
            // closed all the same.
            if (auto* message = qobject_cast<QMessageBox*>(suivant))
                avis = message->text();
            suivant->close();
        });
        EnregistreSous(boite, QString());
    });
    Clic(&f, "EnregistrerBout");
    EXPECT_EQ(avis.toStdString(), QStringLiteral("Ne peut écrire dans %1/projectile-positions.csv :\n"
                                                 "le dossier n'existe pas.\n"
                                                 "Le tableau n'a pas été enregistré.")
                                      .arg(documents)
                                      .toStdString());
    // Documents was the folder's one entry; an empty listing shows that the save did not create it
    // again.
    EXPECT_TRUE(dossier.Noms().empty());
}

// A refused write, as the user meets it and as root meets it too: a folder the
// user may not write (in a child run as an ordinary user) and a full disk (a
// child past its file size limit), with an older file in the folder, which
// stays whole; no temporary file is left behind.
TEST(Tableau, ARefusedWriteLeavesTheFolderAsItWas)
{
    const TTableauPositions tableau = Projectile();
    const std::string ancien = "ancien\r\n";
    struct Cas {
        const char* nom;
        bool lectureSeule;
        const char* raison;
    } cas[] = {
        {"read-only folder", true, "le dossier est en lecture seule."},
        {"full disk", false, "le disque est plein."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TDossierTemporaire dossier;
        const std::string chemin = dossier / "positions.csv";
        EcritFichier(chemin, ancien);
        // Runs in a child process, so its result comes back as an exit code: 0 is a refusal for
        // the expected reason, and a successful write is a failure, 1.
        const auto essai = [&] {
            if (!c.lectureSeule) {
                // Going past the size limit raises this signal, which kills the process by
                // default; ignored, it lets the write fail with an error that the save can report.
                std::signal(SIGXFSZ, SIG_IGN);
                // In bytes, soft and hard alike. The older file's 8 bytes fit, but the table
                // cannot: its 87 line ends alone exceed 64. The limit holds for the whole process,
                // hence the child.
                const rlimit limite{64, 64};
                if (::setrlimit(RLIMIT_FSIZE, &limite) != 0)
                    return 3;
            }
            QString erreur;
            if (EnregistreCSV(QString::fromStdString(chemin), tableau, ToutesLesImages, &erreur))
                return 1;
            return erreur.contains(QString::fromUtf8(c.raison)) ? 0 : 2;
        };
        int code = -1;
        // Permission bits do not stop root from writing, so this case needs the ordinary user.
        if (c.lectureSeule) {
            ::chmod(dossier.Chemin().c_str(), 0555);
            code = EnUtilisateur({dossier.Chemin(), chemin}, essai);
        } else {
            const pid_t enfant = ::fork();
            ASSERT_GE(enfant, 0);
            // Leaves without running destructors: the child's copy of the temporary folder object
            // would otherwise delete the files the parent is about to check.
            if (enfant == 0)
                ::_exit(essai());
            int etat = 0;
            ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
            // A child killed by a signal gives 128 plus its number, 137 for signal 9, which cannot
            // be mistaken for one of the codes 0 to 3.
            code = WIFEXITED(etat) ? WEXITSTATUS(etat) : 128 + WTERMSIG(etat);
        }
        EXPECT_EQ(code, 0) << "1: written; 2: another reason; 3: no size limit; 90: no user";
        EXPECT_EQ(LitFichier(chemin), ancien);
        // Mode 0555 still allows the folder to be listed.
        EXPECT_EQ(dossier.Noms(), (std::set<std::string>{"positions.csv"}));
    }
}

TEST(Tableau, MontreTableauShowsItModalUntilFermer)
{
    bool vu = false;
    RepondModal([&](QWidget* modal) {
        auto* f = qobject_cast<TTableauF*>(modal);
        if (!f) {
            ADD_FAILURE() << "not the table";
            modal->close();
            return;
        }
        vu = true;
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Tableau des positions — Roue de bicyclette"));
        // Image 7 is passed below, yet all the rows are there: the window opens on the whole
        // table.
        EXPECT_EQ(f->Grille->model()->rowCount(), 50);
        EXPECT_EQ(f->Grille->model()->columnCount(), 13) << "no time column; d and v of A, B, C";
        EXPECT_EQ(f->Grille->model()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("v A (cm/intervalle)"));
        Clic(f, "FermerBout");
    });
    // Blocks until the callback clicks the close button, so the callback has to be in place first.
    MontreTableau(nullptr, QStringLiteral(" Roue de bicyclette"), "roue", Roue(), 7);
    EXPECT_TRUE(vu);
}

}  // namespace
