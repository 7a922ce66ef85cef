// The fielding team's half of the computer manager's turn.
#include <algorithm>
#include <cstdlib>

#include "engine/league_averages.h"
#include "engine/pitcher_endurance.h"
#include "managers/batter_value.h"
#include "managers/bullpen.h"
#include "managers/manage_steps.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"

namespace bb {

namespace {

// The situation every rule of the field half reads.
struct FieldView {
    int32_t it, id, ip;
    int32_t SI;  // scheduled innings
    int32_t L;   // the fielding team's lead
    int32_t n;   // occupied bases
};

FieldView View(const ManageWork& w) {
    const GameStateRecord& g = GameState;
    return {g.it, g.id, g.ip, ConfigSettings.ScheduledInnings, LineScore.TeamRuns[g.id] - LineScore.TeamRuns[g.it],
            w.n};
}

// The pitcher's throwing hand, upper-cased ("l" and "r" mark the pitchers who bat with the other hand).
char PitcherHand(const FieldView& v) { return UChar(Roster.BatsThrows(v.ip, v.id)); }

float SlotValue(int32_t slot, int32_t team) { return BatterValue(RosterSlot(slot), team); }

// Complete games per 162 starts of a staff that uses x games per start.
double CompleteGamesPer162(double x) { return 330.17 - 206.33 * x + 42.39 * x * x - 2.84 * x * x * x; }

void InfieldIn(const FieldView& v) {
    const GameStateRecord& g = GameState;
    if (g.Outs >= 2 || g.RunnerOnThird == 0) return;
    if (g.Inning > v.SI - 3) {
        if (v.L < 2) StrategyFlags.InfieldInCalled = true;
    } else if ((g.RunnerOnFirst == 0 || g.Outs == 0) && g.Inning - v.L >= v.SI - 3) {
        StrategyFlags.InfieldInCalled = true;
    }
}

void PitchOut(ManageWork& w, const FieldView& v) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    if (v.L < -4 || v.L > 2) {
        w.Trace('4');
        return;
    }
    if (g.Inning >= v.SI && std::abs(v.L) > 1) return;
    const int32_t lead = g.RunnerOnThird != 0    ? g.RunnerOnThird
                         : g.RunnerOnSecond != 0 ? g.RunnerOnSecond
                                                 : g.RunnerOnFirst;
    if (lead == 0 || g.RunnerOnThird != 0) return;

    // Teams and runners that have run a lot in this game are watched more closely.
    int32_t a = 0;
    if (ManagerTally.TeamManageTally[v.it] > 4) a += 10;
    if (ManagerTally.BatterManageTally(r.SlotPlayerNo(lead, v.it), v.it) > 2) a += 20;

    if (g.RunnerOnSecond == 0) {
        const int32_t speed = r.Speed(g.RunnerOnFirst, v.it);
        w.i = speed < 5 ? 140 : speed <= 6 ? 135 : speed == 7 ? 145 : speed == 8 ? 150 : 165;
        w.i = w.i + 20 * g.PitchOutCount - a;
        if (g.PitchOutCount < 2) {
            const int32_t draw = RandomInt(100);
            if (10 * speed + draw > w.i) StrategyFlags.PitchOutCalled = true;
        }
        if (g.Inning >= v.SI - 1 && std::abs(v.L) < 2 && speed > 5 && g.PitchOutCount < 2) {
            const int32_t draw = RandomInt(10);
            if (draw > 5) StrategyFlags.PitchOutCalled = true;
        }
    }
    w.Trace('3');
    if (g.RunnerOnSecond != 0) {
        if (v.L == 0 && g.Inning > v.SI - 2) return;
        w.i = g.Outs == 0 ? 160 : g.Outs == 1 ? 140 : 180;
        if (PitcherHand(v) == 'R') w.i += 20;
        w.i = w.i + 20 * g.PitchOutCount - a;
        if (g.PitchOutCount < 2) {
            const int32_t draw = RandomInt(100);
            if (10 * r.Speed(g.RunnerOnSecond, v.it) + draw > w.i) StrategyFlags.PitchOutCalled = true;
        }
    }
    w.Trace('4');
}

// A tie in the home team's last turn with the winning run on third: set up
// the force at every base. True when the walk was called.
bool LoadTheBases(const FieldView& v) {
    const GameStateRecord& g = GameState;
    if (!(g.Inning >= v.SI && v.it == 2 && v.L == 0 && g.Outs < 2 && g.RunnerOnThird != 0 &&
          (g.RunnerOnFirst == 0 || g.RunnerOnSecond == 0)))
        return false;
    StrategyFlags.IntentionalWalkCalled = true;
    if (g.PlayDelay != 0) {
        AddPlayByPlayLine(v.id, "A critical point has been reached!");
        AddPlayByPlayLine(v.id, "They're gonna load 'em up!");
    }
    (g.DHInUse ? EngineDiagnostics.DiagIWalkLoadA : EngineDiagnostics.DiagIWalkLoadN) += 1;
    return true;
}

// True when the pitch-around rule is not to be looked at any more.
bool IntentionalWalk(const FieldView& v) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    auto& diag = EngineDiagnostics;
    const int32_t bs = g.BattingSlot, next = NextBattingSlot();
    if (GameBattingLine.GameHomeRuns(r.SlotPlayerNo(bs, v.it), v.it) >= 2) {
        StrategyFlags.PitchAroundCalled = true;
        return true;
    }
    // Intentional walks were given more freely in some eras than in others.
    const float own = EraFactor(TeamInfo.TeamYear[v.id]);
    float f = own > 0 ? 1 + 0.2f * (EraFactor("1970") / own - 1) : 1;
    f = std::clamp(f, 1.0f, 3.0f);

    if (!(g.Inning >= v.SI - 2 && g.RunnerOnFirst == 0 && (g.RunnerOnSecond != 0 || g.RunnerOnThird != 0) && v.L <= 2 &&
          g.Outs >= 1))
        return false;
    const bool pitcherNext = r.LineupPosition(next, v.it) == 1;
    const float gap = pitcherNext ? 0.30f : g.Inning >= v.SI - 1 ? 0.12f : 0.13f;
    if (!(SlotValue(bs, v.it) - SlotValue(next, v.it) > gap * f)) return false;
    StrategyFlags.IntentionalWalkCalled = true;
    if (g.PlayDelay != 0) {
        LookupPlayText(kPlayWalkHimDecision, bs, v.it);
        LookupPlayText(kPlayWalkHimNextBatter, next, v.it);
    }
    if (pitcherNext)
        (g.DHInUse ? diag.DiagIWalkG2pA : diag.DiagIWalkG2pN) += 1;
    else
        (g.DHInUse ? diag.DiagIWalkGenA : diag.DiagIWalkGenN) += 1;
    return true;
}

void PitchAround(const FieldView& v) {
    const GameStateRecord& g = GameState;
    auto& diag = EngineDiagnostics;
    if (g.RunnerOnFirst != 0 || v.L >= 4) return;
    const int32_t bs = g.BattingSlot, next = NextBattingSlot();
    const bool pitcherNext = Roster.LineupPosition(next, v.it) == 1;
    const float gap = pitcherNext ? 0.35f : 0.14f;
    if (!(SlotValue(bs, v.it) - SlotValue(next, v.it) > gap)) return;
    StrategyFlags.PitchAroundCalled = true;
    if (g.PlayDelay != 0) {
        LookupPlayText(kPlayPitchAround, bs, v.it);
        LookupPlayText(kPlayPitchAroundNextBatter, next, v.it);
    }
    if (pitcherNext)
        (g.DHInUse ? diag.DiagPitchAroundG2pA : diag.DiagPitchAroundG2pN) += 1;
    else
        (g.DHInUse ? diag.DiagPitchAroundRegA : diag.DiagPitchAroundRegN) += 1;
}

// Runs a pitcher may give up before he comes out, by how much the staff
// relies on its starters.
int32_t RunTolerance(float s) {
    if (s >= 2.5f) return 5;
    if (s < 1.2f) return 10;
    return Round(11 - 2.0 * s);
}

// The closer is wanted for this batter (the draw r decides the close calls).
bool CloserWanted(const FieldView& v, int32_t outsByPitcher, float r) {
    const GameStateRecord& g = GameState;
    const int32_t L = v.L, n = v.n;
    // After the 8th: a save situation at the start of the inning, or the tying run on base or at bat.
    auto late = [&] {
        const bool fresh = g.Outs == 0 && n == 0 && r < 1 - 0.1 * L;
        if (L > 1) return fresh || n + 2 > L;
        if (L == 1) return fresh || n + 1 > L;
        return false;
    };
    bool wanted = false;
    if (ConfigSettings.StrictCloserRule) {
        if (g.Inning > 8) wanted = late();
    } else if (g.Inning == 8) {
        if (L > 1)
            wanted = g.Outs >= 1 && n + 2 > L && outsByPitcher > 1 && r < 0.8;
        else if (L == 1)
            wanted = g.Outs >= 1 && n + 1 > L && outsByPitcher > 1 && r < 0.8;
    } else if (L >= 1) {
        wanted = late();
    } else {
        wanted = n > 0 && r < 0.3;
    }
    const bool starter = TeamState.PitchersUsedCount[v.id] == 1;
    if (LineScore.TeamRuns[v.it] == 0 && starter && L >= n) wanted = false;
    if (ManagerTally.ManageHalfFlag[v.id] && n + g.Outs < 2) wanted = false;
    return wanted;
}

bool PitchingChange(ManageWork& w, const FieldView& v) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const int32_t pitchCount = GamePitchingLine.PitchCount[v.id];
    int32_t lastReliever = 0;
    CountRelievers(v.id, w.Av, lastReliever);
    if (pitchCount < 10 || w.Av == 0) return false;

    const bool starter = TeamState.PitchersUsedCount[v.id] == 1;
    auto change = [&](int32_t reason) {
        if (reason != 0 && starter) EngineDiagnostics.PitchChangeReasons[reason] += 1;
        StrategyFlags.VisitMoundCalled = true;
        return true;
    };
    const float s = TeamInfo.StaffGamesPerStart[v.id];
    const int32_t T = RunTolerance(s);
    w.i = T;
    const int32_t R = GamePitchingLine.GameRunsAllowed(v.ip, v.id);
    const int32_t O = GamePitchingLine.GameOuts(v.ip, v.id);
    const int32_t W = R + v.n / 2;

    if (R >= T && O < 9) return change(1);
    if (W > T + 2) return change(2);
    w.Trace('8');
    if (std::abs(v.L) < 6 + v.n) {
        const bool bombed = starter ? W > T : W > T - (g.Inning < 6 ? 2 : 3);
        if (bombed) return change(3);
    }
    w.Trace('9');
    const float stamina = PitcherStamina[v.id];
    const int32_t hitsAgainst = LineScore.TeamHits[v.it];
    if (g.Outs == 0 && v.n == 0 && hitsAgainst > 1 && LineScore.TeamRuns[v.it] > 0 && r.SeasonGames(v.ip, v.id) != 0 &&
        stamina * PitcherEndurance(RosterSlot(v.ip), v.id) < pitchCount)
        return change(4);
    w.Trace('0');
    // Staffs that let their starters finish few games take them out late more often.
    if (starter && r.SeasonGames(v.ip, v.id) != 0 && w.Av > 2 && !ManagerTally.ManageHalfFlag[v.id] &&
        (g.Inning == 7 || g.Inning == 8) && g.Outs == 0 && v.n == 0 &&
        0.8f * PitcherEndurance(RosterSlot(v.ip), v.id) * stamina < pitchCount && hitsAgainst > 1) {
        const double p = std::clamp(1 - CompleteGamesPer162(s) / 162, 0.01, 0.99);
        const float draw = Rnd();
        if (draw < p / 2) return change(5);
    }
    if (g.Inning > 7) {
        w.Trace('1');
        if (s > 2.1 && MaxPitcherSaves(v.id) > 9 && TeamInfo.LastPitcherSlot[v.id] > 16 &&
            !BullpenGame.CloserUsed[v.id] && hitsAgainst > 1 && v.L >= 0 && v.L <= 3) {
            const float draw = Rnd();
            // Asked for only when the bullpen has a closer to bring in, so
            // that an unusable closer is not called for at every batter.
            if (CloserWanted(v, O, draw) && CloserAvailable(v.id)) return change(0);
        }
    }
    if (O > 29) return change(0);
    return false;
}

}  // namespace

bool ManageField(ManageWork& w) {
    const FieldView v = View(w);
    InfieldIn(v);
    w.Trace('2');
    PitchOut(w, v);
    if (!LoadTheBases(v)) {
        w.Trace('5');
        if (v.n != 3 && !IntentionalWalk(v)) {
            w.Trace('6');
            PitchAround(v);
        }
    }
    w.Trace('7');
    return PitchingChange(w, v);
}

}  // namespace bb
