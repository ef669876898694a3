#pragma once
// The about box without a screen: its usage line, the typing of its text on
// the terminal, and the shapes of the terminal's frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The entry of the text that the time of use replaces.
inline constexpr std::size_t IndexUsage = 12;

// n in decimal, with a leading zero below 10.
std::string DeuxChiffres(int32_t n);
// " Temps total d'utilisation : 2 h 05 mn"; the hours are not bounded.
std::string LigneUsage(int32_t minutes);

// The text typed one character a tick, with a blinking cursor; the screen
// scrolls when full, holds on "CLS" (the next-to-last entry) for 100 ticks,
// then starts again from the top.
class TAnimationAbout {
public:
    explicit TAnimationAbout(std::vector<std::string> lignes = {});  // UTF-8

    // Each opening starts from the first entry.
    void Demarre();
    // One tick of the timer: one more character, or one more tick of the pause.
    void Tic();
    // Before each frame: once the entry being typed is complete, the next
    // begins, the screen (hauteur pixels, lh a line) scrolling one line when
    // full, and the last one done, the text starts again.
    void Avance(int lh, int hauteur);
    // What the frame writes, top to bottom: the complete entries from Premier,
    // then the part of entry Ligne typed so far, "_" after it while the cursor shows.
    std::vector<std::string> Ecran() const;
    // Rows of the logo (hauteurLogo high) still on the screen: it rises one
    // line with every line scrolled, and is gone after the tenth.
    int RangsLogo(int lh, int hauteurLogo) const;

    const std::vector<std::string>& Lignes() const { return lignes_; }
    // In characters, not bytes.
    int Longueur(int16_t i) const;

    int16_t Dernier = -1;  // the last entry
    int16_t Premier = 0;   // the entry at the top of the screen
    int16_t Ligne = 0;     // the entry being typed
    int16_t NbCar = 1;     // its characters shown
    int16_t Pause = 0;     // ticks held on "CLS"
    bool Clignote = false;

private:
    std::vector<std::string> lignes_;
    std::vector<int> longueurs_;
};

// A box (left, top, right, bottom: the right column and the bottom row left
// out) with its corners rounded by ellipses of LargeurCoin × HauteurCoin, as
// the desktop's rounded rectangle.
struct TRectangleArrondi {
    int G = 0, H = 0, D = 0, B = 0, LargeurCoin = 0, HauteurCoin = 0;
    bool Contient(int x, int y) const;
    // Where its outline goes: inside, beside a pixel outside.
    bool Contour(int x, int y) const;
};

// The right triangle (g, h), (d, h), (g, b), edges included.
bool DansTriangle(int x, int y, int g, int h, int d, int b);
