/*
 * Keeps a box, its spin button and an integer owned elsewhere in step. Relie binds them; after
 * that, a click or an entry changes the integer through its pointer, rewrites the box, then emits
 * Change, so listeners find both up to date.
 */
#include "modules/framework/ChampNombre.h"

#include "platform/Controles.h"

namespace {
// Room for the widest text a box shows: " 300 cm".
constexpr int LongueurChamp = 7;
}  // namespace

TChampNombre::TChampNombre(const QString& nomSpin, const QRect& placeSpin, const QString& nomBoite,
                           const QRect& placeBoite, QWidget* parent)
    : QObject(parent)
{
    // The spin button first: the order of the focus chain is the order of creation.
    spin_ = new TSpinButton(nomSpin, parent);
    spin_->setGeometry(placeSpin);
    boite_ = new TEdit(nomBoite, LongueurChamp, parent);
    boite_->setGeometry(placeBoite);
}

void TChampNombre::Decrit(const QString& bulle, const QString& nom, const QString& grandeur)
{
    boite_->setToolTip(bulle);
    boite_->setAccessibleName(nom);
    spin_->SetGrandeur(grandeur);
}

void TChampNombre::Relie(int32_t& valeur, const TRegleSaisie& regle)
{
    // Only the address is kept, so the integer must outlive its use here. Bind once: a second call
    // would add the three connections again, and one click would step twice.
    valeur_ = &valeur;
    regle_ = regle;
    spin_->SetBoite(boite_);
    connect(spin_, &TSpinButton::UpClick, this, &TChampNombre::Monte);
    connect(spin_, &TSpinButton::DownClick, this, &TChampNombre::Descend);
    connect(boite_, &TEdit::Sortie, this, &TChampNombre::Lit);
}

void TChampNombre::Montre()
{
    if (valeur_)
        boite_->setText(QString::fromStdString(regle_.Texte(*valeur_)));
}

void TChampNombre::Monte()
{
    if (!valeur_)
        return;
    *valeur_ = PasHaut(*valeur_, regle_.Pas, regle_.Max);
    Montre();
    emit Change();
}

void TChampNombre::Descend()
{
    if (!valeur_)
        return;
    *valeur_ = PasBas(*valeur_, regle_.Pas, regle_.Min);
    Montre();
    emit Change();
}

void TChampNombre::Lit()
{
    if (!valeur_)
        return;
    *valeur_ = LitChiffres(boite_->text().toStdString(), regle_.Chiffres) * regle_.Facteur;
    // The box is rewritten even after typing, so it shows the value as it was understood, in the
    // form regle_ gives it.
    Montre();
    emit Change();
}
