// The fixture team loaded as both the visitor and the home team: slots 1-9
// the batting order (the pitcher's place ninth), 10-19 the pitchers, 20-24
// the bench; Irwin (slot 10) pitches for both.
#pragma once

#include <gtest/gtest.h>

#include "engine/team_fixture.h"
#include "platform/console.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/lineup_snapshot.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace teamtest {

class TwoTeamsTest : public TeamFolderTest {
protected:
    void SetUp() override {
        TeamFolderTest::SetUp();
        bb::RunOptions = {};
        bb::ScheduleRun = {};
        // A fresh 25 x 80 layout, whatever an earlier test left.
        bb::ScreenLayout = {};
        plat::Con().SetSize(25, 80);
        bb::ScreenLayout.ModeLetter = "M";
        bb::StartingLineup.Clear();
        bb::LineupSnapshot.Clear();
        bb::LineupNumbers.Clear();
        Write("BASE.DAT", FixtureLines("BASE.DAT"));
        ASSERT_TRUE(Load("BASE.DAT", 1).Loaded);
        ASSERT_TRUE(Load("BASE.DAT", 2).Loaded);
        for (int32_t team = 1; team <= 2; ++team) bb::TeamState.TeamCurrentPitcher[team] = 10;
        console->boxes.clear();
    }
    void TearDown() override {
        bb::RunOptions = {};
        bb::ScheduleRun = {};
        TeamFolderTest::TearDown();
    }
    static bool HasDH(int32_t team) {
        for (int32_t s = 1; s <= 9; ++s)
            if (bb::Roster.LineupPosition(s, team) == 10) return true;
        return false;
    }
    bool Shown(const std::string& text) const {
        for (const auto& b : console->boxes)
            if (b.find(text) != std::string::npos) return true;
        return false;
    }
};

}  // namespace teamtest
