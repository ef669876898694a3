/*
 * Turns a colour depth and a size into a sentence, a colour count and a flag for too few colours.
 */
#include "app/Affichage.h"

TAffichage VerifieAffichage(int bitsParPixel, int largeur, int hauteur)
{
    TAffichage a;
    const char* profondeur;
    switch (bitsParPixel) {
    case 8:
        profondeur = "256 couleurs.";
        a.Faible = true;
        a.NbCouleurs = 256;
        break;
    case 16:
        profondeur = "65536 couleurs.";
        a.NbCouleurs = 65536;
        break;
    // Both depths give 2^24 = 16777216 colours.
    case 24:
    case 32:
        profondeur = "16 millions de couleurs.";
        a.NbCouleurs = 16777216;
        break;
    // Depths not listed, 15 among them, count as 16 colours and set Faible.
    default:
        profondeur = "16 couleurs.";
        a.Faible = true;
        a.NbCouleurs = 16;
        break;
    }
    a.Texte = "Affichage " + std::to_string(largeur) + " sur " + std::to_string(hauteur) + " pixels, " + profondeur;
    return a;
}
