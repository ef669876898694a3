/*
 * Checks a list of tips from its bytes to its caption. LitLignes turns a resource into lines,
 * TAstuces holds them in Liste, and its methods map an index to a usable one, to its neighbours
 * and to a numbered caption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessory/Astuces.h"
#include "platform/Lignes.h"

using namespace std::string_literals;

namespace {

TEST(Astuces, ListsReadFromSmallResources)
{
    const std::string longue(300, 'x');
    // The s suffix keeps the two NUL bytes that a plain literal would lose; they come after FIN
    // and must add no tip. A line of 300 characters is cut to 255, and an empty line still counts
    // as a tip.
    const struct {
        const char* nom;
        std::string octets;
        std::vector<std::string> tips;
    } cas[] = {
        {"closed by FIN", "Un\r\nDeux\r\nFIN\r\n\0\0"s, {"Un", "Deux"}},
        {"no FIN: up to the last byte", "Un\r\nDeux\r\n", {"Un", "Deux"}},
        {"a long line, an empty one", longue + "\r\n\r\nTrois\r\nFIN\r\n", {std::string(255, 'x'), "", "Trois"}},
    };
    for (const auto& c : cas) {
        const TAstuces a{LitLignes(c.octets)};
        EXPECT_EQ(a.Liste, c.tips) << c.nom;
        const int16_t dernier = static_cast<int16_t>(c.tips.size() - 1);
        EXPECT_EQ(a.Numero(dernier), "Astuce n° " + std::to_string(c.tips.size()) + " sur " +
                                         std::to_string(c.tips.size()))
            << c.nom;
    }
}

TEST(Astuces, PagesRoundAndNeverLeavesTheList)
{
    TAstuces a;
    a.Liste.assign(18, "astuce");
    EXPECT_EQ(a.Numero(0), "Astuce n° 1 sur 18");
    const struct {
        int16_t index, valide, suivante, precedente;
    } cas[] = {
        {0, 0, 1, 17},
        {5, 5, 6, 4},
        {17, 17, 0, 16},
        // Outside the list, as a hand-edited file may hold: the first tip.
        {18, 0, 1, 17},
        {40, 0, 1, 17},
        {-1, 0, 1, 17},
        {-32768, 0, 1, 17},
    };
    // An index outside the list is first brought back to 0, then stepped: 40 gives 1 as the next
    // and 17 as the previous, the same as for 0.
    for (const auto& c : cas) {
        EXPECT_EQ(a.Valide(c.index), c.valide) << c.index;
        EXPECT_EQ(a.Suivante(c.index), c.suivante) << c.index;
        EXPECT_EQ(a.Precedente(c.index), c.precedente) << c.index;
    }
    EXPECT_EQ(a.Numero(40), "Astuce n° 1 sur 18");

    // A missing resource: nothing to show, nothing to index.
    const TAstuces vide;
    // With no tips, wrapping by the size of the list would divide by zero. The 0 returned here is
    // no index into Liste, which is empty.
    EXPECT_EQ(vide.Valide(3), 0);
    EXPECT_EQ(vide.Suivante(0), 0);
    EXPECT_EQ(vide.Precedente(0), 0);
    EXPECT_EQ(vide.Numero(0), "");
}

}  // namespace
