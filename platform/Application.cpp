#include "platform/Application.h"

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QTranslator>

#include "platform/Ressources.h"

namespace {
int pauseBulles = 700;
bool bulles = true;

QMap<int, QCursor>& Curseurs()
{
    static QMap<int, QCursor> table;
    return table;
}

class TStyleBulles : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return pauseBulles;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

// Swallows hint requests while hints are switched off.
class TFiltreBulles : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::ToolTip && !bulles; }
};
}  // namespace

void InitApplication(QApplication& app)
{
    static QPointer<QApplication> initialisee;
    if (initialisee == &app)
        return;
    initialisee = &app;
    // The installed desktop entry (fr.kinovex.Kinovex.desktop), also the Wayland
    // application id: docks and task bars show its icon and name beside the windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.kinovex.Kinovex"));
    app.setStyle(new TStyleBulles);
    app.installEventFilter(new TFiltreBulles(&app));
    // Kinovex speaks French whatever the user's locale, Qt's own buttons and menus included.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto* traduction = new QTranslator(&app);
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(traduction);
    else
        delete traduction;
}

void DefinitPauseBulles(int ms) { pauseBulles = ms; }
void DefinitBulles(bool visibles) { bulles = visibles; }
bool BullesVisibles() { return bulles; }

void DefinitCurseur(int n, const QCursor& curseur) { Curseurs().insert(n, curseur); }

QCursor Curseur(int n)
{
    return Curseurs().value(n, QCursor(Qt::ArrowCursor));
}

QCursor CurseurMain()
{
    const QPixmap main = QPixmap::fromImage(ChargeBitmap(QStringLiteral("C_MAIN"), qCeil(qApp->devicePixelRatio())));
    if (main.isNull())
        return QCursor(Qt::PointingHandCursor);
    return QCursor(main, 0, 0);
}
