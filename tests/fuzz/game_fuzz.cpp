// A whole game from fuzzed files (the visitor's team file, the home team's
// and BASEBALL.CFG, in that order in the input), set up as a computer-managed
// quick game and played to its end. A game that runs past a bound on plate
// appearances in a half-inning, or a tie that goes on for hundreds of
// innings while runs are scored, is a failure: no input may make a game endless.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/league_averages.h"
#include "engine/play_log.h"
#include "engine/team_file.h"
#include "fuzz/fuzz_support.h"
#include "main/configuration.h"
#include "main/dh_rules.h"
#include "main/end_of_game.h"
#include "main/game_loop.h"
#include "main/lineup_snapshot.h"
#include "managers/auto_lineup.h"
#include "managers/rotation.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"

namespace {

// Far beyond any half-inning that can end (three outs when at most nine in
// ten plate appearances reach base): past it the game is endless.
constexpr int32_t kMaxHalfInningPlateAppearances = 400;
constexpr int32_t kMaxHalfInningSteps = 20000;
// Extra innings: lines that let hardly anybody reach base play scoreless
// innings for a long time; such a game is stopped (the lines, not a fault).
// A tie that goes on while runs are scored is a fault.
constexpr int32_t kMaxExtraInnings = 200;
constexpr int32_t kScorelessStretch = 100;
// A configured game of thousands of innings ends, but too slowly for a
// fuzzer: the games are held to this many.
constexpr int32_t kMaxScheduledInnings = 12;

// What the configuration may name beyond the game: nothing of it may leave the folder.
void KeepInsideFolder() {
    bb::ConfigSettingsRecord& c = bb::ConfigSettings;
    c.DataPath = c.WritePath = fuzz::Folder();
    c.EditorPath.clear();
    c.WordPadPath.clear();
    c.AuxProgram.clear();
    c.HomeRunWav.clear();
    c.StarBoxFile = "STARBOX.TXT";
    c.SoundOn = false;
    c.ScheduledInnings = std::min(c.ScheduledInnings, kMaxScheduledInnings);
    bb::ScreenLayout.ConsoleRows = 25;
    bb::ScreenLayout.ConsoleCols = 80;
    bb::ScreenLayout.OriginRow = bb::ScreenLayout.OriginCol = 0;
    bb::ScreenLayout.GraphicsWindow = false;
    bb::ScreenLayout.GameScreenOn = false;
    bb::ScreenLayout.ModeLetter = "T";
}

int32_t PlateAppearances() {
    int32_t n = 0;
    for (int32_t team = 1; team <= 2; ++team)
        for (int32_t p = bb::FirstPitcherSlot; p <= bb::MaxPitcherSlot; ++p)
            n += bb::GamePitchingLine.GameBattersFaced(p, team);
    return n;
}

// The game start of a computer-managed quick game.
bool SetUpGame() {
    using namespace bb;
    TeamInfo.TeamFile[1] = "VISITOR.DAT";
    TeamInfo.TeamFile[2] = "HOME.DAT";
    for (int32_t t = 1; t <= 2; ++t)
        if (!LoadTeam(t).Loaded) return false;
    if (ConfigSettings.ParkEffects) ComputeParkFactors();
    ComputerManagesBoth();
    RunOptions.RotationMethod = "S5";
    RunOptions.PauseGameOption = RunOptions.PauseDayOption = "N";
    GetStartingPitchers();
    for (int32_t t = 1; t <= 2; ++t) {
        bool changed = false;
        AutoLineup(t, changed);
    }
    RunOptions.DHOption = "H";
    RunOptions.AutoRunnerOption = "N";
    SetDHRule();
    SetAutoRunnerRule();
    AutoPlatoon();
    for (int32_t t = 1; t <= 2; ++t) AdjustBattingOrder(t);
    TakeLineupSnapshot();
    SimLine.RestDays.Clear();
    GameState.PlayDelay = 0;
    GameState.it = 1;
    for (int32_t team = 1; team <= 2; ++team) {
        GameState.id = team;
        LogPlay(0, 0, "X", "~Lineup: " + TeamInfo.TeamName[team]);
        for (int32_t s = 1; s <= LineupSlots; ++s) {
            const int32_t ref = Roster.SlotPlayerNo(s, team), ps = Roster.LineupPosition(s, team);
            if (ps >= 2 && ps <= 10) FieldingCredits.PositionErrors(ref, team)[ps] = 1;
            LogPlay(team, ref, "0", ps >= 0 && ps <= 11 ? StartupTables.PositionAbbrev[ps] : std::string());
        }
        const int32_t starter = TeamState.TeamCurrentPitcher[team];
        if (starter >= 1 && starter <= RosterSlots) FieldingCredits.PositionErrors(starter, team)[1] = 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = fuzz::SplitFiles(data, size, 3);
    fuzz::StartInput();
    fuzz::WriteFile("VISITOR.DAT", files[0]);
    fuzz::WriteFile("HOME.DAT", files[1]);
    fuzz::WriteFile("BASEBALL.CFG", files[2]);
    bb::ReadConfigurationFile(fuzz::Folder() + "BASEBALL.CFG");
    KeepInsideFolder();
    bb::rng::Seed(12345);
    if (!SetUpGame()) return 0;

    bb::BeginInnings();
    bb::GameStep step = bb::GameStep::InningHead;
    int32_t half = 0, halfStart = 0, halfSteps = 0, lastRunInning = 0, runs = 0;
    while (!bb::GameStopped(step)) {
        step = bb::RunGameStep(step);
        const int32_t now = 2 * bb::GameState.Inning + bb::GameState.it;
        if (now != half) {
            half = now;
            halfStart = PlateAppearances();
            halfSteps = 0;
        }
        if (bb::LineScore.TeamRuns[1] + bb::LineScore.TeamRuns[2] != runs) {
            runs = bb::LineScore.TeamRuns[1] + bb::LineScore.TeamRuns[2];
            lastRunInning = bb::GameState.Inning;
        }
        const bool endlessHalf =
            PlateAppearances() - halfStart > kMaxHalfInningPlateAppearances || ++halfSteps > kMaxHalfInningSteps;
        const bool longTie = bb::GameState.Inning > bb::ConfigSettings.ScheduledInnings + kMaxExtraInnings;
        if (longTie && bb::GameState.Inning - lastRunInning > kScorelessStretch) return 0;
        if (endlessHalf || longTie) {
            std::fprintf(stderr, "endless game: inning %d, team %d at bat, %d plate appearances in this half\n",
                         bb::GameState.Inning, bb::GameState.it, PlateAppearances() - halfStart);
            std::abort();
        }
    }
    if (step == bb::GameStep::GameOver) bb::EndOfGame();
    // BASEBALL_FUZZ_VERBOSE: one line per game, to see what the inputs play.
    if (std::getenv("BASEBALL_FUZZ_VERBOSE"))
        std::fprintf(stderr, "game: inning %d, runs %d-%d, %d plate appearances\n", bb::GameState.Inning,
                     bb::LineScore.TeamRuns[1], bb::LineScore.TeamRuns[2], PlateAppearances());
    return 0;
}
