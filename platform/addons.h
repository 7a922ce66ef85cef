// The console add-on and graphics add-on operations, as our own layer: the
// console window's size, title and decorations, the Windows version the
// program sizes its console by, a pause, and the picture window laid over the
// console. There is no picture window in a terminal, so the graphics
// operations do nothing and the two that report success report failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace plat {

// ---- console add-on ----------------------------------------------------------

// First call at start-up. Keeps a backend already installed (tests install
// one before); otherwise installs the terminal backend when standard input
// and output are both terminals, else a headless backend whose waits are
// answered with Esc. A terminal that cannot be used ends the program with a
// message on standard error and exit code 1. The values are accepted for the
// callers' sake and otherwise unused.
void InitConsoleTools(intptr_t instance, int32_t a, int32_t b, int32_t c, int32_t& d, int32_t e);
void InitConsoleTools();

// Fits a wanted console size to the terminal and gives the console model that
// size: the wanted size when the terminal is at least as large, else the
// largest of 44 x 102, 35 x 102 and 25 x 80 that fits; without a terminal the
// wanted size. Returns false when the size had to be made smaller. A terminal
// smaller than 25 x 80 ends the program (terminal restored, a message on
// standard error, exit code 1); a test backend that only pretends a terminal
// gets the console left as it was and an exception of type TerminalTooSmall.
bool FitConsoleSize(int& rows, int& cols);
struct TerminalTooSmall {
    int rows, cols;
};

// Window states and decorations have no meaning in a terminal; the last
// window mode is kept for tests.
void ConsoleWindow(int32_t mode);
int32_t LastConsoleWindowMode();
// Sets the console's title (and the terminal's, where it shows one).
void ConsoleTitle(std::string_view text);
void ConsoleIcon(int32_t n);
void DeleteWindowMenuItem(int32_t item);
void ConsoleToolBar(int32_t a, int32_t b);

// 1: major version, 2: minor version, 3: build number (reported as 10.0, so
// that the largest console is chosen).
int32_t WindowsVersion(int32_t part);

// Pauses for the given number of seconds.
void Delay(long double seconds);

// The picture window over the console: reported unavailable.
void ConsoleGfx(int32_t left, int32_t top, int32_t right, int32_t bottom);
int32_t GfxTextHole(int32_t hole, int32_t left, int32_t top, int32_t right, int32_t bottom);  // non-zero: failed

// ---- graphics add-on ---------------------------------------------------------

void GfxWindow(int32_t mode);
void GfxRefresh(int32_t n);
void GfxFontName(std::string_view name);
void GfxFontSize(int32_t size);
void DrawFrom(int32_t x, int32_t y);
void DrawTextRow(std::string_view text, int32_t n);
int32_t BitmapParam(std::string_view file, int32_t n);
int32_t StretchBitmap(std::string_view file, int32_t width, int32_t height);
int32_t ImageParam(std::string_view file, int32_t n);
int32_t StretchImage(std::string_view file, int32_t width, int32_t height);
int32_t FillHole(int32_t hole);  // non-zero: failed

}  // namespace plat
