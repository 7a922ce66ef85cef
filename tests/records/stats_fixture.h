// Helpers of the statistics-file tests: a scratch write folder, the fixture
// files, a console that keeps what each message box and pop-up showed, and
// byte-level builders of records for hand-made files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "records/stat_files.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"
#include "shared/stat_records.h"

namespace stattest {

// Answers every wait with Esc and keeps the console's text at each wait (a
// message box). A timed pop-up does not wait: it shows as time slept.
class BoxBackend : public plat::HeadlessBackend {
public:
    BoxBackend() : plat::HeadlessBackend(true) {}
    plat::InputEvent Wait() override {
        boxes.push_back(Screen());
        return plat::HeadlessBackend::Wait();
    }
    bool NonInteractiveRun() const override { return false; }
    static std::string Screen() {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        return text;
    }
    std::vector<std::string> boxes;
};

inline std::string FixturePath(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/fixtures/stats/" + name;
}

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Record bytes as a text (std::string holds any byte).
template <class Rec>
std::string Bytes(const Rec& r) {
    std::string s(Rec::kBytes, '\0');
    bb::EncodeRecord(r, std::span<uint8_t>(reinterpret_cast<uint8_t*>(s.data()), s.size()));
    return s;
}
template <class Rec>
Rec Header(int32_t count) {
    Rec h;
    h.*Rec::kCountField = count;
    return h;
}
template <class Rec>
Rec Sentinel() {
    Rec s;
    bb::SetPlayerKey(s, bb::SentinelKey, '\0');
    return s;
}
template <class Rec>
Rec Player(const std::string& league, const std::string& team, const std::string& name, char hand = 'R') {
    Rec r;
    bb::SetPlayerKey(r, bb::MakeStatKey(league, team, name), hand);
    return r;
}

// A scratch folder as WritePath, the base name "SEASON", team 1 "25Aces" of
// league "A" and team 2 "25Bays".
class StatFolderTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    BoxBackend* console = nullptr;

    void SetUp() override {
        auto b = std::make_unique<BoxBackend>();
        console = b.get();
        plat::SetBackend(std::move(b));
        dir = std::filesystem::temp_directory_path() /
              ("bb-stats-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        bb::ConfigSettings = bb::ConfigSettingsRecord{};
        bb::ConfigSettings.WritePath = dir.string() + "/";
        bb::RunOptions = bb::RunOptionsRecord{};
        bb::RunOptions.StatFile = "SEASON";
        bb::ScheduleRun = bb::ScheduleRunRecord{};
        bb::Roster = bb::RosterRecord{};
        bb::PlayerTables = bb::PlayerTablesRecord{};
        bb::TeamInfo = bb::TeamInfoRecord{};
        bb::TeamInfo.TeamLeague[1] = "A";
        bb::TeamInfo.TeamDivision[1] = "E";
        bb::TeamInfo.TeamName[1] = "25Aces";
        bb::TeamInfo.TeamLeague[2] = "A";
        bb::TeamInfo.TeamDivision[2] = "W";
        bb::TeamInfo.TeamName[2] = "25Bays";
        bb::ClearSimLine();
        bb::ClearStatTables();
        bb::StatFiles.StatsSaved = false;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        bb::ClearStatTables();
        bb::RunOptions = bb::RunOptionsRecord{};
        bb::ConfigSettings = bb::ConfigSettingsRecord{};
        plat::UseHeadless();
    }

    std::filesystem::path File(const std::string& ext) const { return dir / ("SEASON" + ext); }
    void WriteFile(const std::string& ext, const std::string& bytes) const {
        std::ofstream out(File(ext), std::ios::binary);
        out << bytes;
    }
    std::string FileBytes(const std::string& ext) const { return ReadAll(File(ext)); }
    void CopyFixture(const std::string& ext) const {
        std::filesystem::copy_file(FixturePath("SEASON" + ext), File(ext));
    }
    void CopyFixtures() const {
        for (const char* ext : {".STB", ".STP", ".STF", ".STS"}) CopyFixture(ext);
    }
    // Opens the files, answering the given number of message boxes.
    bool Open(int boxes = 0) {
        console->boxes.clear();
        const bool ok = bb::OpenStatFiles();
        EXPECT_EQ(console->boxes.size(), static_cast<size_t>(boxes)) << "message boxes while opening";
        return ok;
    }
    bool BoxSaid(const std::string& text) const {
        for (const auto& b : console->boxes)
            if (b.find(text) != std::string::npos) return true;
        return false;
    }
    // A roster slot of team t with its player number and the name by number.
    static void SetSlot(int32_t t, int32_t slot, int32_t playerNo, const std::string& name) {
        bb::Roster.PlayerName(slot, t) = name;
        bb::Roster.SlotPlayerNo(slot, t) = playerNo;
        if (playerNo >= 0 && playerNo <= 51) bb::PlayerTables.NameByPlayerNo(playerNo, t) = name;
    }
};

}  // namespace stattest
