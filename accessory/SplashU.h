#pragma once
#include <QTimer>
#include <QWidget>

class TPaintBox;

// The borderless card shown at start-up; it closes itself after seven
// seconds or at a click inside its bevel.
class TSplashF : public QWidget {
    Q_OBJECT
public:
    TSplashF();
    TPaintBox* Zone;
    QTimer StopTimer;

    void ZoneClick();
    void StopTimerTimer();

protected:
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
};

extern TSplashF* SplashF;
