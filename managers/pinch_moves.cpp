/*
 * Swaps a bench player into a batting slot of the team at bat, as a hitter or as a runner. PinchH
 * and PinchR split on whether the computer manages the team: its choice is range-checked by
 * ComputerSubstitute, while a human picks from the bench list, after first naming the base when a
 * runner is wanted. Both routes end in Substitute, which logs the move, switches the two roster
 * slots and marks who is out of the game. A zero in substitute tells the caller that nobody came
 * in. One DialogScreen covers a human's whole dialog and restores the screen when it ends.
 */
#include "managers/pinch_moves.h"

#include <algorithm>

#include "engine/error_trap.h"
#include "engine/game_counters.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "managers/bullpen.h"
#include "managers/lineup_rules.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/forms.h"
#include "screen/graphics_window.h"
#include "screen/list_picker.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Sizes the pick list. The loop in ChooseFromBench stops at this number, so a longer bench is cut
// off instead of being written past the end.
constexpr int32_t kBenchLines = 30;
constexpr int32_t kBenchLineWidth = 73;
// The hitter hole also serves the question about the base, so a pinch-runner dialog can have both
// holes open at once.
constexpr int32_t kHitterHole = 30, kRunnerHole = 32;
const char kBenchHeader[] = "   Name              P  AB HIT  2B 3B  HR RBI  BB  SO B  S  SB CS Def  Avg";

// Columns count from 1. The text overwrites as many characters as it has, so the line keeps its
// length while the text fits; text running past the end makes the line longer.
void Put(std::string& line, int32_t col, const std::string& text) {
    line.replace(static_cast<size_t>(col - 1), text.size(), text);
}

void Popup(int32_t row, int32_t col, const std::string& text) {
    int32_t key = 0;
    PopupBox(row, col, text, ColorSet.PromptAttr, 2, key);
}

// The dialog's screen and text holes, given back however the dialog ends.
class DialogScreen {
public:
    DialogScreen() { PushScreen(); }
    // The saved screen comes back first, then the holes are closed and the graphics redrawn. This
    // also runs while an exception unwinds, so the dialog is gone before ReportTrappedError is
    // called.
    ~DialogScreen() {
        PopScreen();
        if (ScreenLayout.GraphicsWindow && holes_ != 0) {
            for (int32_t h : {kHitterHole, kRunnerHole})
                if (holes_ & (h == kHitterHole ? 1 : 2)) CloseTextHole(h);
            RedrawGraphicsWindow();
        }
    }
    // A copy would pop the screen a second time and close the same holes again.
    DialogScreen(const DialogScreen&) = delete;
    DialogScreen& operator=(const DialogScreen&) = delete;
    void OpenHole(int32_t hole, int32_t top, int32_t left, int32_t bottom, int32_t right) {
        // Without a graphics window holes_ stays 0, and the destructor then has nothing to close.
        if (!ScreenLayout.GraphicsWindow) return;
        OpenTextHole(hole, top, left, bottom, right);
        holes_ |= hole == kHitterHole ? 1 : 2;
    }

private:
    // Bit 1 stands for kHitterHole and bit 2 for kRunnerHole; with both open the value is 3.
    int32_t holes_ = 0;
};

// The bench dialog: substitute is the slot chosen; false on Esc. bottom is
// the box's last row, where refusals are shown.
bool ChooseFromBench(DialogScreen& screen, bool runner, int32_t& substitute, int32_t& bottom) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    const int32_t team = GameState.it;
    PlayerPickItems lines(kBenchLines);
    int32_t n = 0;
    // The bench begins right after the staff: with LastPitcherSlot 20 the first slot looked at is
    // 21.
    for (int32_t s = TeamInfo.LastPitcherSlot[team] + 1; s <= RosterSlots && n < kBenchLines; ++s) {
        // An empty name, or one that starts with a blank, sorts before "." and ends the list, so
        // players after a gap are not shown.
        if (Roster.PlayerName(s, team) < ".") break;
        ++n;
        lines[n].Text = FixLen(BenchLine(s, team), 80);
        // The picker answers with a line number; the tag turns it back into a roster slot.
        lines[n].Tag = static_cast<int16_t>(s);
    }

    // The runner's list starts lower because the box of baserunners takes up rows 2 to 8 below the
    // origin.
    const int32_t t = L.OriginRow + (runner ? 10 : 5);
    // The height follows the number of players until the console runs out. With t 11, 12 players
    // and 25 console rows, b is min(25, 23) = 23, which leaves b - t - 2 = 10 rows for the list.
    const int32_t b = std::min(t + 2 + n, L.ConsoleRows - 2);
    bottom = b;
    screen.OpenHole(runner ? kRunnerHole : kHitterHole, t, L.OriginCol + 2, b + 1, L.OriginCol + 80);
    std::string header = kBenchHeader;
    // Column 67 is where "Def" begins, so the three letters replace it exactly.
    if (TeamInfo.TeamErrorColumn[team]) Put(header, 67, "ERR");
    const int32_t refusalCol = L.OriginCol + (runner ? 17 : 16);

    bool keep = false;
    for (;;) {
        DrawBox({t, L.OriginCol + 2, b, L.OriginCol + 78}, C.NormalAttr,
                {.title = "'" + RTrim(TeamInfo.TeamName[team]) + " Bench",
                 .caption = "Dbl-click (or Enter) selection or ESC",
                 .shadow = true,
                 .buttons = BoxButtons::CloseAndMenu});
        // Scroll marks appear on the right border when the list has more players than rows. With t
        // 11 and b 23, 12 players do not fit in 10 rows, and the marks go on rows 16 to 19.
        if (b - t - 2 < n) {
            const int32_t r0 = IntDiv(t + b, 2) - 1;
            const auto& cfg = ConfigSettings;
            PrintAt(r0, L.OriginCol + 78, Chr(193), C.NormalAttr);
            PrintAt(r0 + 1, L.OriginCol + 78, cfg.GlyphUp, C.NormalAttr);
            PrintAt(r0 + 2, L.OriginCol + 78, cfg.GlyphDown, C.NormalAttr);
            PrintAt(r0 + 3, L.OriginCol + 78, Chr(194), C.NormalAttr);
        }
        PrintAt(t + 1, L.OriginCol + 3, header, C.NormalAttr);
        PickerChoice choice;
        PickFrPL(lines, n,
                 {.rowsPerColumn = b - t - 2,
                  .columns = 1,
                  .itemWidth = 74,
                  .box = {t + 1, L.OriginCol + 2, b, L.OriginCol + 78},
                  .normalAttr = C.DimAttr,
                  .selectAttr = C.InputAttr},
                 choice, keep);
        const int32_t index = choice.index;
        keep = true;
        // substitute may still hold a player refused on an earlier pass, so both callers set it to
        // 0 when this returns false.
        if (index < 1 || index > n) return false;
        substitute = lines[index].Tag;
        // A refusal shows its message on the box's last row and goes round the loop again, so one
        // wrong pick does not end the dialog.
        if (Roster.OutOfGame(substitute, team)) {
            Popup(b, refusalCol,
                  runner ? " You've already used that guy! Try again. "
                         : " Player has already hit the showers! Try again. ");
            continue;
        }
        if (PitchedInGame(Roster.PlayerName(substitute, team), team)) {
            Popup(b, refusalCol, " Already used as a pitcher! Try again. ");
            continue;
        }
        return true;
    }
}

// The runner a human manager runs for: his batting slot, 0 for none.
int32_t ChooseRunner(DialogScreen& screen) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    const auto& g = GameState;
    const int32_t bases[3] = {g.RunnerOnFirst, g.RunnerOnSecond, g.RunnerOnThird};
    const int32_t on = (bases[0] != 0) + (bases[1] != 0) + (bases[2] != 0);
    if (on == 0) {
        Popup(L.OriginRow + 18, L.OriginCol + 27, " There are no baserunners! ");
        return 0;
    }
    // With one man on base there is nothing to ask. The bases hold batting slots, so the value can
    // go straight on to Substitute.
    if (on == 1) return bases[0] != 0 ? bases[0] : bases[1] != 0 ? bases[1] : bases[2];

    screen.OpenHole(kHitterHole, L.OriginRow + 2, L.OriginCol + 8, L.OriginRow + 9, L.OriginCol + 74);
    DrawBox({L.OriginRow + 2, L.OriginCol + 8, L.OriginRow + 8, L.OriginCol + 72}, C.NormalAttr);
    PrintAt(L.OriginRow + 3, L.OriginCol + 27, "The Baserunners are:", C.NormalAttr);
    const char* labels[3] = {"1) First Base  - ", "2) Second Base - ", "3) Third Base  - "};
    // First base has its own row even when empty; the others follow on.
    int32_t row = L.OriginRow + 4;
    // Runners on second and third appear 5 and 6 rows below the origin; runners on first and third
    // appear 4 and 5 rows below it.
    for (int32_t i = 0; i < 3; ++i) {
        if (bases[i] != 0) {
            PrintAt(row, L.OriginCol + 27, labels[i] + LastName(Roster.PlayerName(bases[i], g.it)), C.NormalAttr);
            ++row;
        } else if (i == 0) {
            ++row;
        }
    }
    const int32_t fieldRow = L.OriginRow + 7, fieldCol = L.OriginCol + 67;
    for (;;) {
        PrintAt(L.OriginRow + 7, L.OriginCol + 10,
                "Indicate by base number who you are running for [1 2 3]: ", C.NormalAttr);
        const EditFieldResult edit = EditField({.keys = {.cancel = KeyEsc},
                                                .fg = C.InputFg,
                                                .bg = C.InputBg,
                                                .at = {fieldRow, fieldCol, 1},
                                                .type = "NE",
                                                .max = 3});
        const std::string& text = edit.text;
        const int32_t mouseX = edit.mouseX, mouseY = edit.mouseY;
        int32_t answer = 0;
        // A click is read as the character under the pointer, so clicking a 2 on the screen
        // answers 2. A click on anything but 1, 2 or 3 leaves the answer at 0.
        if (mouseX > 0 && mouseY > 0) {
            const int32_t c = ScreenChar(mouseY, mouseX);
            if (c >= '1' && c <= '3') {
                answer = c - '0';
                PrintAt(fieldRow, fieldCol, Chr(c), C.InputAttr);
            }
        } else if (text != "\x1b") {
            answer = ValInt(text);
        }
        // Esc and numbers outside 1 to 3 give up the move, which PinchR sees as runner 0. An empty
        // base only beeps and asks again.
        if (answer < 1 || answer > 3) return 0;
        if (bases[answer - 1] != 0) return bases[answer - 1];
        Beep();
    }
}

// Puts substitute (a bench slot) in for batting slot s of the team at bat.
// False, with substitute 0, when it cannot be made: the pitcher's slot with
// no reliever left to take over on the mound.
bool Substitute(int32_t& substitute, int32_t s, bool runner, bool human, int32_t refusalRow, int32_t refusalCol) {
    const int32_t team = GameState.it;
    auto& r = Roster;
    // Read before the switch, because slot s holds another player afterwards. Writing q back below
    // gives the newcomer the fielding position of the man he replaces.
    const int32_t q = r.LineupPosition(s, team);
    if (q == 1) {
        int32_t count = 0, last = 0;
        // A human manager may call on a tired arm; the computer does not.
        CountRelievers(team, count, last, human ? false : ConfigSettings.DaysOffRule);
        // Tested before anything is logged or switched, so a refusal leaves the lineup as it was.
        if (count == 0) {
            if (human) Popup(refusalRow, refusalCol, " You don't have any pitchers left! ");
            substitute = 0;
            return false;
        }
    }
    // Must come before PlayerSwitch: SlotPlayerNo still gives the man leaving here, while the same
    // call further down gives the newcomer.
    LogPlay(team, r.SlotPlayerNo(s, team), "9", runner ? "(for PR)" : "(for PH)");
    PlayerSwitch(substitute, s, team);
    r.LineupPosition(s, team) = q;
    // After the switch the bench slot holds the man replaced. Marking it keeps ChooseFromBench
    // from bringing him back.
    r.OutOfGame(substitute, team) = true;
    // The pitcher also has a slot on the staff, so he is marked out there as well as on the bench.
    if (q == 1) r.OutOfGame(TeamState.TeamCurrentPitcher[team], team) = true;
    AppendSlotHistory(s, team, r.SlotPlayerNo(s, team));
    if (runner) LogPlay(team, r.SlotPlayerNo(s, team), "7", "");
    return true;
}

// Staff slots and batting slots outside the lineup are turned down, so a 0 in either argument
// means no move. With LastPitcherSlot 20, slot 20 fails and 21 passes.
bool ComputerSubstitute(int32_t substitute, int32_t s) {
    const int32_t team = GameState.it;
    return substitute > TeamInfo.LastPitcherSlot[team] && substitute <= RosterSlots && s >= 1 && s <= LineupSlots;
}

}  // namespace

// Writes fixed columns into a line of blanks, so a short or missing value does not shift the
// columns after it.
std::string BenchLine(int32_t slot, int32_t team) {
    const auto& r = Roster;
    std::string line = Spaces(kBenchLineWidth);
    // The x marks players by the same two tests for which ChooseFromBench refuses a pick.
    if (r.OutOfGame(slot, team) || PitchedInGame(r.PlayerName(slot, team), team)) Put(line, 1, "x");
    Put(line, 3, LeftJustify(r.PlayerName(slot, team), 16));
    const int32_t pos = r.LineupPosition(slot, team);
    const auto& abbrev = StartupTables.PositionAbbrev;
    Put(line, 20, LeftJustify(abbrev.InRange(pos) ? abbrev[pos] : "", 2));
    Put(line, 23, FormatInt(r.SeasonAtBats(slot, team), "###"));
    Put(line, 27, FormatInt(r.SeasonHits(slot, team), "###"));
    Put(line, 31, FormatInt(r.SeasonDoubles(slot, team), "###"));
    Put(line, 35, FormatInt(r.SeasonTriples(slot, team), "##"));
    Put(line, 38, FormatInt(r.SeasonHomeRuns(slot, team), "###"));
    Put(line, 42, FormatInt(r.SeasonRBI(slot, team), "###"));
    Put(line, 46, FormatInt(r.SeasonWalks(slot, team), "###"));
    Put(line, 50, FormatInt(r.SeasonStrikeouts(slot, team), "###"));
    const char hand = r.BatsThrows(slot, team);
    // A hand that was never set is a zero byte, which is shown as a blank.
    Put(line, 54, std::string(1, hand == '\0' ? ' ' : hand));
    Put(line, 56, FormatInt(r.Speed(slot, team), "##"));
    Put(line, 59, FormatInt(r.SeasonSteals(slot, team), "###"));
    Put(line, 63, FormatInt(r.SeasonCaughtStealing(slot, team), "##"));
    Put(line, 66, FormatInt(r.DefenseRating(slot, team), "###"));
    const int32_t ab = r.SeasonAtBats(slot, team);
    // A player without at-bats shows an average of zero instead of dividing by zero; 45 hits in
    // 180 at-bats give .250.
    const float avg = ab > 0 ? static_cast<float>(r.SeasonHits(slot, team)) / static_cast<float>(ab) : 0.0f;
    Put(line, 70, FormatNumber(avg, ".###"));
    return line;
}

void PinchH(int32_t& substitute) {
    try {
        const auto& L = ScreenLayout;
        const int32_t team = GameState.it;
        const int32_t s = GameState.BattingSlot;
        if (TeamState.ComputerManages[team]) {
            if (!ComputerSubstitute(substitute, s)) {
                substitute = 0;
                return;
            }
            // The result can be ignored, since Substitute itself sets substitute to 0 when it
            // refuses.
            Substitute(substitute, s, false, false, 0, 0);
            return;
        }
        // Built only after the computer's branch has returned, so a computer move never pushes a
        // screen.
        DialogScreen screen;
        int32_t bottom = 0;
        if (!ChooseFromBench(screen, false, substitute, bottom)) {
            substitute = 0;
            return;
        }
        Substitute(substitute, s, false, true, bottom, L.OriginCol + 23);
    } catch (const RunTimeError& e) {
        ReportTrappedError("ERROR: PinchH ", e);
    }
}

void PinchR(int32_t& substitute, int32_t& runner) {
    try {
        const auto& L = ScreenLayout;
        const int32_t team = GameState.it;
        if (TeamState.ComputerManages[team]) {
            // Here runner is the computer's input; on the human path below it is overwritten by
            // the answer to the base question.
            if (!ComputerSubstitute(substitute, runner)) {
                substitute = 0;
                return;
            }
            Substitute(substitute, runner, true, false, 0, 0);
            return;
        }
        DialogScreen screen;
        runner = ChooseRunner(screen);
        if (runner == 0) {
            substitute = 0;
            return;
        }
        int32_t bottom = 0;
        if (!ChooseFromBench(screen, true, substitute, bottom)) {
            substitute = 0;
            return;
        }
        Substitute(substitute, runner, true, true, L.OriginRow + 18, L.OriginCol + 20);
    } catch (const RunTimeError& e) {
        ReportTrappedError("ERROR: PinchR ", e);
    }
}

}  // namespace bb
