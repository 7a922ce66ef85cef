// Series files: the games of a line and of the whole file.
#include "records/series_file.h"

#include <gtest/gtest.h>

#include <limits>

#include "records/schedule_fixture.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"

using namespace bb;

namespace {

class SeriesFile : public schedtest::ScheduleTest {
protected:
    void SetUp() override {
        schedtest::ScheduleTest::SetUp();
        RunOptions.SeriesFile = "TEST.SER";
    }
};

TEST_F(SeriesFile, GamesOfALine) {
    const struct {
        const char* line;
        int32_t games;
    } cases[] = {
        {"/V:25AKES /H:25AIRN", 1},
        {"/V:25AKES /H:25AIRN /n:4", 4},
        {"/N:12 /V:25AKES", 12},  // the rest of the line read as a number
        {"/N:2.5", 2},            // rounded, halves to even
        {"/N:", 0},               // no number: no games, skipped
        {"/N:0", 0},
        {"/N:-3", 0},
        {"", 0},
        {"      ", 0},
        {"junk", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(SeriesLineGames(c.line), c.games) << c.line;
}

TEST_F(SeriesFile, CountsTheFile) {
    EXPECT_EQ(CountSeriesGames(), 0);  // no file
    dir.Write("TEST.SER", "/V:25AKES /H:25AIRN\r\n/V:25AIRN /H:25AKES /N:4\r\n   \r\n");
    EXPECT_EQ(CountSeriesGames(), 5);
    // Any line ending, a last line without one, and a "/N:" that gives nothing.
    dir.Write("TEST.SER", "/N:2\n\n/V:A /H:B /N:\r/N:3");
    EXPECT_EQ(CountSeriesGames(), 5);
    RunOptions.SeriesFile = "test.ser";  // found in any case
    EXPECT_EQ(CountSeriesGames(), 5);
    // More games than a count holds: the count stays at its top.
    dir.Write("TEST.SER", "/N:2000000000\r\n/N:2000000000\r\n");
    EXPECT_EQ(CountSeriesGames(), std::numeric_limits<int32_t>::max());
}

}  // namespace
