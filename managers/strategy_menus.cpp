/*
 * Lets a human manager call strategy moves, either from a pop-up menu or on a panel with On and
 * Off marks that stays on the screen. Both turn an item number into one of the shared
 * StrategyFlags. For the panel, DrawStrategyPanel paints the rows, the cursor functions move a
 * position kept per side in StrategyFlags, and the toggle functions act on the item under it.
 * Whether an item means an offensive or a defensive move is looked up from the batting team at
 * each menu, cursor or toggle call.
 */
#include "managers/strategy_menus.h"

#include <array>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/list_picker.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kMenuWidth = 27;
// Items of the menus; a panel's item k is the menu's item k - 1 (EXIT comes first).
constexpr int32_t kMenuBullpen = 5, kMenuSeparator = 6;
constexpr int32_t kPanelBullpen = kMenuBullpen + 1, kPanelSeparator = kMenuSeparator + 1;
constexpr int32_t kBullpenOffAttr = 16;  // black on blue: not offered without the warm-up rule
constexpr char kCursorMark = static_cast<char>(175);

// The values are the team numbers, which lets TeamOf convert by a plain cast.
enum class Side { Visitor = 1, Home = 2 };

int32_t TeamOf(Side side) { return static_cast<int32_t>(side); }
// The side bats: its menu and panel offer the offence's moves.
bool Offence(Side side) { return GameState.it == TeamOf(side); }

// The lineup flags belong to the home and visiting teams, not to the viewer. "View Opponent"
// chosen by the home side therefore sets the visitors' flag, the same one the visitors set with
// their own "View Lineup".
bool& OwnLineup(Side side) {
    return side == Side::Home ? StrategyFlags.ViewHomeLineupCalled : StrategyFlags.ViewVisitorLineupCalled;
}
bool& OtherLineup(Side side) {
    return side == Side::Home ? StrategyFlags.ViewVisitorLineupCalled : StrategyFlags.ViewHomeLineupCalled;
}

// The flag an item of the menus sets; nullptr for the separator and past the end.
bool* MenuFlag(Side side, bool offence, int32_t item) {
    StrategyFlagsRecord& s = StrategyFlags;
    if (offence) {
        switch (item) {
            case 1: return &s.PinchHitCalled;
            case 2: return &s.PinchRunCalled;
            case 3: return &OwnLineup(side);
            case 4: return &OtherLineup(side);
            case 5: return &s.CallBullpenCalled;
            case 7: return &s.StealCalled;
            case 8: return &s.BuntCalled;
            case 9: return &s.HitAndRunCalled;
            default: return nullptr;
        }
    }
    switch (item) {
        case 1: return &s.VisitMoundCalled;
        case 2: return &s.SubstitutionCalled;
        case 3: return &s.SwapPositionsCalled;
        case 4: return &OwnLineup(side);
        case 5: return &OtherLineup(side);
        case 7: return &s.IntentionalWalkCalled;
        case 8: return &s.InfieldInCalled;
        case 9: return &s.PitchOutCalled;
        case 10: return &s.PitchAroundCalled;
        default: return nullptr;
    }
}

bool* PanelFlag(Side side, bool offence, int32_t item) {
    // EXIT has no counterpart in the menu: it marks the side's panel as done. Everything after it
    // is shifted by one, so panel item 8 is menu item 7.
    if (item == 1) return side == Side::Home ? &StrategyFlags.HomePanelDone : &StrategyFlags.VisitorPanelDone;
    return MenuFlag(side, offence, item - 1);
}

// The empty text holds the separator's place and is replaced by a drawn line. The offence has one
// item fewer, and the closing nullptr gives both tables the same type so that one reference can
// bind to either. Loops must stop at the item count, since a std::string cannot be built from
// nullptr.
const std::array<const char*, 10> kOffenceMenu = {" Pinch Hit                 ", " Pinch Run                 ",
                                                  " View Lineup               ", " View Opponent             ",
                                                  " Call Bullpen              ", "",
                                                  " Steal                     ", " Bunt/Squeeze              ",
                                                  " Hit and Run               ", nullptr};
const std::array<const char*, 10> kDefenceMenu = {" Visit Mound               ", " Player Substitution       ",
                                                  " Swap Positions            ", " View Line-up              ",
                                                  " View Opponent             ", "",
                                                  " Intentional Walk          ", " Infield Tight             ",
                                                  " Pitch-Out                 ", " Pitch-Around              "};

const std::array<const char*, 11> kOffencePanel = {"     EXIT             ",
                                                   "     Pinch Hit        ",
                                                   "     Pinch Run        ",
                                                   "     View Line-up     ",
                                                   "     View Opponent    ",
                                                   "     Call Bullpen     ",
                                                   "",
                                                   "     Steal            ",
                                                   "     Bunt/Squeeze     ",
                                                   "     Hit & Run        ",
                                                   nullptr};
const std::array<const char*, 11> kDefencePanel = {"     EXIT             ",
                                                   "     Visit Mound      ",
                                                   "     Substitute       ",
                                                   "     Swap Positions   ",
                                                   "     View Line-up     ",
                                                   "     View Opponent    ",
                                                   "",
                                                   "     Intent. Walk     ",
                                                   "     Infield In       ",
                                                   "     Pitch-Out        ",
                                                   "     Pitch-Around     "};

// Shows the menu of one side and returns the picked index in item, after setting the flag that
// belongs to it.
void StrategyMenu(Side side, int32_t& item) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const bool offence = Offence(side);
    const int32_t count = offence ? 9 : 10;
    const int32_t left = L.OriginCol + (side == Side::Home ? 42 : 8);
    // The box has count + 2 rows, one for each item and two for the border. The visitors' box
    // covers columns 8 to 38 from the origin and the home side's 42 to 72, so they don't overlap.
    const CellRect box{L.OriginRow + 10, left, L.OriginRow + 11 + count, left + 30};
    DrawBox(box, ColorSet.NormalAttr, {.title = RTrim(TeamInfo.TeamName[TeamOf(side)])});

    ListLines lines(count);
    const auto& texts = offence ? kOffenceMenu : kDefenceMenu;
    for (int32_t i = 1; i <= count; ++i) {
        std::string text = i == kMenuSeparator ? std::string(kMenuWidth, Chr(196)[0]) : texts[i - 1];
        if (offence && i == kMenuBullpen && !ConfigSettings.WarmupRule) text = "%" + text;
        lines[i] = text;
    }
    PickerChoice choice;
    ListPicker(lines, count,
               {.rowsPerColumn = count,
                .columns = 1,
                .itemWidth = kMenuWidth,
                .box = box,
                .normalAttr = ColorSet.DimAttr,
                .selectAttr = ColorSet.InputAttr},
               choice);
    // The menu can switch a flag on but not off again. An index without a flag, such as the
    // separator's, is still passed back to the caller.
    item = choice.index;
    // "Call Bullpen" sets its flag even when shown as not offered.
    if (bool* flag = MenuFlag(side, offence, item)) *flag = TrueValue;
}

int32_t& Cursor(Side side) {
    return side == Side::Home ? StrategyFlags.HomePanelCursor : StrategyFlags.VisitorPanelCursor;
}

// row is the line just above item 1, so item c is at row + c. The old mark is erased before c
// changes, because its position is worked out from c. A direction other than "U" or "D" just
// redraws the mark.
void MoveCursor(Side side, std::string_view direction, int32_t row, int32_t col) {
    const int32_t attr = ColorSet.NormalAttr;
    const bool offence = Offence(side);
    const bool warmUp = ConfigSettings.WarmupRule;
    int32_t& c = Cursor(side);
    PrintAt(row + c, col, " ", attr);
    // The order of the two skips matters and is reversed for "D". Going up from 8 without the
    // warm-up rule, 7 is the separator and becomes 6, then 6 is the bullpen and becomes 5. Going
    // down from 5, 6 becomes 7 and then 7 becomes 8. With the tests swapped the cursor would stop
    // on a row it should pass.
    if (direction == "U") {
        if (c > 1) --c;
        if (c == kPanelSeparator) c = kPanelSeparator - 1;
        if (offence && !warmUp && c == kPanelBullpen) c = kPanelBullpen - 1;
    } else if (direction == "D") {
        if (c < (offence ? 10 : 11)) ++c;
        if (offence && !warmUp && c == kPanelBullpen) c = kPanelBullpen + 1;
        if (c == kPanelSeparator) c = kPanelSeparator + 1;
    }
    PrintAt(row + c, col, std::string(1, kCursorMark), attr);
}

// Sets the item under the side's cursor to on for "T" and to off for any other state. Unlike the
// menu it can therefore take a call back.
void Toggle(Side side, std::string_view state, bool showMark) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const int32_t attr = ColorSet.NormalAttr;
    const bool on = state == "T";
    const int32_t c = Cursor(side);
    // Agrees with the rows of DrawStrategyPanel when the panel's frame starts at OriginRow + 10; a
    // change of one position needs the other.
    const int32_t row = L.OriginRow + 11 + c;
    const int32_t onCol = L.OriginCol + (side == Side::Home ? 47 : 16);
    const int32_t offCol = L.OriginCol + (side == Side::Home ? 65 : 34);
    if (showMark) {
        PrintAt(row, onCol, on ? "x" : " ", attr);
        PrintAt(row, offCol, on ? " " : "x", attr);
    } else {
        // The other player sees that something was set, never what.
        for (int32_t i = 0; i < 3; ++i) {
            PrintAt(row, onCol, "*", attr);
            PrintAt(row, offCol, "*", attr);
            plat::SleepMs(40);
            PrintAt(row, onCol, " ", attr);
            PrintAt(row, offCol, " ", attr);
            plat::SleepMs(40);
        }
    }
    const bool offence = Offence(side);
    // This row is "View Opponent" on defence, where the cursor may rest on it. If it is still
    // there when the side bats, the bullpen flag is left unchanged without the warm-up rule.
    if (offence && c == kPanelBullpen && !ConfigSettings.WarmupRule) return;
    if (bool* flag = PanelFlag(side, offence, c)) *flag = on;
}

}  // namespace

void VisitorStrategyMenu(int32_t& item) { StrategyMenu(Side::Visitor, item); }
void HomeStrategyMenu(int32_t& item) { StrategyMenu(Side::Home, item); }

// kind 1 draws the offence's items, any other value the defence's. It has to agree with the team
// at bat, because the cursor and toggle functions go by GameState and would otherwise act on items
// other than those shown.
void DrawStrategyPanel(const CellRect& frame, int32_t kind) {
    const int32_t attr = ColorSet.NormalAttr;
    plat::Con().SetTextAttr(static_cast<uint8_t>(attr));
    const bool offence = kind == 1;
    const int32_t col = frame.left + 1;
    PrintAt(frame.top + 1, col, "  On               Off", attr);
    const int32_t count = offence ? 10 : 11;
    const auto& texts = offence ? kOffencePanel : kDefencePanel;
    for (int32_t k = 1; k <= count; ++k) {
        const std::string text = k == kPanelSeparator ? std::string(20, Chr(196)[0]) : texts[k - 1];
        const bool notOffered = offence && k == kPanelBullpen && !ConfigSettings.WarmupRule;
        // Item k goes k rows below the "On / Off" line, so the row passed to the cursor functions
        // for this panel is frame.top + 1.
        PrintAt(frame.top + 1 + k, col, text, notOffered ? kBullpenOffAttr : attr);
    }
}

void MoveVisitorMenuCursor(std::string_view direction, int32_t row, int32_t col) {
    MoveCursor(Side::Visitor, direction, row, col);
}
void MoveHomeMenuCursor(std::string_view direction, int32_t row, int32_t col) {
    MoveCursor(Side::Home, direction, row, col);
}

void ToggleVisitorStrategyItem(std::string_view state, bool showMark) { Toggle(Side::Visitor, state, showMark); }
void ToggleHomeStrategyItem(std::string_view state, bool showMark) { Toggle(Side::Home, state, showMark); }

}  // namespace bb
