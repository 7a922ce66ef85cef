#include "engine/scoring.h"

#include <cstdlib>

#include "engine/bases.h"
#include "engine/error_trap.h"
#include "engine/narration.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"

namespace bb {

namespace {

// The home team bats in the last scheduled inning or later and is ahead: the
// game is over, and nothing after the winning run counts.
bool WalkOffReached() {
    const GameStateRecord& g = GameState;
    return g.it == 2 && g.Inning >= ConfigSettings.ScheduledInnings && LineScore.TeamRuns[2] > LineScore.TeamRuns[1];
}

void UpdatePitchersOfRecord(int32_t chargedPitcher) {
    const GameStateRecord& g = GameState;
    PitchersOfRecordRecord& r = PitchersOfRecord;
    const int32_t lead = LineScore.TeamRuns[g.it] - LineScore.TeamRuns[g.id];
    if (lead == 0) {
        r.WinTeam = r.WinPitcher = r.LossTeam = r.LossPitcher = r.SaveTeam = r.SavePitcher = 0;
        if (r.SaveTyingRunPitcher != 0 || r.SaveThreeRunPitcher != 0) {
            r.SaveTyingRunPitcher = r.SaveTyingRunTeam = 0;
            r.SaveThreeRunPitcher = r.SaveThreeRunTeam = 0;
            if (g.Inning > ConfigSettings.ScheduledInnings - 3) GamePitchingLine.GameBlownSaves(g.ip, g.id) += 1;
        }
    } else if (lead == 1) {
        r.WinTeam = g.it;
        r.WinPitcher = TeamState.TeamCurrentPitcher[g.it];
        r.LossTeam = g.id;
        r.LossPitcher = chargedPitcher;
    }
}

// The scoring core: one run of the team at bat, scored by a player and
// charged to a pitcher (a negative entry: the run is unearned).
void RecordRun(PlayerNumber scorer, int32_t responsible, bool battedIn, bool earnable) {
    GameStateRecord& g = GameState;
    const int32_t pitcher = std::abs(responsible);
    // Every index is checked before anything is counted, so that a failure
    // leaves no half-counted run behind.
    int32_t& allowed = GamePitchingLine.GameRunsAllowed(pitcher, g.id);
    int32_t& earned = GamePitchingLine.GameEarnedRuns(pitcher, g.id);
    int32_t& runs = GameBattingLine.GameRuns(scorer.value(), g.it);
    int32_t& rbi = GameBattingLine.GameRBI(g.Ref, g.it);
    int32_t& column = LineScore.ScoreboardRuns(g.it, g.InningColumn);

    LineScore.TeamRuns[g.it] += 1;
    column += 1;
    LineScore.InningRuns.Add(g.it, g.Inning, 1);
    if (battedIn) rbi += 1;
    runs += 1;
    allowed += 1;
    if (earnable && responsible > 0 && g.Outs + g.HalfErrors - g.HalfAdvanceErrors < 3) earned += 1;
    UpdatePitchersOfRecord(pitcher);
    g.HalfRuns += 1;
}

// A runner reaching home. False when the walk-off stop keeps him where he is.
bool ScoreRunner(BatSlot runner) {
    const PlayStateRecord& p = PlayState;
    if (!p.HomeRunHit && WalkOffReached()) return false;
    RecordRun(RunnerNumber(runner), ResponsibleEntry(runner), !p.ErrorAdvance && !p.NoRbiOnPlay, !p.ErrorAdvance);
    if (!p.HomeRunHit && !p.RunScoredAnnounced) ShowText(kPlayRunScores, AsRosterSlot(runner), GameState.it);
    return true;
}

// A runner moving up to an occupied base would take the place of one who
// stays: the caller broke the rule on the counts.
void MoveTo(Base base, BatSlot runner) {
    if (Occupied(base)) throw RunTimeError(kErrIllegalCall, "Advance: runner moved onto an occupied base");
    PutRunner(base, runner);
}

}  // namespace

void Advance(int32_t first, int32_t second, int32_t third) {
    try {
        if (third != 0 && Occupied(Base::Third)) {
            if (GameState.Outs < 3) {
                if (!ScoreRunner(RunnerOn(Base::Third))) return;
            } else {
                GameState.HalfLOB += 1;
            }
            ClearBase(Base::Third);
        }
        if (second != 0 && Occupied(Base::Second)) {
            const BatSlot runner = RunnerOn(Base::Second);
            if (second == 1) {
                MoveTo(Base::Third, runner);
            } else if (!ScoreRunner(runner)) {
                return;
            }
            ClearBase(Base::Second);
        }
        if (first != 0 && Occupied(Base::First)) {
            const BatSlot runner = RunnerOn(Base::First);
            if (first == 1) {
                MoveTo(Base::Second, runner);
            } else if (first == 2) {
                MoveTo(Base::Third, runner);
            } else if (!ScoreRunner(runner)) {
                return;
            }
            ClearBase(Base::First);
        }
    } catch (const RunTimeError& e) {
        ReportTrappedError("ERROR: Advance ", e);
    }
}

void AnnounceRunScores(BatSlot runner) {
    if (runner.IsNone()) return;
    AlwaysText(kPlayRunScores, AsRosterSlot(runner), GameState.it);
    PlayState.RunScoredAnnounced = true;
}

void ScoreHomeRunBatter() { RecordRun(BatterNumber(), GameState.ip, true, true); }

}  // namespace bb
