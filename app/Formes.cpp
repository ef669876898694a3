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
struct TForme {
    int Rang = 0;
    void (*Cree)() = nullptr;
    void (*Detruit)() = nullptr;
};

template <auto& Reference>
constexpr TForme Forme(int rang)
{
    return {rang, CreeForme<Reference>, DetruitForme<Reference>};
}

// The windows that are not modules, at their places in the order of creation.
constexpr TForme Autres[] = {
    Forme<MainF>(1),  // reads the settings before any other window exists
    Forme<SplashF>(2), Forme<OptionF>(3), Forme<CouleurF>(4),
    Forme<TipF>(8),    Forme<AboutF>(9),  Forme<PlumeF>(10),
};

// Once this many windows exist the splash is shown, and painted while the others are created.
constexpr int AvantSplash = 6;

// Every window at its rank; a rank given twice or left out stops the start at once.
std::vector<TForme> Ordre()
{
    std::vector<TForme> ordre(std::size(Autres) + Modules().size());
    auto place = [&ordre](const TForme& f) {
        TForme& cellule = ordre.at(static_cast<std::size_t>(f.Rang - 1));
        if (cellule.Cree)
            throw std::logic_error("deux fenêtres au même rang de création");
        cellule = f;
    };
    for (const TForme& f : Autres)
        place(f);
    for (const TModule& m : Modules())
        place({m.Rang, m.Cree, m.Detruit});
    return ordre;
}
}  // namespace

void CreeFormes()
{
    for (const TForme& f : Ordre()) {
        f.Cree();
        if (f.Rang == AvantSplash && Settings.SplashFlag) {
            SplashF->show();
            SplashF->AfficheMaintenant();
        }
    }
    // Each dialog stays with the window that opens it, minimised with it.
    TipF->DefinitOuvreur(MainF);
    AboutF->DefinitOuvreur(MainF);
    PlumeF->DefinitOuvreur(AboutF);
    OptionF->DefinitOuvreur(MainF);
    CouleurF->DefinitOuvreur(OptionF);
    // The one place where a module window meets the home window.
    for (const TModule& m : Modules())
        QObject::connect(m.Forme(), &TModuleF::Ferme, MainF, &QWidget::show);
    // The options reach the home window's pattern and every module window open.
    QObject::connect(OptionF, &TOptionF::OptionsAppliquees, MainF, [] { MainF->centralWidget()->repaint(); });
    for (const TModule& m : Modules()) {
        QObject::connect(OptionF, &TOptionF::OptionsAppliquees, m.Forme(), &TModuleF::Recolore);
        QObject::connect(OptionF, &TOptionF::CouleurChangee, m.Forme(), &TModuleF::Recolore);
    }
}

void DetruitFormes()
{
    const auto ordre = Ordre();
    for (auto f = ordre.rbegin(); f != ordre.rend(); ++f)
        f->Detruit();
}
