/*
 * Turns the shared records of a finished game into its lasting results, in one fixed pass driven
 * by EndOfGame. The steps pass their data through shared state instead of arguments:
 * RecordGameHighlights leaves the highlights that WriteOutputs shows and clears, and
 * PauseAndStatistics sets PauseAfterGame, which affects both how SaveFinishedGame saves and what
 * EndOfGame returns. The order of the steps therefore matters. ScheduleRun.GamesPlayed does not
 * yet count this game while these steps run, so they add 1 to get its number.
 */
#include "main/end_of_game.h"

#include <algorithm>
#include <string>
#include <vector>

#include "main/quitting.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "records/accumulate_stats.h"
#include "records/box_score.h"
#include "records/highlights.h"
#include "records/output_names.h"
#include "records/restart_data.h"
#include "records/score_card.h"
#include "records/standings.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/formatting.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/highlights.h"
#include "shared/roster.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

bool IsPitcherNo(int32_t p) { return p >= FirstPitcherSlot && p <= MaxPitcherSlot; }

// Clamped because the result is used as an index into PitchersUsed, so a count outside 0 to 20
// cannot reach past the entries meant for it.
int32_t PitchersUsedCount(int32_t t) { return std::clamp(TeamState.PitchersUsedCount[t], 0, 20); }

// The pitcher who finished the game for the team (0 when none was used).
int32_t LastPitcher(int32_t t) { return TeamState.PitchersUsed(PitchersUsedCount(t), t); }

// A number outside the pitcher range, such as the 0 of LastPitcher, counts as 0 outs and is never
// looked up in the pitching lines.
int32_t OutsOf(int32_t p, int32_t t) { return IsPitcherNo(p) ? GamePitchingLine.GameOuts(p, t) : 0; }

// The range is tested before the name, so the name table is not read with a bad number; a slot
// without a name is an empty one.
bool IsPlayer(int32_t r, int32_t t) { return r >= 1 && r <= RosterSlots && IsSet(PlayerTables.NameByPlayerNo(r, t)); }

// RecordHighlight takes no arguments and works on the text made just before it, so the two calls
// must stay in this order.
void Record(int32_t playerNo, int32_t team, const std::string& event) {
    MakeHighlightText(playerNo, team, event);
    RecordHighlight();
}

void EngineTallies() {
    EngineDiagnosticsRecord& d = EngineDiagnostics;
    if (RunOptions.DebugReport == "Y") {
        d.DiagSpeedSum += TeamInfo.TeamMeanSpeed[1] + TeamInfo.TeamMeanSpeed[2];
        // Two team speeds went into the sum, so the count grows by 2 and the average shown later
        // is per team, not per game.
        d.DiagSpeedCount += 2;
        for (int32_t pos = 1; pos <= 9; ++pos)
            for (int32_t t = 1; t <= 2; ++t)
                for (int32_t r = 1; r <= RosterSlots; ++r) {
                    // Assists and putouts are kept in separate tallies; the tally screen adds both
                    // to the errors to get the chances of a position.
                    d.ChancesByPosition[pos] += FieldingCredits.GameAssists(r, t)[pos];
                    d.PositionTally[pos] += FieldingCredits.GamePutouts(r, t)[pos];
                }
    }
    d.DiagDoublePlays += LineScore.TeamDoublePlays[1] + LineScore.TeamDoublePlays[2];
    for (int32_t t = 1; t <= 2; ++t) {
        const int32_t last = LastPitcher(t);
        // LastPitcher gives 0 for a team that used no pitcher, and then nobody is marked.
        if (last >= 1 && last <= RosterSlots) Roster.OutOfGame(last, t) = true;
    }
}

// PauseAfterGame is only ever raised here, so a pause that was set earlier stays in force.
void PauseAndStatistics() {
    RunFlowRecord& f = RunFlow;
    const std::string& mode = ScreenLayout.ModeLetter;
    if ((mode == "E" || mode == "T") && GameState.PlayDelay > 0) f.PauseAfterGame = true;
    if (RunOptions.PauseGameOption == "Y") f.PauseAfterGame = true;
    if (RunOptions.PauseDayOption == "Y" && ScheduleRun.EndOfSchedLine) {
        f.PauseAfterGame = true;
        // Clearing the flag makes the end of a schedule line pause the run once; it is left
        // standing when the day pause is not chosen.
        ScheduleRun.EndOfSchedLine = false;
    }
    if (IsSet(RunOptions.StatFile)) AccumulateGameStats();
}

// The game is in the statistics and the standings now, and the run's next
// save counts it (also a save on a signal while its outputs are made).
void NoteFinishedGame() {
    RunSetup.GameAwaitingCount = true;
    if (IsSet(RunOptions.StatFile)) NoteGameFinished();
}

// A schedule run commits about once a second and wherever it stops, so that
// a run killed at any moment resumes after a recent finished game; the other
// runs save where they stop. The pop-up shows only where the run stops.
void SaveFinishedGame() {
    if (!IsSet(RunOptions.StatFile)) return;
    const RunFlowRecord& f = RunFlow;
    // Read from flags that PauseAndStatistics may have just raised, so that step has to run first.
    const bool stops = ScreenLayout.ModeLetter == "M" || f.ManualGame || f.QuitAfterGame || f.PauseAfterGame;
    // A result that could not be written is saved (or the run stopped) before
    // the next game could take its place in the file.
    const bool unwritten = StatFiles.ResultUnwritten;
    if (ScheduleRun.ScheduleRunning) {
        // CommitDue is asked only when the game neither stops the run nor has an unwritten result;
        // those two cases save whatever the clock says.
        if (stops || unwritten || CommitDue()) SaveRunOrStop(RunSavePoint::BetweenGames, stops);
    } else if (stops || unwritten) {
        SaveRunOrStop(RunSavePoint::BetweenGames, true);
    }
    if (stops) StatFiles.StatsSaved = true;
}

void ShowStarHighlights() {
    const int32_t n = Highlights.GameHighlightCount;
    PushScreen();
    // The box grows with the list: with 2 highlights it spans rows 11 to 15, the highlights take
    // rows 12 and 13 and the file note row 14. Texts start at column 18 and are cut to 48
    // characters, so they end at column 65, just inside the border at 66.
    DrawBox({11, 16, 13 + n, 66}, ColorSet.NormalAttr);
    for (int32_t k = 1; k <= n; ++k) PrintAt(11 + k, 18, Left(Highlights.GameHighlights[k], 48), ColorSet.DimAttr);
    PrintAt(12 + n, 18, Left("The Box Score will be saved in " + ConfigSettings.StarBoxFile, 48), ColorSet.DimAttr);
    plat::SleepMs(1500);
    PopScreen();
}

// A file that cannot be written is told once per run (AppendOutput).
void WriteOutputs() {
    if (IsSet(RunOptions.LineScoreFile)) WriteLineScoreFile();
    if (Highlights.HighlightsFound && IsSet(ConfigSettings.StarBoxFile)) {
        // With a play delay of 0 the highlight box and its pause of a second and a half are
        // skipped; the box score is still copied.
        if (GameState.PlayDelay != 0) ShowStarHighlights();
        if (BoxScore()) CopyBoxScore(ConfigSettings.StarBoxFile, true);
        // Cleared only after the box was shown and the box score made, while the highlights were
        // still at hand.
        ClearGameHighlights();
    }
    // The box score is built again here, because this output does not depend on whether the game
    // had highlights.
    if (IsSet(RunOptions.BoxScoreFile) && BoxScore()) CopyBoxScore(RunOptions.BoxScoreFile, false);
    if (IsSet(RunOptions.ScoreCardFile)) {
        ListLines lines;
        int32_t count = 0;
        BuildScoreCardNotes(lines, count);
        const std::string& name = RunOptions.ScoreCardFile;
        if (plat::IsPrinterName(name))
            PrintList(lines, count, name, true);
        else
            AppendOutput(name, ListPrintout(lines, count), "score card");
    }
}

void RefreshStandingsMode() {
    // While the game screen is on, the standings are not drawn over it.
    if (ScreenLayout.GameScreenOn) return;
    const bool exitWhenDone = RunOptions.ExitWhenDone == "Y";
    if (!IsSet(RunOptions.ScheduleFile)) {
        const int32_t game = ScheduleRun.GamesPlayed + 1;
        // With an interval of 10 and a run of 30 games, the standings show after games 10 and 20
        // but not after 30, as the last game is excluded. The test for 1 or more also comes first
        // to keep the remainder from dividing by 0.
        const int32_t every = ConfigSettings.RefreshStandingsEvery;
        // An interval below 1 means no periodic refresh.
        if (every >= 1 && game % every == 0 && game < ScheduleRun.GamesInRun && !exitWhenDone) Standings(false);
        return;
    }
    // With manual teams the standings show after each game, even when ExitWhenDone is "Y".
    // Otherwise they show once per schedule date, after the first game finished on it.
    if (HumanTeamList.ManualTeamCount > 0) {
        Standings(false);
    } else if (ScheduleRun.SchedDate != RunFlow.LastStandingsDate) {
        if (!exitWhenDone) Standings(false);
        // The date is remembered even when ExitWhenDone kept the standings from showing.
        RunFlow.LastStandingsDate = ScheduleRun.SchedDate;
    }
    ShowQuitPendingMark();  // the standings may have cleared the screen
}

}  // namespace

void SettlePitchersOfRecord() {
    PitchersOfRecordRecord& por = PitchersOfRecord;
    // One value per game goes in, the mean of both teams, which is why the count grows by 1 here.
    EngineDiagnostics.DiagStaffRatioSum += (TeamInfo.StaffGamesPerStart[1] + TeamInfo.StaffGamesPerStart[2]) / 2.0f;
    ++EngineDiagnostics.DiagStaffRatioCount;

    // Team 2 wins only with more runs than team 1; UpdateStandings picks its winner by the same
    // comparison, and the two must agree.
    const int32_t w = LineScore.TeamRuns[1] < LineScore.TeamRuns[2] ? 2 : 1;
    por.WinningTeam = w;
    const int32_t last = LastPitcher(w);
    // The pitcher credited with the win cannot also earn the save at this point, so the tests run
    // only when someone else finished the game.
    if (por.WinPitcher != last) {
        const bool tyingRun = last == por.SaveTyingRunPitcher && por.SaveTyingRunTeam == w;
        // The three-run case needs at least 3 outs and the last case below at least 9 outs,
        // whatever the lead was; the tying-run case needs no outs. A finisher who entered with the
        // three-run lead and got 2 outs has no save by this test.
        const bool threeRuns = last == por.SaveThreeRunPitcher && por.SaveThreeRunTeam == w && OutsOf(last, w) > 2;
        if (tyingRun || threeRuns || OutsOf(last, w) > 8) {
            por.SaveTeam = w;
            por.SavePitcher = last;
        }
    }
    // A starter with 14 outs loses the win to the second pitcher used, one with 15 keeps it. If no
    // second pitcher was used, WinPitcher becomes 0.
    if (por.WinPitcher == TeamState.PitchersUsed(1, w) && OutsOf(por.WinPitcher, w) < 15)
        por.WinPitcher = PitchersUsedCount(w) >= 2 ? TeamState.PitchersUsed(2, w) : 0;
}

void RecordGameHighlights() {
    HighlightsRecord& h = Highlights;
    const ConfigSettingsRecord& c = ConfigSettings;
    // Both are reset first, so that highlights of an earlier game cannot count for this one.
    h.HighlightsFound = false;
    h.GameHighlightCount = 0;

    for (int32_t t = 1; t <= 2; ++t) {
        // The upper limit keeps a large LastPitcherSlot from running the loop past the pitcher
        // slots.
        const int32_t last = std::min(TeamInfo.LastPitcherSlot[t], MaxPitcherSlot);
        for (int32_t p = FirstPitcherSlot; p <= last; ++p) {
            const int32_t k = GamePitchingLine.GameStrikeoutsPitched(p, t);
            if (k >= c.HiliteStrikeouts && IsPlayer(p, t)) Record(p, t, Str(k) + " K's");
        }
    }

    const GameBattingLineRecord& g = GameBattingLine;
    for (int32_t t = 1; t <= 2; ++t) {
        std::vector<int32_t> hitters;
        for (int32_t r = 1; r <= LineupSlots; ++r) hitters.push_back(r);
        // The slots after the last pitcher follow the line-up slots, which leaves the pitchers
        // out. The maximum keeps a small LastPitcherSlot from listing a line-up slot twice.
        for (int32_t r = std::max(TeamInfo.LastPitcherSlot[t] + 1, LineupSlots + 1); r <= RosterSlots; ++r)
            hitters.push_back(r);
        for (int32_t r : hitters) {
            if (!IsPlayer(r, t)) continue;
            const int32_t hits = g.GameHits(r, t), rbi = g.GameRBI(r, t), hr = g.GameHomeRuns(r, t);
            const int32_t triples = g.GameTriples(r, t), doubles = g.GameDoubles(r, t), sb = g.GameStolenBases(r, t);
            // The tests are independent, so one player can earn several highlights in a game.
            if (hits >= c.HiliteHits) Record(r, t, Str(hits) + " hits");
            if (rbi >= c.HiliteRBIs) Record(r, t, Str(rbi) + " RBI's");
            // The hits beyond doubles, triples and home runs are singles, and at least one is
            // needed: with one of each extra-base hit, 4 hits make a cycle (4 > 3) and 3 hits do
            // not.
            if (hr >= 1 && triples >= 1 && doubles >= 1 && hits > doubles + triples + hr)
                Record(r, t, " hit for cycle");
            if (hr >= c.HiliteHomeRuns) Record(r, t, Str(hr) + " HR's");
            if (sb >= c.HiliteSteals) Record(r, t, Str(sb) + " SB's");
        }
    }

    for (int32_t t = 1; t <= 2; ++t) {
        const int32_t hits = LineScore.TeamHits[t];
        if (hits > c.HiliteFewHits) continue;
        // The few hits belong to team t, but the credit goes to the pitching of the other team: 3
        // - 1 is 2 and 3 - 2 is 1.
        const int32_t o = 3 - t;
        const std::string count = hits == 0 ? "No" : LTrim(Str(hits));
        const int32_t used = PitchersUsedCount(o);
        if (used == 1) {
            const int32_t p = TeamState.PitchersUsed(1, o);
            if (p < 1 || p > RosterSlots) continue;
            h.HighlightText = FullName(PlayerTables.NameByPlayerNo(p, o)) + ", " + count + "-Hitter";
        } else if (used > 1 && hits == 0) {
            // Several pitchers together are mentioned only when they allowed no hit at all; a
            // shared game with 1 or more hits is passed over below.
            h.HighlightText = RTrim(TeamInfo.TeamName[o]) + ", multi-pit. " + count + "-Hitter";
        } else {
            continue;
        }
        RecordHighlight();
    }
}

bool WriteLineScoreFile() {
    std::string first =
        plat::DateText() + " " + plat::TimeText() + "  #" + Str(ScheduleRun.GamesPlayed + 1) + " " + Repeat(41, '-');
    // A ten-character date and the dashes used without a date both add 11 characters, so the line
    // keeps its length.
    if (IsSet(ScheduleRun.SchedDate))
        first += " " + ScheduleRun.SchedDate;
    else
        first += Repeat(10, '-') + " ";
    const std::string visitor = LineScoreText(1), home = LineScoreText(2);
    // The heading "  R  H  E" is 9 characters long, so it ends up over the last 9 columns of the
    // visitor's line: a line of 60 characters gets 51 blanks before it.
    const std::vector<std::string> lines = {first, Spaces(static_cast<int32_t>(visitor.size()) - 9) + "  R  H  E",
                                            visitor, home};
    return AppendOutput(RunOptions.LineScoreFile, lines, "line score");
}

void UpdateStandings() {
    // The indexes start at 0, and a team whose index stays 0 has no row to update, so its win or
    // loss is not counted while the other team's still is.
    int32_t index[3] = {0, 0, 0};
    for (int32_t t = 1; t <= 2; ++t)
        SearchSta(TeamInfo.TeamLeague[t], TeamInfo.TeamDivision[t], TeamInfo.TeamName[t], index[t]);
    const int32_t winner = LineScore.TeamRuns[2] > LineScore.TeamRuns[1] ? 2 : 1;
    if (index[winner] > 0) ++StandingsTable[index[winner]].Won;
    if (index[3 - winner] > 0) ++StandingsTable[index[3 - winner]].Lost;
    if (LineScore.TeamRuns[1] == 0 || LineScore.TeamRuns[2] == 0) ++ProgramTallies.DiagShutouts;
}

AfterGame EndOfGame() {
    EngineTallies();
    SettlePitchersOfRecord();
    RecordGameHighlights();
    // Has to precede the save, which reads the pause flags and must find this game already in the
    // statistics.
    PauseAndStatistics();
    UpdateStandings();
    NoteFinishedGame();
    // A schedule run's commit appends the outputs of the games it counts:
    // this game's are made before it, or a crash after it would lose them.
    const bool outputsInCommit = RunSetup.HoldOutputs;
    if (!outputsInCommit) SaveFinishedGame();
    WriteOutputs();
    if (outputsInCommit) SaveFinishedGame();
    RefreshStandingsMode();
    // A reference, so the flags are read only at the return: a quit or pause raised while the
    // outputs were made still leads to the menu.
    const RunFlowRecord& f = RunFlow;
    return f.PauseAfterGame || f.ManualGame || f.QuitAfterGame ? AfterGame::PostGameMenu : AfterGame::ContinueRun;
}

}  // namespace bb
