// The field in the middle of the game screen: where each fielder stands on
// the screen (fixed spots of a text diamond on small consoles, a camera
// projection over the field photograph on larger ones), the fielders' names,
// the label spots beside the bases, the two line-up panels in the lower
// corners and the batter's name tag beside home plate.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// Screen row and column of a fielding position (1 P .. 9 RF, 10 DH) for the
// camera values given. A position outside the table leaves row and col as
// they were; a spot the projection cannot place comes back as row 0, col 0.
// The camera of the field photograph: where it stands (feet from home plate
// along and across the line to second base, and its height) and how it is
// tilted and turned (degrees).
struct CameraView {
    int32_t x = 0, y = 0, distance = 0, tilt = 0, turn = 0;
};
CameraView LayoutCamera();  // the camera the screen layout holds

void DefCoordinates(int32_t position, int32_t& row, int32_t& col, const CameraView& view);

// An angle beyond one turn either way is brought back into [0, 2 pi); the
// result is also written back.
float NormalizeAngle(float& angle);

// Draws the fielding team's names on the field and sets the label spots.
// pause (milliseconds) > 0 slows the drawing in a narrated game.
void Defens(int32_t pause);

// Blinks the name of the fielder at a position.
void BlinkFielderName(int32_t position);

// The two line-up panels with the team-name labels above them.
void DrawLineupPanel();

// The batter's tag beside home plate; side "R" puts it left of the plate
// (ending at the catcher's column), "L" right of it. clear non-zero only erases.
void DrawBatterTag(std::string_view name, std::string_view side, int32_t clear);

}  // namespace bb
