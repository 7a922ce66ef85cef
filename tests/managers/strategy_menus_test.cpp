/*
 * Checks the strategy menus and the on/off panels of both teams by queueing keys on a headless
 * console and calling the menu code directly. The results are read back from three places: the
 * item number handed back, the flags in StrategyFlags, and the characters and attributes on the
 * screen. GameState.it names the team at bat, and with it which team gets the offence list and
 * which the defence list, so it has to be set before a call. Menus, panels and cursors share
 * global records, which the fixture clears before and after each test.
 */
#include "managers/strategy_menus.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

using namespace bb;

namespace {

// Both teams named, the console 102 x 44 with the origin moved off the
// corner so that every position is checked against it.
class StrategyMenuTest : public ::testing::Test {
protected:
    // Borrowed: SetBackend takes over the object itself, so the pointer must not be used once
    // TearDown has installed another backend.
    plat::HeadlessBackend* keys = nullptr;

    void SetUp() override {
        auto b = std::make_unique<plat::HeadlessBackend>();
        // Taken before the move below, which leaves b empty.
        keys = b.get();
        plat::SetBackend(std::move(b));
        plat::Con().SetSize(44, 102);
        ScreenLayout = {};
        ScreenLayout.ConsoleRows = 44;
        ScreenLayout.ConsoleCols = 102;
        // With the origin at 9, 11 the farthest cells used, r + 23 and c + 72, are row 32 and
        // column 83, still inside 44 x 102.
        ScreenLayout.OriginRow = 9;
        ScreenLayout.OriginCol = 11;
        ColorSet = {};
        ConfigSettings = {};
        // On here so that "Call Bullpen" can be chosen; the tests that need it barred switch it
        // off themselves.
        ConfigSettings.WarmupRule = true;
        StrategyFlags = {};
        GameState = {};
        GameState.it = 1;
        // Padded with blanks to 16 characters, so the heading checks search for the bare name.
        TeamInfo.TeamName[1] = "25 Heralds      ";
        TeamInfo.TeamName[2] = "25 Kestrels     ";
        plat::UseVirtualClock(true);
    }
    void TearDown() override {
        plat::UseVirtualClock(false);
        StrategyFlags = {};
        GameState = {};
        ConfigSettings = {};
        ScreenLayout = {};
        plat::UseHeadless();
    }
    // Presses Down n times, then Enter (or Esc when n < 0) in a menu.
    void Choose(int n) {
        // A negative n leaves the menu without a choice.
        if (n < 0) {
            keys->PushKeys("\x1b");
            return;
        }
        // 80 is the scan code of the Down arrow; pushed as a plain character it would be the
        // letter P.
        for (int i = 0; i < n; ++i) keys->PushExtended(80);
        keys->PushKeys("\r");
    }
    // Rows and columns count from 1, hence the - 1. The bytes are the console's own, and fewer
    // than n come back when the row ends first.
    static std::string Row(int32_t row, int32_t col, size_t n) {
        return plat::Con().RowBytes(row).substr(static_cast<size_t>(col - 1), n);
    }
    // The set flags by name, so that a wrong flag reads plainly.
    static std::vector<std::string> SetFlags() {
        const StrategyFlagsRecord& s = StrategyFlags;
        std::vector<std::string> v;
        // The result follows the order of this table, not the order in which the flags were set. A
        // new flag has to be added here, or a menu that sets it by mistake goes unnoticed.
        const std::pair<const char*, bool> all[] = {{"PinchHit", s.PinchHitCalled},
                                                    {"PinchRun", s.PinchRunCalled},
                                                    {"ViewHome", s.ViewHomeLineupCalled},
                                                    {"ViewVisitor", s.ViewVisitorLineupCalled},
                                                    {"Bullpen", s.CallBullpenCalled},
                                                    {"Steal", s.StealCalled},
                                                    {"Bunt", s.BuntCalled},
                                                    {"HitAndRun", s.HitAndRunCalled},
                                                    {"Mound", s.VisitMoundCalled},
                                                    {"Substitution", s.SubstitutionCalled},
                                                    {"Swap", s.SwapPositionsCalled},
                                                    {"Walk", s.IntentionalWalkCalled},
                                                    {"InfieldIn", s.InfieldInCalled},
                                                    {"PitchOut", s.PitchOutCalled},
                                                    {"PitchAround", s.PitchAroundCalled},
                                                    {"VisitorDone", s.VisitorPanelDone},
                                                    {"HomeDone", s.HomePanelDone}};
        for (const auto& [name, on] : all)
            if (on) v.emplace_back(name);
        return v;
    }
};

TEST_F(StrategyMenuTest, EachMenuItemSetsItsOwnFlag) {
    struct Case {
        // team picks the menu (1 visitor, 2 home) and it the side at bat: equal numbers open the
        // offence list, different ones the defence list. downs counts the Down presses from item
        // 1.
        int32_t team, it, downs;
        // The separator counts as item 6, so four presses give 5 and five give 7. Esc gives 0.
        int32_t item;
        std::vector<std::string> flags;
    };
    // The offence lists hold the menu owner's line-up at 3 and the opponent's at 4, the defence
    // lists at 4 and 5. So {1, 2, 3, 4} and {2, 1, 4, 5} both set ViewVisitor, once as the owner's
    // line-up and once as the opponent's.
    const Case cases[] = {
        {1, 1, 0, 1, {"PinchHit"}},
        {1, 1, 3, 4, {"ViewHome"}},     // the visitor's opponent is the home team
        {2, 2, 3, 4, {"ViewVisitor"}},  // and the home team's the visitor
        {2, 2, 2, 3, {"ViewHome"}},
        {1, 1, 4, 5, {"Bullpen"}},
        {1, 1, 5, 7, {"Steal"}},  // the bar steps over the separator
        {2, 2, 7, 9, {"HitAndRun"}},
        {2, 1, 0, 1, {"Mound"}},
        {2, 1, 1, 2, {"Substitution"}},
        {1, 2, 2, 3, {"Swap"}},
        {1, 2, 3, 4, {"ViewVisitor"}},
        {2, 1, 4, 5, {"ViewVisitor"}},
        {2, 1, 5, 7, {"Walk"}},
        {2, 1, 6, 8, {"InfieldIn"}},
        {1, 2, 7, 9, {"PitchOut"}},
        {1, 2, 8, 10, {"PitchAround"}},
        {1, 2, -1, 0, {}},
    };
    for (const Case& c : cases) {
        // A flag left from the case before would turn up in SetFlags.
        StrategyFlags = {};
        GameState.it = c.it;
        Choose(c.downs);
        // The menu hands its choice back through this variable, replacing the 1.
        int32_t item = 1;
        (c.team == 1 ? VisitorStrategyMenu : HomeStrategyMenu)(item);
        EXPECT_EQ(item, c.item) << c.team << " " << c.it << " " << c.downs;
        EXPECT_EQ(SetFlags(), c.flags) << c.team << " " << c.it << " " << c.downs;
    }
}

// The cells are read after the menu has returned, so the test relies on the frame staying on the
// screen when Esc closes it.
TEST_F(StrategyMenuTest, TheMenusStandWhereTheirTeamSits) {
    const int32_t r = ScreenLayout.OriginRow, c = ScreenLayout.OriginCol;
    // The home team fields: its defence menu, one row longer than the offence's.
    GameState.it = 1;
    Choose(-1);
    int32_t item = 1;
    HomeStrategyMenu(item);
    // The heading is part of the top border: 29 cells lie between the corners at c + 42 and c +
    // 72.
    EXPECT_NE(Row(r + 10, c + 43, 29).find("25 Kestrels"), std::string::npos);
    // Code page 437 line characters: 218 is the upper left corner, 217 the lower right, 192 the
    // lower left and 196 the horizontal line.
    EXPECT_EQ(ScreenChar(r + 10, c + 42), 218);
    EXPECT_EQ(ScreenChar(r + 21, c + 72), 217);
    EXPECT_EQ(Row(r + 11, c + 44, 27), " Visit Mound               ");
    EXPECT_EQ(Row(r + 20, c + 44, 27), " Pitch-Around              ");
    // Item n stands on row r + 10 + n, which puts the separator, item 6, on r + 16.
    EXPECT_EQ(ScreenChar(r + 16, c + 44), 196);
    EXPECT_EQ(ScreenAttr(r + 12, c + 44), ColorSet.DimAttr);

    // The visitor bats: the offence menu at the left, nine items.
    plat::Con().Clear();
    Choose(-1);
    VisitorStrategyMenu(item);
    EXPECT_NE(Row(r + 10, c + 9, 29).find("25 Heralds"), std::string::npos);
    // Nine items fill r + 11 to r + 19, so the lower border is one row higher than the defence
    // menu's.
    EXPECT_EQ(ScreenChar(r + 20, c + 8), 192);
    EXPECT_EQ(Row(r + 11, c + 10, 27), " Pinch Hit                 ");
    EXPECT_EQ(Row(r + 19, c + 10, 27), " Hit and Run               ");
}

TEST_F(StrategyMenuTest, WithoutTheWarmUpRuleTheBullpenIsNotOffered) {
    ConfigSettings.WarmupRule = false;
    const int32_t r = ScreenLayout.OriginRow, c = ScreenLayout.OriginCol;
    // Four steps down reach Steal: the bar passes over "Call Bullpen".
    Choose(4);
    int32_t item = 1;
    VisitorStrategyMenu(item);
    // A barred item keeps its number. The bar runs 1, 2, 3, 4, 7, passing 5 and the separator in
    // one step.
    EXPECT_EQ(item, 7);
    EXPECT_EQ(SetFlags(), std::vector<std::string>{"Steal"});
    // The barred item is still printed in its row; its attribute is what sets it apart.
    EXPECT_EQ(Row(r + 15, c + 10, 27), " Call Bullpen              ");
    EXPECT_EQ(ScreenAttr(r + 15, c + 10), ColorSet.HiddenAttr);

    plat::Con().Clear();
    DrawStrategyPanel({r + 10, c + 13, r + 22, c + 36}, 1);
    // The panel puts EXIT at item 1 and its heading on r + 11, so "Call Bullpen" is item 6 here
    // and stands on r + 17.
    EXPECT_EQ(Row(r + 17, c + 14, 22), "     Call Bullpen     ");
    EXPECT_EQ(ScreenAttr(r + 17, c + 14), 16);
    EXPECT_EQ(ScreenAttr(r + 16, c + 14), ColorSet.NormalAttr);
}

TEST_F(StrategyMenuTest, ThePanelsListTheirItemsUnderTheHeading) {
    const int32_t r = ScreenLayout.OriginRow, c = ScreenLayout.OriginCol;
    // The corners are top, left, bottom, right. Between r + 10 and r + 23 there are twelve rows,
    // for the heading and the eleven defence items; the offence, with ten, gets a bottom row of r
    // + 22.
    DrawStrategyPanel({r + 10, c + 44, r + 23, c + 67}, 2);
    EXPECT_EQ(Row(r + 11, c + 45, 22), "  On               Off");
    EXPECT_EQ(Row(r + 12, c + 45, 22), "     EXIT             ");
    EXPECT_EQ(Row(r + 13, c + 45, 22), "     Visit Mound      ");
    // The separator is item 7 in a panel, one more than in the menu.
    EXPECT_EQ(ScreenChar(r + 18, c + 45), 196);
    EXPECT_EQ(ScreenChar(r + 18, c + 64), 196);
    EXPECT_EQ(Row(r + 22, c + 45, 22), "     Pitch-Around     ");
    // The label is "Hit & Run" here, while the menu spells it "Hit and Run".
    DrawStrategyPanel({r + 10, c + 13, r + 22, c + 36}, 1);
    EXPECT_EQ(Row(r + 13, c + 14, 22), "     Pinch Hit        ");
    EXPECT_EQ(Row(r + 21, c + 14, 22), "     Hit & Run        ");
}

TEST_F(StrategyMenuTest, TheCursorStopsAtTheEndsAndStepsOverWhatCannotBeChosen) {
    struct Case {
        bool visitor;
        int32_t it;
        bool warmUp;
        std::string moves;  // U and D
        // The cursor after each letter of moves, refused moves included.
        std::vector<int32_t> stops;
    };
    // In the fourth case the visitor fields: twelve D's go 2 to 6, jump to 8, reach 11 with the
    // ninth and stay there. Item 6 is not skipped although warmUp is false, because the rule bars
    // only the offence's "Call Bullpen".
    const Case cases[] = {
        // Offence: ten items, the separator skipped both ways.
        {true, 1, true, "UDDDDDDDDDDDD", {1, 2, 3, 4, 5, 6, 8, 9, 10, 10, 10, 10, 10}},
        {true, 1, true, "DDDDDDDDDUUUUUU", {2, 3, 4, 5, 6, 8, 9, 10, 10, 9, 8, 6, 5, 4, 3}},
        // Without the warm-up rule "Call Bullpen" is skipped too: 5 <-> 8.
        {false, 2, false, "DDDDDUUU", {2, 3, 4, 5, 8, 5, 4, 3}},
        // Defence: eleven items.
        {true, 2, false, "DDDDDDDDDDDDUUUUUU", {2, 3, 4, 5, 6, 8, 9, 10, 11, 11, 11, 11, 10, 9, 8, 6, 5, 4}},
        {false, 1, true, "UU", {1, 1}},
    };
    const int32_t r = ScreenLayout.OriginRow + 11;
    for (const Case& c : cases) {
        // Clears both cursors as well, so a case does not start where the last one stopped.
        StrategyFlags = {};
        GameState.it = c.it;
        ConfigSettings.WarmupRule = c.warmUp;
        // The arrow's column is the first cell inside the panel's frame, whose left edges are at
        // 13 and 44.
        const int32_t col = ScreenLayout.OriginCol + (c.visitor ? 14 : 45);
        // A reference to the record's own field, so it shows the move as soon as the function has
        // made it.
        int32_t& cursor = c.visitor ? StrategyFlags.VisitorPanelCursor : StrategyFlags.HomePanelCursor;
        std::vector<int32_t> stops;
        for (char m : c.moves) {
            const int32_t before = cursor;
            const std::string dir(1, m);
            (c.visitor ? MoveVisitorMenuCursor : MoveHomeMenuCursor)(dir, r, col);
            stops.push_back(cursor);
            // After a refused move the old cell still holds the arrow, so a blank is expected only
            // after a real one.
            if (before != cursor) {
                EXPECT_EQ(ScreenChar(r + before, col), ' ');
            }
            // 175 is the double right angle mark of code page 437, used as the arrow.
            EXPECT_EQ(ScreenChar(r + cursor, col), 175);
        }
        EXPECT_EQ(stops, c.stops) << c.moves;
    }
}

TEST_F(StrategyMenuTest, TogglesMarkTheItemAndSetItsFlag) {
    const int32_t row = ScreenLayout.OriginRow + 11, c = ScreenLayout.OriginCol;
    StrategyFlagsRecord& s = StrategyFlags;
    // EXIT On and Off again: the side's Done flag follows.
    ToggleVisitorStrategyItem("T", true);
    // The cursor has not moved since SetUp, so the toggle falls on item 1. The On mark stands at c
    // + 16 and the Off mark at c + 34, and setting one blanks the other.
    EXPECT_TRUE(s.VisitorPanelDone);
    EXPECT_EQ(ScreenChar(row + 1, c + 16), 'x');
    EXPECT_EQ(ScreenChar(row + 1, c + 34), ' ');
    ToggleVisitorStrategyItem("F", true);
    EXPECT_FALSE(s.VisitorPanelDone);
    EXPECT_EQ(ScreenChar(row + 1, c + 16), ' ');
    EXPECT_EQ(ScreenChar(row + 1, c + 34), 'x');

    // The visitor bats: the home panel is the defence's, item 8 the walk.
    s.HomePanelCursor = 8;
    ToggleHomeStrategyItem("T", true);
    EXPECT_TRUE(s.IntentionalWalkCalled);
    EXPECT_EQ(ScreenChar(row + 8, c + 47), 'x');
    // The same number in the offence list is Steal, so the flag depends on the side at bat as well
    // as on the cursor.
    s.VisitorPanelCursor = 8;
    ToggleVisitorStrategyItem("T", true);
    EXPECT_TRUE(s.StealCalled);
    s.VisitorPanelCursor = 5;
    ToggleVisitorStrategyItem("T", true);
    EXPECT_TRUE(s.ViewHomeLineupCalled);

    // The separator and, without the warm-up rule, the bullpen set nothing.
    s = {};
    // Set by hand, as the cursor functions step over item 7.
    s.VisitorPanelCursor = 7;
    ToggleVisitorStrategyItem("T", true);
    ConfigSettings.WarmupRule = false;
    s.VisitorPanelCursor = 6;
    ToggleVisitorStrategyItem("T", true);
    EXPECT_EQ(SetFlags(), std::vector<std::string>{});
    // Same item and same call as before; with only the rule changed, it must be the rule that held
    // the flag back.
    ConfigSettings.WarmupRule = true;
    ToggleVisitorStrategyItem("T", true);
    EXPECT_TRUE(s.CallBullpenCalled);
}

TEST_F(StrategyMenuTest, ConcealedTogglesBlinkAndLeaveNoMark) {
    const int32_t row = ScreenLayout.OriginRow + 11, c = ScreenLayout.OriginCol;
    GameState.it = 2;  // the home team bats
    // Item 9 of the offence panel is Bunt, item 8 of the menu.
    StrategyFlags.HomePanelCursor = 9;
    const int64_t before = plat::SleptMs();
    ToggleHomeStrategyItem("T", false);
    EXPECT_TRUE(StrategyFlags.BuntCalled);
    // Only the total is checked: 240 ms on the virtual clock.
    EXPECT_EQ(plat::SleptMs() - before, 6 * 40);
    // The home panel's On and Off columns; both are blank, so the screen does not give the choice
    // away.
    EXPECT_EQ(ScreenChar(row + 9, c + 47), ' ');
    EXPECT_EQ(ScreenChar(row + 9, c + 65), ' ');
    // An item turned On and one turned Off look the same afterwards.
    const std::string on = plat::Con().RowText(row + 9);
    ToggleHomeStrategyItem("F", false);
    EXPECT_FALSE(StrategyFlags.BuntCalled);
    // Compares the whole row, so a difference outside the two mark cells would fail too.
    EXPECT_EQ(plat::Con().RowText(row + 9), on);
}

}  // namespace
