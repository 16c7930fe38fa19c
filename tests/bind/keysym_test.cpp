// Keysyms and their names: the printed name of keysyms with several
// names, lookups both ways, and the committed table against its
// generator.
#include "bind_fixture.h"

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

// One name is printed for a keysym with several: 0xFFC8 prints as L1 although F11 finds it too,
// and 0xFFDE as F33 although R13 does. Printing and parsing a name may therefore change its
// spelling.
TEST(Keysyms, NamesOfKeysymsWithSeveralNames)
{
    const struct {
        KeySym keysym;
        const char *name;
    } cases[] = {
        {0xFF7E, "Hebrew_switch"}, {0xFFC8, "L1"}, {0xFFD1, "L10"}, {0xFFD2, "R1"},
        {0xFFDD, "R12"}, {0xFFDE, "F33"}, {0xFFDF, "R14"}, {0xFFE0, "R15"},
        {0xFFC7, "F10"}, {0x20, "space"}, {0x61, "a"}, {0xFF08, "BackSpace"},
        {0xFFFF, "Delete"}, {0xFF55, "Prior"},
    };
    for (const auto &c : cases) {
        const char *name = ZelKeysymToString(c.keysym);
        // A missing name ends the test here, with the keysym shown in hex.
        ASSERT_NE(name, nullptr) << std::hex << c.keysym;
        EXPECT_STREQ(name, c.name) << std::hex << c.keysym;
    }
}

TEST(Keysyms, EveryNameOfAKeysymFindsIt)
{
    const struct {
        const char *name;
        KeySym keysym;
    } cases[] = {
        {"Mode_switch", 0xFF7E}, {"script_switch", 0xFF7E}, {"kana_switch", 0xFF7E},
        {"F11", 0xFFC8}, {"L1", 0xFFC8}, {"F33", 0xFFDE}, {"R13", 0xFFDE},
        {"Return", 0xFF0D}, {"Escape", 0xFF1B}, {"space", 0x20}, {"a", 0x61},
        {"Greek_alpha", 0x7E1}, {"Hebrew_switch", 0xFF7E},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZelStringToKeysym(c.name), c.keysym) << c.name;
    }
}

TEST(Keysyms, OneCharacterNamesGiveTheirCode)
{
    EXPECT_EQ(ZelStringToKeysym("!"), 0x21u) << "named exclam in the table";
    // The byte has to be read as unsigned: where char is signed, \xe9 would otherwise be extended
    // to a negative number instead of giving 0xE9.
    EXPECT_EQ(ZelStringToKeysym("\xe9"), 0xE9u) << "eacute";
    EXPECT_EQ(ZelStringToKeysym("\x01"), 0u) << "no keysym has code 1";
}

TEST(Keysyms, UnknownNamesAndKeysyms)
{
    // Zero, NoSymbol, is the answer for a name that is not found, the empty one included; the
    // opposite lookup answers with a null pointer.
    EXPECT_EQ(ZelStringToKeysym("NoSuchKey"), 0u);
    EXPECT_EQ(ZelStringToKeysym(""), 0u);
    EXPECT_EQ(ZelKeysymToString(0x12345), nullptr);
    EXPECT_EQ(ZelStringToKeysym("Page_Up"), 0u) << "a later alias left out";
}

// Reads to the end of the stream and leaves it open for the caller. Appending by count keeps a
// short last block exact.
std::string
slurp(FILE *in)
{
    std::string text;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof(buffer), in)) > 0;) {
        text.append(buffer, n);
    }
    return text;
}

// The committed table is what the generator makes of the installed
// definitions: 914 rows, the last one Hebrew_switch.
TEST(Keysyms, CommittedTableMatchesGenerator)
{
    const char *definitions = "/usr/include/X11/keysymdef.h";
    // Without the X11 header the generator has no input, so the test is skipped and not failed.
    if (access(definitions, R_OK) != 0) {
        GTEST_SKIP() << definitions << " is not installed";
    }
    std::string command = std::string(ZEL_SOURCE_DIR) + "/tools/gen-keysyms " + definitions;
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string generated = slurp(pipe);
    // The output is read to its end before pclose, which waits for the generator and returns its
    // status. Closing earlier could cut the generator off.
    ASSERT_EQ(pclose(pipe), 0) << generated;

    std::ifstream committed(std::string(ZEL_SOURCE_DIR) + "/core/bind/keysym_table.inc");
    std::stringstream text;
    text << committed.rdbuf();
    // Compared byte for byte, so a difference in spacing or row order fails too.
    EXPECT_EQ(generated, text.str());

    int rows = 0;
    // A row is recognised by its line break, four spaces and opening brace with a quote. Advancing
    // by one after a hit keeps the same row from being found again.
    for (size_t at = 0; (at = generated.find("\n    {\"", at)) != std::string::npos; at++) {
        rows++;
    }
    EXPECT_EQ(rows, 914);
}

} // namespace
