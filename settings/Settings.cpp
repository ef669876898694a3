/*
 * Keeps the program's options in one global record and carries them to and from an INI file. A
 * constant table gives the options' sections, keys, fields, defaults and limits; defaults, reading
 * and writing all walk it, while window places go through a second, smaller table. The folders
 * come first, by InitChemins, then the window sections, by DefinitFenetresMemorisees, and only
 * then LitOptions with an empty prefix, which also starts the count of minutes of use. An empty
 * prefix stands for the user's own file, another one for an import or export.
 */
#include "settings/Settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/Entiers.h"
#include "platform/IniFile.h"

// LitOptions, EcritOptions, CheminOptions and CompteMinutes work on this record directly;
// ValeurOption, DonneOption and PlacesAutreTaille take whichever record they are given.
TSettings Settings;

namespace {

// Held inside a function so that it exists at the first call, even one made while other globals
// are being built. Empty, it leaves Maintenant on the system clock.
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

using enum TGenre;
using enum TPortee;

// After the windows' places.
constexpr TCleOption Table[] = {
    {"General", "TipFlag", &TSettings::TipFlag, 1, Booleen},
    {"General", "MotifFlag", &TSettings::MotifFlag, 1, Booleen},
    {"General", "HintFlag", &TSettings::HintFlag, 1, Booleen},
    {"General", "TipIndex", &TSettings::TipIndex, 0, Entier16},
    // A shorter interval would keep the timer busy, a negative one would stop it:
    // 50 ms is the fastest rate the list offers.
    {"General", "Ips", &TSettings::Ips, 100, Entier16, Partout, 50, INT32_MAX, true},
    {"General", "SplashFlag", &TSettings::SplashFlag, 1, Booleen},
    {"General", "LockFlag", &TSettings::LockFlag, 0, Booleen},
    // An import from another computer must not bring that computer's hours of use.
    {"General", "Minutes", &TSettings::Minutes, 0, Entier32, Local},
    // Only the sizes offered: Qt would take any factor, the dialog could not show it.
    {"General", "Affichage", &TSettings::Affichage, TaillesAffichage[0], Entier32, Partout, INT32_MIN, INT32_MAX,
     false, TaillesAffichage},
    {"Couleurs", "clFond", &TSettings::clFond, CouleursDefaut::Fond, Couleur},
    {"Couleurs", "clTraceA", &TSettings::clTraceA, CouleursDefaut::TraceA, Couleur},
    {"Couleurs", "clTraceB", &TSettings::clTraceB, CouleursDefaut::TraceB, Couleur},
    {"Couleurs", "clTraceC", &TSettings::clTraceC, CouleursDefaut::TraceC, Couleur},
    {"Couleurs", "clObjet", &TSettings::clObjet, CouleursDefaut::Objet, Couleur},
    {"Couleurs", "clContour", &TSettings::clContour, CouleursDefaut::Contour, Couleur},
    {"Couleurs", "clTexte", &TSettings::clTexte, CouleursDefaut::Texte, Couleur},
    {"Couleurs", "clCadre", &TSettings::clCadre, CouleursDefaut::Cadre, Couleur},
    {"Couleurs", "clCurseur", &TSettings::clCurseur, CouleursDefaut::Curseur, Couleur, LectureSeule},
    // Below 1 cm the ruler's scale would be zero, above 200 m the fall would
    // outgrow its table of positions.
    {"Modules", "HauteurUm", &TSettings::HauteurUm, 1200000, Entier32, Partout, 10000, 200000000},
};

// The kind must name the field's own type.
constexpr bool Coherente(const TCleOption& o)
{
    // std::visit follows the field's type but DansBornes follows the kind, so a mismatch would run
    // unnoticed: a 32-bit field marked Entier16 would lose its upper half at each read.
    switch (o.Genre) {
    case Entier16: return o.Cle && std::holds_alternative<int16_t TSettings::*>(o.Champ);
    case Entier32:
    case Couleur: return o.Cle && std::holds_alternative<int32_t TSettings::*>(o.Champ);
    case Booleen: return o.Cle && (o.Defaut == 0 || o.Defaut == 1) &&
                         std::holds_alternative<bool TSettings::*>(o.Champ);
    }
    // A kind added to the enumeration without a case here ends up false, and the assertion below
    // stops the build.
    return false;
}
// DansBornes falls back on the default without testing it, so the default itself has to pass the
// range and, where there is one, the list of values.
constexpr bool DefautDansBornes(const TCleOption& o)
{
    return o.Min <= o.Defaut && o.Defaut <= o.Max &&
           (o.Valeurs.empty() || std::ranges::find(o.Valeurs, o.Defaut) != o.Valeurs.end());
}
static_assert(std::ranges::all_of(Table, DefautDansBornes));
static_assert(std::ranges::all_of(Table, Coherente));

// clCurseur is read from the file but left out here: it is neither offered as an editable colour
// nor written back.
constexpr bool EstCouleurEditee(const TCleOption& o) { return o.Genre == Couleur && o.Portee != LectureSeule; }

// The sections the program named, and their view for the callers.
struct TFenetres {
    // The views point into these strings: changing Noms without rebuilding Vues would leave them
    // dangling.
    std::vector<std::string> Noms;
    std::vector<TFenetreMemorisee> Vues;
};

TFenetres& Fenetres()
{
    static TFenetres fenetres;
    return fenetres;
}

// Built at compile time, in the table's order. The same predicate sizes the array and fills it, so
// the index ends exactly at its size; std::get cannot fail, as Coherente ties the kind Couleur to
// an int32_t field.
constexpr auto Couleurs = [] {
    std::array<TCouleurOption, std::ranges::count_if(Table, EstCouleurEditee)> c{};
    std::size_t i = 0;
    for (const TCleOption& o : Table)
        if (EstCouleurEditee(o))
            c[i++] = {o.Cle, std::get<int32_t TSettings::*>(o.Champ), o.Defaut};
    return c;
}();

// The five keys of a window's section.
struct TClePlacement {
    const char* cle;
    std::variant<int16_t TPlacement::*, bool TPlacement::*> champ;
    int32_t defaut;
    int32_t siMaxi;  // written instead of the field for a maximised window
};

// A maximised window is saved as X=0, Y=0, W=-1, H=-1, Maxis=1. AppliquePlacement takes a width or
// height not above 0 as "keep the designed size", so the -1 never becomes a real size.
constexpr TClePlacement ClesPlacement[] = {
    {"X", &TPlacement::X, 1, 0},
    {"Y", &TPlacement::Y, 1, 0},
    {"W", &TPlacement::W, 510, -1},
    {"H", &TPlacement::H, 400, -1},
    {"Maxis", &TPlacement::Maxis, 0, 1},
};

// The field's type picks the overload, which lets one visiting lambda store into any of them. Any
// non-zero number sets a flag: Maxis=5 reads as maximised.
void Range(int16_t& champ, int32_t v) { champ = Bas16(v); }
void Range(int32_t& champ, int32_t v) { champ = v; }
void Range(bool& champ, int32_t v) { champ = v != 0; }

int32_t Valeur(int16_t champ) { return champ; }
int32_t Valeur(int32_t champ) { return champ; }
int32_t Valeur(bool champ) { return champ ? 1 : 0; }

// Walks the same table as LitPlacement, so a window without a section in the file and a default
// record agree: 510 by 400 at 1, 1.
TPlacement PlacementParDefaut()
{
    TPlacement p;
    for (const TClePlacement& k : ClesPlacement)
        std::visit([&](auto champ) { Range(p.*champ, k.defaut); }, k.champ);
    return p;
}

// A number read into a key's field: cut to the field's width, then kept within its range.
int32_t DansBornes(const TCleOption& o, int32_t lu)
{
    // The cut comes before the range test: 40000 read for Ips becomes -25536, which is then raised
    // to 50.
    const int32_t v = o.Genre == Entier16 ? Bas16(lu) : lu;
    // With a list, Min and Max are not consulted, and a value outside it gives the default, not
    // the nearest one offered.
    if (!o.Valeurs.empty())
        return std::ranges::find(o.Valeurs, v) != o.Valeurs.end() ? v : o.Defaut;
    if (v >= o.Min && v <= o.Max)
        return v;
    // Ips has Borne set, so 20 becomes 50, the nearest limit; a key without it goes back to its
    // default instead.
    return o.Borne ? std::clamp(v, o.Min, o.Max) : o.Defaut;
}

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

// Passing an empty function brings the system clock back.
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
    // A day count with its fraction: noon on 1970-01-01 gives 25569.5.
    return jours.count() + JoursAvant1970;
}

void DefinitRacineLecteur(std::function<std::string(char)> racine)
{
    Racine() = std::move(racine);
}

// Without a function set, the empty result makes DansDossier return the bare file name.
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
    // Joined as it stands, with no separator added: a prefix meant as a folder must end with its
    // own.
    return prefixe + NomFichierOptions;
}

namespace {
// One body for both versions of Place: the parameter is deduced const or not, and the returned
// reference follows. The lookup adds nothing to the map, and an unknown section throws.
template <typename TPlaces>
auto& PlaceDe(TPlaces& places, std::string_view section)
{
    if (const auto p = places.find(section); p != places.end())
        return p->second;
    throw std::out_of_range("pas de fenêtre mémorisée " + std::string(section));
}
}  // namespace

TPlacement& TSettings::Place(std::string_view section)
{
    return PlaceDe(Places, section);
}

const TPlacement& TSettings::Place(std::string_view section) const
{
    return PlaceDe(Places, section);
}

std::span<const TCleOption> ClesOptions()
{
    return Table;
}

int32_t ValeurOption(const TCleOption& cle, const TSettings& s)
{
    return std::visit([&](auto champ) { return Valeur(s.*champ); }, cle.Champ);
}

// Applies no limits, only the conversion to the field's type; LitOptions passes what it reads
// through DansBornes first.
void DonneOption(const TCleOption& cle, TSettings& s, int32_t valeur)
{
    std::visit([&](auto champ) { Range(s.*champ, valeur); }, cle.Champ);
}

// Leaves Settings untouched, so one option can be known before the full read. It takes a folder,
// not a prefix, and the key must match the table's case; an unknown one throws.
int32_t LitOptionSeule(const std::string& dossier, std::string_view cle)
{
    const auto o = std::ranges::find_if(Table, [&](const TCleOption& t) { return cle == t.Cle; });
    if (o == std::end(Table))
        throw std::invalid_argument("pas d'option " + std::string(cle));
    // As LitOptions takes the user's file: a file it cannot take reads empty.
    const TIniFile ini(DansDossier(dossier), TLiens::DuProprietaire);
    return DansBornes(*o, ini.ReadInteger(o->Section, o->Cle, o->Defaut));
}

// Only places and table options are filled in; folders, title and counting start stay as TSettings
// creates them.
TSettings OptionsParDefaut()
{
    TSettings s;
    for (const TFenetreMemorisee& f : FenetresMemorisees())
        s.Places[f.Section] = PlacementParDefaut();
    for (const TCleOption& o : Table)
        DonneOption(o, s, o.Defaut);
    return s;
}

void DefinitFenetresMemorisees(const std::vector<std::string>& sections)
{
    // The file's sections are named regardless of case.
    const auto egales = [](std::string_view a, std::string_view b) {
        // Taken as unsigned char because std::tolower is undefined for negative values, which
        // accented letters may give as plain char.
        return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
            return std::tolower(x) == std::tolower(y);
        });
    };
    for (auto s = sections.begin(); s != sections.end(); ++s) {
        // A name is compared with those before it, then with the table's own sections: "general"
        // is refused, since a window's keys would mix with the options there.
        const bool prise = std::any_of(sections.begin(), s, [&](const std::string& t) { return egales(t, *s); }) ||
                           std::ranges::any_of(Table, [&](const TCleOption& o) { return egales(o.Section, *s); });
        if (s->empty() || prise)
            throw std::invalid_argument("section de fenêtre impossible : « " + *s + " »");
    }
    // Reached once the whole list has passed, so a refused list leaves the former one in place.
    TFenetres& f = Fenetres();
    f.Noms = sections;
    f.Vues.clear();
    for (const std::string& nom : f.Noms)
        f.Vues.push_back({nom.c_str()});
}

// The span holds until the next call to DefinitFenetresMemorisees, which rebuilds what it views.
std::span<const TFenetreMemorisee> FenetresMemorisees()
{
    return Fenetres().Vues;
}

std::span<const TCouleurOption> CouleursOptions()
{
    return Couleurs;
}

void PlacesAutreTaille(TSettings& s, int32_t de, int32_t vers)
{
    if (de <= 0 || vers <= 0)
        return;
    // Keeps a place at the same spot when the display size changes: X=300 going from 100 to 150
    // becomes 200. A negative value means "as designed" to AppliquePlacement and stays so; widths
    // and heights are not converted.
    const auto convertit = [&](int16_t& v) {
        if (v >= 0)
            v = Bas16(Arrondi(static_cast<long double>(v) * de / vers));
    };
    for (auto& [section, p] : s.Places) {
        convertit(p.X);
        convertit(p.Y);
    }
}

// No limits are applied here: AppliquePlacement deals with unusable values when the window is
// placed.
void LitPlacement(const TIniFile& ini, const char* section, TPlacement& p)
{
    for (const TClePlacement& k : ClesPlacement)
        std::visit([&](auto champ) { Range(p.*champ, ini.ReadInteger(section, k.cle, k.defaut)); }, k.champ);
}

void EcritPlacement(TIniFile& ini, const char* section, const TPlacement& p)
{
    // A maximised window's own size is not kept: it comes back maximised.
    for (const TClePlacement& k : ClesPlacement) {
        const int32_t v = std::visit([&](auto champ) { return Valeur(p.*champ); }, k.champ);
        ini.WriteInteger(section, k.cle, p.Maxis ? k.siMaxi : v);
    }
}

TEtatFichier LitOptions(const std::string& prefixe)
{
    const bool local = prefixe.empty();
    const TIniFile ini(CheminOptions(prefixe), local ? TLiens::DuProprietaire : TLiens::Jamais);
    const TEtatFichier etat = ini.Etat();
    // A user's file that exists but could not be read is marked, so that EcritOptions does not
    // replace it with defaults. A failed import returns before anything in Settings has changed.
    if (local)
        Settings.FichierIntouchable = etat != TEtatFichier::Lu && etat != TEtatFichier::Absent;
    else if (etat != TEtatFichier::Lu)
        return etat;
    for (const TFenetreMemorisee& f : FenetresMemorisees())
        LitPlacement(ini, f.Section, Settings.Places[f.Section]);
    for (const TCleOption& o : Table) {
        if (o.Portee == Local && !local)
            continue;
        DonneOption(o, Settings, DansBornes(o, ini.ReadInteger(o.Section, o.Cle, o.Defaut)));
    }
    // Counting starts from the user's own read; an import leaves the count running.
    if (local)
        Settings.DebutCompte = Maintenant();
    return etat;
}

void EcritOptions(const std::string& prefixe)
{
    const bool local = prefixe.empty();
    // Before the early return below, so the minutes in memory are current even when the file is
    // left alone.
    if (local)
        CompteMinutes();
    if (local && Settings.FichierIntouchable)
        return;
    TIniFile ini(CheminOptions(prefixe), local ? TLiens::DuProprietaire : TLiens::Jamais);
    for (const TFenetreMemorisee& f : FenetresMemorisees()) {
        // Looked up with find, so that saving adds no entry to Places.
        const auto p = Settings.Places.find(f.Section);
        EcritPlacement(ini, f.Section, p != Settings.Places.end() ? p->second : TPlacement{});
    }
    for (const TCleOption& o : Table) {
        if (o.Portee == LectureSeule || (o.Portee == Local && !local))
            continue;
        ini.WriteInteger(o.Section, o.Cle, ValeurOption(o, Settings));
    }
    ini.UpdateFile();
}

void CompteMinutes()
{
    const double maintenant = Maintenant();
    double ecoule = maintenant - Settings.DebutCompte;
    // Moved forward at each call, so a stretch of time is counted once however often this runs.
    Settings.DebutCompte = maintenant;
    // The clock set back counts nothing (NaN neither).
    if (!(ecoule >= 0))
        ecoule = 0;
    // Days to minutes: 0.0625 day gives 90.
    const double minutes = ecoule * 1440.0;
    // Added as unsigned numbers, because signed overflow would be undefined; here the total wraps.
    Settings.Minutes = static_cast<int32_t>(static_cast<uint32_t>(Settings.Minutes) +
                                            static_cast<uint32_t>(Arrondi(minutes)));
}

std::string DecodeTitre(const std::string& stocke)
{
    std::string titre;
    if (stocke.empty())
        return titre;
    // The first byte is not text: it sets the starting position in the key, so the title is one
    // byte shorter than what is stored.
    int k = static_cast<unsigned char>(stocke[0]);
    // 1 to 110 stay as they are, 0 gives 110, 111 gives 1 and 255 gives 35.
    k = (k + 109) % 110 + 1;  // into 1..110, so that no code reads outside the table
    for (std::size_t i = 1; i < stocke.size(); ++i) {
        const auto c = static_cast<unsigned char>(stocke[i]);
        // The difference is taken modulo 256: 5 less 10 gives 251.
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
        // The length is passed explicitly, so a zero byte would not end the string early.
        return std::string(reinterpret_cast<const char*>(octets), sizeof octets);
    }();
    return titre;
}

// Has to run before the user's file is read or written, since CheminOptions relies on RepWindows.
// One trailing separator is taken off the program's folder, so "/" becomes empty; RepWindows keeps
// its own, which DansDossier allows for.
void InitChemins(const std::string& repProgramme, const std::string& repWindows)
{
    Settings.RepProgramme = repProgramme;
    if (!Settings.RepProgramme.empty() &&
        (Settings.RepProgramme.back() == '/' || Settings.RepProgramme.back() == '\\'))
        Settings.RepProgramme.pop_back();
    Settings.RepWindows = repWindows;
    Settings.Titre = DecodeTitre(TitreStocke());
}
