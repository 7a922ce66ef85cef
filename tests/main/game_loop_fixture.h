// Whole games of the shipped league set up as the game start sets them up
// (both team files loaded, starting pitchers from the rotations, automatic
// line-ups and batting orders, the designated-hitter and automatic-runner
// rules), and a quiet console that answers every wait with Esc and keeps what
// stood on the screen at each wait.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/invariants.h"
#include "engine/league_averages.h"
#include "engine/play_log.h"
#include "engine/team_file.h"
#include "main/configuration.h"
#include "main/dh_rules.h"
#include "main/lineup_snapshot.h"
#include "managers/auto_lineup.h"
#include "managers/rotation.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"
#include "shared/standings.h"

namespace looptest {

// What is wrong with a team's defence: a non-pitcher on the mound, or two
// players at one position ("" when nothing).
inline std::string DefenceFault(int32_t team) {
    using namespace bb;
    const int32_t pitcher = TeamState.TeamCurrentPitcher[team];
    if (pitcher < 10 || pitcher > TeamInfo.LastPitcherSlot[team])
        return "team " + std::to_string(team) + " has slot " + std::to_string(pitcher) + " on the mound\n";
    int32_t seen[11] = {};
    for (int32_t slot = 1; slot <= 9; ++slot) {
        const int32_t position = Roster.LineupPosition(slot, team);
        if (position < 1 || position > 10) continue;
        if (++seen[position] > 1)
            return "team " + std::to_string(team) + " has two players at position " + std::to_string(position) + "\n";
    }
    return "";
}

inline bool WalkOff() {
    using namespace bb;
    const GameStateRecord& g = GameState;
    return g.it == 2 && g.Inning >= ConfigSettings.ScheduledInnings && LineScore.TeamRuns[2] > LineScore.TeamRuns[1];
}

// What broke in the event just played (after its AfterPitch step; check saw
// the situation before it): the engine's invariants and the fielding team's
// defence, described with the inning and the play ("" when nothing).
inline std::string EventFaults(enginetest::InvariantChecker& check) {
    using namespace bb;
    std::string broken = check.After(!PlayState.PlateAppearanceVoided);
    // The winning run ends the game at once: the runners behind him are not
    // moved on, so they need not add up.
    if (WalkOff() && broken.rfind("runners ", 0) == 0) broken.erase(0, broken.find('\n') + 1);
    broken += DefenceFault(GameState.id);
    if (broken.empty()) return "";
    return "inning " + std::to_string(GameState.Inning) + " team " + std::to_string(GameState.it) + " \"" +
           PlayState.ScoringNotation + "\": " + broken;
}

inline const std::string kDataDir = std::string(BASEBALL_SOURCE_DIR) + "/data/";

inline const std::vector<std::string>& ShippedTeams() {
    static const std::vector<std::string> teams = {
        "25ABEA.DAT", "25ADRO.DAT", "25AHAR.DAT", "25AIRN.DAT", "25AKES.DAT", "25AQUA.DAT", "25ASEN.DAT", "25ASTO.DAT",
        "25NANC.DAT", "25NCOM.DAT", "25NCON.DAT", "25NFOX.DAT", "25NHER.DAT", "25NMIL.DAT", "25NVOY.DAT", "25NWRA.DAT"};
    return teams;
}

// Answers every wait with Esc (after a scripted key, if any) and keeps the
// console's text at each wait; nothing goes to standard error.
class QuietConsole : public plat::HeadlessBackend {
public:
    QuietConsole() : plat::HeadlessBackend(true) {}
    plat::InputEvent Wait() override {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowText(r) + "\n";
        waits.push_back(text);
        return plat::HeadlessBackend::Wait();
    }
    // With recordShots, the screen is also kept whenever it changed and is
    // presented (before every poll, sleep and wait).
    void Present() override {
        if (recordShots && plat::Con().Version() != version_) {
            version_ = plat::Con().Version();
            std::string text;
            for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowText(r) + "\n";
            shots.push_back(text);
        }
        plat::HeadlessBackend::Present();
    }
    bool NonInteractiveRun() const override { return false; }
    bool Saw(const std::string& text) const {
        for (const auto& w : waits)
            if (w.find(text) != std::string::npos) return true;
        return false;
    }
    bool Shown(const std::string& text) const {
        for (const auto& s : shots)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> waits, shots;
    bool recordShots = false;

private:
    uint64_t version_ = 0;
};

class LeagueGameTest : public ::testing::Test {
protected:
    QuietConsole* console = nullptr;

    void SetUp() override {
        auto c = std::make_unique<QuietConsole>();
        console = c.get();
        plat::SetBackend(std::move(c));
        plat::Con().SetSize(25, 80);
        bb::FillBuiltInTables();
        bb::ConfigSettings = {};
        bb::ScreenLayout = {};
        bb::ColorSet = {};
        bb::ReadConfigurationFile(kDataDir + "BASEBALL.CFG");
        bb::ConfigSettings.DataPath = kDataDir;
        bb::ConfigSettings.WritePath.clear();
        bb::ConfigSettings.StarBoxFile.clear();  // no box score files from the games
        bb::ConfigSettings.SoundOn = false;
        bb::ScreenLayout.ConsoleRows = 25;
        bb::ScreenLayout.ConsoleCols = 80;
        bb::ScreenLayout.OriginRow = bb::ScreenLayout.OriginCol = 0;
        bb::ScreenLayout.GraphicsWindow = false;
        bb::ScreenLayout.GameScreenOn = false;
        bb::ScreenLayout.ModeLetter = "T";
        bb::RunOptions = {};
        bb::RunOptions.RotationMethod = "S5";
        bb::RunOptions.PauseGameOption = bb::RunOptions.PauseDayOption = "N";
        bb::ScheduleRun = {};
        bb::RunFlow = {};
        bb::ClearRotationTable();
        bb::ClearStandings();
        bb::ResetEngineTallies();
        bb::GameState = {};
        bb::TeamState = {};
        bb::GameLoop = {};
        bb::StrategyFlags = {};
        bb::PlayState = {};
    }
    void TearDown() override {
        while (bb::ScreenStackDepth() > 0) bb::PopScreen();
        bb::rng::ClearScript();
        bb::ConfigSettings = {};
        bb::ScreenLayout = {};
        bb::RunOptions = {};
        bb::GameState = {};
        bb::TeamState = {};
        bb::GameLoop = {};
        bb::StrategyFlags = {};
        bb::PlayState = {};
        bb::ClearRosterArrays();
        bb::ClearGameArrays();
        plat::UseHeadless();
    }

    // The game start of a computer-managed quick-play game between two
    // shipped teams. dh and autoRunner are the run's one-letter answers.
    void PrepareGame(const std::string& visitor, const std::string& home, const std::string& dh = "H",
                     const std::string& autoRunner = "N") {
        using namespace bb;
        ClearRosterArrays();
        ClearGameArrays();
        ClearParkValues();
        TeamInfo.TeamFile[1] = visitor;
        TeamInfo.TeamFile[2] = home;
        for (int32_t t = 1; t <= 2; ++t) ASSERT_TRUE(LoadTeam(t).Loaded) << TeamInfo.TeamFile[t];
        if (ConfigSettings.ParkEffects) ComputeParkFactors();
        ComputerManagesBoth();
        GetStartingPitchers();
        for (int32_t t = 1; t <= 2; ++t) {
            bool changed = false;
            AutoLineup(t, changed);
        }
        RunOptions.DHOption = dh;
        RunOptions.AutoRunnerOption = autoRunner;
        SetDHRule();
        SetAutoRunnerRule();
        AutoPlatoon();
        for (int32_t t = 1; t <= 2; ++t) AdjustBattingOrder(t);
        TakeLineupSnapshot();
        SimLine.RestDays.Clear();
        ScreenLayout.GameScreenOn = false;
        GameState.PlayDelay = 0;
        ConfigSettings.SoundOn = false;
        // The play log opens with both line-ups and their positions (the
        // line-up moves leave it at 3; the log reads the team at bat).
        GameState.it = 1;
        for (int32_t team = 1; team <= 2; ++team) {
            GameState.id = team;
            LogPlay(0, 0, "X", "~Lineup: " + TeamInfo.TeamName[team]);
            for (int32_t s = 1; s <= LineupSlots; ++s) {
                const int32_t ref = Roster.SlotPlayerNo(s, team), ps = Roster.LineupPosition(s, team);
                if (ps != 1) FieldingCredits.PositionErrors(ref, team)[ps] = 1;
                LogPlay(team, ref, "0", StartupTables.PositionAbbrev[ps]);
            }
            FieldingCredits.PositionErrors(TeamState.TeamCurrentPitcher[team], team)[1] = 1;
        }
    }
};

}  // namespace looptest
