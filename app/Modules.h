#pragma once
// The simulation windows as the rest of the program meets them, one row each:
// what the form set creates, what the home window offers and remembers, and
// how the tests open them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QWidget;
class TModuleF;
struct TDescriptionModule;
struct TDessinModule;

// A module's line of the home window's launcher list: the label l<n>, its bullet
// b<n> and its item m<n> of "&Utiliser". The modules' lines are the list's first
// eight, numbered 1 to 4 and 7 to 10 (5 and 6 are "Quitter" and "Aide"), from 16
// every 24 pixels; those no row takes are grey, " Non utilisé ".
struct TLigneLanceur {
    int Numero = 0;
    int Haut = 0;  // the bullet sits 5 pixels lower
    const char* Texte = nullptr;
};

// How the home window opens a module.
enum class TAcces : uint8_t {
    Lanceur,      // its item m<n> of "&Utiliser" and its launcher line: the home window hides meanwhile
    LanceurACote, // its item and line, and the hidden Button1: the module opens beside the home window
    BoutonCache,  // the hidden Button1 only, beside the home window
};

struct TModule {
    const TDescriptionModule* Description = nullptr;  // form name, caption, remembered section
    const TDessinModule* Dessin = nullptr;  // its picture drawn without the window
    TModuleF* (*Forme)() = nullptr;  // the form reference, built on first use; null outside CreeFormes … DetruitFormes
    TModuleF* (*Existante)() = nullptr;  // the window if it is built, without building it
    void (*Arme)(bool) = nullptr;  // from CreeFormes on, built on first use
    void (*Detruit)() = nullptr;
    TAcces Acces = TAcces::BoutonCache;
    // With a launcher line: the text of its menu item, which shares the line's number.
    const char* TexteItem = nullptr;
    TLigneLanceur Ligne = {};
};

// In the order of the home window's menu and launcher list, and of the form set's
// creation after its other windows (app/Formes.h).
std::span<const TModule> Modules();
// Those of the menu and the launcher list, in their order.
std::vector<const TModule*> ModulesAuLanceur();
// The row of a module window; null for any other window (a module not built yet is none).
const TModule* ModuleDe(const QWidget* fenetre);
// The sections of the windows the settings remember, in the file's order: the
// home window's, then the modules' that have one, in the table's order.
std::vector<std::string> SectionsMemorisees();
