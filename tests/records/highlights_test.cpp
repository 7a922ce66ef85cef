// Recording highlights: the run's list, the highlights file and the game's
// first five texts.
#include "records/highlights.h"

#include <gtest/gtest.h>

#include <string>

#include "records/postgame_fixture.h"

namespace {

class HighlightsTest : public postgame::PostGameTest {
protected:
    // Raw bytes of the highlights file, so that tests can compare the number column and the CR LF
    // exactly.
    std::string File() const { return stattest::ReadAll(dir / "SEASON.STH"); }
};

// The roster holds "Kemp, Kit"; the name is turned round and a comma added. The blank after the
// comma comes from the event text itself.
TEST_F(HighlightsTest, TextIsFullNameCommaAndEvent) {
    bb::MakeHighlightText(10, 2, " 14 K's");
    EXPECT_EQ(bb::Highlights.HighlightText, "Kit Kemp, 14 K's");
    bb::MakeHighlightText(52, 2, " 3 hits");  // not a player: the text stays
    EXPECT_EQ(bb::Highlights.HighlightText, "Kit Kemp, 14 K's");
}

TEST_F(HighlightsTest, FileLineListEntryAndGameTexts) {
    // Six games are finished, so the highlight belongs to game 7. The list entry is cut to 40
    // characters, while the game's text and the file line keep all 55.
    bb::ScheduleRun.GamesPlayed = 6;
    const std::string text55 = "Quentin Quarterhorse-Smithers, 25-game streak ends now";
    bb::Highlights.HighlightText = text55 + "!";
    ASSERT_EQ(bb::Highlights.HighlightText.size(), 55u);
    bb::RecordHighlight();
    const auto& h = bb::Highlights;
    EXPECT_TRUE(h.HighlightsFound);
    ASSERT_EQ(h.HighlightCount, 1);
    EXPECT_EQ(h[1].GameNumber, 7);
    EXPECT_EQ(h[1].Text, (text55 + "!").substr(0, 40));
    EXPECT_EQ(h.GameHighlights[1], text55 + "!");
    EXPECT_EQ(File(), "7     " + text55 + "!\r\n");
}

// The first five stay: the sixth and seventh do not push out "H5", but they still reach the run's
// list and the file.
TEST_F(HighlightsTest, SevenInAGameKeepFiveForTheGame) {
    for (int k = 1; k <= 7; ++k) {
        bb::Highlights.HighlightText = "H" + std::to_string(k);
        bb::RecordHighlight();
    }
    EXPECT_EQ(bb::Highlights.HighlightCount, 7);
    EXPECT_EQ(bb::Highlights.GameHighlightCount, 5);
    EXPECT_EQ(bb::Highlights.GameHighlights[5], "H5");
    EXPECT_EQ(File().size(), 7u * 10u);  // "1     Hk" + CR LF each
}

TEST_F(HighlightsTest, FullListStillWritesTheFile) {
    auto& h = bb::Highlights;
    // 400 entries fill the run's list. HighlightsFound is set only when an entry goes in, whereas
    // the file and the game's texts do not depend on room in the list.
    h.HighlightCount = 400;
    h.HighlightsFound = false;
    h.HighlightText = "Al Adams, 5 hits";
    bb::RecordHighlight();
    EXPECT_EQ(h.HighlightCount, 400);
    EXPECT_FALSE(h.HighlightsFound) << "a highlight that did not enter the list";
    EXPECT_EQ(File(), "1     Al Adams, 5 hits\r\n");
    EXPECT_EQ(h.GameHighlightCount, 1);
}

TEST_F(HighlightsTest, NoFileWithoutStatistics) {
    // An empty statistics name turns off the file alone; the run's list still takes the entry.
    bb::RunOptions.StatFile.clear();
    bb::Highlights.HighlightText = "Al Adams, 5 hits";
    bb::RecordHighlight();
    EXPECT_FALSE(std::filesystem::exists(dir / "SEASON.STH"));
    EXPECT_EQ(bb::Highlights.HighlightCount, 1);
}

}  // namespace
