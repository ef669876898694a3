#include "settings/Placement.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {
// The frame the window manager adds around a window, learned from any
// window that has been framed (the same decoration for every window).
QMargins& CadreConnu()
{
    static QMargins cadre;
    return cadre;
}

QMargins Cadre(const QWidget* w)
{
    if (w->isVisible()) {
        const QRect ext = w->frameGeometry();
        const QRect in = w->geometry();
        const QMargins m(in.left() - ext.left(), in.top() - ext.top(), ext.right() - in.right(),
                         ext.bottom() - in.bottom());
        if (!m.isNull())
            CadreConnu() = m;
        return m;
    }
    return CadreConnu();
}

// Applies a pending outer size again once the window has been shown and framed.
class TTailleDifferee : public QObject {
public:
    static constexpr const char* Nom = "TailleDifferee";
    TTailleDifferee(QWidget* w, QSize taille) : QObject(w), taille_(taille)
    {
        setObjectName(QLatin1String(Nom));
        w->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            QPointer<QWidget> w = static_cast<QWidget*>(o);
            const QSize taille = taille_;
            QTimer::singleShot(0, w, [w, taille] {
                if (w && !w->isMaximized())
                    FixeTailleExterieure(w, taille.width(), taille.height());
            });
            deleteLater();
            o->removeEventFilter(this);
        }
        return false;
    }

private:
    QSize taille_;
};
}  // namespace

void FixeTailleExterieure(QWidget* fenetre, int largeur, int hauteur)
{
    const QMargins m = Cadre(fenetre);
    fenetre->resize(largeur - m.left() - m.right(), hauteur - m.top() - m.bottom());
    if (!fenetre->isVisible()) {
        // Only the last size asked for counts.
        const auto anciens = fenetre->findChildren<QObject*>(QLatin1String(TTailleDifferee::Nom), Qt::FindDirectChildrenOnly);
        qDeleteAll(anciens);
        new TTailleDifferee(fenetre, QSize(largeur, hauteur));
    }
}

void RelevePlacement(QWidget* fenetre, TPlacement& p)
{
    const QRect ext = fenetre->frameGeometry();
    const QMargins m = Cadre(fenetre);
    p.X = static_cast<int16_t>(ext.x());
    p.Y = static_cast<int16_t>(ext.y());
    // A window never shown has no frame yet: count the one it will get.
    p.W = static_cast<int16_t>(fenetre->width() + m.left() + m.right());
    p.H = static_cast<int16_t>(fenetre->height() + m.top() + m.bottom());
    p.Maxis = fenetre->isMaximized();
}

void AppliquePlacement(QWidget* fenetre, const TPlacement& p)
{
    if (p.Maxis) {
        fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
        return;
    }
    const QRect ext = fenetre->frameGeometry();
    const int x = p.X >= 0 ? p.X : ext.x();
    const int y = p.Y >= 0 ? p.Y : ext.y();
    fenetre->move(x, y);
    const QMargins m = Cadre(fenetre);
    const int w = p.W > 0 ? p.W : fenetre->width() + m.left() + m.right();
    const int h = p.H > 0 ? p.H : fenetre->height() + m.top() + m.bottom();
    FixeTailleExterieure(fenetre, w, h);
}
