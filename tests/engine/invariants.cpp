/*
 * Checks the bookkeeping of a simulated baseball game around one event at a time. Before() takes a
 * snapshot of the batting side's runners, runs and outs; After() measures the change against it,
 * then compares the game totals kept separately for batters, pitchers, fielders and the line
 * score. The calls come in pairs, with the same side still at bat in After(). One checker has to
 * follow the game from its first out, since its own tally of outs is held against whole-game
 * counters.
 */
#include "invariants.h"

#include "engine/game_counters.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"

using namespace bb;

namespace enginetest {

namespace {

void Fail(std::string& out, const std::string& what) { out += what + "\n"; }

std::string Team(int32_t t) { return t == 1 ? "visitors" : "home"; }

int32_t SumBatting(const PlayerTeamCounter& c, int32_t team) {
    int32_t n = 0;
    for (int32_t p = 0; p <= RosterSlots; ++p) n += c(p, team);
    return n;
}

int32_t SumPitching(const PitcherTeamCounter& c, int32_t team) {
    int32_t n = 0;
    // Pitchers are counted from slot 10 up; a pitching figure booked in a lower slot is left out
    // and shows up as a mismatch.
    for (int32_t p = 10; p <= MaxPitcherSlot; ++p) n += c(p, team);
    return n;
}

int32_t SumPutouts(int32_t team) {
    int32_t n = 0;
    for (int32_t p = 1; p <= RosterSlots; ++p)
        for (int32_t pos = 1; pos <= 10; ++pos) n += FieldingCredits.GamePutouts(p, team)[pos];
    return n;
}

}  // namespace

void InvariantChecker::Before() {
    const GameStateRecord& g = GameState;
    runners_ = RunnersOnBase();
    runs_ = LineScore.TeamRuns[g.it];
    outsBefore_ = g.Outs;
    leftOnBase_ = g.HalfLOB;
    fieldingTeam_ = g.id;
}

std::string InvariantChecker::After(bool plateAppearance) {
    const GameStateRecord& g = GameState;
    std::string out;

    if (g.Outs < 0 || g.Outs > 3) Fail(out, "outs " + std::to_string(g.Outs));
    // 0 is an empty base and 1 to 9 the runner's slot, so two empty bases are not a duplicate.
    const int32_t bases[3] = {g.RunnerOnFirst, g.RunnerOnSecond, g.RunnerOnThird};
    for (int32_t i = 0; i < 3; ++i) {
        if (bases[i] < 0 || bases[i] > 9)
            Fail(out, "base " + std::to_string(i + 1) + " holds " + std::to_string(bases[i]));
        for (int32_t j = i + 1; j < 3; ++j)
            if (bases[i] != 0 && bases[i] == bases[j]) Fail(out, "slot " + std::to_string(bases[i]) + " on two bases");
    }

    // Everybody who was on base or came to bat is still on base, scored, is
    // out or was left on base.
    const int32_t runs = LineScore.TeamRuns[g.it] - runs_;
    const int32_t outsMade = g.Outs - outsBefore_;
    const int32_t left = g.HalfLOB - leftOnBase_;
    // A double play with a runner on first balances as 1 + 1 = 0 on base + 0 runs + 2 outs + 0
    // left. With plateAppearance false the batter is not counted, as his turn was taken back.
    if (runners_ + (plateAppearance ? 1 : 0) != RunnersOnBase() + runs + outsMade + left)
        Fail(out, "runners " + std::to_string(runners_) + " + batter -> " + std::to_string(RunnersOnBase()) +
                      " on base, " + std::to_string(runs) + " runs, " + std::to_string(outsMade) + " outs, " +
                      std::to_string(left) + " left");
    // Added on each call, so a second After() for the same event would count its outs twice.
    outsBy_[fieldingTeam_] += outsMade;

    for (int32_t t = 1; t <= 2; ++t) {
        // Turns 1 into 2 and 2 into 1: what team t does at bat is charged to the other side's
        // pitchers.
        const int32_t other = 3 - t;
        const int32_t score = LineScore.TeamRuns[t];
        const int32_t playerRuns = SumBatting(GameBattingLine.GameRuns, t);
        const int32_t allowed = SumPitching(GamePitchingLine.GameRunsAllowed, other);
        if (playerRuns != score || allowed != score)
            Fail(out, Team(t) + " score " + std::to_string(score) + ", players' runs " + std::to_string(playerRuns) +
                          ", runs allowed " + std::to_string(allowed));
        // The sum covers innings 1 to 30 only, so from the 31st on it could fall short of the
        // total score.
        if (g.Inning <= 30) {
            int32_t innings = 0;
            for (int32_t i = 1; i <= 30; ++i) innings += LineScore.InningRuns(t, i);
            if (innings != score) Fail(out, Team(t) + " innings' runs " + std::to_string(innings));
        }
        for (int32_t p = 10; p <= MaxPitcherSlot; ++p)
            if (GamePitchingLine.GameEarnedRuns(p, t) > GamePitchingLine.GameRunsAllowed(p, t))
                Fail(out, Team(t) + " pitcher " + std::to_string(p) + " earned runs above runs");

        struct {
            const char* what;
            const PlayerTeamCounter& batting;
            const PitcherTeamCounter& pitching;
        } lines[] = {
            {"hits", GameBattingLine.GameHits, GamePitchingLine.GameHitsAllowed},
            {"doubles", GameBattingLine.GameDoubles, GamePitchingLine.GameDoublesAllowed},
            {"triples", GameBattingLine.GameTriples, GamePitchingLine.GameTriplesAllowed},
            {"home runs", GameBattingLine.GameHomeRuns, GamePitchingLine.GameHomeRunsAllowed},
            {"walks", GameBattingLine.GameWalks, GamePitchingLine.GameWalksAllowed},
            {"hit batsmen", GameBattingLine.GameHitByPitch, GamePitchingLine.GameHitBatsmen},
            {"strikeouts", GameBattingLine.GameStrikeouts, GamePitchingLine.GameStrikeoutsPitched},
        };
        for (const auto& l : lines) {
            const int32_t b = SumBatting(l.batting, t), p = SumPitching(l.pitching, other);
            if (b != p)
                Fail(out,
                     Team(t) + " " + l.what + ": batters " + std::to_string(b) + ", pitchers " + std::to_string(p));
        }

        // Outs made by a fielding team: its pitchers' outs and its fielders' putouts.
        const int32_t pitcherOuts = SumPitching(GamePitchingLine.GameOuts, t), putouts = SumPutouts(t);
        // Each out has to be credited twice, once to a pitcher and once as a putout: after a
        // double play both sums have grown by 2.
        if (pitcherOuts != outsBy_[t] || putouts != outsBy_[t])
            Fail(out, Team(t) + " in the field: outs " + std::to_string(outsBy_[t]) + ", pitchers' outs " +
                          std::to_string(pitcherOuts) + ", putouts " + std::to_string(putouts));
    }
    return out;
}

}  // namespace enginetest
