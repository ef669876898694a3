/*
 * Pure rectangle arithmetic, with no state kept between calls. The same overlap helper serves two
 * questions: whether enough title bar shows on some area, and which area the window belongs to.
 * The bar may show on one area while the size is judged against another.
 */
#include "settings/SurEcran.h"

#include <algorithm>

namespace {
TRectangle Inter(const TRectangle& a, const TRectangle& b)
{
    const int64_t x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    // Widened before adding, since X + W of a damaged place can pass the int32_t range.
    const int64_t x1 = std::min(int64_t{a.X} + a.W, int64_t{b.X} + b.W);
    const int64_t y1 = std::min(int64_t{a.Y} + a.H, int64_t{b.Y} + b.H);
    return {static_cast<int32_t>(x0), static_cast<int32_t>(y0), static_cast<int32_t>(std::max<int64_t>(0, x1 - x0)),
            static_cast<int32_t>(std::max<int64_t>(0, y1 - y0))};
}

int64_t Aire(const TRectangle& r)
{
    return int64_t{r.W} * r.H;
}

// The square of the gap between two rectangles, 0 when they touch or overlap.
int64_t Ecart(const TRectangle& a, const TRectangle& b)
{
    const int64_t dx = std::max({int64_t{0}, int64_t{b.X} - (int64_t{a.X} + a.W), int64_t{a.X} - (int64_t{b.X} + b.W)});
    const int64_t dy = std::max({int64_t{0}, int64_t{b.Y} - (int64_t{a.Y} + a.H), int64_t{a.Y} - (int64_t{b.Y} + b.H)});
    return dx * dx + dy * dy;
}

// The area the window lies mostly on, or the nearest when it lies on none.
const TRectangle& ZoneDe(const TRectangle& f, std::span<const TRectangle> zones)
{
    const TRectangle* meilleure = &zones.front();
    for (const TRectangle& z : zones) {
        const int64_t a = Aire(Inter(f, z)), b = Aire(Inter(f, *meilleure));
        // Distance counts only while neither area overlaps the window; on a tie the earlier one
        // stays.
        if (a > b || (a == 0 && b == 0 && Ecart(f, z) < Ecart(f, *meilleure)))
            meilleure = &z;
    }
    return *meilleure;
}
}  // namespace

TRectangle RameneSurEcran(TRectangle fenetre, int32_t barre, std::span<const TRectangle> zones)
{
    if (zones.empty())
        return fenetre;
    const TRectangle bande{fenetre.X, fenetre.Y, fenetre.W, barre > 0 ? barre : BarreVisibleH};
    const int32_t w = std::min(BarreVisibleW, bande.W), h = std::min(BarreVisibleH, bande.H);
    const bool prise = std::any_of(zones.begin(), zones.end(), [&](const TRectangle& z) {
        const TRectangle vue = Inter(bande, z);
        // The tests above 0 matter for a window of zero width, where w is 0 and the comparison
        // with w alone would pass.
        return vue.W > 0 && vue.H > 0 && vue.W >= w && vue.H >= h;
    });
    const TRectangle& z = ZoneDe(fenetre, zones);
    if (prise && fenetre.W <= z.W && fenetre.H <= z.H)
        return fenetre;
    TRectangle r = fenetre;
    r.W = std::min(fenetre.W, z.W);
    r.H = std::min(fenetre.H, z.H);
    // The size is cut first so that the upper bound can't fall below the lower: 800 wide at X 3000
    // on an area 0 to 1920 lands at 1120.
    r.X = std::clamp(fenetre.X, z.X, z.X + z.W - r.W);
    r.Y = std::clamp(fenetre.Y, z.Y, z.Y + z.H - r.H);
    return r;
}
