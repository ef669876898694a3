#pragma once
// The measuring tool's arithmetic: an end caught by a marked position, the
// length between two ends in the table's unit, and the read-out a pupil
// would write: "d = 7,0 m   Δt = 0,25 s   v = 27,8 m/s".
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modules/framework/Echelle.h"
#include "modules/framework/Positions.h"

// A position the picture marks (a cross or the marker): where it lies on the
// screen, in pixels, and which point and row of the table it is.
struct TMarqueEcran {
    int Point = 0;  // the table's point index
    int Ligne = 0;  // the table's row index
    double X = 0;
    double Y = 0;
};

// An end released this close to a marked position snaps onto it.
inline constexpr double RayonAccroche = 6;

struct TBoutMesure {
    double X = 0;  // pixels
    double Y = 0;
    std::optional<TMarqueEcran> Marque;  // the position it snapped onto
};

// The nearest marked position within RayonAccroche of (x, y), if any.
std::optional<TMarqueEcran> Accroche(std::span<const TMarqueEcran> marques, double x, double y);
// The end at (x, y), moved onto the position it snaps onto.
TBoutMesure BoutMesure(std::span<const TMarqueEcran> marques, double x, double y);

// The length from a to b in the table's unit: from the table's own values
// when both ends are positions, else from the pixels.
double LongueurMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b);

// "d = 12,4 m"; with both ends on positions of one point in two rows, the
// time between them and the mean speed ("Δt = 3 intervalles" and a speed per
// interval where the table has no time).
std::string TexteMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b);

// Where a picture drawn from logical-unit trajectories (the wheel, the disk)
// marks its points: for each traced point a cross at images 1, 1 + pas …
// up to `derniere`, then every point's marker at image `n`.
struct TTrajectoireMarquee {
    std::span<const TPointLog> Positions;  // indexed by image, entry 0 unused
    bool Trace;
};
std::vector<TMarqueEcran> MarquesTrajectoires(std::span<const TTrajectoireMarquee> points, int n, int derniere,
                                              int pas, const TEchelle& e);
