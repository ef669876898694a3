/*
 * Turns a table of positions into a French sentence about one point's motion. PhraseVerdict asks
 * Verdict, which sends the point's positions to Trajectoire, and its speeds, with the error the
 * table's rounding may put in each, to Mouvement. Both classifiers test their rules in a fixed
 * order and stop at the first that holds, so reordering the tests can change the answer. No state
 * is kept between calls.
 */
#include "modules/framework/Verdict.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "modules/framework/Positions.h"

namespace {

constexpr double ToleranceTrajectoire = 0.01;
constexpr double ToleranceVitesse = 0.02;

double Distance(const TPointR& a, const TPointR& b)
{
    return std::hypot(b.X - a.X, b.Y - a.Y);
}

bool Rectiligne(std::span<const TPointR> p, double longueur)
{
    TPointR a = p.front(), b = p.back();
    // When the path ends near its start, the line through its ends has no dependable direction, so
    // the two farthest positions replace them. Trajectoire has already ruled out a path of no
    // length, so ab below is not zero.
    if (Distance(a, b) <= ToleranceTrajectoire * longueur) {
        double loin = -1;
        for (std::size_t i = 0; i < p.size(); ++i)
            for (std::size_t j = i + 1; j < p.size(); ++j)
                if (Distance(p[i], p[j]) > loin) {
                    loin = Distance(p[i], p[j]);
                    a = p[i];
                    b = p[j];
                }
    }
    const double ab = Distance(a, b);
    return std::all_of(p.begin(), p.end(), [&](const TPointR& q) {
        // The cross product divided by ab is the distance from q to the line. With a (0, 0), b
        // (10, 0) and q (5, 0.05) it is 0.5 / 10 = 0.05, within the 0.1 allowed on a path of about
        // 10.
        const double ecart = std::abs((b.X - a.X) * (q.Y - a.Y) - (b.Y - a.Y) * (q.X - a.X)) / ab;
        return ecart <= ToleranceTrajectoire * longueur;
    });
}

// The circle nearest the positions, by least squares on x² + y² + a x + b y + c,
// then whether they keep to it over half a turn.
bool Circulaire(std::span<const TPointR> p)
{
    double mx = 0, my = 0;
    for (const TPointR& q : p) {
        mx += q.X;
        my += q.Y;
    }
    mx /= static_cast<double>(p.size());
    my /= static_cast<double>(p.size());
    double suu = 0, svv = 0, suv = 0, suuu = 0, svvv = 0, suvv = 0, svuu = 0;
    for (const TPointR& q : p) {
        const double u = q.X - mx, v = q.Y - my;
        suu += u * u;
        svv += v * v;
        suv += u * v;
        suuu += u * u * u;
        svvv += v * v * v;
        suvv += u * v * v;
        svuu += v * u * u;
    }
    const double det = suu * svv - suv * suv;
    // Aligned or coincident positions give a determinant near zero and no usable centre. The bound
    // scales as the determinant does, so the answer does not depend on the unit.
    if (std::abs(det) <= 1e-12 * (suu + svv) * (suu + svv))
        return false;
    const double r1 = (suuu + suvv) / 2, r2 = (svvv + svuu) / 2;
    const TPointR centre{mx + (r1 * svv - r2 * suv) / det, my + (r2 * suu - r1 * suv) / det};
    double rayon = 0;
    for (const TPointR& q : p)
        rayon += Distance(centre, q);
    rayon /= static_cast<double>(p.size());
    if (!std::all_of(p.begin(), p.end(), [&](const TPointR& q) {
            return std::abs(Distance(centre, q) - rayon) <= ToleranceTrajectoire * rayon;
        }))
        return false;
    double tour = 0;
    for (std::size_t i = 1; i < p.size(); ++i) {
        double da = std::atan2(p[i].Y - centre.Y, p[i].X - centre.X) -
                    std::atan2(p[i - 1].Y - centre.Y, p[i - 1].X - centre.X);
        // Brings each step within half a turn either way: from 170° to -170°, the raw -340°
        // becomes 20°. Steps are signed, so an arc swept back and forth cancels out instead of
        // adding up to a turn.
        da = std::remainder(da, 2 * std::numbers::pi);
        tour += da;
    }
    return std::abs(tour) >= std::numbers::pi - 1e-9;
}

// Each speed at least the highest before it (`croissant`), or at most the
// lowest, within 2 % or its uncertainty: against the extreme so far, not just
// the one before, so that a slow drift of less than 2 % an interval is seen.
bool Suit(std::span<const double> v, std::span<const double> e, bool croissant)
{
    // Needs at least one speed. With `croissant` and no uncertainty, 10, 9.85, 9.7 fails: 9.85
    // passes the floor of 9.8, but the extreme stays 10 and 9.7 falls below that floor.
    double extreme = v.front();
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (croissant ? v[i] < std::min(extreme * (1 - ToleranceVitesse), extreme - e[i])
                      : v[i] > std::max(extreme * (1 + ToleranceVitesse), extreme + e[i]))
            return false;
        extreme = croissant ? std::max(extreme, v[i]) : std::min(extreme, v[i]);
    }
    return true;
}

// One way up to the speed at `k`, the other way from it; `k` inside.
bool Tourne(std::span<const double> v, std::span<const double> e, std::size_t k, bool ralentiDabord)
{
    // The speed at `k` belongs to both halves. The bounds on `k` leave at least two speeds in
    // each, since a single one would pass Suit on its own.
    return k > 0 && k + 1 < v.size() && Suit(v.first(k + 1), e.first(k + 1), !ralentiDabord) &&
           Suit(v.subspan(k), e.subspan(k), ralentiDabord);
}

}  // namespace

TTrajectoire Trajectoire(std::span<const TPointR> positions)
{
    double longueur = 0;
    for (std::size_t i = 1; i < positions.size(); ++i)
        longueur += Distance(positions[i - 1], positions[i]);
    if (positions.size() < 2 || longueur <= 1e-9)
        return TTrajectoire::Immobile;
    if (Rectiligne(positions, longueur))
        return TTrajectoire::Rectiligne;
    return Circulaire(positions) ? TTrajectoire::Circulaire : TTrajectoire::Curviligne;
}

TMouvement Mouvement(std::span<const double> vitesses, std::span<const double> incertitudes)
{
    std::vector<double> v, e;
    for (std::size_t i = 0; i < vitesses.size(); ++i)
        if (std::isfinite(vitesses[i])) {
            // Sizes are compared, so a component going from -3 to -1 slows down. Both vectors grow
            // together, which keeps each uncertainty beside its speed once the NaN are dropped.
            v.push_back(std::abs(vitesses[i]));
            e.push_back(i < incertitudes.size() ? incertitudes[i] : 0.0);
        }
    if (v.empty())
        return TMouvement::Uniforme;
    double moyenne = 0;
    for (double x : v)
        moyenne += x;
    moyenne /= static_cast<double>(v.size());
    bool uniforme = true;
    for (std::size_t i = 0; i < v.size(); ++i)
        uniforme = uniforme && std::abs(v[i] - moyenne) <= std::max(ToleranceVitesse * moyenne, e[i]);
    if (uniforme)
        return TMouvement::Uniforme;
    const std::span<const double> sv(v), se(e);
    // The ends must differ the right way too, because Suit alone lets a speed slip back within its
    // margin.
    if (v.back() > v.front() && Suit(sv, se, true))
        return TMouvement::Accelere;
    if (v.back() < v.front() && Suit(sv, se, false))
        return TMouvement::Ralenti;
    // For 5, 3, 1, 2, 4 the lowest is at index 2: 5, 3, 1 slows down and 1, 2, 4 speeds up. Among
    // equal extremes, only the first is tried as the turn.
    const auto bas = static_cast<std::size_t>(std::min_element(v.begin(), v.end()) - v.begin());
    const auto haut = static_cast<std::size_t>(std::max_element(v.begin(), v.end()) - v.begin());
    if (Tourne(sv, se, bas, true))
        return TMouvement::RalentiPuisAccelere;
    if (Tourne(sv, se, haut, false))
        return TMouvement::AccelerePuisRalenti;
    return TMouvement::Varie;
}

std::vector<TPointR> PositionsPoint(const TTableauPositions& t, std::size_t point)
{
    std::vector<TPointR> p;
    for (const TLignePositions& l : t.Lignes)
        if (2 * point + 1 < l.Valeurs.size())
            p.push_back({l.Valeurs[2 * point], l.Valeurs[2 * point + 1]});
    return p;
}

TVerdict Verdict(const TTableauPositions& t, std::size_t point, TComposante c)
{
    const std::vector<double> v = Vitesses(t, point, c);
    // The table's rounding: each position within half its last decimal, so a
    // distance within one (a component) or √2 (the distance itself).
    const double arrondi = std::pow(10.0, -t.Decimales) * (c == TComposante::Norme ? std::numbers::sqrt2 : 1.0);
    std::vector<double> e(v.size(), 0.0);
    for (std::size_t i = 1; i < v.size(); ++i) {
        // With two decimals and 0.04 s between rows, a component's speed is uncertain by 0.01 /
        // 0.04 = 0.25 unit per second.
        const double dt = TempsLigne(t, i) - TempsLigne(t, i - 1);
        e[i] = dt > 0 ? arrondi / dt : 0.0;
    }
    return {Trajectoire(PositionsPoint(t, point)), Mouvement(v, e)};
}

std::string PhraseVerdict(const TTableauPositions& t, std::size_t point, TComposante c)
{
    const std::string nom = point < t.Points.size() ? t.Points[point] : std::string();
    const TVerdict v = Verdict(t, point, c);
    // Both arrays are indexed by the enum values, so their order must follow TTrajectoire and
    // TMouvement.
    const char* trajectoires[] = {"immobile", "trajectoire rectiligne", "trajectoire circulaire",
                                  "trajectoire curviligne"};
    const char* mouvements[] = {"mouvement uniforme",
                                "mouvement accéléré",
                                "mouvement ralenti",
                                "mouvement ralenti puis accéléré",
                                "mouvement accéléré puis ralenti",
                                "mouvement varié"};
    std::string phrase = trajectoires[static_cast<int>(v.Trajectoire)];
    if (v.Trajectoire != TTrajectoire::Immobile)
        phrase += std::string(c == TComposante::Norme ? ", " : c == TComposante::X ? " ; selon x, " : " ; selon y, ") +
                  mouvements[static_cast<int>(v.Mouvement)];
    // One speed to state where it does not change: in m/s, and in km/h along a
    // straight line, a vehicle's (the wheel's hub).
    if (ATemps(t) && c == TComposante::Norme && v.Mouvement == TMouvement::Uniforme &&
        v.Trajectoire != TTrajectoire::Immobile) {
        double somme = 0;
        int n = 0;
        for (double x : Vitesses(t, point))
            if (std::isfinite(x)) {
                somme += x;
                ++n;
            }
        // In a table of centimetres, a mean of 250 cm/s becomes 2.5 m/s here, then 9 km/h below.
        const double ms = n > 0 ? somme / n * MetresParUnite(t) : 0;
        phrase += ", v = " + EcritNombre(ms, 2) + " m/s";
        if (v.Trajectoire == TTrajectoire::Rectiligne)
            phrase += " soit " + EcritNombre(ms * 3.6, 1) + " km/h";
    }
    if (!nom.empty())
        return "Point " + nom + " : " + phrase;
    // The arithmetic holds because every entry of `trajectoires` starts with an unaccented
    // lower-case letter.
    phrase[0] = static_cast<char>(phrase[0] - 'a' + 'A');
    return phrase;
}
