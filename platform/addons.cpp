/*
 * Picks the backend that shows the console, then sizes the console model to what that backend's
 * terminal can hold. InitConsoleTools has to run before FitConsoleSize, because the latter asks
 * Out() for the terminal size and Out() makes a headless backend when none is installed. The
 * remaining calls keep a value, hand one on to the console or the clock, or do nothing.
 */
#include "platform/addons.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/terminal.h"

namespace plat {

namespace {
struct AddonState {
    int32_t windowMode = 0;
};
AddonState gAddons;

// Tried in this order, so the sizes must stay sorted from largest to smallest; the last one is
// also the minimum named in the too-small message.
constexpr int kFallbackSizes[][2] = {{44, 102}, {35, 102}, {25, 80}};
}  // namespace

void InitConsoleTools(intptr_t, int32_t, int32_t, int32_t, int32_t&, int32_t) { InitConsoleTools(); }

void InitConsoleTools() {
    if (HasChosenBackend()) return;
    if (!StdioIsTerminal()) {
        SetBackend(std::make_unique<HeadlessBackend>(true));
        return;
    }
    std::string error;
    auto term = MakeTerminalBackend(error);
    if (!term) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    SetBackend(std::move(term));
}

bool FitConsoleSize(int& rows, int& cols) {
    int termRows = 0, termCols = 0;
    bool granted = true;
    if (Out().TerminalSize(termRows, termCols) && (termRows < rows || termCols < cols)) {
        granted = false;
        bool found = false;
        // A 40 x 120 terminal asked for 44 x 110 skips 44 x 102 (too many rows) and takes 35 x
        // 102.
        for (const auto& s : kFallbackSizes) {
            if (s[0] <= termRows && s[1] <= termCols) {
                rows = s[0];
                cols = s[1];
                found = true;
                break;
            }
        }
        if (!found) {
            if (!Out().Interactive()) throw TerminalTooSmall{termRows, termCols};
            // The backend lets go of the terminal before the message is written.
            Out().Shutdown();
            const int(&least)[2] = kFallbackSizes[std::size(kFallbackSizes) - 1];
            std::fprintf(stderr, "%s\n", TerminalTooSmallText(least[0], least[1], termRows, termCols).c_str());
            std::exit(1);
        }
    }
    Con().SetSize(rows, cols);
    return granted;
}

void ConsoleWindow(int32_t mode) { gAddons.windowMode = mode; }
int32_t LastConsoleWindowMode() { return gAddons.windowMode; }

void ConsoleTitle(std::string_view text) { Con().SetTitle(std::string(text)); }

void ConsoleIcon(int32_t) {}
void DeleteWindowMenuItem(int32_t) {}
void ConsoleToolBar(int32_t, int32_t) {}

int32_t WindowsVersion(int32_t part) {
    switch (part) {
        case 1: return 10;
        case 2: return 0;
        case 3: return 19045;
        default: return 0;
    }
}

void Delay(long double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(seconds > 0)) return;
    double ms = std::fmin(static_cast<double>(seconds * 1000.0L), 86400000.0);  // at most a day
    SleepMs(static_cast<int64_t>(std::llrint(ms)));
}

}  // namespace plat
