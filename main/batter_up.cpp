/*
 * Opens a plate appearance: refreshes the display, introduces the batter and passes control to the
 * key loop. The introduction goes into the play-by-play lines, which are shown and then emptied
 * for the play to come. How much appears depends on who manages, on PlayDelay and on whether a
 * move was just announced. With the game screen off, only the panel call, the event reset and the
 * colour scheme note remain.
 */
#include "main/batter_up.h"

#include "main/stat_panels.h"
#include "platform/clock.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/scoreboard.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

bool HumanManagesEither() { return !TeamState.ComputerManages[1] || !TeamState.ComputerManages[2]; }

void Introduce() {
    const GameStateRecord& g = GameState;
    // A batter returning after a voided appearance gets one text, without his game line.
    if (PlayState.PlateAppearanceVoided) {
        LookupPlayText(kPlayBatterBackIn, g.BattingSlot, g.it);
        return;
    }
    LookupPlayText(kPlayBatterUp, g.BattingSlot, g.it);
    if (GameLoop.MoveAnnounced) return;
    for (const std::string& line : BatterGameLines()) AddPlayByPlayLine(g.it, line);
}

}  // namespace

std::vector<std::string> BatterGameLines() {
    const GameStateRecord& g = GameState;
    const GameBattingLineRecord& b = GameBattingLine;
    const int32_t ref = Roster.SlotPlayerNo(g.BattingSlot, g.it);
    const std::string name = LastName(Roster.PlayerName(g.BattingSlot, g.it));
    std::vector<std::string> lines;
    // Checked before ref is used as an index into the counters; a slot without a valid player
    // gives no lines.
    if (ref < 0 || ref > RosterSlots) return lines;
    const int32_t ab = b.GameAtBats(ref, g.it), hits = b.GameHits(ref, g.it), rbi = b.GameRBI(ref, g.it),
                  hr = b.GameHomeRuns(ref, g.it);
    if (ab > 0) {
        // Hitless is said from three at-bats on; 0 for 2 takes the ordinary form. Str brings its
        // own leading blank, hence none in the texts before it.
        if (hits == 0 && ab >= 3) {
            lines.push_back(name + "'s hitless in" + Str(ab) + " tries.");
        } else {
            std::string line = name + "'s" + Str(hits) + " for" + Str(ab);
            if (rbi == 1)
                line += " with an RBI.";
            else if (rbi > 1)
                line += " with" + Str(rbi) + " RBI's!";
            else
                line += ".";
            lines.push_back(line);
        }
        if (hr == 1) {
            const float r = Rnd();
            lines.push_back(r < 0.7f ? "And a Home Run!" : "Including a Homer!");
        } else if (hr > 1) {
            lines.push_back("And" + Str(hr) + " Home Runs!");
        }
    } else if (IsSet(RunOptions.StatFile) && SimLine.SimHitStreak(ref, g.it) > 3) {
        // Reached only without an at-bat in this game, and for streaks of four games or more.
        lines.push_back("He's got a" + Str(SimLine.SimHitStreak(ref, g.it)) + "-game Hitting Streak.");
    }
    return lines;
}

GameStep BatterUp() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    DrawStatPanels();
    if (ScreenLayout.GameScreenOn) {
        DrawScoreboard(l.ScoreboardRedrawFrame, l.ScoreboardRedrawAll);
        // After an announced move its text is still in the list and is shown together with the
        // introduction.
        if (!l.MoveAnnounced) PlayByPlay.PlayTextCount = 0;
        g.Ref = Roster.SlotPlayerNo(g.BattingSlot, g.it);
        // Two computer managers without delay run quietly. A negative delay is not quiet: it skips
        // the introduction but still draws the batter tag.
        const bool quiet = !HumanManagesEither() && g.PlayDelay == 0;
        if (!quiet && (g.PlayDelay > 0 || HumanManagesEither())) Introduce();
        ShowPlayByPlay(true, false);
        PlayByPlay.PlayTextCount = 0;
        if (!quiet) {
            // Holds the move's text on screen for half a second before drawing goes on.
            if (g.PlayDelay != 0 && l.MoveAnnounced) plat::SleepMs(500);
            ShowBatterTag();
            if (ScreenLayout.GraphicsWindow) RedrawGraphicsWindow();
        }
    }
    ResetEvent();
    l.SchemeShown = ConfigSettings.ColorScheme;
    return GameStep::KeyLoop;
}

}  // namespace bb
