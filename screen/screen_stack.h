// Saving and restoring the whole console around windows, and saved rectangles.
#pragma once

#include <cstdint>
#include <string>

#include "screen/cell_rect.h"

namespace bb {

void PushScreen();
void PopScreen();
int32_t ScreenStackDepth();
// The screen pushed for as long as it lives: a window that holds one gives
// the screen back however it is left, a throw to an error trap included.
class PushedScreen {
public:
    PushedScreen() { PushScreen(); }
    ~PushedScreen() { PopScreen(); }
    PushedScreen(const PushedScreen&) = delete;
    PushedScreen& operator=(const PushedScreen&) = delete;
};

void SaveScreenRect(std::string& cells, int32_t top, int32_t left, int32_t bottom, int32_t right);
void RestoreScreenRect(const std::string& cells, int32_t top, int32_t left, int32_t bottom, int32_t right);

// A rectangle saved for the life of a window drawn over it, and given back
// on every way out of that window.
class SavedScreenRect {
public:
    explicit SavedScreenRect(const CellRect& rect);
    ~SavedScreenRect();
    SavedScreenRect(const SavedScreenRect&) = delete;
    SavedScreenRect& operator=(const SavedScreenRect&) = delete;
    const CellRect& Rect() const { return rect_; }

private:
    CellRect rect_;
    std::string cells_;
};

}  // namespace bb
