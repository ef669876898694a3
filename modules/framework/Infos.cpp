/*
 * Two passes over the lines: the first measures the widest, the second writes from the column it
 * gives.
 */
#include "modules/framework/Infos.h"

#include <algorithm>

#include "platform/Couleurs.h"

void DessineInfos(TCanvas& c, std::span<const std::string> infos, const TVue& v)
{
    // Set before the measuring below, which depends on it.
    c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(8));
    c.TextColor = v.Couleurs.Texte;
    c.BkColor = v.Couleurs.Fond;
    c.BkMode = TBkMode::Opaque;
    c.Brush.Color = v.Couleurs.Fond;
    int l = 0;
    for (const std::string& ligne : infos)
        l = std::max(l, c.TextWidth(QString::fromStdString(ligne) + QStringLiteral("  ")));
    // Negative when the widest line exceeds the picture: its start is then cut off.
    const int x = v.Largeur - l;
    for (std::size_t i = 0; i < infos.size(); ++i)
        if (!infos[i].empty())
            c.TextOut(x, 15 * static_cast<int>(i + 1) - 10, QString::fromStdString(infos[i]));
}
