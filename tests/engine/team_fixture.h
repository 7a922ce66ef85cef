// Helpers of the team-file tests: the fixture files, edited copies of them in
// a scratch folder, and a clean slate for the team tables.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/team_file.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "shared/config_settings.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace teamtest {

// Headless backend that answers every wait with Esc and keeps the console's
// text at each wait, so that a test sees each message box that was shown.
class BoxBackend : public plat::HeadlessBackend {
public:
    BoxBackend() : plat::HeadlessBackend(true) {}
    plat::InputEvent Wait() override {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        boxes.push_back(text);
        return plat::HeadlessBackend::Wait();
    }
    bool NonInteractiveRun() const override { return false; }  // keep the boxes off standard error
    std::vector<std::string> boxes;
};

inline BoxBackend& UseBoxBackend() {
    auto b = std::make_unique<BoxBackend>();
    BoxBackend& ref = *b;
    plat::SetBackend(std::move(b));
    return ref;
}

inline std::string FixturePath(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/fixtures/teams/" + name;
}

// The lines of a fixture file, without their CR LF endings.
inline std::vector<std::string> FixtureLines(const std::string& name) {
    std::ifstream in(FixturePath(name), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Index of the first line that starts with the given text.
inline size_t LineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].compare(0, start.size(), start) == 0) return i;
    ADD_FAILURE() << "no line starts with " << start;
    return 0;
}
// Index of the line of the player with this name (columns 10 on).
inline size_t PlayerLine(const std::vector<std::string>& lines, const std::string& name) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].size() >= 9 + name.size() && lines[i].compare(9, name.size(), name) == 0) return i;
    ADD_FAILURE() << "no player " << name;
    return 0;
}
// Writes text into a line at a 1-based column, padding with blanks.
inline void Put(std::string& line, size_t col, const std::string& text) {
    if (line.size() < col - 1 + text.size()) line.resize(col - 1 + text.size(), ' ');
    line.replace(col - 1, text.size(), text);
}

// A scratch folder that DataPath points to; team files are written there.
class TeamFolderTest : public ::testing::Test {
protected:
    std::filesystem::path dir;
    BoxBackend* console = nullptr;

    void SetUp() override {
        console = &UseBoxBackend();
        dir = std::filesystem::temp_directory_path() /
              ("bb-teams-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        bb::ConfigSettings.DataPath = dir.string() + "/";
        bb::ConfigSettings.LogoDir.clear();
        bb::ScreenLayout.PhotoFile.clear();
        bb::ClearRosterArrays();
        bb::Roster = bb::RosterRecord{};
        bb::PlayerTables = bb::PlayerTablesRecord{};
        bb::TeamInfo = bb::TeamInfoRecord{};
        bb::LeagueAverages = bb::LeagueAveragesRecord{};
        bb::LeagueAverageLines = bb::LeagueAverageLinesRecord{};
        bb::GameState = bb::GameStateRecord{};
        bb::TeamState = bb::TeamStateRecord{};
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        bb::ConfigSettings = bb::ConfigSettingsRecord{};
        bb::ScreenLayout.PhotoFile.clear();
        plat::UseHeadless();
    }

    void Write(const std::string& name, const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
        std::string text;
        for (const auto& l : lines) text += l + eol;
        WriteBytes(name, text);
    }
    void WriteBytes(const std::string& name, const std::string& bytes) {
        std::ofstream out(dir / name, std::ios::binary);
        out << bytes;
    }
    // Loads a file into a team, answering the given number of message boxes.
    bb::TeamLoadResult Load(const std::string& file, int32_t team, int boxes = 0) {
        bb::TeamInfo.TeamFile[team] = file;
        console->boxes.clear();
        bb::TeamLoadResult r = bb::LoadTeam(team);
        EXPECT_EQ(console->boxes.size(), static_cast<size_t>(boxes)) << "message boxes loading " << file;
        return r;
    }
    bb::TeamLoadResult LoadLines(const std::vector<std::string>& lines, int32_t team = 1, int boxes = 0) {
        Write("TEAM.DAT", lines);
        return Load("TEAM.DAT", team, boxes);
    }
};

}  // namespace teamtest
