// Framed boxes, message and pop-up boxes, yes/no prompts, the beep and the blink.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

void DrawBox(int32_t top, int32_t left, int32_t bottom, int32_t right, int32_t attr, std::string_view title,
             std::string_view caption, int32_t shadow, int32_t style, int32_t titleBar);
void MessageBox(std::string_view text);
void PopupBox(int32_t row, int32_t col, std::string_view text, int32_t attr, int32_t seconds, int32_t& key);
std::string YesNoPrompt(int32_t fg, int32_t bg, int32_t fgAfter, int32_t bgAfter, std::string_view defaultAnswer);
void Beep();
void BlinkField(int32_t row, int32_t col, int32_t length, int32_t times, int32_t delayMs, int32_t attr);

}  // namespace bb
