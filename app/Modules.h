#pragma once
// The simulation windows as the rest of the program meets them, one row each:
// what the form set creates, what the home window offers and remembers, and
// how the tests open them.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QWidget;
class TLabel;
class TMainF;
class TModuleF;
struct TDescriptionModule;

// A line of the home window's launcher list: the label l<n> and its bullet b<n>.
struct TLigneLanceur {
    TLabel* TMainF::*Label = nullptr;
    QLabel* TMainF::*Puce = nullptr;
    const char* Numero = nullptr;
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
    TModuleF* (*Forme)() = nullptr;  // the form reference, built on first use; null outside CreeFormes … DetruitFormes
    TModuleF* (*Existante)() = nullptr;  // the window if it is built, without building it
    void (*Arme)(bool) = nullptr;  // from CreeFormes on, built on first use
    void (*Detruit)() = nullptr;
    // Place in the form set's order (destroyed last first), the home window being 1. Not
    // the table's: that order mixes the modules with the other windows (app/Formes.h).
    int Rang = 0;
    TAcces Acces = TAcces::BoutonCache;
    // With a launcher line: the menu item, which shares the line's number, and its text.
    QAction* TMainF::*Item = nullptr;
    const char* TexteItem = nullptr;
    TLigneLanceur Ligne = {};
};

// In the order of the home window's menu and launcher list.
std::span<const TModule> Modules();
// The row of a module window; null for any other window (a module not built yet is none).
const TModule* ModuleDe(const QWidget* fenetre);
// The sections of the windows the settings remember, in the file's order: the
// home window's, then the modules' that have one, in the table's order.
std::vector<std::string> SectionsMemorisees();
