#include "modules/framework/Echelle.h"

int16_t TEchelle::EnPixels(int32_t v) const
{
    if (Valeur == 0)
        return 0;
    // In 64 bits: INT32_MIN / -1 does not fit in 32.
    return Bas16(static_cast<int32_t>(static_cast<int64_t>(v) / Valeur));
}

int32_t EchelleLargeur30000(int16_t largeurCanevas)
{
    // A canvas without width counts as one pixel wide: the divisor must never be zero.
    if (largeurCanevas == 0)
        return 30000;
    const int16_t q = static_cast<int16_t>(int16_t{30000} / largeurCanevas);
    return q;
}
