#pragma once
// The scale of a printed picture a pupil measures with a ruler: 1 cm on the
// sheet stands for a round length (1, 2, 2,5 or 5 × 10ⁿ of the table's
// unit), the smallest that lets the picture fit the paper's width, so that
// it fills more than half of it. Of a page's two widths (upright, on its
// side) one is always filled to 70 % at least: the sheet takes that one.
#include <initializer_list>
#include <string>

struct TEchelleFiche {
    double ParCm = 0;      // table units a centimetre of paper stands for; 0: no scale
    double LargeurCm = 0;  // the picture's width on the sheet
    double PapierCm = 0;   // the paper's width it was chosen for
    std::string Unite;     // the table's: "m", "cm"
};

// For a picture `etendue` table units wide on `largeurCm` of paper; no
// scale for an empty extent or width.
TEchelleFiche ChoisitEchelle(double etendue, const std::string& unite, double largeurCm);
// Of the paper's widths, the one the picture fills best at its scale (the first on a tie).
TEchelleFiche ChoisitEchelle(double etendue, const std::string& unite, std::initializer_list<double> largeursCm);

// A length of the table's unit as a pupil writes it, in the unit that keeps
// it between 1 and 1000 where it can (mm, cm, m, km): 0.025 m "2,5 cm", 500 cm "5 m".
std::string LongueurEcrite(double valeur, const std::string& unite);
// "1 cm sur la feuille représente 5 m"
std::string PhraseEchelle(const TEchelleFiche& e);
