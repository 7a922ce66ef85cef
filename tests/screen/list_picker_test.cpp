#include "screen/list_picker.h"

#include <cstdlib>
#include <filesystem>

#include "platform/files.h"
#include "screen/console_fixture.h"
#include "screen/input.h"
#include "screen/typed_input.h"
#include "shared/constants.h"

namespace bbtest {
namespace {

using namespace bb;

constexpr uint8_t kScanUp = 72, kScanDown = 80, kScanRight = 77, kScanPgUp = 73, kScanPgDn = 81;
constexpr int32_t kNormal = 23, kSelect = 112;
const std::string kSeparatorLine(10, '\xc4');

// A box from (2, 2) to (13, 30): 2 columns of 10 rows, items 10 wide; slot
// columns 4 and 16, rows 3 to 12.
class ListPickerTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        typed = &UseTypedOnWait();
        ListPickerState = {};
        PlayerPickState = {};
    }
    static ListLines Numbered(int n) {
        ListLines l(n);
        for (int i = 1; i <= n; ++i) l[i] = "Item " + std::to_string(i);
        return l;
    }
    int32_t Pick(const ListLines& items, int32_t m = 0, const std::string& dump = "") {
        PickerChoice c{.index = index, .mode = m};
        ListPicker(items, items.Size(), kLayout, c, dump);
        index = c.index;
        mode = c.mode;
        mouseUsed = c.mouseUsed;
        clicked = c.clickedChar;
        return index;
    }
    static int SlotRow(int s) { return 3 + (s - 1) % 10; }
    static int SlotCol(int s) { return s <= 10 ? 4 : 16; }
    static std::string Slot(int s) { return Bytes(SlotRow(s), SlotCol(s), 10); }
    static uint8_t SlotAttr(int s) { return At(SlotRow(s), SlotCol(s)); }
    void Ext(uint8_t scan, int times = 1) {
        for (int i = 0; i < times; ++i) typed->PushExtended(scan);
    }

    TypedOnWaitBackend* typed = nullptr;
    static constexpr PickerLayout kLayout{10, 2, 10, {2, 2, 13, 30}, kNormal, kSelect};
    int32_t index = -1, mode = 0;
    bool mouseUsed = false;
    std::string clicked;
};

TEST_F(ListPickerTest, PagesOfTwentyFiveItemsAndTheChosenIndex) {
    const ListLines items = Numbered(25);
    Ext(kScanPgDn);
    Ext(kScanPgDn);  // already the last page: nothing happens
    Ext(kScanDown, 2);
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 23);
    EXPECT_EQ(mode, KeyEnter);
    EXPECT_FALSE(mouseUsed);
    EXPECT_EQ(Slot(1), "Item 21   ");
    EXPECT_EQ(Slot(5), "Item 25   ");
    EXPECT_EQ(Slot(6), std::string(10, ' '));
    EXPECT_EQ(Slot(20), std::string(10, ' '));
    EXPECT_EQ(SlotAttr(3), kSelect);
    EXPECT_EQ(SlotAttr(1), kNormal);  // the bar gave the old slot its colour back
    EXPECT_EQ(plat::Con().CursorRow(), 1);

    // Resuming keeps the page and the bar; Down on the last filled slot does nothing.
    Ext(kScanDown, 5);
    typed->PushKeys("v");
    EXPECT_EQ(Pick(items, PickerResume), 25);
    EXPECT_EQ(mode, 'V');

    // A fresh call starts on page 1; Page Up back from page 2 as well.
    Ext(kScanPgDn);
    Ext(kScanPgUp);
    Ext(kScanRight);  // one column right: slot 11
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 11);
    EXPECT_EQ(Slot(20), "Item 20   ");
}

TEST_F(ListPickerTest, AFullPageIsTheLastWhenNoItemFollows) {
    const ListLines items = Numbered(20);
    Ext(kScanPgDn);
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 1);
    EXPECT_EQ(Slot(1), "Item 1    ");
}

TEST_F(ListPickerTest, EndingKeys) {
    const ListLines items = Numbered(5);
    struct Case {
        plat::InputEvent ev;
        int32_t index, mode;
    };
    const Case cases[] = {
        {plat::KeyEvent('e'), 1, 'E'},           {plat::KeyEvent('A'), 1, 'A'},
        {plat::ExtendedKeyEvent(83), 1, KeyDel}, {plat::KeyEvent('n'), 0, 'N'},
        {plat::KeyEvent('q'), 0, 'Q'},           {plat::KeyEvent(27), 0, KeyEsc},
        {plat::ExtendedKeyEvent(61), 0, KeyF3},  {plat::ExtendedKeyEvent(62), 0, KeyF4},
        {plat::ExtendedKeyEvent(68), 0, -68},
    };
    for (const Case& c : cases) {
        typed->PushKeys("x");  // ignored
        typed->PushEvent(c.ev);
        EXPECT_EQ(Pick(items), c.index);
        EXPECT_EQ(mode, c.mode);
        EXPECT_EQ(typed->Pending(), 0u);
    }
}

TEST_F(ListPickerTest, ClicksMoveTheBarAndADoubleClickChooses) {
    const ListLines items = Numbered(25);
    typed->PushClick(SlotRow(4), SlotCol(4) + 3);  // single click: bar to slot 4
    typed->PushClick(SlotRow(12), SlotCol(12) + 1, plat::kMouseDoubleClick);
    EXPECT_EQ(Pick(items), 12);
    EXPECT_TRUE(mouseUsed);
    EXPECT_EQ(mode, KeyEnter);
    EXPECT_EQ(clicked, "t");
    EXPECT_EQ(SlotAttr(4), kNormal);
    EXPECT_EQ(SlotAttr(12), kSelect);

    typed->PushClick(SlotRow(4), SlotCol(4));
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 4);
    EXPECT_FALSE(mouseUsed);

    typed->PushClick(20, 50);  // outside the box
    EXPECT_EQ(Pick(items), 0);
    EXPECT_EQ(mode, KeyEsc);

    // On the frame: a glyph pages, a letter acts as its key, anything else is Esc.
    PrintAt(13, 20, ConfigSettings.GlyphDown + "V", kNormal);
    typed->PushClick(13, 20);
    typed->PushClick(13, 21);
    EXPECT_EQ(Pick(items, 0), 21);
    EXPECT_EQ(mode, 'V');
    typed->PushClick(2, 2);
    EXPECT_EQ(Pick(items), 0);
    EXPECT_EQ(mode, KeyEsc);
}

TEST_F(ListPickerTest, HiddenLinesAndSeparatorsAreSkippedByTheBar) {
    ListLines items = {"%Hidden", "Alpha", kSeparatorLine, "Beta", "%Quiet", "Gamma", kSeparatorLine};
    // The bar starts past the hidden first line; Down skips the separator and
    // the hidden line; Down from the last item wraps over the trailing separator.
    Ext(kScanDown);
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 4);
    EXPECT_EQ(Slot(1), "Hidden    ");
    EXPECT_EQ(SlotAttr(1), ColorSet.HiddenAttr);
    EXPECT_EQ(SlotAttr(5), ColorSet.HiddenAttr);

    Ext(kScanDown, 2);
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 6);

    Ext(kScanDown, 3);  // 2 -> 4 -> 6 -> (7 separator) wraps to 1, hidden -> 2
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 2);

    Ext(kScanUp);  // from slot 2 up: 1 is hidden, wraps to the last filled slot, skips back to 6
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items), 6);
    EXPECT_EQ(SlotAttr(2), kNormal);
    EXPECT_EQ(SlotAttr(6), kSelect);
}

TEST_F(ListPickerTest, ListsWithoutABar) {
    ListLines items = {"~Heading", "Line one", "~Another"};
    EXPECT_EQ(Pick(items, PickerDrawOnly), 0);
    EXPECT_EQ(typed->waits, 0);
    EXPECT_EQ(Slot(1), "Heading   ");
    EXPECT_EQ(SlotAttr(1), ColorSet.NormalAttr);
    EXPECT_EQ(SlotAttr(2), kNormal);

    // Keys are read on the list already shown; no bar appears.
    Ext(kScanDown);
    typed->PushKeys("\x1b");
    EXPECT_EQ(Pick(items, PickerResume), 0);
    EXPECT_EQ(SlotAttr(1), ColorSet.NormalAttr);
    EXPECT_EQ(SlotAttr(2), kNormal);

    // With a bar the heading keeps its mark.
    typed->PushKeys("\x1b");
    Pick(items);
    EXPECT_EQ(Slot(1), "~Heading  ");
    EXPECT_EQ(SlotAttr(1), kSelect);
}

class ListPickerFilesTest : public ListPickerTest {
protected:
    void SetUp() override {
        ListPickerTest::SetUp();
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() / ("picker_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
        ListPickerTest::TearDown();
    }
    std::filesystem::path old, dir;
};

TEST_F(ListPickerFilesTest, PrintAndDumpKeepThePickerOpen) {
    const ListLines items = {"~Standings", "Team A", "Team B"};
    Ext(kScanDown);
    typed->PushKeys("ff");
    Ext(kScanDown);
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items, 0, "DUMP.TXT"), 3);
    std::vector<std::string> lines;
    ASSERT_TRUE(plat::ReadTextLines("DUMP.TXT", lines));
    ASSERT_EQ(lines.size(), 2u * 10u);  // appended twice: 7 header lines and 3 list lines each
    EXPECT_EQ(lines[7], "Standings");
    EXPECT_EQ(lines[19], "Team B");

    // "P" prints to the printer; without lp that is reported, and the list stays.
    const char* path = std::getenv("PATH");
    const std::string savedPath = path ? path : "";
    ::setenv("PATH", dir.c_str(), 1);
    typed->PushKeys("p");
    typed->PushKeys(" ");  // the message about the missing printer command
    typed->PushKeys("\r");
    EXPECT_EQ(Pick(items, 0, ""), 1);
    ::setenv("PATH", savedPath.c_str(), 1);
    EXPECT_TRUE(plat::FileExists("~LIST.TMP"));
    EXPECT_EQ(typed->Pending(), 0u);
}

TEST_F(ListPickerTest, PlayerPickerKeepsItsPositionAndIgnoresOtherKeys) {
    PlayerPickItems players(12);
    for (int i = 1; i <= 12; ++i) players[i] = {"Player " + std::to_string(i), static_cast<int16_t>(100 + i)};
    auto pick = [&](int32_t m, int32_t keep) {
        PickerChoice c{.index = index, .mode = m};
        PickFrPL(players, 12, {10, 1, 12, {2, 2, 13, 30}, kNormal, kSelect}, c, keep != 0);
        index = c.index;
        mode = c.mode;
        return index;
    };
    Ext(kScanDown, 2);
    typed->PushKeys("va\r");  // letters other than Q do nothing here
    EXPECT_EQ(pick(0, 0), 3);
    EXPECT_EQ(mode, KeyEnter);

    typed->PushKeys("\r");
    EXPECT_EQ(pick(0, 1), 3);  // starts where the last call left the bar
    typed->PushKeys("\r");
    EXPECT_EQ(pick(0, 0), 1);

    Ext(kScanPgDn);
    Ext(kScanDown);
    typed->PushKeys("\r");
    EXPECT_EQ(pick(0, 0), 12);
    typed->PushKeys("Q");
    EXPECT_EQ(pick(0, 0), 0);
    EXPECT_EQ(mode, 'Q');
}

}  // namespace
}  // namespace bbtest
