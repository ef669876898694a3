#include "app/Formes.h"

#include <iterator>
#include <stdexcept>
#include <vector>

#include "accessory/AboutU.h"
#include "accessory/Plume.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Mainu.h"
#include "app/Modules.h"
#include "app/Reference.h"
#include "modules/framework/ModuleF.h"
#include "settings/CouleurU.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

namespace {
// The options reach every module window.
void RelieCouleurs(TOptionF* options, TModuleF* module)
{
    QObject::connect(options, &TOptionF::OptionsAppliquees, module, &TModuleF::Recolore);
    QObject::connect(options, &TOptionF::CouleurChangee, module, &TModuleF::Recolore);
}

// Each dialog stays with the window that opens it, minimised with it.
template <auto& Ouvreur>
void OuvertPar(TDialogue* dialogue)
{
    dialogue->DefinitOuvreur(Ouvreur);
}

void RaccordeOptions(TOptionF* options)
{
    options->DefinitOuvreur(MainF);
    // The options reach the home window's pattern and every module window open.
    QObject::connect(options, &TOptionF::OptionsAppliquees, MainF, [] { MainF->centralWidget()->repaint(); });
    for (const TModule& m : Modules())
        if (TModuleF* module = m.Existante())
            RelieCouleurs(options, module);
}

struct TForme {
    int Rang = 0;
    void (*Arme)(bool) = nullptr;
    void (*Detruit)() = nullptr;
};

template <auto& Reference, auto Raccord = SansRaccord>
constexpr TForme Forme(int rang)
{
    return {rang, ArmeForme<Reference, Raccord>, DetruitForme<Reference>};
}

// The windows that are neither the home window nor modules, at their ranks.
constexpr TForme Autres[] = {
    Forme<SplashF>(2),
    Forme<OptionF, RaccordeOptions>(3),
    Forme<CouleurF, OuvertPar<OptionF>>(4),
    Forme<TipF, OuvertPar<MainF>>(8),
    Forme<AboutF, OuvertPar<MainF>>(9),
    Forme<PlumeF, OuvertPar<AboutF>>(10),
};

// Every window after the home window at its rank; a rank given twice or left out stops the start at once.
std::vector<TForme> Ordre()
{
    std::vector<TForme> ordre(std::size(Autres) + Modules().size());
    auto place = [&ordre](const TForme& f) {
        TForme& cellule = ordre.at(static_cast<std::size_t>(f.Rang - 2));
        if (cellule.Arme)
            throw std::logic_error("deux fenêtres au même rang de création");
        cellule = f;
    };
    for (const TForme& f : Autres)
        place(f);
    for (const TModule& m : Modules())
        place({m.Rang, m.Arme, m.Detruit});
    return ordre;
}
}  // namespace

void RaccordeModule(TModuleF* module)
{
    QObject::connect(module, &TModuleF::Ferme, MainF, &QWidget::show);
    if (TOptionF* options = OptionF.Existante())
        RelieCouleurs(options, module);
    MainF->PlaceFenetre(module);
}

void CreeFormes()
{
    const std::vector<TForme> ordre = Ordre();
    DefinitFenetresMemorisees(SectionsMemorisees());
    // Reads the settings before any other window exists.
    new TMainF;
    for (const TForme& f : ordre)
        f.Arme(true);
    if (Settings.SplashFlag) {
        SplashF->show();
        SplashF->AfficheMaintenant();
    }
}

void DetruitFormes()
{
    const std::vector<TForme> ordre = Ordre();
    for (auto f = ordre.rbegin(); f != ordre.rend(); ++f) {
        f->Detruit();
        f->Arme(false);
    }
    delete MainF;
    MainF = nullptr;
}
