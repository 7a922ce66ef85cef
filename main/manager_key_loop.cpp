/*
 * Gives the managers their turn at the keyboard and returns the GameStep with which the game goes
 * on. ManagerKeyLoop chooses between a single poll for hot keys, when the computer manages both
 * teams, and a loop that waits for a human. The human loop runs until both done flags in
 * StrategyFlags are set or a key yields another step. Menus, panels and cards save the cells
 * beneath them and put them back on closing. Some requests are left as flags in GameLoop instead
 * of being carried out here.
 */
#include "main/manager_key_loop.h"

#include <string>
#include <vector>

#include "main/field_photograph.h"
#include "main/game_options.h"
#include "main/game_windows.h"
#include "main/quitting.h"
#include "main/stat_panels.h"
#include "managers/strategy_menus.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "records/box_score.h"
#include "records/score_card.h"
#include "records/season_to_date.h"
#include "records/standings.h"
#include "records/stat_files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/scoreboard.h"
#include "screen/screen_stack.h"
#include "screen/text_viewer.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

// Text holes of the graphics window: the menus and panels, and the boxes over the field.
constexpr int32_t kVisitorMenuHole = 17, kHomeMenuHole = 18, kCardHole = 30;
constexpr char kPanelCursorMark = static_cast<char>(175);

bool Human(int32_t team) { return !TeamState.ComputerManages[team]; }
bool BothComputer() { return !Human(1) && !Human(2); }

// Turns the answer to the quit question into a step. The caller supplies the step for playing on,
// since the two loops differ: the computer loop passes ManagerTurn and the human loop BatterUp.
GameStep AfterQuit(QuitChoice choice, GameStep playOn) {
    switch (choice) {
        case QuitChoice::MainMenu: return GameStep::QuitToMenu;
        case QuitChoice::EndProgram: return GameStep::QuitProgram;
        case QuitChoice::PlayOn: break;
    }
    return playOn;
}

void HideCursor() {
    plat::Con().SetCursor(1, 1);
    plat::Con().SetCursorVisible(false);
}

void OptionsBox(std::string_view caption) {
    const ScreenLayoutRecord& L = ScreenLayout;
    PushScreen();
    FormFields form;
    // The form is read before the box is drawn because its number of fields sets the height. With
    // 9 fields the borders are 7 and 17 rows below the origin, leaving exactly 9 rows between
    // them.
    const int32_t count = ReadGameOptionsForm(form);
    const int32_t top = L.OriginRow + 7, left = L.OriginCol + 22, bottom = L.OriginRow + 8 + count,
                  right = L.OriginCol + 54;
    // Standings Mode hides the graphics window, so no hole is opened there. The answer is kept so
    // that the closing below matches the opening, whatever the dialog changes.
    const bool hole = L.GraphicsWindow && L.GameScreenOn;
    if (hole) OpenTextHole(kCardHole, top, left, bottom, right);
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr, {.title = "Options", .caption = caption});
    GameOptionsDialog(count, form);
    PopScreen();
    if (hole) {
        CloseTextHole(kCardHole);
        RedrawGraphicsWindow();
    }
    HideCursor();
}

// What the options form asked for: the colour scheme and the background.
void ApplySchemeAndBackground() {
    GameLoopRecord& l = GameLoop;
    const int32_t scheme = ConfigSettings.ColorScheme;
    // SchemeShown holds the scheme last put on the screen, so the game screen is repaired for a
    // real change and not after every visit to the options.
    if (scheme != l.SchemeShown) {
        SetColorScheme(scheme);
        l.SchemeShown = scheme;
        if (ScreenLayout.GameScreenOn) RefreshGameScreen();
    }
    if (ScreenLayout.GameScreenOn && l.ChangeBackground == "Y") ChangeBallpark();
}

void ShowBoxScore() {
    const PushedScreen pushed;
    // The viewer opens only if BoxScore reports success; otherwise the pushed screen simply comes
    // back.
    if (BoxScore()) ViewTextFile(BoxScoreWorkPath());
}

void ShowStandingsScreen() {
    const PushedScreen pushed;
    plat::Con().Clear(static_cast<uint8_t>(ColorSet.NormalAttr));
    Standings(true);
}

void ShowScoreCardScreen() {
    const PushedScreen pushed;
    ShowScoreCard();
}

// "T": the game screen and Standings Mode change places (quick play only).
void ToggleStandingsMode() {
    ScreenLayoutRecord& L = ScreenLayout;
    // Only the way into Standings Mode is refused. The pause options need the game screen, and
    // AllComputerLoop would switch it on again at once. The way back is open at all times.
    if (L.GameScreenOn && (RunOptions.PauseDayOption == "Y" || RunOptions.PauseGameOption == "Y")) {
        int32_t key = 0;
        PopupBox(L.OriginRow + 18, L.OriginCol + 12, "Can't switch to Standings Mode if either 'PauseAfter' = Y",
                 ColorSet.PromptAttr, 2, key);
        return;
    }
    L.GameScreenOn = !L.GameScreenOn;
    if (!L.GameScreenOn) {
        HideGraphicsWindow();
        plat::Con().Clear(static_cast<uint8_t>(ColorSet.NormalAttr));
        Standings(false);
        DrawMenuBar(0);
        ShowQuitPendingMark();
        return;
    }
    const std::string& mode = L.ModeLetter;
    // These modes get the field colour and photograph again before the redraw; in any other mode
    // the redraw alone brings the game screen back.
    if (L.GraphicsWindow && (mode == "T" || mode == "S" || mode == "E")) {
        plat::Con().SetTextAttr(static_cast<uint8_t>(ColorSet.FieldAttr));
        plat::Con().Clear(static_cast<uint8_t>(ColorSet.FieldAttr));
        if (IsSet(L.PhotoFile)) ShowFieldPhoto();
    }
    // Without a redraw the standings would stay on the screen.
    RefreshGameScreen();
}

GameStep AllComputerLoop() {
    GameStateRecord& g = GameState;
    GameLoopRecord& l = GameLoop;
    ScreenLayoutRecord& L = ScreenLayout;
    // Asks for an event without waiting, so that play goes on when nobody touches the keyboard. At
    // most one event is handled per call.
    const std::string ev = ReadEventText(false);
    int32_t key = 0;
    // An event text of four characters is a mouse click, one of a single character a key. A click
    // on the bottom row acts as the key shown under the pointer, so clicking a "Q" there works
    // like pressing it.
    if (ev.size() == 4) {
        if (MouseRow() == L.ConsoleRows) {
            BlinkField(MouseRow(), MouseCol(), 1, 2, 100, 0);
            key = static_cast<uint8_t>(UChar(static_cast<char>(ScreenChar(MouseRow(), MouseCol()))));
        }
    } else if (ev.size() == 1) {
        key = static_cast<uint8_t>(UChar(ev[0]));
    }
    if (key == 0) {
        // PlayDelay is in seconds: a delay of 3 pauses for 3000 ms.
        if (g.PlayDelay != 0) plat::SleepMs(1000LL * g.PlayDelay);
        return GameStep::ManagerTurn;
    }
    // Remembered because the options form can change PlayDelay, and the test further down must
    // know whether it was 0 before.
    l.DelayBeforeKey = g.PlayDelay;
    const bool options = RunOptions.NoOptions != "Y";
    if (key == 'O' && options) {
        OptionsBox("ESC (or close) to Exit");
    } else if (key == 'R' && StandingsTable.StandingsCount > 0) {
        ShowStandingsScreen();
    } else if (key == 'B') {
        ShowBoxScore();
    } else if (key == 'C') {
        ShowScoreCardScreen();
    } else if (key == 'Q' && options) {
        const GameStep next = AfterQuit(AskQuitPending(), GameStep::ManagerTurn);
        // Playing on does not return here, but goes through the same closing steps as the other
        // keys.
        if (next != GameStep::ManagerTurn) return next;
    } else if (key == 'T' && g.PlayDelay == 0) {
        ToggleStandingsMode();
    }
    const bool pauses = RunOptions.PauseGameOption == "Y" || RunOptions.PauseDayOption == "Y";
    // Brings the game screen back when a delay has just been set where there was none, or when a
    // pause option is on during Standings Mode. A delay changed from 0 to 2 meets the first case,
    // from 1 to 2 does not.
    if ((g.PlayDelay > 0 && l.DelayBeforeKey == 0) || (!L.GameScreenOn && pauses)) {
        L.GameScreenOn = true;
        RefreshGameScreen();
    }
    ApplySchemeAndBackground();
    // After a key the pause is a little shorter: a delay of 3 gives 2400 ms.
    if (g.PlayDelay != 0) plat::SleepMs(800LL * g.PlayDelay);
    return GameStep::ManagerTurn;
}

// ---- the key loop of a human manager --------------------------------------------

// A region saved under a menu, panel or card; given back when closed, or
// when it goes out of scope on any other way out.
struct SavedRegion {
    SavedRegion() = default;
    // Not copyable, because two copies would each restore the same cells and close the same hole.
    SavedRegion(const SavedRegion&) = delete;
    SavedRegion& operator=(const SavedRegion&) = delete;
    ~SavedRegion() { Close(); }

    bool shown = false;
    int32_t top = 0, left = 0, bottom = 0, right = 0, hole = 0;
    std::string cells;

    // Must be called before anything is drawn in the rectangle, since the cells are taken as they
    // stand. Calling it again while shown would replace the saved background with the box itself,
    // so callers check that first.
    void Save(int32_t t, int32_t l, int32_t b, int32_t r, int32_t h) {
        top = t;
        left = l;
        bottom = b;
        right = r;
        hole = h;
        SaveScreenRect(cells, top, left, bottom, right);
        if (ScreenLayout.GraphicsWindow) OpenTextHole(hole, top, left, bottom, right);
        shown = true;
    }
    void Close() {
        // Makes a second Close harmless: the key loop closes its regions explicitly and the
        // destructor then runs as well.
        if (!shown) return;
        RestoreScreenRect(cells, top, left, bottom, right);
        if (ScreenLayout.GraphicsWindow) CloseTextHole(hole);
        shown = false;
    }
};

struct KeyLoopState {
    // Members are destroyed in reverse order, so the card goes first. It overlaps both panels and
    // may have saved their cells, which must be back before the panels restore what lay beneath
    // them.
    SavedRegion visitorPanel, homePanel, card;
    bool AnyPanel() const { return visitorPanel.shown || homePanel.shown; }
};

std::string Figure(int32_t n, int32_t width) { return RightJustify(LTrim(Str(n)), width); }
std::string Rate(float x, std::string_view mask, int32_t width) { return RightJustify(FormatNumber(x, mask), width); }
// A player without at-bats gets 0 instead of a division by zero. The parameters are double so that
// whole counts do not divide as integers: 3 of 10 gives 0.3.
float Ratio(double part, double whole) { return whole == 0 ? 0.0f : static_cast<float>(part / whole); }

void ShowPlayerCard(KeyLoopState& st, int32_t slot, int32_t team) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const bool stats = IsSet(RunOptions.StatFile);
    const int32_t top = L.OriginRow + 8, left = L.OriginCol + 9, right = L.OriginCol + 72;
    // The height follows the same StatFile test as PlayerCardLines: 5 rows inside for its 3 lines,
    // or 12 rows for its 9 lines. More lines there need more rows here.
    const int32_t bottom = L.OriginRow + 14 + (stats ? 7 : 0);
    st.card.Save(top, left, bottom, right, kCardHole);
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr, {.title = FullName(Roster.PlayerName(slot, team))});
    const std::vector<std::string> lines = PlayerCardLines(slot, team);
    for (size_t i = 0; i < lines.size(); ++i)
        PrintAt(top + 1 + static_cast<int32_t>(i), left + 2, lines[i], ColorSet.NormalAttr);
}

void OpenPanel(SavedRegion& panel, int32_t team) {
    const GameStateRecord& g = GameState;
    const ScreenLayoutRecord& L = ScreenLayout;
    // GameState.it tells which team bats. With 1 the visitors get the offence panel and the home
    // team the defence panel; with 2 it is the other way round.
    const int32_t kind = team == 1 ? g.it : 3 - g.it;  // 1 offence, 2 defence
    const int32_t left = L.OriginCol + (team == 1 ? 13 : 44), right = left + 23;
    const int32_t top = L.OriginRow + 10, bottom = top + 2 + (kind == 1 ? 10 : 11);
    panel.Save(top, left, bottom, right, team == 1 ? kVisitorMenuHole : kHomeMenuHole);
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr,
            {.title = kind == 1 ? "Offense" : "Defense", .caption = team == 1 ? "  W\\X   A-D " : "  8|2   4-6 "});
    DrawStrategyPanel({top, left, bottom, right}, kind);
    // The cursor counts from 1, and OriginRow + 11 + cursor would be one row below the row passed
    // to the cursor-moving calls in HumanKey. The position is kept in StrategyFlags, so a panel
    // reopened in the same turn shows it where it was left.
    int32_t& cursor = team == 1 ? StrategyFlags.VisitorPanelCursor : StrategyFlags.HomePanelCursor;
    PrintAt(L.OriginRow + 11 + cursor, left + 1, std::string(1, kPanelCursorMark), ColorSet.NormalAttr);
}

void StrategyMenu(int32_t team) {
    StrategyFlagsRecord& s = StrategyFlags;
    const ScreenLayoutRecord& L = ScreenLayout;
    const int32_t left = L.OriginCol + (team == 1 ? 8 : 42);
    SavedRegion region;
    region.Save(L.OriginRow + 10, left, L.OriginRow + 21, left + 30, team == 1 ? kVisitorMenuHole : kHomeMenuHole);
    // The menu hands its choice back in item, which the two tests after the menu closes use to
    // decide whether the turn is over.
    int32_t item = 1;
    if (team == 1)
        VisitorStrategyMenu(item);
    else
        HomeStrategyMenu(item);
    region.Close();
    // Against a computer manager, closing the menu finishes this side whatever was chosen, and the
    // other side is already marked done. With two human managers the loop goes on, unless one of
    // the items 1 to 5 was chosen, which finishes both sides at once.
    if (!Human(3 - team)) (team == 1 ? s.VisitorPanelDone : s.HomePanelDone) = true;
    if (item >= 1 && item <= 5) s.VisitorPanelDone = s.HomePanelDone = true;
}

// Marks the computer's side as done from the start, so the loop waits for the human alone. If only
// the visitors have a human manager, HomePanelDone is true and VisitorPanelDone false; with two
// humans both are false.
void SetDoneFlags() {
    StrategyFlagsRecord& s = StrategyFlags;
    s.HomePanelDone = Human(1) && !Human(2);
    s.VisitorPanelDone = Human(2) && !Human(1);
}

// Characters that count as Enter when clicked on the bottom row.
bool IsEnterGlyph(int32_t ch) { return ch == 17 || ch == 196 || ch == 217; }

// One key of the human loop. Returns the step that ends the loop, or
// KeyLoop to go on waiting.
GameStep HumanKey(KeyLoopState& st) {
    GameLoopRecord& l = GameLoop;
    StrategyFlagsRecord& s = StrategyFlags;
    const ScreenLayoutRecord& L = ScreenLayout;

    if (L.GraphicsWindow && !st.card.shown) RedrawGraphicsWindow();
    if (!st.AnyPanel() && !st.card.shown) {
        plat::SleepMs(40);
        BlinkField(L.ConsoleRows, 2, 3, 4, 100, 0);
    }
    // Drops keys typed before this wait, so that an earlier keystroke does not act on a screen the
    // manager has not yet seen.
    FlushKeys();
    const std::string ev = ReadEventText(true);
    // Any event closes an open card and is used up by that; a hot key has to be pressed again to
    // take effect.
    if (st.card.shown) {
        st.card.Close();
        return GameStep::KeyLoop;
    }
    int32_t key = 0;
    bool enterGlyph = false;
    if (ev.size() == 4) {
        const int32_t row = MouseRow(), col = MouseCol();
        if (row == L.ConsoleRows) {
            const int32_t ch = ScreenChar(row, col);
            enterGlyph = IsEnterGlyph(ch);
            key = static_cast<uint8_t>(UChar(static_cast<char>(ch)));
        } else if (row >= L.ConsoleRows - 12 && row <= L.ConsoleRows - 2) {
            // Turns a click on a line-up into a slot. On 25 rows, row 14 is slot 1 and row 13
            // gives 0, which is refused below. On 80 columns the visitors are at columns 2 to 18
            // and the home team at 63 to 79.
            const int32_t slot = row - (L.ConsoleRows - 12);
            const int32_t team =
                col >= 2 && col <= 18 ? 1 : (col >= L.ConsoleCols - 17 && col <= L.ConsoleCols - 1 ? 2 : 0);
            if (team != 0 && slot >= 1 && slot <= LineupSlots) ShowPlayerCard(st, slot, team);
            return GameStep::KeyLoop;
        } else {
            return GameStep::KeyLoop;
        }
    } else if (ev.size() == 1) {
        key = static_cast<uint8_t>(UChar(ev[0]));
    } else {
        return GameStep::KeyLoop;
    }

    const bool options = RunOptions.NoOptions != "Y";
    const bool visitor = Human(1), home = Human(2);
    const bool visible = L.StrategyVisible;
    // The box score, documentation and score card keys only leave a request in GameLoop and end
    // the loop; unlike in AllComputerLoop, nothing is shown from here.
    if (key == 'B') {
        l.BoxScoreRequested = true;
        return GameStep::ManagerTurn;
    }
    // With the visitors' panel open, "D" belongs to that panel and is handled further down.
    if (key == 'D' && !st.visitorPanel.shown) {
        l.DocumentationRequested = true;
        return GameStep::ManagerTurn;
    }
    if (key == 'C') {
        l.ScoreCardRequested = true;
        return GameStep::ManagerTurn;
    }
    if (key == 'Q' && options) {
        // The panels are closed first, so that the question appears over the restored screen.
        st.visitorPanel.Close();
        st.homePanel.Close();
        return AfterQuit(AskQuitPending(), GameStep::BatterUp);
    }
    // Enter, blank or a click on the Enter sign ends the turn, but not while a panel is open.
    if ((key == KeyEnter || key == ' ' || enterGlyph) && !st.AnyPanel()) return GameStep::ManagerTurn;
    if (key == 'O' && options && !st.AnyPanel()) {
        OptionsBox("ESC to Exit");
        DrawMenuBar(0);
        // Also when the computer now manages both teams: every answer of the form takes effect at once.
        ApplySchemeAndBackground();
        // The form may have handed both teams to the computer. Then no human is left to wait for,
        // and the loop must end.
        if (BothComputer()) {
            DrawScoreboard(true, true);
            return GameStep::ManagerTurn;
        }
        // One team may have changed hands in the form, so it is worked out again whose turn has to
        // be waited for.
        SetDoneFlags();
        return GameStep::KeyLoop;
    }
    if (visitor) {
        // StrategyVisible decides between the two ways of choosing: "V" opens the full menu when
        // it is on, "S" the panel when it is off. The home keys "H" and "5" follow the same rule.
        if (key == 'V' && visible) {
            StrategyMenu(1);
        } else if (key == 'S' && !visible && !st.visitorPanel.shown) {
            OpenPanel(st.visitorPanel, 1);
        } else if (st.visitorPanel.shown && (key == 'W' || key == 'X')) {
            // The row and column are those of the first line inside the panel, and must move with
            // the position set in OpenPanel, where the visitors' left border is at OriginCol + 13.
            MoveVisitorMenuCursor(key == 'W' ? "U" : "D", L.OriginRow + 11, L.OriginCol + 14);
        } else if (st.visitorPanel.shown && (key == 'A' || key == 'D')) {
            ToggleVisitorStrategyItem(key == 'A' ? "T" : "F", visible);
        } else if (st.visitorPanel.shown && key == KeyEsc && !home) {
            // Escape finishes a panel only against a computer manager; with two human managers it
            // does nothing here.
            s.VisitorPanelDone = true;
        }
    }
    // Not an else branch: both teams may have human managers sharing one keyboard. The visitors
    // use letters and the home team digits, so one key does not act for both.
    if (home) {
        if (key == 'H' && visible) {
            StrategyMenu(2);
        } else if (key == '5' && !visible && !st.homePanel.shown) {
            OpenPanel(st.homePanel, 2);
        } else if (st.homePanel.shown && (key == '8' || key == '2')) {
            MoveHomeMenuCursor(key == '8' ? "U" : "D", L.OriginRow + 11, L.OriginCol + 45);
        } else if (st.homePanel.shown && (key == '4' || key == '6')) {
            ToggleHomeStrategyItem(key == '4' ? "T" : "F", visible);
        } else if (st.homePanel.shown && key == KeyEsc && !visitor) {
            s.HomePanelDone = true;
        }
    }
    // Takes a panel off the screen as soon as its side is done, while the other manager may still
    // be choosing.
    if (st.visitorPanel.shown && s.VisitorPanelDone) st.visitorPanel.Close();
    if (st.homePanel.shown && s.HomePanelDone) st.homePanel.Close();
    return GameStep::KeyLoop;
}

GameStep HumanKeyLoop() {
    StrategyFlagsRecord& s = StrategyFlags;
    const ScreenLayoutRecord& L = ScreenLayout;
    HighlightCells(L.ConsoleRows, 2, 3, ColorSet.HotKeyAttr);
    FlushKeys();
    // The panel cursors start each turn on the first line.
    s.VisitorPanelCursor = s.HomePanelCursor = 1;
    SetDoneFlags();
    KeyLoopState st;
    GameStep next = GameStep::ManagerTurn;
    while (!(s.HomePanelDone && s.VisitorPanelDone)) {
        next = HumanKey(st);
        if (next != GameStep::KeyLoop) break;
        // KeyLoop only means waiting on. It is replaced here so that a loop ended by the done
        // flags returns ManagerTurn.
        next = GameStep::ManagerTurn;
    }
    // The card is closed before the panels because it lies over them; the other order would bring
    // back stale panel cells.
    st.card.Close();
    st.visitorPanel.Close();
    st.homePanel.Close();
    if (L.GraphicsWindow) {
        // Closes a menu hole that is still open; the state is checked because Close has normally
        // done it already.
        if (HoleState[kVisitorMenuHole] != 0) CloseTextHole(kVisitorMenuHole);
        if (HoleState[kHomeMenuHole] != 0) CloseTextHole(kHomeMenuHole);
    }
    if (!BothComputer()) HighlightCells(L.ConsoleRows, 2, 3, ColorSet.HotKeyAttr);
    return next;
}

}  // namespace

std::vector<std::string> PlayerCardLines(int32_t slot, int32_t team) {
    const RosterRecord& r = Roster;
    std::vector<std::string> lines;
    lines.push_back(".DAT File");
    lines.push_back(" Avg    G    AB  Hit   2B  3B  HR  RBI   BB   SO S  SB  CS");
    const int32_t ab = r.SeasonAtBats(slot, team), h = r.SeasonHits(slot, team);
    // The widths line up with the heading above: 4 for the average, then 5 ends under "G" in
    // column 9 and 6 under "AB" in column 15. Heading and widths must be changed together.
    lines.push_back(Rate(Ratio(h, ab), ".###", 4) + Figure(r.SeasonGames(slot, team), 5) + Figure(ab, 6) +
                    Figure(h, 5) + Figure(r.SeasonDoubles(slot, team), 5) + Figure(r.SeasonTriples(slot, team), 4) +
                    Figure(r.SeasonHomeRuns(slot, team), 4) + Figure(r.SeasonRBI(slot, team), 5) +
                    Figure(r.SeasonWalks(slot, team), 5) + Figure(r.SeasonStrikeouts(slot, team), 5) +
                    Figure(r.Speed(slot, team), 2) + Figure(r.SeasonSteals(slot, team), 4) +
                    Figure(r.SeasonCaughtStealing(slot, team), 4));
    // Ends with three lines, the number the smaller card in ShowPlayerCard has room for.
    if (!IsSet(RunOptions.StatFile)) return lines;

    // Stays a default record when the table is empty or the player is not found in it, so the card
    // is still filled in.
    BatterStatRecord b;
    int32_t found = 0, insertAt = 0;
    if (BattingStatTable.RecordCount() > 0) {
        FindBatterStat(StatRecordKey(team, r.PlayerName(slot, team)), found, insertAt);
        if (found > 0) b = BattingStatTable[found];
    }
    // Hits already count one base for each hit, so only the extra bases are added. Ten hits with 2
    // doubles, 1 triple and 1 home run give 10 + 2 + 2 + 3 = 17.
    const int32_t tb = b.Hits + b.Doubles + 2 * b.Triples + 3 * b.HomeRuns;
    // Times on base over the chances that count. With 30 hits, 10 walks and 100 at-bats, and no
    // hit batsmen or sacrifice flies, this is 40 / 110, about .364.
    const float onBase = Ratio(b.Hits + b.Walks + b.HitByPitch, b.AtBats + b.Walks + b.HitByPitch + b.SacrificeFlies);
    const float slugging = Ratio(tb, b.AtBats);
    // Bases gained by any means, less those lost by being caught stealing, over outs made; a
    // double play adds one more out.
    const float totalAverage = Ratio(tb + b.Walks + b.HitByPitch + b.StolenBases - b.CaughtStealing,
                                     b.AtBats - b.Hits + b.CaughtStealing + b.GIDP);
    const float rc27 = RunsCreated27(b.AtBats, b.Hits, b.Doubles, b.Triples, b.HomeRuns, b.Walks, b.HitByPitch,
                                     b.SacrificeHits, b.SacrificeFlies, b.StolenBases, b.CaughtStealing, b.GIDP);
    lines.push_back("");
    lines.push_back("Sim Stats");
    lines.push_back(" Avg    G    AB  Hit   2B  3B  HR  RBI   BB   SO    SB  CS");
    lines.push_back(Rate(Ratio(b.Hits, b.AtBats), ".###", 4) + Figure(b.Games, 5) + Figure(b.AtBats, 6) +
                    Figure(b.Hits, 5) + Figure(b.Doubles, 5) + Figure(b.Triples, 4) + Figure(b.HomeRuns, 4) +
                    Figure(b.RBI, 5) + Figure(b.Walks, 5) + Figure(b.Strikeouts, 5) + Figure(b.StolenBases, 6) +
                    Figure(b.CaughtStealing, 4));
    lines.push_back("   TB   SH   SF   HB GIDP    OB   SLG  HR%   OPS  TAvg RC/27");
    lines.push_back(Figure(tb, 5) + Figure(b.SacrificeHits, 5) + Figure(b.SacrificeFlies, 5) + Figure(b.HitByPitch, 5) +
                    Figure(b.GIDP, 5) + Rate(onBase, "#.###", 6) + Rate(slugging, "#.###", 6) +
                    Rate(100.0f * Ratio(b.HomeRuns, b.AtBats), "#0.#", 5) + Rate(onBase + slugging, "#.###", 6) +
                    Rate(totalAverage, "#.###", 6) + Rate(rc27, "##.##", 6));
    return lines;
}

GameStep ManagerKeyLoop() {
    // Without a user at the keyboard the human loop would wait for an event that does not come, so
    // both teams go to the computer first.
    if (plat::NonInteractiveRun()) ComputerManagesBoth();
    StrategyFlags.ViewHomeLineupCalled = false;
    StrategyFlags.ViewVisitorLineupCalled = false;
    return BothComputer() ? AllComputerLoop() : HumanKeyLoop();
}

}  // namespace bb
