#pragma once
// The home window's display check, without a screen.
#include <cstdint>
#include <string>

struct TAffichage {
    std::string Texte;     // "Affichage 1024 sur 768 pixels, 256 couleurs."
    bool Faible = false;   // fewer colours than the program recommends
    int32_t NbCouleurs = 0;
};

// Only the depth is judged; the resolution is shown as it is.
TAffichage VerifieAffichage(int bitsParPixel, int largeur, int hauteur);

inline constexpr const char* TexteConseil = "Affichage conseillé : 800 sur 600 pixels, 65536 couleurs";
inline constexpr const char* TexteConvenable = "Affichage convenable";
