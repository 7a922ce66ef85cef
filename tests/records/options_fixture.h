// Helpers of the option-string and human-team tests: fresh run records and a
// console that keeps the text of every message box.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless.h"
#include "shared/config_settings.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace optiontest {

// Answers every wait with Esc and keeps the console's rows at each wait.
class BoxBackend : public plat::HeadlessBackend {
public:
    explicit BoxBackend(bool nonInteractive) : plat::HeadlessBackend(true), nonInteractive_(nonInteractive) {}
    plat::InputEvent Wait() override {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        boxes.push_back(text);
        return plat::HeadlessBackend::Wait();
    }
    bool NonInteractiveRun() const override { return nonInteractive_; }
    std::vector<std::string> boxes;

private:
    bool nonInteractive_;
};

class OptionsTest : public ::testing::Test {
protected:
    BoxBackend* console = nullptr;

    void SetUp() override { UseConsole(false); }
    void TearDown() override {
        Reset();
        plat::UseHeadless();
    }
    void UseConsole(bool nonInteractive) {
        Reset();
        auto b = std::make_unique<BoxBackend>(nonInteractive);
        console = b.get();
        plat::SetBackend(std::move(b));
    }
    static void Reset() {
        bb::RunOptions = {};
        bb::OptionTokens.Clear();
        bb::HumanTeamList = {};
        bb::ScheduleRun = {};
        bb::ConfigSettings = {};
        bb::ScreenLayout = {};
        bb::ColorSet = {};
    }
    // The one message box shown, or "" (and a failure) when there were others.
    std::string OnlyBox() const {
        EXPECT_EQ(console->boxes.size(), 1u);
        return console->boxes.empty() ? std::string() : console->boxes.back();
    }
};

}  // namespace optiontest
