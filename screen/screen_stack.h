// Saving and restoring the whole console around windows, and saved rectangles.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

void PushScreen();
void PopScreen();
int32_t ScreenStackDepth();
void SaveScreenRect(std::string& cells, int32_t top, int32_t left, int32_t bottom, int32_t right);
void RestoreScreenRect(const std::string& cells, int32_t top, int32_t left, int32_t bottom, int32_t right);

}  // namespace bb
