// Helpers of the computer-manager tests: the fixture team on both sides, the
// visitors (team 1) at bat against the home team (team 2) in the field with
// Irwin (slot 10) pitching; team 1's own pitcher bats ninth.
//
// Team 1's batting order: 1 Ashby C (CF), 2 Baker (SS), 3 Cole (2B), 4 Dunn
// (1B), 5 Ellis (LF), 6 Ford (RF), 7 Gray (3B), 8 Hall (C), 9 Irwin (P).
// Bench: 20 Stone (C), 21 Todd (RF), 22 Upton (3B; lists SS, 2B), 23 Vance
// (1B, no at-bats), 24 Ashby D (LF). Pitchers 10..19; the staff has closers.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/manage.h"
#include "managers/staff_fixture.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/rotation.h"

namespace managetest {

struct Moves {
    int32_t substitute = -1, reliever = -1, runner = -1;
};

class ManageTest : public stafftest::StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
        StartGame(2, 10, 1);
        Clean();
    }
    void TearDown() override {
        Clean();
        StaffTest::TearDown();
    }
    static void Clean() {
        bb::TeamState.ComputerManages[1] = bb::TeamState.ComputerManages[2] = true;
        bb::StrategyFlags = {};
        bb::ManagerTally = {};
        bb::EngineDiagnostics = {};
        bb::GameBattingLine = {};
        bb::GamePitchingLine = {};
        bb::BullpenGame = {};
        bb::PlayByPlay = {};
        bb::PitcherStamina[1] = bb::PitcherStamina[2] = 1.0f;
        bb::ConfigSettings.ScheduledInnings = 9;
        bb::rng::ClearScript();
    }

    // Runs the turn with the given draws and checks that exactly these were
    // made: no more, no fewer.
    static Moves Run(const std::vector<float>& draws = {}) {
        bb::rng::ClearScript();
        bb::rng::Script(draws);
        const uint64_t before = bb::rng::DrawCount();
        Moves m;
        bb::Manage(m.substitute, m.reliever, m.runner);
        EXPECT_EQ(bb::rng::DrawCount() - before, draws.size()) << "draws made";
        bb::rng::ClearScript();
        return m;
    }
    // Runs the turn; draws beyond the scripted ones come from the generator.
    static Moves RunAny(const std::vector<float>& first = {}) {
        bb::rng::ClearScript();
        bb::rng::Script(first);
        Moves m;
        bb::Manage(m.substitute, m.reliever, m.runner);
        bb::rng::ClearScript();
        return m;
    }

    // The draw that makes RandomInt(n) give k.
    static float IntDraw(int32_t k, int32_t n) { return (static_cast<float>(k) - 0.5f) / static_cast<float>(n); }

    // The fielding team's lead (negative when it trails).
    static void Lead(int32_t lead) {
        const auto& g = bb::GameState;
        bb::LineScore.TeamRuns[g.id] = 5 + lead;
        bb::LineScore.TeamRuns[g.it] = 5;
    }
    static void Bases(int32_t first, int32_t second, int32_t third) {
        bb::GameState.RunnerOnFirst = first;
        bb::GameState.RunnerOnSecond = second;
        bb::GameState.RunnerOnThird = third;
    }
    // A batting line whose on-base plus slugging is exactly v (thousandths).
    static void SetValue(int32_t slot, int32_t team, float v) {
        auto& r = bb::Roster;
        r.SeasonAtBats(slot, team) = 1000;
        r.SeasonHits(slot, team) = bb::Round(v * 500);
        r.SeasonDoubles(slot, team) = r.SeasonTriples(slot, team) = r.SeasonHomeRuns(slot, team) = 0;
        r.SeasonWalks(slot, team) = 0;
    }
    static void FieldOnly() { bb::TeamState.ComputerManages[bb::GameState.it] = false; }
    static void BatOnly() { bb::TeamState.ComputerManages[bb::GameState.id] = false; }
};

}  // namespace managetest
