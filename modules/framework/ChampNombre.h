#pragma once
// A module's input of a whole number: a box and the spin button beside it,
// under their designed names and places.
#include <QObject>
#include <QRect>
#include <QString>

#include "modules/framework/Saisie.h"

class QWidget;
class TEdit;
class TSpinButton;

class TChampNombre : public QObject {
    Q_OBJECT
public:
    TChampNombre(const QString& nomSpin, const QRect& placeSpin, const QString& nomBoite, const QRect& placeBoite,
                 QWidget* parent);

    TSpinButton* Spin() const { return spin_; }
    TEdit* Boite() const { return boite_; }
    // The box's tip and its name for a screen reader, and what the spin
    // button sets ("l'angle de tir").
    void Decrit(const QString& bulle, const QString& nom, const QString& grandeur);

    // From now on the spin button steps `valeur` and the box sets it, by
    // `regle`, each followed by the box rewritten and `Change`. Unbound, both
    // are there and do nothing. The value stays where its owner keeps it.
    void Relie(int32_t& valeur, const TRegleSaisie& regle);
    void Montre();  // the box rewritten from the value

    void Monte();    // a click up
    void Descend();  // a click down
    void Lit();      // Enter, or the box left

signals:
    void Change();

private:
    TSpinButton* spin_;
    TEdit* boite_;
    int32_t* valeur_ = nullptr;
    TRegleSaisie regle_{};
};
