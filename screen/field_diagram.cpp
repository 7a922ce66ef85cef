/*
 * Places the fielding side in the middle of the game screen and draws the text around it.
 * DefCoordinates turns a position number into a row and column, from fixed offsets on a small
 * console or through a camera projection on a larger one. The fielders' names, the blinking and
 * the batter's tag all take their spots from it, so they stay aligned. Row 0 or column 0 means
 * "not placed", and the drawing code skips it. Defens also leaves label positions in the shared
 * FieldSpots. With a graphics window, text needs a numbered hole opened first; without one, old
 * text is erased with blanks.
 */
#include "screen/field_diagram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/addons.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/play_ticker.h"
#include "screen/scoreboard.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_screen.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"
#include "shared/table.h"

namespace bb {

namespace {

constexpr float kTwoPi = 6.2831853071f;
constexpr float kHalfTurn = 3.14159f;

struct Offset {
    int32_t dr, dc;
};
// Spots of the text diamond, from the centre of the console (positions 1..9).
constexpr Offset kTextSpot[10] = {{0, 0},   {4, -6},  {9, -4},   {2, 11},  {0, 4},
                                  {2, -16}, {0, -12}, {-3, -26}, {-5, -4}, {-3, 16}};

// z is 0 for each entry of the table below, so the camera's height is measured down to the ground.
struct FieldPoint {
    float x, y, z;
};
// Where each fielder stands, in feet: x toward centre field, y toward first base.
constexpr FieldPoint kFieldPoint[11] = {{0, 0, 0},     {58, -10, 0},  {-3, -3, 0},   {73, 53, 0},
                                        {128, 32, 0},  {73, -63, 0},  {128, -38, 0}, {250, -150, 0},
                                        {350, -15, 0}, {250, 150, 0}, {0, 0, 0}};

// The dots of the text diamond, from the centre.
constexpr Offset kDiamondDots[13] = {{2, -19}, {2, 17}, {1, 20}, {2, -7}, {2, 5},   {1, -15}, {-1, -11},
                                     {-2, -5}, {-2, 3}, {-1, 9}, {1, 13}, {-3, 32}, {-3, -34}};

constexpr int32_t kFielderHole = 20;  // 21..29: the fielders' names
// Holes are closed by number alone, so the ranges must not overlap: labels use 10 and 11, panels
// 12 and 13, the batter's tag 19 and 20, the names 21 to 29.
constexpr int32_t kNameLabelHole = 10, kPanelHole = 12, kTagLeftHole = 19, kTagRightHole = 20;
// The pitcher's label carries three more characters, "[R]" or "[L]": 11 + 3 = 14.
constexpr int32_t kNameWidth = 11, kPitcherWidth = 14;

// One short dimension is enough: 30 rows by 80 columns still gets the fixed spots.
bool TextDiagram() { return ScreenLayout.ConsoleRows < 28 || ScreenLayout.ConsoleCols < 85; }
bool Plain25x80() {
    return ScreenLayout.ConsoleRows == 25 && ScreenLayout.ConsoleCols == 80 && !ScreenLayout.GraphicsWindow;
}

// Roster slot of the fielding team's player at a position (1 is the pitcher).
int32_t FielderAt(int32_t position) {
    const auto& g = GameState;
    if (position == 1) return g.ip;
    // Slots 1 to 8 are searched and 9 is the answer by elimination, so a position that no slot
    // holds also comes back as 9.
    for (int32_t s = 1; s <= 8; ++s)
        if (Roster.LineupPosition(s, g.id) == position) return s;
    return 9;
}

void Spot(int32_t position, int32_t& row, int32_t& col) { DefCoordinates(position, row, col, LayoutCamera()); }

// The error trap of the two procedures that have one: the message, a key, and on.
void ReportTrap(std::string_view label, int32_t number) {
    PrintAt(10, 30, std::string(label) + LTrim(Str(number)), ColorSet.NormalAttr);
    plat::Con().SetCursor(11, 30);
    WaitKey();
}

// Between fielders in a narrated game, so that the field fills in visibly.
void FielderPause(int32_t pause) {
    // Both the game's PlayDelay and the caller's pause must be above zero. pause is in
    // milliseconds, so 250 becomes 0.25.
    if (GameState.PlayDelay > 0 && pause > 0) {
        if (ScreenLayout.GraphicsWindow) plat::GfxRefresh(0);
        plat::Delay(static_cast<long double>(pause) / 1000.0L);
    }
}

// A screen coordinate from the projection, kept within lo..hi; false when the
// value is not a number the screen can hold.
bool ToCell(double v, int32_t lo, int32_t hi, int32_t& out) {
    // NaN has to be refused first, because clamp cannot bring it into range. Clamping before Round
    // keeps huge values within int32_t and puts a fielder outside the view on the edge: 140 with a
    // limit of 100 gives 100.
    if (!std::isfinite(v)) return false;
    out = Round(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    return true;
}

// The bases are symmetrical about column cc - 1: first and third lie 12 columns to either side,
// second and home 4 rows above and below them. This must run before the names are printed, since
// they overwrite some of the dots.
void DrawTextDiamond() {
    const auto& sl = ScreenLayout;
    const int32_t attr = ColorSet.FieldAttr;
    const int32_t cr = sl.CenterRow, cc = sl.CenterCol;
    const std::string base = Chr(4), dot = Chr(249);
    PrintAt(cr + 8, cc - 1, base, attr);
    PrintAt(cr, cc - 1, base, attr);
    PrintAt(cr + 4, cc + 11, base, attr);
    PrintAt(cr + 4, cc - 13, base, attr);
    for (const Offset& d : kDiamondDots) PrintAt(cr + d.dr, cc + d.dc, dot, attr);
}

std::string TrimmedTeamName(int32_t team) { return Trim(TeamInfo.TeamName[team]); }

void DrawFielders(int32_t pause) {
    const auto& sl = ScreenLayout;
    const auto& cs = ColorSet;
    const auto& g = GameState;
    auto& spots = FieldSpots;
    const int32_t rows = sl.ConsoleRows, cols = sl.ConsoleCols;

    if (Plain25x80()) DrawTextDiamond();

    // Old names off.
    if (sl.GraphicsWindow) {
        for (int32_t p = 1; p <= 9; ++p) CloseTextHole(kFielderHole + p);
    } else {
        // The pitcher is left out here; his 14 cells are blanked in the main loop just before his
        // new label is printed.
        for (int32_t p = 2; p <= 9; ++p) {
            int32_t row = 0, col = 0;
            Spot(p, row, col);
            if (row > 0 && col > 0) PrintAt(row, col, Spaces(kNameWidth), cs.FieldAttr);
        }
    }

    FielderPause(pause);
    if (g.PlayDelay == 0 && sl.GraphicsWindow) plat::GfxWindow(2);

    // Areas the names must not cover: both line-up panels and the team labels above them. The
    // label columns repeat those of DrawLineupPanel and must change with them. A six-letter
    // visitor name takes columns 4 to 9; on 100 columns a six-letter home name takes 85 to 90.
    const CellRect keepFree[4] = {
        VisitorPanelRect(),
        HomePanelRect(),
        {rows - 14, 4, rows - 14, 3 + static_cast<int32_t>(TrimmedTeamName(1).size())},
        {rows - 14, cols - 15, rows - 14, cols - 16 + static_cast<int32_t>(TrimmedTeamName(2).size())},
    };
    const int32_t teamColor = TeamInfo.TeamColor[g.id];
    const int32_t attr = teamColor != 0 ? teamColor : cs.FieldAttr;

    for (int32_t p = 1; p <= 9; ++p) {
        int32_t row = 0, col = 0;
        Spot(p, row, col);
        // An unplaced fielder is skipped entirely, so a label spot that depends on him keeps its
        // earlier value.
        if (row <= 0 || col <= 0) continue;
        const int32_t slot = FielderAt(p);
        std::string label = Left(LastName(Roster.PlayerName(slot, g.id)), kNameWidth);
        // The hand goes on the matching side of the name, and anything other than 'R' is shown as
        // left-handed.
        if (p == 1) label = UChar(Roster.BatsThrows(slot, g.id)) == 'R' ? "[R]" + label : label + "[L]";
        int32_t left = 0, right = 0;
        // left and right receive the columns that remain free for the label; if left stays 0,
        // nothing is printed and no hole is opened.
        ClipLabel(label, row, col, keepFree, 4, left, right);
        if (sl.GraphicsWindow) {
            if (left > 0) OpenTextHole(kFielderHole + p, row, left, row, right);
        } else {
            PrintAt(row, col, Spaces(p == 1 ? kPitcherWidth : kNameWidth), cs.FieldAttr);
        }
        if (left > 0) PrintAt(row, left, label, attr);

        // The runner labels sit beside the bases, the pitcher's below him.
        if (p == 3) {
            // Label spots come from the fielder's own row and col, not from the clipped label. On
            // a small console position 3 stands at CenterRow + 2, CenterCol + 11, so this spot is
            // CenterRow + 3, CenterCol + 8.
            spots.FieldSpotA[1] = row + 1;
            spots.FieldSpotB[1] = col - 3;
        } else if (p == 6) {
            spots.FieldSpotA[2] = row + 1;
            spots.FieldSpotB[2] = col + 3;
        } else if (p == 5) {
            spots.FieldSpotA[3] = Plain25x80() ? row + 1 : row + 2;
            spots.FieldSpotB[3] = col - 2;
        } else if (p == 1) {
            spots.FieldSpotA[5] = row + 2;
            spots.FieldSpotB[5] = col;
        }
        FielderPause(pause);
    }

    if (g.PlayDelay == 0 && sl.GraphicsWindow) plat::GfxWindow(-3);
    // The third baseman's blanks cover this dot of the diamond.
    if (Plain25x80()) PrintAt(sl.OriginRow + 14, sl.OriginCol + 33, Chr(249), cs.FieldAttr);
}

}  // namespace

float NormalizeAngle(float& angle) {
    // Angles within one turn pass unchanged, so a small negative angle stays negative. Beyond
    // that, trunc keeps the sign of the fraction and a negative remainder gains a full turn: 7.0
    // becomes about 0.717, and -7.0 about 5.566.
    if (angle < -kTwoPi || angle > kTwoPi) {
        const float turns = angle / kTwoPi;
        float a = kTwoPi * (turns - std::trunc(turns));
        if (a < 0) a += kTwoPi;
        angle = a;
    }
    return angle;
}

CameraView LayoutCamera() {
    const auto& sl = ScreenLayout;
    return {sl.ViewX, sl.ViewY, sl.ViewDistance, sl.ViewTilt, sl.ViewTurn};
}

// A small console ignores the camera and adds a fixed offset to the centre: position 2 lands at
// CenterRow + 9, CenterCol - 4. Otherwise the angles from camera to fielder are added to tilt and
// turn, and their tangents scaled to the console size.
void DefCoordinates(int32_t position, int32_t& row, int32_t& col, const CameraView& view) {
    const int32_t viewX = view.x, viewY = view.y, viewDistance = view.distance;
    const auto& sl = ScreenLayout;
    // Kept so that a run-time error gives the caller back the row and col it passed in.
    const int32_t row0 = row, col0 = col;
    try {
        if (position < 1 || position > 10) return;
        if (TextDiagram()) {
            if (position == 10) {
                row = 0;
                col = 0;
            } else {
                row = sl.CenterRow + kTextSpot[position].dr;
                col = sl.CenterCol + kTextSpot[position].dc;
            }
            return;
        }

        const FieldPoint& f = kFieldPoint[position];
        const float k = 0.8f;
        const float h = static_cast<float>(sl.ConsoleRows);
        const float w = 0.85f * static_cast<float>(sl.ConsoleCols);
        // Degrees to radians: 90 becomes about 1.5705.
        float tilt = 0.01745f * static_cast<float>(view.tilt);
        float turn = 0.01745f * static_cast<float>(view.turn);
        NormalizeAngle(tilt);
        NormalizeAngle(turn);
        const float vx = static_cast<float>(viewX), vy = static_cast<float>(viewY);
        // Distance along the ground from the camera to the fielder; height enters only in the
        // angle e.
        const float d = std::sqrt((f.x - vx) * (f.x - vx) + (f.y - vy) * (f.y - vy));
        float e = 0, a = 0;
        // With the camera directly above the fielder d is 0, so the divisions are skipped and both
        // angles stay 0.
        if (!(f.x == vx && f.y == vy)) {
            e = std::atan((static_cast<float>(viewDistance) - f.z) / d);
            a = std::atan((vy - f.y) / d);
            NormalizeAngle(e);
            NormalizeAngle(a);
        }
        float v = tilt + e;
        NormalizeAngle(v);
        // Negative angles, which NormalizeAngle leaves alone within one turn, take the -1 branch
        // too.
        const float sv = v <= kHalfTurn ? -1.0f : 1.0f;
        const float dv = std::tan(v) * sv * k * h;
        float hz = turn + a;
        NormalizeAngle(hz);
        const float sh = hz <= kHalfTurn ? -1.0f : 1.0f;
        const float dh = std::tan(hz) * sh * k * w;

        // A camera that sees the fielder at infinity cannot place him: not drawn.
        int32_t c = 0, r = 0;
        // Row for a level line of sight. With 50 rows it is 5 + 22 = 27. A camera at x -142, y
        // -10, height 100, without tilt or turn, is 200 feet from the pitcher: the tangent is 0.5,
        // dv is -0.5 * 0.8 * 50 = -20, and he lands on row 47 in the centre column.
        const double rowBase = 5 + IntDiv(sl.ConsoleRows - 6, 2);
        if (!ToCell(static_cast<double>(sl.CenterCol) + dh, 1, sl.ConsoleCols, c) ||
            !ToCell(rowBase - dv, 6, sl.ConsoleRows - 1, r)) {
            row = 0;
            col = 0;
            return;
        }
        col = c;
        row = r;
    } catch (const RunTimeError& err) {
        row = row0;
        col = col0;
        ReportTrap("ERROR: DefCoordinates ", err.number);
    }
}

// A run-time error ends the drawing where it stands, is reported, and goes no further; the names
// already printed stay on screen.
void Defens(int32_t pause) {
    // The ticker blinks the fielder it names through the field diagram.
    try {
        DrawFielders(pause);
    } catch (const RunTimeError& err) {
        ReportTrap("ERROR: Defens ", err.number);
    }
}

// Uses the same Spot and FielderAt as DrawFielders, so the blinking cells start where the name was
// placed.
void BlinkFielderName(int32_t position) {
    // Only a fielder has a name on the field.
    if (position < 1 || position > 9) return;
    int32_t row = 0, col = 0;
    Spot(position, row, col);
    if (row <= 0 || col <= 0) return;
    // No more cells than the name takes on the field.
    int32_t length = std::min(
        static_cast<int32_t>(LastName(Roster.PlayerName(FielderAt(position), GameState.id)).size()), kNameWidth);
    // Room for the "[R]" or "[L]" of the pitcher's label.
    if (position == 1) length += 3;
    // On the plain 25x80 screen DrawFielders prints a diamond dot over the tenth cell of this
    // name, so the blink stops at nine.
    if (position == 5) length = std::min(length, 9);
    const int32_t delay = GameState.PlayDelay;
    const int32_t steps = delay > 2 ? 6 : (delay == 2 ? 4 : 2);
    BlinkField(row, col, length, steps, 100, 0);
}

// Works in three layers: frames, logos and team labels when needed, then the line-up lines on each
// call, then the highlight of each team's current batter in a narrated game. The highlight must
// come last, because printing the lines resets their colours.
void DrawLineupPanel() {
    const auto& sl = ScreenLayout;
    const auto& cs = ColorSet;
    const auto& g = GameState;
    const auto& info = TeamInfo;
    const int32_t rows = sl.ConsoleRows, cols = sl.ConsoleCols;
    const int32_t labelRow = rows - 14;
    const int32_t labelCol[3] = {0, 4, cols - 15};
    const int32_t lineCol[3] = {0, 3, cols - 16};
    const CellRect panel[3] = {{}, VisitorPanelRect(), HomePanelRect()};

    // The screen itself tells whether the panels are still up: a cell that has lost ReverseAttr
    // means they must be rebuilt. While Inning and it are both 1 they are rebuilt regardless.
    const bool frames = ScreenAttr(rows - 12, 2) != cs.ReverseAttr || (g.Inning == 1 && g.it == 1);
    if (frames) {
        if (sl.GraphicsWindow) {
            for (int32_t t = 1; t <= 2; ++t) {
                if (!IsSet(info.TeamLogo[t])) continue;
                plat::DrawFrom(ColToGfxX(labelCol[t], cols), RowToGfxY(rows - 24, rows - 6));
                if (plat::StretchImage(info.TeamLogo[t], 96, 64) != 0) ReportPictureOnce(info.TeamLogo[t]);
            }
        }
        for (int32_t t = 1; t <= 2; ++t) {
            const std::string name = TrimmedTeamName(t);
            if (sl.GraphicsWindow) {
                // Closed and reopened because the hole's width follows the length of the name.
                CloseTextHole(kNameLabelHole + t - 1);
                OpenTextHole(kNameLabelHole + t - 1, labelRow, labelCol[t], labelRow,
                             labelCol[t] + static_cast<int32_t>(name.size()) - 1);
            } else {
                // Blanks 14 cells so that a shorter name leaves no letters of the previous one.
                PrintAt(labelRow, labelCol[t], Spaces(14), cs.FieldAttr);
            }
            PrintAt(labelRow, labelCol[t], name, cs.ReverseAttr);
        }
        for (int32_t t = 1; t <= 2; ++t) {
            const CellRect& p = panel[t];
            if (sl.GraphicsWindow) OpenTextHole(kPanelHole + t - 1, p.top, p.left, p.bottom, p.right);
            DrawBox({p.top, p.left, p.bottom, p.right}, cs.ReverseAttr,
                    {.title = info.TeamWL[t], .caption = t == 1 ? "VISI" : "HOME"});
        }
    }

    for (int32_t t = 1; t <= 2; ++t) {
        for (int32_t slot = 1; slot <= LineupSlots; ++slot) {
            const int32_t pos = Roster.LineupPosition(slot, t);
            const auto& abbrev = StartupTables.PositionAbbrev;
            // A position the table does not name shows blank rather than failing.
            const std::string posText = abbrev.InRange(pos) ? FixLen(abbrev[pos], 2) : Spaces(2);
            std::string name = LeftJustify(ShortName(slot, t), 12);
            // Relies on LeftJustify returning 12 characters, so index 11 exists. The hand replaces
            // whatever stood in the twelfth cell.
            name[11] = UChar(Roster.BatsThrows(slot, t));
            PrintAt(rows - 12 + slot, lineCol[t], posText + " " + name, cs.ReverseAttr);
        }
    }

    if (g.PlayDelay > 0) {
        for (int32_t t = 1; t <= 2; ++t) {
            // An order pointer outside the line-up gets no highlight instead of colouring a row
            // outside the list.
            const int32_t slot = TeamState.BattingOrderPointer[t];
            if (slot < 1 || slot > LineupSlots) continue;
            // 15 cells is one whole line: a two-character position, a blank and the 12-character
            // name.
            HighlightCells(rows - 12 + slot, lineCol[t], 15, t == g.it ? cs.TickerAttr : cs.AccentAttr);
        }
    }
}

// Anchored one row above the catcher's spot. Both sides are erased before anything is drawn, so a
// batter on the other side leaves no old tag behind.
void DrawBatterTag(std::string_view name, std::string_view side, int32_t clear) {
    const auto& sl = ScreenLayout;
    const auto& g = GameState;
    int32_t row = 0, col = 0;
    Spot(2, row, col);
    if (row < 1 || col < 1) return;
    const int32_t tagRow = row - 1;

    if (sl.GraphicsWindow) {
        CloseTextHole(kTagLeftHole);
        CloseTextHole(kTagRightHole);
    } else {
        // With the catcher at column 36 the two strips are columns 23 to 36 and 42 to 55. A strip
        // that would leave the screen is not erased.
        if (col - 13 > 0) PrintAt(tagRow, col - 13, Spaces(14), ColorSet.FieldAttr);
        if (col + 20 <= sl.ConsoleCols) PrintAt(tagRow, col + 6, Spaces(14), ColorSet.FieldAttr);
    }
    if (clear != 0) return;

    std::string label = Left(name, 12) + "/" + Trim(Str(Roster.Speed(g.BattingSlot, g.it)));
    int32_t start = 0, hole = 0;
    if (side == "L") {
        start = col + 6;
        // Cuts the tag at the right edge: starting at column 90 of 100 leaves 11 characters.
        label = Left(label, sl.ConsoleCols - start + 1);
        hole = kTagRightHole;
    } else {
        // Ends the tag at the catcher's column: ten characters with col 36 start at 27. A tag too
        // long for that starts at column 1.
        start = std::max(1, col - static_cast<int32_t>(label.size()) + 1);
        hole = kTagLeftHole;
    }
    if (label.empty()) return;
    const CellRect panels[2] = {VisitorPanelRect(), HomePanelRect()};
    int32_t left = 0, right = 0;
    ClipLabel(label, tagRow, start, panels, 2, left, right);
    if (left <= 0) return;
    if (sl.GraphicsWindow) OpenTextHole(hole, tagRow, left, tagRow, right);
    const int32_t teamColor = TeamInfo.TeamColor[g.it];
    PrintAt(tagRow, left, label, teamColor != 0 ? teamColor : ColorSet.PanelAttr);
}

}  // namespace bb
