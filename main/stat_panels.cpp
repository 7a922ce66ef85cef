/*
 * Shows the pitcher's and the batter's statistics as two small tables on the game screen: a line
 * from the team file and, when a statistics file is in use, a second line that adds this game's
 * counters to the run's totals. DrawStatPanels gathers the figures, widens a table whose numbers
 * have outgrown it, then picks a layout and a place and prints both through DrawPanel.
 * GameState.Ref is shared along the way: it holds the pitcher's number first and the batter's
 * afterwards, so the order of those calls matters. RefreshGameScreen repaints everything around
 * the tables, and EnsureBullpenThrowing prompts for a warm-up.
 */
#include "main/stat_panels.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "managers/bullpen.h"
#include "platform/addons.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/field_diagram.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/play_keys.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/scoreboard.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_screen.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

// Text hole numbers. The two panel holes are opened in DrawPanel and closed in DrawStatPanels when
// a panel changes width, so both places must use the same numbers.
constexpr int32_t kTitleHole = 1, kDateHole = 2, kLeftPanelHole = 6, kRightPanelHole = 7, kNoteHole = 8;
// Columns at the start of a full line that are kept for the label, as in ".DAT ". The first field
// of every layout therefore starts at column 6.
constexpr int32_t kLabelWidth = 5;

// Decides whether the season-to-date line exists at all; without a file name the panels show the
// team file line alone.
bool StatsInUse() { return IsSet(RunOptions.StatFile); }

// Both ends count, so 0 passes. This is the guard before the per-player tables are indexed; the
// per-pitcher tables need the narrower test below.
bool IsPlayerNo(int32_t ref) { return ref >= 0 && ref <= RosterSlots; }
bool IsPitcherNo(int32_t ref) { return ref >= FirstPitcherSlot && ref <= MaxPitcherSlot; }

// ---- figures -----------------------------------------------------------------

struct PitcherFigures {
    float innings = 0.33f, era = 0;
    int32_t games = 0, hits = 0, walks = 0, strikeouts = 0, wins = 0, losses = 0, saves = 0;
};

// Season to date with this game, for the pitcher on the mound. A pitcher
// number outside the per-pitcher tables has no figures: zeros.
PitcherFigures SeasonPitcher() {
    const auto& g = GameState;
    PitcherFigures p;
    const int32_t ref = Roster.SlotPlayerNo(g.ip, g.id);
    // Ref stays at the pitcher's number until ComputeBatterSimFigures replaces it with the
    // batter's.
    GameState.Ref = ref;
    float innings = 0;
    int32_t earned = 0;
    if (IsPitcherNo(ref)) {
        const auto& s = SimLine;
        const auto& gp = GamePitchingLine;
        // This game is counted in outs and the run in innings, so outs are divided by three: 10
        // earlier innings and 4 outs give 11.33.
        innings = s.SimInnings(ref, g.id) + static_cast<float>(gp.GameOuts(ref, g.id)) / 3.0f;
        earned = gp.GameEarnedRuns(ref, g.id) + s.SimEarnedRuns(ref, g.id);
        p.hits = gp.GameHitsAllowed(ref, g.id) + s.SimHitsAllowed(ref, g.id);
        p.walks = gp.GameWalksAllowed(ref, g.id) + s.SimWalksAllowed(ref, g.id);
        p.strikeouts = gp.GameStrikeoutsPitched(ref, g.id) + s.SimStrikeoutsPitched(ref, g.id);
        p.wins = s.SimWins(ref, g.id);
        p.losses = s.SimLosses(ref, g.id);
        p.saves = s.SimSaves(ref, g.id);
    }
    // Games are looked up by the wider player range, so a number outside the pitcher range can
    // still show its games beside zeros.
    if (IsPlayerNo(ref)) p.games = SimLine.SimGames(ref, g.id);
    // A reliever who has not pitched yet is rated over a third of an inning.
    p.innings = innings == 0 ? 0.33f : innings;
    // The cap keeps the ERA within its five columns: 4 earned runs over 0.33 innings would be
    // 109.09 and shows as 99.99.
    p.era = std::min(9.0f * static_cast<float>(earned) / p.innings, 99.99f);
    return p;
}

// At-bats, hits and home runs are not held here; they stay in PlayState, where
// ComputeBatterSimFigures puts them and DrawBatterPanel reads them.
struct BatterFigures {
    int32_t games = 0, walks = 0, strikeouts = 0, rbi = 0;
    float average = 0;
};

// Call only after ComputeBatterSimFigures: it takes the player number from Ref and the at-bats and
// hits from PlayState, and both would still describe someone else before that call.
BatterFigures SeasonBatter() {
    const auto& g = GameState;
    const auto& ps = PlayState;
    BatterFigures b;
    const int32_t ref = g.Ref;
    if (StatsInUse() && IsPlayerNo(ref)) {
        const auto& s = SimLine;
        const auto& gb = GameBattingLine;
        b.games = s.SimGames(ref, g.it);
        b.walks = gb.GameWalks(ref, g.it) + s.SimWalks(ref, g.it);
        b.strikeouts = gb.GameStrikeouts(ref, g.it) + s.SimStrikeouts(ref, g.it);
        b.rbi = gb.GameRBI(ref, g.it) + s.SimRBI(ref, g.it);
    }
    // With no at-bats the average stays 0 and nothing is divided. A perfect 3 for 3 is held to
    // 0.999, because 1.000 does not fit the four characters of ".###".
    if (ps.BatterSimAB > 0)
        b.average = std::min(static_cast<float>(ps.BatterSimHits) / static_cast<float>(ps.BatterSimAB), 0.999f);
    return b;
}

// ---- panel layout ------------------------------------------------------------

struct PanelField {
    // The column counts from the start of the uncut line, label included, even where the label is
    // shortened on screen.
    int32_t start, width;  // 1-based column of the full line
};

// The header text, the fields and the width describe the same columns and must change together.
// The last field ends exactly on the width, as in 42 + 5 - 1 = 46, so BuildLine never writes past
// its line. The batter fills only 8 of the 9 field places, which is why count is kept.
struct PanelLayout {
    const char* header;
    int32_t width;
    PanelField fields[9];
    int32_t count;
};

// Pitcher: G, Inn, Hit, BB, SO, W, L, S, ERA. Batter: G, AB, Hit, BB, SO, HR, RBI, Avg.
constexpr PanelLayout kPitcherWide{"       G  Inn  Hit   BB   SO   W   L   S   ERA",
                                   46,
                                   {{6, 3}, {10, 4}, {15, 4}, {20, 4}, {25, 4}, {30, 3}, {34, 3}, {38, 3}, {42, 5}},
                                   9};
// Three-digit columns save seven characters but hold numbers only up to 999, and saves up to 99.
// DrawStatPanels switches to the wide layout beyond that.
constexpr PanelLayout kPitcherNarrow{"       G Inn Hit  BB  SO  W  L  S   ERA",
                                     39,
                                     {{6, 3}, {10, 3}, {14, 3}, {18, 3}, {22, 3}, {26, 2}, {29, 2}, {32, 2}, {35, 5}},
                                     9};
constexpr PanelLayout kBatterWide{"        G   AB  Hit   BB   SO  HR  RBI  Avg",
                                  43,
                                  {{6, 4}, {11, 4}, {16, 4}, {21, 4}, {26, 4}, {31, 3}, {35, 4}, {40, 4}},
                                  8};
// Here too a field has three digits, so 1000 at-bats no longer fit and call for the wide layout.
constexpr PanelLayout kBatterNarrow{"       G  AB Hit  BB  SO  HR RBI  Avg",
                                    37,
                                    {{6, 3}, {10, 3}, {14, 3}, {18, 3}, {22, 3}, {26, 3}, {30, 3}, {34, 4}},
                                    8};

// Where a panel stands and how much of its label shows.
struct PanelPlace {
    // labelWidth is 5, 3 or 0. What is cut from the label is also cut from the panel's width, so
    // the figures keep their spacing.
    int32_t row, col, labelWidth, attr, hole;
    const char* fileLabel;
    const char* simLabel;
};

// The mask is the first width characters of "#####", so width must lie between 0 and 5; a larger
// one would reach past the literal. Width 3 gives "###".
std::string Number(int32_t n, int32_t width) {
    return FormatInt(n, std::string_view("#####", static_cast<size_t>(width)));
}

// A games value of 0 in the team file means "not given".
std::string Games(int32_t n, int32_t width) { return n == 0 ? RightJustify("-", width) : Number(n, width); }

// values must hold at least layout.count strings in field order. The label columns are left blank
// here and DrawPanel fills them.
std::string BuildLine(const PanelLayout& layout, const std::string* values) {
    std::string line = Spaces(layout.width);
    for (int32_t i = 0; i < layout.count; ++i) {
        const PanelField& f = layout.fields[i];
        line.replace(static_cast<size_t>(f.start - 1), static_cast<size_t>(f.width), RightJustify(values[i], f.width));
    }
    return line;
}

// Header in the panel colour, the lines in the entry colour with their label recoloured.
void DrawPanel(const PanelLayout& layout, const PanelPlace& at, const std::string& fileLine,
               const std::string* simLine) {
    const auto& cs = ColorSet;
    // Columns dropped from the left of header and panel. A label of 3 gives a cut of 2, so the
    // 46-column pitcher table takes 44 columns; a label of 0 gives a cut of 5 and 41 columns.
    const int32_t cut = kLabelWidth - at.labelWidth;
    const int32_t lastRow = simLine ? at.row + 2 : at.row + 1;
    // The hole covers exactly the cells printed below: three rows with a season-to-date line, two
    // without.
    OpenTextHole(at.hole, at.row, at.col, lastRow, at.col + layout.width - cut - 1);
    PrintAt(at.row, at.col, Mid(layout.header, cut + 1), at.attr);
    auto line = [&](int32_t row, const char* label, const std::string& text) {
        // The figures always start at column 6 of the built line, whatever is left of the label,
        // which keeps them under the shortened header.
        PrintAt(row, at.col, Left(label, at.labelWidth) + Mid(text, kLabelWidth + 1), cs.InputAttr);
        if (at.labelWidth > 0) HighlightCells(row, at.col, at.labelWidth, at.attr);
    };
    line(at.row + 1, at.fileLabel, fileLine);
    if (simLine) line(at.row + 2, at.simLabel, *simLine);
}

// A team colour of 0 counts as none, and the panel takes the field colour.
int32_t TeamPanelAttr(int32_t team) {
    const int32_t c = TeamInfo.TeamColor[team];
    return c != 0 ? c : ColorSet.FieldAttr;
}

// Large enough for labelled panels at the screen edges: 35 by 102 passes, 25 by 80 does not.
bool LargeConsole() { return ScreenLayout.ConsoleRows > 27 && ScreenLayout.ConsoleCols > 90; }
// Between 84 and 90 columns a wide panel still goes to the edge, but only with its label dropped.
// The narrow panels do not ask this and go to their place within the central design.
bool MiddleConsole() {
    return ScreenLayout.ConsoleRows > 27 && ScreenLayout.ConsoleCols >= 84 && ScreenLayout.ConsoleCols <= 90;
}

// rightCol must be the console width less the columns shown, so that the panel ends one column
// short of the edge: 102 - 46 = 56, and 46 columns from there end at 101.
PanelPlace EdgePlace(bool atLeft, int32_t rightCol, int32_t labelWidth, int32_t attr) {
    return {9, atLeft ? 2 : rightCol, labelWidth, attr, atLeft ? kLeftPanelHole : kRightPanelHole, ".DAT ", " Sim "};
}

// The pitcher is on the left when it is 2 and BatterPlace puts the batter there when it is 1, so
// at the edges the two never share a side and trade places each half-inning.
PanelPlace PitcherPlace(bool wide) {
    const auto& sl = ScreenLayout;
    const bool left = GameState.it == 2;
    const int32_t attr = TeamPanelAttr(GameState.id);
    const int32_t cols = sl.ConsoleCols;
    if (wide) {
        if (LargeConsole()) return EdgePlace(left, cols - 46, 5, attr);
        if (MiddleConsole()) return EdgePlace(left, cols - 41, 0, attr);
        // The wide table gets a three-letter label here to save two columns. The pitcher uses rows
        // 17 to 19 below the origin and the batter 22 to 24, so the two stay clear of each other.
        return {sl.OriginRow + 17, sl.OriginCol + 19, 3, ColorSet.FieldDarkAttr, kLeftPanelHole, "DT ", "Sm "};
    }
    if (LargeConsole()) return EdgePlace(left, cols - 39, 5, attr);
    return {sl.OriginRow + 17, sl.OriginCol + 21, 5, ColorSet.FieldDarkAttr, kLeftPanelHole, ".DAT ", " Sim "};
}

PanelPlace BatterPlace(bool wide) {
    const auto& sl = ScreenLayout;
    const bool left = GameState.it == 1;
    const int32_t attr = TeamPanelAttr(GameState.it);
    const int32_t cols = sl.ConsoleCols;
    if (wide) {
        if (LargeConsole()) return EdgePlace(left, cols - 43, 5, attr);
        if (MiddleConsole()) return EdgePlace(left, cols - 38, 0, attr);
        return {sl.OriginRow + 22, sl.OriginCol + 19, 5, ColorSet.FieldDarkAttr, kRightPanelHole, ".DAT ", " Sim "};
    }
    if (LargeConsole()) return EdgePlace(left, cols - 37, 5, attr);
    return {sl.OriginRow + 22, sl.OriginCol + 22, 5, ColorSet.FieldDarkAttr, kRightPanelHole, ".DAT ", " Sim "};
}

void DrawPitcherPanel(const PitcherFigures& p) {
    const auto& g = GameState;
    const auto& r = Roster;
    const int32_t s = g.ip, t = g.id;
    const bool wide = StatPanelWidths.WidePitcherPanel;
    const PanelLayout& layout = wide ? kPitcherWide : kPitcherNarrow;
    const auto w = [&](int32_t i) { return layout.fields[i].width; };
    // For a pitcher the team file reuses the batting columns: at-bats hold innings, the defence
    // rating wins, steals losses, and caught stealing saves. RBI holds the ERA times 100, so 345
    // is shown as 3.45.
    const std::string file[9] = {Games(r.SeasonGames(s, t), w(0)),
                                 Number(r.SeasonAtBats(s, t), w(1)),
                                 Number(r.SeasonHits(s, t), w(2)),
                                 Number(r.SeasonWalks(s, t), w(3)),
                                 Number(r.SeasonStrikeouts(s, t), w(4)),
                                 Number(r.DefenseRating(s, t), w(5)),
                                 Number(r.SeasonSteals(s, t), w(6)),
                                 Number(r.SeasonCaughtStealing(s, t), w(7)),
                                 FormatNumber(static_cast<float>(r.SeasonRBI(s, t)) / 100.0f, "#0.##")};
    const std::string fileLine = BuildLine(layout, file);
    if (!StatsInUse()) {
        DrawPanel(layout, PitcherPlace(wide), fileLine, nullptr);
        return;
    }
    // The stored games do not include the one in progress, hence the added 1, while hits, walks
    // and strikeouts already do. Innings are shown whole, so the 0.33 of a pitcher without an out
    // prints as 0.
    const std::string sim[9] = {Number(p.games + 1, w(0)), Number(Int(p.innings), w(1)), Number(p.hits, w(2)),
                                Number(p.walks, w(3)),     Number(p.strikeouts, w(4)),   Number(p.wins, w(5)),
                                Number(p.losses, w(6)),    Number(p.saves, w(7)),        FormatNumber(p.era, "#0.##")};
    const std::string simLine = BuildLine(layout, sim);
    DrawPanel(layout, PitcherPlace(wide), fileLine, &simLine);
}

void DrawBatterPanel(const BatterFigures& b) {
    const auto& g = GameState;
    const auto& ps = PlayState;
    const auto& r = Roster;
    const int32_t s = g.BattingSlot, t = g.it;
    const bool wide = StatPanelWidths.WideBatterPanel;
    const PanelLayout& layout = wide ? kBatterWide : kBatterNarrow;
    const auto w = [&](int32_t i) { return layout.fields[i].width; };
    const int32_t ab = r.SeasonAtBats(s, t), hits = r.SeasonHits(s, t);
    // The same rule as for the season-to-date average: 150 hits in 500 at-bats give .300, no
    // at-bats give 0, and 1.000 is held to .999.
    const float average = ab > 0 ? std::min(static_cast<float>(hits) / static_cast<float>(ab), 0.999f) : 0.0f;
    const std::string file[8] = {Games(r.SeasonGames(s, t), w(0)),
                                 Number(ab, w(1)),
                                 Number(hits, w(2)),
                                 Number(r.SeasonWalks(s, t), w(3)),
                                 Number(r.SeasonStrikeouts(s, t), w(4)),
                                 Number(r.SeasonHomeRuns(s, t), w(5)),
                                 Number(r.SeasonRBI(s, t), w(6)),
                                 FormatNumber(average, ".###")};
    const std::string fileLine = BuildLine(layout, file);
    if (!StatsInUse()) {
        DrawPanel(layout, BatterPlace(wide), fileLine, nullptr);
        return;
    }
    // The at-bats, hits and home runs come straight from PlayState, so this line shows the same
    // figures the outcome engine reads.
    const std::string sim[8] = {Number(b.games + 1, w(0)),
                                Number(ps.BatterSimAB, w(1)),
                                Number(ps.BatterSimHits, w(2)),
                                Number(b.walks, w(3)),
                                Number(b.strikeouts, w(4)),
                                Number(ps.BatterSimHR, w(5)),
                                Number(b.rbi, w(6)),
                                ps.BatterSimAB > 0 ? FormatNumber(b.average, ".###") : ".000"};
    const std::string simLine = BuildLine(layout, sim);
    DrawPanel(layout, BatterPlace(wide), fileLine, &simLine);
}

// The answer comes from the first pitcher with a warm-up value above 0. With capAtEight the call
// also writes: a value of 12 is cut to 8 and still counts as throwing.
bool SomeoneThrowing(int32_t team, bool capAtEight) {
    auto& warm = BullpenGame.WarmUp;
    // The per-pitcher tables end at MaxPitcherSlot.
    const int32_t last = std::min(TeamInfo.LastPitcherSlot[team], MaxPitcherSlot);
    for (int32_t s = FirstPitcherSlot; s <= last; ++s) {
        if (capAtEight && warm(s, team) > 8) warm(s, team) = 8;
        if (warm(s, team) > 0) return true;
    }
    return false;
}

}  // namespace

void ShowGameTitle() {
    const auto& sr = ScheduleRun;
    const auto& sl = ScreenLayout;
    const auto& cs = ColorSet;
    const int32_t n = sr.GamesPlayed + 1;
    // A schedule or series counts against the length of the whole run, other play against the
    // games of its entry. A total of 0 draws nothing.
    const int32_t m = sr.ScheduleRunning || sr.SeriesRunning ? sr.GamesInRun : sr.GamesInEntry;
    if (m == 0) return;
    if (sl.GameScreenOn) {
        const std::string text = " Game:" + Str(n) + " of" + Str(m) + " ";
        // The text starts in column 2, so it ends in column size + 1: " Game: 3 of 10 " has 15
        // characters and fills columns 2 to 16.
        OpenTextHole(kTitleHole, 7, 2, 7, static_cast<int32_t>(text.size()) + 1);
        PrintAt(7, 2, text, cs.NormalAttr);
        if (sr.ScheduleRunning) {
            // Eight columns for the date, from 10 to 3 short of the console width.
            OpenTextHole(kDateHole, 7, sl.ConsoleCols - 10, 7, sl.ConsoleCols - 3);
            PrintAt(7, sl.ConsoleCols - 10, sr.SchedDate, cs.NormalAttr);
        }
    } else {
        PrintAt(1, 1, "Game:" + Str(n) + " of" + Str(m) + " ", cs.NormalAttr);
        if (sr.ScheduleRunning) PrintAt(1, sl.ConsoleCols - 8, sr.SchedDate, cs.NormalAttr);
    }
}

void ShowNormalizationNote() {
    const std::string& era = RunOptions.EraNormalization;
    if (Trim(era).empty() || era == "N") return;
    std::string text = "NORM YR/L = ";
    if (PlayState.EraNormFactor > 0) {
        text += era;
    } else {
        // Without a positive factor the setting names a team, "V" the first and "H" the second,
        // and the note shows that team's year and league instead of the setting itself.
        const int32_t t = era == "V" ? 1 : (era == "H" ? 2 : GameState.id);
        text += TeamInfo.TeamYear[t] + TeamInfo.TeamLeague[t];
    }
    const int32_t cols = ScreenLayout.ConsoleCols;
    // The hole is 17 columns wide. The caption takes 12, which leaves 5 for what follows.
    OpenTextHole(kNoteHole, 6, cols - 17, 6, cols - 1);
    PrintAt(6, cols - 17, text, ColorSet.FieldAttr);
}

void ComputeBatterSimFigures() {
    auto& ps = PlayState;
    auto& g = GameState;
    // Cleared before either early return, so the last batter's figures cannot carry over to one
    // who has none.
    ps.BatterSimAB = ps.BatterSimHits = ps.BatterSimHR = 0;
    if (!StatsInUse()) return;
    const int32_t ref = Roster.SlotPlayerNo(g.BattingSlot, g.it);
    // Ref is set even when the number turns out to be out of range; SeasonBatter repeats the range
    // test for that reason.
    g.Ref = ref;
    if (!IsPlayerNo(ref)) return;
    const auto& s = SimLine;
    const auto& gb = GameBattingLine;
    ps.BatterSimAB = gb.GameAtBats(ref, g.it) + s.SimAtBats(ref, g.it);
    ps.BatterSimHits = gb.GameHits(ref, g.it) + s.SimHits(ref, g.it);
    ps.BatterSimHR = gb.GameHomeRuns(ref, g.it) + s.SimHomeRuns(ref, g.it);
}

void DrawStatPanels() {
    const auto& g = GameState;
    auto& widths = StatPanelWidths;
    // With the game screen off nothing is printed, but the figures, Ref and the panel widths are
    // still brought up to date.
    const bool screen = ScreenLayout.GameScreenOn;

    PitcherFigures p;
    if (StatsInUse()) {
        p = SeasonPitcher();
        // One figure too long for its narrow column widens the whole panel: 1000 strikeouts need
        // four digits, 100 saves three. The width is kept in StatPanelWidths and not narrowed
        // again here.
        if (!widths.WidePitcherPanel && (p.innings > 999 || p.walks > 999 || p.strikeouts > 999 || p.saves > 99)) {
            widths.WidePitcherPanel = true;
            CloseTextHole(kLeftPanelHole);
        }
    }
    if (screen) DrawPitcherPanel(p);

    // Has to follow SeasonPitcher, which leaves the pitcher's number in Ref, and come before
    // SeasonBatter, which expects the batter's.
    ComputeBatterSimFigures();
    const BatterFigures b = SeasonBatter();
    if (!widths.WideBatterPanel && PlayState.BatterSimAB > 999) {
        widths.WideBatterPanel = true;
        CloseTextHole(g.it == 1 ? kLeftPanelHole : kRightPanelHole);
    }
    if (screen) DrawBatterPanel(b);
}

void ShowBatterTag() {
    const auto& g = GameState;
    if (g.PlayDelay == 0) {
        DrawBatterTag("", "", 1);
        return;
    }
    // The batter's letter as it stands: a pitcher's "l" or "r" means he bats with the other hand.
    const char hand = Roster.BatsThrows(g.BattingSlot, g.it);
    std::string_view side = "R";
    // A switch hitter stands opposite the pitcher's throwing hand: "L" against R, otherwise "R".
    // The pitcher's letter is compared in upper case, so a small "r" also counts as right-handed.
    if (hand == 'S' || hand == 'B')
        side = UChar(Roster.BatsThrows(g.ip, g.id)) == 'R' ? "L" : "R";
    else if (hand == 'L')
        side = "L";
    DrawBatterTag(ShortName(g.BattingSlot, g.it), side, 0);
}

void RefreshGameScreen() {
    const auto& sl = ScreenLayout;
    const auto& g = GameState;
    const int32_t field = ColorSet.FieldAttr;
    plat::Con().SetTextAttr(static_cast<uint8_t>(field));
    // The clear wipes the whole page, so it comes before everything drawn below.
    plat::Con().Clear(static_cast<uint8_t>(field));
    if (sl.GraphicsWindow) ShowGraphicsWindow();
    DrawScoreboard(true, true);
    if (g.PlayDelay != 0) LookupPlayText(kPlayBatterBackIn, g.BattingSlot, g.it, 0, g.id);
    ShowPlayByPlay(false, false);
    PlayByPlay.PlayTextCount = 0;
    DrawMenuBar(0);
    ShowNormalizationNote();
    ShowGameTitle();
    // More than drawing: this also renews the batter's figures in PlayState and leaves Ref at the
    // batter's number.
    DrawStatPanels();
    Defens(0);
    DrawLineupPanel();
    DrawRunners();
    ShowBatterTag();
    if (sl.GraphicsWindow) plat::GfxRefresh(0);
}

void EnsureBullpenThrowing() {
    const int32_t team = GameState.it;
    // If someone is already throwing there is no prompt; the check also trims an overlong warm-up
    // to 8.
    if (SomeoneThrowing(team, true)) return;
    // After three prompts without a result the manager gets his way, and play goes on with nobody
    // throwing.
    for (int32_t attempt = 1; attempt <= 3; ++attempt) {
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 8, ScreenLayout.OriginCol + 22, "Start someone throwing in your bullpen...",
                 ColorSet.PromptAttr, 2, key);
        FlushKeys();
        int32_t newPitcher = 0;
        BULL1(newPitcher, team, 0, true);  // the window only gets someone throwing
        if (SomeoneThrowing(team, false)) break;
    }
    if (ScreenLayout.GraphicsWindow) plat::GfxRefresh(0);
}

}  // namespace bb
