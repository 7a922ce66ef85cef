/*
 * Fills the shared colour set, finds the origin of the centred 80 by 25 area and draws the menu
 * bar on the console's bottom row. DrawMenuBar takes its colours from ColorSet, so SetFixedColors
 * has to run before it for the bar to show them.
 */
#include "screen/layout.h"

#include "platform/console.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr const char* kVersionText = " KVR v4.9.4";

// A cell attribute is the foreground plus 16 times the background.
void HotCell(int32_t row, int32_t col) { HighlightCells(row, col, 1, ColorSet.HotKeyFg + 16 * ColorSet.HotKeyBg); }

}  // namespace

// A number outside 1 to 6 keeps the current field colours, but the attributes are still worked out
// from them. Scheme 4 gives foreground 14 on background 3.
void SetColorScheme(int32_t n) {
    // Field foreground and background of schemes 1 to 6.
    static constexpr int32_t kFg[7] = {0, 14, 15, 0, 14, 15, 0};
    static constexpr int32_t kBg[7] = {0, 2, 2, 2, 3, 3, 3};
    auto& cs = ColorSet;
    if (n >= 1 && n <= 6) {
        cs.FieldFg = kFg[n];
        cs.FieldBg = kBg[n];
    }
    cs.FieldAttr = ColorAttr(cs.FieldFg, cs.FieldBg);
    cs.FieldDarkFg = 0;
    cs.FieldDarkBg = cs.FieldBg;
    cs.FieldDarkAttr = ColorAttr(0, cs.FieldBg);
}

// The attributes repeat the colour pairs as literals, so a changed pair such as DimFg and DimBg
// needs the same change in its attribute.
void SetFixedColors() {
    auto& cs = ColorSet;
    cs.NormalFg = 15, cs.NormalBg = 1;
    cs.InputFg = 0, cs.InputBg = 7;
    cs.PanelFg = 15, cs.PanelBg = 6;
    cs.HotKeyFg = 14, cs.HotKeyBg = 0;
    cs.StatusFg = 15, cs.StatusBg = 0;
    cs.TickerFg = 7, cs.TickerBg = 0;
    cs.DimFg = 7, cs.DimBg = 1;
    cs.NormalAttr = ColorAttr(15, 1);
    cs.InputAttr = ColorAttr(0, 7);
    cs.PanelAttr = ColorAttr(15, 6);
    cs.HotKeyAttr = ColorAttr(14, 0);
    cs.ReverseAttr = ColorAttr(0, 7);
    cs.PromptAttr = ColorAttr(15, 4);
    cs.StatusAttr = ColorAttr(15, 0);
    cs.TickerAttr = ColorAttr(7, 0);
    cs.AccentAttr = ColorAttr(3, 0);
    cs.DimAttr = ColorAttr(7, 1);
    cs.HiddenAttr = ColorAttr(0, 1);
}

void DrawMenuBar(int32_t postGame) {
    const int32_t row = ScreenLayout.ConsoleRows;
    const auto& cs = ColorSet;
    PrintAt(row, 1, Spaces(ScreenLayout.ConsoleCols), cs.TickerAttr);
    // The eleven characters end one cell before the last column: 69 to 79 on an 80-column console.
    PrintAt(row, ScreenLayout.ConsoleCols - 11, kVersionText, cs.StatusAttr);
    const std::string& mode = ScreenLayout.ModeLetter;
    std::string modeWord;
    if (mode == "M")
        modeWord = "Manual  ";
    else if (mode == "S")
        modeWord = "Schedule";
    else if (mode == "E")
        modeWord = "Series  ";
    else if (mode == "T")
        modeWord = "Two-Team";
    // Each word is padded to eight characters, and an unknown mode letter leaves the place blank.
    if (!modeWord.empty()) PrintAt(row, 59, modeWord, cs.TickerAttr);

    if (postGame > 0) {
        PrintAt(row, 1, " New  Box  Card  Results  Stats  Doc  Quit ", cs.TickerAttr);
        // These columns are the first letters of the words above; a changed text needs new
        // numbers.
        for (int32_t col : {2, 7, 12, 18, 27, 34, 39}) HotCell(row, col);
    } else if (TeamState.ComputerManages[1] && TeamState.ComputerManages[2]) {
        // The gaps are left for the hot letters printed next, so texts and columns must change
        // together.
        PrintAt(row, 1, "  ptions   ox   ard   esults ", cs.TickerAttr);
        PrintAt(row, 2, "O", cs.HotKeyAttr);
        PrintAt(row, 11, "B", cs.HotKeyAttr);
        PrintAt(row, 16, "C", cs.HotKeyAttr);
        PrintAt(row, 22, "R", cs.HotKeyAttr);
        if (GameState.PlayDelay == 0) {
            PrintAt(row, 31, " oggle Display   uit ", cs.TickerAttr);
            PrintAt(row, 31, "T", cs.HotKeyAttr);
            PrintAt(row, 47, "Q", cs.HotKeyAttr);
        } else {
            PrintAt(row, 31, " uit ", cs.TickerAttr);
            PrintAt(row, 31, "Q", cs.HotKeyAttr);
        }
    } else {
        const bool visitorHuman = !TeamState.ComputerManages[1];
        const bool homeHuman = !TeamState.ComputerManages[2];
        std::string bar = ConfigSettings.GlyphEnter + "  Options  Box  Card  Doc  ";
        if (ScreenLayout.StrategyVisible) {
            if (visitorHuman) bar += "Visitor  ";
            if (homeHuman) bar += "Home  ";
        } else {
            if (visitorHuman) bar += "S=Visi  ";
            if (homeHuman) bar += "5=Home  ";
        }
        bar += "Quit ";
        PrintAt(row, 1, bar, cs.TickerAttr);
        const auto len = static_cast<int32_t>(bar.size());
        HighlightCells(row, 2, 3, cs.HotKeyFg + 16 * cs.HotKeyBg);
        // The columns fit a GlyphEnter of four characters: Options then starts at 7 and the first
        // team entry at 32.
        for (int32_t col : {7, 16, 21, 27, 32}) HotCell(row, col);
        if (len > 36) HotCell(row, len - 4);
        // With that glyph, lengths 51 and 52 occur only when both teams have human managers: 31 +
        // 9 + 6 + 5 for the long names and 31 + 8 + 8 + 5 for the short ones. The second team's
        // entry then starts at column 41 or 40.
        if (len == 51) HotCell(row, 41);
        if (len == 52) HotCell(row, 40);
    }
    plat::Con().SetCursor(1, 1);
    plat::Con().SetCursorVisible(false);
}

// The four parts match anywhere in the name and in any case, while the last two count only at
// characters 5 to 8.
bool IsCanadianTeam(std::string_view teamName) {
    const std::string name = UCase(teamName);
    for (const char* part : {"JAYS", "EXPOS", "TORON", "MONT"})
        if (InStr(name, part) > 0) return true;
    const std::string middle = Mid(name, 5, 4);
    return middle == "ATOR" || middle == "NMON";
}

// The origin is an offset to which 1-based positions are added: 25 by 80 gives 0 and 0, 50 by 120
// gives 13 and 20. It must be worked out again whenever the console size changes.
void ComputeOrigin() {
    auto& sl = ScreenLayout;
    sl.CenterRow = IntDiv(sl.ConsoleRows, 2);
    sl.CenterCol = IntDiv(sl.ConsoleCols, 2);
    sl.OriginRow = sl.CenterRow - 12;
    sl.OriginCol = sl.CenterCol - 40;
}

}  // namespace bb
