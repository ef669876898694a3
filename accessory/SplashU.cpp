#include "accessory/SplashU.h"

#include <QFrame>
#include <QMouseEvent>
#include <QShowEvent>

#include "platform/Canvas.h"
#include "platform/Controles.h"
#include "platform/Couleurs.h"

TSplashF* SplashF = nullptr;

TSplashF::TSplashF()
{
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ConcoitForme(this, QStringLiteral("SplashF"), QStringLiteral("SplashF"), 366, 228);
    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setGeometry(0, 0, 366, 228);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setLineWidth(5);
    Zone = new TPaintBox(QStringLiteral("Zone"), panneau);
    Zone->setGeometry(5, 5, 356, 218);
    Zone->OnPaint = [this] {
        TCanvas c(Zone);
        c.Pen.Color = clBtnFace;
        c.Brush.Color = clBtnFace;
        c.Rectangle(0, 0, Zone->width(), Zone->height());
    };
    StopTimer.setInterval(7000);
    StopTimer.setSingleShot(false);
    connect(&StopTimer, &QTimer::timeout, this, &TSplashF::StopTimerTimer);
}

void TSplashF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        CentreEcran(this);
        StopTimer.start();
    }
    QWidget::showEvent(e);
}

void TSplashF::mousePressEvent(QMouseEvent* e)
{
    // Only the card inside the bevel reacts.
    if (Zone->geometry().contains(e->position().toPoint()))
        ZoneClick();
}

void TSplashF::StopTimerTimer()
{
    StopTimer.stop();
    close();
}

void TSplashF::ZoneClick()
{
    StopTimer.stop();
    close();
}
