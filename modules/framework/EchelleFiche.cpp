/*
 * Chooses a round scale for a printed picture and words it for the sheet. The overload for several
 * widths runs the single-width choice on each and keeps the best filled. A ParCm of 0 means no
 * scale, and callers test it before dividing.
 */
#include "modules/framework/EchelleFiche.h"

#include <cmath>

#include "modules/framework/Positions.h"

TEchelleFiche ChoisitEchelle(double etendue, const std::string& unite, double largeurCm)
{
    // Written as negations so that NaN is refused along with zero and negative sizes.
    if (!(etendue > 0) || !(largeurCm > 0) || !std::isfinite(etendue / largeurCm))
        return {0, 0, largeurCm, unite};
    const double voulu = etendue / largeurCm;
    // A hair of slack: an extent that a round scale fits exactly takes it.
    const double p = std::pow(10.0, std::floor(std::log10(voulu)));
    // For 30 m on 16 cm, voulu is 1.875 and p is 1: the factor 2 is the first large enough, and
    // the picture is 15 cm wide.
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double parCm = m * p;
        if (parCm >= voulu * (1 - 1e-9))
            return {parCm, etendue / parCm, largeurCm, unite};
    }
    return {10 * p, etendue / (10 * p), largeurCm, unite};
}

TEchelleFiche ChoisitEchelle(double etendue, const std::string& unite, std::initializer_list<double> largeursCm)
{
    TEchelleFiche meilleure{0, 0, 0, unite};
    double remplie = -1;
    for (double largeur : largeursCm) {
        const TEchelleFiche e = ChoisitEchelle(etendue, unite, largeur);
        // The margin keeps rounding noise from replacing an earlier width that fills equally well.
        if (e.ParCm > 0 && e.LargeurCm / largeur > remplie * (1 + 1e-9)) {
            meilleure = e;
            remplie = e.LargeurCm / largeur;
        }
    }
    return meilleure;
}

std::string LongueurEcrite(double valeur, const std::string& unite)
{
    const double metres = unite == "cm" ? valeur / 100 : unite == "mm" ? valeur / 1000 : valeur;
    struct TUnite {
        const char* nom;
        double metres;
    };
    TUnite choisie{"mm", 0.001};
    // Tried from the largest down; a length under 1 cm, zero included, stays in mm.
    for (const TUnite& u : {TUnite{"km", 1000}, TUnite{"m", 1}, TUnite{"cm", 0.01}})
        if (std::abs(metres) >= u.metres * (1 - 1e-9)) {
            choisie = u;
            break;
        }
    // Three decimals at most, the zeros after the last figure dropped.
    std::string texte = EcritNombre(metres / choisie.metres, 3);
    // Zeros are dropped only behind a comma, or 500 would become 5.
    if (texte.find(',') != std::string::npos) {
        while (texte.back() == '0')
            texte.pop_back();
        if (texte.back() == ',')
            texte.pop_back();
    }
    return texte + " " + choisie.nom;
}

std::string PhraseEchelle(const TEchelleFiche& e)
{
    return "1 cm sur la feuille représente " + LongueurEcrite(e.ParCm, e.Unite);
}
