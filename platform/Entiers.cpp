#include "platform/Entiers.h"

#include <cmath>

int32_t Arrondi(long double x)
{
    const long double r = std::nearbyint(x);
    if (!std::isfinite(r))
        return 0;
    // Reduce exactly modulo 2^32 first so that the conversion never overflows.
    const long double reste = std::fmod(r, 4294967296.0L);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(reste)));
}
