/*
 * Runs the frame around the plate appearances and tells the game loop, through the GameStep it
 * returns, where to go next. InningHead starts an inning, HalfInningHead prepares a half and puts
 * the right pitcher in, and AfterPlay either ends the half or the game or calls up the next
 * batter. They share GameState: g.it is the batting team (1 visitors, 2 home), g.id the fielding
 * team and g.ip its pitcher. CheckPitcherSlot leaves its finding in GameLoop, where ReplacePitcher
 * and the later announcement pick it up. Drawing and pauses depend on the game screen being on and
 * on PlayDelay.
 */
#include "main/half_inning.h"

#include <string>

#include "engine/bases.h"
#include "engine/game_counters.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "main/engine_diagnostics.h"
#include "main/stat_panels.h"
#include "managers/bullpen.h"
#include "managers/lineup_check.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/sound.h"
#include "screen/banners.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/field_diagram.h"
#include "screen/formatting.h"
#include "screen/forms.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/scoreboard.h"
#include "screen/screen_stack.h"
#include "screen/sound_effects.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Numbers of the text holes in the graphics window. A hole is closed by the number it was opened
// with, so two that are open together need different ones.
constexpr int32_t kSummaryHole = 5;
constexpr int32_t kFieldNoteHoleA = 6, kFieldNoteHoleB = 7;
constexpr int32_t kAnthemHole = 30;

// True once the home team, at bat in the last scheduled inning or later, is ahead. With nine
// innings scheduled, 4-3 in the bottom of the ninth gives true, while the same score in the top
// gives false because g.it is still 1. It serves both to skip a bottom half that is not needed and
// to end the game on a winning run.
bool HomeLeadsLate() {
    const GameStateRecord& g = GameState;
    return g.Inning >= ConfigSettings.ScheduledInnings && g.it == 2 && LineScore.TeamRuns[2] > LineScore.TeamRuns[1];
}

void RedrawGraphicsOnGameScreen() {
    if (ScreenLayout.GameScreenOn && ScreenLayout.GraphicsWindow) RedrawGraphicsWindow();
}

void ShowTicker() {
    ShowPlayByPlay(true, false);
    // The lines have been shown; setting the count back to 0 keeps them out of the next ticker
    // text.
    PlayByPlay.PlayTextCount = 0;
}

// Gives 0 when the count lies outside 1..MaxPitchersUsed, which also keeps the index into the list
// of used pitchers within its range.
int32_t LastPitcherUsed(int32_t team) {
    const int32_t n = TeamState.PitchersUsedCount[team];
    if (n < 1 || n > MaxPitchersUsed) return 0;
    return TeamState.PitchersUsed(n, team);
}

// Capped, so that loops over the pitchers stay within the pitcher slots whatever the team's data
// says.
int32_t LastPitcherSlotOf(int32_t team) {
    const int32_t last = TeamInfo.LastPitcherSlot[team];
    return last > MaxPitcherSlot ? MaxPitcherSlot : last;
}

// Looks through the pitcher slots only, so a result above 0 means that the player is also listed
// among the team's pitchers.
int32_t PitcherSlotOf(const std::string& name, int32_t team) {
    return FindPlayer(FirstPitcherSlot, LastPitcherSlotOf(team), team, name, 0);
}

// The pitcher's slot of the line-up check: a fielding team whose pitcher's batting slot no longer holds its
// last pitcher (a pinch hitter or runner batted for him). A computer team
// may let that player pitch; otherwise ProblemSlot names the slot.
void CheckPitcherSlot() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    const int32_t id = g.id;
    l.ProblemSlot = 0;
    int32_t s = 0;
    for (int32_t k = 1; k <= LineupSlots && s == 0; ++k)
        if (Roster.LineupPosition(k, id) == 1) s = k;
    // Player numbers are compared, not slots: the slot still carries position 1, but another man
    // now stands in it. When no slot has position 1, s is 0 and there is nothing to check.
    if (s > 0 && Roster.SlotPlayerNo(s, id) != LastPitcherUsed(id)) {
        if (!TeamState.ComputerManages[id]) {
            l.ProblemSlot = s;
        } else {
            const int32_t k = PitcherSlotOf(Roster.PlayerName(s, id), id);
            // The test for season games also protects the division below from a zero divisor.
            if (k > 0 && Roster.SeasonGames(k, id) > 0) {
                int32_t count = 0, lastSlot = 0;
                CountRelievers(id, count, lastSlot);
                const float r = Rnd();
                const float startShare = static_cast<float>(Roster.GamesAtPosition(k, id)[1]) /
                                         static_cast<float>(Roster.SeasonGames(k, id));
                // There are two ways to let him pitch. With fewer than three relievers left he
                // does so regardless; otherwise it takes a draw under 0.5 and a low share of games
                // at position 1. For example, 5 of 40 games is 0.125, under 0.26, so a draw of 0.3
                // keeps him in, while 20 of 40 sends the team to the bullpen.
                if ((r < 0.5f && startShare < 0.26f) || count < 3) {
                    int32_t newPitcher = k;
                    BULL1(newPitcher, id, k, false);
                } else {
                    l.ProblemSlot = s;
                }
            } else {
                l.ProblemSlot = s;
            }
        }
    }
    l.LineupProblem = l.ProblemSlot > 0;

    int32_t pitchers = 0;
    for (int32_t k = 1; k <= LineupSlots; ++k)
        if (Roster.LineupPosition(k, id) == 1) ++pitchers;
    // This only tells the user; the batting order stays as it is.
    if (pitchers > 1) MessageBox("More than one pitcher in batting order! ");
}

// The player who batted for the pitcher stays in but cannot pitch: the
// position he takes.
void AskStayPosition(int32_t s) {
    const GameStateRecord& g = GameState;
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& C = ColorSet;
    const int32_t id = g.id;
    int32_t p = 0;
    while (p == 0) {
        PrintAt(L.OriginRow + 13, L.OriginCol + 4, "At which position? ", C.NormalAttr);
        PrintAt(L.OriginRow + 14, L.OriginCol + 4, "Enter a position: C 1B 2B SS 3B LF CF RF ", C.NormalAttr);
        std::string entry = UCase(
            EditField({.fg = C.InputFg, .bg = C.InputBg, .at = {L.OriginRow + 14, L.OriginCol + 49, 2}, .type = "XR"})
                .text);
        // Entries are brought to two characters before the comparison, so that "C" typed in either
        // column matches its abbreviation.
        entry = FixLen(entry, 2);
        if (entry == " C") entry = "C ";
        if (entry == " P") entry = "P ";
        // The search starts at 2, so position 1 cannot be chosen here. An entry that matches
        // nothing leaves p at 0 and the question is asked again.
        for (int32_t k = 2; k <= 9 && p == 0; ++k)
            if (entry == StartupTables.PositionAbbrev[k]) p = k;
    }
    // 10 stands for "nobody holds p", and the swap below is then skipped. Example: the man in slot
    // 9 still has position 1 and picks position 7, held by slot 4. Slot 4 then gets position 1 and
    // slot 9 gets 7, so the nine positions stay filled once each.
    int32_t j = 10;
    for (int32_t k = 1; k <= LineupSlots && j == 10; ++k)
        if (Roster.LineupPosition(k, id) == p) j = k;
    LogPlay(g.it, Roster.SlotPlayerNo(s, id), "X",
            "** " + ShortName(s, id) + " stays in at " + StartupTables.PositionAbbrev[p]);
    LogPlay(g.it, Roster.SlotPlayerNo(j, id), "X", "** for " + ShortName(j, id));
    if (j <= LineupSlots) {
        // He keeps p; the player who had p gives his batting slot to the new pitcher.
        Roster.LineupPosition(j, id) = Roster.LineupPosition(s, id);
        Roster.LineupPosition(s, id) = p;
    }
}

// The pitching change the line-up check asked for: the player who batted for
// the pitcher may stay in (as the pitcher when he is one, else at a position
// of the user's choice); otherwise the bullpen brings a reliever, and the
// screen is drawn again.
void ReplacePitcher() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    ConfigSettingsRecord& cfg = ConfigSettings;
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& C = ColorSet;
    const int32_t id = g.id;
    const bool human = !TeamState.ComputerManages[id];
    const int32_t s = l.ProblemSlot;
    const std::string name = Roster.PlayerName(s, id);

    // Assumed until the man who batted turns out to be a pitcher himself; only that case clears it
    // and skips the bullpen below.
    l.PitcherChangeNeeded = true;
    const int32_t top = L.OriginRow + 10, left = L.OriginCol + 2, bottom = L.OriginRow + 15, right = L.OriginCol + 78;
    std::string saved;
    // A computer team is asked nothing, so this "N" takes it straight to the bullpen.
    std::string answer = "N";
    if (human) {
        SaveScreenRect(saved, top, left, bottom, right);
        DrawBox({top, left, bottom, right}, C.NormalAttr);
        PrintAt(L.OriginRow + 11, L.OriginCol + 4, "You have pinch hit/run for your pitcher.", C.NormalAttr);
        int32_t count = 0, lastSlot = 0;
        CountRelievers(id, count, lastSlot, false);
        // With no reliever counted there is nobody to bring in, so the question is dropped and he
        // stays.
        if (count >= 1) {
            PrintAt(L.OriginRow + 12, L.OriginCol + 4,
                    "Do you want " + LastName(name) + ListedPositions(s, id) + " to remain in the game? [y/N] ",
                    C.NormalAttr);
            answer = YesNoPrompt(C.InputFg, C.InputBg, C.NormalFg, C.NormalBg, "N");
        } else {
            PrintAt(L.OriginRow + 12, L.OriginCol + 4, LastName(name) + " will remain in the game. ", C.NormalAttr);
            answer = "Y";
            plat::SleepMs(2500);
        }
    }

    int32_t newPitcher = 0;
    if (answer == "Y") {
        const int32_t k = PitcherSlotOf(name, id);
        if (k > 0) {
            l.PitcherChangeNeeded = false;
            PrintAt(L.OriginRow + 13, L.OriginCol + 4, "This player will be the new pitcher.", C.NormalAttr);
            plat::SleepMs(2500);
            newPitcher = k;
            BULL1(newPitcher, id, k, false);
            // Set again after the call, so that the mark and the log entry below name him whatever
            // BULL1 left in the variable.
            newPitcher = k;
        } else {
            AskStayPosition(s);
        }
    }

    bool warmupSwitchedOff = false;
    if (human) {
        // Looks for one pitcher who is warmed up, still in the game, available and not the current
        // one. If there is none, the warm-up rule is lifted for this change alone. The flag is set
        // only when the rule was on, so putting it back later cannot switch on a rule the user had
        // turned off.
        if (cfg.WarmupRule && l.PitcherChangeNeeded) {
            bool warm = false;
            for (int32_t p = FirstPitcherSlot; p <= LastPitcherSlotOf(id) && !warm; ++p)
                warm = BullpenGame.WarmUp(p, id) > 0 && !Roster.OutOfGame(p, id) &&
                       PlayerAvailable(Roster.PlayerName(p, id), id) && p != TeamState.TeamCurrentPitcher[id];
            if (!warm) {
                cfg.WarmupRule = false;
                warmupSwitchedOff = true;
            }
        }
        // Only a human team's branch saved this area, so only that branch restores it, and it does
        // so before the bullpen is opened.
        RestoreScreenRect(saved, top, left, bottom, right);
    }
    if (l.PitcherChangeNeeded) {
        FlushKeys();
        // Back to 0, so that a value above 0 after the call means a reliever really came in.
        newPitcher = 0;
        BULL1(newPitcher, id, 0, false);
        if (newPitcher == 0 && !human) MessageBox("AutoManager is out of pitchers!");
        if (warmupSwitchedOff) cfg.WarmupRule = true;
        // The double switch is offered only to a human manager and only without a designated
        // hitter, when the pitcher has a place in the batting order.
        if (human && !g.DHInUse) PlayState.DoubleSwitchOffer = true;
    }
    l.DefenceChanged = true;
    // Nobody came in when the bullpen is empty: nothing to mark or log.
    if (newPitcher > 0) {
        MarkPositionPlayed(newPitcher, id, 1);
        LogPlay(g.it, newPitcher, "A", "[Relief] ");
    }
    if (human) {
        plat::Con().SetTextAttr(static_cast<uint8_t>(C.FieldAttr));
        if (!L.GraphicsWindow) plat::Con().Clear(static_cast<uint8_t>(C.FieldAttr));
        DrawScoreboard(true, true);
        DrawLineupPanel();
        DrawMenuBar(0);
    } else if (L.GameScreenOn) {
        DrawLineupPanel();
    }
}

// "PLAY file" or "STOP file" of the anthem command strings.
void AnthemCommand(const std::string& command) {
    // The file name starts at the sixth character, right after "PLAY ". Any other command stops
    // the music.
    if (Left(command, 5) == "PLAY ")
        plat::PlayMidi(Mid(command, 6));
    else
        plat::StopMidi();
}

void PlayAnthems() {
    const ScreenLayoutRecord& L = ScreenLayout;
    const StartupTablesRecord& t = StartupTables;
    const std::string prompt = "Click or hit any key to continue...";
    const int32_t row = L.ConsoleRows - 2, col = L.OriginCol + 24;
    const int32_t right = col + static_cast<int32_t>(prompt.size()) - 1;
    std::string saved;
    SaveScreenRect(saved, row, col, row, right);
    if (L.GraphicsWindow) OpenTextHole(kAnthemHole, row, col, row, right);
    PrintAt(row, col, prompt, ColorSet.PromptAttr);
    const bool visitorCanadian = IsCanadianTeam(TeamInfo.TeamName[1]);
    const bool homeCanadian = IsCanadianTeam(TeamInfo.TeamName[2]);
    struct Anthem {
        const std::string* play;
        const std::string* stop;
    };
    const Anthem us{&t.AnthemPlayUS, &t.AnthemStopUS}, canada{&t.AnthemPlayCanada, &t.AnthemStopCanada};
    // Both Canadian: the Canadian anthem alone; one Canadian team: the visitor's first.
    Anthem order[2] = {us, us};
    // With no Canadian team the first entry, the US anthem, is played alone. A Canadian visitor
    // gives Canada then US, a Canadian home team US then Canada, both with n = 2.
    int32_t n = 1;
    if (visitorCanadian && homeCanadian) {
        order[0] = canada;
    } else if (visitorCanadian) {
        order[0] = canada;
        n = 2;
    } else if (homeCanadian) {
        order[1] = canada;
        n = 2;
    }
    for (int32_t i = 0; i < n; ++i) {
        AnthemCommand(*order[i].play);
        // The wait stands between start and stop, so each anthem lasts until the user clicks or
        // hits a key.
        ReadEventText(true);
        AnthemCommand(*order[i].stop);
    }
    RestoreScreenRect(saved, row, col, row, right);
    if (L.GraphicsWindow) {
        CloseTextHole(kAnthemHole);
        RedrawGraphicsWindow();
    }
}

void FirstPitch() {
    GameStateRecord& g = GameState;
    const bool sound = ConfigSettings.SoundOn;
    // Any delay but 0 shows the opening line, while the anthems and the sound file need a delay
    // above 0 and sound switched on.
    if (g.PlayDelay != 0) {
        AddPlayByPlayLine(g.it, sound ? "Our National Anthem..." : "We're set for the first pitch...");
        ShowTicker();
        plat::SleepMs(sound ? 1000 : 1500);
    }
    if (g.PlayDelay > 0 && sound) PlayAnthems();
    // Set even when nothing was played, because HalfInningHead tests it to run this opening once
    // only.
    GameLoop.AnthemPlayed = true;
    if (sound && g.PlayDelay > 0) {
        plat::SleepMs(1000);
        PlayWav("4540.wav");
        plat::SleepMs(1000);
    }
}

// Extra innings under the automatic-runner rule: the team's previous batter
// starts the half on second; his run is unearned.
void PlaceAutomaticRunner() {
    GameStateRecord& g = GameState;
    // A leadoff batter's turn taken back for the last out leaves the pointer at
    // 0: the previous batter is then the ninth.
    int32_t s = TeamState.BattingOrderPointer[g.it];
    if (s < 1 || s > LineupSlots) s = LineupSlots;
    // The base holds a batting slot from 1 to 9, not a player number. The runner is charged to
    // g.ip, so the fielding team's pitcher must be settled before this is called.
    g.RunnerOnSecond = s;
    ChargeRunner(BatSlot(s), RosterSlot(g.ip), true);
    PlayState.RunsBeforePlay = LineScore.TeamRuns[g.it];
    LogPlay(g.it, Roster.SlotPlayerNo(s, g.it), " ", "Auto-R");
    if (ScreenLayout.GameScreenOn && g.PlayDelay != 0) {
        DrawRunners();
        if (ConfigSettings.AnnouncerOn) {
            AddPlayByPlayLine(g.it, "Automatic runner, " + ShortName(s, g.it) + " is on second.");
            ShowTicker();
            plat::SleepMs(2000);
        }
    }
}

// Covers part of the screen for the length of the pause and then puts it back. PlayDelay counts
// seconds here: a value of 2 holds the box for 2000 ms.
void ShowHalfInningSummary() {
    const GameStateRecord& g = GameState;
    const ScreenLayoutRecord& L = ScreenLayout;
    const int32_t top = L.OriginRow + 7, left = L.OriginCol + 30, bottom = L.OriginRow + 19, right = L.OriginCol + 53;
    std::string saved;
    SaveScreenRect(saved, top, left, bottom, right);
    if (L.GraphicsWindow) OpenTextHole(kSummaryHole, top, left, bottom, right);
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr, {.title = "Inning Summary"});
    ShowInningSummary(L.OriginRow + 9, L.OriginCol + 34);
    AddPlayByPlayLine(g.it, InningSummaryLine(g.HalfRuns, g.HalfHits, g.HalfErrors, g.HalfLOB));
    ShowTicker();
    plat::SleepMs(1000LL * g.PlayDelay);
    RestoreScreenRect(saved, top, left, bottom, right);
    if (L.GraphicsWindow) CloseTextHole(kSummaryHole);
}

// The batting-order marker of the line-up panel moves to the new batter.
void MoveBattingOrderMarker() {
    const GameStateRecord& g = GameState;
    const ScreenLayoutRecord& L = ScreenLayout;
    const int32_t col = g.it == 1 ? 3 : L.ConsoleCols - 16;
    // The nine batters fill nine consecutive rows. With 25 console rows, slot 1 is on row 14 and
    // slot 9 on row 22, so when slot 1 comes up the old marker is on row 22 (ConsoleRows - 3) and
    // not on the row above.
    const int32_t row = L.ConsoleRows - 12 + g.BattingSlot;
    const int32_t previous = g.BattingSlot == 1 ? L.ConsoleRows - 3 : row - 1;
    HighlightCells(row, col, 15, ColorSet.TickerAttr);
    HighlightCells(previous, col, 15, ColorSet.InputAttr);
}

}  // namespace

void MarkPositionPlayed(int32_t player, int32_t team, int32_t position) {
    if (player < 1 || player > RosterSlots) return;
    // Taken by reference, so the mark is written straight into the table. Only a 0 is replaced,
    // since a higher value already carries errors.
    uint8_t& mark = FieldingCredits.PositionErrors(player, team)[position];
    if (mark == 0) mark = 1;
}

std::string ListedPositions(int32_t slot, int32_t team) {
    std::string joined;
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t p = Roster.PositionList(slot, team)[k];
        // Unused entries are skipped rather than ending the list, so a gap does not hide the
        // positions after it.
        if (p < 1 || p > 10) continue;
        if (!joined.empty()) joined += "/";
        joined += RTrim(StartupTables.PositionAbbrev[p]);
    }
    // The leading blank lets callers put the result directly behind a player's name.
    return joined.empty() ? "" : " [" + joined + "]";
}

std::string InningSummaryLine(int32_t runs, int32_t hits, int32_t errors, int32_t leftOnBase) {
    // Str puts a blank in front of a number that is not negative, hence the LTrim. Values 2, 1, 0,
    // 1 give "2 runs - 1 hit - no errors, 1 left on base".
    const auto n = [](int32_t v) { return LTrim(Str(v)); };
    std::string s = runs == 0 ? "No runs - " : runs == 1 ? "1 run - " : n(runs) + " runs - ";
    s += hits == 0 ? "no hits - " : hits == 1 ? "1 hit - " : n(hits) + " hits - ";
    s += errors == 0 ? "no errors, " : errors == 1 ? "1 error, " : n(errors) + " errors, ";
    s += leftOnBase == 0 ? "nobody left" : n(leftOnBase) + " left on base";
    return s;
}

GameStep InningHead() {
    GameStateRecord& g = GameState;
    // Only a visitors' lead ends the game here; a home lead is caught by HomeLeadsLate. The inning
    // has already been counted up: after nine innings at 5-3 for the visitors it is 10 and goes
    // back to 9, the last one played. A tie goes on into the tenth.
    if (g.Inning > ConfigSettings.ScheduledInnings && LineScore.TeamRuns[2] < LineScore.TeamRuns[1]) {
        g.Inning -= 1;
        RedrawGraphicsOnGameScreen();
        return GameStep::GameOver;
    }
    g.it = 1;
    return GameStep::HalfInningHead;
}

GameStep HalfInningHead() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    const ScreenLayoutRecord& L = ScreenLayout;
    // AfterPlay counts g.it up after each half, so 3 means that both teams have batted.
    if (g.it == 3) {
        g.Inning += 1;
        return GameStep::InningHead;
    }
    if (HomeLeadsLate()) {
        RedrawGraphicsOnGameScreen();
        return GameStep::GameOver;
    }
    // Inning and half in one number: the bottom of the seventh is 72, the top of the tenth 101.
    l.HalfInningCode = g.it + 10 * g.Inning;
    ResetHalfInning();
    if (L.GameScreenOn) {
        DrawLineupPanel();
        DrawRunners();
    }
    SetInningColumn();
    // Turns 1 into 2 and 2 into 1. CheckPitcherSlot and ReplacePitcher read g.id, so it has to be
    // set before they run.
    g.id = 3 - g.it;
    g.ip = TeamState.TeamCurrentPitcher[g.id];
    if (g.Inning == 1 && g.Outs == 0) LogPlay(g.it, g.ip, "A", "[Starter] ");

    CheckPitcherSlot();
    if (l.LineupProblem) ReplacePitcher();

    // Read again because the check or the replacement may have changed the pitcher; the old value
    // would charge the coming plays to the wrong man.
    g.ip = TeamState.TeamCurrentPitcher[g.id];
    if (L.GameScreenOn) {
        Defens(60);
        if (L.GraphicsWindow) {
            CloseTextHole(kFieldNoteHoleA);
            CloseTextHole(kFieldNoteHoleB);
        } else if (L.ConsoleRows > 27 && L.ConsoleCols > 83) {
            // Blanks the note areas on both sides. The width test keeps them apart: at 84 columns
            // the left one covers 2 to 42 and the right one 43 to 83.
            for (int32_t row = 9; row <= 11; ++row) {
                PrintAt(row, 2, Spaces(41), ColorSet.FieldAttr);
                PrintAt(row, L.ConsoleCols - 41, Spaces(41), ColorSet.FieldAttr);
            }
        }
        if (IsSet(RunOptions.EraNormalization) && RunOptions.EraNormalization != "N") ShowNormalizationNote();
    }

    if (g.Inning == 1 && g.it == 1 && L.GameScreenOn && !l.AnthemPlayed) FirstPitch();

    if (l.LineupProblem && L.GameScreenOn && g.PlayDelay > 0) {
        AddPlayByPlayLine(g.id, "Now pitching for '" + RTrim(TeamInfo.TeamName[g.id]) + ":");
        LookupPlayText(kPlayNewPitcher, g.ip, g.id);
        ShowTicker();
        plat::SleepMs(1500LL * g.PlayDelay);
    }
    if (L.GameScreenOn && g.PlayDelay > 0) CheckLineup(ConfigSettings.OutOfPositionMessages);

    // Comes last, since the runner is charged to the pitcher who is now in. With nine innings
    // scheduled, the first such runner appears in the tenth.
    if (g.AutoRunnerInUse && g.Inning > ConfigSettings.ScheduledInnings) PlaceAutomaticRunner();
    return GameStep::AfterPlay;
}

GameStep AfterPlay() {
    GameStateRecord& g = GameState;
    // A delay of 0 switches sound off in the settings themselves, and nothing here turns it on
    // again when the delay changes.
    if (g.PlayDelay == 0)
        ConfigSettings.SoundOn = false;
    else if (ConfigSettings.FatigueDisplay)
        ShowPitchCountLine();

    // Tested before the outs, so a winning run ends the game at once, without a summary.
    if (HomeLeadsLate()) return GameStep::GameOver;

    if (g.Outs > 2) {
        // Runners still on base join those already in HalfLOB before the team total is raised; the
        // summary below shows the same figure.
        g.HalfLOB += RunnersOnBase();
        LineScore.TeamLeftOnBase[g.it] += g.HalfLOB;
        if (ScreenLayout.GameScreenOn && g.PlayDelay != 0) ShowHalfInningSummary();
        g.it += 1;
        return GameStep::HalfInningHead;
    }

    ResetNewBatter();
    if (ScreenLayout.GameScreenOn && g.PlayDelay > 0) MoveBattingOrderMarker();
    return GameStep::BatterUp;
}

}  // namespace bb
