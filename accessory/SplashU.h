#pragma once
#include <QTimer>
#include <QWidget>
#include <vector>

#include "platform/Canvas.h"
#include "platform/ReferenceForme.h"

class TPaintBox;

// The borderless card shown at start-up: the logo, the title and the credits.
// It closes itself after seven seconds or at a click inside its bevel.
class TSplashF : public QWidget {
    Q_OBJECT
public:
    TSplashF();
    TPaintBox* Zone;
    QTimer StopTimer;

    void ZoneClick();
    void StopTimerTimer();
    // Start-up runs no event loop yet: like QSplashScreen's repaint, this
    // first lets the window system map the card, so that it shows at once.
    void AfficheMaintenant();

    // The card's lines, top to bottom, with their rows.
    struct TLigne {
        int Haut;
        QString Texte;
    };
    static std::vector<TLigne> Lignes();
    const TBitmap& Logo() const { return LogoBmp; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ZonePaint();
    TBitmap LogoBmp;  // from each show to the close
    bool appuye_ = false;
};

extern TReferenceForme<TSplashF> SplashF;
