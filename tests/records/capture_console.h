// A headless console for dialog tests: it keeps the screen at every wait for
// a key, and a wait past the end of the script throws, so that a dialog that
// would ask again and again fails the test instead of hanging it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless.h"
#include "records/schedule_fixture.h"
#include "shared/screen_layout.h"

namespace dialogtest {

class CaptureConsole : public plat::HeadlessBackend {
public:
    CaptureConsole() : plat::HeadlessBackend(false) {}
    plat::InputEvent Wait() override {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        screens.push_back(text);
        return plat::HeadlessBackend::Wait();
    }
    bool Seen(const std::string& text) const {
        for (const std::string& screen : screens)
            if (screen.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> screens;
};

// Installs a fresh one of 25 x 80 and returns it.
inline CaptureConsole* UseCaptureConsole() {
    auto b = std::make_unique<CaptureConsole>();
    CaptureConsole* c = b.get();
    plat::SetBackend(std::move(b));
    plat::Con().SetSize(25, 80);
    return c;
}

// A schedule test whose dialogs draw on a capturing console of 25 x 80.
class ScheduleDialogTest : public schedtest::ScheduleTest {
protected:
    CaptureConsole* screen = nullptr;
    void SetUp() override {
        ScheduleTest::SetUp();
        screen = UseCaptureConsole();
        bb::ScreenLayout.ConsoleRows = 25;
        bb::ScreenLayout.ConsoleCols = 80;
    }
};

}  // namespace dialogtest
