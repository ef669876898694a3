/*
 * The tests fix how LitLignes turns raw bytes into a list of UTF-8 strings and how Cp1252VersUtf8
 * converts the bytes themselves. A list ends at a line that is exactly FIN or at the end of the
 * data, and each line is decoded and cut to 255 characters. Accented expected values are written
 * directly, so the compiler must treat this source as UTF-8.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Lignes.h"

using namespace std::string_literals;

namespace {

using V = std::vector<std::string>;

TEST(LitLignes, WhereTheListEnds)
{
    const struct {
        const char* nom;
        // A std::string can hold zero bytes, but the first row needs its s suffix: built from a
        // plain literal, it would end at the first zero.
        std::string octets;
        V attendu;
    } cas[] = {
        {"FIN closes the list", "Un\r\nDeux\r\nFIN\r\n\0\0\0"s, {"Un", "Deux"}},
        {"nothing after FIN is read", "Un\r\nFIN\r\nDeux\r\nFIN\r\n", {"Un"}},
        {"FIN without its line end", "Un\r\nFIN", {"Un"}},
        {"no FIN", "Un\r\nDeux\r\n", {"Un", "Deux"}},
        {"no FIN, last line unended", "Un\r\nDeux", {"Un", "Deux"}},
        {"an empty line is an entry", "Un\r\n\r\nDeux\r\nFIN\r\n", {"Un", "", "Deux"}},
        {"an empty last line", "Un\r\n\r\n", {"Un", ""}},
        {"lower case and blanks are not FIN", "fin\r\nFIN \r\n FIN\r\nFINI\r\nFIN\r\n",
         {"fin", "FIN ", " FIN", "FINI"}},
        {"bare line feeds", "Un\nDeux\nFIN\nTrois\n", {"Un", "Deux"}},
        {"nothing", "", {}},
        {"only FIN", "FIN\r\n", {}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LitLignes(c.octets), c.attendu) << c.nom;
}

TEST(LitLignes, ALongLineKeepsItsFirst255Characters)
{
    const std::string longue(300, 'a');
    // The 45 characters over the limit are dropped, not carried into an entry of their own, so
    // "Suite" comes second.
    EXPECT_EQ(LitLignes(longue + "\r\nSuite\r\nFIN\r\n"), (V{std::string(255, 'a'), "Suite"}));

    // The cut counts characters of the code page, not bytes of UTF-8.
    std::string e;
    // Each é takes two bytes in UTF-8, so the expected entry is 510 bytes long.
    for (int i = 0; i < 255; ++i)
        e += "é";
    EXPECT_EQ(LitLignes(std::string(300, '\xE9') + "\r\nFIN\r\n"), V{e});
}

TEST(LitLignes, DecodesTheWesternCodePage)
{
    // The literal is split before the C because a hex escape takes in every hex digit that follows
    // it.
    EXPECT_EQ(LitLignes("L'\xE9t\xE9 \xE0 20 \xB0" "C\r\nFIN\r\n"), V{"L'été à 20 °C"});
}

TEST(Cp1252VersUtf8, EveryRangeOfTheCodePage)
{
    // Bytes 80 to 9F need a table of their own, and the five with no character each become U+FFFD.
    // From A0 up, the byte value is the code point.
    const struct {
        std::string octets, utf8;
    } cas[] = {
        {"A~", "A~"},
        {"\0"s, "\0"s},
        {"\x80", "€"},
        {"\x8C\x9C", "Œœ"},
        {"\x92\x85", "’…"},
        {"\x9F", "Ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"\xA0", "\u00A0"},
        {"\xB0\xE9\xE7\xC9\xFF", "°éçÉÿ"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(Cp1252VersUtf8(c.octets), c.utf8) << c.utf8;
}

}  // namespace
