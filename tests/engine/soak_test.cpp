// Random situations sent through the ball-in-play play, the hits, the bunt
// and the steal, with every invariant of the game checked after each event:
// bases, outs, the score, the runs, the hits and the outs credited to the
// pitchers and the fielders must always agree.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/bases.h"
#include "engine/bunts.h"
#include "engine/game_counters.h"
#include "engine/out_or_error.h"
#include "engine/plays.h"
#include "engine/steals.h"
#include "engine_fixture.h"
#include "invariants.h"
#include "screen/play_catalogue.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "walk_off.h"

using namespace bb;
using namespace enginetest;

namespace {

// The full count takes a few seconds in an optimised build; under the
// sanitizers a tenth of it keeps the test quick. BASEBALL_SOAK_EVENTS sets
// the count for a longer run.
#if defined(__SANITIZE_ADDRESS__)
#define SOAK_UNDER_SANITIZERS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_UNDER_SANITIZERS 1
#endif
#endif
#ifdef SOAK_UNDER_SANITIZERS
constexpr int32_t kDefaultEvents = 20'000;
#else
constexpr int32_t kDefaultEvents = 200'000;
#endif

int32_t SoakEvents() {
    const char* env = std::getenv("BASEBALL_SOAK_EVENTS");
    return env != nullptr && ValInt(env) > 0 ? ValInt(env) : kDefaultEvents;
}

// Counters are single bytes and games are short: the game starts afresh now and then.
constexpr int32_t kEventsPerGame = 60;

// Runs for a team, as a scorer, a pitcher and an inning would have them.
void GiveRuns(int32_t team, int32_t runs) {
    LineScore.TeamRuns[team] += runs;
    GameBattingLine.GameRuns(9, team) += runs;
    GamePitchingLine.GameRunsAllowed(11, 3 - team) += runs;
    LineScore.InningRuns.Add(team, 1, runs);
}

void NewGame() {
    ClearGameArrays();
    LineScore = LineScoreRecord{};
    GiveRuns(1, RandomInt(6) - 1);
    GiveRuns(2, RandomInt(6) - 1);
}

enum class Event { BallInPlay, Single, Double, Triple, HomeRun, Bunt, Steal };

Event PickEvent() {
    const float r = Rnd();
    if (r < 0.50f) return Event::BallInPlay;
    if (r < 0.64f) return Event::Single;
    if (r < 0.72f) return Event::Double;
    if (r < 0.74f) return Event::Triple;
    if (r < 0.78f) return Event::HomeRun;
    if (r < 0.90f) return Event::Bunt;
    return RunnersOnBase() > 0 ? Event::Steal : Event::BallInPlay;
}

// A random situation: the batter, the runners (each charged to a pitcher,
// some unearned), the outs, the inning, the half-inning's errors and the
// manager's requests.
void RandomSituation() {
    GameStateRecord& g = GameState;
    g.it = RandomInt(2);
    g.id = 3 - g.it;
    g.ip = 10;
    g.Inning = RandomInt(12);
    // A home team ahead in the last inning has already won: no such situation.
    if (g.it == 2 && g.Inning >= ConfigSettings.ScheduledInnings && LineScore.TeamRuns[2] > LineScore.TeamRuns[1])
        g.Inning = RandomInt(ConfigSettings.ScheduledInnings - 1);
    SetInningColumn();
    ResetHalfInning();
    g.Outs = RandomInt(3) - 1;
    g.HalfErrors = RandomInt(3) - 1;
    g.HalfAdvanceErrors = RandomInt(g.HalfErrors + 1) - 1;
    TeamState.BattingOrderPointer[g.it] = RandomInt(9) - 1;
    ResetNewBatter();
    ResetEvent();
    PlayState.ScoringNotation.clear();

    const Base bases[] = {Base::First, Base::Second, Base::Third};
    int32_t slot = g.BattingSlot;
    for (Base base : bases) {
        slot = slot % 9 + 1;  // never the batter, never twice
        if (Rnd() < 0.5f) {
            PutRunner(base, BatSlot(slot));
            ChargeRunner(BatSlot(slot), RosterSlot(RandomInt(2) + 9), Rnd() < 0.1f);
        }
    }
    for (int32_t s = 1; s <= 9; ++s) Roster.Speed(s, g.it) = RandomInt(9);

    StrategyFlagsRecord& f = StrategyFlags;
    f.HitAndRunCalled = Occupied(Base::First) && Rnd() < 0.15f;
    f.InfieldInCalled = Occupied(Base::Third) && Rnd() < 0.3f;
    f.PitchOutCalled = Rnd() < 0.05f;
    PlayState.BuntFielder = RandomInt(4);
    PlayResults.HitType = 0;
    PlayResults.InsideParkHomeRun = false;
}

void Play(Event e) {
    switch (e) {
        case Event::BallInPlay: OUTorERR(); break;
        case Event::Single:
            PlayResults.HitType = 1;
            HitSingle();
            break;
        case Event::Double:
            PlayResults.HitType = 2;
            HitDouble();
            break;
        case Event::Triple:
            PlayResults.HitType = 3;
            HitTriple();
            break;
        case Event::HomeRun:
            PlayResults.HitType = 4;
            PlayResults.InsideParkHomeRun = Rnd() < 0.05f;
            HomeRun();
            break;
        case Event::Bunt: BUNT(); break;
        case Event::Steal:
            StrategyFlags.StealCalled = true;
            STEAL();
            break;
    }
}

class SoakTest : public EngineTest {};

}  // namespace

TEST_F(SoakTest, RandomSituationsKeepEveryInvariant) {
    const std::string catalogue = std::string(BASEBALL_SOURCE_DIR) + "/data/BASEBALL.MSG";
    ASSERT_TRUE(std::filesystem::exists(catalogue));
    LoadMessageFile(catalogue);
    // Fielders of every kind, some of them error-prone.
    for (int32_t t = 1; t <= 2; ++t) {
        TeamInfo.TeamErrorColumn[t] = true;
        for (int32_t s = 1; s <= 9; ++s) Roster.DefenseRating(s, t) = 2 * s;
    }
    rng::Seed(20261219);

    const int32_t events = SoakEvents();
    int32_t failures = 0, runs = 0, outs = 0;
    std::string report;
    InvariantChecker check;
    int32_t inGame = kEventsPerGame;
    for (int32_t i = 0; i < events; ++i) {
        if (inGame++ == kEventsPerGame) {
            NewGame();
            check = InvariantChecker();
            inGame = 1;
        }
        RandomSituation();
        // One event in twenty is narrated, so that the plays that read their own words are played too.
        GameState.PlayDelay = Rnd() < 0.05f ? 1 : 0;
        const Event e = PickEvent();
        const int32_t home = LineScore.TeamRuns[2], visitors = LineScore.TeamRuns[1];
        const int32_t outsBefore = GameState.Outs;
        const int32_t runsBefore = LineScore.TeamRuns[GameState.it];
        check.Before();
        Play(e);
        std::string broken = check.After(!PlayState.PlateAppearanceVoided);
        // A game that ends on the play leaves its last runners where they stood.
        if (HomeTeamWonOnThePlay(home, visitors)) broken = WithoutRunnerLines(broken);
        runs += LineScore.TeamRuns[GameState.it] - runsBefore;
        outs += GameState.Outs - outsBefore;
        PlayByPlay.PlayTextCount = 0;
        if (!broken.empty()) {
            if (++failures <= 5)
                report += "event " + std::to_string(i) + " kind " + std::to_string(static_cast<int>(e)) + " \"" +
                          PlayState.ScoringNotation + "\":\n" + broken;
            inGame = kEventsPerGame;  // the next event is judged in a fresh game
        }
    }
    EXPECT_EQ(failures, 0) << report;
    // The events did play: runs scored and outs were made in proportion.
    EXPECT_GT(runs, events / 5);
    EXPECT_GT(outs, events / 3);
    std::printf("%d events: %d runs, %d outs\n", events, runs, outs);
}
