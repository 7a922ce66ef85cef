// What is counted while a game is played: the batting and pitching lines,
// the fielding credits, the line score, the batting-slot histories and the
// play log. Counters are kept by player number, so they stay with the player
// when roster slots are exchanged. Team index 1 visitor, 2 home (0 unused).
// All of it is emptied for every game by ClearGameArrays.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "shared/constants.h"
#include "shared/fixed_text.h"
#include "shared/table.h"

namespace bb {

// Per player number (0..51) and team.
using PlayerTeamCounter = Table2<int32_t, 0, 51, 0, 2>;
// Per pitcher number (10..MaxPitcherSlot) and team.
using PitcherTeamCounter = Table2<int32_t, 10, MaxPitcherSlot, 0, 2>;
using PerTeamCounter = Table<int32_t, 0, 2>;

struct GameBattingLineRecord {
    // Raised at every plate appearance, lowered again for walks, hit batsmen,
    // sacrifice flies and taken-back plate appearances.
    PlayerTeamCounter GameAtBats;
    PlayerTeamCounter GameRuns, GameHits, GameDoubles, GameTriples, GameHomeRuns, GameRBI, GameWalks, GameHitByPitch,
        GameStrikeouts, GameStolenBases, GameCaughtStealing, GameGIDP, GameSacFlies, GameErrors;
    PlayerTeamCounter GameSacrificeHits;  // successful sacrifice bunts and squeezes
    // Splits by the pitcher's hand: "L" (upper-cased) counts left, anything else right.
    PlayerTeamCounter GameAtBatsVsLeft, GameAtBatsVsRight, GameHitsVsLeft, GameHitsVsRight, GameDoublesVsLeft,
        GameDoublesVsRight, GameTriplesVsLeft, GameTriplesVsRight, GameHomeRunsVsLeft, GameHomeRunsVsRight,
        GameWalksVsLeft, GameWalksVsRight, GameStrikeoutsVsLeft, GameStrikeoutsVsRight;
};
extern GameBattingLineRecord GameBattingLine;

struct GamePitchingLineRecord {
    PitcherTeamCounter GameOuts, GameBattersFaced, GameHitsAllowed, GameDoublesAllowed, GameTriplesAllowed,
        GameHomeRunsAllowed, GameRunsAllowed, GameEarnedRuns, GameWalksAllowed, GameStrikeoutsPitched, GameHitBatsmen,
        GameBlownSaves;
    PerTeamCounter PitchCount;  // pitches of the team's current pitcher, 0 after a change
};
extern GamePitchingLineRecord GamePitchingLine;

// Positions 1 P .. 9 RF, 10 DH, 11 pinch hitter, 12 pinch runner.
struct FieldingCreditsRecord {
    // 0: the player did not play the position in this game; otherwise 1 + errors made there.
    Table2<Table<uint8_t, 1, 12>, 1, 51, 0, 2> PositionErrors;
    Table2<Table<uint8_t, 1, 10>, 1, 51, 0, 2> GamePutouts, GameAssists;
};
extern FieldingCreditsRecord FieldingCredits;

// Runs by inning for the line score. Innings 1..30 are kept; a game that goes
// on past the 30th inning keeps scoring (TeamRuns, ScoreboardRuns) but those
// innings have no entry here: a write past 30 is dropped and a read gives 0,
// so a marathon game can never index out of the table.
class InningRunsTable {
public:
    static constexpr int32_t kLastInning = 30;
    int32_t operator()(int32_t team, int32_t inning) const {
        if (inning > kLastInning) {
            (void)v_(team, 0);  // the team index is still checked
            return 0;
        }
        return v_(team, inning);
    }
    void Add(int32_t team, int32_t inning, int32_t runs) {
        if (inning > kLastInning) {
            (void)v_(team, 0);
            return;
        }
        v_(team, inning) += runs;
    }
    void Clear() { v_.Clear(); }

private:
    Table2<int32_t, 0, 2, 0, kLastInning> v_;
};

struct LineScoreRecord {
    PerTeamCounter TeamRuns;  // the score
    PerTeamCounter TeamHits, TeamErrors, TeamLeftOnBase, TeamDoublePlays;
    InningRunsTable InningRuns;                   // (team, inning)
    Table2<int32_t, 0, 2, 0, 10> ScoreboardRuns;  // (team, column 1..10 = InningColumn)
};
extern LineScoreRecord LineScore;

// Per batting slot 0..9 and team: the two-digit numbers of everybody who has
// batted in the slot, the starter first ("0712").
extern Table2<std::string, 0, 9, 0, 2> LineupNumbers;

// One line of the play log (45 bytes when encoded).
struct PlayLogEntry {
    static constexpr size_t kBytes = 45;
    int16_t Inning = 0;
    int16_t Team = 0;
    int16_t Player = 0;  // player number the entry is about
    char Code = ' ';     // " " plate appearance, "0" starter, "A" pitcher entering, "X" line-up note ...
    FixedText<30> Text;  // scorebook notation or note
    // Bases at the time of logging: " X" occupied, " ." empty.
    FixedText<2> FirstBase, SecondBase, ThirdBase;
    // Runs the batting team scored on the play, first two characters of the
    // number text (" 1", " 2"; ten runs give " 1"), two blanks when none.
    FixedText<2> Runs;
    bool operator==(const PlayLogEntry&) const = default;
};

// Little-endian byte form: inning, team, player (signed 16-bit) at 0, 2, 4;
// code at 6; text at 7..36; the three bases at 37, 39, 41; runs at 43.
// `out` and `in` must be exactly 45 bytes long (RunTimeError(9) otherwise).
void EncodePlayLogEntry(const PlayLogEntry& e, std::span<uint8_t> out);
PlayLogEntry DecodePlayLogEntry(std::span<const uint8_t> in);

struct PlayLogRecord {
    static constexpr int32_t kCapacity = 300;
    Table<PlayLogEntry, 0, kCapacity> Entries;  // 1..PlayLogCount in use
    int32_t PlayLogCount = 0;
    PlayLogEntry& operator[](int32_t i) { return Entries[i]; }
    const PlayLogEntry& operator[](int32_t i) const { return Entries[i]; }
};
extern PlayLogRecord PlayLog;

// Per-game values of the bullpen and the computer manager, emptied with the
// other per-game tables.
struct BullpenGameRecord {
    // Per pitcher and team: 0 sitting; 12 or 10 when told to throw, lowered as play goes on.
    PitcherTeamCounter WarmUp;
    Table<bool, 0, 2> CloserUsed;
};
extern BullpenGameRecord BullpenGame;

struct ManagerTallyRecord {
    // Steal attempts of the team and of each runner in this game.
    PerTeamCounter TeamManageTally;
    PlayerTeamCounter BatterManageTally;
    // The team's pitcher was allowed to bat for himself in its last turn at bat.
    Table<bool, 0, 2> ManageHalfFlag;
};
extern ManagerTallyRecord ManagerTally;

// Per team: two-digit pitcher numbers of the wild pitches, passed balls and
// hit batsmen of the game, for the box score.
struct GameEventListsRecord {
    Table<std::string, 0, 2> WildPitchList, PassedBallList, HitByPitchList;
};
extern GameEventListsRecord GameEventLists;

// Empties everything counted for a game; called before every game.
void ClearGameArrays();

}  // namespace bb
