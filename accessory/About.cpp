/*
 * Works out the about box's usage line, typed text and frame shapes, and draws nothing itself.
 * TAnimationAbout is driven by two calls: Tic advances the character count and the cursor, and
 * Avance, before a frame, moves on to the next entry and scrolls. Ecran and RangsLogo then read
 * the state those two left. The shape tests work on integer pixel coordinates.
 */
#include "accessory/About.h"

#include <algorithm>
#include <utility>

namespace {

// The "CLS" shown, the typing holds this many ticks (3 s at 30 ms).
constexpr int16_t TicsPause = 100;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "é" has two bytes and counts
// as one.
int Caracteres(const std::string& s)
{
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first n characters of a UTF-8 text.
std::string Debut(const std::string& s, int n)
{
    std::size_t i = 0;
    // Stops at the lead byte of character n + 1, so no multi-byte character is cut; a text of n
    // characters or fewer comes back whole.
    for (int vus = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && vus++ == n)
            break;
    }
    return s.substr(0, i);
}

}  // namespace

std::string DeuxChiffres(int32_t n)
{
    return std::string(n < 10 ? "0" : "").append(std::to_string(n));
}

std::string LigneUsage(int32_t minutes)
{
    // Only a hand-edited settings file holds a negative count.
    minutes = std::max(minutes, 0);
    return " Temps total d'utilisation : " + std::to_string(minutes / 60) + " h " + DeuxChiffres(minutes % 60) +
           " mn";
}

TAnimationAbout::TAnimationAbout(std::vector<std::string> lignes) : lignes_(std::move(lignes))
{
    for (const std::string& l : lignes_)
        longueurs_.push_back(Caracteres(l));
    Dernier = static_cast<int16_t>(lignes_.size()) - 1;
    Demarre();
}

void TAnimationAbout::Demarre()
{
    Premier = 0;
    Ligne = 0;
    NbCar = 1;
    Pause = 0;
}

int TAnimationAbout::Longueur(int16_t i) const
{
    return i >= 0 && i <= Dernier ? longueurs_[static_cast<std::size_t>(i)] : 0;
}

void TAnimationAbout::Tic()
{
    // Three characters are the whole of "CLS": the count stays at 3 until the pause ends, then 4
    // exceeds the entry's length and lets Avance go on.
    if (Ligne == Dernier - 1 && NbCar == 3) {
        if (++Pause >= TicsPause) {
            NbCar = 4;
            Pause = 0;
        }
    } else {
        ++NbCar;
    }
    Clignote = !Clignote;
}

void TAnimationAbout::Avance(int lh, int hauteur)
{
    if (Dernier < 0 || Longueur(Ligne) >= NbCar)
        return;
    ++Ligne;
    // With lh 16 and hauteur 200, ten rows give 176, within 184; the eleventh gives 192 and
    // scrolls.
    if ((Ligne - Premier + 1) * lh + 16 > hauteur - 16)
        ++Premier;
    if (Ligne > Dernier) {
        Premier = 0;
        Ligne = 0;
    }
    NbCar = 1;
}

std::vector<std::string> TAnimationAbout::Ecran() const
{
    std::vector<std::string> ecran;
    if (Dernier < 0)
        return ecran;
    for (int16_t i = Premier; i < Ligne; ++i)
        ecran.push_back(lignes_[static_cast<std::size_t>(i)]);
    ecran.push_back(Debut(lignes_[static_cast<std::size_t>(Ligne)], NbCar) + (Clignote ? "_" : ""));
    return ecran;
}

int TAnimationAbout::RangsLogo(int lh, int hauteurLogo) const
{
    if (Premier >= 10)
        return 0;
    return std::max(0, hauteurLogo - lh * Premier);
}

bool TRectangleArrondi::Contient(int x, int y) const
{
    if (x < G || x >= D || y < H || y >= B)
        return false;
    const int64_t w = LargeurCoin, h = HauteurCoin;
    if (w <= 0 || h <= 0)
        return true;
    // Twice the distance from a pixel's centre to the centre of its corner's
    // ellipse, counted only in the corner, where the edge curves.
    int64_t dx = 0, dy = 0;
    if (2 * x + 1 < 2 * G + w)
        dx = 2 * G + w - (2 * x + 1);
    else if (2 * x + 1 > 2 * D - w)
        dx = 2 * x + 1 - (2 * D - w);
    if (2 * y + 1 < 2 * H + h)
        dy = 2 * H + h - (2 * y + 1);
    else if (2 * y + 1 > 2 * B - h)
        dy = 2 * y + 1 - (2 * B - h);
    // The ellipse equation multiplied by w²h², which avoids dividing. In a large box at the origin
    // with 4 × 4 corners, pixel (0, 0) has dx = dy = 3 and 288 > 256, so it is out; (1, 0) gives
    // 160 and is in.
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

bool TRectangleArrondi::Contour(int x, int y) const
{
    return Contient(x, y) &&
           !(Contient(x - 1, y) && Contient(x + 1, y) && Contient(x, y - 1) && Contient(x, y + 1));
}

bool DansTriangle(int x, int y, int g, int h, int d, int b)
{
    if (x < g || y < h)
        return false;
    // On or above the hypotenuse from (d, h) to (g, b).
    return int64_t(x - g) * (b - h) + int64_t(y - h) * (d - g) <= int64_t(d - g) * (b - h);
}
