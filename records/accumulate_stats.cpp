/*
 * Folds the counters of one finished game into the season tables for batting, pitching and
 * fielding. AccumulateGameStats drives it: with the tables loaded it writes the result row if that
 * file is open, then runs batters, pitchers and fielders for teams 1 and 2. Each pass works out
 * who took part, builds a key with PlayerStatKey, finds or inserts the season entry and adds the
 * game's numbers to it. Pitchers left out of the game get their rest debt lowered instead.
 * Everything is read from and written to shared global tables, and the amounts are added, so a
 * second run for the same game would count it twice.
 */
#include "records/accumulate_stats.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "records/highlights.h"
#include "records/stat_files.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

// Names (as loaded) of a team's players whose game is already counted in
// this call: a player's batting game and his fielding game count once each,
// however many slots, appearances or positions he had.
using CountedNames = std::vector<std::string>;

// Tests and records in one step: the name is stored on the first call, so a later call with the
// same list returns false.
bool FirstTime(CountedNames& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) != names.end()) return false;
    names.push_back(name);
    return true;
}

// A number that names a player of the team: inside the roster and with a name.
bool IsPlayer(int32_t playerNo, int32_t team) {
    // The range tests come first so that the name table is never asked about a number outside the
    // roster.
    return team >= 1 && team <= 2 && playerNo >= 1 && playerNo <= RosterSlots &&
           IsSet(PlayerTables.NameByPlayerNo(playerNo, team));
}

// A number that has a pitching line (the per-pitcher tables).
bool IsPitcher(int32_t playerNo, int32_t team) {
    return playerNo >= FirstPitcherSlot && playerNo <= MaxPitcherSlot && IsPlayer(playerNo, team);
}

// A setting of zero or less means the default of 20 games.
int32_t HiliteStreakLength() { return ConfigSettings.HiliteStreak > 0 ? ConfigSettings.HiliteStreak : 20; }

bool ScheduleRunning() { return IsSet(RunOptions.ScheduleFile); }

// The clamp bounds the loops over PitchersUsed to entries 1 to 20 whatever the stored count says.
int32_t PitchersUsedCount(int32_t team) { return std::clamp(TeamState.PitchersUsedCount[team], 0, 20); }

// Adds one row's game to the player's season line.
void AddBattingLine(BatterStatRecord& b, int32_t r, int32_t t) {
    const GameBattingLineRecord& g = GameBattingLine;
    // Totals and their VsRight and VsLeft parts are separate counters in the game line, so each is
    // added on its own and none is derived from another.
    AddToCount(b.AtBats, g.GameAtBats(r, t));
    AddToCount(b.AtBatsVsRight, g.GameAtBatsVsRight(r, t));
    AddToCount(b.AtBatsVsLeft, g.GameAtBatsVsLeft(r, t));
    AddToCount(b.Runs, g.GameRuns(r, t));
    AddToCount(b.Hits, g.GameHits(r, t));
    AddToCount(b.HitsVsRight, g.GameHitsVsRight(r, t));
    AddToCount(b.HitsVsLeft, g.GameHitsVsLeft(r, t));
    AddToCount(b.RBI, g.GameRBI(r, t));
    AddToCount(b.Doubles, g.GameDoubles(r, t));
    AddToCount(b.DoublesVsRight, g.GameDoublesVsRight(r, t));
    AddToCount(b.DoublesVsLeft, g.GameDoublesVsLeft(r, t));
    AddToCount(b.Triples, g.GameTriples(r, t));
    AddToCount(b.TriplesVsRight, g.GameTriplesVsRight(r, t));
    AddToCount(b.TriplesVsLeft, g.GameTriplesVsLeft(r, t));
    AddToCount(b.HomeRuns, g.GameHomeRuns(r, t));
    AddToCount(b.HomeRunsVsRight, g.GameHomeRunsVsRight(r, t));
    AddToCount(b.HomeRunsVsLeft, g.GameHomeRunsVsLeft(r, t));
    AddToCount(b.StolenBases, g.GameStolenBases(r, t));
    AddToCount(b.CaughtStealing, g.GameCaughtStealing(r, t));
    AddToCount(b.Walks, g.GameWalks(r, t));
    AddToCount(b.WalksVsRight, g.GameWalksVsRight(r, t));
    AddToCount(b.WalksVsLeft, g.GameWalksVsLeft(r, t));
    AddToCount(b.Strikeouts, g.GameStrikeouts(r, t));
    AddToCount(b.StrikeoutsVsRight, g.GameStrikeoutsVsRight(r, t));
    AddToCount(b.StrikeoutsVsLeft, g.GameStrikeoutsVsLeft(r, t));
    AddToCount(b.Errors, g.GameErrors(r, t));
    AddToCount(b.HitByPitch, g.GameHitByPitch(r, t));
    AddToCount(b.GIDP, g.GameGIDP(r, t));
    AddToCount(b.SacrificeFlies, g.GameSacFlies(r, t));
    AddToCount(b.SacrificeHits, g.GameSacrificeHits(r, t));
}

// One player's game: the rows (player numbers) that carry his name, each
// with its own batting line (a player listed as a pitcher and as a hitter
// may have batted as both). Every line is added; the game counts once.
void UpdateBatter(const std::vector<int32_t>& rows, int32_t t) {
    // The list must not be empty. The first number supplies the key, the hand and the highlight
    // for all the rows.
    const int32_t r0 = rows.front();
    if (!IsPlayer(r0, t)) return;
    std::string key;
    PlayerStatKey(t, r0, key);
    const int32_t e = FindOrInsertBatterStat(key, BattingSide(PlayerTables.HandByPlayerNo(r0, t)));
    // Entry 0 means no season line could be had, and the game is then left out for this player.
    if (e == 0) return;
    BatterStatRecord& b = BattingStatTable[e];
    const GameBattingLineRecord& g = GameBattingLine;

    b.LastGame = ScheduleRun.GamesPlayed;
    AddToCount(b.Games, 1);
    int32_t hits = 0, atBats = 0;
    for (int32_t r : rows) {
        AddBattingLine(b, r, t);
        hits += g.GameHits(r, t);
        atBats += g.GameAtBats(r, t);
    }

    // The streak is judged on the sum of all rows: 0 for 2 on one and 1 for 3 on another gives one
    // hit, and the streak grows. At bats without a hit end it; a game with neither, such as walks
    // only, leaves it as it was.
    if (hits > 0) {
        AddToCount(b.HitStreak, 1);
    } else if (atBats > 0) {
        // The text needs the old streak, so it is made before the reset. With the default length a
        // streak of 22 is reported and one of 19 ends silently.
        if (b.HitStreak >= HiliteStreakLength()) {
            MakeHighlightText(r0, t, Str(b.HitStreak) + "-game streak ends");
            RecordHighlight();
        }
        b.HitStreak = 0;
    }
}

// k is the pitcher's place in the order of use, and 1 marks the starter. The caller has already
// checked p with IsPitcher.
void UpdatePitcher(int32_t p, int32_t t, int32_t k) {
    std::string key;
    PlayerStatKey(t, p, key);
    const int32_t e = FindOrInsertPitcherStat(key, UChar(PlayerTables.HandByPlayerNo(p, t)));
    if (e == 0) return;
    PitcherStatRecord& s = PitchingStatTable[e];
    const GamePitchingLineRecord& g = GamePitchingLine;
    const int32_t outs = g.GameOuts(p, t);

    s.LastGame = ScheduleRun.GamesPlayed;
    AddToCount(s.Games, 1);
    // Outs are split into whole innings and a remainder: 20 outs add 6 and 2. The remainders are
    // not carried into whole innings here.
    AddToCount(s.InningsWhole, Int(outs / 3.0));
    AddToCount(s.InningsOuts, Mod(outs, 3));
    AddToCount(s.RunsAllowed, g.GameRunsAllowed(p, t));
    AddToCount(s.EarnedRuns, g.GameEarnedRuns(p, t));
    AddToCount(s.HitsAllowed, g.GameHitsAllowed(p, t));
    AddToCount(s.DoublesAllowed, g.GameDoublesAllowed(p, t));
    AddToCount(s.TriplesAllowed, g.GameTriplesAllowed(p, t));
    AddToCount(s.HomeRunsAllowed, g.GameHomeRunsAllowed(p, t));
    AddToCount(s.Walks, g.GameWalksAllowed(p, t));
    AddToCount(s.Strikeouts, g.GameStrikeoutsPitched(p, t));
    AddToCount(s.HitBatsmen, g.GameHitBatsmen(p, t));
    AddToCount(s.BlownSaves, g.GameBlownSaves(p, t));
    AddToCount(s.BattersFaced, g.GameBattersFaced(p, t));
    AddToCount(s.ConsecutiveGames, 1);

    const PitchersOfRecordRecord& por = PitchersOfRecord;
    // The team is compared too, because both teams use the same player numbers. The chain gives a
    // pitcher at most one of win, loss and save, in that order.
    if (t == por.WinTeam && p == por.WinPitcher)
        AddToCount(s.Wins, 1);
    else if (t == por.LossTeam && p == por.LossPitcher)
        AddToCount(s.Losses, 1);
    else if (t == por.SaveTeam && p == por.SavePitcher)
        AddToCount(s.Saves, 1);

    const bool starter = k == 1;
    if (starter) AddToCount(s.GamesStarted, 1);
    // The larger of the old debt and the new need is kept, not their sum: owing 2 and needing 3
    // gives 3. The third game in a row, already counted above, adds one day more; the fourth does
    // not.
    s.RestDaysOwed = std::max(s.RestDaysOwed, RestNeed(outs, starter));
    if (s.ConsecutiveGames == 3) AddToCount(s.RestDaysOwed, 1);
    if (ScheduleRunning()) s.LastDay = DayOfYear(ScheduleRun.SchedDate);

    // A sole pitcher gets the complete game. The shutout looks at all runs allowed, so an unearned
    // run also prevents it.
    if (PitchersUsedCount(t) == 1) {
        AddToCount(s.CompleteGames, 1);
        if (g.GameRunsAllowed(p, t) == 0) AddToCount(s.Shutouts, 1);
    }
}

// A pitcher of the staff who did not pitch in this game rests.
void RestPitcher(int32_t s, int32_t t) {
    std::string key;
    if (!PlayerStatKey(t, s, key)) return;
    int32_t found = 0, at = 0;
    // This only looks the pitcher up, so one without a season line does not gain an entry by
    // resting.
    FindPitcherStat(key, found, at);
    if (found == 0) return;
    PitcherStatRecord& rec = PitchingStatTable[found];
    rec.ConsecutiveGames = 0;
    if (rec.RestDaysOwed <= 0) return;
    // In a schedule run the debt falls by the days passed since LastDay, at most 5 and never below
    // zero: day 100 to day 103 turns 4 owed into 1. LastDay then moves to today so that the same
    // days are not paid twice. A negative difference pays nothing. Outside a schedule each game
    // counts as one day.
    if (ScheduleRunning()) {
        const int32_t today = DayOfYear(ScheduleRun.SchedDate);
        const int64_t daysSince = static_cast<int64_t>(today) - rec.LastDay;  // the file's day may be anything
        for (int64_t d = std::clamp<int64_t>(daysSince, 0, 5); d > 0 && rec.RestDaysOwed > 0; --d) --rec.RestDaysOwed;
        rec.LastDay = today;
    } else {
        --rec.RestDaysOwed;
    }
}

void UpdateFielder(int32_t r, int32_t t, int32_t p, CountedNames& counted) {
    if (!IsPlayer(r, t) || p < 1 || p > 12) return;
    std::string key;
    PlayerStatKey(t, r, key);
    const int32_t e = FindOrInsertFielderStat(key, UChar(PlayerTables.HandByPlayerNo(r, t)));
    if (e == 0) return;
    FielderStatRecord& f = FieldingStatTable[e];
    AddToCount(f.GamesAt[p], 1);
    if (p > 10) return;  // pinch hitting and running count games only
    const FieldingCreditsRecord& c = FieldingCredits;
    // The stored value is one more than the errors made, with 0 for a position not played: 1 means
    // played without error and 3 means two errors.
    AddToCount(f.ErrorsAt[p], c.PositionErrors(r, t)[p] - 1);
    // Games are counted per position, but FieldGames once per name: playing positions 4 and 6 adds
    // one to each and only one here. Being below the return for positions 11 and 12, those alone
    // never add a fielding game.
    if (FirstTime(counted, PlayerTables.NameByPlayerNo(r, t))) AddToCount(f.FieldGames, 1);
    AddToCount(f.PutoutsAt[p], c.GamePutouts(r, t)[p]);
    AddToCount(f.AssistsAt[p], c.GameAssists(r, t)[p]);
}

// The player numbers of a batting slot's history, two digits each, in order.
std::vector<int32_t> SlotHistory(int32_t slot, int32_t team) {
    std::vector<int32_t> numbers;
    const std::string& text = LineupNumbers(slot, team);
    // "0512" gives 5 and 12; a single digit left over at the end is ignored.
    for (size_t k = 0; k + 2 <= text.size(); k += 2) numbers.push_back(ValInt(text.substr(k, 2)));
    return numbers;
}

// Every player who batted or pitched: each number once (a player who moved
// between slots, or a pitcher who batted and comes again among the pitchers
// used), and the numbers of one name together.
void AccumulateBatters(int32_t t) {
    std::vector<int32_t> numbers;
    auto add = [&](int32_t r) {
        if (IsPlayer(r, t) && std::find(numbers.begin(), numbers.end(), r) == numbers.end()) numbers.push_back(r);
    };
    for (int32_t slot = 1; slot <= LineupSlots; ++slot)
        for (int32_t r : SlotHistory(slot, t)) add(r);
    // With DHInUse set the pitchers used are added as well, so they get a batting game even if no
    // slot history names them. Otherwise only the slot histories count.
    if (GameState.DHInUse)
        for (int32_t k = 1; k <= PitchersUsedCount(t); ++k) add(TeamState.PitchersUsed(k, t));

    // The flags run parallel to numbers. If the list is 5, 23, 7 and 5 and 7 share a name, the
    // first pass hands over 5 and 7 together and the next 23 alone, so each name reaches
    // UpdateBatter once.
    std::vector<bool> counted(numbers.size(), false);
    for (size_t i = 0; i < numbers.size(); ++i) {
        if (counted[i]) continue;
        const std::string& name = PlayerTables.NameByPlayerNo(numbers[i], t);
        std::vector<int32_t> rows;
        for (size_t j = i; j < numbers.size(); ++j) {
            if (counted[j] || PlayerTables.NameByPlayerNo(numbers[j], t) != name) continue;
            counted[j] = true;
            rows.push_back(numbers[j]);
        }
        UpdateBatter(rows, t);
    }
}

void AccumulatePitchers(int32_t t) {
    const int32_t used = PitchersUsedCount(t);
    for (int32_t k = 1; k <= used; ++k) {
        const int32_t p = TeamState.PitchersUsed(k, t);
        bool earlier = false;
        // A pitcher who comes back is handled at his first place only: for A, B, A the third entry
        // is skipped, and A keeps k = 1 and with it his start.
        for (int32_t j = 1; j < k && !earlier; ++j) earlier = TeamState.PitchersUsed(j, t) == p;
        if (earlier || !IsPitcher(p, t)) continue;
        UpdatePitcher(p, t, k);
    }
    const int32_t last = std::min(TeamInfo.LastPitcherSlot[t], RosterSlots);
    for (int32_t s = FirstPitcherSlot; s <= last; ++s)
        if (!Roster.OutOfGame(s, t)) RestPitcher(s, t);
}

void AccumulateFielders(int32_t t) {
    // One list serves the whole team, so a name found under two player numbers still gets a single
    // fielding game.
    CountedNames counted;
    for (int32_t r = 1; r <= RosterSlots; ++r)
        for (int32_t p = 1; p <= 12; ++p) {
            // Position 1 is not taken from the numbers up to LineupSlots, only from the higher
            // ones.
            if (r <= LineupSlots && p == 1) continue;
            if (FieldingCredits.PositionErrors(r, t)[p] > 0) UpdateFielder(r, t, p, counted);
        }
}

}  // namespace

// Fractions are cut off. A starter with 27 outs has 9 innings, 1 + sqrt(6.75) is about 3.6, so 3
// days; with no outs he still needs 1. A reliever with 6 outs gets sqrt(8) - 1.6, about 1.2, so 1
// day; 3 outs give 0, and max keeps shorter outings from going negative.
int32_t RestNeed(int32_t outs, bool starter) {
    const float ip = static_cast<float>(outs) / 3.0f;
    if (starter) return Int(1.0f + std::sqrt(ip * 3.0f / 4.0f));
    return std::max(0, Int(std::sqrt(ip * 4.0f) - 1.6f));
}

// Counts a full game for this one number on every call, without joining other numbers of the same
// name.
void UpdateBatterRecord(int32_t playerNo, int32_t team) { UpdateBatter({playerNo}, team); }

void UpdateFielderRecord(int32_t playerNo, int32_t team, int32_t position) {
    // The list starts empty on each call, so calls for two positions of one player add two
    // fielding games.
    CountedNames counted;
    UpdateFielder(playerNo, team, position, counted);
}

void AccumulateGameStats() {
    // Without loaded tables nothing happens at all, and the result row is not written either.
    if (!StatFiles.TablesLoaded) return;
    if (StatFiles.GameResultsOpen) WriteGameResult(BuildGameResultRecord());
    for (int32_t t = 1; t <= 2; ++t) AccumulateBatters(t);
    for (int32_t t = 1; t <= 2; ++t) AccumulatePitchers(t);
    for (int32_t t = 1; t <= 2; ++t) AccumulateFielders(t);
}

}  // namespace bb
