/*
 * Draws a followed point's traces and lists the same places as snapping marks for measuring.
 * DessineSuivi and MarquesSuivi both go through PourChaqueCroix with the same TSuivi, so what is
 * drawn and what can be snapped to cannot drift apart. The two functions on trajectories call them
 * once per point, turning an image number into pixels through the point's table and the scale.
 */
#include "modules/framework/Dessin.h"

#include <algorithm>

#include "platform/Couleurs.h"

void DessineCadre(TCanvas& c, const TVue& v)
{
    c.Brush.Color = v.Couleurs.Fond;
    c.Pen.Color = v.Couleurs.Cadre;
    c.Rectangle(0, 0, v.Largeur, v.Hauteur);
}

namespace {
// The images that get a cross, in order: the drawing and the marks go by this alone.
template <class F>
void PourChaqueCroix(const TSuivi& s, F&& croix)
{
    // A step of 0 or less counts as 1: otherwise the loop would not advance, and the rounding
    // below would divide by zero.
    const int pas = std::max(s.Pas, 1);
    // With Multiples and a step of 5, image 1 leads to (1 + 5) / 5 * 5 = 5, then 10 and 15;
    // without it, a step of 2 gives 1, 3, 5.
    if (s.Trace)
        for (int i = 1; i <= s.Dernier; i = s.Multiples ? (i + pas) / pas * pas : i + pas)
            croix(i);
}
}  // namespace

void DessineSuivi(TCanvas& c, const TSuivi& s, int numImage, const std::function<QPoint(int)>& position)
{
    c.Pen.Color = s.Couleur;
    c.Brush.Color = s.Couleur;
    PourChaqueCroix(s, [&](int i) { Croix(c, position(i)); });
    if (s.Marqueur)
        Marqueur(c, position(numImage));
    if (s.Nom) {
        // Clear of the dot and of the bodies drawn there (a ball 12 pixels across at most).
        const QPoint p = position(numImage);
        const QString nom(QChar::fromLatin1(s.Nom));
        // Without antialiasing, so that a frame's footprint holds the letter.
        c.Font = Police(QStringLiteral("Arial"), PointsVersPixels(9), true);
        c.Font.setStyleStrategy(QFont::NoAntialias);
        c.TextColor = s.Couleur;
        c.BkMode = TBkMode::Transparent;
        // Taking off the text's height too leaves the bottom of the letter 7 pixels above the
        // point, whatever the font measures.
        c.TextOut(p.x() + 7, p.y() - 7 - c.TextHeight(nom), nom);
    }
}

std::vector<TMarqueEcran> MarquesSuivi(const TSuivi& s, int numImage, const std::function<QPoint(int)>& position,
                                       int point)
{
    std::vector<TMarqueEcran> marques;
    auto marque = [&](int i) {
        const QPoint p = position(i);
        marques.push_back({point, i - 1, double(p.x()), double(p.y())});
    };
    PourChaqueCroix(s, marque);
    // Added even when Marqueur is false, or when numImage already has a cross, so the list is
    // never empty and its last entry is the current position.
    marque(numImage);
    return marques;
}

void Croix(TCanvas& c, QPoint p)
{
    c.MoveTo(p.x() - 4, p.y());
    c.LineTo(p.x() + 4, p.y());
    c.MoveTo(p.x(), p.y() - 4);
    c.LineTo(p.x(), p.y() + 4);
}

void Marqueur(TCanvas& c, QPoint p)
{
    c.Ellipse(p.x() - 4, p.y() - 4, p.x() + 4, p.y() + 4);
}

QPoint Pixel(const TEchelle& e, const TPointLog& p)
{
    // The unsigned words widen to 32 bits before the division, so 40000 at a scale of 100 gives
    // 400, not a negative pixel.
    return QPoint(e.EnPixels(p.X), e.EnPixels(p.Y));
}

void DessineTrajectoires(TCanvas& c, std::span<const TTrajectoireSuivie> points, int numImage, const TEchelle& e)
{
    // Image numbers index Traj directly and unchecked: it must reach numImage and, when traced,
    // Dernier.
    for (const TTrajectoireSuivie& p : points)
        DessineSuivi(c, p.Suivi, numImage, [&](int i) { return Pixel(e, p.Traj[static_cast<std::size_t>(i)]); });
}

std::vector<TMarqueEcran> MarquesTrajectoiresSuivies(std::span<const TTrajectoireSuivie> points, int numImage,
                                                     const TEchelle& e)
{
    std::vector<TMarqueEcran> marques;
    int point = 0;
    for (const TTrajectoireSuivie& p : points) {
        const std::vector<TMarqueEcran> m = MarquesSuivi(
            p.Suivi, numImage, [&](int i) { return Pixel(e, p.Traj[static_cast<std::size_t>(i)]); }, point++);
        marques.insert(marques.end(), m.begin(), m.end());
    }
    return marques;
}
