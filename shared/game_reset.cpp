/*
 * Puts the shared game records back to their starting values, one function per scope, from the
 * whole run down to a single event. The functions keep nothing of their own; they write to globals
 * that the rest of the game loop reads. The half-inning, column and batter resets index by
 * GameState.it, so the team at bat must be set first. ResetNewBatter picks the batting slot that
 * ResetEvent then turns into a player number. GameLoop.AfterPickoffThrow decides which strategy
 * requests survive a reset.
 */
#include "shared/game_reset.h"

#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/schedule_run.h"

namespace bb {

void ResetForConfigurationRead() {
    ScheduleRun.GamesPlayed = 0;
    ScheduleRun.ScheduleRunning = false;
    ScheduleRun.SeriesRunning = false;
}

// Assigning a fresh record applies the defaults of the struct, so a field added there is reset
// here too.
void ClearPitchersOfRecord() { PitchersOfRecord = PitchersOfRecordRecord{}; }

void ResetHalfInning() {
    GameStateRecord& g = GameState;
    ManagerTally.ManageHalfFlag[g.it] = false;
    PlayState.PlateAppearanceVoided = false;
    GameLoop.AfterPickoffThrow = false;
    NewCount();
    // Only the count goes back to 0; the old line texts stay in the table until overwritten.
    PlayByPlay.PlayTextCount = 0;
    g.HalfRuns = 0;
    g.HalfHits = 0;
    g.HalfErrors = 0;
    g.HalfAdvanceErrors = 0;
    g.Outs = 0;
    g.RunnerOnFirst = 0;
    g.RunnerOnSecond = 0;
    g.RunnerOnThird = 0;
    g.HalfLOB = 0;
    // Entries are keyed by batting slot alone, so those left from the other team would be charged
    // to this team's runners.
    PlayResults.ResponsiblePitcher.Clear();
}

int32_t InningColumnOf(int32_t inning) {
    if (inning > 50) return 1;
    // Subtracting 1 before dividing keeps the tenth inning of a block in column 10: 20 gives 20 -
    // 10 * 1 = 10, and 21 gives 21 - 10 * 2 = 1.
    if (inning > 10) return inning - 10 * ((inning - 1) / 10);
    return inning;
}

void SetInningColumn() {
    GameStateRecord& g = GameState;
    g.InningColumn = InningColumnOf(g.Inning);
    // The upper limit matters because innings 61, 71 and so on also end in 1 but share column 1
    // with the innings before them.
    const bool blockStart = g.Inning >= 1 && g.Inning <= 51 && g.Inning % 10 == 1;
    if (!blockStart) {
        GameLoop.ScoreboardCleared = false;
        return;
    }
    // Only the top half empties the columns: the bottom half of the same
    // inning must keep the runs the visitors just scored.
    if (g.it == 1) {
        LineScore.ScoreboardRuns.Clear();
        GameLoop.ScoreboardCleared = true;
    }
}

void ResetNewBatter() {
    GameStateRecord& g = GameState;
    int32_t next = TeamState.BattingOrderPointer[g.it] + 1;
    // The pointer holds the last slot used, so 9 wraps to 1 and a pointer of 0 brings up slot 1.
    if (next > LineupSlots) next = 1;
    TeamState.BattingOrderPointer[g.it] = next;
    g.BattingSlot = next;
    if (!GameLoop.AfterPickoffThrow) StrategyFlags.InfieldInCalled = false;
    GameLoop.MoveAnnounced = false;
    PlayStateRecord& p = PlayState;
    p.HomeRunHit = false;
    p.ErrorAdvance = false;
    p.NoRbiOnPlay = false;
    p.ErrorCommitted = false;
    p.InfieldHit = false;
    p.ReachedOnError = false;
    // Keeps the team's score from before the play, so that runs scored on it can be told apart.
    p.RunsBeforePlay = LineScore.TeamRuns[g.it];
}

void ResetEvent() {
    GameStateRecord& g = GameState;
    g.Ref = Roster.SlotPlayerNo(g.BattingSlot, g.it);
    PlayStateRecord& p = PlayState;
    p.WhoAtPos = 0;
    p.FirstFielder = 0;
    p.RunnerOutPlayer = 0;
    p.RunScoredAnnounced = false;
    p.PlateAppearanceVoided = false;
    GameLoopRecord& l = GameLoop;
    l.MoveAnnounced = false;
    l.BoxScoreRequested = false;
    l.DocumentationRequested = false;
    l.ScoreCardRequested = false;
    StrategyFlagsRecord& s = StrategyFlags;
    s.PinchHitCalled = false;
    s.PinchRunCalled = false;
    s.CallBullpenCalled = false;
    s.IntentionalWalkCalled = false;
    s.VisitMoundCalled = false;
    s.SubstitutionCalled = false;
    s.SwapPositionsCalled = false;
    l.LineupProblem = false;
    l.PitcherChangeNeeded = false;
    l.ProblemSlot = 0;
    // After a throw to first that retired nobody the pitch requests stay in force.
    if (!l.AfterPickoffThrow) {
        s.PitchOutCalled = false;
        s.PitchAroundCalled = false;
        s.BuntCalled = false;
        s.StealCalled = false;
        s.HitAndRunCalled = false;
    }
    // Copied after the clearing above, so all five are false unless a pickoff throw kept the
    // requests in force.
    l.SavedPitchOut = s.PitchOutCalled;
    l.SavedPitchAround = s.PitchAroundCalled;
    l.SavedBunt = s.BuntCalled;
    l.SavedSteal = s.StealCalled;
    l.SavedHitAndRun = s.HitAndRunCalled;
}

void NewCount() {
    GameState.PitchOutCount = 0;
    GameLoop.WildPitchBalls = 0;
}

void ComputerManagesBoth() {
    TeamState.ComputerManages[1] = true;
    TeamState.ComputerManages[2] = true;
}

}  // namespace bb
