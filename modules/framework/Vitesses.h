#pragma once
// The mean speed on each interval of a table of positions: the distance from
// the previous position divided by the time between the two rows, or by one
// interval where the module has no time step.
#include <cstddef>
#include <string>
#include <vector>

#include "modules/framework/TableauPositions.h"

// The speed itself, or one of its components (signed, along the table's axes).
enum class TComposante { Norme, X, Y };

// The time of row `ligne`: its own, except the last, which closes the motion
// at the table's unrounded final time; the row's number without a time step.
double TempsLigne(const TTableauPositions& t, std::size_t ligne);

// Per row, for point `point`: the distance from the previous position (or
// the change of x or y) and the speed on that interval. The first row has
// none, nor an interval of no time: NaN, an empty cell.
std::vector<double> Distances(const TTableauPositions& t, std::size_t point, TComposante c = TComposante::Norme);
std::vector<double> Vitesses(const TTableauPositions& t, std::size_t point, TComposante c = TComposante::Norme);

// The metres in one unit of the table's: 0.01 in a table of centimetres.
double MetresParUnite(const TTableauPositions& t);

// "m/s", or "cm/intervalle" without a time step.
std::string UniteVitesse(const TTableauPositions& t);
