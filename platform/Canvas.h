#pragma once
// A drawing surface with the desktop's drawing rules, over one QPainter:
// no antialiasing; a box (left, top, right, bottom) excludes its right column
// and bottom row; a line from P to Q paints P but not Q; shapes are inscribed
// in their box; arcs run counterclockwise on screen.
//
// Coordinates are logical pixels. A bitmap of ratio n (n device pixels to a
// logical one, for a high-density screen) keeps the same rules in logical
// pixels, drawn at the device's resolution: a one-pixel line is n device pixels
// wide (n device pixels across its major axis); a line from P to Q paints P's
// n x n block and none of Q's; a box excludes its right n columns and bottom n
// rows; straight lines along the axes and boxes are the ratio-1 picture with
// each pixel an n x n block, while slanted lines, ellipses, arcs, polygon
// edges, hatching and text are traced at the device's resolution, inside the
// same logical box. At ratio 1 every pixel is what it always was.
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QString>
#include <variant>

#include "platform/Bitmap.h"
#include "platform/Cible.h"
#include "platform/Couleur.h"
#include "platform/Empreinte.h"
#include "platform/Outils.h"
#include "platform/Traceur.h"

class TCanvas {
public:
    explicit TCanvas(QPaintDevice* device);
    // A canvas of that size that draws nothing and lays every pixel it would
    // paint into the footprint, complete once the canvas is gone (at `ratio`,
    // in the device pixels of a bitmap of that ratio). Text and copies leave it unsure.
    TCanvas(TEmpreinte& empreinte, QSize taille, int ratio = 1);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen Pen;
    TBrush Brush;
    QFont Font;
    TColor TextColor = 0;
    TColor BkColor = 16777215;  // behind dotted lines and text when opaque
    TBkMode BkMode = TBkMode::Opaque;

    // Fills the inside with the brush, outlines with the pen inside the box.
    void Rectangle(int l, int t, int r, int b);
    void FillRect(const QRect& r);  // brush only, no outline
    void Ellipse(int l, int t, int r, int b);
    // The inside filled with the brush (alternate rule; a pixel on a left or top
    // edge is inside, on a right or bottom one outside, as in a box), then the
    // outline with the pen: a line from each corner to the next and from the
    // last back to the first, so that every corner is painted. Fewer than two
    // corners draw nothing.
    void Polygon(const QPolygon& points);
    // Counterclockwise from the ray through (x3, y3) to the ray through (x4, y4).
    void Arc(int l, int t, int r, int b, int x3, int y3, int x4, int y4);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);  // paints the current point, not (x, y)
    // At the text's top-left. On a footprint, text without antialiasing
    // (QFont::NoAntialias) is held pixel for pixel; any other leaves it unsure.
    void TextOut(int x, int y, const QString& texte);
    int TextWidth(const QString& texte) const;
    int TextHeight(const QString& texte) const;

    void Draw(int x, int y, const QImage& image);  // plain copy
    void CopyRect(const QRect& dest, const QImage& source, const QRect& src,
                  TCopyMode mode = TCopyMode::SrcCopy);

    // The image's pixels at the same places, on the zone's rectangles only.
    void Draw(const QRegion& zone, const QImage& image);

    // Only on a bitmap, at a logical pixel (the top-left of its block); -1 outside it.
    TColor Pixel(int x, int y) const;
    // Device pixels to a logical one where the canvas writes pixels itself.
    int Ratio() const { return traceur_.Ratio(); }

    // For drawing of one's own; the canvas's shapes ignore any clip or transform set on it.
    QPainter& Painter()
    {
        Incertaine();
        return painter_;
    }

private:
    void Incertaine()
    {
        if (empreinte_)
            empreinte_->Incertaine();
    }
    bool TexteDansEmpreinte(int x, int y, const QString& texte);
    // The pen and the brush as the shapes take them.
    TOutilsTrace Outils() const;

    QPaintDevice* device_;
    QPainter painter_;
    QPoint position_;
    // What the shapes' pixels go to: a bitmap's pixels, the painter, or a footprint.
    std::variant<std::monostate, TCibleBitmap, TCiblePeintre, TCibleEmpreinte> cible_;
    TTraceur traceur_{nullptr, 0, 0, 1};
    TEmpreinte* empreinte_ = nullptr;
};
