/*
 * Draws the start-up screen, a double-framed box centred on the console with a banner laid over a
 * starry backdrop, then waits for one key. The banner is kept as UTF-8 and converted to code page
 * 437 row by row as it is drawn. The order of drawing matters, since later text overwrites earlier
 * text where they meet.
 */
#include "main/title_screen.h"

#include <array>
#include <string_view>

#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The banner as it looks; turned into console characters when drawn.
constexpr std::array<std::string_view, 7> kBanner = {
    "║  ╔═╝ ╔════╗ ║     ║ ╔════╗ ═╦═ ╔═╗  ║",
    "╠══╣   ╠════╣ ╚╗   ╔╝ ╠══╦═╝  ║  ║ ╚╗ ║",
    "║  ╚═╗ ║    ║  ╚═══╝  ║  ╚═╗ ═╩═ ║  ╚═╝",
    "██▀▀█▄ ▄█▀▀█▄ ▄█▀▀█▄ ██▀▀▀ ██▀▀█▄ ▄█▀▀█▄ ██    ██   ",
    "██▄▄█▀ ██▄▄██ ▀█▄▄▄  ██▄▄  ██▄▄█▀ ██▄▄██ ██    ██   ",
    "██  ██ ██  ██     ██ ██    ██  ██ ██  ██ ██    ██   ",
    "██▄▄█▀ ██  ██ ▀█▄▄█▀ ██▄▄▄ ██▄▄█▀ ██  ██ ██▄▄▄ ██▄▄▄",
};

// The starry diamond behind the banner, rows R+5 to R+17.
constexpr std::array<std::string_view, 13> kBackdrop = {
    "          *                                  *",
    "     *                                            *",
    "  *                                                  *",
    "    Assumes IBB's removed from pitchers .DAT line      ",
    "   *                                               *",
    "      *                                         *",
    "         *                 *                 *",
    "            *           *     *           *",
    "               *     *           *     *",
    "                  *       KVR       *",
    "                     *           *",
    "                        *     *",
    "                           *",
};

// UTF-8 text to code page 437 (every character of the banner exists there).
std::string ToConsoleChars(std::string_view utf8) {
    // The lead byte gives the length and its own low bits, and each following byte adds six more.
    // E2 95 91 becomes U+2551, which the search below finds as code 186.
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        char32_t cp = b;
        size_t len = 1;
        if (b >= 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else if (b >= 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if (b >= 0xC0) {
            cp = b & 0x1F;
            len = 2;
        }
        // The bound on i + k keeps a sequence cut off at the end of the text from reading past it.
        for (size_t k = 1; k < len && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += len;
        char byte = '?';
        for (int c = 32; c < 256; ++c) {
            if (plat::Cp437ToUnicode(static_cast<uint8_t>(c)) == cp) {
                byte = static_cast<char>(c);
                break;
            }
        }
        out += byte;
    }
    return out;
}

}  // namespace

std::string TitleBannerRow(int row) {
    // Rows count from 1 and the array from 0; a row outside 1 to 7 gives an empty string.
    if (row < 1 || row > static_cast<int>(kBanner.size())) return "";
    return ToConsoleChars(kBanner[static_cast<size_t>(row - 1)]);
}

std::string SplashScreen() {
    const ScreenLayoutRecord& s = ScreenLayout;
    const int32_t dim = ColorSet.DimAttr;
    // On an 80 by 25 console left is 11, right 69, top 2 and bottom 23, which puts the text origin
    // r, c at 4, 13.
    const int32_t left = IntDiv(s.ConsoleCols - 57, 2);
    const int32_t right = s.ConsoleCols - left;
    const int32_t top = IntDiv(s.ConsoleRows - 21, 2);
    const int32_t bottom = s.ConsoleRows - top;
    const int32_t r = top + 2, c = left + 2;

    if (s.GraphicsWindow) OpenTextHole(32, top, left, bottom, right);
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr, {.frame = BoxFrame::Double});
    const bool batched = s.ConsoleRows == 25;
    if (batched) BeginScreenBatch();

    for (size_t i = 0; i < kBackdrop.size(); ++i) PrintAt(r + 5 + static_cast<int32_t>(i), c, kBackdrop[i], dim);
    // On 25 rows this is row 23, the bottom line of the frame, so it has to be printed after the
    // box.
    PrintAt(r + 19, c + 14, "Version 4.9.4  2026.10.11", dim);
    // The banner goes over the backdrop where they overlap.
    for (int i = 1; i <= 3; ++i) PrintAt(r + i - 1, c + 7, TitleBannerRow(i), dim);
    for (int i = 4; i <= 7; ++i) PrintAt(r + i, c + 1, TitleBannerRow(i), dim);
    PrintAt(r + 9, c + 20, "S I M U L A T O R", dim);

    if (batched) EndScreenBatch();
    plat::Con().SetCursor(1, 1);
    plat::Con().SetCursorVisible(false);
    if (s.GraphicsWindow) {
        ShowGraphicsWindow();
        RedrawGraphicsWindow();
    }

    // Keys typed before the screen was up are dropped, so they cannot dismiss it.
    FlushKeys();
    const int32_t key = GetKeyCode();
    // Extended keys arrive as negative scan codes: -59 returns character 0 followed by character
    // 59.
    if (key <= 0) return Chr(0) + Chr(-key);
    return UCase(Chr(key));
}

}  // namespace bb
