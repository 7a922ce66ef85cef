// A fresh 25 x 80 headless console and default shared records for each screen test.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "screen/console_output.h"
#include "screen/screen_stack.h"
#include "shared/config_settings.h"
#include "shared/game_state.h"
#include "shared/screen_layout.h"

namespace bbtest {

// Headless backend that keeps a copy of the console at every wait, so a test
// can see a box that is taken down again once the wait is answered. Waits on
// an empty script are answered with Esc.
class SnapshotBackend : public plat::HeadlessBackend {
public:
    explicit SnapshotBackend(bool nonInteractive = false)
        : plat::HeadlessBackend(true), nonInteractive_(nonInteractive) {}
    plat::InputEvent Wait() override {
        shots.push_back(plat::Con().Capture());
        return plat::HeadlessBackend::Wait();
    }
    bool NonInteractiveRun() const override { return nonInteractive_; }
    std::vector<std::vector<plat::Cell>> shots;

private:
    bool nonInteractive_;
};

inline SnapshotBackend& UseSnapshots(bool nonInteractive = false) {
    auto b = std::make_unique<SnapshotBackend>(nonInteractive);
    SnapshotBackend& ref = *b;
    plat::SetBackend(std::move(b));
    return ref;
}

// Cell of a captured console of the given width (1-based).
inline plat::Cell ShotCell(const std::vector<plat::Cell>& shot, int row, int col, int cols = 80) {
    return shot.at(static_cast<size_t>((row - 1) * cols + (col - 1)));
}

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        bb::EndScreenBatch();
        bb::ResetToolkitState();
        SetConsole(25, 80);
        bb::ColorSet = {};
        bb::ConfigSettings = {};
        bb::GameState = {};
        bb::TeamState = {};
        plat::Con().SetCursor(1, 1);
        plat::Con().SetCursorSize(25);
        plat::Con().SetCursorVisible(true);
        plat::Con().SetTextAttr(7);
        backend = &plat::UseHeadless();
    }
    void TearDown() override { bb::EndScreenBatch(); }

    // Console model and layout record of one size, origin included.
    static void SetConsole(int rows, int cols) {
        plat::Con().SetSize(rows, cols);
        bb::ScreenLayout = {};
        bb::ScreenLayout.ConsoleRows = rows;
        bb::ScreenLayout.ConsoleCols = cols;
        bb::ScreenLayout.CenterRow = rows / 2;
        bb::ScreenLayout.CenterCol = cols / 2;
        bb::ScreenLayout.OriginRow = rows / 2 - 12;
        bb::ScreenLayout.OriginCol = cols / 2 - 40;
    }
    static uint8_t Ch(int row, int col) { return plat::Con().Get(row, col).ch; }
    static uint8_t At(int row, int col) { return plat::Con().Get(row, col).attr; }
    // CP437 bytes of a row from col for n cells.
    static std::string Bytes(int row, int col, int n) { return plat::Con().RowBytes(row).substr(col - 1, n); }

    plat::HeadlessBackend* backend = nullptr;
};

}  // namespace bbtest
