#include "settings/Placement.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Cadre.h"
#include "settings/SurEcran.h"

namespace {
QSize Epaisseur(QMargins m)
{
    return QSize(m.left() + m.right(), m.top() + m.bottom());
}

bool Agrandie(const QWidget* w)
{
    return w->isMaximized() || w->isFullScreen();
}

// The outer place kept where its title bar, the top of the frame `m` (or of
// the window, frameless), can be grabbed on a screen and it fits in its
// screen's available area; else brought back within that area.
QRect SurEcran(QPoint coin, QSize taille, QMargins m)
{
    std::vector<TRectangle> zones;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect a = s->availableGeometry();
        zones.push_back({a.x(), a.y(), a.width(), a.height()});
    }
    const TRectangle r = RameneSurEcran({coin.x(), coin.y(), taille.width(), taille.height()}, m.top(), zones);
    return QRect(r.X, r.Y, r.W, r.H);
}

// Puts the window's outer corner at `coin`, when given, and its outer size at
// `taille`, by its client area inside its frame `m`; a place out of reach is
// brought back on the screen. Qt hands the window manager a place as the
// client's corner (gravity Static); given so, it owes nothing to Qt's own idea
// of the frame, none yet or stale (QWidget::move).
void Pose(QWidget* w, std::optional<QPoint> coin, QSize taille, QMargins m)
{
    if (coin) {
        const QRect r = SurEcran(*coin, taille, m);
        w->setGeometry(QRect(r.topLeft() + QPoint(m.left(), m.top()), r.size() - Epaisseur(m)));
    } else {
        w->resize(taille - Epaisseur(m));
    }
}

// A frame that Qt draws itself around the window (Wayland) is there once the
// window has been shown: before, the window has none to report.
bool CadreDessine(QWidget* w)
{
    static constexpr const char* vu = "kinovexCadreDessine";
    if (w->windowHandle() && w->windowHandle()->isVisible())
        w->setProperty(vu, true);
    return w->property(vu).toBool();
}

// Whether the window's frame is still to come: declared by the window manager
// (X11), or drawn by Qt at the window's first show (Wayland).
bool CadreAVenir(QWidget* w, TPlaces places)
{
    if (places == TPlaces::Compositeur)
        return !CadreDessine(w);
    return !CadreConnu(w) && CadreAttendu(w);
}

// The outer corner: the client area's, less the window's own frame.
QPoint CoinExterieur(QWidget* w)
{
    const QMargins m = CadreConnu(w).value_or(QMargins());
    return w->geometry().topLeft() - QPoint(m.left(), m.top());
}

// A remembered window hidden by the program is shown again where it was,
// maximised if it was: a window manager may move it by its frame on the way
// out (mutter, metacity, marco) and forget its state (xfwm4, icewm), or map it
// maximised and drop the state at once (mutter 48): asked again then, once.
class TPlaceRetenue : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Nom = "PlaceRetenue";

    static TPlaceRetenue* De(const QWidget* w)
    {
        return w->findChild<TPlaceRetenue*>(QLatin1String(Nom), Qt::FindDirectChildrenOnly);
    }

    TPlaceRetenue(QWidget* w, TPlaces places) : QObject(w), places_(places)
    {
        setObjectName(QLatin1String(Nom));
        w->installEventFilter(this);
    }

    // Hidden by the program after it was shown: where and how it will be shown again.
    bool Cachee() const { return cachee_; }
    std::optional<QPoint> Coin() const { return agrandie_ ? std::nullopt : coin_; }
    bool Maximisee() const { return agrandie_; }

    bool eventFilter(QObject*, QEvent* e) override;

private:
    QWidget* Fenetre() const { return static_cast<QWidget*>(parent()); }

    TPlaces places_;
    std::optional<QPoint> coin_;
    bool agrandie_ = false;
    bool cachee_ = false;
    // Shown again maximised, the window waits for the window manager to take
    // it in hand; a state dropped within two seconds of that is asked again.
    void SuitEtat(QEvent::Type t);
    bool suitEtat_ = false;
    QDeadlineTimer plafond_;  // the wait ends, whatever happened
    QDeadlineTimer delai_;    // from the moment the window manager has the window
};

// An outer size, and perhaps a place, waiting for the window's own frame.
// The window takes the size as soon as its frame is declared, hidden too. A
// shown window takes its size and place once the window manager has it in
// hand (a maximised one, once back to its normal size), and the wait ends;
// until then it is the window's placement. Two seconds after the show, the
// wait ends with the frame known then, if any; but a window manager slowed
// down, which has not taken the window in hand yet, is given two seconds more
// from the moment it does. Where the compositor places the
// windows, the frame Qt draws is there once show() has returned: a posted
// event comes after that.
class TPlacementDiffere : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Nom = "PlacementDiffere";

    static TPlacementDiffere* De(const QWidget* w)
    {
        return w->findChild<TPlacementDiffere*>(QLatin1String(Nom), Qt::FindDirectChildrenOnly);
    }

    TPlacementDiffere(QWidget* w, QSize taille, TPlaces places) : QObject(w), taille_(taille), places_(places)
    {
        setObjectName(QLatin1String(Nom));
        w->installEventFilter(this);
        abandon_.setSingleShot(true);
        abandon_.setInterval(2000);
        connect(&abandon_, &QTimer::timeout, this, [this] {
            QWidget* w = Fenetre();
            if (CadreAVenir(w, places_) && !Geree(w)) {
                relance_ = true;
                return;
            }
            Essaie(true);
            if (!CadreConnu(w))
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
        if (t == QEvent::Show && places_ == TPlaces::Compositeur)
            QCoreApplication::postEvent(Fenetre(), new QEvent(EvenementCadre()));
        if (t == QEvent::WindowStateChange)
            NoteAgrandie();
        if (t == EvenementCadre() && relance_ && Geree(Fenetre())) {
            relance_ = false;
            abandon_.start();
        }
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
            NoteAgrandie();
            return;
        }
        // Asked maximised, a window may pass through the normal state while the
        // window manager maps it (marco): it is back from maximised only once
        // the window manager has shown it so.
        if (agrandie_ && !vueAgrandie_ && !delai)
            return;
        if (places_ == TPlaces::Compositeur && w->isVisible() && !CadreDessine(w))
            return;
        const std::optional<QMargins> m = CadreConnu(w);
        if (!m)
            return;
        const bool affichee = w->isVisible();
        // A window being mapped waits until the window manager has it in
        // hand: a size asked meanwhile may be lost.
        if (affichee && !delai && !Geree(w))
            return;
        // Hidden, the window takes its place too: it is mapped there.
        Pose(w, position_, taille_, *m);
        if (affichee) {
            SuitCadre(w, *m, [w, coin = position_, taille = taille_](QMargins nouveau) { Pose(w, coin, taille, nouveau); });
            Fin();
        }
    }

private:
    QWidget* Fenetre() const { return static_cast<QWidget*>(parent()); }

    void NoteAgrandie()
    {
        if (Agrandie(Fenetre()) && Geree(Fenetre()))
            vueAgrandie_ = true;
    }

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
    TPlaces places_;
    std::optional<QPoint> position_;
    QTimer abandon_;
    bool agrandie_ = false;
    bool vueAgrandie_ = false;
    bool relance_ = false;  // the wait starts again when the window manager has the window
    bool fini_ = false;
};

// Sizes the window by its outer size, and places it when told where.
void Dimensionne(QWidget* w, QSize taille, std::optional<QPoint> position, TPlaces places)
{
    const std::optional<QMargins> m = CadreConnu(w);
    TPlacementDiffere* d = TPlacementDiffere::De(w);
    if (!d && CadreAVenir(w, places)) {
        d = new TPlacementDiffere(w, taille, places);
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
        Pose(w, position, taille, m.value_or(QMargins()));
}

void TPlaceRetenue::SuitEtat(QEvent::Type t)
{
    QWidget* w = Fenetre();
    if (plafond_.hasExpired() || !Geree(w)) {
        suitEtat_ = !plafond_.hasExpired();
        return;
    }
    if (delai_.isForever())
        delai_ = QDeadlineTimer(2000);
    if (t == QEvent::WindowStateChange && !Agrandie(w)) {
        suitEtat_ = false;  // asked once
        QMetaObject::invokeMethod(
            this, [w] { w->setWindowState(w->windowState() | Qt::WindowMaximized); }, Qt::QueuedConnection);
    } else if (delai_.hasExpired()) {
        suitEtat_ = false;
    }
}

bool TPlaceRetenue::eventFilter(QObject*, QEvent* e)
{
    QWidget* w = Fenetre();
    if (suitEtat_ && (e->type() == QEvent::WindowStateChange || e->type() == EvenementCadre()))
        SuitEtat(e->type());
    // A minimised window is hidden and shown by the window manager: spontaneously.
    if (e->spontaneous())
        return false;
    if (e->type() == QEvent::Hide) {
        cachee_ = true;
        agrandie_ = Agrandie(w);
        coin_.reset();
        if (places_ == TPlaces::Programme && !TPlacementDiffere::De(w))
            coin_ = CoinExterieur(w);
    } else if (e->type() == QEvent::Show && std::exchange(cachee_, false)) {
        // Before the window is mapped: the window manager takes it so.
        if (agrandie_) {
            w->setWindowState(w->windowState() | Qt::WindowMaximized);
            suitEtat_ = true;
            plafond_ = QDeadlineTimer(10000);
            delai_ = QDeadlineTimer(QDeadlineTimer::Forever);
        } else if (coin_ && !TPlacementDiffere::De(w))
            Pose(w, coin_, TailleExterieure(w), CadreConnu(w).value_or(QMargins()));
    }
    return false;
}
}  // namespace

TPlaces PlacesDeLaPlateforme()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? TPlaces::Compositeur
                                                                                : TPlaces::Programme;
}

QSize TailleExterieure(QWidget* fenetre)
{
    if (const TPlacementDiffere* d = TPlacementDiffere::De(fenetre); d && !Agrandie(fenetre))
        return d->Taille();
    return fenetre->size() + Epaisseur(CadreConnu(fenetre).value_or(QMargins()));
}

void FixeTailleExterieure(QWidget* fenetre, int largeur, int hauteur)
{
    Dimensionne(fenetre, QSize(largeur, hauteur), std::nullopt, PlacesDeLaPlateforme());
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

void RelevePlacement(QWidget* fenetre, TPlacement& p, TPlaces places)
{
    const QSize taille = TailleExterieure(fenetre);
    const TPlaceRetenue* r = TPlaceRetenue::De(fenetre);
    if (places == TPlaces::Programme) {
        QPoint coin = CoinExterieur(fenetre);
        if (const TPlacementDiffere* d = TPlacementDiffere::De(fenetre); d && d->Position())
            coin = *d->Position();
        else if (r && r->Cachee() && r->Coin())
            coin = *r->Coin();  // where it will be shown again
        p.X = static_cast<int16_t>(coin.x());
        p.Y = static_cast<int16_t>(coin.y());
    }
    p.W = static_cast<int16_t>(taille.width());
    p.H = static_cast<int16_t>(taille.height());
    // Hidden, the state it will be shown in: a window manager may have dropped it.
    p.Maxis = r && r->Cachee() ? r->Maximisee() : fenetre->isMaximized();
}

void AppliquePlacement(QWidget* fenetre, const TPlacement& p, TPlaces places)
{
    if (!TPlaceRetenue::De(fenetre))
        new TPlaceRetenue(fenetre, places);
    if (p.Maxis) {
        fenetre->setWindowState(fenetre->windowState() | Qt::WindowMaximized);
        return;
    }
    const QSize taille = TailleExterieure(fenetre);
    QSize voulue(p.W > 0 ? p.W : taille.width(), p.H > 0 ? p.H : taille.height());
    std::optional<QPoint> position;
    if (places == TPlaces::Programme) {
        const QPoint actuelle = CoinExterieur(fenetre);
        // Brought back now by the frame known so far, so that a window still
        // waiting for its own is already read back where it will be.
        const QRect r = SurEcran(QPoint(p.X >= 0 ? p.X : actuelle.x(), p.Y >= 0 ? p.Y : actuelle.y()), voulue,
                                 CadreConnu(fenetre).value_or(QMargins()));
        position = r.topLeft();
        voulue = r.size();
    } else if (const QScreen* s = fenetre->screen()) {
        voulue = voulue.boundedTo(s->availableGeometry().size());  // wherever the compositor puts it
    }
    Dimensionne(fenetre, voulue, position, places);
}

#include "Placement.moc"
