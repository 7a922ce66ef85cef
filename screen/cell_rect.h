// Places on the console: a rectangle of cells and a one-row field.
#pragma once

#include <cstdint>

namespace bb {

// A rectangle of cells, bounds inclusive, 1-based console rows and columns.
struct CellRect {
    int32_t top = 0, left = 0, bottom = 0, right = 0;

    int32_t Rows() const { return bottom - top + 1; }
    int32_t Cols() const { return right - left + 1; }
    // On the frame or inside it.
    bool Contains(int32_t row, int32_t col) const { return top <= row && row <= bottom && left <= col && col <= right; }
    // Strictly inside the frame.
    bool Encloses(int32_t row, int32_t col) const { return top < row && row < bottom && left < col && col < right; }
};

// A field of width cells that starts at (row, col).
struct FieldSpot {
    int32_t row = 0, col = 0, width = 0;
};

}  // namespace bb
