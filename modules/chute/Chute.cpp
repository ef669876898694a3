/*
 * Free-fall arithmetic without any drawing: a drop height in micrometres becomes a table of
 * positions, a duration, a scale and the texts shown for them. CalculeChute must fill the table
 * before TableauChute lays it out, and for the same height. LongRegle sizes the ruler,
 * EchelleChute divides the height by that length, and TexteCurseur uses both to turn a row back
 * into centimetres.
 */
#include "modules/chute/Chute.h"

#include <algorithm>
#include <cmath>

#include "modules/framework/Decimale.h"
#include "platform/Entiers.h"

void CalculeChute(TTablesChute& t, int32_t hauteurUm)
{
    // Each named real is stored as a double between steps; every operation
    // runs in extended precision.
    const double g = static_cast<double>(9.81L);
    const double h = static_cast<double>(static_cast<long double>(hauteurUm) / 1000000.0L);
    const double duree = static_cast<double>(std::sqrt((2.0L * h) / 9.81L));
    // For 120 cm the fall lasts about 0.4946 s, so n is 9 + 1 = 10: images 1 to 10 cover 0 to 0.45
    // s and the ground becomes image 11.
    long double n = std::trunc(static_cast<long double>(duree) * 20.0L) + 1.0L;
    // A height the settings would not give still fits the table, the ground included.
    if (!(n >= 1.0L))
        n = 1.0L;
    // One entry stays free for the ground: nb stops at 139, so nb + 1 is at most 140, the last
    // index.
    const int nb = static_cast<int>(std::min<long double>(n, NbPositionsChute - 1));

    double temps = 0.0;
    for (int i = 1; i <= nb; ++i) {
        const long double tt = static_cast<long double>(temps) * temps;
        t.Positions[i] = {0, Arrondi(((-0.5L * g) * tt) * 1000000.0L)};
        temps = static_cast<double>(temps + 0.05L);
    }
    t.Positions[nb + 1] = {0, static_cast<int32_t>(0u - static_cast<uint32_t>(hauteurUm))};
    t.NbImages = static_cast<int16_t>(nb + 1);
}

std::string TexteHauteur(int32_t hauteurUm)
{
    return std::string(" ").append(std::to_string(hauteurUm / 10000)).append(" cm");
}

int16_t LongRegle(int16_t hauteurCanevas)
{
    return static_cast<int16_t>(std::max(hauteurCanevas - OrigineYChute - 15, 1));
}

int32_t EchelleChute(int32_t hauteurUm, int16_t longRegle)
{
    return hauteurUm / std::max<int16_t>(longRegle, 1);
}

std::string TexteCurseur(int32_t curseurY, int16_t longRegle, int32_t echelle)
{
    if (curseurY >= OrigineYChute && curseurY <= OrigineYChute + longRegle) {
        // Row 120 at 4528 micrometres a pixel gives 100 x 4528 = 452800, that is 45.28 cm before
        // formatting.
        const int32_t d = static_cast<int32_t>(static_cast<uint32_t>(curseurY - OrigineYChute) *
                                               static_cast<uint32_t>(echelle));
        return "Curseur : " + UneDecimale(d / 10000.0, 2) + " cm    ";
    }
    if (curseurY == -1)
        return "Curseur absent       ";
    return "Curseur hors règle ";
}

double DureeChute(int32_t hauteurUm)
{
    const double h = static_cast<double>(static_cast<long double>(hauteurUm) / 1000000.0L);
    return static_cast<double>(std::sqrt((2.0L * h) / 9.81L));
}

TTableauPositions TableauChute(const TTablesChute& t, int32_t hauteurUm)
{
    // The span skips the unused entry 0 and starts at the release point.
    TTableauPositions tableau = TableauPasFixe(std::span(t.Positions).subspan(1, static_cast<std::size_t>(t.NbImages)),
                                               0.05, DureeChute(hauteurUm), UmParCm, 4);
    tableau.Unite = "cm";
    tableau.SensY = "vers le haut";
    tableau.Repere = "Origine au point de lâcher ; y vers le haut : la bille descend, y est négatif.";
    return tableau;
}
