// The played images saved as an animated GIF from the picture's menu, read
// back with giflib: every image, at the picture's size and the window's rate,
// the last one as the window composes it; cancelled or refused, no file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "AnimationLue.h"
#include "Ecran.h"
#include "Formes.h"
#include "app/Mainu.h"
#include "modules/framework/Animation.h"
#include "modules/framework/ModuleF.h"
#include "modules/roue/Roueu.h"
#include "platform/AnimationGif.h"
#include "platform/FichierEcrit.h"

namespace {

// Hidden entries are listed as well, so a temporary file left under a dotted name would also break
// the comparisons with an empty list.
QStringList Contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Presses the progress box's Cancel as soon as it shows.
class AnnuleAuProgres : public QObject {
public:
    // The filter sits on the application because the progress box is created inside the save,
    // where the test holds no pointer to it.
    AnnuleAuProgres() { qApp->installEventFilter(this); }
    ~AnnuleAuProgres() override { qApp->removeEventFilter(this); }
    bool Vu = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The flag is set before the click, since the click's own events pass through this same
        // filter again; a second Show then presses nothing.
        if (auto* progres = qobject_cast<QProgressDialog*>(o); progres && e->type() == QEvent::Show && !Vu) {
            Vu = true;
            EXPECT_EQ(progres->labelText(), QStringLiteral("Enregistrement de l'animation…"));
            QTest::mouseClick(progres->findChild<QPushButton*>(), Qt::LeftButton);
        }
        // The event goes on to the box, which still has to be shown and to handle its own click.
        return false;
    }
};

}  // namespace

class AnimationTest : public FormesTest {
protected:
    QTemporaryDir dossier_;
};

TEST_F(AnimationTest, EveryPlayedImageAtThePicturesSizeAndTheWindowsRate)
{
    Demarre();
    for (TModuleF* f : FenetresModules()) {
        SCOPED_TRACE(f->objectName().toStdString());
        Ouvre(f);
        ClicSiPresent(f, "TraceACheck");
        ClicSiPresent(f, "TraceBCheck");
        f->IpsComboChange(1);  // " 5 ips"
        // One step on from the start, so that a save leaving the window rewound to its first image
        // would be noticed below.
        Clic(f, "DebutBout");
        Clic(f, "AvantBout");
        const int16_t montree = f->Lecture().NumImage;
        const QImage avant = f->ImageBmp();

        const QString nom = NomAnimation(f->Description().NomCourt);
        const auto propose = EnregistreParLeMenu(f, dossier_.path(), QString());
        EXPECT_EQ(*propose, nom);
        EXPECT_EQ(f->Lecture().NumImage, montree) << "the window's image stays";
        EXPECT_EQ(f->ImageBmp(), avant);
        EXPECT_FALSE(f->Lecture().Playing());

        const QString chemin = dossier_.filePath(nom);
        const TGifLu lu = LitGif(chemin);
        EXPECT_EQ(lu.Images, f->Lecture().NbImages);
        EXPECT_EQ(lu.Taille, QSize(f->LargeurCanevas(), f->HauteurCanevas()));
        // 5 images a second make 100 / 5 = 20 hundredths of a second for each image.
        EXPECT_EQ(lu.Centiemes, std::vector<int>(size_t(lu.Images), 20));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        // Players loop a GIF when they find this application extension; without it they play the
        // images once.
        EXPECT_TRUE(fichier.readAll().contains("NETSCAPE2.0\x03\x01\x00\x00")) << "played in a loop";
        // The window moves to its last image after the checks that the save left it in place,
        // which this click would otherwise upset.
        Clic(f, "FinBout");
        EXPECT_EQ(lu.Derniere, f->ImageBmp()) << "the last image, traces and all";
        f->close();
    }
}

TEST_F(AnimationTest, ACancelledSaveLeavesNoFile)
{
    Demarre();
    Ouvre(RoueF);
    // Must exist before the save starts: the box appears and is cancelled within that call.
    AnnuleAuProgres annule;
    EnregistreParLeMenu(RoueF, dossier_.path(), QStringLiteral("annulee.gif"));
    EXPECT_TRUE(annule.Vu);
    EXPECT_EQ(Contenu(dossier_.path()), QStringList());
}

TEST_F(AnimationTest, ARefusedWriteIsToldAndLeavesNoFile)
{
    Demarre();
    // The folder "absent" is never created, so the path cannot be opened for writing.
    const QString chemin = dossier_.filePath(QStringLiteral("absent/animation.gif"));
    // Shared with the answering lambda, which keeps its own reference and so never writes to a
    // dead string.
    auto texte = std::make_shared<QString>();
    // Registered before the save, because the message box holds up that call until something
    // closes it.
    RepondModal(
        [texte](QWidget* modal) {
            *texte = static_cast<QMessageBox*>(modal)->text();
            modal->close();
        },
        [](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; });
    // Counts the images asked for; it must stay at 0, as the refusal comes before any drawing.
    int dessinees = 0;
    EXPECT_FALSE(EnregistreAnimation(MainF, chemin, QSize(20, 10), 3, 10, [&](int) {
        ++dessinees;
        return QImage(20, 10, QImage::Format_RGB32);
    }));
    EXPECT_EQ(*texte, QStringLiteral("Ne peut écrire dans %1 :\nle dossier n'existe pas.\nLe fichier n'a pas été "
                                     "enregistré.").arg(chemin));
    EXPECT_EQ(dessinees, 0);
    EXPECT_EQ(Contenu(dossier_.path()), QStringList());
}

// Past 256 colours (a picture pasted in, smoothed text), giflib's median cut
// keeps each pixel near its colour.
TEST(AnimationGif, APictureOfManyColoursIsQuantised)
{
    // 64 x 64 = 4096 pixels, no two of the same colour, for a palette of at most 256. The largest
    // component is 63 * 4 = 252, so nothing overflows.
    QImage degrade(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            degrade.setPixel(x, y, qRgb(x * 4, y * 4, (x + y) * 2));
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("degrade.gif"));
    QString erreur;
    ASSERT_TRUE(EcritParQt(chemin, [&](QIODevice& d) {
        TAnimationGif gif(d, degrade.size(), 10);
        // Termine is reached only if the image was accepted; a false from either makes the write
        // fail.
        return gif.Ajoute(degrade) && gif.Termine();
    }, erreur)) << erreur.toStdString();
    const TGifLu lu = LitGif(chemin);
    ASSERT_EQ(lu.Images, 1);
    // The largest error on one component, and the sum of the errors over the 64 * 64 * 3 = 12288
    // components, from which the mean is taken.
    int pire = 0;
    double somme = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = degrade.pixel(x, y), b = lu.Derniere.pixel(x, y);
            for (const int ecart : {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))}) {
                pire = std::max(pire, ecart);
                somme += ecart;
            }
        }
    // 4096 colours in 256 boxes of giflib's 5-bit space.
    EXPECT_LE(somme / (64 * 64 * 3), 8.0) << somme / (64 * 64 * 3);
    EXPECT_LE(pire, 64);
}
