// The played images saved as an animated GIF from the picture's menu, read
// back with giflib: every image, at the picture's size and the window's rate,
// the last one as the window composes it; cancelled or refused, no file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gif_lib.h>
#include <memory>

#include "Ecran.h"
#include "Formes.h"
#include "app/Mainu.h"
#include "modules/framework/Animation.h"
#include "modules/framework/ModuleF.h"
#include "modules/roue/Roueu.h"

namespace {

struct TGifLu {
    int Images = 0;
    QSize Taille;
    std::vector<int> Centiemes;
    QImage Derniere;  // every image laid over the ones before, as a viewer shows the last
};

TGifLu LitGif(const QString& chemin)
{
    TGifLu lu;
    int erreur = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(chemin).constData(), &erreur);
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "not a GIF: " << GifErrorString(gif ? gif->Error : erreur);
        if (gif)
            DGifCloseFile(gif, &erreur);
        return lu;
    }
    lu.Images = gif->ImageCount;
    lu.Taille = QSize(gif->SWidth, gif->SHeight);
    lu.Derniere = QImage(lu.Taille, QImage::Format_RGB32);
    lu.Derniere.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock controle{};
        DGifSavedExtensionToGCB(gif, i, &controle);
        lu.Centiemes.push_back(controle.DelayTime);
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        const ColorMapObject* palette = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const GifColorType c = palette->Colors[image.RasterBits[y * d.Width + x]];
                lu.Derniere.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    DGifCloseFile(gif, &erreur);
    return lu;
}

QStringList Contenu(const QString& dossier)
{
    return QDir(dossier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The menu's item, its file dialog answered with `nom` in `dossier`; gives the name it offered.
std::shared_ptr<QString> EnregistreParLeMenu(TModuleF* f, const QString& dossier, const QString& nom)
{
    auto propose = std::make_shared<QString>();
    RepondModal([=](QWidget* modal) {
        if (auto* boite = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            *propose = boite->text();
        EnregistreSous(modal, nom, dossier);
    });
    Controle<QAction>(f, "AnimationItem")->trigger();
    return propose;
}

// Presses the progress box's Cancel as soon as it shows.
class AnnuleAuProgres : public QObject {
public:
    AnnuleAuProgres() { qApp->installEventFilter(this); }
    ~AnnuleAuProgres() override { qApp->removeEventFilter(this); }
    bool Vu = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* progres = qobject_cast<QProgressDialog*>(o); progres && e->type() == QEvent::Show && !Vu) {
            Vu = true;
            EXPECT_EQ(progres->labelText(), QStringLiteral("Enregistrement de l'animation…"));
            QTest::mouseClick(progres->findChild<QPushButton*>(), Qt::LeftButton);
        }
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
        EXPECT_EQ(lu.Centiemes, std::vector<int>(size_t(lu.Images), 20));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fichier.readAll().contains("NETSCAPE2.0\x03\x01\x00\x00")) << "played in a loop";
        Clic(f, "FinBout");
        EXPECT_EQ(lu.Derniere, f->ImageBmp()) << "the last image, traces and all";
        f->close();
    }
}

TEST_F(AnimationTest, ACancelledSaveLeavesNoFile)
{
    Demarre();
    Ouvre(RoueF);
    AnnuleAuProgres annule;
    EnregistreParLeMenu(RoueF, dossier_.path(), QStringLiteral("annulee.gif"));
    EXPECT_TRUE(annule.Vu);
    EXPECT_EQ(Contenu(dossier_.path()), QStringList());
}

TEST_F(AnimationTest, ARefusedWriteIsToldAndLeavesNoFile)
{
    Demarre();
    const QString chemin = dossier_.filePath(QStringLiteral("absent/animation.gif"));
    auto texte = std::make_shared<QString>();
    RepondModal(
        [texte](QWidget* modal) {
            *texte = static_cast<QMessageBox*>(modal)->text();
            modal->close();
        },
        [](QWidget* m) { return qobject_cast<QMessageBox*>(m) != nullptr; });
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
