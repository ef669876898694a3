/*
 * Snaps ends onto marked positions and turns a pair of ends into a length and its read-out;
 * nothing here keeps state. BoutMesure makes an end, whose Marque then leads LongueurMesure and
 * TexteMesure to a row and point of the table. Lengths come from the table's values when both ends
 * resolve there, and from pixels otherwise.
 */
#include "modules/framework/MesureCalcul.h"

#include <cmath>
#include <cstdlib>

std::optional<TMarqueEcran> Accroche(std::span<const TMarqueEcran> marques, double x, double y)
{
    std::optional<TMarqueEcran> proche;
    double meilleure = RayonAccroche;
    for (const TMarqueEcran& m : marques) {
        const double d = std::hypot(m.X - x, m.Y - y);
        // The radius shrinks to each closer mark. Being inclusive, it catches a mark at exactly 6
        // pixels, and of two equally near the later in the list wins.
        if (d <= meilleure) {
            meilleure = d;
            proche = m;
        }
    }
    return proche;
}

TBoutMesure BoutMesure(std::span<const TMarqueEcran> marques, double x, double y)
{
    TBoutMesure bout{x, y, Accroche(marques, x, y)};
    if (bout.Marque) {
        bout.X = bout.Marque->X;
        bout.Y = bout.Marque->Y;
    }
    return bout;
}

namespace {
// x and y of a position in the table, when the table holds it.
std::optional<std::pair<double, double>> Valeurs(const TTableauPositions& t, const TMarqueEcran& m)
{
    if (m.Ligne < 0 || m.Ligne >= static_cast<int>(t.Lignes.size()) || m.Point < 0)
        return std::nullopt;
    const std::vector<double>& v = t.Lignes[static_cast<std::size_t>(m.Ligne)].Valeurs;
    // A point takes two values, x then y: point 2 reads v[4] and v[5], so the row needs at least
    // six.
    const std::size_t i = static_cast<std::size_t>(m.Point) * 2;
    if (i + 1 >= v.size())
        return std::nullopt;
    return std::pair{v[i], v[i + 1]};
}

// Checks too that both marks resolve in the table, which lets TexteMesure dereference them and
// index the rows without tests of its own.
bool MemePoint(const TTableauPositions& t, const TBoutMesure& a, const TBoutMesure& b)
{
    return a.Marque && b.Marque && a.Marque->Point == b.Marque->Point && a.Marque->Ligne != b.Marque->Ligne &&
           Valeurs(t, *a.Marque) && Valeurs(t, *b.Marque);
}

// 0.25 -> "0,25", 0.217 -> "0,217": two decimals at least, the millisecond at most.
std::string TexteDuree(double s)
{
    std::string texte = EcritNombre(s, DecimalesTemps);
    const std::size_t virgule = texte.find(',');
    // "0,200" stops at "0,20", whose four characters no longer exceed 1 + 3. Without a comma, npos
    // + 3 would wrap round to 2, hence the first test.
    while (virgule != std::string::npos && texte.size() > virgule + 3 && texte.back() == '0')
        texte.pop_back();
    return texte;
}
}  // namespace

double LongueurMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b)
{
    if (a.Marque && b.Marque) {
        const auto va = Valeurs(t, *a.Marque);
        const auto vb = Valeurs(t, *b.Marque);
        if (va && vb)
            return std::hypot(vb->first - va->first, vb->second - va->second);
    }
    return std::hypot(b.X - a.X, b.Y - a.Y) * uniteParPixel;
}

std::string TexteMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b)
{
    const double d = LongueurMesure(t, uniteParPixel, a, b);
    std::string texte = "d = " + EcritNombre(d, 1) + " " + t.Unite;
    if (!MemePoint(t, a, b))
        return texte;
    const TLignePositions& la = t.Lignes[static_cast<std::size_t>(a.Marque->Ligne)];
    const TLignePositions& lb = t.Lignes[static_cast<std::size_t>(b.Marque->Ligne)];
    constexpr const char* blanc = "   ";
    if (ATemps(t)) {
        const double dt = std::abs(lb.Temps - la.Temps);
        if (dt <= 0)
            return texte;
        // The speed uses the unrounded length: 6.96 over 0.25 s writes 27,8, though the length
        // shown is 7,0.
        texte += blanc + std::string("Δt = ") + TexteDuree(dt) + " s" + blanc + "v = " + EcritNombre(d / dt, 1) +
                 " " + t.Unite + "/s";
    } else {
        const int n = std::abs(lb.Image - la.Image);
        texte += blanc + std::string("Δt = ") + std::to_string(n) + (n == 1 ? " intervalle" : " intervalles") + blanc +
                 "v = " + EcritNombre(d / n, 1) + " " + t.Unite + "/intervalle";
    }
    return texte;
}

std::vector<TMarqueEcran> MarquesTrajectoires(std::span<const TTrajectoireMarquee> points, int n, int derniere,
                                              int pas, const TEchelle& e)
{
    std::vector<TMarqueEcran> marques;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // k becomes the point index and i - 1 the row, so image 1 is row 0 and the points must
        // come in the table's order.
        auto marque = [&](int i) {
            const TPointLog& p = points[k].Positions[static_cast<std::size_t>(i)];
            return TMarqueEcran{static_cast<int>(k), i - 1, double(e.EnPixels(p.X)), double(e.EnPixels(p.Y))};
        };
        // With derniere = 10 and pas = 4, crosses fall on images 1, 5 and 9; pas must be above
        // zero for the loop to end.
        for (int i = 1; i <= derniere && points[k].Trace; i += pas)
            marques.push_back(marque(i));
        marques.push_back(marque(n));
    }
    return marques;
}
