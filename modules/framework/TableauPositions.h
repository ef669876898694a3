#pragma once
// The records of a table of positions, shared by the table's text
// (Positions.h) and the speeds computed from it (Vitesses.h): the text uses
// the speeds, never the other way round.
#include <string>
#include <vector>

struct TLignePositions {
    int Image = 0;
    double Temps = 0;             // s, as written; unused without a time step
    std::vector<double> Valeurs;  // x then y of each point, as written
};

struct TTableauPositions {
    std::string Unite;                // of every x and y: "m", "cm"
    int Decimales = 0;                // of every x and y
    std::vector<std::string> Points;  // one name a point; "" for a module's only point
    std::string SensY;                // said in y's heading where its sign would surprise
    std::string Repere;               // where the origin lies and where the axes point
    std::string SansMouvement;        // said in place of the verdicts when there is no motion to study
    // The time between two rows and the time of the last one, which closes the
    // motion less than a step after the row before it, both unrounded, so
    // that distances can be divided by times. No time step: no time column.
    double PasTemps = 0;
    double TempsFinal = 0;
    std::vector<TLignePositions> Lignes;  // in the order of the images, from image 1
};

inline bool ATemps(const TTableauPositions& t) { return t.PasTemps > 0; }
