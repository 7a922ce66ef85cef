#include "main/game_setup.h"

#include <cstdint>
#include <string>

#include "engine/league_averages.h"
#include "engine/play_log.h"
#include "engine/team_file.h"
#include "main/dh_rules.h"
#include "main/field_photograph.h"
#include "main/game_loop.h"
#include "main/lineup_snapshot.h"
#include "main/manager_options.h"
#include "main/program_end.h"
#include "main/quitting.h"
#include "main/simulation_options.h"
#include "main/stat_panels.h"
#include "main/team_pickers.h"
#include "managers/auto_lineup.h"
#include "managers/defensive_positioning.h"
#include "managers/lineup_screen.h"
#include "managers/pitcher_choice.h"
#include "managers/rotation.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/human_teams.h"
#include "records/restart_data.h"
#include "records/schedule_file.h"
#include "records/season_to_date.h"
#include "records/stat_files.h"
#include "records/stat_recording.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/scoreboard.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

const ScreenLayoutRecord& Layout() { return ScreenLayout; }
const ColorSetRecord& Colors() { return ColorSet; }

void RestoreBackground() { plat::Con().CopyPage(2, 1); }

void HideCursorAtTop() {
    plat::Con().SetCursor(1, 1);
    plat::Con().SetCursorVisible(false);
}

// A yes/no answer typed at (row, col), after the question was printed.
std::string AnswerAt(int32_t row, int32_t col, std::string_view defaultAnswer) {
    plat::Con().SetCursor(row, col);
    return YesNoPrompt(Colors().InputFg, Colors().InputBg, Colors().NormalFg, Colors().NormalBg, defaultAnswer);
}

// One key, upper-cased; a click counts as the character under the pointer,
// after a short blink of that cell.
int32_t KeyOrClickedChar() {
    const std::string ev = ReadEventText(true);
    if (ev.size() == 4) {
        BlinkField(MouseRow(), MouseCol(), 1, 2, 80, 0);
        return Asc(UCase(Chr(ScreenChar(MouseRow(), MouseCol()))));
    }
    return ev.empty() ? 0 : Asc(UCase(ev.substr(0, 1)));
}

bool OrderWanted(int32_t team, bool lineupChanged) {
    const std::string& o = RunOptions.BattingOrderOption[team];
    return o == "Y" || o == "F" || (o == "C" && lineupChanged);
}

bool ScheduleOrSeriesRun() { return ScheduleRun.ScheduleRunning || ScheduleRun.SeriesRunning; }

// Loads team 1 and team 2 from their TeamFile names (in TeamFolder when the
// picker found them elsewhere); false as soon as one fails to load.
bool LoadBothTeams(bool useFolders) {
    const std::string dataPath = ConfigSettings.DataPath;
    PlayerTables.SharedLastName.Clear();
    ClearParkValues();
    bool loaded = true;
    for (int32_t team = 1; team <= 2 && loaded; ++team) {
        if (useFolders && IsSet(TeamInfo.TeamFolder[team])) ConfigSettings.DataPath = TeamInfo.TeamFolder[team];
        loaded = LoadTeam(team).Loaded;
        ConfigSettings.DataPath = dataPath;
    }
    if (loaded && ConfigSettings.ParkEffects) ComputeParkFactors();
    return loaded;
}

// A team that did not load: no game is played with an empty roster. The
// statistics of the games already played are kept.
RunStep TeamLoadFailed() {
    RunSetup.RunFailed = true;
    SaveRunStatistics();
    return ReturnToMainMenuOrEnd();
}

void MarkHumanTeams() {
    RunSetupRecord& s = RunSetup;
    s.HumanTeamOfGame.Clear();
    // Without a terminal nobody can manage a team.
    if (HumanTeamList.ManualTeamCount <= 0 || plat::NonInteractiveRun()) return;
    for (int32_t team = 1; team <= 2; ++team) s.HumanTeamOfGame[team] = TeamInList(TeamInfo.TeamFile[team]);
}

// "The next game is 'Manually-Managed'.": "Q" saves and ends the program.
void OfferQuitBeforeManualGame() {
    const ScreenLayoutRecord& L = Layout();
    DrawBox({L.OriginRow + 19, L.OriginCol + 21, L.OriginRow + 24, L.OriginCol + 63}, Colors().NormalAttr);
    PrintAt(L.OriginRow + 21, L.OriginCol + 23, ApostrophesToQuotes("The next game is 'Manually-Managed'."),
            Colors().DimAttr);
    PrintAt(L.OriginRow + 22, L.OriginCol + 23, ApostrophesToQuotes("Hit 'Q' if you would like to quit now."),
            Colors().DimAttr);
    if (KeyOrClickedChar() != 'Q') return;
    SaveRunForQuit();
    ProgramEnd(0);
}

// Puts text into line at 1-based column col.
void PutAt(std::string& line, int32_t col, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t at = static_cast<size_t>(col - 1) + i;
        if (at < line.size()) line[at] = text[i];
    }
}

std::string EraText(float era) { return RightJustify(FormatNumber(era, "0.##"), 5); }

// The starter's team-file line: name, rest days still needed, throwing hand,
// wins, losses and earned run average.
std::string StarterFileLine(int32_t team) {
    const int32_t p = TeamState.TeamCurrentPitcher[team];
    std::string line = Spaces(38);
    if (p < 1 || p > RosterSlots) return line;
    PutAt(line, 1, Left(FullName(Roster.PlayerName(p, team)), 20));
    if (IsSet(RunOptions.StatFile) && ConfigSettings.DaysOffRule) {
        const int32_t days = PitcherRestDays(p, team);
        if (days != 0) PutAt(line, 22, Right(Str(days), 1));
    }
    PutAt(line, 24, std::string(1, Roster.BatsThrows(p, team)));
    PutAt(line, 27, FormatInt(Roster.DefenseRating(p, team), "##"));
    PutAt(line, 30, FormatInt(Roster.SeasonSteals(p, team), "##"));
    PutAt(line, 33, EraText(static_cast<float>(Roster.SeasonRBI(p, team)) / 100.0f));
    return line;
}

// The starter's season-to-date line of the run.
std::string StarterSimLine(int32_t team) {
    std::string line = Spaces(38);
    const int32_t p = TeamState.TeamCurrentPitcher[team];
    int32_t wins = 0, losses = 0, saves = 0;
    float era = 0;
    if (p >= 1 && p <= RosterSlots) GetSimPitcherRecord(team, p, wins, losses, saves, era);
    PutAt(line, 27, FormatInt(wins, "##"));
    PutAt(line, 30, FormatInt(losses, "##"));
    PutAt(line, 33, EraText(era));
    return line + " [SIM]";
}

void ShowPitcherBlock(int32_t team, bool human) {
    const ScreenLayoutRecord& L = Layout();
    const int32_t r = L.OriginRow + (team == 1 ? 8 : 13);
    const std::string name = RTrim(TeamInfo.TeamName[team]);
    if (human)
        PrintAt(r, L.OriginCol + 12, "Scheduled to start for YOUR " + name + ":", Colors().NormalAttr);
    else
        PrintAt(r, L.OriginCol + 12, "Starting for " + name + ":", Colors().DimAttr);
    PrintAt(r + 1, L.OriginCol + 15, "                           W  L   ERA", Colors().DimAttr);
    PrintAt(r + 2, L.OriginCol + 15, StarterFileLine(team), Colors().NormalAttr);
    PrintAt(r + 3, L.OriginCol + 15, StarterSimLine(team), Colors().DimAttr);
}

void InstallStarter(int32_t team, int32_t starter) {
    TeamState.TeamCurrentPitcher[team] = starter;
    TeamState.PitchersUsedCount[team] = 1;
    TeamState.PitchersUsed(1, team) = starter;
    RollPitcherStamina(team);
}

// The human line-up screen of a team, then the question whether to change
// its defensive positioning; F3 on the question goes back to the line-up.
void OpenLineupAndPositioning(int32_t team) {
    for (;;) {
        bool changed = false;
        LineUp(team, changed);
        int32_t key = 0;
        std::string answer;
        AskChangeDefense(key, answer);
        if (key == KeyF3) continue;
        if (answer == "Y") DefensivePositioning(3, team);
        return;
    }
}

// The "Manual Manage Options" screen of a human-managed team.
void ManualManageOptions(int32_t team) {
    const ScreenLayoutRecord& L = Layout();
    const ScheduleRunRecord& r = ScheduleRun;
    RunFlow.ManualGame = true;
    RestoreBackground();
    DrawBox({L.OriginRow + 4, L.OriginCol + 10, L.OriginRow + 21, L.OriginCol + 70}, Colors().NormalAttr,
            {.title = "Manual Manage Options"});
    PrintAt(L.OriginRow + 6, L.OriginCol + 12, r.SchedDate, Colors().DimAttr);
    if (ScheduleOrSeriesRun())
        PrintAt(L.OriginRow + 6, L.OriginCol + 28,
                " This is game " + Str(r.GamesPlayed + 1) + " of" + Str(r.GamesInRun), Colors().DimAttr);
    ShowPitcherBlock(team, true);
    ShowPitcherBlock(3 - team, false);

    PrintAt(L.OriginRow + 19, L.OriginCol + 12, "Want to change your starting pitcher? [y/N]", Colors().DimAttr);
    if (AnswerAt(L.OriginRow + 19, L.OriginCol + 56, "N") == "Y") {
        int32_t starter = 0;
        while (starter == 0) ChoosePitcher(team, 4, starter);
        InstallStarter(team, starter);
        SetDHRule();
        SetAutoRunnerRule();
    }
    OpenLineupAndPositioning(team);
    HideCursorAtTop();
}

void OfferOpponentLineup(int32_t opponent) {
    const ScreenLayoutRecord& L = Layout();
    DrawBox({L.OriginRow + 11, L.OriginCol + 21, L.OriginRow + 15, L.OriginCol + 65}, Colors().NormalAttr);
    PrintAt(L.OriginRow + 13, L.OriginCol + 23, " Want to access your opponent's lineup? ", Colors().DimAttr);
    if (AnswerAt(L.OriginRow + 13, L.OriginCol + 63, "N") == "Y") OpenLineupAndPositioning(opponent);
    HideCursorAtTop();
}

bool NoPauseOptions() { return RunOptions.PauseGameOption == "N" && RunOptions.PauseDayOption == "N"; }

// The photograph behind a game screen that has one to show.
void ShowPhotographIfNeeded() {
    ScreenLayoutRecord& L = ScreenLayout;
    if (!(L.PhotoMissing || L.GraphicsWindow) || !L.GameScreenOn) return;
    // Compared with the photograph on the screen, so that the first game of
    // a run shows its photograph too.
    if (L.PhotoFile == L.PhotoShown && !RunFlow.ManualGame) return;
    plat::Con().Clear(static_cast<uint8_t>(Colors().FieldAttr));
    if (IsSet(L.PhotoFile)) LoadPhotoView();
    ShowFieldPhoto();
}

// The game results file stays open for the run once a game has started; the
// post-game menu closes it, and the next game finds its end again.
void OpenGameResultsFile() {
    plat::BinaryFile f;
    if (f.Open(StatFilePath(GameResultsExt), true)) {
        StatFiles.GameResultsNext =
            static_cast<int32_t>(f.Length() / static_cast<int64_t>(GameResultRecord::kBytes)) + 1;
        f.Close();
    }
    StatFiles.GameResultsOpen = true;
}

// The human-managed teams of the run take over from the computer.
void HandTeamsToHumans() {
    GameStateRecord& g = GameState;
    ConfigSettingsRecord& c = ConfigSettings;
    if (HumanTeamList.ManualTeamCount <= 0 || plat::NonInteractiveRun()) return;
    c.SoundOn = false;
    g.PlayDelay = g.SavedDelay;
    for (int32_t team = 1; team <= 2; ++team) {
        if (!TeamInList(TeamInfo.TeamFile[team])) continue;
        TeamState.ComputerManages[team] = false;
        g.PlayDelay = c.ManualDelay;
        if (c.SoundOption != "N") c.SoundOn = true;
    }
}

// Six field dots of the small game screen (the last two only without statistics).
void DrawFieldDots() {
    const ScreenLayoutRecord& L = Layout();
    const std::string dot = Chr(249);
    const int32_t a = Colors().FieldAttr;
    PrintAt(L.CenterRow + 5, L.CenterCol - 10, dot, a);
    PrintAt(L.CenterRow + 5, L.CenterCol + 8, dot, a);
    PrintAt(L.CenterRow + 6, L.CenterCol - 7, dot, a);
    PrintAt(L.CenterRow + 6, L.CenterCol + 5, dot, a);
    if (!IsSet(RunOptions.StatFile)) {
        PrintAt(L.CenterRow + 7, L.CenterCol - 4, dot, a);
        PrintAt(L.CenterRow + 7, L.CenterCol + 2, dot, a);
    }
}

// Each starter's position in the play log, and every fielder marked as
// having played his position (no error yet).
void LogStartingLineups() {
    // The entries stand before the first pitch: the visitor at bat, the bases
    // empty and no runs, whatever the previous game of the run left behind
    // (and the line-up work leaves the team at bat past team 2).
    GameStateRecord& g = GameState;
    g.it = 1;
    g.id = 2;
    g.RunnerOnFirst = g.RunnerOnSecond = g.RunnerOnThird = 0;
    PlayState.RunsBeforePlay = 0;
    for (int32_t team = 1; team <= 2; ++team) {
        LogPlay(0, 0, "X", "~Lineup: " + TeamInfo.TeamName[team]);
        for (int32_t slot = 1; slot <= LineupSlots; ++slot) {
            const int32_t player = Roster.SlotPlayerNo(slot, team);
            const int32_t ps = Roster.LineupPosition(slot, team);
            GameState.Ref = player;
            const bool isPlayer = player >= 1 && player <= RosterSlots;
            if (ps != 1 && ps >= 1 && ps <= 12 && isPlayer) FieldingCredits.PositionErrors(player, team)[ps] = 1;
            LogPlay(team, player, "0", ps >= 0 && ps <= 11 ? StartupTables.PositionAbbrev[ps] : std::string());
        }
        const int32_t p = TeamState.TeamCurrentPitcher[team];
        if (p >= 1 && p <= RosterSlots) FieldingCredits.PositionErrors(p, team)[1] = 1;
    }
}

// The two-player box of a manual game with a human manager: the keys that
// pop up each human team's strategy window.
void TwoPlayerBox() {
    const ScreenLayoutRecord& L = Layout();
    RunSetupRecord& s = RunSetup;
    const int32_t dim = Colors().DimAttr;
    DrawBox({L.OriginRow + 14, L.OriginCol + 7, L.OriginRow + 22, L.OriginCol + 77}, Colors().NormalAttr);
    s.VisitorPopupKey = "V";
    s.HomePopupKey = "H";
    ScreenLayout.StrategyVisible = true;
    int32_t row = L.OriginRow + 15;
    const int32_t col = L.OriginCol + 9;
    const bool visitorHuman = !TeamState.ComputerManages[1], homeHuman = !TeamState.ComputerManages[2];
    if (visitorHuman && homeHuman) {
        PrintAt(row, col, "The computer is not managing either team.", dim);
        PrintAt(row + 1, col, "Are there two players involved here?", dim);
        PrintAt(row + 2, col, "[i.e., do you need to conceal your strategy?] [y/N] ", dim);
        if (AnswerAt(row + 2, L.OriginCol + 61, "N") == "Y") {
            s.PanelShowMark = false;
            ScreenLayout.StrategyVisible = false;
            s.VisitorPopupKey = "S";
            s.HomePopupKey = "5";
        }
        row = L.OriginRow + 18;
    }
    if (visitorHuman)
        PrintAt(row++, col, "Visiting team: Press \"" + s.VisitorPopupKey + "\" to pop up Strategy window.", dim);
    if (homeHuman)
        PrintAt(row++, col, "Home team    : Press \"" + s.HomePopupKey + "\" to pop up Strategy window.", dim);
    PrintAt(row + 1, col, "Tip: Click on any empty area on the bottom row of screen to pitch.", dim);
    PrintAt(L.OriginRow + 22, L.OriginCol + 28, Chr(180) + " Hit/Click Any Key to Begin " + Chr(195),
            Colors().NormalAttr);
    plat::Con().SetTextAttr(static_cast<uint8_t>(Colors().NormalAttr));
    HideCursorAtTop();
    ShowFieldPhoto();
    ReadEventText(true);
}

// The designated-hitter and automatic-runner questions of a manual game.
void AskManualGameRules() {
    const ScreenLayoutRecord& L = Layout();
    RunOptionsRecord& o = RunOptions;
    const bool ask = !RunSetup.CommandLineGame;
    std::string d = DHDefault();
    if (ask) {
        DrawBox({L.OriginRow + 13, L.OriginCol + 22, L.OriginRow + 15, L.OriginCol + 56}, Colors().NormalAttr);
        PrintAt(L.OriginRow + 14, L.OriginCol + 23, " Use Designated Hitter? [y/N] ", Colors().DimAttr);
        o.DHOption = AnswerAt(L.OriginRow + 14, L.OriginCol + 53, d);
    } else if (o.DHOption.empty()) {
        o.DHOption = d;
    }
    d = AutoRunnerDefault();
    if (ask) {
        DrawBox({L.OriginRow + 15, L.OriginCol + 22, L.OriginRow + 17, L.OriginCol + 56}, Colors().NormalAttr);
        PrintAt(L.OriginRow + 16, L.OriginCol + 23, " Use Automatic Runner? [Y/N] ", Colors().DimAttr);
        o.AutoRunnerOption = AnswerAt(L.OriginRow + 16, L.OriginCol + 52, d);
        plat::SleepMs(50);
    } else if (o.AutoRunnerOption.empty()) {
        o.AutoRunnerOption = d;
    }
}

// "Simulation Options" of a two-team run: the number of games and each
// team's line-up choices.
void AskSimulationOptions() {
    RunOptionsRecord& o = RunOptions;
    FormFields form;
    ShowSimulationOptions(5, form);
    EditSimulationOptions(form, 1);
    ScheduleRun.GamesInEntry = ScheduleRun.GamesInRun = ValInt(form[1].Value);
    o.AutoLineupOption[1] = form[2].Value == "Y";
    o.AutoLineupOption[2] = form[3].Value == "Y";
    o.BattingOrderOption[1] = form[4].Value;
    o.BattingOrderOption[2] = form[5].Value;
    o.DHOption = form[6].Value;
    o.AutoRunnerOption = form[7].Value;
    o.SpotStarters = form[8].Value;
}

// The starting pitchers of SetUpGame; false when a picker was cancelled.
bool ChooseSetUpStarters() {
    const bool manual = ScreenLayout.ModeLetter == "M";
    for (int32_t team = 1; team <= 2; ++team) {
        std::string& oneShot = team == 1 ? RunOptions.VisitorRotationMethod : RunOptions.HomeRotationMethod;
        int32_t starter = 0;
        if (manual) {
            // "3" is the third pitcher of the staff; a number that names no
            // pitcher of this staff is left to the picker.
            const int32_t slot = FirstPitcherSlot - 1 + ValInt(oneShot);
            const bool named = IsSet(oneShot) && slot >= FirstPitcherSlot && slot <= TeamInfo.LastPitcherSlot[team] &&
                               slot <= MaxPitcherSlot && IsSet(Roster.PlayerName(slot, team));
            if (named)
                starter = slot;
            else
                ChoosePitcher(team, 2, starter);
        } else {
            RestoreBackground();
            ChooseRotation(team, starter);
            RunOptions.VisitorRotationMethod.clear();
            RunOptions.HomeRotationMethod.clear();
        }
        if (starter == 0) {
            RestoreBackground();
            return false;
        }
        InstallStarter(team, starter);
    }
    return true;
}

}  // namespace

RunStep ReturnToMainMenuOrEnd() {
    const ScreenLayoutRecord& L = Layout();
    // Over the photograph the question shows through a hole of its own.
    if (L.GraphicsWindow) OpenTextHole(31, L.OriginRow + 17, L.OriginCol + 25, L.OriginRow + 17, L.OriginCol + 55);
    PrintButton(L.OriginRow + 17, L.OriginCol + 25, Colors().PromptAttr, " Return to Main Menu? [y/N]   ", 0);
    if (AnswerAt(L.OriginRow + 17, L.OriginCol + 53, "N") == "Y") {
        CleanUpForMainMenu();
        return RunStep::MainMenu;
    }
    ProgramEnd(RunSetup.RunFailed ? 1 : 0);
}

RunStep PrepareNextGame() {
    RunSetupRecord& s = RunSetup;
    RunOptionsRecord& o = RunOptions;
    ClearRosterArrays();
    ClearGameArrays();
    s.PreviousGameManual = RunFlow.ManualGame;
    RunFlow.ManualGame = false;
    ScreenLayout.PhotoFile = ConfigSettings.FieldPhoto;

    if (!IsSet(o.VisitorTeamFile) || !IsSet(o.HomeTeamFile)) return RunStep::SelectTeams;
    TeamInfo.TeamFile[1] = o.VisitorTeamFile;
    TeamInfo.TeamFile[2] = o.HomeTeamFile;
    TeamInfo.TeamFolder[1].clear();
    TeamInfo.TeamFolder[2].clear();
    if (!LoadBothTeams(false)) return TeamLoadFailed();

    MarkHumanTeams();
    const bool anyHuman = s.HumanTeamOfGame[1] || s.HumanTeamOfGame[2];
    if (anyHuman && ScheduleRun.GamesPlayed > 0) OfferQuitBeforeManualGame();

    s.GameUnderWay = true;
    GetStartingPitchers();
    for (int32_t team = 1; team <= 2; ++team) {
        bool changed = false;
        if (o.AutoLineupOption[team] && !s.HumanTeamOfGame[team]) AutoLineup(team, changed);
        s.AutoLineupChanged[team] = changed;
    }
    SetDHRule();
    SetAutoRunnerRule();
    AutoPlatoon();
    for (int32_t team = 1; team <= 2; ++team)
        if (!s.HumanTeamOfGame[team] && OrderWanted(team, s.AutoLineupChanged[team])) AdjustBattingOrder(team);

    if (HumanTeamList.ManualTeamCount > 0) {
        for (int32_t team = 1; team <= 2; ++team)
            if (s.HumanTeamOfGame[team]) ManualManageOptions(team);
        if (s.HumanTeamOfGame[1] != s.HumanTeamOfGame[2]) OfferOpponentLineup(s.HumanTeamOfGame[1] ? 2 : 1);
        if (!RunFlow.ManualGame) {
            ScreenLayout.GameScreenOn = !NoPauseOptions();
            if (s.PreviousGameManual) {
                s.PreviousGameManual = false;
                s.ClearScreenAtStart = true;
            }
        } else {
            ScreenLayout.GameScreenOn = true;
            s.ClearScreenAtStart = true;
            ConfigSettings.AnnouncerOn = true;
        }
    }

    TakeLineupSnapshot();
    ShowPhotographIfNeeded();
    return RunStep::StartGame;
}

RunStep SelectTeams() {
    // A run whose file names no teams for its next game cannot go on; it
    // never drops into the pickers.
    if (ScheduleOrSeriesRun() || RunSetup.CommandLineGame) {
        RunSetup.RunFailed = true;
        MessageBox(ScheduleRun.SeriesRunning ? "The series file names no teams for the next game."
                                             : "No team files are named for the next game.");
        SaveRunStatistics();
        CleanUpForMainMenu();
        return RunStep::MainMenu;
    }
    // Leaving the dialog or the pickers forgets the files the dialog named.
    const auto backToMenu = [] {
        plat::ChangeDirectory(StartupTables.HomeDirectory);
        CleanUpForMainMenu();
        return RunStep::MainMenu;
    };
    RestoreBackground();
    if (!AskRecordingNames()) return backToMenu();
    RestoreBackground();
    if (IsSet(RunOptions.StatFile)) {
        if (RecoverRunFiles() != RunFilesState::Ready || !OpenStatFiles()) return backToMenu();
    }
    ScheduleRun.GamesInEntry = 0;
    if (!PickTeams()) return backToMenu();
    plat::ChangeDirectory(StartupTables.HomeDirectory);
    return RunStep::SetUpGame;
}

RunStep SetUpGame(bool atPitchers) {
    RunSetupRecord& s = RunSetup;
    const ScreenLayoutRecord& L = Layout();
    const std::string mode = ScreenLayout.ModeLetter;

    if (!atPitchers) {
        if (!LoadBothTeams(true)) return TeamLoadFailed();
        if (!s.CommandLineGame) {
            const int32_t t = 1 + IntDiv(L.ConsoleRows - 20, 5);
            const int32_t b = L.ConsoleRows - t, l = IntDiv(L.ConsoleCols - 78, 2);
            PrintAt(b, l + 9, Repeat(48, static_cast<char>(205)), Colors().NormalAttr);
        }
    }

    s.GameUnderWay = true;
    if (!ChooseSetUpStarters()) {
        s.GameUnderWay = false;
        // A cancelled picker: a manual game from the command line has no
        // pickers to go back to.
        if (s.CommandLineGame) {
            CleanUpForMainMenu();
            return RunStep::MainMenu;
        }
        return RunStep::PrepareNextGame;
    }

    if (mode == "T") {
        RestoreBackground();
        AskSimulationOptions();
    } else if (mode == "M") {
        AskManualGameRules();
    }

    SetDHRule();
    SetAutoRunnerRule();
    AutoPlatoon();
    for (int32_t team = 1; team <= 2; ++team) {
        if (TeamState.ComputerManages[team]) continue;
        if (RunOptions.AutoLineupOption[team] && !ConfigSettings.ForceLineup) continue;
        plat::Con().SetTextAttr(static_cast<uint8_t>(ColorAttr(15, 3)));
        RestoreBackground();
        OpenLineupAndPositioning(team);
        HideCursorAtTop();
    }
    if (mode == "M" || mode == "T") TakeLineupSnapshot();

    if (mode == "T") {
        ComputerManagesBoth();
        ConfigSettings.SoundOn = false;
        RestoreBackground();
        FormFields form;
        MoreSimulationOptions(6, form);
        LoadEraLeagueAverages(RunOptions.EraNormalization);
        s.ClearScreenAtStart = true;
        ScreenLayout.GameScreenOn = !(GameState.PlayDelay == 0 && NoPauseOptions());
        return RunStep::StartGame;
    }

    if (mode == "M" && !s.CommandLineGame) {
        GameState.PlayDelay = ConfigSettings.ManualDelay < 2 ? 3 : ConfigSettings.ManualDelay;
        RestoreBackground();
        FormFields form;
        ManagerOptionsDialog(form);
        ScreenLayoutRecord& L = ScreenLayout;
        L.GraphicsWindow = false;
        if (L.ConsoleRows != 25 && L.ConsoleCols != 80 && L.PhotoFile != "--NONE--" && IsSet(L.PhotoFile)) {
            if (!TeamState.ComputerManages[1] || !TeamState.ComputerManages[2])
                PrintAt(L.OriginRow + 17, L.OriginCol + 20, " One moment please, stretching photograph... ",
                        Colors().NormalAttr);
            LoadPhotoView();
        }
    }
    LoadEraLeagueAverages(RunOptions.EraNormalization);
    s.ClearScreenAtStart = true;
    ScreenLayout.GameScreenOn = true;
    if (s.CommandLineGame || (TeamState.ComputerManages[1] && TeamState.ComputerManages[2])) {
        ShowFieldPhoto();
        return RunStep::StartGame;
    }
    TwoPlayerBox();
    return RunStep::StartGame;
}

RunStep StartGame() {
    RunSetupRecord& s = RunSetup;
    ScreenLayoutRecord& L = ScreenLayout;
    GameStateRecord& g = GameState;

    if (L.GameScreenOn && L.GraphicsWindow)
        for (int32_t hole = 1; hole <= 32; ++hole) CloseTextHole(hole);

    StatFiles.StatsSaved = false;
    SimLine.RestDays.Clear();
    if (IsSet(RunOptions.StatFile)) {
        ClearSimLine();
        LoadSIMData(1);
        LoadSIMData(2);
        if (!StatFiles.GameResultsOpen) OpenGameResultsFile();
    }

    HandTeamsToHumans();

    if (L.GameScreenOn) {
        plat::Con().SetTextAttr(static_cast<uint8_t>(ColorSet.FieldAttr));
    } else {
        plat::Con().SetTextAttr(static_cast<uint8_t>(ColorSet.NormalAttr));
        g.PlayDelay = 0;
    }
    if (s.ClearScreenAtStart) {
        s.ClearScreenAtStart = false;
        plat::Con().Clear(plat::Con().TextAttr());
        if (L.GameScreenOn) {
            g.it = 1;
            DrawScoreboard(true, true);
        }
        DrawMenuBar(0);
    } else if (L.GameScreenOn) {
        DrawMenuBar(0);
    }
    if (ScheduleRun.GamesInEntry != 0) ShowGameTitle();
    if (L.GameScreenOn && L.GraphicsWindow) {
        ShowGraphicsWindow();
        RedrawGraphicsWindow();
    } else {
        // The start-up photograph does not stay over a game without a picture.
        HideGraphicsWindow();
    }

    // The batting-order pointers and the first inning are set up by PlayGame.
    if (L.ConsoleRows == 25 && L.ConsoleCols == 80 && !L.GraphicsWindow && L.GameScreenOn) DrawFieldDots();
    LogStartingLineups();

    const GameResult result = PlayGame();
    s.GameUnderWay = false;
    switch (result.Stop) {
        case GameStep::QuitToMenu: CleanUpForMainMenu(); return RunStep::MainMenu;
        case GameStep::QuitProgram: ProgramEnd(0);
        default: break;
    }
    // EndOfGame has left the finished game awaiting its count.
    return result.After == AfterGame::PostGameMenu ? RunStep::PostGameMenu : RunStep::ContinueRun;
}

}  // namespace bb
