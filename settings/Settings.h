#pragma once
// The program-wide record of preferences, its settings file and the usage clock.
#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Couleur.h"

class TIniFile;
enum class TEtatFichier : uint8_t;

struct TPlacement {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t W = 0;  // outer width, frame included
    int16_t H = 0;  // outer height
    bool Maxis = false;
};

struct TSettings {
    // The remembered windows' places by section (FenetresMemorisees), each
    // there once the file is read; an unknown section throws std::out_of_range.
    std::map<std::string, TPlacement, std::less<>> Places;
    TPlacement& Place(std::string_view section);
    const TPlacement& Place(std::string_view section) const;
    int16_t Ips = 0;
    std::string RepWindows;
    std::string RepProgramme;
    int16_t TipIndex = 0;
    bool TipFlag = false;
    bool MotifFlag = false;
    bool HintFlag = false;
    bool SplashFlag = false;
    bool LockFlag = false;
    int32_t HauteurUm = 0;
    std::string Titre;
    double DebutCompte = 0;  // days, as the clock below counts them
    // The user's file was found unreadable, too large or another account's
    // link: it is never written over, and the user was told.
    bool FichierIntouchable = false;
    int32_t Minutes = 0;
    int32_t Affichage = 0;  // the display size, in percent; Qt takes it at start-up only
    TColor clFond = 0, clTraceA = 0, clTraceB = 0, clTraceC = 0, clObjet = 0,
           clContour = 0, clTexte = 0, clCadre = 0, clCurseur = 0;
};

extern TSettings Settings;

inline constexpr const char* NomFichierOptions = "Kinovex.ini";

// The display sizes the options offer, in percent; the first is the default.
inline constexpr int32_t TaillesAffichage[] = {100, 125, 150, 200};

// Default colours, as stored.
namespace CouleursDefaut {
inline constexpr TColor Fond = 8421504, TraceA = 255, TraceB = 65280, TraceC = 16776960,
                        Objet = 0, Contour = 12632256, Texte = 0, Cadre = 16777215,
                        Curseur = 65535;
}

// What a key of the settings file holds, and so how it is read and written.
enum class TGenre : uint8_t {
    Entier16,   // keeps the low 16 bits of the number read
    Entier32,
    Booleen,    // written 1 or 0; any non-zero number reads as true
    Couleur,    // a TColor, written as a 32-bit integer
};

// Which files a key goes to.
enum class TPortee : uint8_t {
    Partout,       // the user's file, and the copy on a floppy
    Local,         // the user's file only: an import or an export leaves it alone
    LectureSeule,  // read, never written: only a hand edit changes it
};

using TChampOption = std::variant<int16_t TSettings::*, int32_t TSettings::*, bool TSettings::*>;

// One key of the settings file and the field it fills.
struct TCleOption {
    const char* Section = nullptr;
    const char* Cle = nullptr;
    TChampOption Champ;
    int32_t Defaut = 0;  // 0 or 1 for a Boolean
    TGenre Genre = TGenre::Entier32;
    TPortee Portee = TPortee::Partout;
    // The values a window can work with, compared once the field's width has cut
    // the number read; one outside them reads as the default, or as the nearest
    // bound when `Borne` says so.
    int32_t Min = INT32_MIN;
    int32_t Max = INT32_MAX;
    bool Borne = false;
    // When not empty, the only values taken; any other reads as the default.
    std::span<const int32_t> Valeurs{};
};

// Every key but the windows' places, in the order of a freshly written file,
// after those places: it drives the reading, the writing and the defaults.
std::span<const TCleOption> ClesOptions();

// A field as the file holds it (a Boolean is 0 or 1), and a value from the file
// into its field.
int32_t ValeurOption(const TCleOption& cle, const TSettings& s);
void DonneOption(const TCleOption& cle, TSettings& s, int32_t valeur);

// One key of the user's settings file in `dossier`, as LitOptions would give
// it, the rest unread: for what must be known before the program's windows
// can exist. An unknown key throws std::invalid_argument.
int32_t LitOptionSeule(const std::string& dossier, std::string_view cle);

// The record as a missing file leaves it: every key at its default. The
// program-wide record stays zero until LitOptions.
TSettings OptionsParDefaut();

// The windows whose place and size are remembered: one section of five keys
// (X, Y, W, H, Maxis) each, first in the file, in the order named. The program
// names them before it first reads the file: the home window, then the modules
// in the order of their table; this layer knows no window. The section is also
// the window's objectName. A name given twice, empty, or one of the other
// sections' throws std::invalid_argument; the sections named before stay.
struct TFenetreMemorisee {
    const char* Section = nullptr;  // valid until the next DefinitFenetresMemorisees
};
void DefinitFenetresMemorisees(const std::vector<std::string>& sections);
std::span<const TFenetreMemorisee> FenetresMemorisees();

// The eight colours the dialogs edit (not clCurseur), in the order of the file.
struct TCouleurOption {
    const char* Cle = nullptr;
    TColor TSettings::*Champ = nullptr;
    TColor Defaut = 0;
};
std::span<const TCouleurOption> CouleursOptions();

// The clock, in days (a date-time as the desktop counts it). Tests set their own;
// nullptr restores the system clock.
void DefinitHorloge(std::function<double()> horloge);
double Maintenant();

// Where a drive letter's root lies on this system (for the "A:\" prefix).
// Set by the platform layer; tests point it at a folder.
void DefinitRacineLecteur(std::function<std::string(char)> racine);
std::string RacineLecteur(char lettre);

// The settings file for a prefix: "" is the Windows directory, "A:\" the root of drive A.
std::string CheminOptions(const std::string& prefixe);

// The user's own file ("") follows only a link of the user's; a drive's file
// follows none. The record takes the user's file as far as it was read (the
// defaults for the rest), and a drive's file only when it was read whole.
// Gives what stood at the file's name.
TEtatFichier LitOptions(const std::string& prefixe);
// Throws EEcriture when the file cannot be written; the old file is left
// whole. A link on a drive is replaced by a new file, never followed. Writes
// nothing to the user's file when it is FichierIntouchable.
void EcritOptions(const std::string& prefixe);
// The windows' places for a run at `vers` % after one at `de` %: each window's
// top-left corner stays where it is on the screen, while its size, counted in
// the run's own units, grows with the display. A place below 0 means "as
// designed" and stays so.
void PlacesAutreTaille(TSettings& s, int32_t de, int32_t vers);
void LitPlacement(const TIniFile& ini, const char* section, TPlacement& p);
void EcritPlacement(TIniFile& ini, const char* section, const TPlacement& p);
void CompteMinutes();

std::string DecodeTitre(const std::string& stocke);
// The application title, as the program stores it: scrambled.
const std::string& TitreStocke();
// Fills RepProgramme (without a trailing separator), RepWindows and Titre.
void InitChemins(const std::string& repProgramme, const std::string& repWindows);
