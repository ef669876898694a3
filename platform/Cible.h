#pragma once
// Where the canvas's shapes go, once cut into runs of device pixels: every
// shape is traced once, whatever receives its pixels.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "platform/Empreinte.h"

class TCible {
public:
    virtual ~TCible() = default;
    // Device pixels x0 .. x1 of rows y0 .. y1, inclusive, already cut to the device.
    virtual void Remplit(int x0, int y0, int x1, int y1, QRgb couleur) = 0;
};

// A 32-bit bitmap whose pixels are written directly.
class TCibleBitmap final : public TCible {
public:
    explicit TCibleBitmap(QImage& image) : bits_(image.bits()), ligne_(image.bytesPerLine()) {}
    void Remplit(int x0, int y0, int x1, int y1, QRgb couleur) override
    {
        for (int y = y0; y <= y1; ++y) {
            QRgb* p = reinterpret_cast<QRgb*>(bits_ + y * ligne_);
            std::fill(p + x0, p + x1 + 1, couleur);
        }
    }

private:
    uchar* bits_;
    qsizetype ligne_;
};

// Any other device, filled through its painter.
class TCiblePeintre final : public TCible {
public:
    explicit TCiblePeintre(QPainter& painter) : painter_(painter) {}
    void Remplit(int x0, int y0, int x1, int y1, QRgb couleur) override
    {
        painter_.fillRect(QRect(x0, y0, x1 - x0 + 1, y1 - y0 + 1), QColor::fromRgb(couleur));
    }

private:
    QPainter& painter_;
};

// A footprint, which records the runs instead of painting them.
class TCibleEmpreinte final : public TCible {
public:
    explicit TCibleEmpreinte(TEmpreinte& empreinte) : empreinte_(empreinte) {}
    void Remplit(int x0, int y0, int x1, int y1, QRgb couleur) override { empreinte_.Ajoute(x0, y0, x1, y1, couleur); }

private:
    TEmpreinte& empreinte_;
};
