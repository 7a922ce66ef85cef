// Runs of the whole program in-process on a copy of the shipped home folder:
// fresh run records, no installed screens, and helpers that start the program
// with a command line and read what it wrote.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "main/game_setup.h"
#include "main/game_windows.h"
#include "main/main_fixture.h"
#include "main/startup.h"
#include "platform/ending_signals.h"
#include "platform/files.h"
#include "records/stat_files.h"
#include "shared/game_state.h"
#include "shared/highlights.h"
#include "shared/play_by_play.h"
#include "shared/rotation.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/standings.h"

namespace bbtest {

inline void ResetRunRecords() {
    bb::RunOptions = {};
    bb::ScheduleRun = {};
    bb::RunFlow = {};
    bb::RunSetup = {};
    bb::HumanTeamList = {};
    bb::TeamState = {};
    bb::GameState = {};
    bb::ClearStatTables();
    bb::ClearStandings();
    bb::ClearHighlights();
    bb::ClearRotationTable();
    plat::SetEndingSignalAction(nullptr);
}

class RunTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        savedWindowHooks = bb::GameWindows;
        ResetRunRecords();
        dir = std::make_unique<ScratchDir>();
        for (const auto& entry : std::filesystem::directory_iterator(std::string(BASEBALL_SOURCE_DIR) + "/data"))
            std::filesystem::copy(entry.path(), dir->File(entry.path().filename().string()));
    }
    void TearDown() override {
        ResetRunRecords();
        bb::GameWindows = savedWindowHooks;  // a run installs its quit question
        dir.reset();
        MainTest::TearDown();
    }

    // The program with this command line; its exit code.
    int Run(const std::vector<std::string>& args) {
        std::vector<std::string> words = {"baseball"};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return bb::ProgramMain(static_cast<int>(words.size()), argv.data());
    }

    std::vector<std::string> Lines(const std::string& name) const {
        std::vector<std::string> lines;
        plat::ReadTextLines(dir->File(name), lines);
        return lines;
    }
    int64_t Size(const std::string& name) const { return plat::FileLength(dir->File(name)); }

    std::unique_ptr<ScratchDir> dir;
    bb::GameWindowHooks savedWindowHooks;
};

}  // namespace bbtest
