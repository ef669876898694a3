#include "modules/balle/Balleu.h"

#include "modules/balle/DessinBalle.h"
#include <algorithm>

#include "platform/Controles.h"

TReferenceForme<TBalleF> BalleF;

TBalleF::TBalleF() : TBalleF(DescriptionBalle, 45)
{
    AlphaEd->setToolTip(QStringLiteral(" Angle de tir, en degrés (0 à 90)"));
    V0Ed->setToolTip(QStringLiteral(" Vitesse initiale, en mètres par seconde (5 à 30)"));
    AlphaEd->setAccessibleName(QStringLiteral("Angle de tir"));
    AlphaSpin->SetGrandeur(QStringLiteral("l'angle de tir"));
    V0Ed->setAccessibleName(QStringLiteral("Vitesse initiale"));
    V0Spin->SetGrandeur(QStringLiteral("la vitesse initiale"));
    connect(V0Spin, &TSpinButton::UpClick, this, &TBalleF::V0SpinUpClick);
    connect(V0Spin, &TSpinButton::DownClick, this, &TBalleF::V0SpinDownClick);
    connect(V0Ed, &TEdit::Sortie, this, &TBalleF::V0EdExit);
    V0Spin->SetBoite(V0Ed);
}

TBalleF::TBalleF(const TDescriptionModule& description, int16_t alpha) : TModuleF(description), alpha_(alpha)
{
    AlphaSpin = new TSpinButton(QStringLiteral("AlphaSpin"), Panel1);
    AlphaSpin->setGeometry(81, 37, 20, 22);
    AlphaEd = new TEdit(QStringLiteral("AlphaEd"), 7, Panel1);
    AlphaEd->setGeometry(104, 38, 45, 21);
    AlphaSpin->SetBoite(AlphaEd);
    V0Spin = new TSpinButton(QStringLiteral("V0Spin"), Panel1);
    V0Spin->setGeometry(165, 37, 20, 22);
    V0Ed = new TEdit(QStringLiteral("V0Ed"), 7, Panel1);
    V0Ed->setGeometry(188, 38, 45, 21);

    connect(AlphaSpin, &TSpinButton::UpClick, this, &TBalleF::AlphaSpinUpClick);
    connect(AlphaSpin, &TSpinButton::DownClick, this, &TBalleF::AlphaSpinDownClick);
    connect(AlphaEd, &TEdit::Sortie, this, &TBalleF::AlphaEdExit);
}

void TBalleF::ApresVerrou()
{
    LitVitesse(false);
    LitAngle(false);
}

void TBalleF::ApresDimension()
{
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
    return QStringLiteral("angle de tir %1°, vitesse initiale %2 m/s").arg(alpha_).arg(v0_);
}

void TBalleF::Calcule()
{
    CalculeBalle(tables_, v0_, alpha_);
    PoseNbImages();
}

void TBalleF::PoseNbImages()
{
    LectureModule().ChangeNbImages(tables_.NbImages);
}

void TBalleF::Recalcule()
{
    Calcule();
    DessineFond();
    DessineImage();
}

void TBalleF::LitVitesse(bool analyse)
{
    if (analyse)
        v0_ = static_cast<int16_t>(LitChiffres(V0Ed->text().toStdString(), ChiffresVitesse));
    V0Ed->setText(QString::fromStdString(TexteVitesse(v0_)));
}

void TBalleF::LitAngle(bool analyse)
{
    if (analyse)
        alpha_ = static_cast<int16_t>(LitChiffres(AlphaEd->text().toStdString(), RegleAngle()));
    AlphaEd->setText(QString::fromStdString(TexteAngle(alpha_)));
}

void TBalleF::V0SpinUpClick()
{
    v0_ = static_cast<int16_t>(PasHaut(v0_, 1, V0Max));
    LitVitesse(false);
    Recalcule();
}

void TBalleF::V0SpinDownClick()
{
    v0_ = static_cast<int16_t>(PasBas(v0_, 1, V0Min));
    LitVitesse(false);
    Recalcule();
}

void TBalleF::V0EdExit()
{
    LitVitesse(true);
    Recalcule();
}

void TBalleF::AlphaSpinUpClick()
{
    alpha_ = static_cast<int16_t>(PasHaut(alpha_, 1, AlphaMax));
    LitAngle(false);
    Recalcule();
}

void TBalleF::AlphaSpinDownClick()
{
    alpha_ = static_cast<int16_t>(PasBas(alpha_, 1, AlphaMin));
    LitAngle(false);
    Recalcule();
}

void TBalleF::AlphaEdExit()
{
    LitAngle(true);
    Recalcule();
}

TTableauPositions TBalleF::TableauPositions() const
{
    return TableauBalle(tables_, v0_, alpha_);
}

std::vector<TMarqueEcran> TBalleF::MarquesEcran() const
{
    // As the picture draws them: crosses at images 1, 5, 10 ... when traced,
    // the ball at the current image.
    const TVue v = Vue();
    const int n = std::clamp<int>(v.NumImage, 1, std::max<int>(tables_.NbImages, 1));
    const int y0 = HauteurCanevas() - MargeBasBalle;
    auto marque = [&](int i) {
        const TPoint32& p = tables_.Positions[static_cast<std::size_t>(i)];
        return TMarqueEcran{0, i - 1, double(OrigineXBalle + Echelle().EnPixels(p.X)),
                            double(y0 - Echelle().EnPixels(p.Y))};
    };
    std::vector<TMarqueEcran> marques;
    if (v.Trace(Flag::TraceB))
        for (int i = 1; i <= n; i = (i + 5) / 5 * 5)
            marques.push_back(marque(i));
    marques.push_back(marque(n));
    return marques;
}

double TBalleF::UniteParPixel() const
{
    return Echelle().Valeur / 1000.0;  // millimetres to metres
}
