// Whole games played through the outcome engine, with every invariant of the
// game checked after every plate appearance.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine_fixture.h"
#include "game_driver.h"
#include "screen/play_catalogue.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/sim_line.h"

using namespace bb;
using namespace enginetest;

namespace {

// PlayGame carries the checks: its InvariantChecker compares the state around each plate
// appearance and returns text that is empty when the rules held, so the game tests expect an empty
// string.
class GameInvariantsTest : public EngineTest {};

}  // namespace

// Breaks the rules on purpose, because a checker that never complained would let the game tests
// pass unnoticed.
TEST_F(GameInvariantsTest, TheCheckerSeesALostRunnerAndAnUncreditedOut) {
    InvariantChecker check;
    PutOn(Base::First, 4);
    // Before takes the snapshot that After compares with, so the damage has to be done between the
    // two calls.
    check.Before();
    GameState.RunnerOnFirst = 0;  // nobody scored, nobody was out
    EXPECT_NE(check.After(false).find("runners 1"), std::string::npos);

    check.Before();
    GameState.Outs = 1;  // an out without a putout or a pitcher's out
    GameState.RunnerOnFirst = 4;
    const std::string broken = check.After(true);
    // The three tallies of outs must agree. The search is for this one message, as the same damage
    // may break other rules too.
    EXPECT_NE(broken.find("home in the field: outs 1, pitchers' outs 0, putouts 0"), std::string::npos) << broken;
}

TEST_F(GameInvariantsTest, QuickPlayGamesUnderManySettings) {
    struct Setting {
        const char* name;
        std::function<void()> apply;
    } settings[] = {
        {"neutral", [] {}},
        {"home field, park, designated hitter",
         [] {
             ConfigSettings.HomeFieldFactor = 3;
             ConfigSettings.ParkEffects = true;
             LeagueAverages.ParkBatFactor[2] = 0.05f;
             GameState.DHInUse = true;
         }},
        {"rest rules, dead-ball staff, fast team",
         [] {
             TeamInfo.TeamRestRules[1] = TeamInfo.TeamRestRules[2] = true;
             ConfigSettings.DeadballAdj = true;
             TeamInfo.StaffGamesPerStart[2] = 1.4f;
             TeamInfo.TeamMeanSpeed[1] = 6.0f;
             for (int32_t s = 1; s <= 9; ++s) Roster.Speed(s, 1) = 9;
         }},
        {"performance focusing, overuse, other strength",
         [] {
             RunOptions.PerformanceFocusing = "Y";
             RunOptions.StatFile = "SEASON";
             ConfigSettings.BatterOveruse = true;
             // 90 hits in 400 at-bats is .225, well under the .300 of the fixture's batters, so
             // the simulated line differs clearly from the real one.
             PlayState.BatterSimAB = 400;
             PlayState.BatterSimHits = 90;
             PlayState.BatterSimHR = 4;
             SimLine.SimInnings(10, 2) = 150;
             SimLine.SimHitsAllowed(10, 2) = 200;
             LeagueAverages.LeagueStrength[1] = 120;
         }},
        {"error column, hit-by-pitch codes, platoon tags",
         [] {
             for (int32_t t = 1; t <= 2; ++t) {
                 TeamInfo.TeamErrorColumn[t] = true;
                 for (int32_t s = 1; s <= 9; ++s) {
                     Roster.DefenseRating(s, t) = 3 * s;
                     Roster.PlayerCode51(s, t) = static_cast<char>('A' + s);
                     Roster.PlatoonTag(s, t) = s % 2 ? '*' : ' ';
                     // The remainder walks through the letters: slot 1 gets L, 2 S, 3 B, 4 R, and
                     // then round again, so the nine batters cover all four.
                     Roster.BatsThrows(s, t) = "RLSB"[s % 4];
                 }
             }
         }},
    };
    // Totals over 5 settings times 8 seeds, 40 games. The bounds at the end therefore ask for 2400
    // to 3800 plate appearances and 120 to 600 runs, and a single odd game does not fail them.
    int32_t games = 0, plateAppearances = 0, runs = 0;
    for (const Setting& setting : settings) {
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            BuildGame();
            // The setting goes on top of a newly built game, and the seed comes last so that the
            // game's draws start from a known point. A failure can be replayed from its setting
            // and seed.
            setting.apply();
            rng::Seed(seed);
            const GameResult r = PlayGame(true);
            EXPECT_EQ(r.failures, "") << setting.name << ", seed " << seed;
            ++games;
            plateAppearances += r.plateAppearances;
            // The line score still holds the finished game here, as the next one is built only at
            // the top of the loop.
            runs += LineScore.TeamRuns[1] + LineScore.TeamRuns[2];
        }
    }
    // Baseball, roughly: some 35 to 45 batters and 2 to 7 runs a side (the
    // fixture's batters all hit .300 with power).
    EXPECT_GT(plateAppearances, games * 60);
    EXPECT_LT(plateAppearances, games * 95);
    EXPECT_GT(runs, games * 3);
    EXPECT_LT(runs, games * 15);
}

TEST_F(GameInvariantsTest, NarratedGames) {
    const std::string catalogue = std::string(BASEBALL_SOURCE_DIR) + "/data/BASEBALL.MSG";
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        BuildGame();
        // The test runs without the catalogue too, with requests queued as their codes.
        if (std::filesystem::exists(catalogue)) LoadMessageFile(catalogue);
        // Turns narration on, after the build because each game starts afresh. Narrated plays can
        // take other branches than quick play, such as when the words of a throw decide who makes
        // the putout.
        GameState.PlayDelay = 1;
        rng::Seed(seed);
        const GameResult r = PlayGame(true);
        EXPECT_EQ(r.failures, "") << "seed " << seed;
    }
}
