/*
 * Turns a table of positions into headings, cells and text, and builds or retimes such a table.
 * EcritTableau takes its heading line from Colonnes and its rows from CellulesTableau; these build
 * their columns apart, so both have to keep one order: image, time if there is one, x and y of
 * each point, then d and v of each point. Numbers reach the text through EcritNombre, while the
 * values of a table built here are first rounded by ValeurArrondie. The functions share no state
 * and work on what they are given.
 */
#include "modules/framework/Positions.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "modules/framework/Vitesses.h"

// Scales first, then divides and settles the half by the remainder. With no decimals, 2500 / 1000
// gives q = 2, r = 500: an exact half with q even, so 2; 3500 / 1000 has q = 3, odd, and becomes
// 4. The scaled numerator and twice the remainder must fit in 64 bits.
double ValeurArrondie(int64_t numerateur, int64_t denominateur, int decimales)
{
    int64_t puissance = 1;
    for (int i = 0; i < decimales; ++i)
        puissance *= 10;
    const int64_t mis = numerateur * puissance;
    // The magnitude is rounded and the sign put back at the end, so -3500 / 1000 gives -4 just as
    // 3500 / 1000 gives 4.
    const int64_t absolu = mis < 0 ? -mis : mis;
    int64_t q = absolu / denominateur;
    const int64_t r = absolu % denominateur;
    if (2 * r > denominateur || (2 * r == denominateur && q % 2 != 0))
        ++q;
    return static_cast<double>(mis < 0 ? -q : q) / static_cast<double>(puissance);
}

std::string EcritNombre(double x, int decimales)
{
    if (!std::isfinite(x))
        return std::string();
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, x, std::chars_format::fixed, decimales).ptr;
    std::string s(texte, fin);
    std::replace(s.begin(), s.end(), '.', ',');
    // A minus sign goes when only zeros and the comma follow it: "-0,000" becomes "0,000", but
    // "-0,004" keeps its sign.
    if (s.front() == '-' && s.find_first_not_of("-0,") == std::string::npos)
        s.erase(0, 1);
    return s;
}

std::vector<std::string> ColonnesPositions(const TTableauPositions& t)
{
    std::vector<std::string> c{"Image"};
    if (ATemps(t))
        c.push_back("t (s)");
    for (const std::string& point : t.Points) {
        const std::string nom = point.empty() ? std::string() : " " + point;
        c.push_back("x" + nom + " (" + t.Unite + ")");
        c.push_back("y" + nom + " (" + t.Unite + (t.SensY.empty() ? "" : ", " + t.SensY) + ")");
    }
    return c;
}

// Valeurs holds x then y for each point, in the order of Points; nothing here checks that their
// number matches the headings.
std::vector<std::string> CellulesPositions(const TTableauPositions& t, const TLignePositions& ligne)
{
    std::vector<std::string> c{std::to_string(ligne.Image)};
    if (ATemps(t))
        c.push_back(EcritNombre(ligne.Temps, DecimalesTemps));
    for (double v : ligne.Valeurs)
        c.push_back(EcritNombre(v, t.Decimales));
    return c;
}

std::vector<std::string> Colonnes(const TTableauPositions& t)
{
    std::vector<std::string> c = ColonnesPositions(t);
    for (const std::string& point : t.Points) {
        const std::string nom = point.empty() ? std::string() : " " + point;
        c.push_back("d" + nom + " (" + t.Unite + ")");
        c.push_back("v" + nom + " (" + UniteVitesse(t) + ")");
    }
    return c;
}

// With points = 5 (A and C) and two unnamed points, the first becomes A and the second C. A point
// that already has a name still uses up its letter, so the letters after it do not shift.
void NommePoints(TTableauPositions& t, uint8_t points)
{
    std::size_t p = 0;
    for (int bit = 0; bit < 3 && p < t.Points.size(); ++bit)
        if (points & (1 << bit)) {
            if (t.Points[p].empty())
                t.Points[p] = std::string(1, char('A' + bit));
            ++p;
        }
}

std::vector<std::vector<std::string>> CellulesTableau(const TTableauPositions& t)
{
    std::vector<std::vector<std::string>> lignes;
    for (const TLignePositions& ligne : t.Lignes)
        lignes.push_back(CellulesPositions(t, ligne));
    // Both lists are read at each row's index, so they must hold one value per row; a value that
    // is not finite gives an empty cell.
    for (std::size_t p = 0; p < t.Points.size(); ++p) {
        const std::vector<double> d = Distances(t, p);
        const std::vector<double> v = Vitesses(t, p);
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            lignes[i].push_back(EcritNombre(d[i], t.Decimales));
            lignes[i].push_back(EcritNombre(v[i], t.Decimales));
        }
    }
    return lignes;
}

// Counts by image number, not by position; the count describes the leading rows only if the rows
// are in image order.
int NbLignes(const TTableauPositions& t, int derniereImage)
{
    return static_cast<int>(std::count_if(t.Lignes.begin(), t.Lignes.end(),
                                          [&](const TLignePositions& l) { return l.Image <= derniereImage; }));
}

namespace {

// A cell of the file between double quotes, a quote inside doubled; an empty cell stays empty.
std::string CelluleCsv(const std::string& cellule)
{
    if (cellule.empty())
        return cellule;
    std::string cite = "\"";
    for (const char c : cellule) {
        cite += c;
        if (c == '"')
            cite += c;
    }
    return cite + '"';
}

}  // namespace

std::string EcritTableau(const TTableauPositions& t, TFormatTableau format, int derniereImage)
{
    const bool csv = format == TFormatTableau::Csv;
    const char* separateur = csv ? ";" : "\t";
    const char* finLigne = csv ? "\r\n" : "\n";
    std::string texte = csv ? "\xEF\xBB\xBF" : "";
    const auto ecrit = [&](const std::vector<std::string>& cellules) {
        for (std::size_t i = 0; i < cellules.size(); ++i)
            texte += (i ? separateur : "") + (csv ? CelluleCsv(cellules[i]) : cellules[i]);
        texte += finLigne;
    };
    ecrit(Colonnes(t));
    // The cells come from the whole table and the limit is applied afterwards, so a row's d and v
    // do not depend on the last image asked for.
    const std::vector<std::vector<std::string>> cellules = CellulesTableau(t);
    for (std::size_t i = 0; i < t.Lignes.size(); ++i)
        if (t.Lignes[i].Image <= derniereImage)
            ecrit(cellules[i]);
    return texte;
}

// With a step of 0.04 s, a final time of 0.1 s and three positions, pasMs is 40 and the times are
// 0, 0.04 and 0.1. A single position is also the last one, so it gets tempsFinal.
TTableauPositions TableauPasFixe(std::span<const TPoint32> positions, double pas, double tempsFinal,
                                 int64_t parUnite, int decimales)
{
    TTableauPositions t;
    t.Decimales = decimales;
    t.Points = {""};
    t.PasTemps = pas;
    t.TempsFinal = tempsFinal;
    // The step in milliseconds, so that the times of the rows carry no
    // error of repeated additions.
    const int64_t pasMs = std::llround(pas * 1000);
    const int nb = static_cast<int>(positions.size());
    for (int i = 1; i <= nb; ++i) {
        const TPoint32& p = positions[static_cast<std::size_t>(i - 1)];
        const double temps = i < nb ? ValeurArrondie((i - 1) * pasMs, 1000, DecimalesTemps)
                                    : std::nearbyint(tempsFinal * 1000) / 1000;
        t.Lignes.push_back({i, temps, {ValeurArrondie(p.X, parUnite, decimales), ValeurArrondie(p.Y, parUnite, decimales)}});
    }
    return t;
}

// With 0.04 s, ms is 40 and image 3 is at 0.08 s. The image number counts, not the row, so a gap
// in the images stays a gap in time. Zero or a negative duration sets the step and all the times
// to 0.
TTableauPositions AvecDuree(TTableauPositions t, double duree)
{
    const int64_t ms = duree > 0 ? std::llround(duree * 1000) : 0;
    t.PasTemps = ms / 1000.0;
    t.TempsFinal = 0;
    for (TLignePositions& l : t.Lignes)
        l.Temps = ValeurArrondie((l.Image - 1) * ms, 1000, DecimalesTemps);
    if (ms > 0 && !t.Lignes.empty())
        t.TempsFinal = t.Lignes.back().Temps;
    return t;
}
