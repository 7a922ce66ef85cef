// The batting team's half of the computer manager's turn.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/pitcher_endurance.h"
#include "engine/roster.h"
#include "managers/batter_value.h"
#include "managers/bullpen.h"
#include "managers/lineup_rules.h"
#include "managers/manage_steps.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

// The situation every rule of the bat half reads.
struct BatView {
    int32_t it, id, ip;
    int32_t SI;        // scheduled innings
    int32_t M;         // the batting team's margin
    int32_t D;         // its deficit
    int32_t n;         // occupied bases
    int32_t bs;        // the batter's slot
    int32_t q;         // the batter's line-up position
    int32_t LP;        // the batting team's last pitcher slot
    bool starter;      // the batting team's starter is still pitching
    bool pitcherBats;  // the batting team's own pitcher is at bat
};

BatView View(const ManageWork& w) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    BatView v{};
    v.it = g.it;
    v.id = g.id;
    v.ip = g.ip;
    v.SI = ConfigSettings.ScheduledInnings;
    v.M = LineScore.TeamRuns[v.it] - LineScore.TeamRuns[v.id];
    v.D = -v.M;
    v.n = w.n;
    v.bs = g.BattingSlot;
    v.q = r.LineupPosition(v.bs, v.it);
    v.LP = TeamInfo.LastPitcherSlot[v.it];
    const int32_t used = TeamState.PitchersUsedCount[v.it];
    v.starter = used == 1;
    const int32_t current = TeamState.PitchersUsed(used, v.it);
    v.pitcherBats = v.q == 1 && r.PlayerName(v.bs, v.it) == r.PlayerName(current, v.it);
    return v;
}

float SlotValue(int32_t slot, int32_t team) { return BatterValue(RosterSlot(slot), team); }

double CompleteGamesPer162(double x) { return 330.17 - 206.33 * x + 42.39 * x * x - 2.84 * x * x * x; }

// The player of that name has pitched for the team in this game.
bool PitchedToday(const std::string& name, int32_t team) {
    for (int32_t k = 1; k <= TeamState.PitchersUsedCount[team]; ++k)
        if (Roster.PlayerName(TeamState.PitchersUsed(k, team), team) == name) return true;
    return false;
}

// The name of the team's one available reliever, empty when it has none or several.
std::string_view OnlyReliever(int32_t team) {
    int32_t count = 0, last = 0;
    CountRelievers(team, count, last);
    return count == 1 ? std::string_view(Roster.PlayerName(last, team)) : std::string_view();
}

// The bench players who may come in for the batter or a runner: on the
// bench, not loaded as pitchers, and no pitcher of this game. A player who
// also pitches is kept back when he is the last reliever.
bool BenchEligible(int32_t slot, const BatView& v, std::string_view onlyReliever) {
    const RosterRecord& r = Roster;
    const int32_t no = r.SlotPlayerNo(slot, v.it);
    const std::string& name = r.PlayerName(slot, v.it);
    return !r.OutOfGame(slot, v.it) && (no < FirstPitcherSlot || no > v.LP) && !PitchedToday(name, v.it) &&
           (onlyReliever.empty() || name != onlyReliever);
}

// A pinch hitter can stay in the game at the batter's position.
bool FitsPosition(int32_t slot, const BatView& v) {
    const RosterRecord& r = Roster;
    const int32_t q = v.q;
    if (r.GamesAtPosition(slot, v.it)[1] > 0 && r.PositionList(slot, v.it)[1] > 0)
        return q == 1 || q == 10 || HasPosition(q, slot, v.it);
    return q == 1 || q == 10 || FitsByCardPosition(q, r.LineupPosition(slot, v.it));
}

// The candidate's worth as a pinch hitter now: his value, a bonus for a
// player used to coming off the bench, the platoon edge, and a little for the
// first rows of the bench.
float PinchRating(int32_t slot, float value, const BatView& v) {
    const RosterRecord& r = Roster;
    float rating = value;
    const int32_t games = r.SeasonGames(slot, v.it);
    if (games > 0 && r.SeasonAtBats(slot, v.it) > 40) {
        int32_t fielded = 0;
        for (int32_t k = 1; k <= 4; ++k)
            if (r.PositionList(slot, v.it)[k] > 1) fielded += r.GamesAtPosition(slot, v.it)[k];
        if (fielded > 0)
            rating += std::clamp(static_cast<float>(games - fielded) / (5.0f * static_cast<float>(games)), 0.0f, 0.07f);
    }
    const char h = UChar(r.BatsThrows(slot, v.it)), t = UChar(r.BatsThrows(v.ip, v.id));
    if (h == 'S' || h == 'B' || h != t) rating += 0.07f;
    if (h == 'L' && t == 'L') rating = std::max(rating - 0.2f, 0.001f);
    const int32_t no = r.SlotPlayerNo(slot, v.it);
    if (no >= v.LP + 1 && no <= v.LP + 3) rating += 0.02f;
    return rating;
}

// Records 1..count in descending order of a key compared as text; equal keys keep their order.
template <class Key>
void SortCandidates(ManageWork& w, Key key) {
    auto& c = w.PinchCandidates;
    for (int32_t k = 2; k <= w.Av; ++k) {
        PinchCandidate x = c[k];
        int32_t j = k - 1;
        for (; j >= 1 && CompareBytes(key(c[j]), key(x)) < 0; --j) c[j + 1] = c[j];
        c[j + 1] = x;
    }
}

// Reasons to take the pitcher out for a pinch hitter. False when no pinch
// hitter is to be considered at all.
bool ForceForPitcher(const BatView& v, bool& force) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    auto& reasons = EngineDiagnostics.PitchChangeReasons;
    int32_t relievers = 0, last = 0;
    CountRelievers(v.it, relievers, last);
    // Nobody to pitch after him, or a no-hitter going.
    if (relievers == 0 || LineScore.TeamHits[v.id] == 0) return false;

    const int32_t p = TeamState.TeamCurrentPitcher[v.it];
    if (r.SeasonGames(p, v.it) != 0 &&
        GamePitchingLine.PitchCount[v.it] + 7 > PitcherStamina[v.it] * PitcherEndurance(RosterSlot(p), v.it))
        force = true;
    if (g.Inning == v.SI - 2 && v.starter) {
        const double share = std::min(1 - CompleteGamesPer162(TeamInfo.StaffGamesPerStart[v.it]) / 162, 0.99);
        const float draw = Rnd();
        if (draw < share / 2) {
            force = true;
            reasons[6] += 1;
        }
    }
    if (TeamInfo.StaffGamesPerStart[v.it] > 2.1 && v.LP > 16 && MaxPitcherSaves(v.it) > 9 &&
        !BullpenGame.CloserUsed[v.it] && g.Inning > v.SI - 2 && v.M >= 0 && v.M <= 3 &&
        GamePitchingLine.GameOuts(p, v.it) > 0) {
        force = true;
        if (v.starter) reasons[7] += 1;
    }
    // A starter working on a shutout with the lead stays in.
    if (v.starter && GamePitchingLine.GameOuts(p, v.it) < 27 && LineScore.TeamRuns[v.id] == 0 && v.M > 0) force = false;
    return true;
}

// True when a pinch hitter was sent.
bool PinchHitter(ManageWork& w, const BatView& v, bool force, int32_t& substitute) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    w.Trace('4');
    const int32_t inning = std::min(g.Inning, v.SI);
    int32_t reach = v.n;
    if (v.n == 1 && (g.RunnerOnSecond != 0 || g.RunnerOnThird != 0)) reach = 2;
    int32_t a = 2, b = 2;
    const float s = TeamInfo.StaffGamesPerStart[v.it];
    if (v.pitcherBats && s < 2.5f) {
        a = Round(11 - 3.0 * s);
        b = Round(2.0 * s - 2.3);
    }
    w.Trace('5');
    if (!(force || (a < inning && v.SI - b < inning + v.D + reach - g.Outs))) return false;

    const std::string_view onlyReliever =
        TeamInfo.PitcherAlsoBatter[v.it] && v.q != 1 ? OnlyReliever(v.it) : std::string_view();
    w.Av = 0;  // from here on it counts the candidates rated
    for (int32_t slot = v.LP + 1; slot <= RosterSlots && w.Av < MaxPinchCandidates; ++slot) {
        if (!IsSet(r.PlayerName(slot, v.it)) || !BenchEligible(slot, v, onlyReliever) || !FitsPosition(slot, v))
            continue;
        w.Trace('2');
        const float value = SlotValue(slot, v.it);
        PinchCandidate& c = w.PinchCandidates[++w.Av];
        c.Value = ThousandthsKeyOf(value);
        c.Rating = ThousandthsKeyOf(PinchRating(slot, value, v));
        c.Slot = static_cast<int16_t>(slot);
    }
    w.Trace('6');
    if (w.Av == 0) return false;

    SortCandidates(w, [](const PinchCandidate& c) { return c.Value.view(); });
    const float best = static_cast<float>(Val(w.PinchCandidates[1].Value.view()) / 1000);
    if (!(best - SlotValue(v.bs, v.it) > 0.18f || force)) return false;

    SortCandidates(w, [](const PinchCandidate& c) { return c.Rating.view(); });
    const float draw = Rnd();
    int32_t pick = 1;
    if (w.Av == 2)
        pick = draw < 0.75f ? 1 : 2;
    else if (w.Av >= 3)
        pick = draw < 0.7f ? 1 : draw < 0.85f ? 2 : 3;
    StrategyFlags.PinchHitCalled = true;
    substitute = w.PinchCandidates[pick].Slot;
    if (v.pitcherBats && v.starter) EngineDiagnostics.PitchChangeReasons[8] += 1;
    EngineDiagnostics.DiagPinchHits += 1;
    return true;
}

// True when a bunt or a squeeze was called.
bool Bunt(const BatView& v) {
    const GameStateRecord& g = GameState;
    const int32_t homeRuns = Roster.SeasonHomeRuns(v.bs, v.it);
    if (v.q == 1 && !v.pitcherBats) return false;
    if (v.pitcherBats) {
        const float draw = Rnd();
        if (g.RunnerOnThird == 0 && g.RunnerOnFirst != 0 && g.Outs < 2 && draw < 0.8f &&
            (g.Inning < v.SI - 1 || v.D < 2)) {
            StrategyFlags.BuntCalled = true;
            return true;
        }
    } else {
        const float draw = Rnd();
        if (g.RunnerOnThird == 0 && g.RunnerOnFirst != 0 && g.Outs == 0 && std::abs(v.D) < 2 && homeRuns < 20 &&
            g.Inning > v.SI - 3 && draw < 0.7f) {
            StrategyFlags.BuntCalled = true;
            return true;
        }
    }
    const float draw = Rnd();
    if (g.RunnerOnThird != 0 && g.RunnerOnSecond == 0 && g.Outs == 1 && std::abs(v.D) < 2 && homeRuns < 20 &&
        draw < 0.25f) {
        StrategyFlags.BuntCalled = true;
        return true;
    }
    return false;
}

enum class StealResult { Called, TryHitAndRun, Neither };

// A runner who has not been caught steals by his speed alone.
constexpr float kStealBySpeed[10] = {0, 0.01f, 0.03f, 0.06f, 0.09f, 0.12f, 0.16f, 0.22f, 0.30f, 0.42f};

StealResult Steal(const BatView& v) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    const bool onSecond = g.RunnerOnSecond != 0;
    const int32_t runner = onSecond ? g.RunnerOnSecond : g.RunnerOnFirst;
    if (v.n == 0 || (g.RunnerOnThird != 0 && v.n == 1) || (onSecond && g.RunnerOnThird != 0))
        return StealResult::Neither;
    // Third base is stolen only with one out.
    if (onSecond && g.Outs != 1) return StealResult::TryHitAndRun;
    if ((onSecond && v.M == 0 && g.Inning > v.SI - 2) || v.D > 2 || v.M > 4 || (v.D > 1 && g.Inning > v.SI - 2) ||
        (v.pitcherBats && g.Outs != 1) || (r.LineupPosition(NextBattingSlot(), v.it) == 1 && g.Inning < v.SI - 1))
        return StealResult::Neither;

    const int32_t speed = std::clamp(r.Speed(runner, v.it), 1, 9);
    double q;
    if (r.SeasonCaughtStealing(runner, v.it) == 0) {
        q = kStealBySpeed[speed];
    } else {
        int32_t singles = r.SeasonHits(runner, v.it) - r.SeasonHomeRuns(runner, v.it) - r.SeasonDoubles(runner, v.it) -
                          r.SeasonTriples(runner, v.it);
        if (singles == 0) singles = 1;
        int32_t onFirst = r.SeasonWalks(runner, v.it) + singles;
        if (onFirst <= 0) onFirst = 1;
        q = static_cast<double>(r.SeasonSteals(runner, v.it) + r.SeasonCaughtStealing(runner, v.it)) / onFirst;
        if (speed == 7) q *= 1.05;
        if (speed == 8) q *= 1.1;
        if (speed == 9) q *= 1.15;
    }
    const bool pitcherRuns = r.LineupPosition(runner, v.it) == 1;
    if (pitcherRuns) q *= 0.33;
    const char hand = UChar(r.BatsThrows(v.ip, v.id));
    if (onSecond)
        q *= hand == 'R' ? 0.2 : 0.8;
    else
        q *= hand == 'L' ? 0.4 : 1.1;
    if (g.Inning > v.SI - 2 && std::abs(v.D) < 2 && q > 0.25) q *= 1.5;
    const float draw = Rnd();
    if (!(draw < q)) return StealResult::TryHitAndRun;
    StrategyFlags.StealCalled = true;
    if (pitcherRuns) EngineDiagnostics.DiagStealAttemptsP += 1;
    return StealResult::Called;
}

void HitAndRun(const BatView& v) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    if (!(g.RunnerOnFirst != 0 && g.RunnerOnThird == 0 && g.Outs < 2)) return;
    const int32_t runner = g.RunnerOnSecond != 0 ? g.RunnerOnSecond : g.RunnerOnFirst;
    if (!(r.Speed(runner, v.it) > 3)) return;
    const float draw = Rnd();
    // A batter without at-bats has no contact rate to go on.
    const int32_t ab = r.SeasonAtBats(v.bs, v.it);
    if (ab <= 0) return;
    const double c = static_cast<double>(ab - r.SeasonHomeRuns(v.bs, v.it) - r.SeasonStrikeouts(v.bs, v.it)) /
                     static_cast<double>(ab);
    // Before 1920 the play was a rarer choice.
    const double e = CompareBytes(TeamInfo.TeamYear[v.it], "1920") < 0 ? 0.15 : 0;
    if ((c > 0.9 && draw > 0.65 + e) || (c > 0.8 && c <= 0.9 && draw > 0.8 + e) ||
        (c > 0.7 && c <= 0.8 && draw > 0.9 + e))
        StrategyFlags.HitAndRunCalled = true;
}

// True when a pinch runner was sent.
bool PinchRunner(const BatView& v, int32_t& substitute, int32_t& runner) {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    if (!(g.Inning > v.SI - 3 && std::abs(v.D) < 3 && (g.RunnerOnFirst != 0 || g.RunnerOnSecond != 0))) return false;
    runner = g.RunnerOnSecond != 0 ? g.RunnerOnSecond : g.RunnerOnFirst;
    const int32_t q = r.LineupPosition(runner, v.it);
    if (q == 1) return false;
    const int32_t need = r.Speed(runner, v.it) + 3;
    const std::string_view onlyReliever = TeamInfo.PitcherAlsoBatter[v.it] ? OnlyReliever(v.it) : std::string_view();
    int32_t best = 0;
    for (int32_t slot = v.LP + 1; slot <= RosterSlots; ++slot) {
        if (CompareBytes(r.PlayerName(slot, v.it), "A") <= 0 || !BenchEligible(slot, v, onlyReliever)) continue;
        const int32_t speed = r.Speed(slot, v.it);
        if (speed < need || !HasPosition(q, slot, v.it)) continue;
        if (best == 0 || speed > r.Speed(best, v.it)) best = slot;
    }
    const float draw = Rnd();
    if (best == 0 || !(draw < 0.8f)) return false;
    StrategyFlags.PinchRunCalled = true;
    substitute = best;
    return true;
}

}  // namespace

ThousandthsKey ThousandthsKeyOf(float x) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, Round(static_cast<double>(x) * 1000.0)).ptr;
    const size_t length = static_cast<size_t>(end - text);
    ThousandthsKey key;
    key.Digits.fill('0');
    const size_t kept = std::min(length, key.Digits.size());
    std::memcpy(key.Digits.data() + key.Digits.size() - kept, end - kept, kept);
    return key;
}

void ManageBat(ManageWork& w, int32_t& substitute, int32_t& runner) {
    w.Trace('2');
    const BatView v = View(w);
    bool force = false;
    w.Trace('3');
    const bool consider = !v.pitcherBats || ForceForPitcher(v, force);
    if (consider && PinchHitter(w, v, force, substitute)) return;
    w.Trace('7');
    if (v.pitcherBats) ManagerTally.ManageHalfFlag[v.it] = true;
    if (Bunt(v)) return;
    w.Trace('8');
    const StealResult steal = Steal(v);
    if (steal == StealResult::Called) return;
    if (steal == StealResult::TryHitAndRun) {
        w.Trace('9');
        HitAndRun(v);
    }
    w.Trace('0');
    if (PinchRunner(v, substitute, runner)) return;
    w.Trace('1');
}

}  // namespace bb
