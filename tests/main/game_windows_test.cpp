// The roster table of the game's line-up views: the batting order stays on
// top, the pitchers and bench scroll under it, Enter or Esc leaves.
#include "main/game_windows.h"

#include <gtest/gtest.h>

#include <string>

#include "main/two_teams_fixture.h"
#include "managers/roster_view.h"
#include "platform/headless.h"
#include "shared/constants.h"

namespace {

constexpr uint8_t kUp = 72, kDown = 80, kRight = 77;

class RosterTableTest : public teamtest::TwoTeamsTest {
protected:
    // The table in the box of rows 1..23, columns 2..77; row r as text.
    static std::string Row(int32_t r) { return plat::Con().RowBytes(r).substr(2, 74); }
};

TEST_F(RosterTableTest, TheBenchScrollsUnderAFixedBattingOrder) {
    plat::HeadlessBackend& in = plat::UseHeadless();
    // Far down and back one, right once, then a click on the close glyph.
    for (int i = 0; i < 40; ++i) in.PushExtended(kDown);
    in.PushExtended(kUp);
    in.PushExtended(kRight);
    plat::Con().PutText(1, 3, bb::GlyphClose, 31);
    in.PushClick(1, 3);
    bb::ShowRosterTable(1, 1, 2, 23, 77);
    EXPECT_EQ(in.Pending(), 0u);

    EXPECT_NE(Row(2).find("Name"), std::string::npos);
    EXPECT_EQ(Row(3).substr(0, 14), " 1  Ashby, Car");
    EXPECT_NE(plat::Con().RowBytes(12).find(" Pitchers and Bench "), std::string::npos);
    // The pitchers' heading stays on top, scrolled as the lines are.
    EXPECT_EQ(Row(13).substr(20, 20), std::string(bb::PitcherViewHeading).substr(29, 20));
    // 10 pitchers and 5 on the bench in 9 rows: at most six scrolled; one back.
    EXPECT_EQ(Row(14).substr(0, 4), "15  ");
    EXPECT_EQ(Row(22).substr(0, 14), "23  Vance, Guy");
    // Scrolled right by ten: the name stays, the columns after it move.
    EXPECT_EQ(Row(3).substr(20, 6), bb::BatterViewLine(1, 1).substr(30, 6));
}

}  // namespace
