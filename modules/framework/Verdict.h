#pragma once
// What a pupil says of a point's motion, from its positions alone: the shape
// of its path, then how its speed changes.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "modules/framework/Vitesses.h"

struct TPointR {
    double X = 0, Y = 0;
};

enum class TTrajectoire { Immobile, Rectiligne, Circulaire, Curviligne };
enum class TMouvement { Uniforme, Accelere, Ralenti, RalentiPuisAccelere, AccelerePuisRalenti, Varie };

// Rectiligne: every position within 1 % of the path's length from the line
// through the first and the last (or the two farthest apart, when the first
// and last coincide). Circulaire: at least half a turn round one centre, every
// position within 1 % of one distance from it. Immobile: one position only.
TTrajectoire Trajectoire(std::span<const TPointR> positions);
// Over the speeds that exist (NaN skipped), by their size, the first rule that holds:
// - uniforme: each within 2 % of their mean;
// - accéléré: each at least the highest before it, within 2 %, and the last above the first;
// - ralenti: the other way;
// - ralenti puis accéléré (a throw): ralenti up to the lowest speed, then accéléré
//   from it, the lowest neither the first nor the last (so three speeds at least);
// - accéléré puis ralenti: the other way, about the highest;
// - else varié (more than one turn, or a change of more than 2 % against the way).
// `incertitudes`, one a speed, widens the 2 % where the table's rounding of
// the positions alone could make a larger difference (a slow point).
TMouvement Mouvement(std::span<const double> vitesses, std::span<const double> incertitudes = {});

std::vector<TPointR> PositionsPoint(const TTableauPositions& t, std::size_t point);

struct TVerdict {
    TTrajectoire Trajectoire;
    TMouvement Mouvement;
};
TVerdict Verdict(const TTableauPositions& t, std::size_t point, TComposante c = TComposante::Norme);

// The verdict as the pupil reads it: "Point A : trajectoire circulaire,
// mouvement uniforme", "Trajectoire rectiligne, mouvement accéléré",
// "Point C : immobile"; with a component, "…curviligne ; selon x, mouvement uniforme".
std::string PhraseVerdict(const TTableauPositions& t, std::size_t point, TComposante c = TComposante::Norme);
