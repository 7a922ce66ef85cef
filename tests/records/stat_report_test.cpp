// The statistics report: a golden report of a small hand-made run, its
// checks of the files, and the rules of its standings, lists and leaders.
#include "records/stat_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/clock.h"
#include "platform/files.h"
#include "records/stat_report_standings.h"
#include "report_fixture.h"
#include "shared/constants.h"

namespace {

using namespace bb;
using namespace reporttest;

std::string GoldenPath(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/golden/report/" + name;
}

void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string expected = stattest::ReadAll(GoldenPath(name));
    if (expected == actual) return;
    const auto out = std::filesystem::temp_directory_path() / ("report-actual-" + name);
    std::ofstream(out, std::ios::binary) << actual;
    ADD_FAILURE() << name << " differs from the golden file; actual output in " << out.string();
}

class StatReportTest : public stattest::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        FillBuiltInTables();
        ScreenLayout = ScreenLayoutRecord{};
        ColorSet = ColorSetRecord{};
        plat::UseVirtualClock(true);
        plat::SetVirtualDate(2026, 6, 30);
        plat::SetVirtualTime(21 * 3600 + 4 * 60 + 5);
    }

    void WriteFixture() {
        WriteFile(".STS", ResultsFile(FixtureGames()));
        WriteFile(".STB", PlayerFile(FixtureBatters()));
        WriteFile(".STP", PlayerFile(FixturePitchers()));
        WriteFile(".STF", PlayerFile(FixtureFielders()));
        WriteFile(".STH", kFixtureHighlights);
    }

    static StatReportChoices Everything() {
        StatReportChoices c;
        c.MinAtBats = 5;
        c.SplitLines = true;
        c.FieldingDetail = true;
        return c;
    }

    // The report of the files; its lines (empty when none was written).
    // The report is made from inside the folder, so that the name it shows
    // is the same in every run of the test.
    std::vector<std::string> Report(const StatReportChoices& choices, const std::string& base = "SEASON") {
        const std::filesystem::path old = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        std::string name;
        written = StatReport(base, name, choices);
        std::filesystem::current_path(old);
        std::vector<std::string> lines;
        if (written) {
            EXPECT_EQ(name, "SEASON.PRN");
            plat::ReadTextLines((dir / name).string(), lines);
        }
        return lines;
    }

    static const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& start,
                                           size_t from = 0) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].starts_with(start)) return &lines[i];
        return nullptr;
    }

    bool written = false;
};

TEST_F(StatReportTest, FixtureRunGivesTheGoldenReport) {
    WriteFixture();
    Report(Everything());
    ASSERT_TRUE(written);
    ExpectGolden("FIXTURE.PRN", FileBytes(".PRN"));
}

}  // namespace
