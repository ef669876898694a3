#include "platform/Bandes.h"

#include <QRect>
#include <algorithm>
#include <utility>

QRegion RegionEnBandes(std::vector<TMorceauBande>& morceaux, QSize taille)
{
    if (!std::is_sorted(morceaux.begin(), morceaux.end()))
        std::sort(morceaux.begin(), morceaux.end());
    // Within a band, pieces less than a few pixels apart are one: a row copy
    // costs less than a rectangle more.
    constexpr int Ecart = 32;
    std::vector<QRect> rects;
    std::vector<std::pair<int, int>> bande, precedente;
    size_t debutPrecedente = 0;
    int numPrecedente = -2;
    auto ferme = [&](int b) {
        const int haut = b * HauteurBande, hauteur = std::min(HauteurBande, taille.height() - haut);
        if (hauteur > 0) {
            if (b == numPrecedente + 1 && bande == precedente) {
                for (size_t i = debutPrecedente; i < rects.size(); ++i)
                    rects[i].setBottom(haut + hauteur - 1);
            } else {
                debutPrecedente = rects.size();
                for (const auto& [x0, x1] : bande)
                    rects.emplace_back(QPoint(x0, haut), QPoint(x1, haut + hauteur - 1));
                precedente = bande;
            }
            numPrecedente = b;
        }
        bande.clear();
    };
    for (size_t i = 0; i < morceaux.size(); ++i) {
        const TMorceauBande& m = morceaux[i];
        if (!bande.empty() && m.x0 <= bande.back().second + Ecart)
            bande.back().second = std::max(bande.back().second, m.x1);
        else
            bande.emplace_back(m.x0, m.x1);
        if (i + 1 == morceaux.size() || morceaux[i + 1].bande != m.bande)
            ferme(m.bande);
    }
    QRegion zone;
    zone.setRects(rects.data(), int(rects.size()));
    return zone;
}
