#pragma once
// What a frame's moving parts paint, pixel for pixel: on each row of device
// pixels, the runs it finally holds (a later call over an earlier one), with
// their colours. Two frames' footprints over one background tell which pixels
// differ between them without reading a bitmap, so the next frame writes only
// those and the screen takes only those.
#include <QImage>
#include <QRect>
#include <QRegion>
#include <cstdint>
#include <optional>
#include <vector>

class TEmpreinte {
public:
    // Knows nothing: not the footprint of any frame.
    TEmpreinte() = default;

    // A frame begins on a device of that many pixels: nothing painted yet, and known.
    void Commence(int largeur, int hauteur);
    // Device pixels x0 .. x1 of rows y0 .. y1, inclusive, already cut to the device.
    void Ajoute(int x0, int y0, int x1, int y1, QRgb couleur)
    {
        appels_.push_back({x0, y0, x1, y1, couleur});
    }
    // A call whose pixels a footprint cannot hold (text, a copy): it no longer
    // tells what the frame painted.
    void Incertaine() { sure_ = false; }
    // Lays the calls out row by row; once, after the frame's last call.
    void Termine();
    bool Sure() const { return sure_; }

    struct TSegment {
        int x0, x1;  // inclusive
        QRgb couleur;
    };
    // Row y's segments, left to right, apart from each other (after Termine).
    const TSegment* DebutRangee(int y) const { return segments_.data() + debuts_[size_t(y)]; }
    const TSegment* FinRangee(int y) const { return segments_.data() + debuts_[size_t(y) + 1]; }
    int Largeur() const { return largeur_; }
    int Hauteur() const { return hauteur_; }

private:
    struct TAppel {
        int x0, y0, x1, y1;
        QRgb couleur;
    };
    std::vector<TAppel> appels_;
    std::vector<TSegment> segments_;
    std::vector<uint32_t> debuts_;
    // A segment after the row's others (from debutRangee_ on).
    void Pose(const TSegment& s);
    // A segment anywhere in the row (from debutRangee_ on), over what it reaches.
    void Insere(const TSegment& s);
    // The row's calls k0 .. k1 of appelsRangee_, which overlap or come out of order.
    void PoseEnDesordre(uint32_t k0, uint32_t k1);
    // Kept from frame to frame: laying the calls out allocates nothing once warm.
    std::vector<uint32_t> debutAppels_, appelsRangee_, place_;
    std::vector<uint64_t> parLaGauche_;
    size_t debutRangee_ = 0;
    int largeur_ = 0, hauteur_ = 0;
    bool sure_ = false;
};

// Takes `image`, the background `fond` with `avant` painted over it, to the
// background with `apres` painted over it, writing only the pixels that differ.
// Both bitmaps are 32-bit, of one size and one whole ratio, and both footprints
// sure and of their size. Returns the logical region that changed, in bands as
// the screen takes it; nothing when the bitmaps or footprints are not so.
std::optional<QRegion> Remplace(const TEmpreinte& avant, const TEmpreinte& apres, QImage& image,
                                const QImage& fond);
