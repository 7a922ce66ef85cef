/*
 * Checks the colour sets, the centring of the 25 by 80 design, the menu bar on the console's last
 * row and the test for Canadian team names. Tests put values into shared records such as ColorSet,
 * ScreenLayout, TeamState and GameState, call one function, then read the records back or look at
 * the bottom row. Bar text is compared through substr, which counts from 0, while cell colours are
 * looked up by columns counted from 1: substr(58) begins at column 59.
 */
#include "screen/layout.h"

#include "screen/console_fixture.h"
#include "shared/constants.h"

namespace bbtest {
namespace {

using namespace bb;

class LayoutTest : public ConsoleTest {
protected:
    // Hot cells of the bottom row: those in the hot-key colour.
    static std::vector<int> HotCells(int row) {
        std::vector<int> hot;
        // The longest bar tested here ends at column 52: its "Quit" starts at 48 and a blank
        // follows. The mode word starts at column 59 and stays out of the scan.
        for (int c = 1; c <= 52; ++c)
            if (At(row, c) == 14) hot.push_back(c);
        return hot;
    }
};

// An attribute is the foreground plus 16 times the background: scheme 1 is 14 on background 2, so
// 14 + 32 = 46. The dark variant keeps the background with foreground 0, which leaves 32.
TEST_F(LayoutTest, ColorSchemesSetTheFieldColours) {
    struct Case {
        int scheme, fieldAttr, darkAttr;
    };
    for (const Case& c : {Case{1, 14 + 32, 32}, Case{2, 15 + 32, 32}, Case{3, 32, 32}, Case{4, 14 + 48, 48},
                          Case{5, 63, 48}, Case{6, 48, 48}}) {
        // Cleared every time because an unknown scheme keeps the field colours; a scheme that set
        // nothing could otherwise pass on its predecessor's values.
        ColorSet = {};
        SetColorScheme(c.scheme);
        EXPECT_EQ(ColorSet.FieldAttr, c.fieldAttr) << c.scheme;
        EXPECT_EQ(ColorSet.FieldDarkAttr, c.darkAttr) << c.scheme;
        EXPECT_EQ(ColorSet.FieldDarkFg, 0);
        EXPECT_EQ(ColorSet.FieldDarkBg, ColorSet.FieldBg);
    }
}

TEST_F(LayoutTest, UnknownSchemeKeepsTheFieldColoursAndRecomputes) {
    ColorSet.FieldFg = 4;
    ColorSet.FieldBg = 2;
    // Zeroed so that 36 can come only from a recomputation: 4 + 2 * 16. Schemes 7 and 0 lie just
    // outside the known range of 1 to 6.
    ColorSet.FieldAttr = 0;
    SetColorScheme(7);
    EXPECT_EQ(ColorSet.FieldAttr, 36);
    EXPECT_EQ(ColorSet.FieldDarkAttr, 32);
    SetColorScheme(0);
    EXPECT_EQ(ColorSet.FieldAttr, 36);
}

TEST_F(LayoutTest, FixedColoursAreRestored) {
    ColorSet.NormalFg = 1;
    ColorSet.NormalAttr = 0;
    ColorSet.HiddenAttr = 0;
    ColorSet.PromptAttr = 0;
    ColorSet.FieldAttr = 99;
    SetFixedColors();
    // A freshly built record supplies the expected normal attribute, so SetFixedColors and the
    // record's defaults have to agree.
    const ColorSetRecord d;
    EXPECT_EQ(ColorSet.NormalFg, 15);
    EXPECT_EQ(ColorSet.NormalAttr, d.NormalAttr);
    EXPECT_EQ(ColorSet.HiddenAttr, 16);
    EXPECT_EQ(ColorSet.PromptAttr, 79);
    EXPECT_EQ(ColorSet.InputAttr, 112);
    EXPECT_EQ(ColorSet.AccentAttr, 3);
    EXPECT_EQ(ColorSet.FieldAttr, 99);  // the field belongs to the scheme
}

// The numbers fit the halved console size less 12 rows and 40 columns: 22 - 12 = 10 and 51 - 40 =
// 11. Halving the 19 spare rows instead would give 9. At 25 by 80 the halves are 12 and 40, so the
// origin is 0, 0.
TEST_F(LayoutTest, OriginCentresTheDesign) {
    ScreenLayout.ConsoleRows = 44;
    ScreenLayout.ConsoleCols = 102;
    ComputeOrigin();
    EXPECT_EQ(ScreenLayout.CenterRow, 22);
    EXPECT_EQ(ScreenLayout.CenterCol, 51);
    EXPECT_EQ(ScreenLayout.OriginRow, 10);
    EXPECT_EQ(ScreenLayout.OriginCol, 11);
    ScreenLayout.ConsoleRows = 25;
    ScreenLayout.ConsoleCols = 80;
    ComputeOrigin();
    EXPECT_EQ(ScreenLayout.OriginRow, 0);
    EXPECT_EQ(ScreenLayout.OriginCol, 0);
}

TEST_F(LayoutTest, PostGameBar) {
    ScreenLayout.ModeLetter = "S";
    // Placed elsewhere first, because drawing the bar must also send the cursor to (1, 1) and hide
    // it.
    plat::Con().SetCursor(10, 10);
    DrawMenuBar(1);
    const std::string row = plat::Con().RowBytes(25);
    EXPECT_EQ(row.substr(0, 43), " New  Box  Card  Results  Stats  Doc  Quit ");
    EXPECT_EQ(row.substr(58, 8), "Schedule");
    EXPECT_EQ(row.substr(68, 11), " KVR v4.9.4");
    EXPECT_EQ(row[79], ' ');
    EXPECT_EQ(At(25, 69), 15);
    EXPECT_EQ(At(25, 59), 7);
    EXPECT_EQ(HotCells(25), (std::vector<int>{2, 7, 12, 18, 27, 34, 39}));
    EXPECT_EQ(plat::Con().CursorRow(), 1);
    EXPECT_EQ(plat::Con().CursorCol(), 1);
    EXPECT_FALSE(plat::Con().CursorVisible());
}

TEST_F(LayoutTest, ComputerGameBar) {
    TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
    ScreenLayout.ModeLetter = "T";
    GameState.PlayDelay = 0;
    DrawMenuBar(0);
    std::string row = plat::Con().RowBytes(25);
    EXPECT_EQ(row.substr(0, 51), " Options  Box  Card  Results  Toggle Display  Quit ");
    EXPECT_EQ(row.substr(58, 8), "Two-Team");
    EXPECT_EQ(HotCells(25), (std::vector<int>{2, 11, 16, 22, 31, 47}));

    // With a play delay "Toggle Display" is dropped and "Quit" moves from column 47 to 31. This
    // bar is drawn over the longer one, so the checks also show that the old hot cell at 47 and
    // the old mode word are gone.
    GameState.PlayDelay = 3;
    ScreenLayout.ModeLetter = "X";  // no mode word
    DrawMenuBar(0);
    row = plat::Con().RowBytes(25);
    EXPECT_EQ(row.substr(0, 36), " Options  Box  Card  Results  Quit  ");
    EXPECT_EQ(row.substr(58, 8), "        ");
    EXPECT_EQ(HotCells(25), (std::vector<int>{2, 11, 16, 22, 31}));
}

// A team is listed when a person manages it, and "Quit" shifts with the text: the team part starts
// at column 32, so "Visitor  " puts it at 32 + 9 = 41 and both teams at 32 + 15 = 47. With the
// strategy hidden the words become "S=Visi" and "5=Home", and the hot cell is then the key to
// press.
TEST_F(LayoutTest, HumanGameBars) {
    struct Case {
        bool visitorHuman, homeHuman, visible;
        std::string teams;
        std::vector<int> hot;
    };
    const std::vector<Case> cases = {
        {true, false, true, "Visitor  ", {2, 3, 4, 7, 16, 21, 27, 32, 41}},
        {false, true, true, "Home  ", {2, 3, 4, 7, 16, 21, 27, 32, 38}},
        {true, true, true, "Visitor  Home  ", {2, 3, 4, 7, 16, 21, 27, 32, 41, 47}},
        {true, true, false, "S=Visi  5=Home  ", {2, 3, 4, 7, 16, 21, 27, 32, 40, 48}},
        {false, true, false, "5=Home  ", {2, 3, 4, 7, 16, 21, 27, 32, 40}},
    };
    for (const Case& c : cases) {
        // Index 1 is the visitor and 2 the home team; the flag means the computer manages, hence
        // the negation.
        TeamState.ComputerManages[1] = !c.visitorHuman;
        TeamState.ComputerManages[2] = !c.homeHuman;
        ScreenLayout.StrategyVisible = c.visible;
        ScreenLayout.ModeLetter = "M";
        DrawMenuBar(0);
        const std::string bar = ConfigSettings.GlyphEnter + "  Options  Box  Card  Doc  " + c.teams + "Quit ";
        const std::string row = plat::Con().RowBytes(25);
        EXPECT_EQ(row.substr(0, bar.size()), bar) << c.teams;
        EXPECT_EQ(row.substr(58, 8), "Manual  ");
        EXPECT_EQ(HotCells(25), c.hot) << c.teams << " length " << bar.size();
    }
}

// On a wider console the menu and mode word keep their columns, while the version text follows the
// right edge: it starts 12 cells before it, at 68 of 80 and at 90 of 102.
TEST_F(LayoutTest, BarOnALargeConsole) {
    SetConsole(44, 102);
    ScreenLayout.ModeLetter = "E";
    DrawMenuBar(1);
    const std::string row = plat::Con().RowBytes(44);
    EXPECT_EQ(row.substr(0, 5), " New ");
    EXPECT_EQ(row.substr(58, 8), "Series  ");
    EXPECT_EQ(row.substr(90, 11), " KVR v4.9.4");
    EXPECT_EQ(At(44, 91), 15);
    EXPECT_EQ(At(44, 2), 14);
    EXPECT_EQ(At(44, 102), 7);
}

// Containing "ator" is not enough: it counts in "Abcdators", where it starts at the fifth letter,
// but not in "Gladiators", where it starts at the sixth, nor when it is the whole name. An empty
// name gives false.
TEST_F(LayoutTest, CanadianTeams) {
    struct Case {
        const char* name;
        bool expected;
    };
    for (const Case& c :
         {Case{"Toronto Blue Jays", true}, Case{"montreal", true}, Case{"Les Expos", true}, Case{"Edmonton", true},
          Case{"Xxxxnmonyy", true}, Case{"Abcdators", true}, Case{"Gladiators", false}, Case{"Boston", false},
          Case{"Detroit", false}, Case{"ATOR", false}, Case{"", false}})
        EXPECT_EQ(IsCanadianTeam(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace bbtest
