/*
 * Turns a table of positions into the points and axis titles of one curve. Each row gives one
 * point, in order, and a missing value becomes NaN rather than a dropped row, so indexes still
 * match the table's.
 */
#include "modules/framework/Courbes.h"

#include <limits>

namespace {
// "x (m)": appended, not summed, which GCC 12's release build would take for an overlapping copy.
std::string Titre(const char* nom, const std::string& unite)
{
    std::string titre = nom;
    titre += " (";
    titre += unite;
    titre += ')';
    return titre;
}
}  // namespace

std::vector<TPointCourbe> PointsCourbe(const TTableauPositions& t, std::size_t point, TCourbe courbe, TComposante c)
{
    constexpr double Rien = std::numeric_limits<double>::quiet_NaN();
    // Speeds are computed only for the speed curve; for the others v stays empty and is never
    // indexed.
    const std::vector<double> v = courbe == TCourbe::Vitesse ? Vitesses(t, point, c) : std::vector<double>();
    std::vector<TPointCourbe> p;
    for (std::size_t i = 0; i < t.Lignes.size(); ++i) {
        const std::vector<double>& valeurs = t.Lignes[i].Valeurs;
        // Both coordinates must be there: point 1 uses values 2 and 3, so its row needs at least
        // four.
        const bool ecrit = 2 * point + 1 < valeurs.size();
        const double x = ecrit ? valeurs[2 * point] : Rien, y = ecrit ? valeurs[2 * point + 1] : Rien;
        const double temps = TempsLigne(t, i);
        switch (courbe) {
        case TCourbe::Vitesse: p.push_back({temps, v[i]}); break;
        case TCourbe::X: p.push_back({temps, x}); break;
        case TCourbe::Y: p.push_back({temps, y}); break;
        case TCourbe::Trajectoire: p.push_back({x, y}); break;
        }
    }
    return p;
}

std::string TitreAbscisse(const TTableauPositions& t, TCourbe courbe)
{
    if (courbe == TCourbe::Trajectoire)
        return Titre("x", t.Unite);
    // Without a time step the abscissa is titled by image number.
    return ATemps(t) ? "t (s)" : "Image";
}

std::string TitreOrdonnee(const TTableauPositions& t, TCourbe courbe, TComposante c)
{
    if (courbe == TCourbe::X)
        return Titre("x", t.Unite);
    // Y and the path share this title, as both plot y upright.
    if (courbe != TCourbe::Vitesse)
        return Titre("y", t.Unite);
    const char* nom = c == TComposante::X ? "vx" : c == TComposante::Y ? "vy" : "v";
    return Titre(nom, UniteVitesse(t));
}
