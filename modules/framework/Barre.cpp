// The shared controls of a module window, where its description puts them,
// and the two layouts that follow the window's size.
#include <QCheckBox>
#include <QComboBox>

#include "modules/framework/ModuleF.h"
#include "platform/Controles.h"
#include "settings/Placement.h"

namespace {
constexpr int HauteurBarre = 63;  // the bottom panel
constexpr int LargeurColonne = 149;
constexpr int HautPanneau = 204;  // the block of controls, from the column's foot

struct TPlace {
    int x, y;
};

// Left, top of each speed button (33 × 28) in each placement.
struct TPlacesBoutons {
    TPlace Aide, Close, Copier, Calc, Debut, Stop, Arriere, Play, Avant, Boucle, Fin;
    TPlace Ips;
    TPlace Trace;       // the first trace box; the next ones 20 pixels lower
    int CarreDx, CarreDy;  // the colour square, from its box
};

constexpr TPlacesBoutons PlacesBas = {
    {3, 3}, {3, 32}, {37, 3}, {37, 32}, {257, 3}, {257, 32}, {291, 3}, {291, 32}, {325, 3}, {325, 32}, {359, 3},
    {80, 4}, {148, 3}, 88, 2,
};
// In the column's block; it has no loop button of its own, the place next
// to FinBout is the one left free.
constexpr TPlacesBoutons PlacesColonne = {
    {36, 172}, {2, 172}, {104, 172}, {70, 172}, {36, 22}, {104, 52}, {36, 52}, {2, 52}, {70, 52}, {104, 22}, {70, 22},
    {4, 88}, {4, 147}, 88, 2,
};
}  // namespace

void TModuleF::ConstruitBarre()
{
    const bool colonne = description_.Barre == TPlaceBarre::ColonneDroite;
    const TPlacesBoutons& places = colonne ? PlacesColonne : PlacesBas;
    QWidget* barre;
    if (colonne) {
        auto* cadre = new QFrame(this);
        cadre->setFrameStyle(QFrame::Panel | QFrame::Raised);
        Panel2 = cadre;
        Panel2->setObjectName(QStringLiteral("Panel2"));
        Panneau = new QWidget(Panel2);
        Panneau->setObjectName(QStringLiteral("Panneau"));
        Panneau->setGeometry(4, 168, 142, 203);
        barre = Panneau;
    } else {
        Panel1 = new QWidget(this);
        Panel1->setObjectName(QStringLiteral("Panel1"));
        barre = Panel1;
    }

    // A button's name for a screen reader is its hint, or, for the playback
    // buttons, which have none, what its glyph shows.
    auto bouton = [barre](const char* nom, const char* glyphe, TPlace p, const char* bulle, const char* nomLu = nullptr,
                          bool bascule = false) {
        auto* b = new TSpeedButton(QLatin1String(nom), QLatin1String(glyphe), barre, bascule);
        b->setGeometry(p.x, p.y, 33, 28);
        if (bulle)
            b->setToolTip(QString::fromUtf8(bulle));
        b->setAccessibleName(QString::fromUtf8(bulle ? bulle : nomLu).trimmed());
        return b;
    };
    AideBout = bouton("AideBout", "Aide", places.Aide, " Accéder à l'aide");
    CloseBout = bouton("CloseBout", "Close", places.Close, " Fermer la fenêtre");
    CopierBout = bouton("CopierBout", "Copier", places.Copier, " Copier l'image dans le presse-papiers");
    CalcBout = bouton("CalcBout", "Calc", places.Calc, " Accéder à la calculatrice");
    DebutBout = bouton("DebutBout", "Debut", places.Debut, nullptr, "Première image");
    StopBout = bouton("StopBout", "Stop", places.Stop, nullptr, "Arrêt");
    ArriereBout = bouton("ArriereBout", "Arriere", places.Arriere, nullptr, "Image précédente");
    PlayBout = bouton("PlayBout", "Play", places.Play, nullptr, "Lecture");
    AvantBout = bouton("AvantBout", "Avant", places.Avant, nullptr, "Image suivante");
    if (description_.Boucle != TBoucle::Absente)
        BoucleBout = bouton("BoucleBout", "Boucle", places.Boucle, nullptr, "Boucle", true);
    FinBout = bouton("FinBout", "Fin", places.Fin, nullptr, "Dernière image");

    if (colonne) {
        Bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevel::LigneHaut, false, barre);
        Bevel1->setGeometry(3, 166, 135, 3);
    } else {
        Bevel1 = new TBevel(QStringLiteral("Bevel1"), TBevel::LigneDroite, false, barre);
        Bevel1->setGeometry(72, 2, 3, 59);
        Bevel2 = new TBevel(QStringLiteral("Bevel2"), TBevel::LigneDroite, false, barre);
        Bevel2->setGeometry(251, 2, 3, 59);
    }

    // The wheel turns the rate only once the list has the focus, never by accident.
    IpsCombo = new TComboBox(QStringLiteral("IpsCombo"), barre);
    IpsCombo->addItems({QStringLiteral(" 2,5 ips"), QStringLiteral(" 5 ips"), QStringLiteral(" 10 ips"),
                        QStringLiteral(" 20 ips")});
    IpsCombo->setGeometry(places.Ips.x, places.Ips.y, 61, 22);
    IpsCombo->setAccessibleName(QStringLiteral("Vitesse de lecture"));

    // The points traced take the rows in order, from the first.
    int rang = 0;
    for (const TPoint& p : PointsSuivis) {
        if (!(description_.Points & p.point))
            continue;
        const char lettre = "ABC"[&p - PointsSuivis];
        const int y = places.Trace.y + 20 * rang++;
        auto* boite = new QCheckBox(QStringLiteral(" Suivi du point"), barre);
        boite->setObjectName(QStringLiteral("Trace%1Check").arg(QLatin1Char(lettre)));
        boite->setGeometry(places.Trace.x, y, 85, 17);
        // The caption fits the designed 85 pixels only with a narrow gap after the box.
        boite->setStyleSheet(QStringLiteral("QCheckBox { spacing: 1px; }"));
        // The caption is the same on every row: a screen reader, like a pupil
        // who cannot tell the squares' colours apart, needs the point's letter.
        boite->setAccessibleName(QStringLiteral("Suivi du point %1").arg(QLatin1Char(lettre)));
        // Ticked by a click, a key or a screen reader's toggle alike; the
        // trace lock unticks it with its signals blocked.
        connect(boite, &QCheckBox::toggled, this, &TModuleF::TraceCheckClick);
        this->*p.boite = boite;
        auto* carre = new TShape(QStringLiteral("Carre%1").arg(QLatin1Char(lettre)), TShape::Carre, barre);
        carre->setGeometry(places.Trace.x + places.CarreDx, y + places.CarreDy, 12, 12);
        carre->setEnabled(false);
        carre->setAccessibleName(QStringLiteral("Couleur du point %1").arg(QLatin1Char(lettre)));
        this->*p.carre = carre;
    }

    connect(AideBout, &QToolButton::clicked, this, &TModuleF::AideBoutClick);
    connect(CloseBout, &QToolButton::clicked, this, &TModuleF::CloseBoutClick);
    connect(CopierBout, &QToolButton::clicked, this, &TModuleF::CopierBoutClick);
    connect(CalcBout, &QToolButton::clicked, this, &TModuleF::CalcBoutClick);
    connect(DebutBout, &QToolButton::clicked, this, &TModuleF::DebutBoutClick);
    connect(StopBout, &QToolButton::clicked, this, &TModuleF::StopBoutClick);
    connect(ArriereBout, &QToolButton::clicked, this, &TModuleF::ArriereBoutClick);
    connect(PlayBout, &QToolButton::clicked, this, &TModuleF::PlayBoutClick);
    connect(AvantBout, &QToolButton::clicked, this, &TModuleF::AvantBoutClick);
    if (BoucleBout)
        connect(BoucleBout, &QToolButton::toggled, this, &TModuleF::BoucleBoutClick);  // a screen reader's toggle too
    connect(FinBout, &QToolButton::clicked, this, &TModuleF::FinBoutClick);
    connect(IpsCombo, &QComboBox::activated, this, &TModuleF::IpsComboChange);
}

void TModuleF::MiseEnPageBas()
{
    // At least 400 × 300, never taller than wide.
    BorneTailleExterieure(this, QSize(400, 300), true);
    const QSize client = size();
    Canevas->setGeometry(5, description_.HautCanevas, client.width() - 10, client.height() - 80);
    Panel1->setGeometry(0, client.height() - HauteurBarre, client.width(), HauteurBarre);
}

void TModuleF::MiseEnPageColonne()
{
    // At least 400 × 360; the picture is twice as tall as wide, the block of
    // controls stays at the foot of the column.
    BorneTailleExterieure(this, QSize(400, 360));
    const QSize client = size();
    Panel2->setGeometry(client.width() - LargeurColonne, 0, LargeurColonne, client.height());
    Panneau->move(Panneau->x(), client.height() - HautPanneau);
    const int hauteur = client.height() - 6;
    const int largeur = qMax(hauteur / 2, 200);
    Canevas->setGeometry((client.width() - largeur - 150) / 2, description_.HautCanevas, largeur, hauteur);
}
