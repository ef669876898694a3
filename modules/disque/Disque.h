#pragma once
// The turning disk's tables: one turn in 41 images about the centre (15000, 8000).
#include <array>
#include <cstdint>

#include "modules/framework/Echelle.h"
#include "modules/framework/Positions.h"

struct TVecteurLog {
    int16_t X = 0;
    int16_t Y = 0;  // pointing up
};

inline constexpr int NbImagesDisqueMax = 41;

struct TTablesDisque {
    int16_t NbImages = 0;
    // Indexed 1 to NbImages; entry 0 is unused.
    std::array<TPointLog, NbImagesDisqueMax + 1> TrajA{}, TrajB{}, TrajC{};
    std::array<TVecteurLog, NbImagesDisqueMax + 1> ArcExtDebut{}, ArcExtFin{}, ArcIntDebut{}, ArcIntFin{};
    double Rayon = 0;  // 6000 once computed
};

inline constexpr int32_t CentreDisqueX = 15000;
inline constexpr int32_t CentreDisqueY = 8000;

void CalculeDisque(TTablesDisque& t);

// The table of positions of A, B and C, image by image (the disk turns by an
// angle an image, with no time): in centimetres for a disk of radius 10 cm,
// from its centre, y upwards, to the hundredth.
inline constexpr int32_t RayonDisqueLog = 6000;
inline constexpr int32_t RayonDisqueCm = 10;
// The default time between two images: a record on a turntable at 33 1/3
// turns a minute makes one turn in 1,8 s, over the 40 intervals of the 41
// images: 0,045 s.
inline constexpr double DureeImagesDisque = 0.045;
TTableauPositions TableauDisque(const TTablesDisque& t);
