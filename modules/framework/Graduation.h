#pragma once
// The marks of a ruler, in pixels of the picture: a figure every Pas units, a
// small mark every tenth of Pas and a longer one halfway. Places are reals
// stepped from the origin by repeated addition and rounded mark by mark, so
// that a ruler falls on the same pixels whatever draws it.
#include <vector>

// The way the figures grow from the origin. A vertical ruler has its marks and
// figures on its left, a horizontal one below it.
enum class TSensRegle { Bas, Haut, Droite };

// How far the figures go; the end is the origin plus the length.
enum class TFinNumeros {
    AvantPixelSuivant,   // strictly before the pixel past the end: the last may lie on the end
    JusquAuBout,         // at or before the end
    ArrondiJusquAuBout,  // rounded, at or before the end: the last may stand on the picture's edge
};

struct TGraduation {
    int X0 = 0;  // where 0 stands on the axis
    int Y0 = 0;
    TSensRegle Sens = TSensRegle::Bas;
    int Longueur = 0;      // pixels from the origin to the end
    double ParUnite = 1;   // pixels per unit
    int Pas = 10;          // units between two figures
    TFinNumeros FinNumeros = TFinNumeros::JusquAuBout;
    bool AxeJusquAuBout = false;  // the axis paints the end's pixel too
};
// Small and middle marks always stop strictly before the end.

inline constexpr int LongueurNumero = 6;
inline constexpr int LongueurMilieu = 4;
inline constexpr int LongueurPetite = 2;

struct TMarque {
    int Position;  // its row on a vertical ruler, its column on a horizontal one
    int Longueur;  // LongueurNumero, LongueurMilieu or LongueurPetite
    int Valeur;    // the figure, on a numbered mark
    bool operator==(const TMarque&) const = default;
};

struct TMarquesRegle {
    bool Vide = true;  // no step between the marks: nothing is drawn
    // The axis along the ruler, as a line: DebutAxe painted, FinAxe left out.
    int DebutAxe = 0;
    int FinAxe = 0;
    // In drawing order: a numbered mark, the small marks after it, its middle mark.
    std::vector<TMarque> Marques;
};

TMarquesRegle Gradue(const TGraduation& g);
