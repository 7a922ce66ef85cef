// Adding finished games to the statistics tables: two scripted games against
// golden dumps of the files, then the rules one by one.
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "records/accumulate_stats.h"
#include "records/postgame_fixture.h"
#include "records/save_stats.h"
#include "records/season_to_date.h"
#include "screen/formatting.h"

namespace {

using postgame::Batting;
using postgame::Pitching;
using postgame::SetBatting;
using postgame::SetFielding;
using postgame::SetPitching;

// Works on the global game state: a PlayGame function fills the arrays of one finished game,
// AccumulateGameStats adds them to the season tables in memory, and the lookups at the end read
// the records back. Open is left to each test, because some must set ScheduleFile or play the game
// before it. Playing a game changes no season record until AccumulateGameStats runs, and calling
// that twice adds the same game twice.
class AccumulateTest : public postgame::PostGameTest {
protected:
    void SetUp() override {
        PostGameTest::SetUp();
        bb::StatFiles.StatsSaved = true;  // no pop-up at the saves
    }

    // The second game, two days after the first: the home team wins 4-1 behind
    // a complete game by Kemp; Ely starts for the visitor, Fox relieves him.
    static void PlayGameTwo() {
        // The arrays are global and still hold the previous game, so they are emptied first;
        // otherwise the lines of players who sit this game out would be added to the season a
        // second time.
        bb::ClearGameArrays();
        bb::Roster.OutOfGame.Clear();
        StartingPositions();
        for (int t = 1; t <= 2; ++t) {
            bb::LineupNumbers(1, t) = "01";
            bb::LineupNumbers(2, t) = "02";
            bb::LineupNumbers(3, t) = "03";
        }
        // No designated hitter in this game: the starting pitchers, 11 for the visitor and 10 for
        // the home team, bat fourth. Fox (12) pitches without a place in the lineup.
        bb::LineupNumbers(4, 1) = "11";
        bb::LineupNumbers(4, 2) = "10";
        SetBatting(1, 1, {.ab = 4, .k = 1});
        SetBatting(2, 1, {.ab = 4, .r = 1, .h = 2, .d = 1});
        SetBatting(3, 1, {.ab = 3, .h = 1, .rbi = 1, .bb = 1});
        SetBatting(11, 1, {.ab = 2, .k = 2});
        SetBatting(1, 2, {.ab = 4, .r = 2, .h = 2, .rbi = 2, .hr = 1, .vsLeft = true});
        SetBatting(2, 2, {.ab = 3, .r = 1, .h = 1, .rbi = 1, .bb = 1, .vsLeft = true});
        SetBatting(3, 2, {.ab = 4, .r = 1, .h = 1, .rbi = 1, .t = 1});
        SetBatting(10, 2, {.ab = 3, .k = 1});
        // The pitching lines agree with the score: Ely and Fox get 15 + 9 = 24 outs, eight
        // innings, since the home team leads and does not bat in the ninth, and allow 3 + 1 = 4
        // runs. Kemp gets all 27 outs and allows 1.
        SetPitching(11, 1, {.outs = 15, .bf = 20, .h = 3, .r = 3, .er = 3, .bb = 1, .k = 3, .hr = 1});
        SetPitching(12, 1, {.outs = 9, .bf = 12, .h = 1, .r = 1, .k = 1, .t = 1});
        SetPitching(10, 2, {.outs = 27, .bf = 34, .h = 3, .r = 1, .er = 1, .bb = 1, .k = 4, .d = 1});
        // The arguments run player, team, position, errors, putouts. Player 3 of team 1 gets one
        // line for each position he played, which must still count as a single game in the field.
        SetFielding(1, 1, 8, 0, 2);
        SetFielding(2, 1, 6, 0, 1, 4);
        SetFielding(3, 1, 2, 0, 5);
        SetFielding(3, 1, 3, 0, 1);  // moved to first base late in the game
        SetFielding(11, 1, 1, 0, 0, 1);
        SetFielding(12, 1, 1, 0);
        SetFielding(1, 2, 4, 1, 3, 3);
        SetFielding(2, 2, 3, 0, 10);
        SetFielding(3, 2, 9, 0, 3);
        SetFielding(10, 2, 1, 0, 0, 2);
        // PitchersUsed is indexed from 1 by order of appearance and then by team. The order
        // matters: the pitcher in first place is credited with the start, and one who is alone in
        // the list with a complete game.
        auto& ts = bb::TeamState;
        ts.PitchersUsedCount[1] = 2;
        ts.PitchersUsed(1, 1) = 11;
        ts.PitchersUsed(2, 1) = 12;
        ts.PitchersUsedCount[2] = 1;
        ts.PitchersUsed(1, 2) = 10;
        bb::Roster.OutOfGame(11, 1) = true;
        bb::Roster.OutOfGame(12, 1) = true;
        bb::Roster.OutOfGame(10, 2) = true;
        auto& ls = bb::LineScore;
        ls.TeamRuns[1] = 1;
        ls.TeamRuns[2] = 4;
        ls.TeamHits[1] = 4;
        ls.TeamHits[2] = 6;
        ls.TeamErrors[2] = 1;
        ls.TeamLeftOnBase[1] = 6;
        ls.TeamLeftOnBase[2] = 5;
        ls.TeamDoublePlays[2] = 2;
        auto& por = bb::PitchersOfRecord;
        por.WinTeam = 2;
        por.WinPitcher = 10;
        por.LossTeam = 1;
        por.LossPitcher = 11;
        por.WinningTeam = 2;
    }

    // Builds the text that is compared with the golden file, its two heading lines included, so a
    // change to the wording here needs a new golden file as well. It reads the files and not the
    // tables, so SaveStatFiles has to come first.
    std::string Dump() const {
        std::string out =
            "# The statistics files after the two games of the accumulation test, one\n"
            "# section per file: \"offset (hex)\" and up to 16 bytes per line.\n";
        for (const char* ext : {".STS", ".STB", ".STP", ".STF"})
            out += std::string("# SEASON") + ext + "\n" + postgame::HexDump(FileBytes(ext));
        return out;
    }

    // The season record of a player of a team, or nullptr.
    static const bb::PitcherStatRecord* Pitcher(int32_t t, int32_t p) { return bb::FindPitcherRecord(t, p); }
    static const bb::BatterStatRecord* Batter(int32_t t, int32_t r) { return bb::FindBatterRecord(t, r); }
    static const bb::FielderStatRecord* Fielder(int32_t t, int32_t r) { return bb::FindFielderRecord(t, r); }
};

TEST_F(AccumulateTest, TwoScheduleGamesGiveTheGoldenFiles) {
    bb::RunOptions.ScheduleFile = "SEASON";
    ASSERT_TRUE(Open());
    PlayGameOne();
    bb::PitchersOfRecord.SaveTeam = 1;
    bb::PitchersOfRecord.SavePitcher = 11;
    bb::ScheduleRun.SchedDate = "07/04/24";
    bb::AccumulateGameStats();
    // Raised after the game has been added, so each accumulation sees the number of games finished
    // before it. The same order is kept for the second game.
    bb::ScheduleRun.GamesPlayed = 1;
    PlayGameTwo();
    bb::ScheduleRun.SchedDate = "07/06/24";
    bb::AccumulateGameStats();
    bb::ScheduleRun.GamesPlayed = 2;
    ASSERT_TRUE(bb::SaveStatFiles());
    postgame::ExpectGolden("two_games.hex", Dump());
}

TEST_F(AccumulateTest, LoopValuesAndTheLineScoreStayAsTheyWere) {
    PlayGameOne();
    // Taken before the accumulation because the line score is built from the same global arrays
    // that AccumulateGameStats reads; the comparison at the end shows that it handed them back
    // unchanged.
    const std::string before = bb::LineScoreText(2);
    ASSERT_TRUE(Open());
    bb::AccumulateGameStats();
    EXPECT_EQ(bb::GameState.it, 2);
    EXPECT_EQ(bb::GameState.Ref, 11);
    EXPECT_EQ(bb::LineScoreText(2), before);
}

TEST_F(AccumulateTest, RestNeedsOfStartersAndRelievers) {
    // The same work weighs differently by role: 9 outs cost a starter 2 days and a reliever 1,
    // while 27 outs cost a starter 3 and a reliever 4. A starter owes at least one day even
    // without an out, whereas a reliever owes none for up to 3 outs.
    struct Case {
        int outs;
        bool starter;
        int need;
    } cases[] = {{0, true, 1},   {3, true, 1},   {9, true, 2},   {18, true, 3}, {27, true, 3},
                 {36, true, 4},  {1, false, 0},  {3, false, 0},  {6, false, 1}, {9, false, 1},
                 {12, false, 2}, {18, false, 3}, {27, false, 4}, {0, false, 0}};
    for (const Case& c : cases) EXPECT_EQ(bb::RestNeed(c.outs, c.starter), c.need) << c.outs << " outs";
}

// Counters read from a file may stand at the top of their range already:
// the next game holds them there instead of wrapping, and a rest day
// counted from any stored day stays within the days between games.
TEST_F(AccumulateTest, CountersAtTheTopOfTheirRangeStayThere) {
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    bb::RunOptions.ScheduleFile = "SEASON";
    ASSERT_TRUE(Open());
    PlayGameOne();
    bb::ScheduleRun.SchedDate = "07/04/24";
    bb::AccumulateGameStats();
    bb::BatterStatRecord* batter = bb::FindBatterRecord(2, 1);
    bb::PitcherStatRecord* starter = bb::FindPitcherRecord(2, 10);
    bb::FielderStatRecord* fielder = bb::FindFielderRecord(2, 1);
    ASSERT_TRUE(batter && starter && fielder);
    // Each counter chosen here is one that game two raises: batter 1 of the home team goes 2 for
    // 4, and Kemp faces 34 batters and wins in nine innings. An unguarded addition would therefore
    // overflow.
    batter->Games = batter->AtBats = batter->Hits = batter->HitStreak = kTop;
    starter->Games = starter->BattersFaced = starter->Wins = starter->InningsWhole = kTop;
    fielder->FieldGames = kTop;
    fielder->PutoutsAt[4] = kTop;
    // Every pitcher with a line so far, the ones who rest in the next game among them.
    for (int32_t t = 1; t <= 2; ++t)
        for (int32_t p = bb::FirstPitcherSlot; p <= bb::TeamInfo.LastPitcherSlot[t]; ++p)
            if (bb::PitcherStatRecord* rec = bb::FindPitcherRecord(t, p)) {
                rec->RestDaysOwed = 3;
                // The lowest int32 value is the hardest case for the day arithmetic: today's day
                // number minus this one does not fit in 32 bits, so the difference has to be
                // limited without being computed in that type.
                rec->LastDay = std::numeric_limits<int32_t>::min();
            }

    PlayGameTwo();
    bb::ScheduleRun.SchedDate = "07/06/24";
    bb::AccumulateGameStats();
    // Looked up again because game two can add records, such as the one for a pitcher new to the
    // season, and an insertion may move those that the earlier pointers referred to.
    batter = bb::FindBatterRecord(2, 1);
    starter = bb::FindPitcherRecord(2, 10);
    fielder = bb::FindFielderRecord(2, 1);
    for (int32_t value :
         {batter->Games, batter->AtBats, batter->Hits, batter->HitStreak, starter->Games, starter->BattersFaced,
          starter->Wins, starter->InningsWhole, fielder->FieldGames, fielder->PutoutsAt[4]})
        EXPECT_EQ(value, kTop);
}

// One pitcher's game: team 1 uses the listed pitchers, the rest of the game empty.
class PitcherRulesTest : public AccumulateTest {
protected:
    void SetUp() override {
        AccumulateTest::SetUp();
        ASSERT_TRUE(Open());
        bb::ClearGameArrays();
    }
    // Lists the pitchers in order of appearance, so the first is the starter. The same number may
    // be given twice, and numbers that belong to no pitcher are stored as they are; one above 51
    // goes into the list without a mark in OutOfGame.
    static void Used(std::initializer_list<int> pitchers) {
        bb::Roster.OutOfGame.Clear();
        auto& ts = bb::TeamState;
        ts.PitchersUsedCount[1] = static_cast<int32_t>(pitchers.size());
        int k = 0;
        for (int p : pitchers) {
            ts.PitchersUsed(++k, 1) = p;
            if (p <= 51) bb::Roster.OutOfGame(p, 1) = true;
        }
    }
};

TEST_F(PitcherRulesTest, CompleteGamesAndShutouts) {
    // A complete game depends on being the sole pitcher used, not on 27 outs: each case has 26,
    // stored as 8 whole innings and 2 outs. A shutout needs a complete game without a run of any
    // kind, so one unearned run spoils it.
    struct Case {
        const char* what;
        std::initializer_list<int> used;
        int runs, earned;
        int g, gs, cg, sho;
    } cases[] = {
        {"a shutout alone", {10}, 0, 0, 1, 1, 1, 1},
        {"relieved in the ninth", {10, 11}, 0, 0, 1, 1, 0, 0},
        {"a 1-0 loss alone", {10}, 1, 1, 1, 1, 1, 0},
        {"an unearned run is no shutout", {10}, 1, 0, 1, 1, 1, 0},
    };
    for (const Case& c : cases) {
        // Each case starts from empty tables. Without this, Games and InningsWhole would add up
        // over the cases, and the second one would find 2 games instead of 1.
        bb::ClearStatTables();
        ASSERT_TRUE(Open());
        bb::ClearGameArrays();
        Used(c.used);
        SetPitching(10, 1, {.outs = 26, .r = c.runs, .er = c.earned});
        bb::AccumulateGameStats();
        const bb::PitcherStatRecord* s = Pitcher(1, 10);
        ASSERT_NE(s, nullptr) << c.what;
        EXPECT_EQ(s->Games, c.g) << c.what;
        EXPECT_EQ(s->GamesStarted, c.gs) << c.what;
        EXPECT_EQ(s->CompleteGames, c.cg) << c.what;
        EXPECT_EQ(s->Shutouts, c.sho) << c.what;
        EXPECT_EQ(s->InningsWhole, 8) << c.what;
        EXPECT_EQ(s->InningsOuts, 2) << c.what;
    }
}

// A win is credited before a save is considered, and one pitcher gets at most one decision from a
// game. The team is compared along with the number, so the loss of team 2's pitcher 10 does not
// reach team 1's.
TEST_F(PitcherRulesTest, DecisionsTakeTheFirstMatchOnly) {
    Used({10, 11});
    auto& por = bb::PitchersOfRecord;
    por.WinTeam = 1;
    por.WinPitcher = 11;
    por.SaveTeam = 1;
    por.SavePitcher = 11;  // the win and a save for the same pitcher
    por.LossTeam = 2;
    por.LossPitcher = 10;  // the other team's pitcher of the same number
    bb::AccumulateGameStats();
    EXPECT_EQ(Pitcher(1, 11)->Wins, 1);
    EXPECT_EQ(Pitcher(1, 11)->Saves, 0);
    EXPECT_EQ(Pitcher(1, 10)->Losses, 0);
    EXPECT_EQ(Pitcher(1, 10)->Wins, 0);
}

TEST_F(PitcherRulesTest, AListedTwicePitcherCountsOnceAndBadNumbersNever) {
    // The second 10 must add nothing: his 5 strikeouts would otherwise become 10. It must not
    // disturb the start either, which belongs to the first entry alone.
    Used({10, 11, 10, 36, 0});
    SetPitching(10, 1, {.outs = 12, .k = 5});
    bb::AccumulateGameStats();
    EXPECT_EQ(Pitcher(1, 10)->Games, 1);
    EXPECT_EQ(Pitcher(1, 10)->Strikeouts, 5);
    EXPECT_EQ(Pitcher(1, 10)->GamesStarted, 1);
    EXPECT_EQ(Pitcher(1, 11)->GamesStarted, 0);
    // Header, 10, 11 and the sentinel: no record for 36 or 0.
    EXPECT_EQ(bb::PitchingStatTable.RecordCount(), 3);
}

// The rest owed is normally what the outs call for, here 0, but from the third appearance in a row
// it is at least one day. The fourth leaves it at 1, so the extra day does not pile up from game
// to game.
TEST_F(PitcherRulesTest, ThirdStraightAppearanceOwesADay) {
    // A reliever of 1 out (need 0) in four straight games.
    const int owed[] = {0, 0, 1, 1};
    for (int game = 0; game < 4; ++game) {
        bb::ClearGameArrays();
        Used({10, 11});
        SetPitching(11, 1, {.outs = 1});
        SetPitching(10, 1, {.outs = 26});
        bb::AccumulateGameStats();
        EXPECT_EQ(Pitcher(1, 11)->ConsecutiveGames, game + 1);
        EXPECT_EQ(Pitcher(1, 11)->RestDaysOwed, owed[game]) << "game " << game + 1;
    }
}

// Outside a schedule each game counts as one day of rest. Within one, the days between the dates
// count, but no more than five: 05/01 to 05/10 is nine days, yet 7 owed falls to 2, and 3 owed
// stops at 0. A doubleheader is zero days apart and pays off nothing.
TEST_F(PitcherRulesTest, RestDaysOfPitchersWhoDidNotPitch) {
    struct Case {
        const char* what;
        bool schedule;
        const char* lastDate;
        const char* today;
        int owedBefore, owedAfter;
    } cases[] = {
        {"a game outside a schedule", false, "", "", 3, 2},
        {"nothing owed", false, "", "", 0, 0},
        {"a doubleheader", true, "05/01/24", "05/01/24", 3, 3},
        {"the next day", true, "05/01/24", "05/02/24", 3, 2},
        {"nine days later", true, "05/01/24", "05/10/24", 7, 2},
        {"nine days later, 3 owed", true, "05/01/24", "05/10/24", 3, 0},
    };
    for (const Case& c : cases) {
        bb::RunOptions.ScheduleFile = c.schedule ? "SEASON" : "";
        bb::ClearGameArrays();
        Used({11});  // 10 and 12 stay out of the game
        bb::ScheduleRun.SchedDate = c.lastDate;
        SetPitching(11, 1, {.outs = 27});
        // From the second case on, pitcher 10 already has a record and this call ages it too. That
        // does no harm, because the fields under test are overwritten before the accumulation that
        // counts.
        bb::AccumulateGameStats();  // creates the records of 11 only
        std::string key;
        bb::PlayerStatKey(1, 10, key);
        int32_t found = 0, at = 0;
        bb::FindPitcherStat(key, found, at);
        if (found == 0) found = bb::InsertPitcherStatRecord(at, key, 'R');
        // This reference is held across the next accumulation. It stays good because that game
        // uses pitcher 11 alone, whose record exists already, so no pitcher record is inserted in
        // between.
        bb::PitcherStatRecord& rec = bb::PitchingStatTable[found];
        rec.RestDaysOwed = c.owedBefore;
        rec.ConsecutiveGames = 2;
        rec.LastDay = c.schedule ? bb::DayOfYear(c.lastDate) : 0;
        bb::ScheduleRun.SchedDate = c.today;
        bb::AccumulateGameStats();
        EXPECT_EQ(rec.RestDaysOwed, c.owedAfter) << c.what;
        // Sitting out one game breaks the run of appearances, whatever the dates and even when no
        // rest is owed: the 2 set above drops to 0 in each case, the doubleheader included.
        EXPECT_EQ(rec.ConsecutiveGames, 0) << c.what;
        if (c.schedule && c.owedBefore > 0) {
            EXPECT_EQ(rec.LastDay, bb::DayOfYear(c.today)) << c.what;
        }
        EXPECT_EQ(Pitcher(1, 12), nullptr) << "a pitcher without a record is left alone";
    }
}

// A streak ends on a game with at bats and no hit, and a game with walks alone leaves it as it
// was. The end is announced only if the streak had reached the limit: with the default of 20, one
// of 25 makes a highlight and one of 19 does not.
TEST_F(AccumulateTest, HittingStreaks) {
    ASSERT_TRUE(Open());
    bb::ConfigSettings.HiliteStreak = 0;  // not given: 20
    struct Case {
        const char* what;
        int streak;
        Batting game;
        int after;
        bool highlight;
    } cases[] = {
        {"0 for 4 ends 25", 25, {.ab = 4}, 0, true},
        {"two walks keep 25", 25, {.bb = 2}, 25, false},
        {"0 for 3 ends 19 quietly", 19, {.ab = 3}, 0, false},
        {"a hit extends", 30, {.ab = 1, .h = 1}, 31, false},
    };
    for (const Case& c : cases) {
        bb::ClearGameArrays();
        bb::ClearHighlights();
        bb::LineupNumbers(1, 1) = "01";
        std::string key;
        bb::PlayerStatKey(1, 1, key);
        // The record is made before the game so that the streak starts from a known length. Later
        // cases find the same record again and just replace its HitStreak.
        const int32_t e = bb::FindOrInsertBatterStat(key, 'R');
        bb::BattingStatTable[e].HitStreak = c.streak;
        SetBatting(1, 1, c.game);
        bb::AccumulateGameStats();
        EXPECT_EQ(Batter(1, 1)->HitStreak, c.after) << c.what;
        ASSERT_EQ(bb::Highlights.HighlightCount, c.highlight ? 1 : 0) << c.what;
        if (c.highlight) {
            // The text must give the length before the reset: the record reads 0 by now, yet the
            // message says 25.
            EXPECT_EQ(bb::Highlights.HighlightText, "Al Adams, 25-game streak ends");
        }
    }
}

TEST_F(AccumulateTest, BattersAndFielders) {
    ASSERT_TRUE(Open());
    PlayGameOne();
    bb::GameState.DHInUse = true;  // the pitchers used get a batting game too
    bb::LineupNumbers(4, 2) = "04";
    Player(2, 4, "Nash, Ned", 'R');
    // A lineup spot holds two digits for each player who filled it, so this is two entries, 00 and
    // 99, and both have to be skipped.
    bb::LineupNumbers(5, 2) = "0099";  // numbers that are not players
    SetFielding(1, 1, 1, 0);           // a batter never gets pitcher's games
    SetFielding(3, 1, 3, 0, 1);        // a second position, the same game
    bb::AccumulateGameStats();
    const bb::BatterStatRecord* kemp = Batter(2, 10);
    ASSERT_NE(kemp, nullptr);
    EXPECT_EQ(kemp->Games, 1);
    const bb::BatterStatRecord* long11 = Batter(2, 11);
    EXPECT_EQ(long11->Games, 1);
    EXPECT_EQ(long11->AtBats, 1);
    const bb::BatterStatRecord* ely = Batter(1, 11);
    ASSERT_NE(ely, nullptr);
    EXPECT_EQ(ely->Games, 1);
    EXPECT_EQ(ely->AtBats, 0);
    EXPECT_EQ(Batter(1, 10)->Games, 1) << "Dunn batted and pitched: one game";
    EXPECT_EQ(Batter(2, 11)->Hand.c[0], 'R');
    EXPECT_EQ(Batter(1, 11)->Hand.c[0], 'R') << "a left-hander who bats right";
    EXPECT_EQ(Batter(2, 10)->Hand.c[0], 'L') << "a right-hander who bats left";
    EXPECT_EQ(Pitcher(2, 10)->Hand.c[0], 'R');
    EXPECT_EQ(Batter(1, 10)->SacrificeHits, 1) << "his line added once, not again as a pitcher used";
    EXPECT_EQ(Batter(1, 10)->HitStreak, 1);

    const bb::FielderStatRecord* adams = Fielder(1, 1);
    EXPECT_EQ(adams->GamesAt[1], 0);
    EXPECT_EQ(adams->FieldGames, 1);
    // Each position played gets its own game, here 2 and 3, while FieldGames rises once for the
    // whole game. Adding up GamesAt would therefore not give FieldGames.
    const bb::FielderStatRecord* cole = Fielder(1, 3);
    EXPECT_EQ(cole->FieldGames, 1);
    EXPECT_EQ(cole->GamesAt[2], 1);
    EXPECT_EQ(cole->GamesAt[3], 1);
    EXPECT_EQ(cole->PutoutsAt[3], 1);
    EXPECT_EQ(Fielder(1, 2)->ErrorsAt[6], 1);
    const bb::FielderStatRecord* zane = Fielder(1, 40);
    // Slot 11 of GamesAt counts pinch hitting, apart from the positions in the field, which is why
    // FieldGames stays at 0.
    EXPECT_EQ(zane->GamesAt[11], 1);
    EXPECT_EQ(zane->FieldGames, 0) << "pinch hitting is not a game in the field";
}

// A player listed among the pitchers and among the hitters may bat under
// both numbers in one game (his pitcher's row and his hitter's row): both
// lines reach his season, which counts one game.
TEST_F(AccumulateTest, APlayerWhoBattedUnderTwoNumbersKeepsBothLines) {
    ASSERT_TRUE(Open());
    PlayGameTwo();  // Ely (11) pitched and batted fourth: 0 for 2
    // The name matches that of pitcher 11 on the same team, so both slots lead to one season
    // record, while the game arrays keep a separate row for each.
    Player(1, 5, "Ely, Ed", 'l');
    bb::LineupNumbers(5, 1) = "05";
    SetBatting(5, 1, {.ab = 3, .r = 1, .h = 2, .hr = 1});
    bb::AccumulateGameStats();
    const bb::BatterStatRecord* ely = Batter(1, 11);
    ASSERT_NE(ely, nullptr);
    EXPECT_EQ(Batter(1, 5), ely) << "one record for both rows";
    EXPECT_EQ(ely->Games, 1);
    // The two rows add up: 2 + 3 at bats, 0 + 2 hits, 2 + 0 strikeouts. The streak has to be
    // judged on the sum, since his pitcher's row of 0 for 2 taken alone would end it.
    EXPECT_EQ(ely->AtBats, 5);
    EXPECT_EQ(ely->Hits, 2);
    EXPECT_EQ(ely->Runs, 1);
    EXPECT_EQ(ely->HomeRuns, 1);
    EXPECT_EQ(ely->Strikeouts, 2);
    EXPECT_EQ(ely->HitStreak, 1) << "two hits in the game, whichever row had them";
}

TEST_F(AccumulateTest, EarnedRunAverageAndRunsCreatedOfTheSeason) {
    ASSERT_TRUE(Open());
    PlayGameOne();
    bb::AccumulateGameStats();
    bb::ScheduleRun.GamesPlayed = 1;
    PlayGameTwo();
    bb::AccumulateGameStats();
    // Kemp: 18 + 27 outs = 15 innings, 3 + 1 earned runs: 9 x 4 / 15 = 2.4.
    int32_t w = 0, l = 0, s = 0;
    float era = 0;
    bb::GetSimPitcherRecord(2, 10, w, l, s, era);
    // The win comes from game two and the loss from game one, so the record shows that decisions
    // of both games were added.
    EXPECT_EQ(w, 1);
    EXPECT_EQ(l, 1);
    EXPECT_FLOAT_EQ(era, 2.4f);
    // Ely: 7 + 15 outs = 7 innings and 1 further out (22 outs), 4 earned runs.
    bb::GetSimPitcherRecord(1, 11, w, l, s, era);
    EXPECT_EQ(s, 0) << "the save of game 1 was not set";
    // Innings are stored as whole innings and outs left over, and the average has to count those
    // outs as thirds: 36 / 7.333 is about 4.91, while 7 innings alone would give 5.14.
    EXPECT_FLOAT_EQ(era, 9.0f * 4.0f / (7.0f + 1.0f / 3.0f));
    // Baker: AB 7, H 3, 2B 1, HR 1: TB 7, RC = 3 x 7 / 7 = 3, outs 4: 20.25.
    const bb::BatterStatRecord* b = Batter(1, 2);
    ASSERT_NE(b, nullptr);
    // Runs created are scaled to the 27 outs of a full game: 3 runs over 7 - 3 = 4 outs give 3 x
    // 27 / 4 = 20.25. The 7 total bases are a single, a double and a home run, 1 + 2 + 4.
    EXPECT_FLOAT_EQ(bb::RunsCreated27(b->AtBats, b->Hits, b->Doubles, b->Triples, b->HomeRuns, b->Walks, b->HitByPitch,
                                      b->SacrificeHits, b->SacrificeFlies, b->StolenBases, b->CaughtStealing, b->GIDP),
                    20.25f);
}

}  // namespace
