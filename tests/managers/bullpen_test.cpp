#include "managers/bullpen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/play_log.h"
#include "managers/rotation.h"
#include "managers/staff_fixture.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

constexpr uint8_t kDown = 80;

// The fixture team at home in the field (Irwin pitching, batting ninth) and
// at bat as the visitors. Its relievers 15 to 17 have 5, 2 and 1 saves; the
// rotation holds slots 10 to 14.
class BullpenTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
        int32_t s = 0;
        AutoPitcher(2, "S5", "N", s);
        StartGame(2, 10, 7);
        TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
    }
    int32_t Bring(int32_t preselected = 0, bool forceWindow = false, int32_t team = 2) {
        const int32_t depth = ScreenStackDepth();
        int32_t p = -1;
        BULL1(p, team, preselected, forceWindow);
        EXPECT_EQ(ScreenStackDepth(), depth);
        return p;
    }
    static void Score(int32_t lead) {
        LineScore.TeamRuns[1] = 3;
        LineScore.TeamRuns[2] = 3 + lead;
    }
    static void Human() { TeamState.ComputerManages[2] = false; }
    // The same moment of a game again, from a saved roster.
    static void Restart(const RosterRecord& saved, int32_t inning) {
        Roster = saved;
        TeamState = {};
        TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
        BullpenGame = {};
        StartGame(2, 10, inning);
    }
};

TEST_F(BullpenTest, WhenTheComputerWantsItsCloser) {
    struct Case {
        bool strict;
        int inning, outs, onFirst, lead;
        bool closer;
    };
    const Case cases[] = {
        {true, 9, 0, 0, 0, false},  // a tie is no save chance under the strict rule
        {true, 9, 0, 0, 1, true},   {true, 8, 2, 1, 2, false},    {false, 8, 0, 0, 2, false},
        {false, 8, 1, 0, 2, true},  {false, 8, 0, 3, 2, true},    {false, 9, 0, 0, 0, true},
        {false, 9, 0, 0, 4, false}, {false, 10, 0, 0, -1, false}, {false, 7, 2, 1, 1, false},
    };
    const RosterRecord saved = Roster;
    for (const Case& c : cases) {
        Restart(saved, c.inning);
        ConfigSettings.StrictCloserRule = c.strict;
        GameState.Outs = c.outs;
        GameState.RunnerOnFirst = c.onFirst;
        Score(c.lead);
        const int32_t p = Bring();
        EXPECT_EQ(BullpenGame.CloserUsed[2], c.closer) << c.strict << " " << c.inning << " " << c.lead;
        if (c.closer) {
            EXPECT_TRUE(p >= 15 && p <= 17) << p;
        } else {
            EXPECT_TRUE(p >= 15 && p <= 19) << p;  // never a rotation starter
        }
        EXPECT_TRUE(Roster.OutOfGame(10, 2));
    }
}

TEST_F(BullpenTest, RelieversAreDrawnByWeight) {
    // Closers by saves (5, 2, 1 of 8); Mays in slot 14 has the most saves but
    // sits before slot 15, where a staff of ten keeps its closers.
    const RosterRecord saved = Roster;
    const auto pick = [&](int inning, int lead, std::vector<float> draws) {
        Restart(saved, inning);
        Score(lead);
        rng::Script(draws);
        return Bring();
    };
    EXPECT_EQ(pick(9, 1, {0.5f}), 15);
    EXPECT_EQ(pick(9, 1, {0.7f}), 16);
    EXPECT_EQ(pick(9, 1, {0.9f}), 17);
    // General relievers 15..19 weigh 80, 58, 60, 44, 40 of 282: bands end at
    // .284, .489, .702, .858, 1. Late in the game the top one (Nash, 15) is
    // drawn again one time in four.
    EXPECT_EQ(pick(7, 5, {0.1f, 0.2f, 0.6f}), 17);
    EXPECT_EQ(pick(7, 5, {0.1f, 0.3f}), 15);
    EXPECT_EQ(pick(6, 5, {0.1f, 0.1f}), 15);  // no second draw before the 7th
    EXPECT_EQ(pick(7, 5, {0.99f}), 19);
}

TEST_F(BullpenTest, MakingTheChange) {
    ConfigSettings.WarmupRule = true;
    BullpenGame.WarmUp(16, 2) = 4;
    GamePitchingLine.PitchCount[2] = 87;
    Score(2);
    GameState.RunnerOnFirst = 3;
    EXPECT_EQ(Bring(16), 16);  // preselected: the outgoing pitcher is not marked here
    auto& ts = TeamState;
    EXPECT_EQ(GameState.ip, 16);
    EXPECT_EQ(ts.TeamCurrentPitcher[2], 16);
    EXPECT_EQ(ts.PitchersUsedCount[2], 2);
    EXPECT_EQ(ts.PitchersUsed(2, 2), 16);
    EXPECT_EQ(GamePitchingLine.PitchCount[2], 0);
    EXPECT_EQ(BullpenGame.WarmUp(16, 2), 0);
    EXPECT_FALSE(Roster.OutOfGame(10, 2));
    EXPECT_TRUE(PitcherStamina[2] >= 0.7f && PitcherStamina[2] <= 1.7f);
    // Lead 2 with a runner on: the tying run is at the plate; bases not empty.
    EXPECT_EQ(PitchersOfRecord.SaveTyingRunPitcher, 16);
    EXPECT_EQ(PitchersOfRecord.SaveTyingRunTeam, 2);
    EXPECT_EQ(PitchersOfRecord.SaveThreeRunPitcher, 0);

    // Owen bats ninth with the line of a "C" batter.
    auto& r = Roster;
    EXPECT_EQ(r.PlayerName(9, 2), "Owen, Jim");
    EXPECT_EQ(r.SlotPlayerNo(9, 2), 16);
    EXPECT_EQ(r.LineupPosition(9, 2), 1);
    EXPECT_FALSE(r.OutOfGame(9, 2));
    EXPECT_EQ(LineupNumbers(9, 2), "1016");
    EXPECT_EQ(
        std::vector<int>({r.SeasonAtBats(9, 2), r.SeasonHits(9, 2), r.SeasonHomeRuns(9, 2), r.SeasonStrikeouts(9, 2),
                          r.SeasonWalks(9, 2), r.SeasonDoubles(9, 2), r.SeasonTriples(9, 2), r.SeasonRBI(9, 2)}),
        std::vector<int>({100, 15, 0, 36, 5, 2, 0, 6}));

    // A three-run lead with the bases empty makes the next one a save candidate too.
    GameState.RunnerOnFirst = 0;
    Score(3);
    EXPECT_EQ(Bring(17), 17);
    EXPECT_EQ(PitchersOfRecord.SaveThreeRunPitcher, 17);
    EXPECT_EQ(PitchersOfRecord.SaveTyingRunPitcher, 16);
    EXPECT_EQ(LineupNumbers(9, 2), "101617");

    // With the designated hitter the batting order is left alone.
    GameState.DHInUse = true;
    EXPECT_EQ(Bring(18), 18);
    EXPECT_EQ(r.PlayerName(9, 2), "Pratt, Dan");
}

// A line-up with a second player at the pitcher's position (the catcher's
// row marked 1): the new pitcher takes the place where the last one bats,
// and the other player stays.
TEST_F(BullpenTest, TheNewPitcherTakesThePlaceOfTheLastAmongSeveral) {
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Hall, Bo")], 8, "1");
    LoadTeam(lines, 2);
    TeamState = {};
    TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
    StartGame(2, 10, 7);
    ASSERT_EQ(Roster.LineupPosition(8, 2), 1);
    Record(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Bring(16), 16);
    EXPECT_EQ(Bring(17), 17);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(Roster.PlayerName(8, 2), "Hall, Bo");
    EXPECT_EQ(Roster.PlayerName(9, 2), "Pratt, Dan");
    EXPECT_EQ(LineupNumbers(9, 2), "101617");
    EXPECT_EQ(LineupNumbers(8, 2), "08");
}

TEST_F(BullpenTest, OutOfPitchers) {
    for (int s = 11; s <= 19; ++s) Roster.OutOfGame(s, 2) = true;
    Recorder& rec = Record();
    rec.PushKeys("ab");  // the message box and one more key
    Score(5);
    EXPECT_EQ(Bring(), 0);
    EXPECT_EQ(rec.Pending(), 0u);
    EXPECT_TRUE(rec.Shown("Bullpen Error-General: Out of Pitchers"));
    EXPECT_TRUE(rec.Shown("TEAM2.DAT"));
    EXPECT_TRUE(Roster.OutOfGame(10, 2));  // the pitcher stays in, marked used
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 10);
    EXPECT_EQ(TeamState.PitchersUsedCount[2], 1);

    // A closer was wanted: the text says so. A run without a terminal gets
    // the text on standard error and goes on at once.
    GameState.Inning = 9;
    Score(1);
    Record(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Bring(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Bullpen Error-Closer: Out of Pitchers\nTEAM2.DAT"), std::string::npos) << err;
}

TEST_F(BullpenTest, OutOfPitchersWritesTheScoreCard) {
    for (int s = 11; s <= 19; ++s) Roster.OutOfGame(s, 2) = true;
    ConfigSettings.WritePath = dir.string() + "/";
    RunOptions.ScoreCardFile = "CARD.TXT";
    LogPlay(1, 3, " ", "K");
    Record(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Bring(), 0);
    testing::internal::GetCapturedStderr();
    std::ifstream in(dir / "CARD.TXT", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Inn. 7: 54Tigers"), std::string::npos) << text;
    EXPECT_NE(text.find("Cole"), std::string::npos) << text;
}

TEST_F(BullpenTest, FallbackWhenNoListHasAnyone) {
    // Only starters left, and slot 15 tired under the days-off rule: the
    // fallback takes slot 15 all the same (it looks at no rest).
    for (int s = 16; s <= 19; ++s) Roster.OutOfGame(s, 2) = true;
    ConfigSettings.DaysOffRule = true;
    SimLine.RestDays(15, 2) = -1;
    Score(5);
    EXPECT_EQ(Bring(), 15);
    Roster.OutOfGame(16, 2) = false;
    Roster.OutOfGame(15, 2) = true;
    SimLine.RestDays(16, 2) = 2;
    EXPECT_EQ(Bring(), 16);  // then the last place left, down from 19, rested or not
}

TEST_F(BullpenTest, CountRelieversAndAvailability) {
    int32_t n = 0, last = 0;
    CountRelievers(2, n, last);
    EXPECT_EQ(n, 9);  // all but Irwin have relief games
    EXPECT_EQ(last, 19);
    Roster.OutOfGame(19, 2) = true;
    ConfigSettings.DaysOffRule = true;
    SimLine.RestDays(18, 2) = -1;
    CountRelievers(2, n, last);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(last, 17);
    CountRelievers(2, n, last, false);  // the days-off rule set aside
    EXPECT_EQ(n, 8);
    EXPECT_EQ(last, 18);

    EXPECT_FALSE(PlayerAvailable("Irwin, Lee", 2));  // bats ninth
    EXPECT_TRUE(PlayerAvailable("Todd, Vic", 2));
    Roster.OutOfGame(21, 2) = true;
    EXPECT_FALSE(PlayerAvailable("Todd, Vic", 2));
    EXPECT_TRUE(PlayerAvailable("Nobody, Here", 2));
}

TEST_F(BullpenTest, TwoWayPlayerInTheLineupCannotPitch) {
    // Reed is also listed on the bench, and has gone in as a pinch hitter.
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Todd, Vic")], 10, "Reed, Lou         ");
    LoadTeam(lines, 2);
    ASSERT_TRUE(TeamInfo.PitcherAlsoBatter[2]);
    StartGame(2, 10, 7);
    int32_t n = 0, last = 0;
    CountRelievers(2, n, last);
    EXPECT_EQ(last, 19);
    Roster.OutOfGame(21, 2) = true;
    CountRelievers(2, n, last);
    EXPECT_EQ(n, 8);
    EXPECT_EQ(last, 18);
    // Only Quinn (18) and Reed are left: Reed is not drawn, however high the draw.
    for (int s = 11; s <= 17; ++s) Roster.OutOfGame(s, 2) = true;
    Score(5);
    rng::Script({0.99f});
    EXPECT_EQ(Bring(), 18);
}

TEST_F(BullpenTest, CloserTestOfTheComputerManager) {
    EXPECT_TRUE(CloserAvailable(2));
    for (int s = 15; s <= 17; ++s) Roster.OutOfGame(s, 2) = true;
    EXPECT_FALSE(CloserAvailable(2));  // Mays' saves in slot 14 do not count
    ReliefList list;
    BuildCloserList(2, list);
    EXPECT_EQ(list.Count, 0);

    // Without saves in the file the closer is the pitcher in slot 15, who may
    // be the one on the mound.
    std::vector<std::string> lines = base;
    for (const char* name : {"Mays, Rob", "Nash, Ted", "Owen, Jim", "Pratt, Dan", "Quinn, Pat"})
        teamtest::Put(lines[teamtest::PlayerLine(lines, name)], 68, "  0");
    LoadTeam(lines, 2);
    for (int s = 10; s <= 19; ++s) Roster.OutOfGame(s, 2) = false;
    ASSERT_FALSE(TeamInfo.TeamHasClosers[2]);
    TeamState.TeamCurrentPitcher[2] = 10;
    EXPECT_TRUE(CloserAvailable(2));
    TeamState.TeamCurrentPitcher[2] = 15;
    EXPECT_FALSE(CloserAvailable(2));
}

TEST_F(BullpenTest, TheGameRecordsAtMostTwentyPitchers) {
    TeamState.PitchersUsedCount[2] = MaxPitchersUsed;
    Recorder& rec = Record();
    rec.PushKeys(" ");
    EXPECT_EQ(Bring(), 0);
    EXPECT_TRUE(rec.Shown("have used 20 pitchers"));
    EXPECT_FALSE(Roster.OutOfGame(10, 2));
    int32_t n = 0, last = 0;
    CountRelievers(2, n, last);
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(CloserAvailable(2));
}

TEST_F(BullpenTest, HumanPicksFromTheWindow) {
    Human();
    Recorder& rec = Record();
    rec.PushKeys("\r");
    EXPECT_EQ(Bring(), 15);  // the first line: Nash
    EXPECT_TRUE(rec.Shown("'54Tigers Bullpen"));
    EXPECT_TRUE(rec.Shown("  Name              L/R   W  L  S  G  St   Inn  Hits   BB  SO  ERA"));
    EXPECT_TRUE(Roster.OutOfGame(10, 2));
    EXPECT_EQ(Roster.PlayerName(9, 2), "Nash, Ted");

    rec.PushKeys("\x1b");
    EXPECT_EQ(Bring(), 0);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 15);
}

TEST_F(BullpenTest, RefusalsInTheWindow) {
    Human();
    Recorder& rec = Record();
    Roster.OutOfGame(15, 2) = true;
    rec.PushKeys("\r\x1b");
    EXPECT_EQ(Bring(), 0);
    EXPECT_TRUE(rec.Shown(" Sorry, that pitcher has been used and is out of the game."));
    Roster.OutOfGame(15, 2) = false;

    // The pitcher on the mound bats ninth, so he is refused as in the line-up;
    // with the designated hitter he is the one pitching now.
    const auto pickIrwin = [&] {
        for (int i = 0; i < 5; ++i) rec.PushExtended(kDown);
        rec.PushKeys("\r\x1b");
        rec.shots.clear();
        return Bring();
    };
    EXPECT_EQ(pickIrwin(), 0);
    EXPECT_TRUE(rec.Shown(" Sorry, that pitcher is/has been in the lineup! "));
    AddDH(2);
    GameState.DHInUse = true;
    EXPECT_EQ(pickIrwin(), 0);
    EXPECT_TRUE(rec.Shown(" Oops, that player seems to be pitching now! "));
}

TEST_F(BullpenTest, DayOffPrompt) {
    Human();
    ConfigSettings.DaysOffRule = true;
    SimLine.RestDays(15, 2) = -2;
    Recorder& rec = Record();
    rec.PushKeys("\rn\x1b");
    EXPECT_EQ(Bring(), 0);
    EXPECT_TRUE(rec.Shown(" This pitcher needs the day off. "));
    EXPECT_EQ(SimLine.RestDays(15, 2), -2);
    rec.PushKeys("\ry");
    EXPECT_EQ(Bring(), 15);
    EXPECT_EQ(SimLine.RestDays(15, 2), 2);
}

TEST_F(BullpenTest, WarmingUpUnderTheWarmupRule) {
    Human();
    TeamInfo.TeamFemale[2] = false;  // the fixture's players are women
    ConfigSettings.WarmupRule = true;
    Recorder& rec = Record();
    // Told to throw from the pitching-change window, he is not warm at once.
    rec.PushKeys("\r\r\x1b");
    EXPECT_EQ(Bring(), 0);
    EXPECT_TRUE(rec.Shown(" He'll get up and start throwing! "));
    EXPECT_TRUE(rec.Shown(" He's not quite warm yet! "));
    EXPECT_TRUE(rec.Shown("T  Nash, Ted"));  // the rebuilt list shows him throwing
    EXPECT_EQ(BullpenGame.WarmUp(15, 2), 12);
    BullpenGame.WarmUp(15, 2) = 6;
    rec.PushKeys("\r");
    EXPECT_EQ(Bring(), 15);
    EXPECT_EQ(BullpenGame.WarmUp(15, 2), 0);
}

TEST_F(BullpenTest, AtMostTwoThrowing) {
    Human();
    ConfigSettings.WarmupRule = true;
    Recorder& rec = Record();
    BullpenGame.WarmUp(16, 2) = 11;
    BullpenGame.WarmUp(17, 2) = 12;
    rec.PushKeys("\r\x1b");
    EXPECT_EQ(Bring(), 0);
    EXPECT_TRUE(rec.Shown(" You already have two people throwing! "));
    EXPECT_EQ(BullpenGame.WarmUp(15, 2), 0);
    // One of them at 10 is warm, not throwing: another may get up.
    BullpenGame.WarmUp(16, 2) = 10;
    rec.PushKeys("\r\x1b");
    EXPECT_EQ(Bring(), 0);
    EXPECT_EQ(BullpenGame.WarmUp(15, 2), 12);
}

TEST_F(BullpenTest, WarmUpOnlyWindow) {
    // The batting team's manager gets a reliever up; nothing changes on the field.
    TeamState.ComputerManages[1] = false;
    ConfigSettings.WarmupRule = true;
    Recorder& rec = Record();
    rec.PushKeys("\r\r");
    EXPECT_EQ(Bring(0, true, 1), 0);
    EXPECT_TRUE(rec.Shown(" She'll get up and start throwing! "));
    EXPECT_EQ(BullpenGame.WarmUp(15, 1), 10);  // warm at once when picked again
    EXPECT_EQ(TeamState.TeamCurrentPitcher[1], 10);
    EXPECT_EQ(TeamState.PitchersUsedCount[1], 1);
    EXPECT_EQ(rec.Pending(), 0u);
}

}  // namespace
