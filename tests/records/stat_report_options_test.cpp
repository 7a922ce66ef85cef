// The statistics report's options form: its defaults, its answers, F3, and
// the report it opens in the viewer.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/files.h"
#include "records/stat_report.h"
#include "report_fixture.h"
#include "screen/console_output.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace {

using namespace bb;

constexpr uint8_t kScanF3 = 61;

// Scripted keys reach only the waits: the report's look for Escape between
// records finds none, as when nobody touches the keyboard.
class FormBackend : public stattest::BoxBackend {
public:
    bool Poll(plat::InputEvent&) override { return false; }
    plat::InputEvent Wait() override {
        cursors.emplace_back(plat::Con().CursorRow(), plat::Con().CursorCol());
        labelAttrs.push_back(plat::Con().Get(ScreenLayout.OriginRow + 12, ScreenLayout.OriginCol + 10).attr);
        return BoxBackend::Wait();
    }
    std::vector<std::pair<int, int>> cursors;
    std::vector<uint8_t> labelAttrs;
};

class StatReportOptionsTest : public stattest::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        auto b = std::make_unique<FormBackend>();
        form = b.get();
        console = b.get();
        plat::SetBackend(std::move(b));
        FillBuiltInTables();
        ScreenLayout = ScreenLayoutRecord{};
        ColorSet = ColorSetRecord{};
        plat::UseVirtualClock(true);
        WriteFile(".STS", reporttest::ResultsFile(reporttest::FixtureGames()));
        WriteFile(".STB", reporttest::PlayerFile(reporttest::FixtureBatters()));
        WriteFile(".STP", reporttest::PlayerFile(reporttest::FixturePitchers()));
        WriteFile(".STF", reporttest::PlayerFile(reporttest::FixtureFielders()));
        // The form's field holds 48 characters: the files are named from inside their folder.
        oldDir = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        ConfigSettings.WritePath.clear();
    }
    void TearDown() override {
        std::filesystem::current_path(oldDir);
        StatFolderTest::TearDown();
    }
    std::filesystem::path oldDir;
    FormBackend* form = nullptr;
};

TEST_F(StatReportOptionsTest, DefaultsGenerateTheReportAndTheViewerShowsIt) {
    form->PushKeys("\x1b");  // generate with the defaults
    form->PushKeys("\x1b");  // close the viewer
    StatReportOptions();
    ASSERT_GE(console->boxes.size(), 2u);
    const std::string& shown = console->boxes[0];
    EXPECT_NE(shown.find("Statistics Report Options"), std::string::npos);
    EXPECT_NE(shown.find("ESC (or close window):Generate Report  F3:Cancel"), std::string::npos);
    EXPECT_NE(shown.find("Stat File: SEASON "), std::string::npos);
    EXPECT_NE(shown.find("League Leaders            [Y,n] Y"), std::string::npos);
    EXPECT_NE(shown.find("  Min. AB" + std::string(23, ' ') + "0 "), std::string::npos);
    EXPECT_NE(shown.find("    Fielding Detail       [y,N] N"), std::string::npos);
    // The labels stand in the dimmed colour while the form runs.
    EXPECT_EQ(form->labelAttrs[0], ColorAttr(ColorSet.DimFg, ColorSet.NormalBg));
    EXPECT_EQ(ColorSet.NormalAttr, ColorSetRecord{}.NormalAttr);

    EXPECT_TRUE(std::filesystem::exists(File(".PRN")));
    EXPECT_NE(console->boxes[1].find("League Totals"), std::string::npos);  // the viewer's first screen
    EXPECT_NE(console->boxes[1].find("SEASON.PRN"), std::string::npos);     // its key bar
}

TEST_F(StatReportOptionsTest, F3CancelsAndNothingIsWritten) {
    form->PushExtended(kScanF3);
    StatReportOptions();
    EXPECT_FALSE(std::filesystem::exists(File(".PRN")));
    EXPECT_EQ(console->boxes.size(), 1u);
}

TEST_F(StatReportOptionsTest, AnAnswerOtherThanYOrNReopensTheFormOnIt) {
    form->PushKeys("\t\tX");  // Highlights: "X"
    form->PushKeys("\x1b");
    form->PushKeys("N\x1b");  // the form again, on Highlights
    form->PushKeys("\x1b");   // the viewer
    StatReportOptions();
    ASSERT_GE(form->cursors.size(), 5u);
    const std::pair<int, int> highlights{ScreenLayout.OriginRow + 13, ScreenLayout.OriginCol + 42};
    EXPECT_EQ(form->cursors[4], highlights);
    std::vector<std::string> lines;
    ASSERT_TRUE(plat::ReadTextLines(File(".PRN").string(), lines));
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "Batting Streaks in Progress (at least 10 games)"), lines.end());
    EXPECT_TRUE(
        std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("League Totals"); }));
}

TEST_F(StatReportOptionsTest, AnEmptyStatFileEndsWithoutAReport) {
    ConfigSettings.WritePath.clear();
    RunOptions.StatFile.clear();
    form->PushKeys("\x1b");
    StatReportOptions();
    EXPECT_EQ(console->boxes.size(), 1u);
}

}  // namespace
