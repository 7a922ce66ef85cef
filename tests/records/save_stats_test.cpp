// Saving the statistics tables: exact files, the pop-up, and saves that fail.
#include "records/save_stats.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>

#include "stats_fixture.h"

namespace {

using namespace bb;
using stattest::Bytes;
using stattest::Player;

class SaveStats : public stattest::StatFolderTest {
protected:
    void InsertBatters(int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_NE(FindOrInsertBatterStat(StatRecordKey(2, "New" + std::to_string(100 + k)), 'R'), 0);
    }
    void InsertPitchers(int n) {
        for (int k = 0; k < n; ++k)
            ASSERT_NE(FindOrInsertPitcherStat(StatRecordKey(2, "Arm" + std::to_string(100 + k)), 'L'), 0);
    }
    std::vector<std::string> FolderNames() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Files larger than `bytes` cannot be written while it is alive: the write
// that crosses the limit stops short and the next one fails, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lim = old_;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }

private:
    rlimit old_{};
    void (*old_signal_)(int) = nullptr;
};

TEST_F(SaveStats, SavingTwiceWritesTheSameBytesAndShowsThePopUpOnce) {
    CopyFixtures();
    ASSERT_TRUE(Open());
    ScheduleRun.GamesPlayed = 9;
    const int64_t slept = plat::SleptMs();
    ASSERT_TRUE(SaveStatFiles());
    EXPECT_EQ(plat::SleptMs() - slept, 1000);  // the pop-up's second
    const std::string batting = FileBytes(".STB");
    // The games counter of the header is the run's; nothing else changed.
    const std::string fixture = stattest::ReadAll(stattest::FixturePath("SEASON.STB"));
    EXPECT_EQ(batting.substr(34, 4), std::string("\x09\0\0\0", 4));
    EXPECT_EQ(batting.substr(0, 34), fixture.substr(0, 34));
    EXPECT_EQ(batting.substr(38), fixture.substr(38));
    EXPECT_EQ(FileBytes(".STP"), stattest::ReadAll(stattest::FixturePath("SEASON.STP")));
    EXPECT_EQ(FileBytes(".STF"), stattest::ReadAll(stattest::FixturePath("SEASON.STF")));

    bb::StatFiles.StatsSaved = true;
    std::filesystem::remove(File(".STB"));
    ASSERT_TRUE(SaveStatFiles());
    EXPECT_EQ(plat::SleptMs() - slept, 1000);  // no pop-up this time
    EXPECT_EQ(FileBytes(".STB"), batting);
    EXPECT_TRUE(console->boxes.empty());
    EXPECT_EQ(FolderNames(),
              (std::vector<std::string>{"SEASON.CKP", "SEASON.STB", "SEASON.STF", "SEASON.STP", "SEASON.STS"}));
}

TEST_F(SaveStats, EachFileGrowsByTheRecordsInserted) {
    CopyFixtures();
    ASSERT_TRUE(Open());
    InsertBatters(2);
    InsertPitchers(1);
    ASSERT_TRUE(SaveStatFiles());
    EXPECT_EQ(FileBytes(".STB").size(), 810u + 2 * 162);
    EXPECT_EQ(FileBytes(".STP").size(), 504u + 126);
    EXPECT_EQ(FileBytes(".STF").size(), 606u);
    // The new players of team 2 ("25Bays") follow those of "25Aces".
    EXPECT_EQ(FileBytes(".STB").substr(4 * 162, 29), MakeStatKey("A", "25Bays", "New100"));
    EXPECT_EQ(FileBytes(".STB").substr(6 * 162, 29), SentinelKey);
}

TEST_F(SaveStats, AFailedWriteLeavesEveryOldFileAndKeepsTheTables) {
    CopyFixtures();
    ASSERT_TRUE(Open());
    InsertPitchers(10);  // the pitching file is now 1764 bytes, the batting file 810
    const int32_t pitchers = PitchingStatTable.RecordCount();
    const int64_t slept = plat::SleptMs();
    {
        // The batting file fits; the pitching file fails after 1000 bytes.
        FileSizeLimit limit(1000);
        EXPECT_FALSE(SaveStatFiles());
    }
    for (const char* ext : {".STB", ".STP", ".STF", ".STS"})
        EXPECT_EQ(FileBytes(ext), stattest::ReadAll(stattest::FixturePath(std::string("SEASON") + ext))) << ext;
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"SEASON.STB", "SEASON.STF", "SEASON.STP", "SEASON.STS"}));
    EXPECT_EQ(console->boxes.size(), 1u);
    EXPECT_TRUE(BoxSaid("The statistics files of SEASON could not be saved"));
    EXPECT_EQ(plat::SleptMs(), slept);  // no pop-up
    EXPECT_EQ(PitchingStatTable.RecordCount(), pitchers);

    // With room again, the next save writes what the tables held.
    console->boxes.clear();
    ASSERT_TRUE(SaveStatFiles());
    EXPECT_EQ(FileBytes(".STP").size(), 504u + 10 * 126);
    EXPECT_TRUE(console->boxes.empty());
}

// No write folder set: the files are in the current folder, and the
// message of a save that fails says which one that is.
TEST_F(SaveStats, AFailedSaveWithoutAWriteFolderNamesTheCurrentOne) {
    CopyFixtures();
    ASSERT_TRUE(Open());
    InsertPitchers(10);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    ConfigSettings.WritePath.clear();
    {
        FileSizeLimit limit(1000);
        EXPECT_FALSE(SaveStatFiles());
    }
    std::filesystem::current_path(before);
    ASSERT_EQ(console->boxes.size(), 1u);
    // The box wraps the long folder name: its start is enough.
    const std::string& box = console->boxes[0];
    EXPECT_NE(box.find("in the folder"), std::string::npos) << box;
    EXPECT_NE(box.find(dir.string().substr(0, 20)), std::string::npos) << box;
}

TEST_F(SaveStats, AMissingFolderIsReported) {
    ASSERT_TRUE(Open());
    ConfigSettings.WritePath = (dir / "gone").string() + "/";
    const int64_t slept = plat::SleptMs();
    EXPECT_FALSE(SaveStatFiles());
    EXPECT_TRUE(BoxSaid("The statistics files of SEASON could not be saved"));
    EXPECT_EQ(plat::SleptMs(), slept);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

}  // namespace
