/*
 * Runs a window in rounds: draw the nine batting slots, read two slot numbers, exchange the
 * positions of those players, draw again. Exchange makes its checks before it touches the line-up,
 * and when one of the two goes to the mound it hands over to ToTheMound, which updates the current
 * pitcher and the list of pitchers used. Small guard objects give back the shared screen state on
 * every way out.
 */
#include "managers/defensive_positioning.h"

#include <algorithm>

#include "engine/game_counters.h"
#include "engine/play_log.h"
#include "engine/roster.h"
#include "managers/bullpen.h"
#include "managers/rotation.h"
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
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kPositioningHole = 30;

std::string Abbrev(int32_t position) {
    return position >= 1 && position <= 11 ? StartupTables.PositionAbbrev[position] : std::string("  ");
}

// Shared values a window changes for its own time and gives back on every way out.
template <class T>
class Keep {
public:
    // The old value is copied before the new one is written. The place must outlive this object,
    // whose destructor writes to it.
    Keep(T& place, T value) : place_(place), old_(place) { place_ = value; }
    ~Keep() { place_ = old_; }
    // A copy would write the old value back a second time.
    Keep(const Keep&) = delete;
    Keep& operator=(const Keep&) = delete;

private:
    T& place_;
    T old_;
};

// A text hole is opened and closed only with a graphics window; the cursor goes to 1,1 at the end
// with or without one.
struct PositioningHole {
    explicit PositioningHole(int32_t r0) {
        if (ScreenLayout.GraphicsWindow)
            OpenTextHole(kPositioningHole, r0, ScreenLayout.OriginCol + 1, r0 + 18, ScreenLayout.OriginCol + 80);
    }
    ~PositioningHole() {
        if (ScreenLayout.GraphicsWindow) CloseTextHole(kPositioningHole);
        plat::Con().SetCursor(1, 1);
    }
    PositioningHole(const PositioningHole&) = delete;
    PositioningHole& operator=(const PositioningHole&) = delete;
};

// The pitcher's slot of the player in a batting slot: his name among the
// staff, 0 when he is no pitcher.
int32_t StaffSlot(int32_t battingSlot, int32_t team) {
    const int32_t last = std::min(TeamInfo.LastPitcherSlot[team], MaxPitcherSlot);
    if (last < FirstPitcherSlot) return 0;
    // A man's batting slot and his staff slot are separate roster entries, so the two are matched
    // by name.
    return FindPlayer(FirstPitcherSlot, last, team, Roster.PlayerName(battingSlot, team), 0);
}

// The player of batting slot s takes the mound as pitcher p (his staff slot).
// Before the first pitch he replaces the starter; later it is a relief change.
void ToTheMound(int32_t team, int32_t s, int32_t p, const std::string& oldPitcherName) {
    auto& ts = TeamState;
    auto& g = GameState;
    const bool started = g.Inning > 0;
    ts.TeamCurrentPitcher[team] = p;
    GamePitchingLine.PitchCount[team] = 0;
    if (!started) {
        // The list restarts at one entry, so repeated moves before the first pitch do not fill it.
        ts.PitchersUsedCount[team] = 1;
        ts.PitchersUsed(1, team) = p;
        RollPitcherStamina(team);
        return;
    }
    g.ip = p;
    // The count moves first because it is also the index of the new entry: with two pitchers used,
    // he becomes entry 3. Exchange has already made sure that there is room.
    ++ts.PitchersUsedCount[team];
    ts.PitchersUsed(ts.PitchersUsedCount[team], team) = p;
    RollPitcherStamina(team);
    NoteSaveSituation(team, p);
    LogPlay(g.it, p, "X", "[Relief-DefSw]" + ShortName(s, team));
    auto& credit = FieldingCredits.PositionErrors(p, team)[1];
    if (credit == 0) credit = 1;
    // The old pitcher may also have an entry on the bench. Marking it out of the game keeps him
    // from coming in a second time, since the line-up swap and the double switch both turn down
    // such entries.
    const int32_t bench = FindPlayer(TeamInfo.LastPitcherSlot[team] + 1, RosterSlots, team, oldPitcherName, 0);
    if (bench != 0) Roster.OutOfGame(bench, team) = true;
}

void Popup(const std::string& text) {
    int32_t key = 0;
    PopupBox(ScreenLayout.OriginRow + 13, ScreenLayout.OriginCol + 28, text, ColorSet.PromptAttr, 2, key);
}

// Exchanges the positions of batting slots a and b (1..9, not equal).
void Exchange(int32_t team, int32_t a, int32_t b) {
    auto& r = Roster;
    int32_t mound = 0, staff = 0;
    // Whichever slot holds position 1, the other one goes to the mound. If slot 3 pitches and 7 is
    // the other number, mound becomes 7 and staff the slot of that player's name among the
    // pitchers.
    for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        if (r.LineupPosition(from, team) != 1) continue;
        staff = StaffSlot(to, team);
        if (staff == 0) {
            Popup(LastName(r.PlayerName(to, team)) + " can't pitch. ");
            return;
        }
        mound = to;
    }
    // Like the refusal above, this one comes before the swap, so a refused exchange leaves the
    // line-up as it was.
    if (mound != 0 && GameState.Inning > 0 && TeamState.PitchersUsedCount[team] >= MaxPitchersUsed) {
        Popup(" No pitching change: the most a game can record. ");
        return;
    }
    const std::string oldPitcher = mound != 0 ? r.PlayerName(mound == a ? b : a, team) : std::string();
    // The positions change before the log is written, because each log line reads the new position
    // of its slot.
    std::swap(r.LineupPosition(a, team), r.LineupPosition(b, team));
    if (GameState.Inning > 0) {
        for (const int32_t s : {a, b})
            LogPlay(0, 0, "X", "[DEF]" + ShortName(s, team) + " to " + RTrim(Abbrev(r.LineupPosition(s, team))));
    }
    if (mound != 0) ToTheMound(team, mound, staff, oldPitcher);
}

void DrawRound(int32_t r0, int32_t team) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    PrintAt(r0 + 4, L.OriginCol + 3, PositioningHeader(team), C.DimAttr);
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        const std::string line = PositioningLine(s, team);
        PrintAt(r0 + 4 + s, L.OriginCol + 3, line, C.DimAttr);
        // The position stands at column 17 of a line printed from OriginCol + 3, hence OriginCol +
        // 19. Moving it in PositioningLine means moving it here.
        PrintAt(r0 + 4 + s, L.OriginCol + 19, Mid(line, 17, 2), C.InputAttr);
    }
    PrintAt(r0 + 15, L.OriginCol + 9, "Enter the player numbers whose POSITION you want to switch.", C.NormalAttr);
    PrintAt(r0 + 16, L.OriginCol + 39, ConfigSettings.GlyphLeft + "-" + ConfigSettings.GlyphRight, C.NormalAttr);
}

}  // namespace

std::string PositioningHeader(int32_t team) {
    std::string line = FixLen("  Name         Pos Gam  Avg  AB Hit HR Def Games@Pos", 75);
    // ERR overwrites Def, which starts at column 40 of the header.
    if (TeamInfo.TeamErrorColumn[team]) PutText(line, 40, "ERR");
    return line;
}

std::string PositioningLine(int32_t slot, int32_t team) {
    const auto& r = Roster;
    std::string line = Spaces(75);
    PutText(line, 1, LTrim(Str(slot)));
    PutText(line, 3, LeftJustify(r.PlayerName(slot, team), 13));
    PutText(line, 17, Abbrev(r.LineupPosition(slot, team)));
    PutText(line, 20, FormatInt(r.SeasonGames(slot, team), "###"));
    const int32_t ab = r.SeasonAtBats(slot, team), hits = r.SeasonHits(slot, team);
    PutText(line, 24, FormatNumber(ab > 0 ? static_cast<float>(hits) / static_cast<float>(ab) : 0.0f, ".###"));
    PutText(line, 29, FormatInt(ab, "###"));
    PutText(line, 33, FormatInt(hits, "###"));
    PutText(line, 37, FormatInt(r.SeasonHomeRuns(slot, team), "##"));
    PutText(line, 40, FormatInt(r.DefenseRating(slot, team), "###"));
    // Up to four entries of 8 characters start at columns 44, 52, 60 and 68, so the last ends at
    // 75, the width of the line. An unused entry is skipped without moving col, which leaves no
    // gap.
    int32_t col = 44;
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t pos = r.PositionList(slot, team)[k];
        if (pos <= 0) continue;
        PutText(line, col,
                FormatInt(r.GamesAtPosition(slot, team)[k], "####") + " @" +
                    (pos == 10 ? std::string("DH") : RightJustify(LTrim(Str(pos)), 2)));
        col += 8;
    }
    return line;
}

void DefensivePositioning(int32_t rowOffset, int32_t team) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    const int32_t r0 = L.OriginRow + rowOffset;
    PositioningHole hole(r0);
    // Declared after the hole, so the click mode is restored before the hole closes.
    Keep<int16_t> clicks(ScreenLayout.FormClickMode, 1);
    DrawBox(
        {r0, L.OriginCol + 1, r0 + 17, L.OriginCol + 78}, C.NormalAttr,
        {.title = "'" + RTrim(TeamInfo.TeamName[team]) + " Lineup", .caption = "ESC (or close window) to Continue"});
    PrintAt(r0 + 2, L.OriginCol + 18, "Change DEFENSIVE POSITIONING in Current Lineup", C.NormalAttr);
    static constexpr FormLayoutEntry kPositioningForm[] = {
        {16, 35, "", 16, 37, 1, "X"},
        {16, 39, "", 16, 43, 1, "X"},
    };
    for (;;) {
        DrawRound(r0, team);
        // The two fields start blank every round.
        FormFields fields = LoadFormLayout(kPositioningForm, L.OriginRow + rowOffset, L.OriginCol);
        int32_t key = 0;
        DataEntryForm(key, {.cancel = KeyF3, .exitB = KeyEsc, .exitC = KeyEsc}, 2, 1, fields);
        const std::string first = Trim(fields[1].Value), second = Trim(fields[2].Value);
        // F3 leaves whatever was typed; another key leaves only when both fields are blank. After
        // 3 and 7 the exchange is tried and a new round begins, while equal or out-of-range
        // numbers just start a new round.
        if (key == KeyF3 || (first.empty() && second.empty())) return;
        const int32_t a = ValInt(first), b = ValInt(second);
        const bool inOrder = a >= 1 && a <= LineupSlots && b >= 1 && b <= LineupSlots;
        if (inOrder && a != b) Exchange(team, a, b);
    }
}

void AskChangeDefense(int32_t& key, std::string& answer) {
    const auto& L = ScreenLayout;
    const int32_t r = L.OriginRow + (L.ConsoleRows > 28 ? 2 : 0);
    const CellRect box{r + 20, L.OriginCol + 17, r + 24, L.OriginCol + 66};
    const SavedScreenRect saved(box);
    DrawBox(box, ColorSet.NormalAttr, {.caption = "ESC:Continue  F3:Cancel"});
    // The question sits on the box's middle row on every console.
    static constexpr FormLayoutEntry kQuestion[] = {
        {22, 19, "Want to change defensive positioning? [y/N] ", 22, 63, 1, "X"},
    };
    FormFields fields = LoadFormLayout(kQuestion, r, L.OriginCol);
    fields[1].Value = "N";
    answer = "N";
    // Set once the box is drawn, so only what is drawn from here on finds the dim colour in
    // NormalAttr.
    const Keep<int32_t> dim(ColorSet.NormalAttr, ColorSet.DimAttr);
    for (;;) {
        DataEntryForm(key, {.cancel = KeyF3, .exitB = KeyEsc, .exitC = KeyEnter}, 1, 1, fields);
        if (key == KeyF3) {
            // key stays F3, which lets the caller tell a cancel from a plain N.
            answer = "N";
            return;
        }
        answer = UCase(Trim(fields[1].Value));
        if (answer == "Y" || answer == "N") return;
        // Any other answer, a blank one too, is put back to N and asked again.
        fields[1].Value = "N";
    }
}

}  // namespace bb
