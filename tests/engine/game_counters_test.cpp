/*
 * Checks the helpers that keep a game's counts: hits and their split by the pitcher's hand, a
 * voided plate appearance, runners on base, the slot history, runs by inning, and the reset of the
 * lot. The helpers work on global records instead of arguments and results, so a test writes into
 * the records, calls one helper and reads them back. The fixture empties the records around each
 * test. Player tables take the player or slot first and the team second, while InningRuns takes
 * the team first.
 */
#include "engine/game_counters.h"

#include <gtest/gtest.h>

#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;

namespace {
// Visitor batting: batter player 5 against the home pitcher 12.
class CountersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearRosterArrays();
        ClearGameArrays();
        GameState = GameStateRecord{};
        PlayState = PlayStateRecord{};
        // CreditHit and VoidPlateAppearance take no arguments: they find the batting team, the
        // fielding team, the pitcher and the batter through these four fields. The indexes (5, 1)
        // and (12, 2) in the tests follow from them and must change with them.
        GameState.it = 1;
        GameState.id = 2;
        GameState.ip = 12;
        GameState.Ref = 5;
    }
    // The records outlive the fixture, so they are emptied again for whatever test runs next in
    // the same program.
    void TearDown() override {
        ClearRosterArrays();
        ClearGameArrays();
        GameState = GameStateRecord{};
        PlayState = PlayStateRecord{};
    }
};
}  // namespace

TEST_F(CountersTest, CreditHitCountsTheSplitOfThePitchersHand) {
    struct {
        char hand;
        // The letter counts in either case, and a hand that was never filled in ('\0') goes to the
        // right-hand split, so the two splits still add up to the hits.
        bool left;
    } cases[] = {{'L', true}, {'l', true}, {'R', false}, {'r', false}, {'\0', false}};
    for (auto c : cases) {
        // Without this the second round would find 2 hits where 1 is expected. The loop also
        // relies on the reset leaving it, id, ip and Ref alone, since SetUp sets them just once.
        ClearGameArrays();
        GameState.HalfHits = 0;
        Roster.BatsThrows(12, 2) = c.hand;
        CreditHit();
        const GameBattingLineRecord& b = GameBattingLine;
        EXPECT_EQ(b.GameHits(5, 1), 1) << c.hand;
        EXPECT_EQ(b.GameHitsVsLeft(5, 1), c.left ? 1 : 0) << c.hand;
        EXPECT_EQ(b.GameHitsVsRight(5, 1), c.left ? 0 : 1) << c.hand;
        EXPECT_EQ(GamePitchingLine.GameHitsAllowed(12, 2), 1);
        EXPECT_EQ(LineScore.TeamHits[1], 1);
        EXPECT_EQ(LineScore.TeamHits[2], 0);
        EXPECT_EQ(GameState.HalfHits, 1);
    }
}

TEST_F(CountersTest, VoidingTheLeadoffBattersPlateAppearanceBringsSlotOneBack) {
    Roster.BatsThrows(12, 2) = 'r';
    // The leadoff man is up, so the pointer is at 1. Voiding must step it back to 0, not wrap to
    // 9, for the next advance to reach slot one again.
    TeamState.BattingOrderPointer[1] = 1;
    GameBattingLine.GameAtBats(5, 1) = 1;
    GameBattingLine.GameAtBatsVsRight(5, 1) = 1;
    VoidPlateAppearance();
    EXPECT_TRUE(PlayState.PlateAppearanceVoided);
    EXPECT_EQ(TeamState.BattingOrderPointer[1], 0);
    EXPECT_EQ(GameBattingLine.GameAtBats(5, 1), 0);
    EXPECT_EQ(GameBattingLine.GameAtBatsVsRight(5, 1), 0);
    // The fielding team's pointer started at 0 and must not move with the batting team's.
    EXPECT_EQ(TeamState.BattingOrderPointer[2], 0);
}

TEST_F(CountersTest, RunnersOnBase) {
    struct {
        // The base fields hold player numbers, with 0 for an empty base, so occupied bases are
        // counted and not added: 2, 0, 4 gives 2 runners, not 6.
        int first, second, third, want;
    } cases[] = {{0, 0, 0, 0}, {3, 0, 0, 1}, {0, 9, 0, 1}, {0, 0, 1, 1}, {2, 0, 4, 2}, {1, 2, 3, 3}};
    for (auto c : cases) {
        GameState.RunnerOnFirst = c.first;
        GameState.RunnerOnSecond = c.second;
        GameState.RunnerOnThird = c.third;
        EXPECT_EQ(RunnersOnBase(), c.want) << c.first << c.second << c.third;
    }
}

TEST_F(CountersTest, SlotHistoryAppendsTwoDigitNumbersForBattingSlotsOnly) {
    LineupNumbers.Clear();
    AppendSlotHistory(3, 1, 7);
    AppendSlotHistory(3, 1, 23);
    // 0, 10 and -1 lie just outside the batting order and must be ignored without a fault.
    AppendSlotHistory(0, 1, 8);
    AppendSlotHistory(10, 1, 8);
    AppendSlotHistory(-1, 2, 8);
    // Each number takes two characters, so 7 is stored as 07. Unpadded, "723" could be read as 7
    // and 23 or as 72 and 3.
    EXPECT_EQ(LineupNumbers(3, 1), "0723");
    EXPECT_EQ(LineupNumbers(0, 1), "");
    EXPECT_EQ(LineupNumbers(3, 2), "");
    LineupNumbers.Clear();
}

TEST_F(CountersTest, InningRunsPastTheThirtiethInningAreDroppedNotOutOfRange) {
    // Inning 30 is the last one whose runs are kept. Later runs are dropped and read back as 0, so
    // a very long game can go on.
    LineScore.InningRuns.Add(1, 30, 2);
    EXPECT_NO_THROW(LineScore.InningRuns.Add(1, 31, 1));
    EXPECT_NO_THROW(LineScore.InningRuns.Add(2, 57, 1));
    EXPECT_EQ(LineScore.InningRuns(1, 30), 2);
    EXPECT_EQ(LineScore.InningRuns(1, 31), 0);
    EXPECT_EQ(LineScore.InningRuns(2, 57), 0);
    // A bad team is still a fault.
    EXPECT_THROW(LineScore.InningRuns.Add(3, 31, 1), RunTimeError);
    EXPECT_THROW((void)LineScore.InningRuns(3, 5), RunTimeError);
}

TEST_F(CountersTest, ClearGameArraysEmptiesWhatAGameCounted) {
    // Every value set here differs from its empty state, so a field the reset misses fails below.
    // A new per-game counter needs a line in both halves.
    GamePitchingLine.GameOuts(35, 2) = 27;
    GamePitchingLine.GameBlownSaves(10, 1) = 1;
    GamePitchingLine.PitchCount[2] = 99;
    BullpenGame.WarmUp(20, 1) = 12;
    BullpenGame.CloserUsed[2] = true;
    Roster.OutOfGame(14, 1) = true;
    GameBattingLine.GameStrikeoutsVsLeft(51, 2) = 3;
    GameBattingLine.GameSacrificeHits(0, 1) = 1;
    ManagerTally.TeamManageTally[1] = 2;
    ManagerTally.BatterManageTally(5, 1) = 2;
    ManagerTally.ManageHalfFlag[2] = true;
    LineScore.InningRuns.Add(2, 9, 3);
    LineScore.TeamRuns[2] = 3;
    LineScore.TeamLeftOnBase[1] = 6;
    LineScore.TeamDoublePlays[2] = 1;
    TeamState.TeamCurrentPitcher[1] = 11;
    TeamState.PitchersUsedCount[1] = 2;
    TeamState.PitchersUsed(2, 1) = 11;
    TeamState.BattingOrderPointer[2] = 4;
    GameEventLists.WildPitchList[1] = "11";
    GameEventLists.HitByPitchList[2] = "12";
    FieldingCredits.PositionErrors(7, 1)[11] = 1;
    // The brackets pick the position within the row of one player and team.
    FieldingCredits.GamePutouts(3, 2)[3] = 9;
    PitchersOfRecord.WinPitcher = 11;
    PitchersOfRecord.SaveThreeRunTeam = 2;
    PitchersOfRecord.WinningTeam = 1;
    GameState.Inning = 9;
    PlayLog.PlayLogCount = 80;
    GameLoop.PinchMoveMade = true;
    GameLoop.AfterPickoffThrow = true;
    PlayState.HomeRunHit = true;

    ClearGameArrays();

    EXPECT_EQ(GamePitchingLine.GameOuts(35, 2), 0);
    EXPECT_EQ(GamePitchingLine.GameBlownSaves(10, 1), 0);
    EXPECT_EQ(GamePitchingLine.PitchCount[2], 0);
    EXPECT_EQ(BullpenGame.WarmUp(20, 1), 0);
    EXPECT_FALSE(BullpenGame.CloserUsed[2]);
    // This flag sits in the roster but belongs to one game: a player taken out must be available
    // again in the next.
    EXPECT_FALSE(Roster.OutOfGame(14, 1));
    EXPECT_EQ(GameBattingLine.GameStrikeoutsVsLeft(51, 2), 0);
    EXPECT_EQ(GameBattingLine.GameSacrificeHits(0, 1), 0);
    EXPECT_EQ(ManagerTally.TeamManageTally[1], 0);
    EXPECT_EQ(ManagerTally.BatterManageTally(5, 1), 0);
    EXPECT_FALSE(ManagerTally.ManageHalfFlag[2]);
    EXPECT_EQ(LineScore.InningRuns(2, 9), 0);
    EXPECT_EQ(LineScore.TeamRuns[2], 0);
    EXPECT_EQ(LineScore.TeamLeftOnBase[1], 0);
    EXPECT_EQ(LineScore.TeamDoublePlays[2], 0);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[1], 0);
    EXPECT_EQ(TeamState.PitchersUsedCount[1], 0);
    EXPECT_EQ(TeamState.PitchersUsed(2, 1), 0);
    EXPECT_EQ(TeamState.BattingOrderPointer[2], 0);
    EXPECT_EQ(GameEventLists.WildPitchList[1], "");
    EXPECT_EQ(GameEventLists.HitByPitchList[2], "");
    EXPECT_EQ(FieldingCredits.PositionErrors(7, 1)[11], 0);
    EXPECT_EQ(FieldingCredits.GamePutouts(3, 2)[3], 0);
    EXPECT_EQ(PitchersOfRecord.WinPitcher, 0);
    EXPECT_EQ(PitchersOfRecord.SaveThreeRunTeam, 0);
    EXPECT_EQ(PitchersOfRecord.WinningTeam, 0);
    EXPECT_EQ(GameState.Inning, 0);
    EXPECT_EQ(PlayLog.PlayLogCount, 0);
    EXPECT_FALSE(GameLoop.PinchMoveMade);
    EXPECT_FALSE(GameLoop.AfterPickoffThrow);
    EXPECT_FALSE(PlayState.HomeRunHit);
}
