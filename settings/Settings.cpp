#include "settings/Settings.h"

#include <array>
#include <chrono>
#include <utility>

#include "modules/framework/Echelle.h"
#include "platform/IniFile.h"

TSettings Settings;

namespace {

std::function<double()>& Horloge()
{
    static std::function<double()> horloge;
    return horloge;
}

std::function<std::string(char)>& Racine()
{
    static std::function<std::string(char)> racine;
    return racine;
}

// Days from 1899-12-30, the desktop's origin of dates, to 1970-01-01.
constexpr double JoursAvant1970 = 25569.0;

// Kept in the file as it was read, never written: only a hand edit changes it.
constexpr const char* CleCurseur = "clCurseur";

struct TCleCouleur {
    const char* cle;
    TColor TSettings::*champ;
    TColor defaut;
};

// The eight colours the dialogs edit, in the order of the file.
constexpr std::array<TCleCouleur, 8> Couleurs = {{
    {"clFond", &TSettings::clFond, CouleursDefaut::Fond},
    {"clTraceA", &TSettings::clTraceA, CouleursDefaut::TraceA},
    {"clTraceB", &TSettings::clTraceB, CouleursDefaut::TraceB},
    {"clTraceC", &TSettings::clTraceC, CouleursDefaut::TraceC},
    {"clObjet", &TSettings::clObjet, CouleursDefaut::Objet},
    {"clContour", &TSettings::clContour, CouleursDefaut::Contour},
    {"clTexte", &TSettings::clTexte, CouleursDefaut::Texte},
    {"clCadre", &TSettings::clCadre, CouleursDefaut::Cadre},
}};

struct TFenetre {
    const char* section;
    TPlacement TSettings::*champ;
};

constexpr std::array<TFenetre, 5> Fenetres = {{
    {"MainF", &TSettings::MainF},
    {"RoueF", &TSettings::RoueF},
    {"BalleF", &TSettings::BalleF},
    {"DisqueF", &TSettings::DisqueF},
    {"ChuteF", &TSettings::ChuteF},
}};

bool EstLecteur(const std::string& prefixe)
{
    if (prefixe.size() != 3 || prefixe[1] != ':' || prefixe[2] != '\\')
        return false;
    const char l = prefixe[0];
    return (l >= 'A' && l <= 'Z') || (l >= 'a' && l <= 'z');
}

// A folder without a name leaves the bare file name, which the current folder resolves.
std::string DansDossier(const std::string& dossier)
{
    if (dossier.empty())
        return NomFichierOptions;
    if (dossier.back() == '/')
        return dossier + NomFichierOptions;
    return dossier + "/" + NomFichierOptions;
}

// Key positions run from 1 to 110.
constexpr std::array<uint8_t, 110> CleTitre = {
    156, 210, 198, 87,  67,  208, 39,  94,  184, 194, 222, 95,  86,  5,   60,  180, 174, 78,  231,
    153, 32,  222, 13,  105, 92,  192, 77,  175, 155, 22,  47,  32,  8,   52,  84,  1,   61,  77,
    78,  212, 107, 103, 54,  210, 250, 119, 160, 176, 187, 170, 96,  106, 240, 249, 215, 254, 64,
    220, 182, 15,  242, 192, 147, 67,  95,  72,  97,  59,  214, 56,  137, 39,  240, 110, 176, 15,
    210, 222, 171, 219, 97,  8,   85,  210, 246, 239, 179, 133, 104, 93,  25,  171, 107, 235, 184,
    113, 85,  203, 226, 16,  30,  145, 155, 47,  176, 255, 16,  205, 170, 248,
};

}  // namespace

void DefinitHorloge(std::function<double()> horloge)
{
    Horloge() = std::move(horloge);
}

double Maintenant()
{
    if (Horloge())
        return Horloge()();
    // In UTC: a change to or from summer time is not an hour of use.
    const std::chrono::duration<double, std::ratio<86400>> jours =
        std::chrono::system_clock::now().time_since_epoch();
    return jours.count() + JoursAvant1970;
}

void DefinitRacineLecteur(std::function<std::string(char)> racine)
{
    Racine() = std::move(racine);
}

std::string RacineLecteur(char lettre)
{
    return Racine() ? Racine()(lettre) : std::string();
}

std::string CheminOptions(const std::string& prefixe)
{
    if (prefixe.empty())
        return DansDossier(Settings.RepWindows);
    if (EstLecteur(prefixe))
        return DansDossier(RacineLecteur(prefixe[0]));
    return prefixe + NomFichierOptions;
}

void LitPlacement(const TIniFile& ini, const char* section, TPlacement& p)
{
    p.X = Bas16(ini.ReadInteger(section, "X", 1));
    p.Y = Bas16(ini.ReadInteger(section, "Y", 1));
    p.W = Bas16(ini.ReadInteger(section, "W", 510));
    p.H = Bas16(ini.ReadInteger(section, "H", 400));
    p.Maxis = ini.ReadBool(section, "Maxis", false);
}

void EcritPlacement(TIniFile& ini, const char* section, const TPlacement& p)
{
    // A maximised window's own size is not kept: it comes back maximised.
    ini.WriteInteger(section, "X", p.Maxis ? 0 : p.X);
    ini.WriteInteger(section, "Y", p.Maxis ? 0 : p.Y);
    ini.WriteInteger(section, "W", p.Maxis ? -1 : p.W);
    ini.WriteInteger(section, "H", p.Maxis ? -1 : p.H);
    ini.WriteBool(section, "Maxis", p.Maxis);
}

void LitOptions(const std::string& prefixe)
{
    const TIniFile ini(CheminOptions(prefixe));
    TSettings& s = Settings;
    for (const TFenetre& f : Fenetres)
        LitPlacement(ini, f.section, s.*f.champ);

    s.TipFlag = ini.ReadBool("General", "TipFlag", true);
    s.MotifFlag = ini.ReadBool("General", "MotifFlag", true);
    s.HintFlag = ini.ReadBool("General", "HintFlag", true);
    s.TipIndex = Bas16(ini.ReadInteger("General", "TipIndex", 0));
    s.Ips = Bas16(ini.ReadInteger("General", "Ips", 100));
    s.SplashFlag = ini.ReadBool("General", "SplashFlag", true);
    s.LockFlag = ini.ReadBool("General", "LockFlag", false);
    // An import from another computer must not bring that computer's hours of use.
    if (prefixe.empty()) {
        s.Minutes = ini.ReadInteger("General", "Minutes", 0);
        s.DebutCompte = Maintenant();
    }

    for (const TCleCouleur& c : Couleurs)
        s.*c.champ = ini.ReadInteger("Couleurs", c.cle, c.defaut);
    s.clCurseur = ini.ReadInteger("Couleurs", CleCurseur, CouleursDefaut::Curseur);

    s.HauteurUm = ini.ReadInteger("Modules", "HauteurUm", 1200000);
}

void EcritOptions(const std::string& prefixe)
{
    TIniFile ini(CheminOptions(prefixe));
    TSettings& s = Settings;
    for (const TFenetre& f : Fenetres)
        EcritPlacement(ini, f.section, s.*f.champ);

    ini.WriteBool("General", "TipFlag", s.TipFlag);
    ini.WriteBool("General", "MotifFlag", s.MotifFlag);
    ini.WriteBool("General", "HintFlag", s.HintFlag);
    ini.WriteInteger("General", "TipIndex", s.TipIndex);
    ini.WriteInteger("General", "Ips", s.Ips);
    ini.WriteBool("General", "SplashFlag", s.SplashFlag);
    ini.WriteBool("General", "LockFlag", s.LockFlag);
    if (prefixe.empty()) {
        CompteMinutes();
        ini.WriteInteger("General", "Minutes", s.Minutes);
    }

    for (const TCleCouleur& c : Couleurs)
        ini.WriteInteger("Couleurs", c.cle, s.*c.champ);

    ini.WriteInteger("Modules", "HauteurUm", s.HauteurUm);
    ini.UpdateFile();
}

void CompteMinutes()
{
    const double maintenant = Maintenant();
    double ecoule = maintenant - Settings.DebutCompte;
    Settings.DebutCompte = maintenant;
    // The clock set back counts nothing (NaN neither).
    if (!(ecoule >= 0))
        ecoule = 0;
    const double minutes = ecoule * 1440.0;
    Settings.Minutes = static_cast<int32_t>(static_cast<uint32_t>(Settings.Minutes) +
                                            static_cast<uint32_t>(Arrondi(minutes)));
}

std::string DecodeTitre(const std::string& stocke)
{
    std::string titre;
    if (stocke.empty())
        return titre;
    int k = static_cast<unsigned char>(stocke[0]);
    k = (k + 109) % 110 + 1;  // into 1..110, so that no code reads outside the table
    for (std::size_t i = 1; i < stocke.size(); ++i) {
        const auto c = static_cast<unsigned char>(stocke[i]);
        titre.push_back(static_cast<char>(static_cast<uint8_t>(c - CleTitre[static_cast<std::size_t>(k - 1)])));
        k = k >= 110 ? 1 : k + 1;
    }
    return titre;
}

const std::string& TitreStocke()
{
    static const std::string titre = [] {
        constexpr uint8_t octets[20] = {97,  160, 52, 80,  127, 148, 246, 19,  79,  38,
                                        100, 130, 64, 19,  103, 10,  242, 247, 133, 115};
        return std::string(reinterpret_cast<const char*>(octets), sizeof octets);
    }();
    return titre;
}

void InitChemins(const std::string& repProgramme, const std::string& repWindows)
{
    Settings.RepProgramme = repProgramme;
    if (!Settings.RepProgramme.empty() &&
        (Settings.RepProgramme.back() == '/' || Settings.RepProgramme.back() == '\\'))
        Settings.RepProgramme.pop_back();
    Settings.RepWindows = repWindows;
    Settings.Titre = DecodeTitre(TitreStocke());
}
