/*
 * Runs the wheel's window, which shows one motion in two frames, the road's or the bicycle's.
 * AvantDimension computes both sets of tables, and referentiel_ then decides which set the
 * drawing, the table of positions and the screen marks use. A choice in the picture's menu changes
 * referentiel_ and redraws; the tables are not computed again.
 */
#include "modules/roue/Roueu.h"

#include <QActionGroup>
#include <QMenu>

#include "modules/roue/DessinRoue.h"

TReferenceForme<TRoueF> RoueF;
// This picture keeps to the road's frame whatever the menu says: Tables() gives tables_, and the
// ground is the road's.
const TDessinModule DessinRoue = {
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineFondRoue(c, e, v); },
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesRoue(c, RoueF->Tables(), e, v); },
};

TRoueF::TRoueF() : TModuleF(DescriptionRoue), duree_(new TDureeImages(DureeImagesRoue, *this))
{
    // A QActionGroup is exclusive by default, so checking one item unchecks the other.
    auto* groupe = new QActionGroup(this);
    auto item = [this, groupe](const char* nom, const char* texte, TReferentielRoue r) {
        auto* a = new QAction(QString::fromUtf8(texte), groupe);
        a->setObjectName(QLatin1String(nom));
        a->setCheckable(true);
        // triggered comes from a user's choice and not from setChecked, so the code can set the
        // tick without starting a redraw.
        connect(a, &QAction::triggered, this, [this, r] { ChoisitReferentiel(r); });
        return a;
    };
    VuRouteItem = item("VuRouteItem", "Vu depuis : la route", TReferentielRoue::Route);
    VuVeloItem = item("VuVeloItem", "Vu depuis : le vélo", TReferentielRoue::Velo);
    VuRouteItem->setChecked(true);
}

void TRoueF::CompleteMenuImage(QMenu* menu)
{
    // A menu that already holds the items is left as it is, so repeated calls add no second
    // separator.
    if (menu->actions().contains(VuRouteItem))
        return;
    menu->addSeparator();
    menu->addAction(VuRouteItem);
    menu->addAction(VuVeloItem);
}

void TRoueF::AvantDimension()
{
    // Each showing starts from the road, as the window was designed.
    CalculeRoue(tables_);
    // Must follow CalculeRoue, from whose hub positions it is derived.
    vuesVelo_ = VuesDuVelo(tables_);
    referentiel_ = TReferentielRoue::Route;
    VuRouteItem->setChecked(true);
    duree_->Reprend();
}

void TRoueF::ChoisitReferentiel(TReferentielRoue r)
{
    // Choosing the item already ticked still emits triggered; there is then nothing to redraw.
    if (r == referentiel_)
        return;
    referentiel_ = r;
    (r == TReferentielRoue::Velo ? VuVeloItem : VuRouteItem)->setChecked(true);
    // The background is redrawn as well as the image, because the two frames have different
    // grounds. referentiel_ is already set, as the drawing methods read it.
    DessineFond();
    DessineImage();
}

void TRoueF::DessineDecor(TCanvas& c)
{
    // From the bicycle the road's marks move: they are drawn with each image,
    // over the band's outline and the view's name.
    if (referentiel_ == TReferentielRoue::Route)
        DessineFondRoue(c, Echelle(), Vue());
    else
        DessineFondVelo(c, Echelle(), Vue());
}

void TRoueF::DessineMobiles(TCanvas& c)
{
    if (referentiel_ == TReferentielRoue::Route) {
        DessineMobilesRoue(c, tables_, Echelle(), Vue());
        return;
    }
    const TVue v = Vue();
    // The hub's x comes from the road's tables: in vuesVelo_ it is 15000 at every image, and the
    // marks would stand still. They are drawn first, so the wheel lies over them.
    DessineSolRoue(c, tables_.TrajC[v.NumImage].X, Echelle(), v);
    DessineMobilesRoue(c, vuesVelo_, Echelle(), v);
}

QString TRoueF::TexteEntrees() const
{
    return referentiel_ == TReferentielRoue::Velo ? QStringLiteral("vue depuis le vélo") : QString();
}

TTableauPositions TRoueF::TableauPositions() const
{
    return duree_->Applique(referentiel_ == TReferentielRoue::Route ? TableauRoue(tables_)
                                                                    : TableauRoue(vuesVelo_, TReferentielRoue::Velo));
}

std::vector<TMarqueEcran> TRoueF::MarquesEcran() const
{
    // In the frame shown: from the bicycle, the positions round the hub.
    return MarquesRoue(referentiel_ == TReferentielRoue::Route ? tables_ : vuesVelo_, Echelle(), Vue());
}

double TRoueF::UniteParPixel() const
{
    // Uses the same ratio as TableauRoue: a scale value of 40 gives 40 × 35 / 2000 = 0.7 cm.
    return Echelle().Valeur * double(RayonRoueCm) / RayonRoueLog;
}
