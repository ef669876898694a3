#pragma once
// The measuring tool's arithmetic: an end caught by a marked position, the
// length between two ends in the table's unit, and the read-out a pupil
// would write: "d = 6,96 m   Δt = 0,25 s   v = 27,8 m/s".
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
    // The positions it snapped onto: the nearest first, then every other one
    // drawn at the same place (after a turn, the disk's last image lies on
    // its first). Empty in open space.
    std::vector<TMarqueEcran> Marques;
};

// The nearest marked position within RayonAccroche of (x, y), if any.
std::optional<TMarqueEcran> Accroche(std::span<const TMarqueEcran> marques, double x, double y);
// The end at (x, y), moved onto the position it snaps onto, with the others there.
TBoutMesure BoutMesure(std::span<const TMarqueEcran> marques, double x, double y);

// Of the positions under a and under b, the two of one point nearest in
// time, when the table holds them.
struct TPaireMesure {
    TMarqueEcran A, B;
    double Duree = 0;  // s, or intervals where the table has no time
};
std::optional<TPaireMesure> PaireMesure(const TTableauPositions& t, const TBoutMesure& a, const TBoutMesure& b);
// The name of that pair's point; "" without a pair or a name.
std::string NomMesure(const TTableauPositions& t, const TBoutMesure& a, const TBoutMesure& b);

// The length from a to b in the table's unit: from the table's own values
// when both ends are positions (those of PaireMesure where there is one),
// else from the pixels.
double LongueurMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b);

// "d = 12,4 m"; with both ends on positions of one point in two rows, the
// time between them and the mean speed ("Δt = 3 intervalles" and a speed per
// interval where the table has no time), d written with the decimals that
// make d ÷ Δt give the speed shown.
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
