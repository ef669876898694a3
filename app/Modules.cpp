#include "app/Modules.h"

#include "app/Formes.h"
#include "app/Mainu.h"
#include "app/Reference.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"

namespace {
template <auto& Reference>
TModuleF* Forme()
{
    return Reference;
}

template <auto& Reference>
TModuleF* Existante()
{
    return Reference.Existante();
}

// A module reached by the hidden button.
template <auto& Reference>
constexpr TModule Module(const TDescriptionModule& description, int rang)
{
    return {.Description = &description,
            .Forme = Forme<Reference>,
            .Existante = Existante<Reference>,
            .Arme = ArmeForme<Reference, RaccordeModule>,
            .Detruit = DetruitForme<Reference>,
            .Rang = rang};
}

// A module of the menu and the launcher list.
template <auto& Reference>
constexpr TModule Module(const TDescriptionModule& description, int rang, QAction* TMainF::*item,
                         const char* texteItem, TLigneLanceur ligne, TAcces acces = TAcces::Lanceur)
{
    TModule m = Module<Reference>(description, rang);
    m.Acces = acces;
    m.Item = item;
    m.TexteItem = texteItem;
    m.Ligne = ligne;
    return m;
}

using M = TMainF;

// A new row goes after the free fall's: the remembered sections follow this
// order, and the settings file's designed ones end with ChuteF.
constexpr TModule Table[] = {
    Module<RoueF>(DescriptionRoue, 7, &M::m1, "&Roue de bicyclette",
                  {&M::l1, &M::b1, "1", 16, " Roue de bicyclette "}),
    Module<BalleF>(DescriptionBalle, 11, &M::m2, "&Mouvement d'un projectile",
                   {&M::l2, &M::b2, "2", 40, " Mouvement d'un projectile "}),
    Module<DisqueF>(DescriptionDisque, 12, &M::m3, "&Disque en rotation",
                    {&M::l3, &M::b3, "3", 64, " Disque en rotation "}),
    Module<ChuteF>(DescriptionChute, 5, &M::m4, "&Chute d'une bille",
                   {&M::l4, &M::b4, "4", 88, " Chute libre d'une bille "}),
    // The slope keeps its hidden button too, and opens beside the home window.
    Module<BlocF>(DescriptionBloc, 6, &M::m7, "Mobile &glissant sur une pente",
                  {&M::l7, &M::b7, "7", 112, " Mobile glissant sur une pente "}, TAcces::LanceurACote),
};
}  // namespace

std::span<const TModule> Modules()
{
    return Table;
}

std::vector<std::string> SectionsMemorisees()
{
    std::vector<std::string> sections = {TMainF::Section};
    for (const TModule& m : Table)
        if (m.Description->Section)
            sections.emplace_back(m.Description->Section);
    return sections;
}

const TModule* ModuleDe(const QWidget* fenetre)
{
    for (const TModule& m : Table)
        if (fenetre && m.Existante() == fenetre)
            return &m;
    return nullptr;
}
