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
    debutAppels_.assign(h + 1, 0);
    for (const TAppel& a : appels_)
        for (int y = a.y0; y <= a.y1; ++y)
            ++debutAppels_[size_t(y) + 1];
    for (size_t y = 0; y < h; ++y)
        debutAppels_[y + 1] += debutAppels_[y];
    appelsRangee_.resize(debutAppels_[h]);
    place_.assign(debutAppels_.begin(), debutAppels_.end() - 1);
    for (size_t i = 0; i < appels_.size(); ++i)
        for (int y = appels_[i].y0; y <= appels_[i].y1; ++y)
            appelsRangee_[place_[size_t(y)]++] = uint32_t(i);

    segments_.clear();
    debuts_.assign(h + 1, 0);
    for (size_t y = 0; y < h; ++y) {
        const uint32_t k0 = debutAppels_[y], k1 = debutAppels_[y + 1];
        debutRangee_ = segments_.size();
        // Usually each call lies right of the ones before it, apart from them.
        bool enOrdre = true;
        for (uint32_t k = k0 + 1; k < k1 && enOrdre; ++k)
            enOrdre = appels_[appelsRangee_[k]].x0 > appels_[appelsRangee_[k - 1]].x1;
        if (enOrdre) {
            for (uint32_t k = k0; k < k1; ++k) {
                const TAppel& a = appels_[appelsRangee_[k]];
                Pose({a.x0, a.x1, a.couleur});
            }
        } else if (k1 - k0 <= 16) {
            for (uint32_t k = k0; k < k1; ++k) {
                const TAppel& a = appels_[appelsRangee_[k]];
                Insere({a.x0, a.x1, a.couleur});
            }
        } else {  // many calls (crosses along a row, under a disc): sorted first
            PoseEnDesordre(k0, k1);
        }
        debuts_[y + 1] = uint32_t(segments_.size());
    }
    appels_.clear();
}

void TEmpreinte::Pose(const TSegment& s)
{
    // Always right of the row's segments: joined to the last when it goes on in its colour.
    if (segments_.size() > debutRangee_ && segments_.back().x1 + 1 == s.x0 && segments_.back().couleur == s.couleur)
        segments_.back().x1 = s.x1;
    else
        segments_.push_back(s);
}

void TEmpreinte::Insere(const TSegment& s)
{
    const auto debut = segments_.begin() + qsizetype(debutRangee_);
    // The first segment that reaches s or lies right of it, and the first past s.
    const auto premier =
        std::partition_point(debut, segments_.end(), [&](const TSegment& r) { return r.x1 < s.x0; });
    const auto dernier =
        std::partition_point(premier, segments_.end(), [&](const TSegment& r) { return r.x0 <= s.x1; });
    if (premier == dernier) {  // over nothing: put in its place
        segments_.insert(premier, s);
        return;
    }
    TSegment morceaux[3];
    int n = 0;
    if (premier->x0 < s.x0)
        morceaux[n++] = {premier->x0, s.x0 - 1, premier->couleur};
    morceaux[n++] = s;
    if (const TSegment& d = *std::prev(dernier); d.x1 > s.x1)
        morceaux[n++] = {s.x1 + 1, d.x1, d.couleur};
    const auto place = segments_.erase(premier, dernier);
    segments_.insert(place, morceaux, morceaux + n);
}

void TEmpreinte::PoseEnDesordre(uint32_t k0, uint32_t k1)
{
    // The row's calls from left to right, then each group of calls that overlap
    // laid out in the order they were made: a cross over a disc is a group of
    // its own, not one with every cross along the row.
    // Sorted as one word each: the left column (never negative, on the device) above the call's number.
    parLaGauche_.clear();
    for (uint32_t k = k0; k < k1; ++k)
        parLaGauche_.push_back(uint64_t(uint32_t(appels_[appelsRangee_[k]].x0)) << 32 | appelsRangee_[k]);
    std::sort(parLaGauche_.begin(), parLaGauche_.end());
    auto appel = [&](size_t k) -> const TAppel& { return appels_[uint32_t(parLaGauche_[k])]; };
    for (size_t debut = 0; debut < parLaGauche_.size();) {
        size_t fin = debut + 1;
        int droite = appel(debut).x1;
        while (fin < parLaGauche_.size() && appel(fin).x0 <= droite)
            droite = std::max(droite, appel(fin++).x1);
        if (fin == debut + 1) {
            const TAppel& a = appel(debut);
            Pose({a.x0, a.x1, a.couleur});
            debut = fin;
            continue;
        }
        // The group in the order of the calls.
        std::sort(parLaGauche_.begin() + qsizetype(debut), parLaGauche_.begin() + qsizetype(fin),
                  [](uint64_t i, uint64_t j) { return uint32_t(i) < uint32_t(j); });
        // Right of every segment the row has yet: each laid over the others as a call anywhere is.
        for (size_t k = debut; k < fin; ++k) {
            const TAppel& a = appel(k);
            Insere({a.x0, a.x1, a.couleur});
        }
        debut = fin;
    }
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
    auto ajoute = [&](int bande, int x0, int x1) { morceaux.push_back({bande, x0 / e, x1 / e}); };
    size_t debutBande = 0;
    int bandeCourante = -1;
    for (int y = 0, hauteur = image.height(); y < hauteur; ++y) {
        const TEmpreinte::TSegment *a = avant.DebutRangee(y), *az = avant.FinRangee(y);
        const TEmpreinte::TSegment *b = apres.DebutRangee(y), *bz = apres.FinRangee(y);
        if (az - a == bz - b && (a == az || std::memcmp(a, b, size_t(az - a) * sizeof *a) == 0))
            continue;  // the same row: nothing changes
        const int bande = y / e / HauteurBande;
        if (bande != bandeCourante) {  // each band's pieces in order, so that the region need not sort them all
            std::sort(morceaux.begin() + qsizetype(debutBande), morceaux.end());
            debutBande = morceaux.size(), bandeCourante = bande;
        }
        // The rows a few on, where they are likely to change (the ends of what
        // either frame paints there), asked for ahead: each is a page of its own.
        if (const int z = y + 6; z < hauteur) {
            for (const TEmpreinte* t : {&avant, &apres}) {
                const TEmpreinte::TSegment *d = t->DebutRangee(z), *f = t->FinRangee(z);
                if (d != f) {
                    __builtin_prefetch(vers + z * ligne + qsizetype(d->x0) * 4, 1);
                    __builtin_prefetch(depuis + z * ligneFond + qsizetype(d->x0) * 4);
                    __builtin_prefetch(vers + z * ligne + qsizetype((f - 1)->x1) * 4, 1);
                    __builtin_prefetch(depuis + z * ligneFond + qsizetype((f - 1)->x1) * 4);
                }
            }
        }
        auto* pixels = reinterpret_cast<QRgb*>(vers + y * ligne);
        const auto* pixelsFond = reinterpret_cast<const QRgb*>(depuis + y * ligneFond);
        // The row's pieces, left to right, where either frame paints; those that
        // change, joined while they touch.
        int changeX0 = 0, changeX1 = -2;
        int x = INT_MIN;
        while (a != az || b != bz) {
            if (a != az && b != bz && a->x0 >= x && a->x0 == b->x0 && a->x1 == b->x1 && a->couleur == b->couleur) {
                x = a->x1 + 1, ++a, ++b;  // a segment both frames paint alike: a cross of the trace
                continue;
            }
            const int debut = std::min(a != az ? std::max(a->x0, x) : INT_MAX, b != bz ? std::max(b->x0, x) : INT_MAX);
            const bool dansA = a != az && a->x0 <= debut;
            const bool dansB = b != bz && b->x0 <= debut;
            int fin = INT_MAX;
            if (a != az)
                fin = std::min(fin, dansA ? a->x1 : a->x0 - 1);
            if (b != bz)
                fin = std::min(fin, dansB ? b->x1 : b->x0 - 1);
            bool change = true;
            if (!dansB)  // only the last frame painted here: the background comes back
                std::memcpy(pixels + debut, pixelsFond + debut, size_t(fin - debut + 1) * 4);
            else if (!dansA || a->couleur != b->couleur)
                std::fill(pixels + debut, pixels + fin + 1, b->couleur);
            else
                change = false;
            if (change) {
                if (debut > changeX1 + 1) {
                    if (changeX1 >= changeX0)
                        ajoute(bande, changeX0, changeX1);
                    changeX0 = debut;
                }
                changeX1 = fin;
            }
            x = fin + 1;
            if (a != az && a->x1 < x)
                ++a;
            if (b != bz && b->x1 < x)
                ++b;
        }
        if (changeX1 >= changeX0)
            ajoute(bande, changeX0, changeX1);
    }
    std::sort(morceaux.begin() + qsizetype(debutBande), morceaux.end());
    return RegionEnBandes(morceaux, QSize(image.width() / e, image.height() / e));
}
