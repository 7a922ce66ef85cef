// The terminal backend (ncursesw): shows the visible page of the console
// model centred in the terminal and turns keys and mouse reports into the
// console's input events. The terminal is restored on every way out: normal
// exit, Shutdown, and SIGINT, SIGTERM and SIGHUP (which then take their
// default action). After SIGWINCH every cell is drawn again from the console
// model, re-centred; while the terminal is smaller than the console, the
// terminal shows what size it needs instead.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/console.h"

namespace plat {

// Both standard input and standard output are terminals.
bool StdioIsTerminal();

// Takes over the terminal. When the locale's character set is not UTF-8 the
// character type falls back to C.UTF-8. Returns null, with the reason in
// `error`, when this terminal cannot be used.
std::unique_ptr<Backend> MakeTerminalBackend(std::string& error);

// Hands the terminal back (safe at any time and more than once).
void RestoreTerminal();

// Double clicks made from timing: a press of the same button on the same
// cell within kDoubleClickMs of the previous press is a double click (and a
// third press starts over).
constexpr int64_t kDoubleClickMs = 500;
class ClickTimer {
public:
    int OnPress(int buttons, int row, int col, int64_t nowMs);  // kMousePress or kMouseDoubleClick

private:
    int buttons_ = 0, row_ = 0, col_ = 0;
    int64_t at_ = 0;
    bool armed_ = false;
};

}  // namespace plat
