// The one instance of each in-game table, the play-log byte codec and the per-game reset.
#include "shared/game_counters.h"

#include "shared/byte_codec.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

// These objects live for the whole run, so one game's figures stay in them until they are emptied
// for the next.
GameBattingLineRecord GameBattingLine;
GamePitchingLineRecord GamePitchingLine;
FieldingCreditsRecord FieldingCredits;
LineScoreRecord LineScore;
Table2<std::string, 0, 9, 0, 2> LineupNumbers;
PlayLogRecord PlayLog;
BullpenGameRecord BullpenGame;
ManagerTallyRecord ManagerTally;
GameEventListsRecord GameEventLists;

void EncodePlayLogEntry(const PlayLogEntry& e, std::span<uint8_t> out) {
    // The code byte at 6 is stored by plain indexing, without the CheckField test the Put
    // functions make, so this length check is what keeps it inside the buffer.
    CheckRecordLength(out.size(), PlayLogEntry::kBytes);
    PutI16(out, 0, e.Inning);
    PutI16(out, 2, e.Team);
    PutI16(out, 4, e.Player);
    out[6] = static_cast<uint8_t>(e.Code);
    // The FixedText overload copies the bytes as they are, so an entry decoded from these bytes
    // compares equal to the one encoded. The offsets follow from the widths (7 + 30 = 37, then
    // steps of 2 up to 45) and must change together with those in DecodePlayLogEntry.
    PutText(out, 7, e.Text);
    PutText(out, 37, e.FirstBase);
    PutText(out, 39, e.SecondBase);
    PutText(out, 41, e.ThirdBase);
    PutText(out, 43, e.Runs);
}

PlayLogEntry DecodePlayLogEntry(std::span<const uint8_t> in) {
    CheckRecordLength(in.size(), PlayLogEntry::kBytes);
    PlayLogEntry e;
    e.Inning = GetI16(in, 0);
    e.Team = GetI16(in, 2);
    e.Player = GetI16(in, 4);
    e.Code = static_cast<char>(in[6]);
    GetText(in, 7, e.Text);
    GetText(in, 37, e.FirstBase);
    GetText(in, 39, e.SecondBase);
    GetText(in, 41, e.ThirdBase);
    GetText(in, 43, e.Runs);
    return e;
}

// Resets by naming each table, including per-game state held in the roster, team, loop and play
// records. A counter added to one of those records carries over into the next game unless it is
// also cleared here.
void ClearGameArrays() {
    GamePitchingLineRecord& pl = GamePitchingLine;
    pl.GameOuts.Clear();
    pl.GameBattersFaced.Clear();
    pl.GameHitsAllowed.Clear();
    pl.GameDoublesAllowed.Clear();
    pl.GameTriplesAllowed.Clear();
    pl.GameHomeRunsAllowed.Clear();
    pl.GameRunsAllowed.Clear();
    pl.GameEarnedRuns.Clear();
    pl.GameWalksAllowed.Clear();
    pl.GameStrikeoutsPitched.Clear();
    pl.GameHitBatsmen.Clear();
    pl.GameBlownSaves.Clear();
    pl.PitchCount.Clear();
    // A WarmUp value of 12 or 10 left from the last game would show a pitcher already throwing
    // before this one starts.
    BullpenGame.WarmUp.Clear();
    BullpenGame.CloserUsed.Clear();
    Roster.OutOfGame.Clear();

    GameBattingLineRecord& bl = GameBattingLine;
    // The batting counters share one type, so a list of pointers can clear them in a single loop;
    // a new split needs its own entry in the list.
    for (PlayerTeamCounter* t : {&bl.GameAtBats,
                                 &bl.GameRuns,
                                 &bl.GameHits,
                                 &bl.GameDoubles,
                                 &bl.GameTriples,
                                 &bl.GameHomeRuns,
                                 &bl.GameRBI,
                                 &bl.GameWalks,
                                 &bl.GameHitByPitch,
                                 &bl.GameStrikeouts,
                                 &bl.GameStolenBases,
                                 &bl.GameCaughtStealing,
                                 &bl.GameGIDP,
                                 &bl.GameSacFlies,
                                 &bl.GameErrors,
                                 &bl.GameSacrificeHits,
                                 &bl.GameAtBatsVsLeft,
                                 &bl.GameAtBatsVsRight,
                                 &bl.GameHitsVsLeft,
                                 &bl.GameHitsVsRight,
                                 &bl.GameDoublesVsLeft,
                                 &bl.GameDoublesVsRight,
                                 &bl.GameTriplesVsLeft,
                                 &bl.GameTriplesVsRight,
                                 &bl.GameHomeRunsVsLeft,
                                 &bl.GameHomeRunsVsRight,
                                 &bl.GameWalksVsLeft,
                                 &bl.GameWalksVsRight,
                                 &bl.GameStrikeoutsVsLeft,
                                 &bl.GameStrikeoutsVsRight})
        t->Clear();
    ManagerTally.TeamManageTally.Clear();
    ManagerTally.BatterManageTally.Clear();
    ManagerTally.ManageHalfFlag.Clear();

    LineScoreRecord& ls = LineScore;
    // Cleared along with TeamRuns, so that the innings and the score both start from 0 and agree
    // through the 30th inning.
    ls.InningRuns.Clear();
    ls.TeamRuns.Clear();
    ls.TeamHits.Clear();
    ls.TeamErrors.Clear();
    ls.TeamDoublePlays.Clear();
    ls.TeamLeftOnBase.Clear();
    // ScoreboardRuns is emptied at the top of the first inning, with each block of ten.

    TeamStateRecord& ts = TeamState;
    ts.TeamCurrentPitcher.Clear();
    // The count and the list of pitchers used are emptied together, so neither describes pitchers
    // the other lacks.
    ts.PitchersUsedCount.Clear();
    ts.PitchersUsed.Clear();
    ts.BattingOrderPointer.Clear();

    GameEventLists.WildPitchList.Clear();
    GameEventLists.PassedBallList.Clear();
    GameEventLists.HitByPitchList.Clear();

    // Zero here means the position was not played, so clearing removes appearances as well as
    // errors; a 3 would have meant played there with two errors.
    FieldingCredits.PositionErrors.Clear();
    FieldingCredits.GamePutouts.Clear();
    FieldingCredits.GameAssists.Clear();

    ClearPitchersOfRecord();
    GameState.Inning = 0;
    // Only the count goes back to 0. Old entries stay in the table, so a reader must stop at
    // PlayLogCount and not look for blank lines.
    PlayLog.PlayLogCount = 0;

    // Single flags that the last play of the previous game may have left set.
    GameLoop.PinchMoveMade = false;
    PlayState.HomeRunHit = false;
    GameLoop.AfterPickoffThrow = false;
}

}  // namespace bb
