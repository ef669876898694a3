#pragma once
// The curves a pupil draws from a table of positions: the speed, x or y
// against the time (the image number without a time step), and the path y(x).
#include <cstddef>
#include <string>
#include <vector>

#include "modules/framework/Vitesses.h"

enum class TCourbe { Vitesse, X, Y, Trajectoire };

struct TPointCourbe {
    double X = 0, Y = 0;  // NaN where the row has no value (the first row's speed)
};

// One point a row of the table, for point `point`; the speed's component `c`.
std::vector<TPointCourbe> PointsCourbe(const TTableauPositions& t, std::size_t point, TCourbe courbe,
                                       TComposante c = TComposante::Norme);

// The axes' titles with the table's units: "t (s)" or "Image", "x (m)",
// "v (cm/s)", "vx (m/s)"; the table's note on y's sign is left to its heading.
std::string TitreAbscisse(const TTableauPositions& t, TCourbe courbe);
std::string TitreOrdonnee(const TTableauPositions& t, TCourbe courbe, TComposante c = TComposante::Norme);
