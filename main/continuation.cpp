#include "main/continuation.h"

#include <cstdint>
#include <string>

#include "main/dh_rules.h"
#include "main/engine_diagnostics.h"
#include "main/lineup_snapshot.h"
#include "main/program_end.h"
#include "main/quitting.h"
#include "main/rotation_and_play_again.h"
#include "managers/auto_lineup.h"
#include "managers/rotation.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/box_score.h"
#include "records/option_strings.h"
#include "records/restart_data.h"
#include "records/schedule_file.h"
#include "records/score_card.h"
#include "records/series_file.h"
#include "records/standings.h"
#include "records/stat_report.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/screen_stack.h"
#include "screen/text_viewer.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/lineup_snapshot.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

const ScreenLayoutRecord& Layout() { return ScreenLayout; }
const ColorSetRecord& Colors() { return ColorSet; }

bool OrderWanted(int32_t team, bool lineupChanged) {
    const std::string& o = RunOptions.BattingOrderOption[team];
    return o == "Y" || o == "F" || (o == "C" && lineupChanged);
}

// A further game of the same pairing: the line-ups of the snapshot, fresh
// game tables, and the computer's choices made again.
void PrepareFurtherGame() {
    RunSetupRecord& s = RunSetup;
    RESTFRSNAP();
    ClearGameArrays();
    s.GameUnderWay = true;
    GetStartingPitchers();
    for (int32_t team = 1; team <= 2; ++team) {
        bool changed = false;
        if (RunOptions.AutoLineupOption[team]) AutoLineup(team, changed);
        s.AutoLineupChanged[team] = changed;
    }
    if (!GameState.DHInUse) PitchersToBattingSlots();
    AutoPlatoon();
    for (int32_t team = 1; team <= 2; ++team)
        if (OrderWanted(team, s.AutoLineupChanged[team])) AdjustBattingOrder(team);
    StartingLineup.Clear();
    FillStartingLineup();
    RecordStartingLineups();
}

RunStep NextSeriesEntry() {
    ScheduleRun.GamesDoneInEntry = 0;
    if (!ReadNextSeriesEntry()) return RunStep::EndOfRunMenu;
    // Every entry starts with the computer managing both teams; the
    // human-managed list hands teams over again when the game starts.
    ComputerManagesBoth();
    return RunStep::PrepareNextGame;
}

RunStep NextScheduleGame() {
    ScheduleRunRecord& r = ScheduleRun;
    RunOptionsRecord& o = RunOptions;
    r.GamesDoneInEntry = 0;
    o.VisitorTeamFile.clear();
    o.HomeTeamFile.clear();
    SchedFileView view;
    const bool fileOk = OpenSchedFile(SchedFilePath(), view);
    for (;;) {
        while (r.SchedGameSlot < r.SchedGamesPerLine) {
            ++r.SchedGameSlot;
            if (HumanTeamList.ManualTeamCount > 0) SaveRunOrStop(RunSavePoint::BetweenGames, false);
            ParseSchedGame();
            if (IsSet(o.VisitorTeamFile) && IsSet(o.HomeTeamFile) && r.GameSelected) {
                ComputerManagesBoth();
                return RunStep::PrepareNextGame;
            }
        }
        std::string line;
        if (!fileOk || !ReadSchedLine(view, RunSetup.SchedLineNo + 1, line)) {
            // The schedule is played to its end: the restart files go, and the
            // statistics file leaves the schedule's list.
            RunSetup.SchedLineNo = view.LineCount + 1;
            SaveRunOrStop(RunSavePoint::BetweenGames, false);
            UpdateSchedStatList("DEL");
            return RunStep::EndOfRunMenu;
        }
        ++RunSetup.SchedLineNo;
        if (Left(line, 1) == "D") continue;
        r.SchedLine = line;
        r.SchedDate = Mid(line, 3, 8);
        r.SchedGamesPerLine = SchedSlotsPerLine(view.LineLength);
        r.SchedGameSlot = 0;
    }
}

// A key of the post-game and end-of-run menus, upper-cased: a click counts
// only on the bottom row, as the character under the pointer. Keys outside
// `accepted` (and extended keys) are ignored.
int32_t ReadMenuKey(std::string_view accepted) {
    for (;;) {
        const std::string ev = ReadEventText(true);
        int32_t key = 0;
        if (ev.size() == 4) {
            if (MouseRow() != Layout().ConsoleRows) continue;
            key = static_cast<uint8_t>(UChar(static_cast<char>(ScreenChar(MouseRow(), MouseCol()))));
        } else if (!ev.empty() && ev[0] != '\0') {
            key = static_cast<uint8_t>(UChar(ev[0]));
        }
        if (key != 0 && accepted.find(static_cast<char>(key)) != std::string_view::npos) return key;
    }
}

// "B", "C", "R", "S" and "D" of both menus; false for any other key.
bool SharedMenuKey(int32_t key) {
    switch (key) {
        case 'B': {
            PushScreen();
            if (Layout().GraphicsWindow) HideGraphicsWindow();
            if (BoxScore()) ViewTextFile(BoxScoreWorkPath());
            PopScreen();
            if (Layout().GraphicsWindow) ShowGraphicsWindow();
            return true;
        }
        case 'C':
            PushScreen();
            ShowScoreCard();
            PopScreen();
            return true;
        case 'R':
            plat::Con().Clear(static_cast<uint8_t>(Colors().NormalAttr));
            Standings(true);
            DrawMenuBar(1);
            return true;
        case 'S':
            if (IsSet(RunOptions.StatFile)) {
                // The report reads the files: the games played since the last save go there first.
                if (!StatFiles.StatsSaved) SaveRunStatistics();
                PushScreen();
                StatReportOptions();
                PopScreen();
            } else {
                const std::string text = " You didn't specify a statistics file during setup. ";
                int32_t ignored = 0;
                PopupBox(Layout().OriginRow + 17, Layout().CenterCol - static_cast<int32_t>(text.size()) / 2, text,
                         Colors().PromptAttr, 2, ignored);
            }
            return true;
        case 'D':
            PushScreen();
            OpenDocumentation();
            PopScreen();
            return true;
        default: return false;
    }
}

std::string AskButton(const std::string& text, std::string_view defaultAnswer) {
    const ScreenLayoutRecord& L = Layout();
    const int32_t col = L.CenterCol - static_cast<int32_t>(text.size()) / 2;
    PrintButton(L.OriginRow + 17, col, Colors().PromptAttr, text, 0);
    plat::Con().SetCursor(L.OriginRow + 17, col + static_cast<int32_t>(text.size()) - 2);
    return YesNoPrompt(Colors().InputFg, Colors().InputBg, Colors().NormalFg, Colors().NormalBg, defaultAnswer);
}

// The winner's box of the post-game menu.
void ShowBallgameBox() {
    const ScreenLayoutRecord& L = Layout();
    const bool pausing = RunFlow.PauseAfterGame || RunFlow.ManualGame;
    const int32_t winner = LineScore.TeamRuns[2] > LineScore.TeamRuns[1] ? 2 : 1;
    const std::string name = TeamInfo.TeamName[winner];
    DrawBox({L.CenterRow - 1, L.CenterCol - 24, L.CenterRow + (pausing ? 4 : 3), L.CenterCol + 25},
            Colors().NormalAttr);
    if (L.GraphicsWindow) OpenTextHole(32, L.CenterRow - 1, L.CenterCol - 24, L.CenterRow + 4, L.CenterCol + 25);
    PrintAt(L.CenterRow, L.CenterCol - 9, "That's the ballgame!", Colors().DimAttr);
    PrintAt(L.CenterRow + 1, L.CenterCol - 9, "WINNER: '" + name, Colors().NormalAttr);
    PrintAt(L.CenterRow + 2, L.CenterCol - 19, "Select an Option from the Menu Bar below.", Colors().DimAttr);
    if (ConfigSettings.SoundOn) {
        AddPlayByPlayLine(0, std::string_view("That's the ballgame!"));
        AddPlayByPlayLine(0, RTrim(name) + " take this one.");
        ShowPlayByPlay(false, false);
        PlayByPlay.PlayTextCount = 0;
    }
    if (pausing) PrintAt(L.CenterRow + 3, L.CenterCol - 19, "Hit ENTER to continue your simulation.", Colors().DimAttr);
    DrawMenuBar(1);
}

// "N", Esc, Enter or space at the end of a manual game or of a two-team run:
// the run's statistics are kept whatever follows.
RunStep EndOfPairing(bool& backToMenu) {
    backToMenu = false;
    StatFiles.GameResultsOpen = false;
    SaveRunStatistics();
    // Without a terminal nobody can answer the prompt.
    std::string answer = "N";
    if (!plat::NonInteractiveRun()) {
        PushScreen();
        FormFields form;
        const int32_t key = PlayAgainPrompt(form);
        PopScreen();
        if (key == KeyF3) {
            backToMenu = true;
            return RunStep::PostGameMenu;
        }
        answer = form[1].Value;
    }
    if (answer == "Y") {
        RESTFRSNAP();
        ClearGameArrays();
        // The replay is a pairing of its own: its games count from one, so
        // that its title and its number of games are its own.
        ScheduleRun.GamesPlayed = ScheduleRun.GamesDoneInEntry = 0;
        rng::Seed(static_cast<uint32_t>(plat::SecondsSinceMidnight() * 100.0));
        TeamState.ComputerManages.Clear();
        // A game started from the command line keeps the managers it named
        // (the options are empty for a game set up from the menu).
        if (RunSetup.CommandLineGame || RunOptions.VisitorAutoManage == "Y" || RunOptions.HomeAutoManage == "Y") {
            TeamState.ComputerManages[1] = RunOptions.VisitorAutoManage == "Y";
            TeamState.ComputerManages[2] = RunOptions.HomeAutoManage == "Y";
        }
        // Nor does a game of the command line ask for a delay: it plays at
        // the one the command line gave, not at the last game's (a game
        // finished in quick play ended at 0).
        if (RunSetup.CommandLineGame) GameState.PlayDelay = ConfigSettings.ManualDelay;
        if (Layout().GraphicsWindow) HideGraphicsWindow();
        return RunStep::SetUpGameAtPitchers;
    }
    CleanUpForMainMenu();
    return RunStep::MainMenu;
}

}  // namespace

bool OpenSeriesFile() {
    RunSetupRecord& s = RunSetup;
    s.SeriesLines.clear();
    s.SeriesNextLine = 0;
    s.SeriesFileOpen = plat::ReadTextLines(SeriesFilePath(), s.SeriesLines);
    return s.SeriesFileOpen;
}

bool ReadNextSeriesEntry() {
    RunSetupRecord& s = RunSetup;
    while (s.SeriesFileOpen && s.SeriesNextLine < s.SeriesLines.size()) {
        const std::string line = s.SeriesLines[s.SeriesNextLine++];
        if (SeriesLineGames(line) <= 0) continue;
        int32_t count = 0;
        SplitOptions(line, count);
        ParseOptions(count, OptionSource::ScheduleOrSeries);
        return true;
    }
    s.SeriesFileOpen = false;
    s.SeriesLines.clear();
    s.SeriesNextLine = 0;
    return false;
}

RunStep ContinueRun() {
    ScheduleRunRecord& r = ScheduleRun;
    if (r.GamesInEntry <= 0) return RunStep::PostGameMenu;
    CountFinishedGame();
    if (r.GamesInEntry > r.GamesDoneInEntry) {
        if (RunFlow.ManualGame) return RunStep::PrepareNextGame;
        PrepareFurtherGame();
        return RunStep::StartGame;
    }
    if (r.SeriesRunning) return NextSeriesEntry();
    if (r.ScheduleRunning) return NextScheduleGame();
    // A two-team run (or a single game) is over: "/X" ends it as it ends the
    // other runs, with its statistics kept.
    if (RunOptions.ExitWhenDone == "Y") {
        StatFiles.GameResultsOpen = false;
        SaveRunStatistics();
        ProgramEnd(0);
    }
    return RunStep::PostGameMenu;
}

RunStep PostGameMenu() {
    RunFlowRecord& f = RunFlow;
    ShowBallgameBox();
    if (IsSet(RunOptions.StatFile)) StatFiles.GameResultsOpen = false;

    for (;;) {
        const int32_t key = ReadMenuKey("BCNRSDQ \x1b\r");
        if (SharedMenuKey(key)) continue;
        if (key == 'Q') {
            if (f.ManualGame || f.QuitAfterGame || f.PauseAfterGame) CountFinishedGame();
            SaveRunForQuit();
            return ReturnToMainMenuOrEnd();
        }
        // "N", Esc, Enter or space.
        if (f.PauseAfterGame) {
            f.PauseAfterGame = false;
            RunSetup.ClearScreenAtStart = true;
            return RunStep::ContinueRun;
        }
        if (f.ManualGame || f.QuitAfterGame) {
            if (AskButton(" Want to continue the Simulation? [Y/n]   ", "Y") == "N") {
                CountFinishedGame();
                SaveRunForQuit();
                CleanUpForMainMenu();
                return RunStep::MainMenu;
            }
            f.QuitAfterGame = false;
            RunSetup.ClearScreenAtStart = true;
            return RunStep::ContinueRun;
        }
        bool backToMenu = false;
        const RunStep next = EndOfPairing(backToMenu);
        if (backToMenu) {
            ShowBallgameBox();
            continue;
        }
        return next;
    }
}

RunStep EndOfRunMenu() {
    const ScreenLayoutRecord& L = Layout();
    RunSetup.ClearScreenAtStart = true;
    if (RunOptions.DebugReport == "Y") PrintEngineTallies();
    ResetEngineTallies();

    const bool exitWhenDone = RunOptions.ExitWhenDone == "Y";
    const std::string done = "Your" + Str(ScheduleRun.GamesPlayed) + " game simulation is complete! ";
    if (L.GameScreenOn) {
        DrawBox({L.OriginRow + 11, L.OriginCol + 16, L.OriginRow + 14, L.OriginCol + 65}, Colors().PromptAttr);
        PrintAt(L.OriginRow + 12, L.OriginCol + 21, done, Colors().PromptAttr);
        PrintAt(L.OriginRow + 13, L.OriginCol + 21, "Select an Option from the list below.", Colors().PromptAttr);
    } else if (!exitWhenDone) {
        // A box of its own over the standings and their Hi-Lites for a
        // second; what it covered comes back before the standings are drawn.
        const CellRect box{L.OriginRow + 18, L.OriginCol + 16, L.OriginRow + 20, L.OriginCol + 65};
        std::string covered;
        SaveScreenRect(covered, box.top, box.left, box.bottom, box.right);
        DrawBox(box, Colors().PromptAttr);
        PrintAt(L.OriginRow + 19, L.OriginCol + 21, done, Colors().PromptAttr);
        plat::SleepMs(1000);
        RestoreScreenRect(covered, box.top, box.left, box.bottom, box.right);
        Standings(false);
    }
    if (!exitWhenDone) DrawMenuBar(1);
    if (IsSet(RunOptions.StatFile)) {
        StatFiles.GameResultsOpen = false;
        SaveRunStatistics();
    }
    if (exitWhenDone) ProgramEnd(0);

    for (;;) {
        const int32_t key = ReadMenuKey("BCNRSDQ \x1b");
        if (SharedMenuKey(key)) continue;
        if (key == 'Q') return ReturnToMainMenuOrEnd();
        CleanUpForMainMenu();
        return RunStep::MainMenu;
    }
}

void PlayRun(RunStep step) {
    for (;;) {
        switch (step) {
            case RunStep::PrepareNextGame: step = PrepareNextGame(); break;
            case RunStep::SelectTeams: step = SelectTeams(); break;
            case RunStep::SetUpGame: step = SetUpGame(false); break;
            case RunStep::SetUpGameAtPitchers: step = SetUpGame(true); break;
            case RunStep::StartGame: step = StartGame(); break;
            case RunStep::ContinueRun: step = ContinueRun(); break;
            case RunStep::PostGameMenu: step = PostGameMenu(); break;
            case RunStep::EndOfRunMenu: step = EndOfRunMenu(); break;
            case RunStep::MainMenu: return;
        }
    }
}

}  // namespace bb
