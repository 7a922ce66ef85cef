// Fielders' spots (text diamond and camera projection), their names, the
// blink, the line-up panels and the batter's tag.
#include "screen/field_diagram.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/clock.h"
#include "screen/game_fixture.h"
#include "shared/basic.h"

namespace bbtest {
namespace {

using bb::Chr;

constexpr int kField = 63, kPanel = 111, kReverse = 112, kTicker = 7, kAccent = 3;

class FieldDiagramTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        TopOfThird();
    }
    static std::string Attrs(int row, int col, int n) {
        std::string a;
        for (int c = col; c < col + n; ++c) a += static_cast<char>(At(row, c));
        return a;
    }
    static std::string Same(int n, int attr) { return std::string(static_cast<size_t>(n), static_cast<char>(attr)); }
    static void SpotOf(int position, int& row, int& col) { bb::DefCoordinates(position, row, col, bb::LayoutCamera()); }
};

TEST_F(FieldDiagramTest, TextDiamondSpots) {
    const int expected[10][2] = {{0, 0},   {16, 34}, {21, 36}, {14, 51}, {12, 44},
                                 {14, 24}, {12, 28}, {9, 14},  {7, 36},  {9, 56}};
    for (int p = 1; p <= 9; ++p) {
        int row = 0, col = 0;
        SpotOf(p, row, col);
        EXPECT_EQ(row, expected[p][0]) << p;
        EXPECT_EQ(col, expected[p][1]) << p;
    }
    int row = 7, col = 7;
    SpotOf(10, row, col);  // the designated hitter has no spot
    EXPECT_EQ(row, 0);
    EXPECT_EQ(col, 0);
    for (int p : {0, 11, -3}) {
        row = col = 7;
        SpotOf(p, row, col);
        EXPECT_EQ(row, 7);
        EXPECT_EQ(col, 7);
    }
    // 84 columns is still the text diamond.
    SetConsole(44, 84);
    SpotOf(6, row, col);
    EXPECT_EQ(row, 22);
    EXPECT_EQ(col, 30);
}

TEST_F(FieldDiagramTest, CameraProjectionOnALargeConsole) {
    SetConsole(44, 102);
    // Photograph camera of a short stadium line; the spots computed by hand.
    const int expected[10][2] = {{0, 0},   {33, 47}, {41, 49}, {31, 71}, {28, 61},
                                 {31, 27}, {28, 40}, {24, 24}, {23, 49}, {24, 78}};
    for (int p = 1; p <= 9; ++p) {
        int row = 0, col = 0;
        bb::DefCoordinates(p, row, col, {-100, 0, 70, -10, 0});
        EXPECT_EQ(row, expected[p][0]) << p;
        EXPECT_EQ(col, expected[p][1]) << p;
    }
}

TEST_F(FieldDiagramTest, ExtremeCamerasNeverFailAndStayOnTheScreen) {
    SetConsole(44, 102);
    const int cams[][5] = {{INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                           {INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
                           {58, -10, 0, 0, 0},  // the camera stands on the pitcher
                           {0, 0, 0, 90, 90},
                           {-1, 0, 2000000000, -90, 0},
                           {-130, 0, 350, 5157, -5157}};
    for (const auto& c : cams) {
        for (int p = 1; p <= 10; ++p) {
            int row = -1, col = -1;
            bb::DefCoordinates(p, row, col, {c[0], c[1], c[2], c[3], c[4]});
            const bool hidden = row == 0 && col == 0;
            EXPECT_TRUE(hidden || (row >= 6 && row <= 43 && col >= 1 && col <= 102)) << p << ": " << row << "," << col;
        }
    }
    // No error report was printed (it would also have waited for a key).
    EXPECT_EQ(Bytes(10, 30, 6), std::string(6, ' '));
}

TEST(NormalizeAngleTest, BringsLargeAnglesIntoOneTurn) {
    float a = 7.0f;
    EXPECT_NEAR(bb::NormalizeAngle(a), 0.7168f, 1e-4);
    EXPECT_NEAR(a, 0.7168f, 1e-4);  // written back
    a = -1.0f;
    EXPECT_EQ(bb::NormalizeAngle(a), -1.0f);
    a = -7.0f;
    EXPECT_NEAR(bb::NormalizeAngle(a), 6.2831853f - 0.7168f, 1e-4);
    a = 6.28f;
    EXPECT_EQ(bb::NormalizeAngle(a), 6.28f);
}

TEST_F(FieldDiagramTest, FieldersOnTheTextDiamond) {
    bb::Defens(0);
    // Bases and a few of the dots.
    EXPECT_EQ(Ch(20, 39), 4);
    EXPECT_EQ(Ch(12, 39), 4);
    EXPECT_EQ(Ch(16, 51), 4);
    EXPECT_EQ(Ch(16, 27), 4);
    EXPECT_EQ(Ch(14, 21), 249);
    EXPECT_EQ(Ch(9, 72), 249);
    EXPECT_EQ(Ch(14, 33), 249);  // reprinted after the third baseman's blanks
    EXPECT_EQ(At(14, 33), kField);
    // Home team in the field, in its colour; the left-hander's hand after his name.
    EXPECT_EQ(Bytes(12, 28, 8), "Jensen  ");
    EXPECT_EQ(Attrs(12, 28, 6), Same(6, kHomeColor));
    EXPECT_EQ(Attrs(12, 34, 5), Same(5, kField));
    EXPECT_EQ(Bytes(16, 34, 14), "Rasmussen[L]  ");
    EXPECT_EQ(Bytes(14, 51, 9), "Lindqvist");
    EXPECT_EQ(Bytes(21, 36, 5), "Quinn");
    // Label spots: beside first, second and third, below the pitcher.
    const auto& s = bb::FieldSpots;
    EXPECT_EQ(s.FieldSpotA[1], 15);
    EXPECT_EQ(s.FieldSpotB[1], 48);
    EXPECT_EQ(s.FieldSpotA[2], 13);
    EXPECT_EQ(s.FieldSpotB[2], 31);
    EXPECT_EQ(s.FieldSpotA[3], 15);
    EXPECT_EQ(s.FieldSpotB[3], 22);
    EXPECT_EQ(s.FieldSpotA[5], 18);
    EXPECT_EQ(s.FieldSpotB[5], 34);
}

TEST_F(FieldDiagramTest, PitcherLabelsAndLongNames) {
    auto& r = bb::Roster;
    r.PlayerName(10, 2) = "Featherstonehaugh, Fred";
    r.BatsThrows(10, 2) = 'r';
    r.PlayerName(5, 2) = "Vanderbilt-Smythe, Al";  // third base
    bb::Defens(0);
    EXPECT_EQ(Bytes(16, 34, 14), "[R]Featherston");
    EXPECT_EQ(Bytes(14, 24, 11), "Vanderbil" + Chr(249) + "-");  // the dot comes back over the tenth letter
    r.BatsThrows(10, 2) = 'L';
    bb::Defens(0);
    EXPECT_EQ(Bytes(16, 34, 14), "Featherston[L]");
}

TEST_F(FieldDiagramTest, NamesStopAtTheHomePanel) {
    SetConsole(44, 102);
    auto& sl = bb::ScreenLayout;
    sl.ViewX = -200;
    sl.ViewY = 0;
    sl.ViewDistance = 100;
    sl.ViewTilt = 0;
    sl.ViewTurn = -12;
    bb::Defens(0);
    // First base stands at (37, 80); the home panel starts at column 85.
    EXPECT_EQ(Bytes(37, 80, 11), "Lindq      ");
    EXPECT_EQ(Attrs(37, 80, 5), Same(5, kHomeColor));
    EXPECT_EQ(Attrs(37, 85, 6), Same(6, kField));
    EXPECT_EQ(bb::FieldSpots.FieldSpotA[1], 38);
    EXPECT_EQ(bb::FieldSpots.FieldSpotB[1], 77);
}

// The blink ends with every blinked cell in the colour of the name's first
// cell; cells past the name are given another colour first, so the cells
// that took the name's colour show how far the blink reached.
TEST_F(FieldDiagramTest, BlinkLengthAndStepsFollowTheSpeed) {
    auto& g = bb::GameState;
    constexpr int kMarker = 0x4e;
    bb::Defens(0);
    struct Case {
        int delay, position, row, col, cells;
        long long ms;
    } cases[] = {
        {3, 1, 16, 34, 12, 600},  // pitcher: his name and the hand
        {2, 8, 7, 36, 9, 400},    // "Petrovich"
        {1, 5, 14, 24, 5, 200},   // "Novak"
        {0, 9, 9, 56, 10, 200},   // "Montgomery"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        g.PlayDelay = c.delay;
        const int base = At(c.row, c.col);
        bb::HighlightCells(c.row, c.col + 1, 20, kMarker);
        const long long t0 = plat::SleptMs();
        bb::BlinkFielderName(c.position);
        EXPECT_EQ(plat::SleptMs() - t0, c.ms);
        EXPECT_EQ(Attrs(c.row, c.col, c.cells), Same(c.cells, base));
        EXPECT_EQ(At(c.row, c.col + c.cells), kMarker);
    }
    // The third baseman blinks at most nine cells.
    bb::Roster.PlayerName(5, 2) = "Vanderbilt-Smythe, Al";
    bb::HighlightCells(14, 25, 20, kMarker);
    bb::BlinkFielderName(5);
    EXPECT_EQ(Attrs(14, 24, 9), Same(9, kHomeColor));
    EXPECT_EQ(At(14, 33), kMarker);
    // No fielder named (position 0): no blink at all.
    const long long t0 = plat::SleptMs();
    bb::BlinkFielderName(0);
    EXPECT_EQ(plat::SleptMs(), t0);
}

TEST_F(FieldDiagramTest, LineupPanelsWithTheirBatters) {
    bb::DrawLineupPanel();
    // Visitor panel: frame, the won-lost title and the caption.
    EXPECT_EQ(Bytes(13, 2, 17),
              Chr(218) + std::string(4, '\xc4') + Chr(180) + "92-70" + Chr(195) + std::string(4, '\xc4') + Chr(191));
    EXPECT_EQ(Bytes(23, 2, 17),
              Chr(192) + std::string(4, '\xc4') + Chr(180) + "VISI" + Chr(195) + std::string(5, '\xc4') + Chr(217));
    EXPECT_EQ(Bytes(14, 2, 17), Chr(179) + "CF Abbott     L" + Chr(179));
    EXPECT_EQ(Bytes(16, 3, 15), "1B Carver     S");
    EXPECT_EQ(Bytes(22, 3, 15), "P  Irwin      R");
    EXPECT_EQ(Bytes(22, 64, 15), "P  Rasmussen  L");
    EXPECT_EQ(Bytes(23, 63, 17),
              Chr(192) + std::string(4, '\xc4') + Chr(180) + "HOME" + Chr(195) + std::string(5, '\xc4') + Chr(217));
    // Team names above the panels.
    EXPECT_EQ(Bytes(11, 4, 14), "27 Aces       ");
    EXPECT_EQ(Attrs(11, 4, 14), Same(7, kReverse) + Same(7, kField));
    EXPECT_EQ(Bytes(11, 65, 9), "27 Comets");
    // The batting team's batter and the other team's next batter.
    EXPECT_EQ(Attrs(16, 3, 15), Same(15, kTicker));
    EXPECT_EQ(Attrs(18, 64, 15), Same(15, kAccent));
    EXPECT_EQ(Attrs(15, 3, 15), Same(15, kReverse));
}

TEST_F(FieldDiagramTest, LineupPanelFramesStayWhenAlreadyDrawn) {
    bb::DrawLineupPanel();
    bb::PrintAt(13, 4, "X", kReverse);
    bb::GameState.PlayDelay = 0;
    bb::Roster.LineupPosition(4, 1) = 12;  // a code the table does not name
    bb::DrawLineupPanel();
    EXPECT_EQ(Ch(13, 4), 'X');
    EXPECT_EQ(Bytes(17, 3, 15), "   Dawson     R");
    EXPECT_EQ(Attrs(16, 3, 15), Same(15, kReverse));  // no highlight in quick play

    // The first batter of the game always gets fresh frames.
    bb::GameState.Inning = 1;
    bb::DrawLineupPanel();
    EXPECT_EQ(Ch(13, 4), 0xc4);
}

TEST_F(FieldDiagramTest, BatterTagOnEitherSideOfThePlate) {
    // The catcher stands at (21, 36): the tag goes on row 20.
    bb::DrawBatterTag("Carver", "R", 0);
    EXPECT_EQ(Bytes(20, 29, 8), "Carver/4");
    EXPECT_EQ(Attrs(20, 29, 8), Same(8, kPanel));
    bb::DrawBatterTag("Carver", "L", 0);
    EXPECT_EQ(Bytes(20, 23, 14), std::string(14, ' '));
    EXPECT_EQ(Bytes(20, 42, 8), "Carver/4");
    bb::DrawBatterTag("", "", 1);
    EXPECT_EQ(Bytes(20, 42, 14), std::string(14, ' '));
    EXPECT_EQ(Attrs(20, 42, 14), Same(14, kField));
    // Names are cut to twelve letters; the home team's tag wears its colour.
    bb::GameState.it = 2;
    bb::GameState.BattingSlot = 4;
    bb::DrawBatterTag("Montgomery-Wilkes", "R", 0);
    EXPECT_EQ(Bytes(20, 23, 14), "Montgomery-W/5");
    EXPECT_EQ(At(20, 36), kHomeColor);
}

}  // namespace
}  // namespace bbtest
