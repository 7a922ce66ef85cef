// Shared set-up of the play-by-play tests: a headless console, fresh records,
// the fixture catalogues, and a scratch current folder for files that must be
// found there (the catalogue, sound files, the announcer).
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/process.h"
#include "platform/sound.h"
#include "screen/console_fixture.h"
#include "screen/formatting.h"
#include "screen/play_catalogue.h"
#include "screen/play_text.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"

namespace bbtest {

inline std::string MsgFixture(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/fixtures/msg/" + name;
}

class PlayTest : public ConsoleTest {
protected:
    void SetUp() override {
        ConsoleTest::SetUp();
        bb::MessageTable.Clear();
        bb::PlayByPlay = {};
        bb::PlayState = {};
        bb::LineScore = {};
        bb::TeamInfo.TeamFemale.Clear();
        bb::Roster.PlayerName.Clear();
        bb::FillBuiltInTables();
        bb::GameState.PlayDelay = 3;
        bb::TeamState.ComputerManages[1] = true;  // one human team: not quick play
        bb::TeamState.ComputerManages[2] = false;
        bb::rng::ClearScript();
        plat::ClearStartedPrograms();
        plat::ClearSoundRequests();
        old_ = std::filesystem::current_path();
        dir_ = std::filesystem::temp_directory_path() / ("play_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        plat::ReapChildren();
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(dir_);
        bb::rng::ClearScript();
        ConsoleTest::TearDown();
    }

    static void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // A stand-in announcer program that says nothing.
    static void WriteProgram(const std::string& name) {
        WriteFile(name, "#!/bin/sh\nexit 0\n");
        ::chmod(name.c_str(), 0755);
    }
    static std::string Line(int i) { return bb::PlayByPlay.PlayByPlayLines[i]; }

    std::filesystem::path old_, dir_;
};

}  // namespace bbtest
