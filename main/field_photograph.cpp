/*
 * Puts a ballpark picture on the console and keeps the shared ScreenLayout record in step with it.
 * LoadPhotoView turns the stadium list's line for PhotoFile into camera values, a credit and the
 * GraphicsWindow flag; ShowFieldPhoto acts on that flag, so it has to run second, as it does in
 * ChangeBallpark. Whenever the picture cannot be shown, ShowFieldPhoto ends with the flag off and
 * the text-mode camera set. ShowStartupPhoto goes its own way: it takes its file from the
 * configuration and leaves the flag and the camera alone.
 */
#include "main/field_photograph.h"

#include "main/stat_panels.h"

#include "platform/addons.h"
#include "platform/console.h"
#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/graphics_window.h"
#include "screen/list_picker.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_state.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The number of the text hole ChangeBallpark opens for the stadium list; it must close the hole
// under the same number.
constexpr int32_t kPhotoFieldHole = 30;
// The target size given to both stretch calls, whatever the size of the console.
constexpr int32_t kPhotoWidth = 1024, kPhotoHeight = 512;
constexpr int32_t kCreditColumn = 20;

void SetView(int32_t x, int32_t y, int32_t distance, int32_t tilt, int32_t turn) {
    ScreenLayoutRecord& L = ScreenLayout;
    L.ViewX = x;
    L.ViewY = y;
    L.ViewDistance = distance;
    L.ViewTilt = tilt;
    L.ViewTurn = turn;
}

// The camera of the text-mode field, seen from high behind home plate.
void SetTextModeView() { SetView(-130, 0, 350, -50, 0); }

// Takes six characters from the given column. The starts 21, 27, 33, 39 and 45 lie six apart, so
// the fields touch and a number wider than six characters would run into its neighbour.
int32_t FieldValue(const std::string& line, int32_t column) { return Round(Val(Mid(line, column, 6))); }

// Blanks at the end and letter case do not matter: "Park.bmp  " is cut to "bmp" and compared as
// "BMP".
bool IsBitmapName(std::string_view file) { return UCase(Right(RTrim(file), 3)) == "BMP"; }

// The photograph stretched over the window's whole area; false (reported
// once) when it cannot be read.
bool StretchPhoto(const std::string& file) {
    const bool bitmap = IsBitmapName(file);
    // The file is probed before it is stretched, and any result but 0 counts as failure. An
    // unreadable picture is thus reported without a drawing attempt.
    if ((bitmap ? plat::BitmapParam(file, 0) : plat::ImageParam(file, 0)) != 0) {
        ReportPictureOnce(file);
        return false;
    }
    const int32_t drawn = bitmap ? plat::StretchBitmap(file, kPhotoWidth, kPhotoHeight)
                                 : plat::StretchImage(file, kPhotoWidth, kPhotoHeight);
    if (drawn != 0) ReportPictureOnce(file);
    return drawn == 0;
}

// The window goes off; the game screen is text from now on.
void LeaveGraphicsWindow() {
    ScreenLayoutRecord& L = ScreenLayout;
    // The holes and the window are touched only while the flag is set, so this test has to come
    // before the flag is cleared. A second call finds the flag off and skips both.
    if (L.GraphicsWindow) {
        CloseAllTextHoles();
        HideGraphicsWindow();
    }
    L.GraphicsWindow = false;
    L.PhotoShown.clear();
}

}  // namespace

void LoadPhotoView() {
    ScreenLayoutRecord& L = ScreenLayout;
    // The key is looked up in columns 1 to 20. The shape of the line found then picks the case:
    // exactly "0" or "1", more than 45 characters, or 2 to 45 characters. An empty line fits none
    // of them and leaves the camera, the credit and the flag as they were.
    const std::string line = FindKeyedLine(StadiumListFile, L.PhotoFile, 1, 20);
    const auto length = static_cast<int32_t>(line.size());
    if (line == "0" || line == "1") {
        SetView(-75, -35, 40, -7, 14);
        L.PhotoCredit.clear();
        L.GraphicsWindow = true;
    } else if (length > 45) {
        SetView(FieldValue(line, 21), FieldValue(line, 27), FieldValue(line, 33), FieldValue(line, 39),
                FieldValue(line, 45));
        // Joins columns 53 to 78, 80 to 98 and 100 to the end. The separators are added in any
        // case, so the credit is never empty after this branch, which matters to
        // ShowStartupPhoto's test for an empty one.
        L.PhotoCredit = RTrim(Mid(line, 53, 26)) + " - " + RTrim(Mid(line, 80, 19)) + ":  " + RTrim(Mid(line, 100));
        L.GraphicsWindow = true;
    } else if (length >= 2) {
        SetView(-100, 0, 70, -10, 0);
        L.PhotoCredit.clear();
        L.GraphicsWindow = true;
    }
    // A terminal that cannot show pictures keeps the text-mode screen.
    if ((L.ConsoleRows == 25 && L.ConsoleCols == 80) || L.RetroMode || !plat::GfxAvailable()) L.GraphicsWindow = false;
}

void ShowFieldPhoto() {
    ScreenLayoutRecord& L = ScreenLayout;
    if (!plat::FileExists(L.PhotoFile)) {
        // PhotoMissing is raised only if the window was in use, so the flag must be read before
        // LeaveGraphicsWindow clears it. A game already in text mode does not raise it.
        if (L.GraphicsWindow) L.PhotoMissing = true;
        LeaveGraphicsWindow();
    } else {
        L.PhotoMissing = false;
    }
    // Reached with the flag off either because the file is missing or because the window was not
    // in use to begin with; both need the text-mode camera.
    if (!L.GraphicsWindow) {
        SetTextModeView();
        return;
    }
    CloseAllTextHoles();
    // The picture's area starts on row 6 and ends one row above the last, so the five top rows and
    // the bottom row stay outside it.
    plat::ConsoleGfx(1, 6, L.ConsoleCols, L.ConsoleRows - 1);
    HideGraphicsWindow();
    // A file that exists but cannot be drawn ends like a missing one, except that PhotoMissing was
    // already set to false above.
    if (!StretchPhoto(L.PhotoFile)) {
        LeaveGraphicsWindow();
        SetTextModeView();
        return;
    }
    plat::GfxFontName("Arial");
    plat::GfxFontSize(13);
    // The drawing space spans the window's rows 6 .. ConsoleRows - 1. The
    // credit's row is one the visitor's line-up panel covers from column 2
    // to 18, so the credit begins right of it, where it can be read.
    const int32_t areaRows = L.ConsoleRows - 6;
    plat::DrawFrom(ColToGfxX(kCreditColumn, L.ConsoleCols), RowToGfxY(L.ConsoleRows - 6 - 5, areaRows) - 1);
    plat::DrawTextRow("Photo credit: " + L.PhotoCredit, 0);
    // Set last, so that PhotoShown names a picture only after it was really drawn.
    L.PhotoShown = L.PhotoFile;
}

void ShowStartupPhoto() {
    const ScreenLayoutRecord& L = ScreenLayout;
    const std::string& file = ConfigSettings.FieldPhoto;
    if (!IsSet(file) || !plat::FileExists(file)) return;
    if ((L.ConsoleRows == 25 && L.ConsoleCols == 80) || L.RetroMode || !plat::GfxAvailable()) return;
    plat::ConsoleGfx(1, 1, L.ConsoleCols, L.ConsoleRows);
    // The window now covers the whole console, so the field picture is no longer the one on
    // display, even if the stretch below fails.
    ScreenLayout.PhotoShown.clear();
    if (!StretchPhoto(file)) return;
    // The credit is not looked up here; it is whatever ScreenLayout holds at the time of the call.
    if (L.PhotoCredit.empty()) return;
    plat::GfxFontName("Arial");
    plat::GfxFontSize(14);
    plat::DrawFrom(ColToGfxX(2, L.ConsoleCols), RowToGfxY(L.ConsoleRows - 1, L.ConsoleRows) + 4);
    plat::DrawTextRow("Photo credit:  " + L.PhotoCredit, 0);
}

void ChangeBallpark() {
    ScreenLayoutRecord& L = ScreenLayout;
    // The request is withdrawn before any early return, so one that cannot be met does not stay
    // pending.
    GameLoop.ChangeBackground = "N";
    const std::string previous = L.PhotoFile;
    if (L.ConsoleCols == 80 || L.ConsoleRows == 25 || !plat::FileExists(StadiumListFile)) return;

    ListLines lines(StadiumListSize);
    int32_t count = 0;
    LoadStadiumList(lines, count);
    // The hole has the same corners as the box StadiumPicker draws; if one is moved, the other
    // must move with it.
    if (L.GraphicsWindow)
        OpenTextHole(kPhotoFieldHole, L.OriginRow + 2, L.OriginCol + 3, L.OriginRow + 21, L.OriginCol + 78);
    const std::string choice = StadiumPicker(lines, count);
    if (L.GraphicsWindow) CloseTextHole(kPhotoFieldHole);

    // Nothing was chosen: no view is loaded, and the window, if in use, is only redrawn.
    if (choice.empty()) {
        L.PhotoFile = previous;
        if (L.GraphicsWindow) RedrawGraphicsWindow();
        return;
    }
    L.PhotoFile = choice;
    if (choice != "--NONE--") {
        PrintAt(L.OriginRow + 17, L.OriginCol + 20, " One moment please, stretching photograph... ",
                ColorSet.NormalAttr);
        plat::Present();  // seen while the picture is read
        LoadPhotoView();
    } else {
        // The picture goes away with the window, not only the flag.
        L.PhotoCredit.clear();
        // This also keeps PhotoMissing from being raised: ShowFieldPhoto looks for a file called
        // "--NONE--", and with the flag already off its absence is not recorded as a missing
        // photograph.
        LeaveGraphicsWindow();
    }
    ShowFieldPhoto();
    RefreshGameScreen();
}

std::string StadiumPicker(const ListLines& lines, int32_t count) {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ConfigSettingsRecord& cfg = ConfigSettings;
    const int32_t top = L.OriginRow + 2, left = L.OriginCol + 3, bottom = L.OriginRow + 21, right = L.OriginCol + 78;
    PushScreen();
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr, {.caption = "Where ya wanna go today? [PgUp/PgDown]"});
    PrintAt(L.OriginRow + 9, right, Chr(193), ColorSet.NormalAttr);
    PrintAt(L.OriginRow + 10, right, cfg.GlyphUp, ColorSet.NormalAttr);
    PrintAt(L.OriginRow + 11, right, cfg.GlyphDown, ColorSet.NormalAttr);
    PrintAt(L.OriginRow + 12, right, Chr(194), ColorSet.NormalAttr);
    PickerChoice choice;
    // The box spans rows 2 to 21 from the origin, 20 rows with its frame, which leaves 21 - 2 - 1
    // = 18 for the list.
    ListPicker(lines, count,
               {.rowsPerColumn = bottom - top - 1,
                .columns = 1,
                .itemWidth = 73,
                .box = {top, left, bottom, right},
                .normalAttr = ColorSet.NormalAttr,
                .selectAttr = ColorSet.InputAttr},
               choice);
    PopScreen();
    // Lines count from 1, so an index outside 1 to count is no choice and must not reach lines[].
    if (choice.index < 1 || choice.index > count) return {};
    // The first 20 columns are the name, the same width LoadPhotoView searches by.
    return RTrim(Left(lines[choice.index], 20));
}

}  // namespace bb
