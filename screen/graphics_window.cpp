/*
 * Opens and closes the text holes of the picture window and converts console cells to picture
 * units. HoleState records which holes are open, so an open hole is not opened again and only an
 * open one is filled. Failures are shown to the user and play continues.
 */
#include "screen/graphics_window.h"

#include <algorithm>

#include "platform/addons.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kHoleOpen = -1, kHoleClosed = 0;

// Reported at the top of the screen; the game goes on after a key.
void ReportHoleFailure(std::string_view what, int32_t hole) {
    // WaitKey drops pending input first, so a key typed earlier does not dismiss the message
    // unread.
    PrintAt(2, 50, std::string(what) + Str(hole) + " ", plat::Con().TextAttr());
    WaitKey();
}

}  // namespace

void OpenTextHole(int32_t hole, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    if (!ScreenLayout.GraphicsWindow || HoleState[hole] == kHoleOpen) return;
    // The top five rows and the bottom row never carry the picture.
    const int32_t cols = ScreenLayout.ConsoleCols, lastRow = ScreenLayout.ConsoleRows - 1;
    // The inner max keeps each upper bound at or above the lower one, as std::clamp requires, even
    // on a tiny console. A hole wholly above row 6 is not dropped but shrinks to row 6: rows 2 to
    // 4 become 6 to 6.
    left = std::clamp(left, 1, std::max(1, cols));
    right = std::clamp(right, 1, std::max(1, cols));
    top = std::clamp(top, 6, std::max(6, lastRow));
    bottom = std::clamp(bottom, 6, std::max(6, lastRow));
    if (left > right || top > bottom) return;
    // The platform call takes left before top, unlike this function's own parameters.
    if (plat::GfxTextHole(hole, left, top, right, bottom) == 0) {
        HoleState[hole] = kHoleOpen;
    } else {
        HoleState[hole] = kHoleClosed;
        ReportHoleFailure(" Bad Hole:", hole);
    }
}

void CloseTextHole(int32_t hole) {
    if (!ScreenLayout.GraphicsWindow || HoleState[hole] != kHoleOpen) return;
    // After a failed fill the hole stays marked open, so a later call tries again.
    if (plat::FillHole(hole) == 0)
        HoleState[hole] = kHoleClosed;
    else
        ReportHoleFailure(" Bad fill:", hole);
}

void HideGraphicsWindow() { plat::GfxWindow(0); }

void ShowGraphicsWindow() { plat::GfxWindow(5); }

void RedrawGraphicsWindow() {
    plat::GfxWindow(-3);
    plat::GfxRefresh(0);
    plat::GfxWindow(2);
}

// Exact quotients, so that a cell on a unit boundary is not floored one unit short.
int32_t RowToGfxY(int32_t row, int32_t rows) {
    if (rows <= 0) return 0;
    // The picture is 512 units high: row 13 of 25 gives 12 * 512 / 25 = 245.76, floored to 245.
    return Int(static_cast<double>(row - 1) * 512.0 / rows);
}

int32_t ColToGfxX(int32_t col, int32_t cols) {
    if (cols <= 0) return 0;
    // The width is 1024 units: column 41 of 80 gives 512.
    return Int(static_cast<double>(col - 1) * 1024.0 / cols);
}

void CloseAllTextHoles() {
    for (int32_t hole = 1; hole <= 32; ++hole) CloseTextHole(hole);
}

void ReportPictureOnce(std::string_view file) {
    auto& reported = ScreenLayout.PicturesReported;
    // Names are compared in upper case, so spellings of one file that differ only in case are
    // reported once.
    const std::string name = UCase(file);
    if (std::find(reported.begin(), reported.end(), name) != reported.end()) return;
    reported.push_back(name);
    MessageBox("The picture " + std::string(file) + " cannot be shown: " + plat::GfxLastError() + ".");
}

}  // namespace bb
