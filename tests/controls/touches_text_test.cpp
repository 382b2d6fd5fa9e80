/*
 * Gives whole texts of key settings to read_touches_text and checks badLine, problem and keys in
 * what comes back. A badLine of 0 means the text was accepted, and the keys are then today's with
 * the text's changes laid over them. Otherwise it is the number of the first line refused, and the
 * keys must be exactly today's. One table of cases drives each outcome, and a last test tries the
 * longest line allowed.
 */
#include "controls/touches_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

struct GoodText {
    const char* what;
    std::string text;
    // Codes are upper-case ASCII for letters and digits, so "j" gives 'J'. Function keys run on
    // from F1 at 112: F12 is 112 + 11 = 123.
    std::vector<std::pair<Action, int>> changes; // from today's keys
};

class GoodTouchesText : public ::testing::TestWithParam<GoodText> {};

TEST_P(GoodTouchesText, GivesTheKeysItNamesAndTodaysToTheOthers)
{
    const GoodText& c = GetParam();
    SCOPED_TRACE(c.what);
    ActionKeyCodes expected = DefaultActionKeys;
    for (const auto& change : c.changes)
        expected[change.first] = change.second;
    TouchesReading reading = read_touches_text(c.text);
    EXPECT_EQ(reading.badLine, 0) << reading.problem;
    for (int action = 0; action < ActionCount; ++action)
        EXPECT_EQ(reading.keys[action], expected[action]) << ActionNames[action];
}

// Clashes must be judged on the finished set of keys: with "gauche = D" then "droite = Q", the
// first line takes a key that droite gives up only on the second.
INSTANTIATE_TEST_SUITE_P(
    Texts, GoodTouchesText,
    ::testing::Values(
        GoodText{"empty", "", {}},
        GoodText{"only comments and blanks", "# mes touches\n\n   \t\n#saut = espace\n", {}},
        GoodText{"jump on space", "saut = espace\n", {{Jump, ' '}}},
        GoodText{"without spaces, nor a last line end", "saut=espace", {{Jump, ' '}}},
        GoodText{"lower-case letters, a comment after the key", "gauche = j # la main droite\ndroite = l\n",
                 {{WalkLeft, 'J'}, {WalkRight, 'L'}}},
        GoodText{"names in capitals", "SAUT = ESPACE\nAttaque = Entree\nchoix = F1\n",
                 {{Jump, ' '}, {Attack, 13}, {Choose, 112}}},
        GoodText{"CRLF line ends", "saut = espace\r\ngauche = J\r\n", {{Jump, ' '}, {WalkLeft, 'J'}}},
        GoodText{"digits, arrows, function keys",
                 "vue-haut = 8\nvue-bas = 2\nvue-gauche = 4\nvue-droite = 6\nquitter = F12\nplein-ecran = f10\n"
                 "saut = fleche-haut\nretour = echap\n",
                 {{PanUp, '8'}, {PanDown, '2'}, {PanLeft, '4'}, {PanRight, '6'}, {Quit, 123}, {FullScreen, 121},
                  {Jump, 38}}},
        GoodText{"two actions swapping their keys", "gauche = D\ndroite = Q\n",
                 {{WalkLeft, 'D'}, {WalkRight, 'Q'}}},
        GoodText{"an action given today's key", "gauche = Q\n", {}}),
    [](const ::testing::TestParamInfo<GoodText>& info) { return "Case" + std::to_string(info.index); });

struct BadText {
    const char* what;
    // A std::string, as a text may hold a NUL: that case passes its length, 15, because a plain
    // literal would end at the NUL.
    std::string text;
    int line;
    // Compared byte for byte, with accents as single Latin-1 bytes. Where an "e" follows \xE9 the
    // literal is split, since a hex escape takes in every hex digit after it.
    std::string problem;
};

class BadTouchesText : public ::testing::TestWithParam<BadText> {};

TEST_P(BadTouchesText, NamesTheFirstBadLineAndGivesTodaysKeys)
{
    const BadText& c = GetParam();
    SCOPED_TRACE(c.what);
    TouchesReading reading = read_touches_text(c.text);
    EXPECT_EQ(reading.badLine, c.line);
    EXPECT_EQ(reading.problem, c.problem);
    for (int action = 0; action < ActionCount; ++action)
        EXPECT_EQ(reading.keys[action], DefaultActionKeys[action]) << "never half-applied: " << ActionNames[action];
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadTouchesText,
    ::testing::Values(
        BadText{"an unknown action", "gauche = J\nsauter = espace\n", 2, "action inconnue \"sauter\""},
        BadText{"an unknown key", "# ok\nsaut = espaces\n", 2, "touche inconnue \"espaces\""},
        BadText{"no key", "saut =\n", 1, "touche inconnue \"\""},
        BadText{"no action", " = J\n", 1, "action inconnue \"\""},
        BadText{"no equals sign", "gauche = J\n\ndroite L\n", 3, "il manque le signe = entre l'action et la touche"},
        BadText{"a key given to two lines' actions", "gauche = J\nsaut = J\n", 2,
                "la touche J est d\xE9j\xE0 celle de l'action gauche"},
        BadText{"a key that another action keeps today", "saut = Q\n", 1,
                "la touche Q est d\xE9j\xE0 celle de l'action gauche"},
        BadText{"the first of two clashes", "vue-haut = 5\nsaut = D\nattaque = 5\n", 2,
                "la touche D est d\xE9j\xE0 celle de l'action droite"},
        BadText{"an action given twice", "saut = espace\nsaut = J\n", 2,
                "l'action saut est d\xE9j\xE0 donn\xE9" "e ligne 1"},
        BadText{"a NUL byte", std::string("saut = esp\0ace\n", 15), 1, "caract\xE8re nul dans la ligne"},
        BadText{"a line too long", "saut = espace\n" + std::string(201, ' ') + "\n", 2,
                "ligne trop longue, plus de 200 octets"},
        BadText{"bytes outside ASCII", "saut = \xE9\x01\n", 1, "touche inconnue \"\\xE9\\x01\""},
        BadText{"a function key that does not exist", "saut = F13\n", 1, "touche inconnue \"F13\""},
        BadText{"a CR alone is no line end", "saut = espace\rgauche = J\n", 1,
                "touche inconnue \"espace\\x0Dgauche = J\""}),
    [](const ::testing::TestParamInfo<BadText>& info) { return "Case" + std::to_string(info.index); });

TEST(TouchesText, AFullLineOfTheLongestLengthStillReads)
{
    std::string line = "saut = espace";
    // With a limit of 200, the 13 bytes of text, 185 spaces and "#x" make exactly 200; the line
    // end is added afterwards and does not count.
    line += std::string(MostTouchesLineBytes - line.size() - 2, ' ') + "#x";
    EXPECT_EQ(read_touches_text(line + "\n").badLine, 0);
}

}
