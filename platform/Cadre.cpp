#include "platform/Cadre.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWidget>
#include <QWindow>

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

std::vector<uint32_t> Valeurs(xcb_connection_t* c, xcb_window_t w, xcb_atom_t propriete, xcb_atom_t type,
                              uint32_t longueur)
{
    const auto r = Attend(c, xcb_get_property_reply, xcb_get_property(c, false, w, propriete, type, 0, longueur));
    if (!r || r->type != type || r->format != 32)
        return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return std::vector<uint32_t>(v, v + xcb_get_property_value_length(r.get()) / 4);
}

xcb_window_t Racine(xcb_connection_t* c, xcb_window_t w)
{
    const auto r = Attend(c, xcb_get_geometry_reply, xcb_get_geometry(c, w));
    return r ? r->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Tells a window when the window manager declares its frame or takes it in hand.
class TVeille : public QAbstractNativeEventFilter {
public:
    xcb_atom_t extents = XCB_ATOM_NONE;
    xcb_atom_t etat = XCB_ATOM_NONE;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        if ((p->atom == extents || p->atom == etat) && p->state == XCB_PROPERTY_NEW_VALUE)
            if (QWidget* w = QWidget::find(p->window))
                // Posted: Qt takes the new frame into account first.
                QCoreApplication::postEvent(w, new QEvent(EvenementCadre()));
        return false;
    }
};

void Veille(xcb_connection_t* c)
{
    static TVeille veille;
    static QPointer<QCoreApplication> installee;
    if (installee != QCoreApplication::instance()) {
        veille.extents = Atomes(c).extents;
        veille.etat = Atomes(c).etat;
        installee = QCoreApplication::instance();
        installee->installNativeEventFilter(&veille);
    }
}
}  // namespace
#endif

std::optional<QMargins> CadreDeclare(QWidget* fenetre)
{
#ifdef KINOVEX_X11
    if (xcb_connection_t* c = Connexion()) {
        Veille(c);
        if (!fenetre->internalWinId())
            return std::nullopt;
        const std::vector<uint32_t> v =
            Valeurs(c, static_cast<xcb_window_t>(fenetre->internalWinId()), Atomes(c).extents, XCB_ATOM_CARDINAL, 4);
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

std::optional<QMargins> CadreConnu(QWidget* fenetre)
{
    static constexpr const char* retenu = "kinovexCadre";
    const QVariant dernier = fenetre->property(retenu);
    if (dernier.isValid() && !Geree(fenetre))
        return dernier.value<QMargins>();
    if (const std::optional<QMargins> m = CadreDeclare(fenetre)) {
        fenetre->setProperty(retenu, QVariant::fromValue(*m));
        return m;
    }
    if (dernier.isValid())
        return dernier.value<QMargins>();
    return std::nullopt;
}

bool CadreAttendu(QWidget* fenetre)
{
#ifdef KINOVEX_X11
    xcb_connection_t* c = Connexion();
    if (!c)
        return false;
    const TAtomes& a = Atomes(c);
    const xcb_window_t racine = Racine(c, static_cast<xcb_window_t>(fenetre->winId()));
    // A running window manager names a window of its own, which names itself.
    const std::vector<uint32_t> gestionnaire = Valeurs(c, racine, a.verif, XCB_ATOM_WINDOW, 1);
    if (gestionnaire.empty() || Valeurs(c, gestionnaire[0], a.verif, XCB_ATOM_WINDOW, 1) != gestionnaire)
        return false;
    const std::vector<uint32_t> supportes = Valeurs(c, racine, a.supporte, XCB_ATOM_ATOM, 4096);
    return std::find(supportes.begin(), supportes.end(), a.extents) != supportes.end();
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
        if (!fenetre->internalWinId())
            return false;
        // The ICCCM state a window manager gives a window it manages: normal or iconic.
        const xcb_atom_t etat = Atomes(c).etat;
        const std::vector<uint32_t> v =
            Valeurs(c, static_cast<xcb_window_t>(fenetre->internalWinId()), etat, etat, 2);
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
    xcb_send_event(c, false, Racine(c, m.window),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c);
#else
    Q_UNUSED(fenetre);
#endif
}
