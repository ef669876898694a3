/*
 * Walks the tips as a ring: an index goes through Valide before any step or numbering.
 */
#include "accessory/Astuces.h"

int16_t TAstuces::Valide(int16_t index) const
{
    return index >= 0 && index < Nombre() ? index : 0;
}

int16_t TAstuces::Suivante(int16_t index) const
{
    const int suivante = Valide(index) + 1;
    return static_cast<int16_t>(suivante >= Nombre() ? 0 : suivante);
}

int16_t TAstuces::Precedente(int16_t index) const
{
    const int precedente = Valide(index) - 1;
    // With 18 tips, 0 steps back to 17; an empty list gives 0, not -1.
    return static_cast<int16_t>(precedente < 0 ? (Nombre() > 0 ? Nombre() - 1 : 0) : precedente);
}

std::string TAstuces::Numero(int16_t index) const
{
    if (Liste.empty())
        return {};
    return "Astuce n° " + std::to_string(Valide(index) + 1) + " sur " + std::to_string(Nombre());
}
