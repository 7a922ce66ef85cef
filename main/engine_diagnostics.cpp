/*
 * Lays out the counters gathered by the engine as text at fixed screen positions, and works out
 * how much of a pitcher's endurance his pitch count has used up. For the tallies, TallyLines
 * builds the whole layout without drawing, SplitScreens divides it over one or two screens to suit
 * the console, and ShowTallyScreen draws each and waits for a key. Rows and columns count from 1.
 * The counters are only read here, so showing them does not change or reset them.
 */
#include "main/engine_diagnostics.h"

#include <string>
#include <vector>

#include "engine/pitcher_endurance.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

bool IsPitcherSlot(int32_t slot) { return slot >= FirstPitcherSlot && slot <= MaxPitcherSlot; }

// A count as the tally screen prints it: a leading blank for 0 and more.
std::string Count(int32_t n) { return Str(n); }

// part of whole in per cent, "###.#"; a whole of 0 shows 0.
std::string Percent(double part, double whole) {
    // The factor 100.0 makes the calculation run in double before the result is narrowed for
    // formatting.
    const double p = whole == 0 ? 0.0 : 100.0 * part / whole;
    return FormatNumber(static_cast<float>(p), "###.#");
}

// A count of 0 means that nothing was gathered yet and shows as 0, which also avoids the division.
std::string Quotient(float sum, int32_t count) { return Str(count == 0 ? 0.0f : sum / static_cast<float>(count)); }

// The first column of the next 14-column print zone after text printed at col.
int32_t NextPrintZone(int32_t col, const std::string& text) {
    const int32_t after = col + static_cast<int32_t>(text.size());
    // For "< 40%" at column 45 the text ends at 49, after is 50, and (49 / 14 + 1) * 14 + 1 gives
    // 57. Text that ends right before a zone still moves on to the following one: an after of 57
    // gives 71.
    return ((after - 1) / 14 + 1) * 14 + 1;
}

// One piece of text with the row and column of its first character, as planned for a console large
// enough for the whole layout.
struct TallyLine {
    int32_t row, col;
    std::string text;
};

// Lines keep the order in which they are put; SplitScreens relies on it when it stacks the lines
// that are too wide.
void Put(std::vector<TallyLine>& out, int32_t row, int32_t col, std::string text) {
    out.push_back(TallyLine{row, col, std::move(text)});
}

std::string WithAN(const char* label, int32_t a, int32_t n) { return label + Count(a) + " N:" + Count(n); }

// Nothing is fitted to the console height here, and a row beyond it is dealt with later by
// SplitScreens.
std::vector<TallyLine> TallyLines() {
    const EngineDiagnosticsRecord& d = EngineDiagnostics;
    const ProgramTalliesRecord& t = ProgramTallies;
    std::vector<TallyLine> out;

    // Steal attempts by their chance of success; each count at the next print zone.
    Put(out, 2, 45, "SB Attempts by Succ.Rate");
    const std::pair<const char*, int32_t> buckets[] = {
        {"< 40%", d.DiagStealUnder40}, {"40-50:", d.DiagSteal40}, {"50-60:", d.DiagSteal50}, {"60-70:", d.DiagSteal60},
        {"70-80:", d.DiagSteal70},     {"80-90:", d.DiagSteal80}, {"90-99:", d.DiagSteal90}};
    int32_t row = 3;
    for (const auto& [label, n] : buckets) {
        Put(out, row, 45, label);
        Put(out, row, NextPrintZone(45, label), Count(n));
        ++row;
    }

    // Errors and chances by position.
    Put(out, 2, 2, "Pos  ERR  Chances    %Err    %Chances");
    // The totals need a pass of their own, since each row below shows its share of them.
    int32_t errors = 0, chances = 0;
    for (int32_t i = 1; i <= 9; ++i) {
        errors += d.ErrorsByPosition[i];
        chances += d.PositionTally[i] + d.ErrorsByPosition[i] + d.ChancesByPosition[i];
    }
    for (int32_t i = 1; i <= 9; ++i) {
        const int32_t e = d.ErrorsByPosition[i];
        // Putouts, errors and assists together. The same sum is used for the total above, so the
        // shares of the nine positions add up to the whole.
        const int32_t c = d.PositionTally[i] + e + d.ChancesByPosition[i];
        Put(out, i + 2, 2, Count(i) + ":" + RightJustify(Count(e), 5) + RightJustify(Count(c), 9));
        // Both are shares of the team totals, not error rates: a position with 4 of 40 errors
        // shows 10.0, however many chances it had.
        Put(out, i + 2, 23, Percent(e, errors) + "   " + Percent(c, chances));
    }
    // "Tot:" is one character longer than a row label such as " 1:", so its first field is 4 wide
    // instead of 5 and the columns stay in line.
    Put(out, 12, 2, "Tot:" + RightJustify(Count(errors), 4) + RightJustify(Count(chances), 9));

    const std::pair<const char*, int32_t> runs[] = {{"SB:", d.DiagStolenBases},
                                                    {"CS:", d.DiagCaughtStealing},
                                                    {"Catcher Throw. Errs:", d.DiagCatcherThrowErrors},
                                                    {"DP:", d.DiagDoublePlays},
                                                    {"WP:", t.DiagWildPitches},
                                                    {"PB:", t.DiagPassedBalls},
                                                    {"PRun:", d.DiagPinchRunners},
                                                    {"Dbl-Sw:", d.DiagDoubleSwitches}};
    row = 16;
    // Eight entries fill rows 16 to 23; a ninth would reach row 24, and a tenth the lower block at
    // row 25.
    for (const auto& [label, n] : runs) Put(out, row++, 2, label + Count(n));

    Put(out, 3, 68, "SacOK:" + Count(d.DiagSacrificeOK));
    Put(out, 4, 68, "SacFail:" + Count(d.DiagSacrificeFail));
    Put(out, 5, 68, WithAN("I-Walk1(load)A:", d.DiagIWalkLoadA, d.DiagIWalkLoadN));
    Put(out, 6, 68, WithAN("I-Walk2(g2p) A:", d.DiagIWalkG2pA, d.DiagIWalkG2pN));
    Put(out, 7, 68, WithAN("I-Walk3(gen) A:", d.DiagIWalkGenA, d.DiagIWalkGenN));
    Put(out, 8, 68, "P-Hit:" + Count(d.DiagPinchHits));
    Put(out, 9, 68, "St-Att-P:" + Count(d.DiagStealAttemptsP));
    Put(out, 10, 68, "St-Suc-P:" + Count(d.DiagStealSuccessP));

    Put(out, 16, 30, "AvgTeamSpeed:" + Quotient(d.DiagSpeedSum, d.DiagSpeedCount));
    Put(out, 17, 30, "Walk Adj:   " + Count(d.DiagWalkAdj));
    Put(out, 18, 30, "No Walk Adj:" + Count(d.DiagNoWalkAdj));
    Put(out, 19, 30, "PitchOut:" + Count(d.DiagPitchOut));
    Put(out, 20, 30, "No PitchOut:" + Count(d.DiagNoPitchOut));
    Put(out, 21, 30, "Tot shutouts:" + Count(t.DiagShutouts));
    Put(out, 22, 30, "Pit-p-Game(DAT):" + Quotient(d.DiagStaffRatioSum, d.DiagStaffRatioCount));

    const std::string removal = "Start. Pit. Removal";
    // The rightmost column at which the heading still fits. It has 19 characters, so 80 columns
    // give 62, and from 83 columns on it stays at 65.
    const int32_t narrowCol = ScreenLayout.ConsoleCols - static_cast<int32_t>(removal.size()) + 1;
    Put(out, 15, narrowCol < 65 ? narrowCol : 65, removal);
    static constexpr const char* kReasons[] = {"Bombed early",   "Bombed (7+)",       "Bombed other", "Pitch Count",
                                               "C.G. Reduction", "PH - Gen Reliever", "PH - Closer",  "PH (All)"};
    for (int32_t i = 1; i <= 8; ++i) {
        // The counts are indexed from 1 and the names from 0, hence i - 1 below; row 16 holds
        // reason 1 and row 23 reason 8.
        Put(out, 15 + i, 64, Count(i) + Count(d.PitchChangeReasons[i]));
        // The names need a console of at least 100 columns; a narrower one shows only the numbers
        // and counts.
        if (ScreenLayout.ConsoleCols > 99) Put(out, 15 + i, 75, kReasons[i - 1]);
    }
    Put(out, 24, 75, "HBP:" + Count(d.DiagHitByPitch));

    Put(out, 25, 1, "Tot MatchUps:" + Count(d.DiagMatchUps));
    Put(out, 26, 1, "Pitch Arnd max exceeded:" + Count(d.DiagPitchAroundMax));
    Put(out, 27, 1, "Pitch Arnd min exceeded:" + Count(d.DiagPitchAroundMin));
    Put(out, 28, 1, "Pitch Arnd norm range:  " + Count(d.DiagPitchAroundNorm));
    Put(out, 29, 1, WithAN("Pitch Arnd (g2p) A:", d.DiagPitchAroundG2pA, d.DiagPitchAroundG2pN));
    Put(out, 30, 1, WithAN("Pitch Arnd (reg) A:", d.DiagPitchAroundRegA, d.DiagPitchAroundRegN));

    Put(out, 25, 50, "Tight:    " + Count(d.DiagTight));
    Put(out, 26, 50, "Non-Tight:" + Count(d.DiagNonTight));
    // The four match-ups make up the whole for all eight percentages below. The cast makes the sum
    // run in double from its first addition.
    const double m = static_cast<double>(d.DiagRbatRpit) + d.DiagRbatLpit + d.DiagLbatRpit + d.DiagLbatLpit;
    Put(out, 27, 50, "R bat vs R pit:" + Percent(d.DiagRbatRpit, m));
    Put(out, 28, 50, "R bat vs L pit:" + Percent(d.DiagRbatLpit, m));
    Put(out, 29, 50, "L bat vs R pit:" + Percent(d.DiagLbatRpit, m));
    Put(out, 30, 50, "L bar vs L pit:" + Percent(d.DiagLbatLpit, m));
    // Each of these lines joins two match-ups. With counts of 30, 20, 40 and 10 in the order
    // summed above, right-handed pitchers get 30 + 40, or 70.0%, and right-handed batters 30 + 20,
    // or 50.0%.
    Put(out, 31, 50, "RH Pitchers:" + Percent(d.DiagRbatRpit + d.DiagLbatRpit, m) + "%");
    Put(out, 32, 50, "LH Pitchers:" + Percent(d.DiagRbatLpit + d.DiagLbatLpit, m) + "%");
    Put(out, 33, 50, "RH Batters :" + Percent(d.DiagRbatRpit + d.DiagRbatLpit, m) + "%");
    Put(out, 34, 50, "LH Batters :" + Percent(d.DiagLbatRpit + d.DiagLbatLpit, m) + "%");

    Put(out, 31, 1, "BrkPt6 > .7:" + Count(d.DiagBreakPoint07));
    Put(out, 32, 1, "BrkPt6 > 1.0:" + Count(d.DiagBreakPoint10));
    Put(out, 33, 1, "Lost IW     :" + Count(d.DiagLostIW));
    Put(out, 34, 1, "PA Walks    :" + Count(d.DiagPAWalks));
    Put(out, 35, 1, "Last HR Ctr:" + Count(d.DiagLastHRCounter));
    return out;
}

// Must equal the lowest row used in TallyLines, at present that of "Last HR Ctr:"; a line added
// below it would not be noticed when deciding whether the console is tall enough.
constexpr int32_t kLastTallyRow = 35;
// The rows from here on form the lower block that moves to a second screen
// on a console too short for it.
constexpr int32_t kLowerBlockRow = 25;

void ClearScreen() { plat::Con().Clear(static_cast<uint8_t>(ColorSet.NormalAttr)); }

bool FitsWidth(const TallyLine& l) {
    // The last character stands at col + size - 1: a text of 24 characters at column 45 ends at
    // 68.
    return l.col + static_cast<int32_t>(l.text.size()) - 1 <= ScreenLayout.ConsoleCols;
}

// The two screens of a console too small for the whole layout: the lower
// block moves up to the second screen, and lines too wide for the console
// follow it there from column 1.
void SplitScreens(const std::vector<TallyLine>& lines, std::vector<TallyLine>& first, std::vector<TallyLine>& second) {
    const bool shortConsole = ScreenLayout.ConsoleRows < kLastTallyRow;
    // Row 25 moves to row 2 of the second screen and row 35 to row 12, a shift of 23.
    const int32_t shift = kLowerBlockRow - 2;
    // Lines that are too wide start below the moved block, at 35 - 23 + 2 = 14, with row 13 left
    // blank. Without a moved block they start at row 2.
    int32_t nextRow = shortConsole ? kLastTallyRow - shift + 2 : 2;
    for (const TallyLine& l : lines) {
        // Width is tested first, so a lower-block line that is too wide also goes to column 1
        // instead of keeping its own column.
        if (!FitsWidth(l))
            second.push_back(TallyLine{nextRow++, 1, l.text});
        else if (shortConsole && l.row >= kLowerBlockRow)
            second.push_back(TallyLine{l.row - shift, l.col, l.text});
        else
            first.push_back(l);
    }
}

void ShowTallyScreen(const std::vector<TallyLine>& lines) {
    ClearScreen();
    // A line still too long at its place is cut at the right edge, so it does not run past the
    // last column.
    for (const TallyLine& l : lines)
        PrintAt(l.row, l.col, Left(l.text, ScreenLayout.ConsoleCols - l.col + 1), ColorSet.NormalAttr);
    WaitKey();
}

}  // namespace

// Gives 0 when the current pitcher number is outside the pitcher slots or his endurance is 0, so
// callers need no check of their own. The result can exceed 100: 90 pitches against an endurance
// of 120 give 75, and 150 give 125.
int32_t PitchCountPercent(int32_t team) {
    const int32_t pitcher = TeamState.TeamCurrentPitcher[team];
    if (!IsPitcherSlot(pitcher)) return 0;
    const int32_t e = PitcherEndurance(RosterSlot(pitcher), team);
    if (e == 0) return 0;
    return Round(100.0 * GamePitchingLine.PitchCount[team] / e);
}

void ShowPitchCountLine() {
    std::string s = "(" + LTrim(Str(PitchCountPercent(GameState.id))) + "%)";
    // Padding to 6 characters lets a short text such as "(7%)" wipe out a longer one like "(100%)"
    // left at the same place.
    if (s.size() < 6) s = FixLen(s, 6);
    PrintAt(ScreenLayout.ConsoleRows, ScreenLayout.ConsoleCols - 17, s, ColorSet.TickerAttr);
}

void ShowPitcherPitchCount(int32_t team) {
    const std::string text = "Current pitcher's pitch-count:" + Str(GamePitchingLine.PitchCount[team]) + "  (" +
                             LTrim(Str(PitchCountPercent(team))) + "%)";
    // PopupBox needs a variable for the key, but the key is not used afterwards.
    int32_t key = 0;
    PopupBox(ScreenLayout.OriginRow + 12, ScreenLayout.OriginCol + 22, text, ColorSet.PromptAttr, 0, key);
}

void PrintEngineTallies() {
    std::vector<TallyLine> first, second;
    SplitScreens(TallyLines(), first, second);
    ShowTallyScreen(first);
    // The second screen is empty when everything fitted on the first, and then no extra key press
    // is asked for.
    if (!second.empty()) ShowTallyScreen(second);
    ClearScreen();
}

}  // namespace bb
