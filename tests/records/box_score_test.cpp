// The box score work file, its dated copies and the column rules, on the
// scripted game of postgame_fixture.h.
#include "records/box_score.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/process.h"
#include "records/accumulate_stats.h"
#include "records/postgame_fixture.h"

namespace {

using postgame::PostGameTest;

class BoxScoreTest : public PostGameTest {
protected:
    void SetUp() override {
        PostGameTest::SetUp();
        PlayGameOne();
        bb::PitchersOfRecord.SaveTeam = 1;
        bb::PitchersOfRecord.SavePitcher = 11;
        bb::PitchersOfRecord.WinningTeam = 1;
    }
    std::string Box() const { return stattest::ReadAll(dir / "~BOX.PRN"); }
};

TEST_F(BoxScoreTest, WorkFileWithSeasonTotalsMatchesGolden) {
    ASSERT_TRUE(Open());
    bb::AccumulateGameStats();
    ASSERT_TRUE(bb::BoxScore());
    postgame::ExpectGolden("BOX.PRN", Box());
}

}  // namespace

namespace {

std::string FixedNote(const std::string& s) { return s + std::string(39 - s.size(), ' '); }
std::string FixedNote18(const std::string& s) { return s + std::string(18 - s.size(), ' '); }

// Lines of the work file without their CR LF.
std::vector<std::string> BoxLines(const std::filesystem::path& dir) {
    std::vector<std::string> lines;
    plat::ReadTextLines((dir / "~BOX.PRN").string(), lines);
    return lines;
}

TEST_F(BoxScoreTest, CopiesCarryTheDatedHeaderAndAppend) {
    ASSERT_TRUE(bb::BoxScore());
    auto& h = bb::Highlights;
    h.GameHighlightCount = 2;
    h.GameHighlights[1] = "Al Adams, 3 hits";
    h.GameHighlights[2] = "Kit Kemp, a text longer than the forty characters of the list";
    bb::CopyBoxScore("STARBOX.TXT", true);
    postgame::ExpectGolden("STARBOX.TXT", stattest::ReadAll(dir / "STARBOX.TXT"));

    // Two games appended to the run's box score file, the second one of a schedule.
    bb::CopyBoxScore("Boxes.txt", false);
    bb::ScheduleRun.GamesPlayed = 1;
    bb::RunOptions.ScheduleFile = "SEASON";
    bb::ScheduleRun.SchedDate = "07/05/24";
    plat::SetVirtualTime(23 * 3600 + 59 * 60 + 58);
    bb::CopyBoxScore("Boxes.txt", false);
    postgame::ExpectGolden("BOXES.TXT", stattest::ReadAll(dir / "Boxes.txt"));
}

TEST_F(BoxScoreTest, CopyWithoutWorkFileWritesNothing) {
    bb::CopyBoxScore("BOXES.TXT", false);
    EXPECT_FALSE(std::filesystem::exists(dir / "BOXES.TXT"));
}

TEST_F(BoxScoreTest, NamesWithAFolderAreUsedAsGivenAndLptFilesAreFiles) {
    ASSERT_TRUE(bb::BoxScore());
    std::filesystem::create_directories(dir / "out");
    const std::string typed = (dir / "out" / "game.box").string();
    bb::CopyBoxScore(typed, false);
    EXPECT_TRUE(std::filesystem::exists(typed));
    bb::CopyBoxScore("LPTX.TXT", false);  // only LPT1..LPT9 are printers
    EXPECT_TRUE(std::filesystem::exists(dir / "LPTX.TXT"));
}

TEST_F(BoxScoreTest, PrinterNamesGoToThePrinter) {
    postgame::FakePrinter printer(dir);
    ASSERT_TRUE(bb::BoxScore());
    bb::CopyBoxScore("lpt2", false);
    const std::string printed = printer.Printed();
    EXPECT_EQ(printed.rfind("07-04-2024 13:05:09  # 1---", 0), 0u) << printed.substr(0, 80);
    EXPECT_NE(printed.find("25Aces       AB R H B W K"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "lpt2"));
}

// Column rules on variations of the game.
TEST_F(BoxScoreTest, BatterColumnsFollowTheSlotHistories) {
    bb::RunOptions.StatFile.clear();
    // Home: a starting designated hitter in slot 4 with a pinch hitter after him,
    // and a batter with 10 at-bats; visitor: six more batters in slots 5-9.
    bb::StartingLineup(4, 2).Position = 10;
    bb::LineupNumbers(4, 2) = "0412";
    Player(2, 4, "Nash, Ned", 'R');
    postgame::SetBatting(4, 2, {.ab = 10, .h = 4});
    const char* more[] = {"05", "06", "07", "08", "09"};
    for (int s = 5; s <= 9; ++s) {
        bb::LineupNumbers(s, 1) = more[s - 5];
        Player(1, s, "Extra" + std::to_string(s) + ", Ex", 'R');
        bb::StartingLineup(s, 1).Position = s - 2;
    }
    bb::LineupNumbers(9, 1) += "41";  // a pinch hitter after the ninth starter
    Player(1, 41, "Quinn, Quentin", 'R');
    ASSERT_TRUE(bb::BoxScore());
    const std::vector<std::string> lines = BoxLines(dir);
    // 11 visiting batters: Adams, Baker, Zane, Cole, Dunn, Extra5..9, Quinn.
    EXPECT_EQ(lines[11].substr(0, 13), "  Quinn      ");
    EXPECT_EQ(lines[11].substr(45, 25), std::string(25, ' ')) << "home batter columns of line 11";
    EXPECT_EQ(lines[11].size(), 90u);
    // Home slot 4: the designated hitter shows "0" and his 10 at-bats as "1".
    EXPECT_EQ(lines[4].substr(45, 25), "0 Nash        1 0 4 0 0 0");
    EXPECT_EQ(lines[5].substr(45, 13), "  Moss       ");
    // The visiting reliever Ely took the pitcher's slot without batting: not listed.
    for (const auto& l : lines) EXPECT_EQ(l.find("Ely  "), std::string::npos) << l;
}

TEST_F(BoxScoreTest, PitcherLinesAndNotes) {
    ASSERT_TRUE(Open());
    // A winner with a long name and a season record of 12-5; a reliever of 2 outs;
    // two blown saves in one team.
    Player(1, 10, "Dunningworth, Dan", 'R');
    bb::AccumulateGameStats();
    bb::PitcherStatRecord* winner = bb::FindPitcherRecord(1, 10);
    ASSERT_NE(winner, nullptr);
    winner->Wins = 12;
    winner->Losses = 5;
    bb::GamePitchingLine.GameOuts(11, 1) = 2;
    bb::GamePitchingLine.GameBlownSaves(11, 2) = 2;
    bb::TeamState.PitchersUsedCount[2] = 3;
    bb::TeamState.PitchersUsed(3, 2) = 12;
    bb::GamePitchingLine.GameBlownSaves(12, 2) = 1;
    ASSERT_TRUE(bb::BoxScore());
    const std::vector<std::string> lines = BoxLines(dir);
    size_t p = 0;
    while (p < lines.size() && lines[p].rfind("~Pitcher", 0) != 0) ++p;
    ASSERT_LT(p + 3, lines.size());
    // 12 characters of name + " W" + "(12-5)" is 20: the name text loses its last two.
    EXPECT_EQ(lines[p + 1].substr(0, 18), "Dunningworth(12-5)");
    EXPECT_EQ(lines[p + 2].substr(0, 27), "Ely S(1)" + std::string(13, ' ') + "2/3  1");
    EXPECT_EQ(lines[p + 3].substr(45), "Moss" + std::string(21, ' ') + " 0  0  0  0  0");
    size_t n = p + 4;
    ASSERT_EQ(lines[n], "");
    EXPECT_EQ(lines[n + 1].substr(45), FixedNote("Blown Save:"));
    EXPECT_EQ(lines[n + 2].substr(45), FixedNote(" Long(2)"));
    EXPECT_EQ(lines[n + 3].substr(45), FixedNote(" Moss"));
}

TEST_F(BoxScoreTest, NoteLinesAreCutAndCapped) {
    ASSERT_TRUE(Open());
    // A player with 2 home runs in the game and 14 on the season.
    Player(1, 2, "Bakersfield-Smith, Bo", 'L');
    postgame::SetBatting(2, 1, {.ab = 4, .r = 2, .h = 2, .rbi = 3, .hr = 2});
    bb::AccumulateGameStats();
    bb::BatterStatRecord* slugger = bb::FindBatterRecord(1, 2);
    ASSERT_NE(slugger, nullptr);
    slugger->HomeRuns = 14;
    // 40 players with an error: the notes stop at 30 lines.
    for (int r = 13; r <= 51; ++r) {
        if (r == 40) continue;
        Player(2, r, "Err" + std::to_string(r) + ", E", 'R');
        bb::GameBattingLine.GameErrors(r, 2) = 1;
    }
    ASSERT_TRUE(bb::BoxScore());
    const std::vector<std::string> lines = BoxLines(dir);
    // " Bakersfiel 2 (14)" is 18 characters: the name is cut to 11 first.
    bool seen = false;
    for (const auto& l : lines) seen = seen || l.substr(26, 18) == " Bakersfield 2 (14";
    EXPECT_TRUE(seen);
    size_t rows = 0;
    while (rows + 1 < lines.size() && !lines[rows + 1].empty()) ++rows;
    EXPECT_EQ(rows, 30u) << "30 home note lines, the LOB line dropped";
    EXPECT_EQ(lines[30].substr(71, 18), FixedNote18(" Err42"));
}

}  // namespace
