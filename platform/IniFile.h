#pragma once
// Settings file of the INI kind, read and written by the program itself.
// Sections and keys keep the order of the file; new ones go at the end of
// their section (new sections at the end of the file); lines that are not
// ours (comments, keys of other programs) and a UTF-8 byte-order mark at the
// start survive a save. Names compare without regard to case, as the
// desktop's own settings functions did.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Ecriture.h"

// The integer a settings value denotes: optional sign and decimal digits, or
// "0x" (or "0X") and hexadecimal digits, up to 32 bits read as a two's-complement
// value, without a sign; blanks around it ignored. Anything else, or a decimal
// number outside 32 bits, is no number.
std::optional<int32_t> LitEntier(std::string_view texte);

// A real settings file is a few kilobytes: a larger one is damaged, and is
// neither read nor written over.
inline constexpr std::size_t TailleMaxIni = 1 << 20;

// What the reading found at the file's name.
enum class TEtatFichier : uint8_t {
    Absent,     // nothing: the file is empty
    Lu,         // read whole
    Lien,       // a link not followed (TLiens::Jamais): empty; a save replaces the link
    Etranger,   // another account's link (TLiens::DuProprietaire): empty, never written
    Illisible,  // there, but not a plain file that can be read: empty, never written
    TropGrand,  // more than TailleMaxIni bytes, or more than memory holds: empty, never written
};

class TIniFile {
public:
    // Loads the file when it can; anything else leaves it empty, and Etat() says why.
    explicit TIniFile(std::string chemin, TLiens liens = TLiens::Suivis);

    const std::string& FileName() const { return chemin_; }
    TEtatFichier Etat() const { return etat_; }

    int32_t ReadInteger(std::string_view section, std::string_view cle, int32_t defaut) const;
    // Any non-zero number is true; no number gives the default.
    bool ReadBool(std::string_view section, std::string_view cle, bool defaut) const;
    std::optional<std::string> ReadString(std::string_view section, std::string_view cle) const;

    void WriteInteger(std::string_view section, std::string_view cle, int32_t valeur);
    void WriteBool(std::string_view section, std::string_view cle, bool valeur);  // "1" or "0"
    void WriteString(std::string_view section, std::string_view cle, std::string_view valeur);

    // Saves through the program's writer (Ecriture.h): on any failure the
    // old file stays whole and EEcriture is thrown, with the reason. In a folder
    // the user cannot write, a writable file is rewritten in place instead.
    // A file that was there and could not be read (Etranger, Illisible,
    // TropGrand) is refused: its lines would be lost.
    void UpdateFile() const;

    // The text UpdateFile would write (CRLF line ends).
    std::string Texte() const;

private:
    struct Ligne {
        std::string texte;  // the raw line, kept for lines that are not key=value
        std::string cle;    // empty for raw lines
        std::string valeur;
    };
    struct Section {
        std::string nom;  // empty: the lines before the first header
        bool valide = true;  // false for a header without its closing bracket
        std::vector<Ligne> lignes;
        std::string entete;  // the header line as read; empty before the first header
    };
    const Section* TrouveSection(std::string_view section) const;
    const Ligne* Trouve(std::string_view section, std::string_view cle) const;

    void Charge(std::string_view octets);

    std::string chemin_;
    TLiens liens_;
    TEtatFichier etat_ = TEtatFichier::Absent;
    std::vector<Section> sections_;
    bool marqueUtf8_ = false;  // the file began with a UTF-8 byte-order mark
};
