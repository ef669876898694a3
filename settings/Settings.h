#pragma once
// The program-wide record of preferences, its settings file and the usage clock.
#include <cstdint>
#include <functional>
#include <string>

class TIniFile;

using TColor = int32_t;  // red + 256 × green + 65536 × blue; negative: system colour

struct TPlacement {
    int16_t X = 0;
    int16_t Y = 0;
    int16_t W = 0;  // outer width, frame included
    int16_t H = 0;  // outer height
    bool Maxis = false;
};

struct TSettings {
    TPlacement MainF, RoueF, BalleF, DisqueF, ChuteF;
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
    int32_t Minutes = 0;
    TColor clFond = 0, clTraceA = 0, clTraceB = 0, clTraceC = 0, clObjet = 0,
           clContour = 0, clTexte = 0, clCadre = 0, clCurseur = 0;
};

extern TSettings Settings;

inline constexpr const char* NomFichierOptions = "Kinovex.ini";

// Default colours, as stored.
namespace CouleursDefaut {
inline constexpr TColor Fond = 8421504, TraceA = 255, TraceB = 65280, TraceC = 16776960,
                        Objet = 0, Contour = 12632256, Texte = 0, Cadre = 16777215,
                        Curseur = 65535;
}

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

void LitOptions(const std::string& prefixe);
// Throws EEcritureIni when the file cannot be written; the old file is left whole.
void EcritOptions(const std::string& prefixe);
void LitPlacement(const TIniFile& ini, const char* section, TPlacement& p);
void EcritPlacement(TIniFile& ini, const char* section, const TPlacement& p);
void CompteMinutes();

std::string DecodeTitre(const std::string& stocke);
// The application title, as the program stores it: scrambled.
const std::string& TitreStocke();
// Fills RepProgramme (without a trailing separator), RepWindows and Titre.
void InitChemins(const std::string& repProgramme, const std::string& repWindows);
