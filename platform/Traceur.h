#pragma once
// The canvas's drawing rules (platform/Canvas.h), written once: every shape
// is cut into runs of device pixels at a whole ratio and handed to a target.
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/Cible.h"
#include "platform/Outils.h"

// Coordinates beyond this are pulled in: far outside any bitmap, yet doubled
// coordinates and their products stay well inside 64 bits.
inline constexpr int LimiteTrace = 1 << 28;
inline int Borne(int v) { return std::clamp(v, -LimiteTrace, LimiteTrace); }
// A box's sides within those bounds, left before right, top before bottom.
inline void NormaliseBoite(int& l, int& t, int& r, int& b)
{
    l = Borne(l), t = Borne(t), r = Borne(r), b = Borne(b);
    if (l > r)
        std::swap(l, r);
    if (t > b)
        std::swap(t, b);
}

// What a shape is traced with, its colours already pixels.
struct TOutilsTrace {
    QRgb Plume;
    bool Pointille;
    QRgb Brosse;
    TBrushStyle StyleBrosse;
    QRgb EntrePoints;  // behind a dotted pen's gaps, when opaque
    bool Opaque;
};

class TTraceur {
public:
    // A target of largeur × hauteur logical pixels, `ratio` device pixels to
    // one; without a target, shapes only move the dotted pen along.
    TTraceur(TCible* cible, int largeur, int hauteur, int ratio)
        : cible_(cible), largeur_(largeur), hauteur_(hauteur), ratio_(ratio)
    {
    }
    bool Actif() const { return cible_ != nullptr; }
    int Ratio() const { return ratio_; }

    // The shapes, in logical pixels, by the rules of platform/Canvas.h.
    void Rectangle(int l, int t, int r, int b, const TOutilsTrace& o);
    void Remplissage(const QRect& r, const TOutilsTrace& o);  // brush only
    void Polygone(const QPolygon& coins, const TOutilsTrace& o);
    void Ovale(int l, int t, int r, int b, bool arc, int x3, int y3, int x4, int y4, const TOutilsTrace& o);
    // With the pen, the end excluded, pulled in; a dotted pen goes on from where the last line left it.
    void Trait(int x0, int y0, int x1, int y1, const TOutilsTrace& o);
    void ReprendPointilles() { pointEteint_ = false; }
    // Device pixels x0 .. x1 of rows y0 .. y1, inclusive, clipped.
    void RemplitDevice(int x0, int y0, int x1, int y1, QRgb couleur)
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, largeur_ * ratio_ - 1);
        y1 = std::min(y1, hauteur_ * ratio_ - 1);
        if (x0 <= x1 && y0 <= y1)  // never so without a target: it has no size
            cible_->Remplit(x0, y0, x1, y1, couleur);
    }

private:
    // Logical pixels, inclusive, clipped; each one a ratio_ x ratio_ block.
    void Remplit(int x0, int y0, int x1, int y1, QRgb couleur);
    void RemplitBrosse(int x0, int x1, int y, const TOutilsTrace& o);  // one logical row of the inside
    void RemplitBrosseDevice(int x0, int x1, int y, const TOutilsTrace& o);
    // A line from (x0, y0), not a point: its steps along each axis, the major one's first.
    struct TPente {
        int64_t dx, dy;
        bool enX;  // the major axis is x
        int64_t grand, petit;
        bool eteintAuDebut;  // a dotted pen's first pixel is a gap
    };
    void TraitFin(int x0, int y0, const TPente& p, const TOutilsTrace& o);    // at ratio 1
    void TraitEpais(int x0, int y0, const TPente& p, const TOutilsTrace& o);  // at a ratio above 1

    TCible* cible_;
    int largeur_, hauteur_, ratio_;
    bool pointEteint_ = false;  // dotted pen: the next pixel is a gap
};
