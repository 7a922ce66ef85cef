// Turns a colour capture of a terminal pane (tmux capture-pane -e -p: text
// with SGR colour sequences) into a PNG, so that what the terminal showed can
// be looked at. Block and sextant symbols are drawn as shapes, other
// characters with a monospaced TrueType font.
//
//   capture_png CAPTURE.txt OUT.png [FONT.ttf]
#include <png.h>
#include <stb_truetype.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Both sizes are in pixels. A cell is twice as high as wide, so the 2 x 8 grid of BlockShape gives
// columns 5 pixels wide and rows of 3 and 2 pixels in turn.
constexpr int kCellW = 10, kCellH = 20;

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

// One drawn character with its final colours: Parse has already worked bold and reverse into fg
// and bg. The default cell also fills out rows shorter than the widest.
struct Cell {
    char32_t ch = U' ';
    Rgb fg{229, 229, 229}, bg{0, 0, 0};
};

// The index must be 0 to 255, since nothing here checks it: 0-15 come from the table, 16-231 from
// a 6 x 6 x 6 colour cube, 232-255 are greys.
Rgb Palette256(int n) {
    static const Rgb base[16] = {{0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
                                 {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
                                 {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    if (n < 16) return base[n];
    if (n < 232) {
        n -= 16;
        // Cube levels are 0, 95, 135, 175, 215 and 255. Index 208 becomes 192, which splits into
        // 5, 2 and 0 and so gives {255, 135, 0}.
        auto level = [](int v) { return static_cast<uint8_t>(v == 0 ? 0 : 55 + 40 * v); };
        return {level(n / 36), level((n / 6) % 6), level(n % 6)};
    }
    const auto v = static_cast<uint8_t>(8 + 10 * (n - 232));
    return {v, v, v};
}

// The state that colour sequences change and later characters take on. Reverse stays a flag here,
// so a colour set while it is on still goes to the right side.
struct Pen {
    Rgb fg{229, 229, 229}, bg{0, 0, 0};
    bool bold = false, reverse = false;
    // It is -1 for the default, bright, 256-colour and direct colours, which bold therefore leaves
    // alone.
    int fgIndex = -1;  // a palette colour, brightened by bold
};

// Codes apply from left to right on top of the pen's present state, and unknown codes change
// nothing.
void ApplySgr(const std::vector<int>& p, Pen& pen) {
    const Pen plain;
    for (size_t i = 0; i < p.size(); ++i) {
        const int v = p[i];
        if (v == 0)
            pen = plain;
        else if (v == 1)
            pen.bold = true;
        else if (v == 22)
            pen.bold = false;
        else if (v == 7)
            pen.reverse = true;
        else if (v == 27)
            pen.reverse = false;
        else if (v >= 30 && v <= 37)
            pen.fgIndex = v - 30, pen.fg = Palette256(v - 30);
        else if (v == 39)
            pen.fgIndex = -1, pen.fg = plain.fg;
        else if (v >= 40 && v <= 47)
            pen.bg = Palette256(v - 40);
        else if (v == 49)
            pen.bg = plain.bg;
        else if (v >= 90 && v <= 97)
            pen.fgIndex = -1, pen.fg = Palette256(v - 90 + 8);
        else if (v >= 100 && v <= 107)
            pen.bg = Palette256(v - 100 + 8);
        else if ((v == 38 || v == 48) && i + 1 < p.size()) {
            // An extended colour takes its operands with it by moving i past them. Otherwise the
            // last number of 38;5;1 would be read again as the code for bold.
            Rgb c;
            if (p[i + 1] == 5 && i + 2 < p.size()) {
                // The mask keeps the index within what Palette256 accepts.
                c = Palette256(p[i + 2] & 255);
                i += 2;
            } else if (p[i + 1] == 2 && i + 4 < p.size()) {
                c = {static_cast<uint8_t>(p[i + 2]), static_cast<uint8_t>(p[i + 3]), static_cast<uint8_t>(p[i + 4])};
                i += 4;
            } else {
                continue;
            }
            if (v == 38)
                pen.fgIndex = -1, pen.fg = c;
            else
                pen.bg = c;
        }
    }
}

// Makes one cell per decoded character. The pen is not reset at a newline, so a colour left on
// carries into the next row.
std::vector<std::vector<Cell>> Parse(const std::string& text) {
    std::vector<std::vector<Cell>> rows(1);
    Pen pen;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            rows.emplace_back();
            ++i;
            continue;
        }
        if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
            size_t j = i + 2;
            // Starting with one zero makes a sequence without numbers a reset, and an empty place
            // between separators counts as 0.
            std::vector<int> params(1, 0);
            while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == ';' || text[j] == ':')) {
                if (text[j] == ';' || text[j] == ':')
                    params.push_back(0);
                else
                    params.back() = params.back() * 10 + (text[j] - '0');
                ++j;
            }
            // Only sequences ending in m reach the pen. When the text ends inside a sequence, i
            // lands past the end and the loop stops.
            if (j < text.size() && text[j] == 'm') ApplySgr(params, pen);
            i = j + 1;
            continue;
        }
        char32_t cp = c;
        // The lead byte of a UTF-8 character tells how many bytes follow, and the mask keeps its
        // payload bits. E2 96 88 gives 2, then 0x96, then 0x2588, the full block.
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<size_t>(k) < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(extra) + 1;
        Cell cell;
        cell.ch = cp;
        cell.fg = pen.fg;
        // Brightening has to come before the reverse swap, because it belongs to the text colour
        // even when that ends up as the background.
        if (pen.bold && pen.fgIndex >= 0 && pen.fgIndex < 8) cell.fg = Palette256(pen.fgIndex + 8);
        cell.bg = pen.bg;
        if (pen.reverse) std::swap(cell.fg, cell.bg);
        rows.back().push_back(cell);
    }
    return rows;
}

// Which of a cell's sub-rectangles a block or sextant symbol fills, on a
// grid of 2 x 8 (columns x rows); false when the symbol is not one of them.
bool BlockShape(char32_t ch, bool fill[8][2]) {
    // The caller passes an uninitialised grid, so it is cleared before any symbol adds to it.
    for (int r = 0; r < 8; ++r) fill[r][0] = fill[r][1] = false;
    auto rows = [&](int from, int to, int c0, int c1) {
        for (int r = from; r < to; ++r)
            for (int c = c0; c < c1; ++c) fill[r][c] = true;
    };
    if (ch >= 0x1FB00 && ch <= 0x1FB3B) {
        // Sextants: six cells, 2 wide and 3 high, numbered by bit; the two
        // missing patterns are the left and right halves.
        int bits = static_cast<int>(ch - 0x1FB00) + 1;
        // Patterns 21 (left column) and 42 (right column) are skipped in the numbering. 0x1FB14
        // starts as 21 and becomes 22; 0x1FB28 starts as 41, becomes 42, then 43. The second test
        // relies on the first shift having been made.
        if (bits >= 21) ++bits;
        if (bits >= 42) ++bits;
        // Eight rows do not divide by three, so the bands take 3, 2 and 3 rows. Bit k lies in band
        // k / 2 and column k % 2.
        const int spans[3][2] = {{0, 3}, {3, 5}, {5, 8}};
        for (int k = 0; k < 6; ++k)
            if (bits & (1 << k)) rows(spans[k / 2][0], spans[k / 2][1], k % 2, k % 2 + 1);
        return true;
    }
    switch (ch) {
        case 0x2580: rows(0, 4, 0, 2); return true;  // upper half
        case 0x2584: rows(4, 8, 0, 2); return true;  // lower half
        case 0x2588: rows(0, 8, 0, 2); return true;  // full
        case 0x258C: rows(0, 8, 0, 1); return true;  // left half
        case 0x2590: rows(0, 8, 1, 2); return true;  // right half
        // Quadrants split the grid at row 4 and column 1; symbols with several quadrants join two
        // rectangles.
        case 0x2596: rows(4, 8, 0, 1); return true;
        case 0x2597: rows(4, 8, 1, 2); return true;
        case 0x2598: rows(0, 4, 0, 1); return true;
        case 0x259D: rows(0, 4, 1, 2); return true;
        case 0x2599: rows(0, 8, 0, 1), rows(4, 8, 1, 2); return true;
        case 0x259B: rows(0, 8, 0, 1), rows(0, 4, 1, 2); return true;
        case 0x259C: rows(0, 4, 0, 2), rows(4, 8, 1, 2); return true;
        case 0x259F: rows(0, 8, 1, 2), rows(4, 8, 0, 1); return true;
        case 0x259A: rows(0, 4, 0, 1), rows(4, 8, 1, 2); return true;
        case 0x259E: rows(0, 4, 1, 2), rows(4, 8, 0, 1); return true;
        // Bars growing from the bottom by eighths: a bar of n eighths starts at row 8 - n, so
        // three eighths fill rows 5 to 7.
        case 0x2581: rows(7, 8, 0, 2); return true;
        case 0x2582: rows(6, 8, 0, 2); return true;
        case 0x2583: rows(5, 8, 0, 2); return true;
        case 0x2585: rows(3, 8, 0, 2); return true;
        case 0x2586: rows(2, 8, 0, 2); return true;
        case 0x2587: rows(1, 8, 0, 2); return true;
        case 0x2594: rows(0, 1, 0, 2); return true;
        default: return false;
    }
}

}  // namespace

// Returns 2 for missing arguments, and 1 for an empty capture or a PNG that cannot be written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: capture_png CAPTURE.txt OUT.png [FONT.ttf]\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A capture that cannot be opened reads as empty text and ends in the message below. A final
    // newline leaves an empty last row, which is dropped.
    auto rows = Parse(text);
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    size_t cols = 0;
    for (const auto& r : rows) cols = std::max(cols, r.size());
    if (rows.empty() || cols == 0) {
        std::fprintf(stderr, "capture_png: the capture is empty\n");
        return 1;
    }

    const char* fontPath = argc > 3 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
    std::ifstream fin(fontPath, std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(fin)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info{};
    // Without a usable font the picture is still made, with backgrounds and block symbols only.
    // The font bytes must outlive info, which points into them.
    const bool haveFont = !font.empty() && stbtt_InitFont(&info, font.data(), 0);
    const float scale = haveFont ? stbtt_ScaleForPixelHeight(&info, kCellH * 0.9f) : 0;
    int ascent = 0, descent = 0, gap = 0;
    if (haveFont) stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);

    const int width = static_cast<int>(cols) * kCellW, height = static_cast<int>(rows.size()) * kCellH;
    std::vector<uint8_t> img(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0);
    // Blends a colour over what is there; alpha 255 replaces it. A value of 200 at alpha 128 over
    // 100 gives 150. Clipping is to the image, not the cell, so a glyph may overhang its
    // neighbours.
    auto put = [&](int x, int y, Rgb c, int alpha = 255) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &img[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3];
        p[0] = static_cast<uint8_t>((c.r * alpha + p[0] * (255 - alpha)) / 255);
        p[1] = static_cast<uint8_t>((c.g * alpha + p[1] * (255 - alpha)) / 255);
        p[2] = static_cast<uint8_t>((c.b * alpha + p[2] * (255 - alpha)) / 255);
    };
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < cols; ++c) {
            const Cell cell = c < rows[r].size() ? rows[r][c] : Cell{};
            const int x0 = static_cast<int>(c) * kCellW, y0 = static_cast<int>(r) * kCellH;
            // The background goes first, because glyph edges are blended with it.
            for (int y = 0; y < kCellH; ++y)
                for (int x = 0; x < kCellW; ++x) put(x0 + x, y0 + y, cell.bg);
            bool fill[8][2];
            if (BlockShape(cell.ch, fill)) {
                for (int y = 0; y < kCellH; ++y)
                    for (int x = 0; x < kCellW; ++x)
                        if (fill[y * 8 / kCellH][x * 2 / kCellW]) put(x0 + x, y0 + y, cell.fg);
                // Block symbols bypass the font, so they reach the cell's edges and neighbouring
                // ones join without gaps.
                continue;
            }
            if (!haveFont || cell.ch == U' ') continue;
            int gw = 0, gh = 0, xo = 0, yo = 0;
            unsigned char* bitmap =
                stbtt_GetCodepointBitmap(&info, 0, scale, static_cast<int>(cell.ch), &gw, &gh, &xo, &yo);
            if (!bitmap) continue;
            // The ascent is in font units until scaled. xo and yo place the bitmap relative to the
            // baseline origin, with yo negative for parts above it.
            const int baseline = static_cast<int>(static_cast<float>(ascent) * scale) + 1;
            for (int y = 0; y < gh; ++y)
                for (int x = 0; x < gw; ++x) put(x0 + 1 + xo + x, y0 + baseline + yo + y, cell.fg, bitmap[y * gw + x]);
            stbtt_FreeBitmap(bitmap, nullptr);
        }
    }

    // libpng's simplified interface needs the structure zeroed and its version set. The row stride
    // of 0 in the write call means tightly packed rows, as img holds them.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, argv[2], 0, img.data(), 0, nullptr)) {
        std::fprintf(stderr, "capture_png: %s\n", image.message);
        return 1;
    }
    return 0;
}
