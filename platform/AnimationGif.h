#pragma once
// An animated GIF, image after image, through giflib onto a device of the
// program's writer (FichierEcrit.h): each image in a palette of its own
// colours, played in a loop at a fixed delay.
#include <QImage>
#include <QSize>

class QIODevice;
struct GifFileType;

class TAnimationGif {
public:
    // `centiemes`: the time each image stays, in hundredths of a second.
    TAnimationGif(QIODevice& sortie, QSize taille, int centiemes);
    ~TAnimationGif();
    TAnimationGif(const TAnimationGif&) = delete;
    TAnimationGif& operator=(const TAnimationGif&) = delete;

    // An image of the animation's size. False once anything failed (the
    // device refused a write, giflib gave up): nothing more goes in.
    bool Ajoute(const QImage& image);
    // The file's end; false when any step failed.
    bool Termine();

private:
    bool Ecrit(const QImage& image, QRect zone);

    GifFileType* gif_ = nullptr;
    QSize taille_;
    int centiemes_;
    QImage precedente_;  // what the file shows so far
};
