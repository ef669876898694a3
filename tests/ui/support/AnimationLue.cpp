/*
 * Decodes a whole GIF with giflib into counts, delays and one composed picture, and drives a
 * window's save dialog to produce such a file. A save must have ended before its file is read
 * back, since the decoder opens it by path.
 */
#include "AnimationLue.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include "Formes.h"
#include "modules/framework/ModuleF.h"

TGifLu LitGif(const QString& chemin)
{
    TGifLu lu;
    int erreur = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(chemin).constData(), &erreur);
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "not a GIF: " << GifErrorString(gif ? gif->Error : erreur);
        // A file that opened but failed to decode still holds a handle, so it is closed here; the
        // caller gets an empty TGifLu with Images at 0.
        if (gif)
            DGifCloseFile(gif, &erreur);
        return lu;
    }
    lu.Images = gif->ImageCount;
    lu.Taille = QSize(gif->SWidth, gif->SHeight);
    lu.Derniere = QImage(lu.Taille, QImage::Format_RGB32);
    lu.Derniere.fill(Qt::black);
    for (int i = 0; i < gif->ImageCount; ++i) {
        // An image with no graphics control block counts as 0, so Centiemes keeps one entry per
        // image.
        GraphicsControlBlock controle{};
        DGifSavedExtensionToGCB(gif, i, &controle);
        lu.Centiemes.push_back(controle.DelayTime);
        const SavedImage& image = gif->SavedImages[i];
        const GifImageDesc& d = image.ImageDesc;
        // An image's own palette takes precedence over the file's shared one.
        const ColorMapObject* palette = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                // RasterBits is row by row in the image's own width: in one 10 wide placed at (5,
                // 3), pixel (2, 1) is index 12 and lands on (7, 4).
                const GifColorType c = palette->Colors[image.RasterBits[y * d.Width + x]];
                lu.Derniere.setPixel(d.Left + x, d.Top + y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    DGifCloseFile(gif, &erreur);
    return lu;
}

std::shared_ptr<QString> EnregistreParLeMenu(TModuleF* f, const QString& dossier, const QString& nom)
{
    // Shared because the reply runs later, from a timer, and writes through its own copy of the
    // pointer.
    auto propose = std::make_shared<QString>();
    RepondModal([=](QWidget* modal) {
        // Read before EnregistreSous types over the offered name.
        if (auto* boite = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            *propose = boite->text();
        EnregistreSous(modal, nom, dossier);
    });
    Controle<QAction>(f, "AnimationItem")->trigger();
    return propose;
}
