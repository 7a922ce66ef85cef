/*
 * Lets a person pick one starting pitcher, or a whole rotation, from a list of the staff.
 * ListedSlots settles who is listed and in what order, PitcherChoiceLine formats each row, and
 * ChoosePitcherFrom runs the list, asking StartDespiteRest before it accepts a pick. ChoosePitcher
 * makes one such pass. ChooseRotation repeats it until the list is left without a pick, then asks
 * for confirmation and has StoreRotation write the picks to the shared RotationTable. A result of
 * 0 means that nobody was chosen.
 */
#include "managers/pitcher_choice.h"

#include <algorithm>
#include <vector>

#include "managers/rotation.h"
#include "records/season_to_date.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/input.h"
#include "screen/list_picker.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

const std::string_view PitcherChoiceHeader = "  Name              L/R   W  L  G  St  Inn Hits  BB  SO  ERA";

namespace {

constexpr int32_t kMostCandidates = 20;

// Element 1 matches LineupPosition 1, the pitcher's position.
int32_t GamesStarted(int32_t slot, int32_t team) { return Roster.GamesAtPosition(slot, team)[1]; }

// Both the rest figure in the list and the question about a tired starter depend on this test, so
// they appear or stay away together.
bool RestRuleApplies() { return IsSet(RunOptions.StatFile) && ConfigSettings.DaysOffRule; }

// The slots listed, in list order: the starters, most games started first,
// when the staff has five or more; else the first places of the staff.
std::vector<int32_t> ListedSlots(int32_t team) {
    const int32_t last = TeamInfo.LastPitcherSlot[team];
    std::vector<int32_t> starters;
    // Bounded by the staff's last slot and by MaxPitcherSlot, whichever comes first.
    for (int32_t s = FirstPitcherSlot; s <= std::min(last, MaxPitcherSlot); ++s) {
        if (static_cast<int32_t>(starters.size()) >= kMostCandidates) break;
        // Pitchers without a start do not count towards the five needed for the starters' list.
        if (Roster.LineupPosition(s, team) == 1 && GamesStarted(s, team) > 0) starters.push_back(s);
    }
    // Starts of 30, 33 and 30 come out as 33 first, then the two 30s in slot order. With four
    // starters or fewer this list is dropped and the one below is used.
    if (starters.size() >= 5) {
        // Equal starts keep slot order.
        std::stable_sort(starters.begin(), starters.end(),
                         [&](int32_t a, int32_t b) { return GamesStarted(a, team) > GamesStarted(b, team); });
        return starters;
    }
    // A staff without a recorded last slot is listed up to slot 11. Otherwise the list stops at
    // slot 14 at the latest: a last slot of 17 gives 14, one of 9 gives 9.
    const int32_t l = last == 0 ? 11 : std::min(last, 14);
    std::vector<int32_t> slots;
    for (int32_t s = FirstPitcherSlot; s <= l; ++s) slots.push_back(s);
    return slots;
}

// Title, caption and buttons of the list: a manual game may abort, the
// set-up of a human team's game must pick, the rotation screen ends with ESC.
struct ChoiceBox {
    std::string title, caption;
    BoxButtons buttons = BoxButtons::CloseAndMenu;
    bool rotation = false;
};

// The order of the tests matters: mode M wins even when there are human teams, and the rotation
// look is what remains when neither test holds.
ChoiceBox BoxFor(int32_t team) {
    const std::string name = RTrim(TeamInfo.TeamName[team]);
    if (ScreenLayout.ModeLetter == "M")
        return {"Select Starting Pitcher for '" + name, "Dbl-click (or Enter) selection or ESC to Abort",
                BoxButtons::CloseAndMenu, false};
    if (HumanTeamList.ManualTeamCount != 0)
        return {"Select Starting Pitcher for '" + name, "Dbl-click (or Enter) selection", BoxButtons::Close, false};
    return {"Select Pitching Rotation for '" + name, "Dbl-click (or Enter) selection -- ESC When Done",
            BoxButtons::CloseAndMenu, true};
}

// A pitcher who needs the day off while another listed pitcher is rested:
// true when the human still wants him.
bool StartDespiteRest(int32_t chosen, int32_t team, const std::vector<int32_t>& slots) {
    if (HumanTeamList.ManualTeamCount == 0 || !RestRuleApplies()) return true;
    // From here on the chosen pitcher still needs rest, so a rested one found in the list below
    // must be somebody else.
    if (PitcherRestDays(chosen, team) <= 0) return true;
    const bool anyRested =
        std::any_of(slots.begin(), slots.end(), [&](int32_t s) { return PitcherRestDays(s, team) == 0; });
    // When nobody listed is rested there is no better choice to offer, so the question is skipped.
    if (!anyRested) return true;
    const auto& L = ScreenLayout;
    int32_t key = 0;
    PopupBox(L.CenterRow + 8, L.CenterCol - 20,
             " That pitcher seems to have the day off. | Start this pitcher anyway? [Y/n] ", ColorSet.PromptAttr, 0,
             key);
    // Any key other than N counts as yes, in line with the capital Y in the prompt.
    return key != 'N' && key != 'n';
}

void ChoosePitcherFrom(int32_t team, int32_t rowOffset, int32_t& chosen, bool keepBar) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    // Cleared first, so leaving the list without a valid pick returns 0.
    chosen = 0;
    const std::vector<int32_t> slots = ListedSlots(team);
    const auto count = static_cast<int32_t>(slots.size());
    PlayerPickItems items(count);
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t s = slots[static_cast<size_t>(i - 1)];
        items[i].Text = FixLen(PitcherChoiceLine(s, team), 80);
        // The starters' list is sorted by starts, so a row number says nothing about the slot; the
        // tag keeps it.
        items[i].Tag = static_cast<int16_t>(s);
    }
    // The box grows with the list down to row 23. With rowOffset 3, 12 pitchers give b 17 and 12
    // list rows; 20 pitchers give b 23 and 18 rows.
    const int32_t b = std::min(count + rowOffset + 2, 23);
    const ChoiceBox look = BoxFor(team);
    const CellRect frame{L.OriginRow + rowOffset, L.OriginCol + 7, L.OriginRow + b, L.OriginCol + 71};
    DrawBox(frame, C.NormalAttr,
            {.title = look.title, .caption = look.caption, .shadow = true, .buttons = look.buttons});
    PrintAt(L.OriginRow + rowOffset + 1, L.OriginCol + 10, PitcherChoiceHeader, C.DimAttr);
    // Outside the rotation screen the first pass starts with keep off, whatever the caller passed.
    bool keep = look.rotation && keepBar;
    for (;;) {
        PickerChoice choice;
        PickFrPL(items, count,
                 {.rowsPerColumn = b - rowOffset - 2,
                  .columns = 1,
                  .itemWidth = PitcherChoiceWidth,
                  .box = {L.OriginRow + rowOffset + 1, L.OriginCol + 8, L.OriginRow + b, L.OriginCol + 71},
                  .normalAttr = C.DimAttr,
                  .selectAttr = C.InputAttr},
                 choice, keep);
        if (choice.index < 1 || choice.index > count) return;
        const int32_t s = items[choice.index].Tag;
        if (StartDespiteRest(s, team, slots)) {
            chosen = s;
            return;
        }
        // Reached when the user turns down a tired pitcher; the list is then offered again.
        keep = true;
    }
}

// The chosen starters become the team's rotation, the first of them starting
// today; the default method follows the number chosen.
void StoreRotation(int32_t team, const std::vector<int32_t>& picks) {
    auto& table = RotationTable;
    int32_t idx = FindRotation(TeamInfo.TeamFile[team]);
    // FindRotation gives 0 for a team without an entry. A new one is added at the end while the
    // table has room.
    if (idx == 0 && table.RotationCount < RotationTableRecord::kCapacity) idx = ++table.RotationCount;
    // Four picks give "S4". LTrim takes off the blank that Str puts before a positive number.
    const std::string method = "S" + LTrim(Str(static_cast<int32_t>(picks.size())));
    RunOptions.RotationMethod = method;
    // With a full table the picks are not stored, but the default method above has already been
    // changed.
    if (idx == 0) return;
    RotationEntry& e = table[idx];
    // Emptied before it is filled, so a shorter rotation does not keep slots from a longer one
    // stored earlier.
    e = RotationEntry{};
    e.SetName(TeamInfo.TeamFile[team]);
    e.SetMethod(method);
    e.SpotStarter = SpotStartersOn(team) ? 'Y' : ' ';
    e.Counter = 1;
    // Slots counts from 1 and picks from 0, so the first pick lands in Slots[1], where Counter
    // points.
    for (size_t k = 0; k < picks.size(); ++k) e.Slots[static_cast<int32_t>(k) + 1] = static_cast<int16_t>(picks[k]);
}

// The panel of OK, Clear and Cancel over the rotation screen, with what it
// covers given back on every way out.
class ConfirmPanel {
public:
    ConfirmPanel()
        : saved_({ScreenLayout.OriginRow + 1, ScreenLayout.OriginCol + 33, ScreenLayout.OriginRow + 8,
                  ScreenLayout.OriginCol + 46}) {
        const auto& L = ScreenLayout;
        DrawBox(saved_.Rect(), ColorAttr(15, 3));
        const int32_t col = L.OriginCol + 35, attr = ColorSet.PromptAttr;
        PrintButton(L.OriginRow + 2, col, attr, " [O]K ", TrueValue);
        PrintButton(L.OriginRow + 4, col, attr, " C[L]ear ", TrueValue);
        PrintButton(L.OriginRow + 6, col, attr, " [C]ancel ", TrueValue);
    }

private:
    // Members are built before the constructor's body runs, so the area is saved before the panel
    // is drawn over it.
    SavedScreenRect saved_;
};

// One key, upper-cased; a click gives the character shown under the pointer.
int32_t PanelKey() {
    // The length of the event tells its kind: four characters are a mouse click, two an extended
    // key, one a plain key.
    const std::string ev = ReadEventText(true);
    if (ev.size() == 4) {
        const int32_t row = MouseRow(), col = MouseCol();
        BlinkField(row, col, 1, 2, 100, 0);
        return static_cast<uint8_t>(UChar(static_cast<char>(ScreenChar(row, col))));
    }
    // Extended keys come back negative, so their codes cannot be mistaken for the letters the
    // caller tests.
    if (ev.size() == 2) return -static_cast<int32_t>(static_cast<uint8_t>(ev[1]));
    return static_cast<uint8_t>(UChar(ev[0]));
}

}  // namespace

std::string PitcherChoiceLine(int32_t slot, int32_t team) {
    const auto& r = Roster;
    std::string line = Spaces(PitcherChoiceWidth);
    if (RestRuleApplies()) {
        const int32_t rest = PitcherRestDays(slot, team);
        // A pitcher at zero keeps column 1 blank; otherwise the last digit of the figure is shown.
        if (rest != 0) PutText(line, 1, Right(LTrim(Str(rest)), 1));
    }
    PutText(line, 3, LeftJustify(r.PlayerName(slot, team), 17));
    const char hand = r.BatsThrows(slot, team);
    PutText(line, 22, std::string(1, hand == '\0' ? ' ' : hand));
    // Pitchers keep their records in fields named for batters: wins are read from DefenseRating,
    // losses from SeasonSteals and innings from SeasonAtBats.
    PutText(line, 26, FormatInt(r.DefenseRating(slot, team), "##"));
    PutText(line, 29, FormatInt(r.SeasonSteals(slot, team), "##"));
    PutText(line, 32, FormatInt(r.SeasonGames(slot, team), "##"));
    PutText(line, 36, FormatInt(GamesStarted(slot, team), "##"));
    PutText(line, 39, FormatInt(r.SeasonAtBats(slot, team), "####"));
    PutText(line, 44, FormatInt(r.SeasonHits(slot, team), "####"));
    PutText(line, 49, FormatInt(r.SeasonWalks(slot, team), "###"));
    PutText(line, 53, FormatInt(r.SeasonStrikeouts(slot, team), "###"));
    // The earned run average is stored in hundredths in the RBI field, so 345 is shown as 3.45.
    PutText(line, 57, FormatNumber(static_cast<float>(r.SeasonRBI(slot, team)) / 100.0f, "#.##"));
    return line;
}

void ChoosePitcher(int32_t team, int32_t rowOffset, int32_t& chosen) {
    ChoosePitcherFrom(team, rowOffset, chosen, false);
}

void ChooseRotation(int32_t team, int32_t& starter) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    starter = 0;
    for (;;) {
        std::vector<int32_t> picks;
        for (;;) {
            // The rows inside this box run from 19 to 23, one for each of the five picks that can
            // be held.
            DrawBox({L.OriginRow + 18, L.OriginCol + 30, L.OriginRow + 24, L.OriginCol + 50}, C.NormalAttr,
                    {.title = "Selected"});
            for (size_t i = 0; i < picks.size(); ++i)
                PrintAt(L.OriginRow + 19 + static_cast<int32_t>(i), L.OriginCol + 32, Roster.PlayerName(picks[i], team),
                        C.DimAttr);
            int32_t chosen = 0;
            ChoosePitcherFrom(team, 3, chosen, !picks.empty());
            // Leaving the list ends the picking and brings up the confirmation panel, even when
            // nothing has been picked.
            if (chosen == 0) break;
            // A pick made when five are held is dropped.
            if (static_cast<int32_t>(picks.size()) < RotationStarters) picks.push_back(chosen);
        }
        ConfirmPanel panel;
        const int32_t key = PanelKey();
        if (key == 'O' || key == KeyEnter) {
            // An empty selection would leave later games without a starter:
            // it stores nothing.
            if (picks.empty()) return;
            // picks is known not to be empty here, which the call to front() below relies on.
            StoreRotation(team, picks);
            starter = picks.front();
            return;
        }
        // Cancel leaves the rotation table and the method untouched, with starter still 0. Keys
        // not tested here, L among them, go round the outer loop, where picks starts out empty
        // again.
        if (key == 'C') return;
    }
}

}  // namespace bb
