// The picture window: pictures decoded, scaled to the window's cells and
// turned into block and sextant symbols by libchafa, text holes, and what
// each console cell shows.
#include <chafa.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/addons.h"
#include "platform/console.h"
#include "platform/picture_decode.h"

namespace plat {

namespace {

// Keeps a grid of picture cells the size of the console, filled by the drawing calls and read back
// one cell at a time through PictureAt. ConsoleGfx must set the area first, because drawing is
// placed within it and clipped to it. DrawFrom leaves an origin that the next stretch or text row
// uses up. BitmapParam and ImageParam decode a picture ahead so that a following stretch of the
// same file need not load it again. Changes to what is shown raise a version number, which tells a
// reader when to look again.
constexpr int kHoles = 32;
// The area always measures 1024 by 512 units, whatever its size in cells. With 80 columns starting
// at column 1, x = 512 gives 1 + 40 = column 41.
constexpr double kUnitsWide = 1024.0, kUnitsHigh = 512.0;

// Both edges are inclusive and cells count from 1. The defaults give -1 - 0 + 1 = 0 rows, so an
// unset Rect contains no cell.
struct Rect {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    int Rows() const { return bottom - top + 1; }
    int Cols() const { return right - left + 1; }
};

struct GraphicsState {
    Rect area;               // no area until ConsoleGfx
    int rows = 0, cols = 0;  // console size the picture cells were made for
    std::vector<PictureCell> cells;
    // Holes are numbered from 1 to kHoles, so slot 0 stays unused.
    bool holeOpen[kHoles + 1] = {};
    Rect holes[kHoles + 1];
    bool shown = true;
    int drawX = 0, drawY = 0;
    std::string fontName;
    int32_t fontSize = 0;
    uint64_t version = 1;
    std::string lastError;
    // The picture read ahead by BitmapParam or ImageParam.
    std::string readFile;
    DecodedPicture readPicture;
};
GraphicsState gGfx;

void Changed() { ++gGfx.version; }

// The picture cells follow the console's size; a new size starts blank.
void FitCellsToConsole() {
    const int rows = Con().Rows(), cols = Con().Cols();
    if (rows == gGfx.rows && cols == gGfx.cols) return;
    gGfx.rows = rows;
    gGfx.cols = cols;
    // Row and column fix a cell's index, so a new width would misplace the old contents; they are
    // dropped, not moved.
    gGfx.cells.assign(static_cast<size_t>(rows) * static_cast<size_t>(cols), PictureCell{});
    Changed();
}

// Turns a position counted from 1 into a row-by-row index, or null outside the grid. With 80
// columns, row 2, column 3 is 1 * 80 + 2 = 82.
PictureCell* CellAt(int row, int col) {
    if (row < 1 || col < 1 || row > gGfx.rows || col > gGfx.cols) return nullptr;
    return &gGfx.cells[static_cast<size_t>(row - 1) * static_cast<size_t>(gGfx.cols) + static_cast<size_t>(col - 1)];
}

bool InsideConsole(const Rect& r) {
    return r.left >= 1 && r.top >= 1 && r.left <= r.right && r.top <= r.bottom && r.right <= Con().Cols() &&
           r.bottom <= Con().Rows();
}

// The drawing space over the area, to a console cell (the nearest cell edge).
int UnitsToCol(double x) { return gGfx.area.left + static_cast<int>(std::lround(x * gGfx.area.Cols() / kUnitsWide)); }
// With 25 rows from row 1, y = 256 gives 12.5, rounded to 13, so row 14. y = 512 gives row 26, one
// past the area, which is why Stretch subtracts 1 from its end edges.
int UnitsToRow(double y) { return gGfx.area.top + static_cast<int>(std::lround(y * gGfx.area.Rows() / kUnitsHigh)); }

// Holds one decoded picture, keyed by file name; asking for the same name again does not reread
// the disk.
bool ReadPicture(std::string_view file) {
    if (gGfx.readFile == file && !gGfx.readPicture.rgba.empty()) return true;
    // Cleared before loading, so a failed load cannot leave the old name attached to a
    // half-replaced picture.
    gGfx.readFile.clear();
    if (!LoadPictureFile(file, gGfx.readPicture, gGfx.lastError)) return false;
    gGfx.readFile = std::string(file);
    return true;
}

// The picture turned into symbols over the given cells (clipped to the area).
void RenderCells(const DecodedPicture& pic, const Rect& target, int colours) {
    const bool truecolour = colours >= kTrueColour;
    ChafaSymbolMap* map = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(
        map, static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SEXTANT | CHAFA_SYMBOL_TAG_SPACE));
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    // The canvas covers the whole target, even parts outside the area, so clipping cuts the
    // picture without changing its scale.
    chafa_canvas_config_set_geometry(config, target.Cols(), target.Rows());
    chafa_canvas_config_set_canvas_mode(config,
                                        truecolour ? CHAFA_CANVAS_MODE_TRUECOLOR : CHAFA_CANVAS_MODE_INDEXED_240);
    chafa_canvas_config_set_symbol_map(config, map);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, pic.rgba.data(), pic.width, pic.height,
                                 pic.width * 4);
    for (int y = 0; y < target.Rows(); ++y) {
        for (int x = 0; x < target.Cols(); ++x) {
            const int row = target.top + y, col = target.left + x;
            PictureCell* cell = CellAt(row, col);
            if (!cell || !gGfx.area.Contains(row, col)) continue;
            gint fg = 0, bg = 0;
            // Truecolour cells store packed RGB and indexed ones store palette numbers; the
            // indexed flag tells the reader which.
            if (truecolour)
                chafa_canvas_get_colors_at(canvas, x, y, &fg, &bg);
            else
                chafa_canvas_get_raw_colors_at(canvas, x, y, &fg, &bg);
            cell->ch = chafa_canvas_get_char_at(canvas, x, y);
            // A zero character marks a cell with no picture in PictureAt, so a drawn blank must be
            // a space.
            if (cell->ch == 0) cell->ch = U' ';
            // Chafa reports transparent as -1, which would become a huge unsigned value; it is
            // stored as 0.
            cell->fg = static_cast<uint32_t>(std::max(fg, 0));
            cell->bg = static_cast<uint32_t>(std::max(bg, 0));
            cell->indexed = !truecolour;
        }
    }
    chafa_canvas_unref(canvas);
    chafa_canvas_config_unref(config);
    chafa_symbol_map_unref(map);
}

int32_t Stretch(std::string_view file, int32_t width, int32_t height) {
    const double x = gGfx.drawX, y = gGfx.drawY;
    // Reset before the checks, so a failed call uses up the origin too.
    gGfx.drawX = gGfx.drawY = 0;
    if (!GfxAvailable()) {
        gGfx.lastError = "pictures cannot be shown on this terminal";
        return 1;
    }
    if (gGfx.area.Rows() <= 0 || width <= 0 || height <= 0) return 1;
    if (!ReadPicture(file)) return 1;
    FitCellsToConsole();
    Rect target;
    target.left = UnitsToCol(x);
    target.top = UnitsToRow(y);
    // The end edge is exclusive until 1 is taken off. Over 80 columns, a width of 512 from x = 0
    // fills columns 1 to 40, and a neighbour at x = 512 starts at 41. The max keeps tiny pictures
    // at least one cell wide.
    target.right = std::max(target.left, UnitsToCol(x + width) - 1);
    target.bottom = std::max(target.top, UnitsToRow(y + height) - 1);
    RenderCells(gGfx.readPicture, target, Out().PictureColours());
    Changed();
    return 0;
}

int32_t ReadAhead(std::string_view file) {
    if (!GfxAvailable()) {
        gGfx.lastError = "pictures cannot be shown on this terminal";
        return 1;
    }
    return ReadPicture(file) ? 0 : 1;
}

}  // namespace

bool GfxAvailable() { return Out().PictureColours() > 0; }

const std::string& GfxLastError() { return gGfx.lastError; }

// Clips the area to the console and blanks earlier drawing; text holes stay as they were.
void ConsoleGfx(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    FitCellsToConsole();
    gGfx.area =
        Rect{std::max(1, left), std::max(1, top), std::min(right, Con().Cols()), std::min(bottom, Con().Rows())};
    std::fill(gGfx.cells.begin(), gGfx.cells.end(), PictureCell{});
    Changed();
}

// Holes use console positions, not drawing units, and are refused, not clipped, when they leave
// the console. The cells beneath keep their contents, so FillHole brings the picture back.
int32_t GfxTextHole(int32_t hole, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    const Rect r{left, top, right, bottom};
    if (!GfxAvailable() || hole < 1 || hole > kHoles || !InsideConsole(r)) return 1;
    gGfx.holes[hole] = r;
    gGfx.holeOpen[hole] = true;
    Changed();
    return 0;
}

int32_t FillHole(int32_t hole) {
    if (!GfxAvailable() || hole < 1 || hole > kHoles) return 1;
    if (gGfx.holeOpen[hole]) Changed();
    gGfx.holeOpen[hole] = false;
    return 0;
}

void GfxWindow(int32_t mode) {
    const bool was = gGfx.shown;
    // Hiding keeps the cells, so drawing done meanwhile appears when shown again. Modes other than
    // 0, 2 and 5 change nothing.
    if (mode == 0) gGfx.shown = false;
    if (mode == 2 || mode == 5) gGfx.shown = true;
    if (gGfx.shown != was) Changed();
}

void GfxRefresh(int32_t) {
    FitCellsToConsole();
    Changed();
}

void GfxFontName(std::string_view name) { gGfx.fontName = std::string(name); }
void GfxFontSize(int32_t size) { gGfx.fontSize = size; }

void DrawFrom(int32_t x, int32_t y) {
    gGfx.drawX = x;
    gGfx.drawY = y;
}

void DrawTextRow(std::string_view text, int32_t) {
    const int row = UnitsToRow(gGfx.drawY);
    int col = UnitsToCol(gGfx.drawX);
    gGfx.drawX = gGfx.drawY = 0;
    if (!GfxAvailable() || gGfx.area.Rows() <= 0) return;
    FitCellsToConsole();
    const bool truecolour = Out().PictureColours() >= kTrueColour;
    for (char c : text) {
        PictureCell* cell = CellAt(row, col);
        // Text stops at the area's edge and does not wrap.
        if (!cell || !gGfx.area.Contains(row, col)) break;
        // Light text on a dark band, readable over any picture.
        cell->ch = Cp437ToUnicode(static_cast<uint8_t>(c));
        if (cell->ch == 0) cell->ch = U' ';
        cell->bg = truecolour ? 0x202020u : 234u;
        cell->fg = truecolour ? 0xFFFFFFu : 231u;
        cell->indexed = !truecolour;
        ++col;
    }
    Changed();
}

int32_t BitmapParam(std::string_view file, int32_t) { return ReadAhead(file); }
int32_t ImageParam(std::string_view file, int32_t) { return ReadAhead(file); }
int32_t StretchBitmap(std::string_view file, int32_t width, int32_t height) { return Stretch(file, width, height); }
int32_t StretchImage(std::string_view file, int32_t width, int32_t height) { return Stretch(file, width, height); }

bool PictureAt(int row, int col, PictureCell& cell) {
    if (!gGfx.shown || !gGfx.area.Contains(row, col)) return false;
    // After a console resize the old cells no longer fit, so nothing is reported until a drawing
    // or refresh call rebuilds the grid.
    if (gGfx.rows != Con().Rows() || gGfx.cols != Con().Cols()) return false;
    for (int h = 1; h <= kHoles; ++h)
        if (gGfx.holeOpen[h] && gGfx.holes[h].Contains(row, col)) return false;
    const PictureCell* c = CellAt(row, col);
    if (!c || c->ch == 0) return false;
    cell = *c;
    return true;
}

uint64_t PictureVersion() { return gGfx.version; }

void ResetGraphicsWindow() {
    // The count carries on across the reset; restarting at 1 could match a number a reader already
    // holds and hide the change.
    const uint64_t version = gGfx.version;
    gGfx = GraphicsState{};
    gGfx.version = version + 1;
}

}  // namespace plat
