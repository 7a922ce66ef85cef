/*
 * Scripted keystrokes drive the defensive positioning window and the yes/no question that comes
 * before it, and the tests then compare the global game state, the play log and the recorded
 * screens with what is expected. The window takes two batting-order digits and exchanges the
 * positions of those two slots, while names and batting places stay put. When one of the two slots
 * holds the pitcher, the exchange is also a pitching change, so the staff records are checked as
 * well. Each test starts with both teams loaded but no game under way; those that need play in
 * progress call StartGame first, and that decides whether changes are logged.
 */
#include "managers/defensive_positioning.h"

#include <gtest/gtest.h>

#include <string>

#include "managers/staff_fixture.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/screen_layout.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

// F3 yields no character, so it goes in through PushExtended with this code instead of in the key
// strings.
constexpr uint8_t kF3 = 61;

// The fixture team at home: Baker SS bats second, Ford RF sixth, Hall C
// eighth and the pitcher ninth; Irwin (slot 10) starts.
class PositioningTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
    }
    // Each script must be used up exactly: a key left over means the window closed early. The
    // screen stack must also return to its earlier depth.
    void Run(const std::string& keys) {
        Recorder& rec = Record();
        rec.PushKeys(keys);
        const int32_t depth = ScreenStackDepth();
        DefensivePositioning(3, 2);
        EXPECT_EQ(ScreenStackDepth(), depth);
        EXPECT_EQ(rec.Pending(), 0u) << "keys left over";
    }
    static int32_t Pos(int32_t slot) { return Roster.LineupPosition(slot, 2); }
    static std::string LogText(int32_t i) { return RTrim(PlayLog[i].Text.str()); }
    // Ford, the right fielder, is also on the staff, as Mays (slot 14) is.
    static void TwoWayRightFielder() {
        // Only the names change, so slot 6 keeps position 9. The name is what ties the fielder to
        // staff slot 14.
        Roster.PlayerName(6, 2) = "Mays, Rob";
        Roster.PlayerName(24, 2) = "Irwin, Lee";  // the starter is also listed as a hitter
    }
};

TEST_F(PositioningTest, TwoFieldersChangePositionsAndKeepTheirPlaces) {
    const RosterRecord fresh = Roster;
    // Inning 0 stands for a line-up edited before the game, where the same exchange leaves no log
    // entries.
    for (const int32_t inning : {0, 4}) {
        Roster = fresh;
        PlayLog = {};
        if (inning > 0) StartGame(2, 10, inning);
        // Slot 2 (shortstop, 6) and slot 8 (catcher, 2) trade numbers, so slot 2 ends with 2 and
        // slot 8 with 6.
        Run("28\x1b\x1b");
        EXPECT_EQ(Roster.PlayerName(2, 2), "Baker, Tom");
        EXPECT_EQ(Pos(2), 2);
        EXPECT_EQ(Roster.PlayerName(8, 2), "Hall, Bo");
        EXPECT_EQ(Pos(8), 6);
        if (inning == 0) {
            EXPECT_EQ(PlayLog.PlayLogCount, 0);
        } else {
            ASSERT_EQ(PlayLog.PlayLogCount, 2);
            EXPECT_EQ(LogText(1), "[DEF]Baker to C");
            EXPECT_EQ(LogText(2), "[DEF]Hall to SS");
        }
    }
    EXPECT_TRUE(screen->Shown("'54Tigers Lineup"));
    EXPECT_TRUE(screen->Shown("Change DEFENSIVE POSITIONING in Current Lineup"));
}

TEST_F(PositioningTest, EntriesThatChangeNothing) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    // Ford is not on the staff, so pairing slot 6 with the pitcher's slot 9 is refused in either
    // order. The others are ignored: 0 is no batting slot, 33 names one slot twice, and x is no
    // digit.
    const Case cases[] = {
        {"96\x1b", "Ford can't pitch. "},
        {"69\x1b", "Ford can't pitch. "},
        {"05\x1b", nullptr},
        {"33\x1b", nullptr},
        {"x4\x1b", nullptr},
    };
    const RosterRecord before = Roster;
    for (const Case& c : cases) {
        Run(std::string(c.keys) + "\x1b");
        if (c.shown != nullptr) {
            EXPECT_TRUE(screen->Shown(c.shown)) << c.keys;
        }
        for (int32_t s = 1; s <= LineupSlots; ++s) EXPECT_EQ(Pos(s), before.LineupPosition(s, 2)) << c.keys;
    }
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 0);

    // F3 also ends the window.
    Recorder& rec = Record();
    rec.PushExtended(kF3);
    DefensivePositioning(3, 2);
    EXPECT_EQ(rec.Pending(), 0u);
}

TEST_F(PositioningTest, ATwoWayPlayerMovesFromRightFieldToTheMound) {
    StartGame(2, 10, 7);
    TwoWayRightFielder();
    LineScore.TeamRuns[2] = 4;
    LineScore.TeamRuns[1] = 3;
    // The used-up values set here make the reset visible: the count must fall to 0 and the stamina
    // must be set anew.
    GamePitchingLine.PitchCount[2] = 95;
    PitcherStamina[2] = 0;
    Run("69\x1b\x1b");
    EXPECT_EQ(Pos(6), 1);
    EXPECT_EQ(Pos(9), 9);
    // The pitcher is recorded by his staff slot, 14, not by batting slot 6, where he still bats.
    EXPECT_EQ(GameState.ip, 14);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 14);
    EXPECT_EQ(TeamState.PitchersUsedCount[2], 2);
    EXPECT_EQ(TeamState.PitchersUsed(2, 2), 14);
    EXPECT_EQ(GamePitchingLine.PitchCount[2], 0);
    EXPECT_GT(PitcherStamina[2], 0.0f);
    // A one-run lead with the bases empty.
    EXPECT_EQ(PitchersOfRecord.SaveTyingRunPitcher, 14);
    // Leading 4 to 3 with nobody on, he meets both save conditions: the tying run is at bat and
    // the lead is no more than three.
    EXPECT_EQ(PitchersOfRecord.SaveThreeRunPitcher, 14);
    EXPECT_EQ(PitchersOfRecord.SaveThreeRunTeam, 2);
    EXPECT_EQ(FieldingCredits.PositionErrors(14, 2)[1], 1);
    EXPECT_TRUE(Roster.OutOfGame(24, 2));  // Irwin's place among the hitters
    ASSERT_EQ(PlayLog.PlayLogCount, 3);
    EXPECT_EQ(LogText(1), "[DEF]Mays to P");
    // Irwin leaves the mound but not the game; he takes over right field and goes on batting
    // ninth.
    EXPECT_EQ(LogText(2), "[DEF]Irwin to RF");
    EXPECT_EQ(LogText(3), "[Relief-DefSw]Mays");
    EXPECT_EQ(PlayLog[3].Team, 1);
}

TEST_F(PositioningTest, BeforeTheFirstPitchTheMoveReplacesTheStarter) {
    // A starter is already named but no inning has begun. The move must overwrite entry 1 and
    // leave the count at 1, with no save candidate, no log entry and Irwin's bench row still
    // usable.
    TeamState.TeamCurrentPitcher[2] = 10;
    TeamState.PitchersUsedCount[2] = 1;
    TeamState.PitchersUsed(1, 2) = 10;
    TwoWayRightFielder();
    Run("96\x1b\x1b");
    EXPECT_EQ(Pos(6), 1);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 14);
    EXPECT_EQ(TeamState.PitchersUsedCount[2], 1);
    EXPECT_EQ(TeamState.PitchersUsed(1, 2), 14);
    EXPECT_EQ(PitchersOfRecord.SaveTyingRunPitcher, 0);
    EXPECT_FALSE(Roster.OutOfGame(24, 2));
    EXPECT_EQ(PlayLog.PlayLogCount, 0);
}

TEST_F(PositioningTest, TheQuestionBeforeTheWindow) {
    struct Case {
        const char* keys;
        int32_t key;
        const char* answer;
    };
    // The typed letter and the closing key come back separately, so Esc after "y" still answers
    // "Y". With nothing typed, the answer defaults to "N".
    const Case cases[] = {
        {"y\x1b", KeyEsc, "Y"},
        {"\x1b", KeyEsc, "N"},
        {"\r", KeyEnter, "N"},
        {"q\x1by\x1b", KeyEsc, "Y"},  // neither "Y" nor "N": asked again
    };
    for (const Case& c : cases) {
        Recorder& rec = Record();
        rec.PushKeys(c.keys);
        const std::string under = Recorder::Screen();
        int32_t key = 0;
        std::string answer;
        AskChangeDefense(key, answer);
        EXPECT_EQ(key, c.key) << c.keys;
        EXPECT_EQ(answer, c.answer) << c.keys;
        EXPECT_EQ(rec.Pending(), 0u);
        // The question must put back the screen it covered.
        EXPECT_EQ(Recorder::Screen(), under);
        EXPECT_TRUE(rec.Shown("Want to change defensive positioning? [y/N] "));
        EXPECT_EQ(ColorSet.NormalAttr, 31);
    }
    Recorder& rec = Record();
    rec.PushExtended(kF3);
    int32_t key = 0;
    std::string answer;
    AskChangeDefense(key, answer);
    EXPECT_EQ(key, KeyF3);
    EXPECT_EQ(answer, "N");
}

}  // namespace
