#pragma once
// What sets one simulation window apart from the others, as constants: its
// name and caption, its size, how it steps and loops, which points it traces,
// where its toolbar sits, its help topic, where its place is remembered, and
// its image count and scale when these do not depend on the module's input.
// The framework builds the window from it and nothing else; the module adds
// its own controls, tables and drawing.
#include <cstdint>

#include "modules/framework/Echelle.h"
#include "modules/framework/Lecture.h"

// The loop button: up or down when the window opens, or no button at all.
enum class TBoucle { Haute, Basse, Absente };

// Where the shared controls sit: the 63-pixel panel along the bottom of the
// window, or the 149-pixel column on its right.
enum class TPlaceBarre { PanneauBas, ColonneDroite };

// The points that have a trace box (" Suivi du point") and a colour square.
namespace Points {
inline constexpr uint8_t A = 1;
inline constexpr uint8_t B = 2;
inline constexpr uint8_t C = 4;
inline constexpr uint8_t Tous = A | B | C;
}  // namespace Points

// Logical units per pixel for a picture's size, where its size alone sets them.
using TRegleEchelle = int32_t (*)(int16_t largeurCanevas, int16_t hauteurCanevas);

// A picture 30000 units wide (wheel, disk).
inline int32_t EchelleLargeur(int16_t largeurCanevas, int16_t)
{
    return EchelleLargeur30000(largeurCanevas);
}

struct TDescriptionModule {
    const char* Nom;    // the form's name, "RoueF"
    const char* Titre;  // the caption, " Roue de bicyclette"
    // The module in a file name: "projectile" proposes "projectile-image-12.png".
    const char* NomCourt = "kinovex";
    int Largeur;        // client size as designed
    int Hauteur;
    TRegle Regle;
    TBoucle Boucle = TBoucle::Haute;
    bool ShiftAvance = true;  // the Shift key steps forward
    uint8_t Points = Points::Tous;
    TPlaceBarre Barre = TPlaceBarre::PanneauBas;
    const char* MotCleAide = "";
    const char* Section = nullptr;  // remembered placement, or none
    int HautCanevas = 8;            // the canvas keeps the top the form gives it
    int X = -1;                     // designed place on the screen, when the form has one
    int Y = -1;
    // A constant image count, set with image 1 when the window opens; 0 when
    // the module's computation sets it (from its input).
    int16_t NbImages = 0;
    // Set by the layout once the picture's size is known; null when the
    // module sets the scale itself (the free fall's follows the drop height).
    TRegleEchelle Echelle = nullptr;
};
