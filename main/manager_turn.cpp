/*
 * Runs one manager pass between batter up and the pitch. ComputerManagerTurn clears the move
 * fields in GameLoop, lets Manage fill them and change the strategy flags, and settles which of
 * bunt, steal and hit-and-run stands. CarryOutRequests then hands the first pending request to its
 * handler, which works on the shared records and sends the pass back to batter up. Once nothing is
 * pending, the deferred marking of fielding positions is done, and the pass ends in an intentional
 * walk or goes on to the pitch events.
 */
#include "main/manager_turn.h"

#include <string>

#include "engine/game_counters.h"
#include "engine/pitcher_endurance.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "engine/walks_strikeouts.h"
#include "main/engine_diagnostics.h"
#include "main/game_windows.h"
#include "main/half_inning.h"
#include "main/stat_panels.h"
#include "managers/bullpen.h"
#include "managers/double_switch.h"
#include "managers/manage.h"
#include "managers/pinch_moves.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "records/box_score.h"
#include "records/score_card.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/field_diagram.h"
#include "screen/files_programs.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/scoreboard.h"
#include "screen/screen_stack.h"
#include "screen/text_viewer.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

bool Human(int32_t team) { return !TeamState.ComputerManages[team]; }

void ShowTicker() {
    ShowPlayByPlay(true, false);
    PlayByPlay.PlayTextCount = 0;
}

// The wait grows with the chosen delay: 800 with a PlayDelay of 3 sleeps 2400 ms, and a PlayDelay
// of 0 does not wait.
void PauseForDelay(int32_t perDelayMs) { plat::SleepMs(static_cast<int64_t>(perDelayMs) * GameState.PlayDelay); }

// A move the computer asked for that changed nothing must not be asked for
// again at once: the restarted pass does without Manage.
GameStep NoChange(int32_t team) {
    if (TeamState.ComputerManages[team]) GameLoop.SkipManageOnce = true;
    return GameStep::BatterUp;
}

// Searches by name in the pitcher slots alone, from FirstPitcherSlot up to the team's last one,
// held to MaxPitcherSlot. PitcherSlotWarmUp takes a result above 0 as a pitcher found.
int32_t PitcherSlotOf(const std::string& name, int32_t team) {
    int32_t last = TeamInfo.LastPitcherSlot[team];
    if (last > MaxPitcherSlot) last = MaxPitcherSlot;
    return FindPlayer(FirstPitcherSlot, last, team, name, 0);
}

// A pinch hitter or runner in the pitcher's batting slot of a human team
// under the warm-up rule: a pitcher who came in there is warming up to pitch;
// anyone else leaves the team to get a pitcher throwing.
void PitcherSlotWarmUp(int32_t slot) {
    const GameStateRecord& g = GameState;
    if (Roster.LineupPosition(slot, g.it) != 1 || !ConfigSettings.WarmupRule || !Human(g.it)) return;
    const int32_t k = PitcherSlotOf(Roster.PlayerName(slot, g.it), g.it);
    if (k > 0) {
        // WarmUpCounters lowers the counts of team g.it only when they are above 2, so this 1
        // lasts until the team is g.id; the first count-down there takes it to 0.
        BullpenGame.WarmUp(k, g.it) = 1;
        TeamState.TeamCurrentPitcher[g.it] = k;
    } else {
        EnsureBullpenThrowing();
    }
}

// An endurance above 32 settles it for the switch, except that one below 22 with nobody out in the
// ninth settles it against; anything else is an even chance. An endurance of 20 in the ninth with
// one out therefore still gets the toss.
bool TryDoubleSwitch() {
    const GameStateRecord& g = GameState;
    const int32_t endurance = PitcherEndurance(RosterSlot(g.ip), g.id);
    if (g.Inning == 9 && g.Outs == 0 && endurance < 22) return false;
    if (endurance > 32) return true;
    return Rnd() < 0.5f;
}

GameStep VisitMound() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    if (Human(g.id)) {
        ShowPitcherPitchCount(g.id);
        FlushKeys();
    }
    const int32_t old = g.ip;
    BULL1(l.MovePitcher, g.id, 0, false);
    if (l.MovePitcher == 0) {
        StrategyFlags.VisitMoundCalled = false;
        return NoChange(g.id);
    }
    PlayState.DoubleSwitchOffer = true;
    // g.ip is a separate copy of the current pitcher and must follow TeamCurrentPitcher before the
    // log entry, the endurance test and the texts below read it.
    g.ip = TeamState.TeamCurrentPitcher[g.id];
    LogPlay(g.it, g.ip, "A", "[Relief] ");
    bool switched = false;
    int32_t pitcherSlot = 0, benchSlot = 0;
    // With a designated hitter the pitcher has no batting slot to trade, so no switch is tried.
    // TryDoubleSwitch stands last because it may draw a random number, which then happens only
    // when the other conditions hold.
    if (TeamState.ComputerManages[g.id] && !ConfigSettings.NoDoubleSwitch && !g.DHInUse && TryDoubleSwitch()) {
        DoubleSwitch(switched, pitcherSlot, benchSlot);
        if (switched) EngineDiagnostics.DiagDoubleSwitches += 1;
    }
    if (ScreenLayout.GameScreenOn) {
        LookupPlayText(kPlayPitcherLeaves, old, g.id);
        LookupPlayText(kPlayRelieverComesIn, g.ip, g.id);
        ShowTicker();
        Defens(0);
        DrawLineupPanel();
        DrawRunners();
        PauseForDelay(800);
        if (switched) {
            LookupPlayText(kPlayDoubleSwitch, 0, g.id);
            LookupPlayText(kPlayDoubleSwitchPlayers, pitcherSlot, g.id, benchSlot, g.id);
            ShowTicker();
            PauseForDelay(800);
        }
    }
    l.DefenceChanged = true;
    MarkPositionPlayed(g.ip, g.id, 1);
    return GameStep::BatterUp;
}

GameStep PinchRun() {
    const GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    PinchR(l.MoveSubstitute, l.MoveRunner);
    if (ScreenLayout.GameScreenOn) {
        DrawLineupPanel();
        DrawRunners();
    }
    // Both a substitute and a runner are needed, and the runner must be a lineup slot from 1 to
    // LineupSlots, since he indexes the roster below.
    if (l.MoveSubstitute == 0 || l.MoveRunner < 1 || l.MoveRunner > LineupSlots) return NoChange(g.it);
    if (g.PlayDelay != 0) {
        LookupPlayText(kPlayPinchRunnerComing, 0, g.it);
        LookupPlayText(kPlayPinchRunnerFor, l.MoveRunner, g.it, l.MoveSubstitute, g.it);
        l.MoveAnnounced = true;
    }
    // Remembered past the half-inning: ComputerManagerTurn marks the fielding positions again once
    // the half changes.
    l.PinchMoveMade = true;
    MarkPositionPlayed(Roster.SlotPlayerNo(l.MoveRunner, g.it), g.it, 12);
    EngineDiagnostics.DiagPinchRunners += 1;
    PitcherSlotWarmUp(l.MoveRunner);
    return GameStep::BatterUp;
}

GameStep PinchHit() {
    const GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    PinchH(l.MoveSubstitute);
    if (ScreenLayout.GameScreenOn) DrawLineupPanel();
    if (l.MoveSubstitute == 0) return NoChange(g.it);
    if (g.PlayDelay != 0) {
        LookupPlayText(kPlayPinchHitterComing, 0, g.it);
        LookupPlayText(kPlayPinchHitterFor, g.BattingSlot, g.it, l.MoveSubstitute, g.it);
        l.MoveAnnounced = true;
    }
    // Keeps CarryOutRequests from acting on a second pinch-hit request for this batter, and makes
    // AfterPitch log his turn with code 8, after which it is cleared.
    l.PinchHitterUp = true;
    l.PinchMoveMade = true;
    MarkPositionPlayed(Roster.SlotPlayerNo(g.BattingSlot, g.it), g.it, 11);
    PitcherSlotWarmUp(g.BattingSlot);
    return GameStep::BatterUp;
}

void RedrawAfterLineUp() {
    if (!ScreenLayout.GameScreenOn) return;
    DrawScoreboard(true, true);
    DrawLineupPanel();
    DrawMenuBar(0);
    DrawStatPanels();
    Defens(0);
    DrawRunners();
}

GameStep Substitution() {
    const GameStateRecord& g = GameState;
    bool changed = false;
    {
        // The inner block takes the pushed screen down before the redraw, which would otherwise be
        // drawn on the temporary screen and lost with it.
        const PushedScreen pushed;
        OpenLineUp(g.id, changed);
    }
    GameLoop.DefenceChanged = true;
    RedrawAfterLineUp();
    if (changed) {
        LookupPlayText(kPlayDefensiveChange, 0, g.id);
        GameLoop.MoveAnnounced = true;
    }
    return GameStep::BatterUp;
}

GameStep ViewLineup(int32_t team) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ConfigSettingsRecord& cfg = ConfigSettings;
    const int32_t top = L.OriginRow + 1, left = L.OriginCol + 2, bottom = L.OriginRow + 23, right = L.OriginCol + 77;
    const int32_t attr = ColorSet.NormalAttr;
    const PushedScreen pushed;
    DrawBox(
        {top, left, bottom, right}, attr,
        {.title = "'" + RTrim(TeamInfo.TeamName[team]) + " Lineup", .caption = cfg.GlyphLeft + " " + cfg.GlyphRight});
    PrintAt(L.OriginRow + 16, right, Chr(193), attr);
    PrintAt(L.OriginRow + 17, right, cfg.GlyphUp, attr);
    PrintAt(L.OriginRow + 18, right, cfg.GlyphDown, attr);
    PrintAt(L.OriginRow + 19, right, Chr(194), attr);
    ShowRosterTable(team, top, left, bottom, right);
    return GameStep::BatterUp;
}

GameStep SwapPositions() {
    const GameStateRecord& g = GameState;
    {
        const PushedScreen pushed;
        OpenDefensivePositioning(3, g.id);
    }
    GameLoop.DefenceChanged = true;
    if (ScreenLayout.GameScreenOn) {
        DrawLineupPanel();
        Defens(0);
        DrawRunners();
    }
    return GameStep::BatterUp;
}

// What the manager asked for (documentation, score card, box score, moves):
// the first request that applies; BatterUp when a move restarts the
// pass, PitchEvents when none is pending.
GameStep CarryOutRequests() {
    // The order of the tests is the priority when several requests stand: documentation, score
    // card and box score come first, then the bullpen, the mound, the pinch moves and the rest.
    // One request is served in each pass.
    const GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    const StrategyFlagsRecord& s = StrategyFlags;
    const ScreenLayoutRecord& L = ScreenLayout;
    if (l.DocumentationRequested) {
        {
            const PushedScreen pushed;
            if (L.GraphicsWindow) HideGraphicsWindow();
            OpenDocumentation();
        }
        if (L.GraphicsWindow) ShowGraphicsWindow();
        return GameStep::BatterUp;
    }
    if (l.ScoreCardRequested) {
        {
            const PushedScreen pushed;
            ShowScoreCard();
        }
        if (L.GraphicsWindow) RedrawGraphicsWindow();
        return GameStep::BatterUp;
    }
    if (l.BoxScoreRequested) {
        const PushedScreen pushed;
        if (BoxScore()) ViewTextFile(BoxScoreWorkPath());
        return GameStep::BatterUp;
    }
    if (s.CallBullpenCalled) {
        ShowPitcherPitchCount(g.it);
        FlushKeys();
        int32_t warming = 0;
        BULL1(warming, g.it, 0, true);
        return GameStep::BatterUp;
    }
    if (s.VisitMoundCalled) return VisitMound();
    if (s.PinchRunCalled) return PinchRun();
    if (s.PinchHitCalled && !l.PinchHitterUp) return PinchHit();
    if (s.SubstitutionCalled) return Substitution();
    if (s.ViewHomeLineupCalled) return ViewLineup(2);
    if (s.ViewVisitorLineupCalled) return ViewLineup(1);
    if (s.SwapPositionsCalled) return SwapPositions();
    return GameStep::PitchEvents;
}

void MarkFieldingPositions() {
    const GameStateRecord& g = GameState;
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        const int32_t pos = Roster.LineupPosition(s, g.id);
        // Values outside 1 to 12 are passed over, and position 1 is left out because VisitMound
        // marks a new pitcher itself.
        if (pos != 1 && pos >= 1 && pos <= 12) MarkPositionPlayed(Roster.SlotPlayerNo(s, g.id), g.id, pos);
    }
}

// Each remark has its own random draw, so several may be made or none. With runners on, the chance
// of none is 0.7 x 0.8 x 0.8, about 45 percent; the closing line is worded by whether anything
// came before it.
void PrePitchChatter() {
    const GameStateRecord& g = GameState;
    PlayByPlay.PlayTextCount = 0;
    const float sets = Rnd();
    if (sets < 0.3f) LookupPlayText(kPlayPitcherSets, g.ip, g.id);
    const int32_t n = RunnersOnBase();
    const float onBase = Rnd();
    if (onBase < 0.2f) {
        if (n == 1) LookupPlayText(kPlayRunnerOnBase, 0, g.id);
        if (n > 1) LookupPlayText(kPlayRunnersOnBase, 0, g.id);
    }
    const float stretch = Rnd();
    if (stretch < 0.2f) LookupPlayText(n > 0 ? kPlayFromTheStretch : kPlayBasesEmpty, 0, g.id);
    LookupPlayText(PlayByPlay.PlayTextCount > 0 ? kPlayAndThePitch : kPlayHeresThePitch, 0, g.id);
    // Shown and emptied: the play's own lines must come first in the queue,
    // where the plays read back what was said about the ball.
    ShowTicker();
    PauseForDelay(450);
}

}  // namespace

GameStep ComputerManagerTurn() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    StrategyFlagsRecord& s = StrategyFlags;
    // A delay of 0 is what the handlers test to stay silent, so a game without its screen skips
    // their texts and waits.
    if (!ScreenLayout.GameScreenOn) g.PlayDelay = 0;

    const bool walkBefore = s.IntentionalWalkCalled;
    l.MoveSubstitute = l.MovePitcher = l.MoveRunner = 0;
    // ThrowBack set this for a throw to first: the same batter is still up, so Manage is passed
    // over once and the standing decisions hold.
    if (l.AfterPickoffThrow) {
        l.AfterPickoffThrow = false;
    } else if ((TeamState.ComputerManages[1] || TeamState.ComputerManages[2]) && !l.SkipManageOnce) {
        Manage(l.MoveSubstitute, l.MovePitcher, l.MoveRunner);
    }
    l.SkipManageOnce = false;
    if (walkBefore && !s.IntentionalWalkCalled) EngineDiagnostics.DiagLostIW += 1;

    // One of bunt, steal and hit-and-run: a new request overrides the others.
    if (s.BuntCalled && !l.SavedBunt) s.StealCalled = s.HitAndRunCalled = false;
    // A standing steal and a fresh bunt leave the bunt: the line above has cleared StealCalled, so
    // this test fails. When two are fresh at once, the earlier test wins, bunt before steal before
    // hit-and-run.
    if (s.StealCalled && !l.SavedSteal) s.BuntCalled = s.HitAndRunCalled = false;
    if (s.HitAndRunCalled && !l.SavedHitAndRun) s.BuntCalled = s.StealCalled = false;

    PlayState.BuntFielder = RandomInt(4);

    if (s.InfieldInCalled && ScreenLayout.GameScreenOn && g.PlayDelay > 0) {
        LookupPlayText(kPlayInfieldIn, 0, g.id);
        ShowTicker();
        PauseForDelay(800);
    }

    const GameStep next = CarryOutRequests();
    if (next != GameStep::PitchEvents) return next;

    if (l.DefenceChanged) {
        MarkFieldingPositions();
        l.DefenceChanged = false;
    }
    // First pass of a new half-inning that has nothing pending. The men who pinch-hit or ran in
    // the last half may now be in the field, so the positions are marked.
    if (l.ManagerHalfInningCode != l.HalfInningCode) {
        l.ManagerHalfInningCode = l.HalfInningCode;
        if (l.PinchMoveMade) {
            MarkFieldingPositions();
            // A pinch hitter for the first batter of this half is already up when this runs; the
            // flag is kept for his side's next half in the field.
            if (!l.PinchHitterUp) l.PinchMoveMade = false;
        }
    }

    if (s.IntentionalWalkCalled) {
        Walk();
        GamePitchingLine.GameBattersFaced(g.ip, g.id) += 1;
        EngineDiagnostics.DiagMatchUps += 1;
        NewCount();
        return GameStep::AfterPitch;
    }

    if (g.PlayDelay > 0 && ScreenLayout.GameScreenOn) PrePitchChatter();
    return GameStep::PitchEvents;
}

}  // namespace bb
