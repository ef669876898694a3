#pragma once
#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/ReferenceForme.h"

class QLabel;

// The thanks window, above the about box: a picture and a sentence. A click
// on the sentence or the margins, or any key, closes it.
class TPlumeF : public TDialogue {
    Q_OBJECT
public:
    TPlumeF();
    TPaintBox* Affiche;
    QLabel* Label1;

    // Loaded at each opening, freed at each closing.
    const TBitmap& Image() const { return Image_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

public slots:
    void done(int r) override;

private:
    TBitmap Image_;
};

extern TReferenceForme<TPlumeF> PlumeF;
