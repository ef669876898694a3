#include "platform/Cadre.h"

#include <QGuiApplication>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>
#include <utility>

#if defined(KINOVEX_XCB) && QT_CONFIG(xcb)
#define KINOVEX_X11 1
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>
#endif

QEvent::Type EvenementCadre()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

#ifdef KINOVEX_X11
namespace {
xcb_connection_t* Connexion()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

template <typename T>
using Reponse = std::unique_ptr<T, decltype(&std::free)>;

// A request's reply; an error (a window gone meanwhile) is no reply, and is
// not reported to Qt as an unexpected one.
template <typename T, typename Cookie>
Reponse<T> Attend(xcb_connection_t* c, T* (*reponse)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie k)
{
    xcb_generic_error_t* erreur = nullptr;
    Reponse<T> r(reponse(c, k, &erreur), &std::free);
    std::free(erreur);
    return r;
}

xcb_intern_atom_cookie_t DemandeAtome(xcb_connection_t* c, const char* nom)
{
    return xcb_intern_atom(c, false, static_cast<uint16_t>(std::strlen(nom)), nom);
}

xcb_atom_t Atome(xcb_connection_t* c, xcb_intern_atom_cookie_t k)
{
    const auto r = Attend(c, xcb_intern_atom_reply, k);
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

struct TAtomes {
    xcb_atom_t extents, demande, verif, supporte, etat;
};

const TAtomes& Atomes(xcb_connection_t* c)
{
    // All asked before any answer is awaited: one round trip to the server, not five.
    static const TAtomes a = [c] {
        const xcb_intern_atom_cookie_t k[] = {DemandeAtome(c, "_NET_FRAME_EXTENTS"),
                                              DemandeAtome(c, "_NET_REQUEST_FRAME_EXTENTS"),
                                              DemandeAtome(c, "_NET_SUPPORTING_WM_CHECK"),
                                              DemandeAtome(c, "_NET_SUPPORTED"), DemandeAtome(c, "WM_STATE")};
        return TAtomes{Atome(c, k[0]), Atome(c, k[1]), Atome(c, k[2]), Atome(c, k[3]), Atome(c, k[4])};
    }();
    return a;
}

using TPropriete = Reponse<xcb_get_property_reply_t>;

TPropriete Propriete(xcb_connection_t* c, xcb_get_property_cookie_t k)
{
    return Attend(c, xcb_get_property_reply, k);
}

xcb_get_property_cookie_t DemandePropriete(xcb_connection_t* c, xcb_window_t w, xcb_atom_t propriete,
                                           xcb_atom_t type, uint32_t longueur)
{
    return xcb_get_property(c, false, w, propriete, type, 0, longueur);
}

std::vector<uint32_t> Valeurs(const TPropriete& r, xcb_atom_t type)
{
    if (!r || r->type != type || r->format != 32)
        return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

// Told, not merely unknown: the window has no such property.
bool Absente(const TPropriete& r)
{
    return r && r->type == XCB_ATOM_NONE;
}

// The root of a window: the screen's, where the display has one screen.
xcb_window_t Racine(xcb_connection_t* c, xcb_window_t w)
{
    const xcb_setup_t* s = xcb_get_setup(c);
    if (xcb_setup_roots_length(s) == 1)
        return xcb_setup_roots_iterator(s).data->root;
    const auto r = Attend(c, xcb_get_geometry_reply, xcb_get_geometry(c, w));
    return r ? r->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether a window manager that declares frames runs on a root: asked once,
// and again only once the root's properties change or the window manager's
// own window goes. Its first questions go out with the first window's; their
// answers are awaited when needed.
class TGestionnaire {
public:
    void Demande(xcb_connection_t* c, xcb_window_t racine)
    {
        if (racine_ == racine && etape_ != Etape::Aucune)
            return;
        Oublie(c);
        const TAtomes& a = Atomes(c);
        racine_ = racine;
        nomme_ = DemandePropriete(c, racine, a.verif, XCB_ATOM_WINDOW, 1);
        supportes_ = DemandePropriete(c, racine, a.supporte, XCB_ATOM_ATOM, 4096);
        etape_ = Etape::Racine;
    }

    // Takes the root's answers and asks the window they name whether it
    // names itself; without waiting where the answers are in already.
    void Avance(xcb_connection_t* c)
    {
        if (etape_ != Etape::Racine)
            return;
        const TAtomes& a = Atomes(c);
        const std::vector<uint32_t> nomme = Valeurs(Propriete(c, nomme_), XCB_ATOM_WINDOW);
        const std::vector<uint32_t> supportes = Valeurs(Propriete(c, supportes_), XCB_ATOM_ATOM);
        // A running window manager names a window of its own, which names itself.
        if (nomme.empty() || std::find(supportes.begin(), supportes.end(), a.extents) == supportes.end()) {
            etape_ = Etape::Connue;
            present_ = false;
            return;
        }
        fenetre_ = nomme[0];
        // Its going is heard: the window manager that held it has ended. (Never
        // on the root, where it would replace Qt's own choice of events.)
        if (fenetre_ != racine_) {
            const uint32_t masque = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            xcb_discard_reply(c,
                              xcb_change_window_attributes_checked(c, fenetre_, XCB_CW_EVENT_MASK, &masque).sequence);
        }
        propre_ = DemandePropriete(c, fenetre_, a.verif, XCB_ATOM_WINDOW, 1);
        etape_ = Etape::Fenetre;
    }

    bool Present(xcb_connection_t* c, xcb_window_t racine)
    {
        Demande(c, racine);
        Avance(c);
        if (etape_ == Etape::Fenetre) {
            present_ = Valeurs(Propriete(c, propre_), XCB_ATOM_WINDOW) == std::vector<uint32_t>{fenetre_};
            etape_ = Etape::Connue;
        }
        return present_;
    }

    // The answers no longer hold: asked again when next needed.
    void Oublie(xcb_connection_t* c)
    {
        if (etape_ == Etape::Racine) {
            xcb_discard_reply(c, nomme_.sequence);
            xcb_discard_reply(c, supportes_.sequence);
        } else if (etape_ == Etape::Fenetre) {
            xcb_discard_reply(c, propre_.sequence);
        }
        etape_ = Etape::Aucune;
        fenetre_ = XCB_WINDOW_NONE;
    }

    // A new connection: what was asked on the old one is gone with it.
    void Reprend()
    {
        etape_ = Etape::Aucune;
        fenetre_ = XCB_WINDOW_NONE;
    }

    xcb_window_t Fenetre() const { return fenetre_; }

private:
    enum class Etape { Aucune, Racine, Fenetre, Connue };
    Etape etape_ = Etape::Aucune;
    xcb_window_t racine_ = XCB_WINDOW_NONE;
    xcb_window_t fenetre_ = XCB_WINDOW_NONE;
    xcb_get_property_cookie_t nomme_{}, supportes_{}, propre_{};
    bool present_ = false;
};

// What the server said a window not mapped yet lacks, while it still must:
// no window manager's state until the window is mapped (a window manager
// takes a window in hand when it is mapped), and no frame until it is mapped
// or asked for its frame, which a window manager may then declare at any time.
// Kept for one native window; forgotten when it is shown or when the window
// manager writes either.
class TAbsences : public QObject {
    Q_OBJECT

public:
    static constexpr const char* Nom = "AbsencesX";

    static TAbsences* De(const QWidget* w)
    {
        auto* a = w->findChild<TAbsences*>(QLatin1String(Nom), Qt::FindDirectChildrenOnly);
        return a && a->Vaut(w) ? a : nullptr;
    }

    // The record of the window's native window, new if it had none.
    static TAbsences& Pour(QWidget* w)
    {
        auto* a = w->findChild<TAbsences*>(QLatin1String(Nom), Qt::FindDirectChildrenOnly);
        if (a && !a->Vaut(w)) {
            delete a;
            a = nullptr;
        }
        return a ? *a : *new TAbsences(w);
    }

    static bool SansCadre(const QWidget* w)
    {
        const TAbsences* a = De(w);
        return a && a->sansCadre_ && !a->fenetre_->isVisible();
    }
    static bool SansEtat(const QWidget* w)
    {
        const TAbsences* a = De(w);
        return a && a->sansEtat_ && !a->fenetre_->isVisible();
    }

    void NoteSansCadre()
    {
        if (!demande_)
            sansCadre_ = true;
    }
    void NoteSansEtat() { sansEtat_ = true; }
    void NoteDemande()
    {
        demande_ = true;
        sansCadre_ = false;
    }
    static void Oublie(const QWidget* w)
    {
        if (TAbsences* a = De(w))
            a->sansCadre_ = a->sansEtat_ = false;
    }

private:
    explicit TAbsences(QWidget* w) : QObject(w), id_(w->internalWinId()), fenetre_(w->windowHandle())
    {
        setObjectName(QLatin1String(Nom));
        if (fenetre_)
            connect(fenetre_, &QWindow::visibleChanged, this, [this] { sansCadre_ = sansEtat_ = false; });
    }

    bool Vaut(const QWidget* w) const
    {
        return id_ && id_ == w->internalWinId() && fenetre_ && fenetre_ == w->windowHandle();
    }

    WId id_;
    QPointer<QWindow> fenetre_;
    bool sansCadre_ = false;
    bool sansEtat_ = false;
    bool demande_ = false;  // its frame was asked for: it may come any time
};

// Tells a window when the window manager declares its frame or takes it in
// hand; forgets the window manager when the root says another one runs, or
// when its window goes.
class TVeille : public QAbstractNativeEventFilter {
public:
    xcb_atom_t extents = XCB_ATOM_NONE;
    xcb_atom_t etat = XCB_ATOM_NONE;
    xcb_atom_t verif = XCB_ATOM_NONE;
    xcb_atom_t supporte = XCB_ATOM_NONE;
    TGestionnaire gestionnaire;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t genre = e->response_type & 0x7f;
        if (genre == XCB_DESTROY_NOTIFY) {
            const auto* d = static_cast<const xcb_destroy_notify_event_t*>(message);
            if (d->window != XCB_WINDOW_NONE && d->window == gestionnaire.Fenetre())
                gestionnaire.Oublie(Connexion());
            return false;
        }
        if (genre != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        if (p->atom == verif || p->atom == supporte)
            gestionnaire.Oublie(Connexion());
        if (p->atom == extents || p->atom == etat)
            if (QWidget* w = QWidget::find(p->window)) {
                TAbsences::Oublie(w);
                if (p->state == XCB_PROPERTY_NEW_VALUE)
                    // Posted: Qt takes the new frame into account first.
                    QCoreApplication::postEvent(w, new QEvent(EvenementCadre()));
            }
        return false;
    }
};

TVeille& Veille(xcb_connection_t* c)
{
    static TVeille veille;
    static QPointer<QCoreApplication> installee;
    if (installee != QCoreApplication::instance()) {
        const TAtomes& a = Atomes(c);
        veille.extents = a.extents;
        veille.etat = a.etat;
        veille.verif = a.verif;
        veille.supporte = a.supporte;
        veille.gestionnaire.Reprend();
        installee = QCoreApplication::instance();
        installee->installNativeEventFilter(&veille);
        // Asked now, answered with the first window's questions.
        const xcb_setup_t* s = xcb_get_setup(c);
        if (xcb_setup_roots_length(s) == 1)
            veille.gestionnaire.Demande(c, xcb_setup_roots_iterator(s).data->root);
    }
    return veille;
}

// The window's frame and ICCCM state as the server has them now, those
// asked for. A window being shown for the first time, or never shown, has
// both asked at once, and what it lacks noted: asking again before it is
// mapped would tell nothing more.
struct TEtatFenetre {
    TPropriete extents{nullptr, &std::free};
    TPropriete etat{nullptr, &std::free};
};

TEtatFenetre Interroge(xcb_connection_t* c, QWidget* fenetre, bool cadre, bool etat)
{
    TVeille& v = Veille(c);
    const auto w = static_cast<xcb_window_t>(fenetre->internalWinId());
    const QWindow* natif = fenetre->windowHandle();
    // Hidden after it was shown, a window may still be on its way to a window
    // manager: only one never hidden is taken at the server's word.
    const bool avantCarte = natif && !natif->isVisible() &&
                            (!fenetre->testAttribute(Qt::WA_WState_ExplicitShowHide) ||
                             !fenetre->testAttribute(Qt::WA_WState_Hidden));
    cadre = cadre || (avantCarte && !TAbsences::SansCadre(fenetre));
    etat = etat || (avantCarte && !TAbsences::SansEtat(fenetre));
    std::optional<xcb_get_property_cookie_t> kc, ke;
    if (cadre)
        kc = DemandePropriete(c, w, v.extents, XCB_ATOM_CARDINAL, 4);
    if (etat)
        ke = DemandePropriete(c, w, v.etat, v.etat, 2);
    TEtatFenetre r;
    if (kc)
        r.extents = Propriete(c, *kc);
    if (ke)
        r.etat = Propriete(c, *ke);
    v.gestionnaire.Avance(c);
    if (avantCarte) {
        if (Absente(r.extents))
            TAbsences::Pour(fenetre).NoteSansCadre();
        if (Absente(r.etat))
            TAbsences::Pour(fenetre).NoteSansEtat();
    }
    return r;
}
}  // namespace
#endif

std::optional<QMargins> CadreDeclare(QWidget* fenetre)
{
#ifdef KINOVEX_X11
    if (xcb_connection_t* c = Connexion()) {
        Veille(c);
        if (!fenetre->internalWinId() || TAbsences::SansCadre(fenetre))
            return std::nullopt;
        const std::vector<uint32_t> v = Valeurs(Interroge(c, fenetre, true, false).extents, XCB_ATOM_CARDINAL);
        if (v.size() != 4)
            return std::nullopt;
        // Declared as left, right, top, bottom.
        return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                        static_cast<int>(v[3]));
    }
#endif
    fenetre->winId();  // the platform window knows its frame as soon as it exists
    const QWindow* w = fenetre->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

namespace {
// Whether frames are the X window manager's, declared for each window.
bool CadreDuServeurX()
{
#ifdef KINOVEX_X11
    return Connexion() != nullptr;
#else
    return false;
#endif
}
}  // namespace

std::optional<QMargins> CadreConnu(QWidget* fenetre)
{
    static constexpr const char* retenu = "kinovexCadre";
    const QVariant dernier = fenetre->property(retenu);
    if (dernier.isValid() && !Geree(fenetre))
        return dernier.value<QMargins>();
    if (const std::optional<QMargins> m = CadreDeclare(fenetre)) {
        // A frame that Qt draws itself (Wayland) is made anew each time the
        // window is shown, after the show: until then the window reports none,
        // and the one it last had is the one it gets. (Taken at its word, a
        // module shown twice in a run saved its inner size as its outer one.)
        if (m->isNull() && dernier.isValid() && !CadreDuServeurX())
            return dernier.value<QMargins>();
        fenetre->setProperty(retenu, QVariant::fromValue(*m));
        return m;
    }
    if (dernier.isValid())
        return dernier.value<QMargins>();
    return std::nullopt;
}

namespace {
class TSuiviCadre : public QObject {
public:
    TSuiviCadre(QWidget* w, QMargins utilise, std::function<void(QMargins)> repose)
        : QObject(w), cadre_(utilise), posee_(w->geometry()), repose_(std::move(repose))
    {
        w->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { delete this; });
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != EvenementCadre())
            return false;
        QWidget* w = Fenetre();
        const std::optional<QMargins> m = CadreConnu(w);
        if (!m || *m == cadre_ || !Geree(w))
            return false;
        if (w->geometry() != posee_ || (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            deleteLater();
            return false;
        }
        cadre_ = *m;
        repose_(cadre_);
        posee_ = w->geometry();
        return false;
    }

private:
    QWidget* Fenetre() const { return static_cast<QWidget*>(parent()); }

    QMargins cadre_;
    QRect posee_;
    std::function<void(QMargins)> repose_;
};
}  // namespace

void SuitCadre(QWidget* fenetre, QMargins utilise, std::function<void(QMargins)> repose)
{
    new TSuiviCadre(fenetre, utilise, std::move(repose));
}

bool CadreAttendu(QWidget* fenetre)
{
#ifdef KINOVEX_X11
    xcb_connection_t* c = Connexion();
    if (!c)
        return false;
    return Veille(c).gestionnaire.Present(c, Racine(c, static_cast<xcb_window_t>(fenetre->winId())));
#else
    Q_UNUSED(fenetre);
    return false;
#endif
}

bool Geree(QWidget* fenetre)
{
    if (!fenetre->isVisible())
        return false;
#ifdef KINOVEX_X11
    if (xcb_connection_t* c = Connexion()) {
        Veille(c);
        if (!fenetre->internalWinId() || TAbsences::SansEtat(fenetre))
            return false;
        // The ICCCM state a window manager gives a window it manages: normal or iconic.
        const std::vector<uint32_t> v = Valeurs(Interroge(c, fenetre, false, true).etat, Atomes(c).etat);
        return !v.empty() && (v[0] == 1 || v[0] == 3);
    }
#endif
    return true;
}

void DemandeCadre(QWidget* fenetre)
{
#ifdef KINOVEX_X11
    xcb_connection_t* c = Connexion();
    if (!c)
        return;
    Veille(c);
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = static_cast<xcb_window_t>(fenetre->winId());
    m.type = Atomes(c).demande;
    // Asked, the window manager may declare the frame before the window is mapped.
    TAbsences::Pour(fenetre).NoteDemande();
    xcb_send_event(c, false, Racine(c, m.window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
#else
    Q_UNUSED(fenetre);
#endif
}

#include "Cadre.moc"
