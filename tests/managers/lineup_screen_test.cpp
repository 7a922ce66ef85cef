#include "managers/lineup_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/roster.h"
#include "managers/bullpen.h"
#include "managers/roster_view.h"
#include "managers/staff_fixture.h"
#include "screen/console_output.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

constexpr uint8_t kF3 = 61;

// The fixture team at home: Ashby CF, Baker SS, Cole 2B, Dunn 1B, Ellis LF,
// Ford RF, Gray 3B, Hall C and the pitcher; Irwin (slot 10) starts; the bench
// is Stone (20), Todd (21), Upton (22), Vance (23), Ashby D (24).
class LineUpTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
    }
    // The screen for the home team with keys typed; changed as reported.
    bool Run(const std::string& keys) {
        Recorder& rec = Record();
        rec.PushKeys(keys);
        const int32_t depth = ScreenStackDepth();
        bool changed = false;
        LineUp(2, changed);
        EXPECT_EQ(ScreenStackDepth(), depth);
        EXPECT_EQ(rec.Pending(), 0u) << "keys left over";
        return changed;
    }
    static std::string Name(int32_t slot) { return Roster.PlayerName(slot, 2); }
    static int32_t Pos(int32_t slot) { return Roster.LineupPosition(slot, 2); }
    static std::string LogText(int32_t i) { return RTrim(PlayLog[i].Text.str()); }
};

TEST_F(LineUpTest, BeforeTheGameTwoBattersChangePlacesWithTheirPositions) {
    EXPECT_TRUE(Run("S3\t5\x1b\x1b"));
    EXPECT_EQ(Name(3), "Ellis, Joe");
    EXPECT_EQ(Pos(3), 7);
    EXPECT_EQ(Name(5), "Cole, Ray");
    EXPECT_EQ(Pos(5), 4);
    EXPECT_EQ(PlayLog.PlayLogCount, 0);
    EXPECT_TRUE(screen->Shown("Lineup for '54Tigers"));
    EXPECT_TRUE(screen->Shown("Opposing Pitcher not determined"));

    // After the first pitch the batting order stays as it is.
    StartGame(2, 10, 1);
    EXPECT_FALSE(Run("S3\t5\x1b\x1b"));
    EXPECT_TRUE(screen->Shown(" Can't change the batting order after the game starts! "));
    EXPECT_EQ(Name(3), "Ellis, Joe");
    EXPECT_TRUE(screen->Shown("Opposing Pitcher "));
    EXPECT_TRUE(screen->Shown("Irwin"));  // the visitors' starter
}

TEST_F(LineUpTest, ASubstitutionKeepsThePositionAndDuringTheGameIsLogged) {
    const RosterRecord fresh = Roster;
    for (const int32_t inning : {0, 3}) {
        Roster = fresh;
        PlayLog = {};
        if (inning > 0) StartGame(2, 10, inning);
        const int32_t vance = Roster.SlotPlayerNo(23, 2);
        EXPECT_TRUE(Run("S6\t23\x1b\x1b"));
        EXPECT_EQ(Name(6), "Vance, Guy");
        EXPECT_EQ(Pos(6), 9);
        EXPECT_EQ(Name(23), "Ford, Sam");
        EXPECT_EQ(Roster.OutOfGame(23, 2), inning > 0);
        if (inning == 0) {
            EXPECT_EQ(PlayLog.PlayLogCount, 0);
        } else {
            ASSERT_EQ(PlayLog.PlayLogCount, 1);
            EXPECT_EQ(LogText(1), "[SUB]Vance(RF) for Ford");
            EXPECT_EQ(PlayLog[1].Code, 'X');
            EXPECT_EQ(LineupNumbers(6, 2).substr(2), ZeroPad(std::to_string(vance), 2));
        }
    }
}

TEST_F(LineUpTest, SwapsThatAreRefused) {
    StartGame(2, 10, 4);
    Roster.OutOfGame(24, 2) = true;
    Roster.PlayerName(21, 2) = "Irwin, Lee";  // the starter, listed again among the hitters
    struct Case {
        const char* keys;
        const char* refusal;
    };
    const Case cases[] = {
        {"125", " Out of range! "},  // a pitcher's slot
        {"6\t40", " Out of range! "},
        {"2022", " Both are on the bench: one must be in the lineup. "},
        {"3\t24", " You already sent that player to the showers. Try again. "},
        {"9\t20", " Select [Bullpen] option to change pitchers! "},
        {"214", " The bench player seems to be a used pitcher. Try again. "},
    };
    const RosterRecord before = Roster;
    for (const Case& c : cases) {
        // The refusal, then the form again: two blank fields leave.
        EXPECT_FALSE(Run(std::string("S") + c.keys + "\x1b\x1b")) << c.keys;
        EXPECT_TRUE(screen->Shown(c.refusal)) << c.keys;
        for (int32_t s = 1; s <= RosterSlots; ++s) EXPECT_EQ(Roster.PlayerName(s, 2), before.PlayerName(s, 2));
        EXPECT_EQ(PlayLog.PlayLogCount, 0);
    }
}

TEST_F(LineUpTest, LeavingTheSwapForm) {
    // Two blank fields leave the screen at once; F3 goes back to it.
    EXPECT_FALSE(Run("S\x1b"));
    Recorder& rec = Record();
    rec.PushKeys("S");
    rec.PushExtended(kF3);
    rec.PushKeys("\x1b");
    bool changed = true;
    LineUp(2, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(rec.beeps(), 1);
    EXPECT_EQ(rec.Pending(), 0u);
    // A swap made before ESC is still reported.
    EXPECT_TRUE(Run("S1\t2\x1b\x1b"));
}

TEST_F(LineUpTest, MoreLineupsOnlyBeforeTheGame) {
    PlayerSwitch(1, 9, 2);  // the pitcher leads off: a new line-up puts him last
    EXPECT_TRUE(Run("M\x1b"));
    EXPECT_EQ(Pos(9), 1);
    StartGame(2, 10, 2);
    const RosterRecord before = Roster;
    EXPECT_FALSE(Run("M\x1b"));
    EXPECT_TRUE(screen->Shown(" Sorry. Can't use this feature after the game has started. "));
    for (int32_t s = 1; s <= LineupSlots; ++s) EXPECT_EQ(Roster.PlayerName(s, 2), before.PlayerName(s, 2));
}

TEST_F(LineUpTest, TheDoubleSwitchIsOfferedOncePerPitchingChange) {
    const RosterRecord fresh = Roster;
    StartGame(2, 10, 6);
    int32_t owen = 0;
    BULL1(owen, 2, 16, FalseValue);  // Owen relieves Irwin and bats ninth
    ASSERT_EQ(owen, 16);
    PlayState.DoubleSwitchOffer = true;
    const std::string ford = LineupNumbers(6, 2);
    const int32_t vance = Roster.SlotPlayerNo(23, 2), upton = Roster.SlotPlayerNo(22, 2);
    // Vance for Ford in right field, batting ninth; then Upton for Gray, no
    // second question.
    EXPECT_TRUE(Run("S6\t23\x1by" + std::string("S7\t22\x1b\x1b")));
    EXPECT_EQ(screen->Count("Want to Double-Switch with the new pitcher? [y/N]"), 1);
    EXPECT_FALSE(PlayState.DoubleSwitchOffer);
    EXPECT_EQ(Name(9), "Vance, Guy");
    EXPECT_EQ(Pos(9), 9);
    EXPECT_EQ(Name(6), "Owen, Jim");
    EXPECT_EQ(Pos(6), 1);
    EXPECT_EQ(Name(7), "Upton, Ned");
    EXPECT_EQ(LineupNumbers(9, 2), "10" + ZeroPad(std::to_string(vance), 2));
    EXPECT_EQ(LineupNumbers(6, 2), ford + "16");
    EXPECT_EQ(LineupNumbers(7, 2).substr(2), ZeroPad(std::to_string(upton), 2));
    ASSERT_EQ(PlayLog.PlayLogCount, 4);
    EXPECT_EQ(LogText(1), "[SUB]Vance(RF) for Ford");
    EXPECT_EQ(LogText(2), "[DBL-SW]Vance bats #9");
    EXPECT_EQ(LogText(3), "        Owen bats #6");

    // Answered "N", the offer stands for the next substitution; with the
    // designated hitter there is none.
    Roster = fresh;
    TeamState = {};
    StartGame(2, 10, 6);
    PlayState.DoubleSwitchOffer = true;
    EXPECT_TRUE(Run("S6\t23\x1bn\x1b"));
    EXPECT_TRUE(PlayState.DoubleSwitchOffer);
    GameState.DHInUse = true;
    EXPECT_TRUE(Run("S7\t22\x1b\x1b"));
    EXPECT_FALSE(screen->Shown("Want to Double-Switch"));
}

TEST_F(LineUpTest, TheBenchScrollsToItsLastLineOnly) {
    Recorder& rec = Record();
    for (int i = 0; i < 40; ++i) rec.PushExtended(80);
    rec.PushKeys("\x1b");
    bool changed = false;
    LineUp(2, changed);
    // Rows 14 to 20 of the 25-row console: the pitchers' heading, then the
    // last six of ten pitchers and five on the bench.
    EXPECT_EQ(plat::Con().RowBytes(14).substr(1, 9), "     Name");
    EXPECT_EQ(plat::Con().RowBytes(15).substr(1, 14), "19  Reed, Lou ");
    EXPECT_EQ(plat::Con().RowBytes(20).substr(1, 14), "24  Ashby, Dan");
    EXPECT_EQ(plat::Con().RowBytes(4).substr(1, 14), " 1  Ashby, Car");  // the batting order stays
}

TEST_F(LineUpTest, AWarningWhenThePitcherAlsoBatsElsewhere) {
    Roster.PlayerName(9, 2) = "Ford, Sam";
    EXPECT_FALSE(Run("\x1b"));
    EXPECT_TRUE(screen->Shown(" WARNING: The current pitcher is also in the lineup! Please correct. "));
}

class RosterViewTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
    }
};

TEST_F(RosterViewTest, LinesAndHeadings) {
    RosterViewLines lines;
    int32_t count = 0;
    RosterView(1, 1, RosterSlots, true, lines, count);
    EXPECT_EQ(count, 24);  // the bench ends with Ashby D
    // Batters' heading, nine batters, pitchers' heading, ten pitchers, five on the bench.
    ASSERT_EQ(lines.LineCount, 1 + 9 + 1 + 10 + 5);
    EXPECT_EQ(lines.Line[1].substr(0, 10), "~    Name ");
    EXPECT_EQ(lines.Line[1].substr(64, 3), "ERR");  // the fixture's defence column holds errors
    EXPECT_EQ(lines.Line[11].substr(0, 21), "~    Name            ");
    EXPECT_EQ(lines.Line[11].find("ERA"), 67u);
    const std::string ashby = lines.Line[2];
    EXPECT_EQ(ashby.size(), 140u);
    EXPECT_EQ(ashby.substr(0, 22), " 1  Ashby, Carl     CF");
    EXPECT_EQ(ashby.substr(23, 3), "500");
    EXPECT_EQ(ashby.substr(68, 4), ".300");
    EXPECT_EQ(ashby.substr(72, 10), " 138 at  8");
    const std::string irwin = lines.Line[12];
    EXPECT_EQ(irwin.substr(0, 21), "10  Irwin, Lee       ");
    EXPECT_EQ(irwin.substr(23, 1), "R");
    EXPECT_EQ(irwin.substr(27, 2), "18");  // wins
    EXPECT_EQ(irwin.substr(66, 4), "3.25");

    Roster.OutOfGame(20, 1) = true;
    RosterView(1, 20, 22, false, lines, count);
    EXPECT_EQ(count, 22);
    ASSERT_EQ(lines.LineCount, 3);
    EXPECT_EQ(lines.Line[1].substr(0, 6), "20 xSt");
}

TEST_F(RosterViewTest, TheTableKeepsItsLeftPartAndScrollsTheRest) {
    Record();
    RosterViewLines lines;
    int32_t count = 0;
    RosterView(1, 1, RosterSlots, true, lines, count);
    const RosterTableView view{.window = {2, 1, 5, 40},
                               .firstHeading = 1,
                               .headingLines = 1,
                               .firstLine = 2,
                               .rowOffset = 1,
                               .colOffset = 10,
                               .fixedWidth = 20,
                               .attr = 23,
                               .headingAttr = 112};
    DrawRosterTable(lines, view);
    const std::string heading = plat::Con().RowBytes(2).substr(0, 40);
    EXPECT_EQ(heading, " " + lines.Line[1].substr(1, 19) + lines.Line[1].substr(30, 20));
    EXPECT_EQ(ScreenAttr(2, 1), 112);
    // The second batter comes first: one line scrolled.
    EXPECT_EQ(plat::Con().RowBytes(3).substr(0, 40), lines.Line[3].substr(0, 20) + lines.Line[3].substr(30, 20));
    EXPECT_EQ(ScreenAttr(3, 1), 23);

    // Past the last line the rows are blank.
    const RosterTableView tail{.window = {2, 1, 5, 40}, .firstHeading = 1, .headingLines = 0, .firstLine = 26};
    DrawRosterTable(lines, tail);
    EXPECT_EQ(plat::Con().RowBytes(2).substr(0, 40), lines.Line[26].substr(0, 40));
    EXPECT_EQ(plat::Con().RowBytes(3).substr(0, 40), std::string(40, ' '));
}

}  // namespace
