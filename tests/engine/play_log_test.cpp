/*
 * Checks how a play becomes a log entry and how that entry becomes bytes. Tests set the global
 * game, play and score state, call LogPlay, then read the newest entry from the global PlayLog.
 * Since LogPlay takes inning, runners and runs from those globals, they must be set before the
 * call.
 */
#include "engine/play_log.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "shared/game_counters.h"
#include "shared/game_state.h"

using namespace bb;

namespace {
class PlayLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGameArrays();
        GameState = GameStateRecord{};
        PlayState = PlayStateRecord{};
    }
    // The globals outlive the fixture, so they are reset here too, leaving nothing for a later
    // test.
    void TearDown() override {
        ClearGameArrays();
        GameState = GameStateRecord{};
        PlayState = PlayStateRecord{};
    }
    static std::string Bytes(const PlayLogEntry& e) {
        std::array<uint8_t, PlayLogEntry::kBytes> b{};
        EncodePlayLogEntry(e, b);
        return std::string(b.begin(), b.end());
    }
    // Entries count from 1, so the count is also the newest entry's index; call this only after a
    // LogPlay.
    static const PlayLogEntry& Last() { return PlayLog[PlayLog.PlayLogCount]; }
};
}  // namespace

TEST_F(PlayLogTest, EntryEncodesToFortyFiveBytes) {
    GameState.Inning = 7;
    GameState.it = 2;
    GameState.RunnerOnFirst = 3;
    GameState.RunnerOnThird = 9;
    LineScore.TeamRuns[2] = 5;
    PlayState.RunsBeforePlay = 3;
    LogPlay(2, 0x0114, "8 extra", "1B/E-7");
    ASSERT_EQ(PlayLog.PlayLogCount, 1);

    std::string want;
    // Numbers are two bytes, low byte first: 0x0114 becomes 14 01.
    want += std::string("\x07\x00\x02\x00\x14\x01", 6);
    want += "8";
    want += "1B/E-7" + std::string(24, ' ');
    // Two characters each for first, second, third and runs; 5 - 3 gives " 2".
    want += " X . X 2";
    EXPECT_EQ(Bytes(Last()), want);
}

TEST_F(PlayLogTest, RunsFieldKeepsTheFirstTwoCharactersOfTheNumber) {
    GameState.it = 1;
    struct {
        int runs;
        // The number keeps its leading blank, so 12 is " 12" and is cut to " 1"; zero is left
        // blank.
        const char* want;
    } cases[] = {{0, "  "}, {1, " 1"}, {4, " 4"}, {10, " 1"}, {12, " 1"}};
    for (auto c : cases) {
        LineScore.TeamRuns[1] = 20 + c.runs;
        PlayState.RunsBeforePlay = 20;
        // The runs are the batting team's even when the entry names another team.
        LogPlay(0, 0, "X", "~Lineup: ");
        EXPECT_EQ(Last().Runs.str(), c.want) << c.runs;
    }
    EXPECT_EQ(Last().FirstBase.str(), " .");
}

TEST_F(PlayLogTest, CodeAndTextAreCutAndPadded) {
    LogPlay(1, 4, "", std::string(40, 'a') + "b");
    EXPECT_EQ(Last().Code, ' ');
    EXPECT_EQ(Last().Text.str(), std::string(30, 'a'));
    LogPlay(1, 4, "A", "[Starter] ");
    EXPECT_EQ(Last().Code, 'A');
    EXPECT_EQ(Last().Text.str(), "[Starter]" + std::string(21, ' '));
}

TEST_F(PlayLogTest, TheThreeHundredAndFirstEntryIsDropped) {
    for (int i = 1; i <= 301; ++i) {
        // The inning marks each entry, showing that entry 301 neither overwrites nor shifts
        // earlier ones.
        GameState.Inning = i;
        LogPlay(1, 1, " ", "K");
    }
    EXPECT_EQ(PlayLog.PlayLogCount, 300);
    EXPECT_EQ(PlayLog[300].Inning, 300);
    EXPECT_EQ(PlayLog[1].Inning, 1);
}

TEST_F(PlayLogTest, CodecRoundTripsAtAnUnalignedOffset) {
    PlayLogEntry e;
    // A negative value checks the sign: -2 is stored as FE FF.
    e.Inning = -2;
    e.Team = 2;
    e.Player = 35;
    e.Code = '6';
    e.Text.Set("SB/E-2");
    e.FirstBase.Set(" .");
    e.SecondBase.Set(" X");
    e.ThirdBase.Set(" .");
    e.Runs.Set("  ");
    uint8_t buf[PlayLogEntry::kBytes + 1] = {};
    const std::span<uint8_t> at1(buf + 1, PlayLogEntry::kBytes);
    EncodePlayLogEntry(e, at1);
    EXPECT_EQ(buf[1], 0xFE);
    EXPECT_EQ(buf[2], 0xFF);
    EXPECT_EQ(DecodePlayLogEntry(at1), e);
}
