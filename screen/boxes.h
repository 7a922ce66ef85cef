// Framed boxes, message and pop-up boxes, yes/no prompts, the beep and the blink.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "screen/cell_rect.h"

namespace bb {

enum class BoxFrame : int32_t { Single, Double };
// The buttons at the left of the top line: none, a close button, or close and menu.
enum class BoxButtons : int32_t { None, Close, CloseAndMenu };

struct BoxStyle {
    std::string_view title;    // centred on the top line
    std::string_view caption;  // centred on the bottom line
    bool shadow = false;       // two columns right and one row below, dimmed
    BoxFrame frame = BoxFrame::Single;
    BoxButtons buttons = BoxButtons::None;
};

// A framed box over box, its inside cleared to attr.
void DrawBox(const CellRect& box, int32_t attr, const BoxStyle& style = {});
void MessageBox(std::string_view text);
void PopupBox(int32_t row, int32_t col, std::string_view text, int32_t attr, int32_t seconds, int32_t& key);
std::string YesNoPrompt(int32_t fg, int32_t bg, int32_t fgAfter, int32_t bgAfter, std::string_view defaultAnswer);
void Beep();
void BlinkField(int32_t row, int32_t col, int32_t length, int32_t times, int32_t delayMs, int32_t attr);

}  // namespace bb
