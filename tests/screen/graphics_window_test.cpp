#include "screen/graphics_window.h"

#include "screen/console_fixture.h"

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

// The platform has no picture window, so every hole it is asked for fails:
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

}  // namespace
}  // namespace bbtest
