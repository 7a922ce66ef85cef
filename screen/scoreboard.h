// The scoreboard at the top left of the game screen (runs by inning for ten
// innings, runs, hits and errors, the outs), the frame of the play-by-play
// ticker beside it, and the name labels of the runners on base.
#pragma once

#include <cstdint>
#include <string>

#include "screen/cell_rect.h"

namespace bb {

// redrawFrame draws the frame, the header, the "Out:" label and the ticker
// frame. redrawAll reprints every cell; otherwise only the cells that can
// have changed during the half-inning.
void DrawScoreboard(bool redrawFrame, bool redrawAll);

// The runners on base as name labels beside the bases (at the label spots the
// field diagram set), kept clear of the two line-up panels.
void DrawRunners();

// Cuts a one-row label at (row, col) so that it does not overlap the
// rectangles, taken in order; the first that the label touches decides.
// text is cut in place; left and right are the columns of what remains, and
// left = 0 when the label is wholly covered (then nothing is to be shown).
void ClipLabel(std::string& text, int32_t row, int32_t col, const CellRect* rects, int32_t count, int32_t& left,
               int32_t& right);

// The same against two rectangles.
void ClipLabelToPanels(std::string& text, int32_t row, int32_t col, const CellRect& first, const CellRect& second,
                       int32_t& left, int32_t& right);

// The two line-up panels in the lower corners of the game screen.
CellRect VisitorPanelRect();
CellRect HomePanelRect();

}  // namespace bb
