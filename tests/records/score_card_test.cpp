// The score card lines built from the play log, and the score card window.
#include "records/score_card.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/headless.h"
#include "records/postgame_fixture.h"
#include "screen/console_output.h"

namespace {

using postgame::Log;
using postgame::PostGameTest;

std::string Pad(const std::string& s) { return s + std::string(120 - s.size(), ' '); }

class ScoreCardTest : public PostGameTest {
protected:
    void SetUp() override {
        PostGameTest::SetUp();
        PlayGameOne();
    }
};

TEST_F(ScoreCardTest, LinesOfTheScriptedGame) {
    bb::ListLines lines;
    int32_t count = -1;
    bb::BuildScoreCardNotes(lines, count);
    const std::vector<std::string> expected = {
        "Adams             CF",
        "G.Gray            2B",
        "~     Inn. 1: 25Aces      ",
        "[Starter] Kemp",
        "Adams             1B         . . X  ",
        "*SB:Adams         SB         . X .  ",
        "Cole              3B         X . . 1",
        "~     Inn. 1: 25Bays      ",
        "[Starter] Dunn",
        "I.Gray            K          . . .  ",
        "~Lineup: Zane for Baker       ",
        "~     Inn. 2: 25Aces      ",
        "*PH:Zane          K          . . .  ",
        "X@2:Cole          CS 2-6     . . .  ",
        "                  WP         . X .  ",
        "*PR:Zane",
        "*EX:Zane (for PR)  ",
        "- Baker           6-3        . . .  ",
        "~     Inn. 9: 25Bays      ",
        "[Relief] Ely",
        "I.Gray            HR         . . . 1",
    };
    ASSERT_EQ(count, static_cast<int32_t>(expected.size()));
    for (int32_t i = 1; i <= count; ++i) EXPECT_EQ(lines[i], Pad(expected[static_cast<size_t>(i) - 1])) << "line " << i;
}

TEST_F(ScoreCardTest, HeadingsWaitForAPlayOfTheOtherTeam) {
    bb::PlayLog.PlayLogCount = 0;
    Log(0, 1, 1, '0', "CF");
    Log(0, 2, 1, '0', "2B");
    Log(0, 1, 0, 'X', "~Lineup: note");
    Log(1, 2, 1, '0', "2B");  // still no heading: starters and notes never start one
    bb::ListLines lines;
    int32_t count = 0;
    bb::BuildScoreCardNotes(lines, count);
    EXPECT_EQ(count, 4);
    for (int32_t i = 1; i <= count; ++i) EXPECT_NE(lines[i].rfind("~     Inn.", 0), 0u) << lines[i];
}

TEST_F(ScoreCardTest, ThreeHundredLinesAtMost) {
    bb::PlayLog.PlayLogCount = 0;
    for (int i = 1; i <= 300; ++i) Log(1 + i / 20, 1 + (i / 10) % 2, 1, ' ', "K");
    bb::ListLines lines;
    int32_t count = 0;
    bb::BuildScoreCardNotes(lines, count);
    EXPECT_EQ(count, 300);
    EXPECT_EQ(lines.Size(), 300);
    // A heading every ten plays: entry i ends on line i + 1 + i \ 10, so the
    // 272nd (home, player 1) fills line 300 and the rest, headings too, are dropped.
    EXPECT_EQ(lines[300].substr(0, 20), "G.Gray            K ");
    EXPECT_EQ(lines[299].substr(0, 20), "G.Gray            K ");
}

TEST_F(ScoreCardTest, WindowDumpsToTheScoreCardLog) {
    auto& con = plat::UseHeadless(true);
    bb::ScreenLayout.ConsoleRows = 25;
    bb::ScreenLayout.ConsoleCols = 80;
    bb::ScreenLayout.CenterRow = 12;
    plat::Con().SetSize(25, 80);
    con.PushKeys("F");
    con.PushKeys("\x1b");
    bb::ShowScoreCard();
    // The box: rows 6 to 23, columns 1 to 79; the caption on its bottom line.
    EXPECT_NE(plat::Con().RowText(6).find("Score Card"), std::string::npos);
    EXPECT_NE(plat::Con().RowText(23).find("ESC PgUp PgDown [P]rint [F]ile"), std::string::npos);
    EXPECT_EQ(bb::ScreenChar(12, 79), 193);
    EXPECT_EQ(bb::ScreenChar(15, 79), 194);
    // Items start inside the box in the dim colour; the heading line in the normal one.
    EXPECT_EQ(plat::Con().RowBytes(7).substr(2, 20), "Adams             CF");
    EXPECT_EQ(bb::ScreenAttr(7, 3), bb::ColorSet.DimAttr);
    const std::string log = stattest::ReadAll(dir / "SCORECRD.LOG");
    EXPECT_NE(log.find("\r\n     Inn. 1: 25Aces\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\r\nCole              3B         X . . 1\r\n"), std::string::npos);
}

}  // namespace
