#pragma once
// What every module draws alike: the picture's frame, and for a marked point
// the crosses at its past positions and the dot at its current one, with the
// places the measuring tool snaps onto.
#include <QPoint>
#include <functional>
#include <span>
#include <vector>

#include "modules/framework/Echelle.h"
#include "modules/framework/MesureCalcul.h"
#include "modules/framework/Vue.h"
#include "platform/Canvas.h"

// The whole picture filled with the background colour, framed by one pixel.
void DessineCadre(TCanvas& c, const TVue& v);

struct TSuivi {
    TColor Couleur;
    bool Trace;              // crosses wanted
    int Dernier;             // the last image that may get a cross
    int Pas = 1;             // 2: every other image, from image 1
    bool Marqueur = true;    // the dot at image NumImage
    bool Multiples = false;  // image 1, then the multiples of Pas: 1, 5, 10, 15 ... for 5
    char Nom = 0;            // 'A', 'B', 'C' written beside the marker; 0: nothing
};

// The point's letter where the view shows the names, else 0.
inline char NomMontre(const TVue& v, char nom)
{
    return v.Trace(Flag::Noms) ? nom : 0;
}

// Pen and brush take the point's colour; crosses for images 1, 1 + Pas ...
// (or 1, Pas, 2 Pas ... with Multiples) up to Dernier when traced, then the
// dot at `numImage`, and the point's letter above and right of it.
void DessineSuivi(TCanvas& c, const TSuivi& s, int numImage, const std::function<QPoint(int)>& position);
// Where DessineSuivi with the same arguments marks point `point` of the
// table: each cross, in the order drawn, then the position at `numImage`,
// the dot's or, without it, the body's that the module draws there; row i - 1
// of the table for image i.
std::vector<TMarqueEcran> MarquesSuivi(const TSuivi& s, int numImage, const std::function<QPoint(int)>& position,
                                       int point = 0);

void Croix(TCanvas& c, QPoint p);     // 9 × 9 pixels
void Marqueur(TCanvas& c, QPoint p);  // a dot 8 pixels across

// A point whose positions are a table of logical points indexed by image, entry
// 0 unused (the wheel's, the disk's), and how it is followed.
struct TTrajectoireSuivie {
    std::span<const TPointLog> Traj;
    TSuivi Suivi;
};
QPoint Pixel(const TEchelle& e, const TPointLog& p);
// DessineSuivi and MarquesSuivi for each point in turn, numbered from 0.
void DessineTrajectoires(TCanvas& c, std::span<const TTrajectoireSuivie> points, int numImage, const TEchelle& e);
std::vector<TMarqueEcran> MarquesTrajectoiresSuivies(std::span<const TTrajectoireSuivie> points, int numImage,
                                                     const TEchelle& e);
