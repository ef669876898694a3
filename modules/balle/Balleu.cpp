/*
 * Runs the projectile window: its two inputs hold the speed and the angle, and a change in either
 * recomputes the table of positions, then redraws the background and the image. The drawing, the
 * screen marks and the table of positions read that one table, so it must be computed before them.
 * A derived window enters through the second constructor and can replace the computation by
 * overriding Calcule.
 */
#include "modules/balle/Balleu.h"

#include "modules/balle/DessinBalle.h"

TReferenceForme<TBalleF> BalleF;
// Both functions reach the table through BalleF, which must be set when they are called.
const TDessinModule DessinBalle = {
    [](TCanvas& c, const TEchelle&, const TVue& v) { DessineFondBalle(c, BalleF->Tables(), v); },
    [](TCanvas& c, const TEchelle& e, const TVue& v) { DessineMobilesBalle(c, BalleF->Tables(), e, v); },
};

// The other constructor creates both inputs but binds the angle alone; the speed gets its
// variable, rule and signal here.
TBalleF::TBalleF() : TBalleF(DescriptionBalle, 45, SaisieAngle)
{
    Angle->Decrit(QStringLiteral(" Angle de tir, en degrés (0 à 90)"), QStringLiteral("Angle de tir"),
                  QStringLiteral("l'angle de tir"));
    Vitesse->Decrit(QStringLiteral(" Vitesse initiale, en mètres par seconde (5 à 30)"),
                    QStringLiteral("Vitesse initiale"), QStringLiteral("la vitesse initiale"));
    Vitesse->Relie(v0_, SaisieVitesse);
    connect(Vitesse, &TChampNombre::Change, this, &TBalleF::Recalcule);
}

TBalleF::TBalleF(const TDescriptionModule& description, int16_t alpha, const TRegleSaisie& regleAngle)
    : TModuleF(description), alpha_(alpha)
{
    Angle = new TChampNombre(QStringLiteral("AlphaSpin"), QRect(81, 37, 20, 22), QStringLiteral("AlphaEd"),
                             QRect(104, 38, 45, 21), Panel1);
    Vitesse = new TChampNombre(QStringLiteral("V0Spin"), QRect(165, 37, 20, 22), QStringLiteral("V0Ed"),
                               QRect(188, 38, 45, 21), Panel1);
    Angle->Relie(alpha_, regleAngle);
    connect(Angle, &TChampNombre::Change, this, &TBalleF::Recalcule);
}

void TBalleF::ApresVerrou()
{
    Vitesse->Montre();
    Angle->Montre();
}

void TBalleF::ApresDimension()
{
    // A new size restarts the flight at image 1, whereas Recalcule keeps the image number.
    LectureModule().NumImage = 1;
    Calcule();
    DessineFond();
}

void TBalleF::DessineDecor(TCanvas& c)
{
    DessineFondBalle(c, tables_, Vue());
}

void TBalleF::DessineMobiles(TCanvas& c)
{
    DessineMobilesBalle(c, tables_, Echelle(), Vue());
}

QString TBalleF::TexteEntrees() const
{
    return QStringLiteral("angle de tir %1°, vitesse initiale %2 m/s").arg(Alpha()).arg(V0());
}

void TBalleF::Calcule()
{
    // At 30 m/s and 45° the flight lasts about 4.32 s: 86 positions 0.05 s apart and the landing
    // make 87 images.
    CalculeBalle(tables_, V0(), Alpha());
    PoseNbImages();
}

void TBalleF::PoseNbImages()
{
    LectureModule().ChangeNbImages(tables_.NbImages);
}

void TBalleF::Recalcule()
{
    // The table comes first: the background writes its figures and the image uses its positions.
    Calcule();
    DessineFond();
    DessineImage();
}

TTableauPositions TBalleF::TableauPositions() const
{
    return TableauBalle(tables_, V0(), Alpha());
}

std::vector<TMarqueEcran> TBalleF::MarquesEcran() const
{
    // Takes the scale and view that DessineMobiles takes, so that the marks fall on the picture.
    return MarquesBalle(tables_, Echelle(), Vue());
}

double TBalleF::UniteParPixel() const
{
    return Echelle().Valeur / 1000.0;  // millimetres to metres
}
