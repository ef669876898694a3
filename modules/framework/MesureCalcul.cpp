#include "modules/framework/MesureCalcul.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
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
    const std::optional<TMarqueEcran> proche = Accroche(marques, x, y);
    if (!proche)
        return {x, y, {}};
    TBoutMesure bout{proche->X, proche->Y, {*proche}};
    // Marks are drawn on whole pixels: those on the same one are one place.
    for (const TMarqueEcran& m : marques)
        if (std::hypot(m.X - proche->X, m.Y - proche->Y) < 0.5 && (m.Point != proche->Point || m.Ligne != proche->Ligne))
            bout.Marques.push_back(m);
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

// 0.25 -> "0,25", 0.217 -> "0,217": two decimals at least, the millisecond at most.
std::string TexteDuree(double s)
{
    std::string texte = EcritNombre(s, DecimalesTemps);
    const std::size_t virgule = texte.find(',');
    while (virgule != std::string::npos && texte.size() > virgule + 3 && texte.back() == '0')
        texte.pop_back();
    return texte;
}

// d is never written finer than this, the tenth of a micrometre in a table of metres.
constexpr int DecimalesLongueurMax = 7;

// d ÷ duree worked out as a pupil does, on the decimals written, to one
// decimal, a half rounded up: "6,96" ÷ 0,25 -> "27,8". The time is written
// to the millisecond, or counts whole intervals.
std::string QuotientEcrit(const std::string& longueur, double duree)
{
    std::string chiffres = longueur;
    const std::size_t virgule = chiffres.find(',');
    const int decimales = static_cast<int>(chiffres.size() - virgule - 1);
    chiffres.erase(virgule, 1);
    int64_t numerateur = 0;
    std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), numerateur);
    // In tenths: longueur × 10^(4 − decimales) / millisecondes, since 10^4 = 10 × 1000.
    int64_t millisecondes = std::max<int64_t>(1, std::llround(duree * 1000));
    for (int i = decimales; i < 4; ++i)
        numerateur *= 10;
    for (int i = 4; i < decimales; ++i)
        millisecondes *= 10;
    const int64_t dixiemes = (2 * numerateur + millisecondes) / (2 * millisecondes);
    return std::to_string(dixiemes / 10) + "," + std::to_string(dixiemes % 10);
}

// d and v as the read-out writes them: d with the fewest decimals, one at
// least, whose quotient by duree is the speed of the unrounded d. A speed
// within a hair of a half may need more decimals than the table has: d then
// stops at the table's and v is its quotient.
std::pair<std::string, std::string> LongueurEtVitesse(double d, double duree, int decimalesTableau)
{
    const std::string v = EcritNombre(d / duree, 1);
    const int decimalesMax = std::clamp(decimalesTableau, 1, DecimalesLongueurMax);
    for (int decimales = 1;; ++decimales) {
        const std::string longueur = EcritNombre(d, decimales);
        const std::string quotient = QuotientEcrit(longueur, duree);
        if (quotient == v || decimales == decimalesMax)
            return {longueur, quotient};
    }
}

// "418,9" cm/s as "4,189" m/s: the same digits, the comma two places left.
std::string CentimetresEnMetres(const std::string& cm)
{
    std::string texte = cm;
    std::replace(texte.begin(), texte.end(), ',', '.');
    double v = 0;
    std::from_chars(texte.data(), texte.data() + texte.size(), v);
    const std::size_t virgule = cm.find(',');
    const int decimales = virgule == std::string::npos ? 0 : static_cast<int>(cm.size() - virgule - 1);
    return EcritNombre(v / 100, decimales + 2);
}
}  // namespace

std::optional<TPaireMesure> PaireMesure(const TTableauPositions& t, const TBoutMesure& a, const TBoutMesure& b)
{
    std::optional<TPaireMesure> paire;
    for (const TMarqueEcran& ma : a.Marques)
        for (const TMarqueEcran& mb : b.Marques) {
            if (ma.Point != mb.Point || !Valeurs(t, ma) || !Valeurs(t, mb))
                continue;
            const TLignePositions& la = t.Lignes[static_cast<std::size_t>(ma.Ligne)];
            const TLignePositions& lb = t.Lignes[static_cast<std::size_t>(mb.Ligne)];
            const double duree = ATemps(t) ? std::abs(lb.Temps - la.Temps) : std::abs(lb.Image - la.Image);
            if (!paire || duree < paire->Duree)
                paire = TPaireMesure{ma, mb, duree};
        }
    return paire;
}

std::string NomMesure(const TTableauPositions& t, const TBoutMesure& a, const TBoutMesure& b)
{
    const std::optional<TPaireMesure> paire = PaireMesure(t, a, b);
    const std::size_t point = paire ? static_cast<std::size_t>(paire->A.Point) : t.Points.size();
    return point < t.Points.size() ? t.Points[point] : std::string();
}

double LongueurMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b)
{
    if (!a.Marques.empty() && !b.Marques.empty()) {
        const std::optional<TPaireMesure> paire = PaireMesure(t, a, b);
        const auto va = Valeurs(t, paire ? paire->A : a.Marques.front());
        const auto vb = Valeurs(t, paire ? paire->B : b.Marques.front());
        if (va && vb)
            return std::hypot(vb->first - va->first, vb->second - va->second);
    }
    return std::hypot(b.X - a.X, b.Y - a.Y) * uniteParPixel;
}

std::string TexteMesure(const TTableauPositions& t, double uniteParPixel, const TBoutMesure& a, const TBoutMesure& b)
{
    const double d = LongueurMesure(t, uniteParPixel, a, b);
    const std::optional<TPaireMesure> paire = PaireMesure(t, a, b);
    // One position under both ends: no time between them.
    if (!paire || paire->Duree <= 0)
        return "d = " + EcritNombre(d, 1) + " " + t.Unite;
    const auto [longueur, vitesse] = LongueurEtVitesse(d, paire->Duree, t.Decimales);
    constexpr const char* blanc = "   ";
    std::string texte = "d = " + longueur + " " + t.Unite + blanc + "Δt = ";
    if (ATemps(t) && t.Unite == "cm")
        // The comma moved two places: the pupil's own conversion.
        return texte + TexteDuree(paire->Duree) + " s" + blanc + "v = " + vitesse + " cm/s = " +
               CentimetresEnMetres(vitesse) + " m/s";
    if (ATemps(t))
        return texte + TexteDuree(paire->Duree) + " s" + blanc + "v = " + vitesse + " " + t.Unite + "/s";
    const int n = static_cast<int>(paire->Duree);
    return texte + std::to_string(n) + (n == 1 ? " intervalle" : " intervalles") + blanc + "v = " + vitesse + " " +
           t.Unite + "/intervalle";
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
