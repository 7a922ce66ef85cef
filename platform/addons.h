// The console add-on and graphics add-on operations, as our own layer: the
// console window's size, title and decorations, the Windows version the
// program sizes its console by, a pause, and the picture window laid over the
// console.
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

// ---- graphics add-on ---------------------------------------------------------
//
// The picture window is a layer of picture cells under the console's text,
// drawn by the terminal in the terminal's own cells (block and sextant
// symbols in 24-bit or 256 colours). Where the window is shown, inside its
// area and outside every open text hole, a cell shows the picture; everywhere
// else it shows the console's text. The console model stays the source of
// truth for text. The window is available only where the backend can draw
// pictures (never in the headless backend unless a test asks for it); where
// it is not, the calls that report success report failure.
//
// Drawing positions and sizes are in a space 1024 units wide and 512 high
// spread over the window's area.

// The window covers these console cells from now on (its picture is cleared).
void ConsoleGfx(int32_t left, int32_t top, int32_t right, int32_t bottom);
// Hole 1..32 over a rectangle of console cells: 0 when made (a hole of the
// same number moves there), non-zero on failure.
int32_t GfxTextHole(int32_t hole, int32_t left, int32_t top, int32_t right, int32_t bottom);
// Closes a hole: 0 when closed (or not open), non-zero on failure.
int32_t FillHole(int32_t hole);

// 0 hides the window; 2 and 5 show it; other modes leave it as it is.
void GfxWindow(int32_t mode);
// Repaints the window with its picture and the holes open now.
void GfxRefresh(int32_t n);
// The font of the text rows that follow (cells have one size: kept only).
void GfxFontName(std::string_view name);
void GfxFontSize(int32_t size);
// The next picture or text row is drawn from this point (then the point
// returns to the area's top left corner).
void DrawFrom(int32_t x, int32_t y);
// Text into the picture, in the cell row nearest the point.
void DrawTextRow(std::string_view text, int32_t n);
// Reads a picture file ahead of its stretch: 0 when it can be drawn,
// non-zero (the reason in GfxLastError) when not.
int32_t BitmapParam(std::string_view file, int32_t n);
int32_t ImageParam(std::string_view file, int32_t n);
// Draws a picture scaled to width x height units from the drawing point;
// 0 when drawn.
int32_t StretchBitmap(std::string_view file, int32_t width, int32_t height);
int32_t StretchImage(std::string_view file, int32_t width, int32_t height);

// ---- the picture layer, for the backends and tests ---------------------------

// Pictures can be drawn on this backend.
bool GfxAvailable();
// Why the last picture could not be read or drawn.
const std::string& GfxLastError();

// One picture cell: a symbol and its two colours, 0xRRGGBB or (indexed) a
// palette number. ch 0: no picture in this cell.
struct PictureCell {
    char32_t ch = 0;
    uint32_t fg = 0, bg = 0;
    bool indexed = false;
    bool operator==(const PictureCell&) const = default;
};
// What the window shows at a console cell: true with the cell when the
// picture is seen there, false when the console's text is.
bool PictureAt(int row, int col, PictureCell& cell);
// Bumped by every change of what the window shows.
uint64_t PictureVersion();
// The window back to its first state (no area, no picture, no holes).
void ResetGraphicsWindow();

}  // namespace plat
