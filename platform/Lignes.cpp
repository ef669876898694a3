/*
 * Turns a text resource held in the Western code page into a list of UTF-8 strings. LitLignes cuts
 * the bytes into lines, and Cp1252VersUtf8 decodes each one it keeps, through the table for 0x80
 * to 0x9F and then AjouteUtf8. Cutting comes before decoding, so line ends, the end mark and the
 * length limit are all judged on single bytes.
 */
#include "platform/Lignes.h"

#include <cstdint>

namespace {

// 0x80 to 0x9F; 0 marks the five codes the code page leaves undefined.
constexpr char16_t Plage80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Three bytes are the longest form needed, as no code here goes past 0xFFFD: 0x20AC becomes E2 82
// AC.
void AjouteUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::string Cp1252VersUtf8(std::string_view octets)
{
    std::string s;
    s.reserve(octets.size() * 2);
    for (char o : octets) {
        const auto b = static_cast<unsigned char>(o);
        char32_t c = b;
        if (b >= 0x80 && b <= 0x9F)
            c = Plage80[b - 0x80] ? Plage80[b - 0x80] : char32_t{0xFFFD};
        AjouteUtf8(s, c);
    }
    return s;
}

std::vector<std::string> LitLignes(std::string_view octets)
{
    std::vector<std::string> lignes;
    std::size_t p = 0;
    while (p < octets.size()) {
        const std::size_t debut = p;
        while (p < octets.size() && octets[p] != '\r' && octets[p] != '\n')
            ++p;
        const std::string_view ligne = octets.substr(debut, p - debut);
        const bool terminee = p < octets.size();
        if (terminee) {
            // CR LF counts as one end; a lone CR or LF ends a line too.
            if (octets[p] == '\r' && p + 1 < octets.size() && octets[p + 1] == '\n')
                ++p;
            ++p;
        }
        if (ligne == "FIN")
            break;
        // Cut before decoding, so the limit counts source characters and no UTF-8 sequence is
        // split.
        lignes.push_back(Cp1252VersUtf8(ligne.substr(0, LongueurLigneMax)));
    }
    return lignes;
}
