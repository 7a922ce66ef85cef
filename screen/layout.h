// Colour schemes, the bottom-row hot-key bar and the anthem choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

void SetColorScheme(int32_t n);
// Sets the fixed attributes of the colour set from their colour pairs.
void SetFixedColors();
void DrawMenuBar(int32_t postGame);
bool IsCanadianTeam(std::string_view teamName);
// CenterRow, CenterCol, OriginRow and OriginCol from the console size.
void ComputeOrigin();

}  // namespace bb
