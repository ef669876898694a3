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
constexpr TModule Module(const TDescriptionModule& description, const TDessinModule& dessin)
{
    return {.Description = &description,
            .Dessin = &dessin,
            .Forme = Forme<Reference>,
            .Existante = Existante<Reference>,
            .Arme = ArmeForme<Reference, RaccordeModule>,
            .Detruit = DetruitForme<Reference>};
}

// A module of the menu and the launcher list.
template <auto& Reference>
constexpr TModule Module(const TDescriptionModule& description, const TDessinModule& dessin, const char* texteItem,
                         TLigneLanceur ligne, TAcces acces = TAcces::Lanceur)
{
    TModule m = Module<Reference>(description, dessin);
    m.Acces = acces;
    m.TexteItem = texteItem;
    m.Ligne = ligne;
    return m;
}

// A new row goes after the free fall's: the remembered sections follow this
// order, and the settings file's designed ones end with ChuteF.
constexpr TModule Table[] = {
    Module<RoueF>(DescriptionRoue, DessinRoue, "&Roue de bicyclette", {1, 16, " Roue de bicyclette "}),
    Module<BalleF>(DescriptionBalle, DessinBalle, "&Mouvement d'un projectile", {2, 40, " Mouvement d'un projectile "}),
    Module<DisqueF>(DescriptionDisque, DessinDisque, "&Disque en rotation", {3, 64, " Disque en rotation "}),
    Module<ChuteF>(DescriptionChute, DessinChute, "&Chute d'une bille", {4, 88, " Chute libre d'une bille "}),
    // The slope keeps its hidden button too, and opens beside the home window.
    Module<BlocF>(DescriptionBloc, DessinBloc, "Mobile &glissant sur une pente",
                  {7, 112, " Mobile glissant sur une pente "}, TAcces::LanceurACote),
};
}  // namespace

std::span<const TModule> Modules()
{
    return Table;
}

std::vector<const TModule*> ModulesAuLanceur()
{
    std::vector<const TModule*> modules;
    for (const TModule& m : Table)
        if (m.Acces != TAcces::BoutonCache)
            modules.push_back(&m);
    return modules;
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
    // Asking Existante rather than Forme keeps a search from building windows. A module not built
    // yet gives null, so without the test on fenetre a null argument would match its row.
    for (const TModule& m : Table)
        if (fenetre && m.Existante() == fenetre)
            return &m;
    return nullptr;
}
