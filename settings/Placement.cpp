#include "settings/Placement.h"

#include <QEvent>
#include <optional>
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

// The frame around a shown window; null until the window manager has framed it.
QMargins CadreReel(const QWidget* w)
{
    const QRect ext = w->frameGeometry();
    const QRect in = w->geometry();
    return QMargins(in.left() - ext.left(), in.top() - ext.top(), ext.right() - in.right(),
                    ext.bottom() - in.bottom());
}

QMargins Cadre(const QWidget* w)
{
    if (w->isVisible()) {
        const QMargins m = CadreReel(w);
        if (!m.isNull()) {
            CadreConnu() = m;
            return m;
        }
    }
    return CadreConnu();
}

QSize Interieur(QSize exterieur, QMargins m)
{
    return exterieur - QSize(m.left() + m.right(), m.top() + m.bottom());
}

// An outer place and size that wait for the window's own frame: a hidden
// window has none yet, and a window just shown is framed by the window
// manager a moment later. Until then it is the window's placement. With no
// window manager no frame ever comes, and the wait ends two seconds after
// the show.
class TPlacementDiffere : public QObject {
public:
    static constexpr const char* Nom = "PlacementDiffere";

    static TPlacementDiffere* De(const QWidget* w)
    {
        return w->findChild<TPlacementDiffere*>(QLatin1String(Nom), Qt::FindDirectChildrenOnly);
    }

    TPlacementDiffere(QWidget* w, QSize taille) : QObject(w), taille_(taille)
    {
        setObjectName(QLatin1String(Nom));
        w->installEventFilter(this);
        attente_.setInterval(25);
        connect(&attente_, &QTimer::timeout, this, &TPlacementDiffere::Essaie);
        if (w->isVisible())
            attente_.start();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show && !attente_.isActive()) {
            essais_ = 0;
            attente_.start();
        }
        return false;
    }

    void Taille(QSize taille) { taille_ = taille; }
    void Position(QPoint position) { position_ = position; }
    QSize Taille() const { return taille_; }
    std::optional<QPoint> Position() const { return position_; }

private:
    void Essaie()
    {
        auto* w = static_cast<QWidget*>(parent());
        const QMargins m = w->isVisible() ? CadreReel(w) : QMargins();
        if (m.isNull()) {
            if (++essais_ >= 80)
                deleteLater();
            return;
        }
        attente_.stop();
        CadreConnu() = m;
        deleteLater();
        if (w->isMaximized() || w->isFullScreen())
            return;
        if (position_)
            w->move(*position_);  // a framed window moves by its frame
        w->resize(Interieur(taille_, m));
    }

    QSize taille_;
    std::optional<QPoint> position_;
    QTimer attente_;
    int essais_ = 0;
};

TPlacementDiffere* Differe(QWidget* w, QSize taille)
{
    TPlacementDiffere* d = TPlacementDiffere::De(w);
    if (d)
        d->Taille(taille);
    else
        d = new TPlacementDiffere(w, taille);
    return d;
}

bool CadreInconnu(const QWidget* w)
{
    return !w->isVisible() || CadreReel(w).isNull();
}
}  // namespace

void FixeTailleExterieure(QWidget* fenetre, int largeur, int hauteur)
{
    const QSize taille(largeur, hauteur);
    fenetre->resize(Interieur(taille, Cadre(fenetre)));
    if (CadreInconnu(fenetre))
        Differe(fenetre, taille);
    else if (TPlacementDiffere* d = TPlacementDiffere::De(fenetre))
        d->Taille(taille);
}

void RelevePlacement(QWidget* fenetre, TPlacement& p)
{
    QRect ext(fenetre->pos(), fenetre->size());
    const QMargins m = Cadre(fenetre);
    // A window never shown has no frame yet: count the one it will get.
    ext.setSize(fenetre->size() + QSize(m.left() + m.right(), m.top() + m.bottom()));
    if (!CadreInconnu(fenetre))
        ext = fenetre->frameGeometry();
    // A placement still waiting for the frame is the window's own.
    if (const TPlacementDiffere* d = TPlacementDiffere::De(fenetre)) {
        ext.setSize(d->Taille());
        if (d->Position())
            ext.moveTopLeft(*d->Position());
    }
    p.X = static_cast<int16_t>(ext.x());
    p.Y = static_cast<int16_t>(ext.y());
    p.W = static_cast<int16_t>(ext.width());
    p.H = static_cast<int16_t>(ext.height());
    p.Maxis = fenetre->isMaximized();
}

void AppliquePlacement(QWidget* fenetre, const TPlacement& p)
{
    if (p.Maxis) {
        fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
        return;
    }
    const QPoint actuelle = fenetre->frameGeometry().topLeft();
    const QPoint position(p.X >= 0 ? p.X : actuelle.x(), p.Y >= 0 ? p.Y : actuelle.y());
    fenetre->move(position);
    const QMargins m = Cadre(fenetre);
    const int w = p.W > 0 ? p.W : fenetre->width() + m.left() + m.right();
    const int h = p.H > 0 ? p.H : fenetre->height() + m.top() + m.bottom();
    FixeTailleExterieure(fenetre, w, h);
    if (CadreInconnu(fenetre))
        Differe(fenetre, QSize(w, h))->Position(position);
}
