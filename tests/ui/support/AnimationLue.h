#pragma once
// An animated GIF as a viewer plays it, read back with giflib, and the picture
// menu's item that saves one.
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class TModuleF;

struct TGifLu {
    int Images = 0;
    QSize Taille;
    std::vector<int> Centiemes;
    QImage Derniere;  // every image laid over the ones before, as a viewer shows the last
};

TGifLu LitGif(const QString& chemin);

// The menu's item, its file dialog answered with `nom` in `dossier` (the name
// offered when empty); gives the name it offered.
std::shared_ptr<QString> EnregistreParLeMenu(TModuleF* f, const QString& dossier, const QString& nom);
