#pragma once
// The tips of the day and the walk through them, without a screen.
#include <cstdint>
#include <string>
#include <vector>

struct TAstuces {
    std::vector<std::string> Liste;  // one paragraph a tip, UTF-8

    int16_t Nombre() const { return static_cast<int16_t>(Liste.size()); }
    // An index the list does not hold (a hand-edited settings file, a shorter
    // list) reads as the first tip.
    int16_t Valide(int16_t index) const;
    // Past the last tip comes the first, before the first the last.
    int16_t Suivante(int16_t index) const;
    int16_t Precedente(int16_t index) const;
    // "Astuce n° 1 sur 18"
    std::string Numero(int16_t index) const;
};
