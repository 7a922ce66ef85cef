#include "screen/graphics_window.h"

#include <fstream>

#include "platform/addons.h"
#include "screen/boxes.h"
#include "screen/console_fixture.h"
#include "screen/stadium_list.h"
#include "support/temp_dir.h"

namespace bbtest {
namespace {

using namespace bb;

class GraphicsWindowTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        HoleState.Clear();
    }
    void TearDown() override {
        HoleState.Clear();
        ConsoleTest::TearDown();
    }
};

TEST_F(GraphicsWindowTest, DrawingCoordinates) {
    EXPECT_EQ(RowToGfxY(1, 44), 0);
    EXPECT_EQ(ColToGfxX(52, 102), 512);
    EXPECT_EQ(ColToGfxX(1, 102), 0);
    EXPECT_EQ(ColToGfxX(2, 102), 10);
    EXPECT_EQ(RowToGfxY(23, 44), 256);
    EXPECT_EQ(RowToGfxY(44, 44), 500);
    EXPECT_EQ(RowToGfxY(5, 0), 0);
}

TEST_F(GraphicsWindowTest, WithoutAPictureWindowHolesDoNothing) {
    OpenTextHole(14, 3, 10, 3, 20);
    EXPECT_EQ(HoleState[14], 0);
    HoleState[14] = -1;
    CloseTextHole(14);
    EXPECT_EQ(HoleState[14], -1);
    HideGraphicsWindow();
    ShowGraphicsWindow();
    RedrawGraphicsWindow();
    EXPECT_EQ(plat::Con().RowBytes(2), std::string(80, ' '));
}

// The headless backend shows no pictures, so every hole it is asked for fails:
// the failure is reported and waits for a key (pending keys are discarded
// first, so the wait here is answered with Esc).
TEST_F(GraphicsWindowTest, FailedHoleIsReportedAndStaysClosed) {
    SetConsole(44, 102);
    ScreenLayout.GraphicsWindow = true;
    auto& b = UseSnapshots();
    OpenTextHole(14, 3, 200, 3, 300);  // clamped to row 6, column 102: still a hole to ask for
    EXPECT_EQ(HoleState[14], 0);
    EXPECT_EQ(plat::Con().RowBytes(2).substr(49, 14), " Bad Hole: 14 ");
    EXPECT_EQ(b.shots.size(), 1u);

    // Left of its left column after clamping: not asked for, nothing reported, no wait.
    plat::Con().Clear();
    OpenTextHole(15, 10, 50, 12, 40);
    OpenTextHole(15, 10, 200, 12, 0);
    EXPECT_EQ(plat::Con().RowBytes(2), std::string(102, ' '));

    EXPECT_EQ(b.shots.size(), 1u);

    HoleState[16] = -1;
    CloseTextHole(16);
    EXPECT_EQ(b.shots.size(), 2u);
    EXPECT_EQ(HoleState[16], -1);  // stays marked open
    EXPECT_EQ(plat::Con().RowBytes(2).substr(49, 14), " Bad fill: 16 ");

    // Opening an open hole and closing a closed one do nothing.
    plat::Con().Clear();
    OpenTextHole(16, 10, 10, 12, 20);
    CloseTextHole(17);
    EXPECT_EQ(plat::Con().RowBytes(2), std::string(102, ' '));
    EXPECT_EQ(b.shots.size(), 2u);
}

// What a person sees at every cell: the picture's symbol and colours where
// the window shows it, else the console's text.
std::vector<std::string> SeenCells() {
    std::vector<std::string> seen;
    for (int r = 1; r <= plat::Con().Rows(); ++r)
        for (int c = 1; c <= plat::Con().Cols(); ++c) {
            plat::PictureCell p;
            const plat::Cell t = plat::Con().Get(r, c);
            seen.push_back(plat::PictureAt(r, c, p)
                               ? "p" + std::to_string(p.ch) + "/" + std::to_string(p.fg) + "/" + std::to_string(p.bg)
                               : "t" + std::to_string(t.ch) + "/" + std::to_string(t.attr));
        }
    return seen;
}

class PictureWindowTest : public GraphicsWindowTest {
protected:
    void SetUp() override {
        GraphicsWindowTest::SetUp();
        SetConsole(44, 102);
        auto& b = UseSnapshots();
        b.SetPictureColours(plat::kTrueColour);
        plat::ResetGraphicsWindow();
        ScreenLayout.GraphicsWindow = true;
        plat::ConsoleGfx(1, 6, 102, 43);
        ASSERT_EQ(plat::StretchImage(std::string(BASEBALL_SOURCE_DIR) + "/data/velmora1.jpg", 1024, 512), 0);
    }
    void TearDown() override {
        plat::ResetGraphicsWindow();
        GraphicsWindowTest::TearDown();
    }
};

TEST_F(PictureWindowTest, TextShowsThroughOpenHolesOnly) {
    PrintAt(20, 10, "Shortstop", 31);
    OpenTextHole(26, 20, 10, 20, 18);
    EXPECT_EQ(HoleState[26], -1);
    plat::PictureCell p;
    EXPECT_FALSE(plat::PictureAt(20, 10, p));
    EXPECT_FALSE(plat::PictureAt(20, 18, p));
    EXPECT_TRUE(plat::PictureAt(20, 19, p));
    EXPECT_TRUE(plat::PictureAt(21, 10, p));
    // Rows above 6 are moved down to 6 (the scoreboard is never covered).
    OpenTextHole(14, 3, 40, 3, 45);
    EXPECT_FALSE(plat::PictureAt(6, 40, p));

    CloseTextHole(26);
    EXPECT_EQ(HoleState[26], 0);
    EXPECT_TRUE(plat::PictureAt(20, 10, p));
    EXPECT_EQ(plat::Con().RowText(20).substr(9, 9), "Shortstop");  // the text is still in the console
}

// A box over the game screen opens its hole, is taken down by a screen
// restore and its hole closed; the repaint shows every cell as before.
TEST_F(PictureWindowTest, RefreshAfterARestoreShowsTheSameCells) {
    OpenTextHole(12, 32, 2, 42, 18);
    DrawBox({32, 2, 42, 18}, 112, {.caption = "VISI"});
    RedrawGraphicsWindow();
    const std::vector<std::string> before = SeenCells();

    MessageBox("A message over the photograph.");
    auto& b = static_cast<SnapshotBackend&>(plat::Out());
    ASSERT_EQ(b.shots.size(), 1u);
    std::string shown;
    for (int c = 1; c <= 102; ++c)
        shown += static_cast<char>(ShotCell(b.shots[0], ScreenLayout.OriginRow + 11, c, 102).ch);
    EXPECT_NE(shown.find("A message"), std::string::npos);
    EXPECT_EQ(HoleState[32], 0);
    EXPECT_EQ(SeenCells(), before);

    PushScreen();
    OpenTextHole(30, 10, 20, 20, 80);
    DrawBox({10, 20, 20, 80}, 31, {.title = "Window"});
    EXPECT_NE(SeenCells(), before);
    PopScreen();
    CloseTextHole(30);
    RedrawGraphicsWindow();
    EXPECT_EQ(SeenCells(), before);
}

TEST(StadiumList, EntriesFromTheFileInOrder) {
    testsupport::TempDir dir;
    const std::string name = "park2.jpg           ";
    const std::string cameras = "   -70     0    90   -28     0  ";
    const std::string longCaption = "Northfield Municipal Ground";  // 27: one past its 26 columns
    std::ofstream("STADIUM.TXT") << "* a note\r\n"
                                 << " * not a note\r\n"
                                 << name + cameras + "Park Two                   " + "Harbour Town       X" +
                                        "Credit line for two\r\n"
                                 << "\r\n"
                                 << "short.bmp\r\n"
                                 << "x.jpg               " + cameras + longCaption + "Far Away Place Name" +
                                        " 3rd caption that is long\r\n";
    ListLines lines(200);
    int32_t count = 0;
    LoadStadiumList(lines, count);
    ASSERT_EQ(count, 6);
    EXPECT_EQ(lines[1], FixLen("--NONE--", 120));
    EXPECT_EQ(lines[2].substr(0, 20), FixLen(" * NOT A NOTE", 20));
    // Column 99 (the X) shows in the list; the captions fill 35 columns.
    EXPECT_EQ(RTrim(lines[3]), "PARK2.JPG           PARK TWO, HARBOUR TOWN       X     CREDIT LINE FOR");
    EXPECT_EQ(lines[4], FixLen(std::string(20, ' ') + ", ", 120));
    EXPECT_EQ(RTrim(lines[5]), "SHORT.BMP           ,");
    EXPECT_EQ(lines[6].substr(20, 35), "NORTHFIELD MUNICIPAL GROUN, FAR AWA");  // cut to 35
    EXPECT_EQ(RTrim(lines[6].substr(55)), "3RD CAPTION THAT");
    EXPECT_EQ(lines[6].size(), 120u);

    // A list of one place takes "--NONE--" and stops there.
    ListLines one(1);
    LoadStadiumList(one, count);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace bbtest
