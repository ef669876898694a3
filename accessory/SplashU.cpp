#include "accessory/SplashU.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QMouseEvent>
#include <QShowEvent>
#include <QWindow>

#include "platform/Controles.h"
#include "platform/Couleurs.h"
#include "platform/Ressources.h"
#include "settings/Settings.h"

TReferenceForme<TSplashF> SplashF;

TSplashF::TSplashF()
{
    // The card never takes the focus: the home window keeps it while the card
    // is up, and has it still when the card goes.
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Its caption is the program's name, not the form's "SplashF": the old
    // desktop never showed a borderless window's caption, today's task bars and
    // window lists do.
    ConcoitForme(this, QStringLiteral("SplashF"), QStringLiteral("Kinovex"), 366, 228);
    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setGeometry(0, 0, 366, 228);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panneau->setLineWidth(5);
    Zone = new TPaintBox(QStringLiteral("Zone"), panneau);
    Zone->setGeometry(5, 5, 356, 218);
    Zone->OnPaint = [this] { ZonePaint(); };
    StopTimer.setTimerType(Qt::PreciseTimer);  // a coarse one would end up to 350 ms off
    StopTimer.setInterval(7000);
    connect(&StopTimer, &QTimer::timeout, this, &TSplashF::StopTimerTimer);
}

std::vector<TSplashF::TLigne> TSplashF::Lignes()
{
    return {
        {86, QString::fromStdString(Settings.Titre)},
        {102, QStringLiteral("pour Linux")},
        {118, QStringLiteral("Mouvements et trajectoires en classe de 3ème.")},
        {150, QStringLiteral("Un logiciel du projet Kinovex, 2026")},
        {166, QStringLiteral("Logiciel libre, licence GNU GPL 3 ou ultérieure")},
        {182, QStringLiteral("Aide : menu Aide, ou le bouton Aide des modules")},
    };
}

void TSplashF::showEvent(QShowEvent* e)
{
    if (!e->spontaneous()) {
        CentreEcran(this);
        LogoBmp = ChargeBitmap(QStringLiteral("LogoG"), RatioBitmap(this));
        RemplaceFond(LogoBmp, clBtnFace);
        StopTimer.start();
        // A window manager keeps the card above the others; without one, the
        // window mapped last would cover it.
        qApp->installEventFilter(this);
    }
    QWidget::showEvent(e);
}

void TSplashF::hideEvent(QHideEvent* e)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(e);
}

bool TSplashF::eventFilter(QObject* objet, QEvent* e)
{
    if (e->type() == QEvent::Show && objet != this && objet->isWidgetType()) {
        const auto* fenetre = static_cast<QWidget*>(objet);
        // A window or a dialog, not a menu or a hint, which belong above.
        const Qt::WindowType type = fenetre->windowType();
        if (fenetre->isWindow() && (type == Qt::Window || type == Qt::Dialog))
            // Once it is mapped: the show event comes first.
            QMetaObject::invokeMethod(this, &QWidget::raise, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(objet, e);
}

void TSplashF::closeEvent(QCloseEvent* e)
{
    LogoBmp = TBitmap();
    QWidget::closeEvent(e);
}

void TSplashF::AfficheMaintenant()
{
    QWindow* fenetre = windowHandle();
    if (isVisible() && fenetre && !fenetre->isExposed()) {
        // Until the card is exposed, a second at most. Input and sockets wait:
        // a SIGTERM must not close the home window before every window exists.
        QEventLoop boucle;
        QTimer delai;
        delai.setSingleShot(true);
        connect(&delai, &QTimer::timeout, &boucle, &QEventLoop::quit);
        connect(fenetre, &QWindow::visibleChanged, &boucle, [&boucle, fenetre] {
            if (!fenetre->isVisible())
                boucle.quit();
        });
        struct Guet : QObject {
            QEventLoop* boucle;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Expose)
                    boucle->quit();
                return false;
            }
        } guet;
        guet.boucle = &boucle;
        fenetre->installEventFilter(&guet);
        delai.start(1000);
        boucle.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
        fenetre->removeEventFilter(&guet);
    }
    QWidget::repaint();
}

void TSplashF::ZonePaint()
{
    TCanvas c(Zone);
    const int w = Zone->width();
    c.Pen.Color = clBtnFace;
    c.Brush.Color = clBtnFace;
    c.Rectangle(0, 0, w, Zone->height());
    c.Draw(5, 1, LogoBmp);
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(8));
    c.TextColor = clBlack;
    c.BkMode = TBkMode::Opaque;
    c.BkColor = clBtnFace;
    // Centred on the whole card, the logo beside them or not.
    for (const TLigne& l : Lignes())
        c.TextOut((w - c.TextWidth(l.Texte)) / 2, l.Haut, l.Texte);
}

void TSplashF::mousePressEvent(QMouseEvent* e)
{
    // Only the card inside the bevel reacts.
    appuye_ = e->button() == Qt::LeftButton && Zone->geometry().contains(e->position().toPoint());
}

void TSplashF::mouseReleaseEvent(QMouseEvent* e)
{
    // A click: pressed and released on the card.
    const bool clic = appuye_ && e->button() == Qt::LeftButton && Zone->geometry().contains(e->position().toPoint());
    appuye_ = false;
    if (clic)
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
