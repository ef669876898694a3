#include "platform/Empreinte.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/Bandes.h"

void TEmpreinte::Commence(int largeur, int hauteur)
{
    appels_.clear();
    segments_.clear();
    debuts_.clear();
    largeur_ = std::max(largeur, 0);
    hauteur_ = std::max(hauteur, 0);
    sure_ = true;
}

void TEmpreinte::Termine()
{
    const size_t h = size_t(hauteur_);
    // The calls reaching each row, in the order they were made.
    std::vector<uint32_t> debutAppels(h + 1, 0);
    for (const TAppel& a : appels_)
        for (int y = a.y0; y <= a.y1; ++y)
            ++debutAppels[size_t(y) + 1];
    for (size_t y = 0; y < h; ++y)
        debutAppels[y + 1] += debutAppels[y];
    std::vector<uint32_t> appelsRangee(debutAppels[h]);
    {
        std::vector<uint32_t> place(debutAppels.begin(), debutAppels.end() - 1);
        for (size_t i = 0; i < appels_.size(); ++i)
            for (int y = appels_[i].y0; y <= appels_[i].y1; ++y)
                appelsRangee[place[size_t(y)]++] = uint32_t(i);
    }

    // Each row laid out: a call takes its columns from whatever lay there.
    debuts_.assign(h + 1, 0);
    std::vector<TSegment> rangee;
    for (size_t y = 0; y < h; ++y) {
        rangee.clear();
        for (uint32_t k = debutAppels[y]; k < debutAppels[y + 1]; ++k) {
            const TAppel& a = appels_[appelsRangee[k]];
            const TSegment s{a.x0, a.x1, a.couleur};
            if (rangee.empty() || s.x0 > rangee.back().x1) {  // the usual case: left to right, apart
                if (!rangee.empty() && rangee.back().x1 + 1 == s.x0 && rangee.back().couleur == s.couleur)
                    rangee.back().x1 = s.x1;
                else
                    rangee.push_back(s);
                continue;
            }
            // The segments it reaches: [premier, dernier).
            auto premier = std::partition_point(rangee.begin(), rangee.end(),
                                                [&](const TSegment& r) { return r.x1 < s.x0; });
            auto dernier = std::partition_point(premier, rangee.end(),
                                                [&](const TSegment& r) { return r.x0 <= s.x1; });
            TSegment morceaux[3];
            int n = 0;
            if (premier != dernier && premier->x0 < s.x0)
                morceaux[n++] = {premier->x0, s.x0 - 1, premier->couleur};
            morceaux[n++] = s;
            if (premier != dernier && std::prev(dernier)->x1 > s.x1)
                morceaux[n++] = {s.x1 + 1, std::prev(dernier)->x1, std::prev(dernier)->couleur};
            const auto i = rangee.erase(premier, dernier);
            rangee.insert(i, morceaux, morceaux + n);
        }
        segments_.insert(segments_.end(), rangee.begin(), rangee.end());
        debuts_[y + 1] = uint32_t(segments_.size());
    }
    appels_.clear();
    appels_.shrink_to_fit();
}

std::optional<QRegion> Remplace(const TEmpreinte& avant, const TEmpreinte& apres, QImage& image,
                                const QImage& fond)
{
    const int e = qRound(image.devicePixelRatio());
    if (!avant.Sure() || !apres.Sure() || image.isNull() || image.depth() != 32 || fond.format() != image.format() ||
        fond.size() != image.size() || e < 1 || image.devicePixelRatio() != e ||
        fond.devicePixelRatio() != image.devicePixelRatio())
        return std::nullopt;
    for (const TEmpreinte* t : {&avant, &apres})
        if (t->Largeur() != image.width() || t->Hauteur() != image.height())
            return std::nullopt;

    uchar* vers = image.bits();
    const uchar* depuis = fond.constBits();
    const qsizetype ligne = image.bytesPerLine(), ligneFond = fond.bytesPerLine();
    std::vector<TMorceauBande> morceaux;
    size_t debutBande = 0;
    int bandeCourante = -1;
    for (int y = 0; y < image.height(); ++y) {
        const TEmpreinte::TSegment *a = avant.DebutRangee(y), *az = avant.FinRangee(y);
        const TEmpreinte::TSegment *b = apres.DebutRangee(y), *bz = apres.FinRangee(y);
        if (a == az && b == bz)
            continue;
        const int bande = y / e / HauteurBande;
        if (bande != bandeCourante) {  // each band's pieces in order, so that the region need not sort them all
            std::sort(morceaux.begin() + qsizetype(debutBande), morceaux.end());
            debutBande = morceaux.size(), bandeCourante = bande;
        }
        auto* pixels = reinterpret_cast<QRgb*>(vers + y * ligne);
        const auto* pixelsFond = reinterpret_cast<const QRgb*>(depuis + y * ligneFond);
        // The row's pieces, left to right, where either frame paints; those that
        // change, joined while they touch.
        int changeX0 = 0, changeX1 = -2;
        auto change = [&](int x0, int x1) {
            if (x0 > changeX1 + 1) {
                if (changeX1 >= changeX0)
                    morceaux.push_back({bande, changeX0 / e, changeX1 / e});
                changeX0 = x0;
            }
            changeX1 = x1;
        };
        int x = INT_MIN;
        while (a != az || b != bz) {
            const int debut = std::min(a != az ? std::max(a->x0, x) : INT_MAX, b != bz ? std::max(b->x0, x) : INT_MAX);
            const bool dansA = a != az && a->x0 <= debut;
            const bool dansB = b != bz && b->x0 <= debut;
            int fin = INT_MAX;
            if (a != az)
                fin = std::min(fin, dansA ? a->x1 : a->x0 - 1);
            if (b != bz)
                fin = std::min(fin, dansB ? b->x1 : b->x0 - 1);
            if (dansB) {
                if (!dansA || a->couleur != b->couleur) {
                    std::fill(pixels + debut, pixels + fin + 1, b->couleur);
                    change(debut, fin);
                }
            } else {  // only the last frame painted here: the background comes back
                std::memcpy(pixels + debut, pixelsFond + debut, size_t(fin - debut + 1) * 4);
                change(debut, fin);
            }
            x = fin + 1;
            if (a != az && a->x1 < x)
                ++a;
            if (b != bz && b->x1 < x)
                ++b;
        }
        if (changeX1 >= changeX0)
            morceaux.push_back({bande, changeX0 / e, changeX1 / e});
    }
    std::sort(morceaux.begin() + qsizetype(debutBande), morceaux.end());
    return RegionEnBandes(morceaux, QSize(image.width() / e, image.height() / e));
}
