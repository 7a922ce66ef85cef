// Fresh shared records, a headless console that records what stood on the
// screen at every wait, and a scratch folder for the main program's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "screen/console_output.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "support/temp_dir.h"

namespace bbtest {

// Keeps the console's rows as text at every wait, so a test can read a box
// that is taken down once the wait is answered. An empty script answers Esc
// (or, when the test asks for it, ends the run).
class RecordingBackend : public plat::HeadlessBackend {
public:
    explicit RecordingBackend(bool nonInteractive) : plat::HeadlessBackend(true), nonInteractive_(nonInteractive) {}
    plat::InputEvent Wait() override {
        std::string screen;
        for (int r = 1; r <= plat::Con().Rows(); ++r) screen += plat::Con().RowText(r) + "\n";
        screens.push_back(screen);
        if (stopWhenScriptEnds && Pending() == 0) throw plat::InputScriptExhausted();
        return plat::HeadlessBackend::Wait();
    }
    bool NonInteractiveRun() const override { return nonInteractive_; }
    // True when some wait saw the text on the screen.
    bool Saw(const std::string& text) const {
        for (const std::string& s : screens)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> screens;
    // A test that has seen enough ends the run at the wait after its script.
    bool stopWhenScriptEnds = false;

private:
    bool nonInteractive_;
};

// A temporary folder, made the current directory while the object lives.
using ScratchDir = testsupport::TempDir;

class MainTest : public ::testing::Test {
protected:
    void SetUp() override {
        bb::EndScreenBatch();
        bb::ConfigSettings = {};
        bb::ScreenLayout = {};
        bb::ColorSet = {};
        bb::StartupTables = {};
        bb::StartupTables.DefaultConsoleRows = 44;
        bb::StartupTables.DefaultConsoleCols = 102;
        bb::ScreenLayout.ConsoleRows = 44;
        bb::ScreenLayout.ConsoleCols = 102;
        bb::ScheduleRun = {};
        plat::Con().SetSize(44, 102);
        plat::Con().SetActivePage(1);
        plat::Con().SetVisiblePage(1);
        UseBackend(false);
    }
    void TearDown() override { bb::EndScreenBatch(); }

    RecordingBackend& UseBackend(bool nonInteractive) {
        auto b = std::make_unique<RecordingBackend>(nonInteractive);
        backend = b.get();
        plat::SetBackend(std::move(b));
        return *backend;
    }

    RecordingBackend* backend = nullptr;
};

}  // namespace bbtest
