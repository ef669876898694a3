#include "platform/Couleurs.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cstdint>

namespace {

// The desktop's system colour indexes that have a counterpart in the palette;
// any other index falls back to the button face.
QPalette::ColorRole RoleSysteme(int64_t index)
{
    switch (index) {
    case 5: return QPalette::Base;               // window background
    case 8: return QPalette::Text;               // window text
    case 13: return QPalette::Highlight;
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;              // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;             // button highlight
    case 21: return QPalette::Shadow;            // dark shadow
    case 22: return QPalette::Midlight;          // light edge
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    default: return QPalette::Button;            // 15: button face
    }
}

}  // namespace

QColor VersQColor(TColor c)
{
    if (c >= 0)
        return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    const int64_t index = -int64_t(c) - 1;
    // Without an application there is no palette: the classic grey face.
    if (!qGuiApp)
        return QColor(192, 192, 192);
    return QGuiApplication::palette().color(QPalette::Active, RoleSysteme(index));
}

TColor DepuisQColor(const QColor& c)
{
    return RGBCouleur(c.red(), c.green(), c.blue());
}

int PointsVersPixels(int points)
{
    // MulDiv rounds halves away from zero.
    const int64_t n = int64_t(points < 0 ? -int64_t(points) : points) * 96;
    const int64_t q = (n + 36) / 72;
    const int64_t r = points < 0 ? -q : q;
    return int(std::clamp<int64_t>(r, INT32_MIN, INT32_MAX));
}

QFont Police(const QString& famille, int pixels, bool gras, bool italique)
{
    QFont police(famille);
    // A negative height names the character height, as the desktop allows.
    int64_t hauteur = pixels < 0 ? -int64_t(pixels) : pixels;
    police.setPixelSize(int(std::clamp<int64_t>(hauteur, 1, 2000)));
    police.setBold(gras);
    police.setItalic(italique);
    police.setHintingPreference(QFont::PreferFullHinting);
    return police;
}
