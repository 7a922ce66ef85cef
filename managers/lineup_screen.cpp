/*
 * Shows the batting order above a scrolling bench and lets the manager swap players or, before the
 * game, have a new line-up made. LineUp loops over drawing, reading a key and acting on it; a swap
 * passes through SwapForm for the numbers, SwapRefusal for the rules and Swap for the change
 * itself. During the game a substitution is final: the man taken out cannot return, and the log
 * and the slot history are kept in step. Without a designated hitter it may lead on to a double
 * switch.
 */
#include "managers/lineup_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/game_counters.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "managers/auto_lineup.h"
#include "managers/lineup_rules.h"
#include "managers/roster_view.h"
#include "records/season_to_date.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/forms.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The swap box opens its text hole while the line-up's is still open, so the two numbers must
// differ.
constexpr int32_t kLineupHole = 30, kSwapHole = 32;
constexpr char kLine = static_cast<char>(196);

// The first batting slot of the pitcher, 0 when none.
int32_t PitcherBattingSlot(int32_t team) {
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (Roster.LineupPosition(s, team) == 1) return s;
    return 0;
}

struct LineupFrame {
    CellRect box;
    bool shadow = false;
};

// Centres a box of 25 rows by 80 columns. On a 25 by 80 console it runs from 1,1 to 25,80 and
// fills the screen; with 50 rows the top is 13 and the bottom 37. The shadow is drawn only when
// the console has room to spare both ways.
LineupFrame Frame() {
    const auto& L = ScreenLayout;
    const int32_t top = IntDiv(L.ConsoleRows - 23, 2), left = IntDiv(L.ConsoleCols - 78, 2);
    return {{top, left, top + 24, left + 79}, L.ConsoleRows > 25 && L.ConsoleCols > 81};
}

// The text hole over the line-up screen closes on every way out.
struct LineupHole {
    LineupHole(const CellRect& b) {
        if (ScreenLayout.GraphicsWindow) OpenTextHole(kLineupHole, b.top, b.left, b.bottom + 1, b.right + 2);
    }
    ~LineupHole() {
        if (ScreenLayout.GraphicsWindow) CloseTextHole(kLineupHole);
    }
    LineupHole(const LineupHole&) = delete;
    LineupHole& operator=(const LineupHole&) = delete;
};

// Draws only the parts that stay the same from round to round. LineUp calls it again after the
// swap form, while DrawRound fills the inside each time.
void DrawFrame(int32_t team, const LineupFrame& f) {
    const auto& C = ColorSet;
    const auto& G = ConfigSettings;
    const CellRect& b = f.box;
    const std::string title = "Lineup for '" + RTrim(TeamInfo.TeamName[team]);
    const std::string caption = G.GlyphLeftRight + ":SCROLL  [S]wap  [M]ore Lineups  ESC:Continue";
    DrawBox(b, C.NormalAttr, {.title = title, .caption = caption, .shadow = f.shadow});
    PrintAt(b.bottom - 4, b.left, Chr(195) + Repeat(b.Cols() - 2, kLine) + Chr(180), C.NormalAttr);
    PrintAt(b.bottom - 4, b.left + 36, Chr(180) + " " + G.GlyphLeft + " " + G.GlyphRight + " " + Chr(195),
            C.NormalAttr);
    const int32_t r = ScreenLayout.CenterRow + 3;
    PrintAt(r, b.right, Chr(193), C.NormalAttr);
    PrintAt(r + 1, b.right, G.GlyphUp, C.NormalAttr);
    PrintAt(r + 2, b.right, G.GlyphDown, C.NormalAttr);
    PrintAt(r + 3, b.right, Chr(194), C.NormalAttr);
}

// The other team's current pitcher with his season and season-to-date lines.
void OpposingPitcherPanel(int32_t team, const CellRect& b) {
    const auto& C = ColorSet;
    const int32_t other = 3 - team;
    const int32_t p = TeamState.TeamCurrentPitcher[other];
    // The slot is checked against the roster's range first, so the name is looked up only for a
    // valid slot.
    const bool known = p >= 1 && p <= RosterSlots && IsSet(Roster.PlayerName(p, other));
    DrawBox({b.bottom - 3, b.left + 1, b.bottom - 1, b.right - 1}, C.NormalAttr,
            {.title = known ? "Opposing Pitcher                     W  L   ERA    SIM:  W   L   ERA"
                            : "Opposing Pitcher not determined"});
    if (!known) return;
    const auto& r = Roster;
    std::string line = Spaces(69);
    PutText(line, 1, LeftJustify(RTrim(TeamInfo.TeamName[other]), 12));
    PutText(line, 14, LeftJustify(FullName(r.PlayerName(p, other)), 20));
    PutText(line, 35, std::string(1, r.BatsThrows(p, other) == '\0' ? ' ' : r.BatsThrows(p, other)));
    // For a pitcher the fields of a batter's figures hold other things: the defense rating prints
    // under W, the steals under L, and the runs batted in, divided by 100, under ERA, so 345 shows
    // as 3.45.
    PutText(line, 37, FormatInt(r.DefenseRating(p, other), "##"));
    PutText(line, 40, FormatInt(r.SeasonSteals(p, other), "##"));
    PutText(line, 43, FormatNumber(static_cast<float>(r.SeasonRBI(p, other)) / 100.0f, "#0.##"));
    // Rest days are shown only when a statistics file is named and the days-off rule is on, and
    // then only while some are still owed.
    if (IsSet(RunOptions.StatFile) && ConfigSettings.DaysOffRule) {
        const int32_t rest = PitcherRestDays(p, other);
        if (rest > 0) PutText(line, 53, FormatInt(rest, "#"));
    }
    int32_t wins = 0, losses = 0, saves = 0;
    float era = 0;
    GetSimPitcherRecord(other, r.SlotPlayerNo(p, other), wins, losses, saves, era);
    PutText(line, 56, FormatInt(wins, "###"));
    PutText(line, 60, FormatInt(losses, "###"));
    PutText(line, 64, FormatNumber(era, "#0.##"));
    PrintAt(b.bottom - 2, b.left + 5, line, C.DimAttr);
}

void Popup(int32_t row, int32_t col, const std::string& text, int32_t seconds) {
    int32_t key = 0;
    PopupBox(row, col, text, ColorSet.PromptAttr, seconds, key);
}

// The player on the mound also bats in another place of the order.
void TwoWayWarning(int32_t team) {
    const int32_t k = PitcherBattingSlot(team);
    if (k == 0) return;
    const std::string& name = Roster.PlayerName(k, team);
    // The same man can stand in two slots, so he is recognised by name. One warning is enough,
    // hence the return at the first match. DrawRound calls this, so the warning comes back after
    // every key, scrolling included, until the order is corrected.
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        if (s == k || Roster.PlayerName(s, team) != name) continue;
        const auto& L = ScreenLayout;
        Popup(L.OriginRow + 20, L.OriginCol + 6,
              " WARNING: The current pitcher is also in the lineup! Please correct. ", 4);
        return;
    }
}

// With the box in rows 1 to 25 the bench has rows 14 to 20, seven lines. Drawing and the scroll
// limit in LineUp both take the window from here, so they agree on how many lines fit.
CellRect BenchWindow(const CellRect& b) { return {b.top + 13, b.left + 1, b.bottom - 5, b.right - 1}; }

void DrawRound(int32_t team, const LineupFrame& f, RosterViewLines& lines, int32_t& lastListed, int32_t rowOffset,
               int32_t colOffset) {
    const CellRect& b = f.box;
    // The lines are built anew each round, so a swap shows at once. lastListed comes back with
    // them and later bounds the numbers SwapRefusal accepts. The upper part takes only the column
    // offset: the batting order stays in place while the bench scrolls up and down.
    RosterView(team, 1, RosterSlots, true, lines, lastListed);
    RosterTableView upper = BattingOrderPart({b.top + 2, b.left + 1, b.top + 11, b.right - 1});
    upper.colOffset = colOffset;
    DrawRosterTable(lines, upper);
    // 35 + 7 + 36 characters make 78, the width inside the frame.
    PrintAt(b.top + 12, b.left + 1, Repeat(35, kLine) + " Bench " + Repeat(36, kLine), ColorSet.NormalAttr);
    RosterTableView lower = BenchPart(lines, BenchWindow(b));
    lower.rowOffset = rowOffset;
    lower.colOffset = colOffset;
    DrawRosterTable(lines, lower);
    OpposingPitcherPanel(team, b);
    TwoWayWarning(team);
}

// The batting order's players and positions, to tell whether a new line-up
// changed anything.
std::array<int32_t, 2 * LineupSlots> OrderNow(int32_t team) {
    std::array<int32_t, 2 * LineupSlots> v{};
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        // Slot s fills places 2s - 2 and 2s - 1: slot 1 has 0 and 1, slot 9 has 16 and 17.
        v[static_cast<size_t>(2 * s - 2)] = Roster.SlotPlayerNo(s, team);
        v[static_cast<size_t>(2 * s - 1)] = Roster.LineupPosition(s, team);
    }
    return v;
}

CellRect SwapBoxRect() {
    const auto& L = ScreenLayout;
    // SwapFields shifts its rows by the same extra line. The fields are laid out on row 23, the
    // middle of a box from 22 to 24, and leave it if only one of the two is changed.
    const int32_t extra = L.ConsoleRows > 25 ? 1 : 0;
    return {L.OriginRow + 22 + extra, L.OriginCol + 23, L.OriginRow + 24 + extra, L.OriginCol + 61};
}

// The swap box gives back what it covers, and closes its text hole, on every way out.
class SwapBox {
public:
    // saved_ is built before anything is drawn, so it holds the screen as it was. On the way out
    // the destructor's body closes the hole first, and saved_ goes after it.
    SwapBox() : saved_(SwapBoxRect()) {
        const auto& L = ScreenLayout;
        const CellRect& r = saved_.Rect();
        if (L.GraphicsWindow) OpenTextHole(kSwapHole, r.top, r.left, r.bottom, r.right);
        DrawBox(r, ColorSet.NormalAttr, {.title = "Player Numbers to Swap", .caption = "ESC:Continue F3:Cancel"});
        PrintAt(r.top + 1, L.OriginCol + 40, ConfigSettings.GlyphArrowLeft + ConfigSettings.GlyphArrowRight,
                ColorSet.NormalAttr);
    }
    ~SwapBox() {
        if (ScreenLayout.GraphicsWindow) CloseTextHole(kSwapHole);
    }
    SwapBox(const SwapBox&) = delete;
    SwapBox& operator=(const SwapBox&) = delete;
    const CellRect& Rect() const { return saved_.Rect(); }

private:
    SavedScreenRect saved_;
};

FormFields SwapFields() {
    static constexpr FormLayoutEntry kSwapForm[] = {
        {23, 36, "", 23, 37, 2, "X"},
        {23, 42, "", 23, 43, 2, "X"},
    };
    const auto& L = ScreenLayout;
    return LoadFormLayout(kSwapForm, L.OriginRow + (L.ConsoleRows > 25 ? 1 : 0), L.OriginCol);
}

// Cancelled goes back to the line-up screen with nothing done, Leave closes that screen as well,
// and Swapped goes back to it with the change made.
enum class SwapOutcome { Cancelled, Leave, Swapped };

// Why the two numbers cannot be exchanged ("" when they can): the refusal
// and its column.
std::string SwapRefusal(int32_t team, int32_t a, int32_t b, int32_t lastListed, int32_t& col) {
    const auto& r = Roster;
    const auto& L = ScreenLayout;
    const int32_t lastPitcher = TeamInfo.LastPitcherSlot[team];
    auto batting = [](int32_t x) { return x >= 1 && x <= LineupSlots; };
    // Bench numbers start after the staff, so a pitcher's own slot counts as out of range. With
    // the last pitcher at 19, the first bench number is 20. Taking the larger of the two limits
    // keeps batting slots out of the bench when the staff ends early.
    auto bench = [&](int32_t x) { return x > std::max(lastPitcher, LineupSlots) && x <= lastListed; };
    col = L.OriginCol + 15;
    if (!(batting(a) || bench(a)) || !(batting(b) || bench(b))) {
        col = L.OriginCol + 33;
        return " Out of range! ";
    }
    if (bench(a) && bench(b)) {
        col = L.OriginCol + 12;
        return " Both are on the bench: one must be in the lineup. ";
    }
    if (GameState.Inning > 0 && batting(a) && batting(b)) {
        col = L.OriginCol + 11;
        return " Can't change the batting order after the game starts! ";
    }
    // Reached only with both numbers in range, so these lookups use listed slots. It holds for
    // either number, whether in the order or on the bench.
    if (r.OutOfGame(a, team) || r.OutOfGame(b, team))
        return " You already sent that player to the showers. Try again. ";
    const int32_t s = batting(a) ? a : b, bb = batting(a) ? b : a;
    // Two batting slots, possible here only before the game, skip these checks, so the pitcher may
    // change places in the order. Only a bench player coming in for him is refused.
    if (bench(bb)) {
        if (r.LineupPosition(s, team) == 1) return " Select [Bullpen] option to change pitchers! ";
        if (PitchedInGame(r.PlayerName(bb, team), team))
            return " The bench player seems to be a used pitcher. Try again. ";
    }
    return {};
}

// Called from Swap once the newcomer stands in slot s. A yes makes him and the pitcher trade
// batting slots: with s at 7 and the pitcher at 2, the newcomer bats 2nd and the pitcher 7th.
void OfferDoubleSwitch(int32_t team, int32_t s) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    DrawBox({L.OriginRow + 12, L.OriginCol + 13, L.OriginRow + 14, L.OriginCol + 67}, C.NormalAttr);
    PrintAt(L.OriginRow + 13, L.OriginCol + 15, "Want to Double-Switch with the new pitcher? [y/N]", C.NormalAttr);
    plat::Con().SetCursor(L.OriginRow + 13, L.OriginCol + 65);
    if (YesNoPrompt(C.InputFg, C.InputBg, C.NormalFg, C.NormalBg, "N") != "Y") return;
    const int32_t p = PitcherBattingSlot(team);
    if (p == 0) {
        MessageBox("ERROR(LineUp): No Pitcher Found in Lineup|" + TeamInfo.TeamFile[team]);
        return;
    }
    // Cleared only when the switch is really made; after a no, the next substitution asks again.
    PlayState.DoubleSwitchOffer = false;
    auto& r = Roster;
    // Both player numbers are read before the players move. The entry Swap has just added to slot
    // s is dropped, as is the latest one of slot p, and each slot then gets the man who will bat
    // there. The log lines also come before PlayerSwitch, so ShortName(s) is still the newcomer.
    const int32_t newcomer = r.SlotPlayerNo(s, team), pitcher = r.SlotPlayerNo(p, team);
    DropLastSlotHistory(s, team);
    DropLastSlotHistory(p, team);
    AppendSlotHistory(s, team, pitcher);
    AppendSlotHistory(p, team, newcomer);
    LogPlay(0, 0, "X", "[DBL-SW]" + ShortName(s, team) + " bats #" + LTrim(Str(p)));
    LogPlay(0, 0, "X", "        " + ShortName(p, team) + " bats #" + LTrim(Str(s)));
    PlayerSwitch(s, p, team);
}

// Expects numbers that SwapRefusal has passed. Two batting slots arrive here only before the game,
// so that exchange needs no log line and no history.
void Swap(int32_t team, int32_t a, int32_t b) {
    auto& r = Roster;
    const bool inGame = GameState.Inning > 0;
    if (a >= 1 && a <= LineupSlots && b >= 1 && b <= LineupSlots) {
        PlayerSwitch(a, b, team);
        return;
    }
    const int32_t s = a <= LineupSlots ? a : b, bench = a <= LineupSlots ? b : a;
    // The fielder's position is kept before the players move, then given to the newcomer, who
    // takes over that place in the field. The log line also needs the old order, with the newcomer
    // still in the bench slot.
    const int32_t q = r.LineupPosition(s, team);
    if (inGame)
        LogPlay(0, 0, "X",
                "[SUB]" + ShortName(bench, team) + "(" + RTrim(StartupTables.PositionAbbrev[q]) + ") for " +
                    ShortName(s, team));
    PlayerSwitch(s, bench, team);
    r.LineupPosition(s, team) = q;
    // Before the first pitch nobody is used up: the man taken out stays available and can be
    // swapped back in.
    if (!inGame) return;
    r.OutOfGame(bench, team) = true;
    AppendSlotHistory(s, team, r.SlotPlayerNo(s, team));
    if (!GameState.DHInUse && PlayState.DoubleSwitchOffer) OfferDoubleSwitch(team, s);
}

SwapOutcome SwapForm(int32_t team, int32_t lastListed) {
    SwapBox box;
    for (;;) {
        // After a refusal the form comes back blank, for two new numbers.
        FormFields fields = SwapFields();
        int32_t key = 0;
        DataEntryForm(key, {.cancel = KeyF3, .exitB = KeyEsc, .exitC = KeyEsc}, 2, 1, fields);
        if (key == KeyF3) {
            Beep();
            return SwapOutcome::Cancelled;
        }
        const std::string first = Trim(fields[1].Value), second = Trim(fields[2].Value);
        if (first.empty() && second.empty()) return SwapOutcome::Leave;
        const int32_t a = ValInt(first), b = ValInt(second);
        // The same number twice is no error message, just a blank form again.
        if (a == b) continue;
        int32_t col = 0;
        const std::string refusal = SwapRefusal(team, a, b, lastListed, col);
        if (!refusal.empty()) {
            Popup(box.Rect().top - 1, col, refusal, 2);
            continue;
        }
        Swap(team, a, b);
        return SwapOutcome::Swapped;
    }
}

}  // namespace

// changed is cleared once at the start and then only ever set, so a swap followed by a look around
// still reports true. Leaving by ESC keeps what was done; there is no undo here.
void LineUp(int32_t team, bool& changed) {
    changed = false;
    const LineupFrame f = Frame();
    LineupHole hole(f.box);
    RosterViewLines lines;
    int32_t lastListed = 0, rowOffset = 0, colOffset = 0;
    DrawFrame(team, f);
    for (;;) {
        DrawRound(team, f, lines, lastListed, rowOffset, colOffset);
        int32_t key = 0;
        ReadScrollKey(key, rowOffset, colOffset);
        // The bench scrolls no further than its last line.
        rowOffset = std::min(rowOffset, LastRowOffset(lines, BenchPart(lines, BenchWindow(f.box))));
        if (key == KeyEsc) return;
        if (key == 'M') {
            if (GameState.Inning == 0) {
                // The order is compared before and after both calls rather than trusting moved,
                // which AutoLineup sets before AdjustBattingOrder has run. A new line-up equal to
                // the old one does not count as a change.
                const auto before = OrderNow(team);
                bool moved = false;
                AutoLineup(team, moved);
                AdjustBattingOrder(team);
                if (OrderNow(team) != before) changed = true;
            } else {
                Popup(f.box.bottom - 4, ScreenLayout.OriginCol + 10,
                      " Sorry. Can't use this feature after the game has started. ", 2);
            }
        } else if (key == 'S') {
            const SwapOutcome outcome = SwapForm(team, lastListed);
            // Both fields left blank end the whole screen, so there is nothing to draw again.
            if (outcome == SwapOutcome::Leave) return;
            if (outcome == SwapOutcome::Swapped) changed = true;
            // The double-switch question drew over the screen.
            DrawFrame(team, f);
        }
    }
}

}  // namespace bb
