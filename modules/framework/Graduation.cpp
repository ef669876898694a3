/*
 * Turns a ruler's description into the two ends of its axis and an ordered list of marks. One
 * signed direction, sens, lets the same loop serve a ruler growing down, up or right.
 */
#include "modules/framework/Graduation.h"

#include <cmath>

#include "platform/Entiers.h"

TMarquesRegle Gradue(const TGraduation& g)
{
    TMarquesRegle r;
    const double pas = g.Pas * g.ParUnite;
    const double petit = pas / 10;
    // Written as a negation so that NaN is refused too; Vide then stays true.
    if (!(petit > 0) || !std::isfinite(petit))
        return r;
    r.Vide = false;

    const int origine = g.Sens == TSensRegle::Droite ? g.X0 : g.Y0;
    const int sens = g.Sens == TSensRegle::Haut ? -1 : 1;
    const int bout = origine + sens * g.Longueur;
    r.DebutAxe = origine;
    r.FinAxe = g.AxeJusquAuBout ? bout + sens : bout;

    // a comes before b along the ruler.
    auto avant = [sens](double a, double b) { return sens > 0 ? a < b : a > b; };
    auto numerote = [&](double p) {
        switch (g.FinNumeros) {
        case TFinNumeros::AvantPixelSuivant:
            return avant(p, bout + sens);
        case TFinNumeros::JusquAuBout:
            return !avant(bout, p);
        case TFinNumeros::ArrondiJusquAuBout:
            // With bout at 100 going down, p = 100.4 is refused by JusquAuBout but kept here,
            // since it rounds to 100.
            return !avant(bout, Arrondi(p));
        }
        return false;
    };

    // A bound far above any ruler a window draws, so that a step too small
    // to see cannot run on.
    constexpr int plafond = 10000;
    double p = origine;
    for (int valeur = 0, n = 0; numerote(p) && n < plafond; valeur += g.Pas, ++n) {
        r.Marques.push_back({Arrondi(p), LongueurNumero, valeur});
        double pp = p + sens * petit;
        for (int k = 1; k <= 9; ++k) {
            // The fifth tenth is left to the middle mark below. With Pas 10 and ParUnite 2, small
            // marks fall 2, 4, 6, 8, 12, 14, 16 and 18 pixels after the figure, the middle one at
            // 10.
            if (k != 5 && avant(pp, bout))
                r.Marques.push_back({Arrondi(pp), LongueurPetite, 0});
            pp = pp + sens * petit;
        }
        const double milieu = p + sens * (5 * petit);
        if (avant(milieu, bout))
            r.Marques.push_back({Arrondi(milieu), LongueurMilieu, 0});
        p = p + sens * pas;
    }
    return r;
}
