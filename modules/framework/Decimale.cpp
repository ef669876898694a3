/*
 * Writes a number with one decimal in fixed notation, then tidies its sign and width.
 */
#include "modules/framework/Decimale.h"

#include <charconv>
#include <limits>

std::string UneDecimale(long double x, int largeur)
{
    // Room for the largest long double written out in full.
    char nombre[std::numeric_limits<long double>::max_exponent10 + 8];
    char* fin = std::to_chars(nombre, nombre + sizeof nombre, x, std::chars_format::fixed, 1).ptr;
    std::string v(nombre, fin);
    // Stripped before padding, so that -0.04 at width 4 still gets its leading space.
    if (v == "-0.0")
        v.erase(0, 1);
    if (static_cast<int>(v.size()) < largeur)
        v.insert(0, static_cast<size_t>(largeur) - v.size(), ' ');
    return v;
}
