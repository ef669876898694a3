#include "app/Formes.h"

#include "accessory/AboutU.h"
#include "accessory/Plume.h"
#include "accessory/SplashU.h"
#include "accessory/Tipu.h"
#include "app/Mainu.h"
#include "modules/balle/Balleu.h"
#include "modules/bloc/Blocu.h"
#include "modules/chute/Chuteu.h"
#include "modules/disque/Disqueu.h"
#include "modules/roue/Roueu.h"
#include "settings/CouleurU.h"
#include "settings/Optionu.h"
#include "settings/Settings.h"

void CreeFormes()
{
    MainF = new TMainF;  // reads the settings before any other window exists
    SplashF = new TSplashF;
    OptionF = new TOptionF;
    CouleurF = new TCouleurF;
    ChuteF = new TChuteF;
    BlocF = new TBlocF;
    if (Settings.SplashFlag) {
        // Painted now, while the remaining windows are being created.
        SplashF->show();
        SplashF->AfficheMaintenant();
    }
    RoueF = new TRoueF;
    TipF = new TTipF;
    AboutF = new TAboutF;
    PlumeF = new TPlumeF;
    BalleF = new TBalleF;
    DisqueF = new TDisqueF;
    // The one place where a module window meets the home window.
    for (TModuleF* module : Modules())
        QObject::connect(module, &TModuleF::Ferme, MainF, &QWidget::show);
    // The options reach the home window's pattern and every module window open.
    QObject::connect(OptionF, &TOptionF::OptionsAppliquees, MainF, [] { MainF->centralWidget()->repaint(); });
    for (TModuleF* module : Modules()) {
        QObject::connect(OptionF, &TOptionF::OptionsAppliquees, module, &TModuleF::Recolore);
        QObject::connect(OptionF, &TOptionF::CouleurChangee, module, &TModuleF::Recolore);
    }
}

std::array<TModuleF*, 5> Modules()
{
    return {RoueF, BalleF, DisqueF, ChuteF, BlocF};
}

namespace {
template <typename T>
void Detruit(T*& forme)
{
    delete forme;
    forme = nullptr;
}
}  // namespace

void DetruitFormes()
{
    Detruit(DisqueF);
    Detruit(BalleF);
    Detruit(PlumeF);
    Detruit(AboutF);
    Detruit(TipF);
    Detruit(RoueF);
    Detruit(BlocF);
    Detruit(ChuteF);
    Detruit(CouleurF);
    Detruit(OptionF);
    Detruit(SplashF);
    Detruit(MainF);
}
