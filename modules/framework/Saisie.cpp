/*
 * Reads a bounded number out of free text and steps a value up or down to a bound.
 */
#include "modules/framework/Saisie.h"

#include <algorithm>

int32_t LitChiffres(std::string_view texte, const TChiffres& regle)
{
    int64_t n = 0;
    int chiffres = 0;
    for (char c : texte) {
        if (c < '0' || c > '9')
            continue;
        // Past the limit the number no longer matters, only that there are too many.
        if (++chiffres <= regle.ChiffresMax)
            n = n * 10 + (c - '0');
    }
    // The default also passes through the clamp below, so it too ends within Min to Max.
    if (chiffres == 0 || chiffres > regle.ChiffresMax)
        n = regle.Defaut;
    return static_cast<int32_t>(std::clamp<int64_t>(n, regle.Min, regle.Max));
}

int32_t PasHaut(int32_t valeur, int32_t pas, int32_t max)
{
    // Added in 64 bits, so a value near the int32_t limit cannot overflow before it is bounded.
    return static_cast<int32_t>(std::min<int64_t>(int64_t{valeur} + pas, max));
}

int32_t PasBas(int32_t valeur, int32_t pas, int32_t min)
{
    return static_cast<int32_t>(std::max<int64_t>(int64_t{valeur} - pas, min));
}
