#include "settings/Placement.h"

#include <QEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <optional>

#include "platform/Cadre.h"

namespace {
constexpr const char* CadreRetenu = "kinovexCadre";

// The window's own frame: the one declared for it now, else the last one
// declared for it (a hidden window may have lost it); none before the first.
std::optional<QMargins> CadreDe(QWidget* w)
{
    if (const std::optional<QMargins> m = CadreDeclare(w)) {
        w->setProperty(CadreRetenu, QVariant::fromValue(*m));
        return m;
    }
    const QVariant retenu = w->property(CadreRetenu);
    if (retenu.isValid())
        return retenu.value<QMargins>();
    return std::nullopt;
}

QSize Epaisseur(QMargins m)
{
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

bool Agrandie(const QWidget* w)
{
    return w->isMaximized() || w->isFullScreen();
}

// An outer size, and perhaps a place, waiting for the window's own frame.
// The window takes the size as soon as its frame is declared, hidden too. A
// shown window takes its size and place once the window manager has it in
// hand (a maximised one, once back to its normal size), and the wait ends;
// until then it is the window's placement. Two seconds after the show, the
// wait ends with the frame known then, if any.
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
        abandon_.setSingleShot(true);
        abandon_.setInterval(2000);
        connect(&abandon_, &QTimer::timeout, this, [this] {
            Essaie(true);
            if (!CadreDe(Fenetre()))
                Fin();
        });
        if (w->isVisible())
            abandon_.start();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        const QEvent::Type t = e->type();
        if (t == QEvent::Show)
            abandon_.start();
        // Back from maximised, the window manager frames the window anew after
        // the change of state: the new frame comes with the size it restores.
        if (t == QEvent::Show || t == EvenementCadre() || (t == QEvent::WindowStateChange && !agrandie_) ||
            (t == QEvent::Resize && agrandie_))
            Essaie();
        return false;
    }

    void Taille(QSize taille) { taille_ = taille; }
    void Position(QPoint position) { position_ = position; }
    QSize Taille() const { return taille_; }
    std::optional<QPoint> Position() const { return position_; }

    // Past the wait, a window manager that never says it has the window in
    // hand is taken at its word for the frame.
    void Essaie(bool delai = false)
    {
        QWidget* w = Fenetre();
        if (fini_)
            return;
        if (Agrandie(w)) {
            agrandie_ = true;
            return;
        }
        const std::optional<QMargins> m = CadreDe(w);
        if (!m)
            return;
        const bool affichee = w->isVisible();
        // A window being mapped waits until the window manager has it in
        // hand: a size asked meanwhile may be lost.
        if (affichee && !delai && !Geree(w))
            return;
        if (affichee && position_)
            w->move(*position_);  // a framed window moves by its frame
        w->resize(taille_ - Epaisseur(*m));
        if (affichee)
            Fin();
    }

private:
    QWidget* Fenetre() const { return static_cast<QWidget*>(parent()); }

    void Fin()
    {
        if (fini_)
            return;
        fini_ = true;
        Fenetre()->removeEventFilter(this);
        setObjectName(QString());  // no longer the window's placement
        deleteLater();
    }

    QSize taille_;
    std::optional<QPoint> position_;
    QTimer abandon_;
    bool agrandie_ = false;
    bool fini_ = false;
};

// Sizes the window by its outer size, and places it when told where.
void Dimensionne(QWidget* w, QSize taille, std::optional<QPoint> position)
{
    const std::optional<QMargins> m = CadreDe(w);
    TPlacementDiffere* d = TPlacementDiffere::De(w);
    if (!d && !m && CadreAttendu(w)) {
        d = new TPlacementDiffere(w, taille);
        DemandeCadre(w);
    }
    if (d) {
        d->Taille(taille);
        if (position)
            d->Position(*position);
    }
    if (d && m)
        d->Essaie();
    else  // until its frame comes, the window's size is the one without a frame
        w->resize(taille - Epaisseur(m.value_or(QMargins())));
}
}  // namespace

QSize TailleExterieure(QWidget* fenetre)
{
    if (const TPlacementDiffere* d = TPlacementDiffere::De(fenetre); d && !Agrandie(fenetre))
        return d->Taille();
    return fenetre->size() + Epaisseur(CadreDe(fenetre).value_or(QMargins()));
}

void FixeTailleExterieure(QWidget* fenetre, int largeur, int hauteur)
{
    Dimensionne(fenetre, QSize(largeur, hauteur), std::nullopt);
}

void BorneTailleExterieure(QWidget* fenetre, QSize minimum, bool pasPlusHautQueLarge)
{
    if (Agrandie(fenetre))
        return;
    const QSize exterieur = TailleExterieure(fenetre);
    QSize borne = exterieur.expandedTo(minimum);
    if (pasPlusHautQueLarge && borne.height() > borne.width())
        borne.setHeight(borne.width());
    if (borne != exterieur)
        FixeTailleExterieure(fenetre, borne.width(), borne.height());
}

void RelevePlacement(QWidget* fenetre, TPlacement& p)
{
    QRect ext(fenetre->pos(), TailleExterieure(fenetre));
    if (const TPlacementDiffere* d = TPlacementDiffere::De(fenetre); d && d->Position())
        ext.moveTopLeft(*d->Position());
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
    const QPoint actuelle = fenetre->pos();
    const QPoint position(p.X >= 0 ? p.X : actuelle.x(), p.Y >= 0 ? p.Y : actuelle.y());
    fenetre->move(position);
    const QSize taille = TailleExterieure(fenetre);
    Dimensionne(fenetre, QSize(p.W > 0 ? p.W : taille.width(), p.H > 0 ? p.H : taille.height()), position);
}
