#include "app/Formes.h"

#include <iterator>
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
    // Once the dialog's own loop has ended.
    QObject::connect(options, &TOptionF::RedemarrageDemande, MainF, &TMainF::Redemarre, Qt::QueuedConnection);
    for (const TModule& m : Modules())
        if (TModuleF* module = m.Existante())
            RelieCouleurs(options, module);
}

struct TForme {
    void (*Arme)(bool) = nullptr;
    void (*Detruit)() = nullptr;
};

template <auto& Reference, auto Raccord = SansRaccord>
constexpr TForme Forme()
{
    return {ArmeForme<Reference, Raccord>, DetruitForme<Reference>};
}

// The windows that are neither the home window nor modules. Destroyed in the
// reverse order: a dialog before the window it stays with.
constexpr TForme Autres[] = {
    Forme<SplashF>(),
    Forme<OptionF, RaccordeOptions>(),
    Forme<CouleurF, OuvertPar<OptionF>>(),
    Forme<TipF, OuvertPar<MainF>>(),
    Forme<AboutF, OuvertPar<MainF>>(),
    Forme<PlumeF, OuvertPar<AboutF>>(),
};

// Every window after the home window: the others, then the modules in the
// table's order. A module window knows no other window, so where the modules
// come does not matter to anyone.
std::vector<TForme> Ordre()
{
    std::vector<TForme> ordre(std::begin(Autres), std::end(Autres));
    for (const TModule& m : Modules())
        ordre.push_back({m.Arme, m.Detruit});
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
