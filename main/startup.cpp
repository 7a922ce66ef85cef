#include "main/startup.h"

#include <cstdio>
#include <exception>

#include "main/command_line.h"
#include "main/configuration.h"
#include "main/field_photograph.h"
#include "main/program_end.h"
#include "platform/addons.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/layout.h"
#include "screen/play_catalogue.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr const char* kWindowTitle = "Kavrin Baseball Simulator 4.9.4";

std::string Trimmed(int32_t n) { return Trim(Str(n)); }

}  // namespace

ConsoleSizeChoice ConsoleSizeForVersion(int32_t major, int32_t minor) {
    if (major < 4) return {25, 80, 0};
    if (major == 4) return minor == 0 ? ConsoleSizeChoice{35, 102, 0} : ConsoleSizeChoice{44, 102, 1};
    if (major == 5) return {44, 102, minor == 0 ? 2 : 3};
    if (major == 6) return {44, 102, minor == 0 ? 4 : minor == 1 ? 5 : 6};
    return {44, 102, 6};
}

void SetHomeDirectory(const std::string& directory) {
    // Kept in its real case: on this system a folder name upper-cased names
    // another folder (or none).
    StartupTablesRecord& t = StartupTables;
    t.HomeDirectory = directory;
    t.AnthemPlayUS = "PLAY " + directory + "\\usan.mid";
    t.AnthemPlayCanada = "PLAY " + directory + "\\canada.mid";
    t.AnthemStopUS = "STOP " + directory + "\\usan.mid";
    t.AnthemStopCanada = "STOP " + directory + "\\canada.mid";
}

std::string MissingRequiredFileMessage() {
    for (const char* name : {"BASEBALL.MSG", "STADIUM.TXT"}) {
        if (!plat::FileExists(name)) return std::string("The ") + name + " file was not found in the home directory.";
    }
    return "";
}

void StartUp() {
    // The tables are sized by their types; dimensioning them is done.
    plat::InitConsoleTools();
    plat::ConsoleWindow(0);
    plat::Con().SetActivePage(1);
    plat::Con().SetVisiblePage(1);
    plat::Con().SetCursorVisible(false);

    rng::SeedFromEnvironmentOr(static_cast<uint32_t>(plat::SecondsSinceMidnight()));

    const ConsoleSizeChoice size = ConsoleSizeForVersion(plat::WindowsVersion(1), plat::WindowsVersion(2));
    ScreenLayout.ConsoleRows = size.rows;
    ScreenLayout.ConsoleCols = size.cols;
    StartupTables.WindowsVersionClass = size.versionClass;
    StartupTables.DefaultConsoleRows = size.rows;
    StartupTables.DefaultConsoleCols = size.cols;

    SetHomeDirectory(plat::CurrentDirectory());
    FillBuiltInTables();

    const std::string missing = MissingRequiredFileMessage();
    if (!missing.empty()) {
        SetUpConsoleWindow();
        MessageBox(missing);
        ProgramEnd(1);
    }
}

void SetUpConsoleWindow() {
    ScreenLayoutRecord& s = ScreenLayout;
    if (s.RetroMode) {
        s.ConsoleRows = 25;
        s.ConsoleCols = 80;
    }
    // A terminal too small for the wanted size gets the largest standard
    // size it can show; the screens are laid out for what it got.
    plat::FitConsoleSize(s.ConsoleRows, s.ConsoleCols);
    plat::ConsoleTitle(kWindowTitle);
    if (StartupTables.WindowsVersionClass < 2) plat::ConsoleIcon(1);
    plat::DeleteWindowMenuItem(-2);
    plat::DeleteWindowMenuItem(61536);
    plat::ConsoleToolBar(0, 99);
    plat::ConsoleWindow(5);
    plat::ConsoleWindow(s.RetroMode ? -2 : 3);
}

void InitialiseConsole() {
    SetUpConsoleWindow();
    ComputeOrigin();

    ColorSet.NormalAttr = ColorAttr(15, 1);
    const StartupTablesRecord& t = StartupTables;
    const std::string log[8] = {
        "Your Windows version is: " + Trimmed(plat::WindowsVersion(1)) + "." + Trimmed(plat::WindowsVersion(2)) + "." +
            Trimmed(plat::WindowsVersion(3)),
        "---------------------------------",
        "Initializing...",
        "Home Directory: " + t.HomeDirectory,
        "USA midi: " + t.HomeDirectory + "\\usan.mid",
        "CAN midi: " + t.HomeDirectory + "\\canada.mid",
        "WordPad path: " + ConfigSettings.WordPadPath,
        "Editor path: " + ConfigSettings.EditorPath,
    };
    // Each row is cut at the right edge, so that a long folder name cannot
    // run on into the row below.
    for (int32_t row = 1; row <= 8; ++row)
        PrintAt(row, 1, Left(log[row - 1], ScreenLayout.ConsoleCols), ColorSet.NormalAttr);

    LPP();

    // Page 2 is the blank background the menus copy onto page 1.
    plat::Con().SetActivePage(2);
    plat::Con().Clear(static_cast<uint8_t>(ColorAttr(15, 3)));
    plat::Con().SetActivePage(1);

    ScreenLayout.GraphicsWindow = false;
    ScreenLayout.PhotoFile = ConfigSettings.FieldPhoto;
    if (IsSet(ScreenLayout.PhotoFile)) {
        ShowStartupPhoto();
        LoadPhotoView();
    }
}

int ProgramMain(int argc, char** argv) {
    int exitCode = 0;
    try {
        StartUp();
        ReadConfiguration();
        ParseCommandLine(argc, argv);
        InitialiseConsole();
        AutoStart();
    } catch (const ProgramEndRequest& end) {
        exitCode = end.exitCode;
    } catch (const std::exception& e) {
        // An unexpected failure still gives the terminal back before it is reported.
        FinishProgram(1);
        std::fprintf(stderr, "baseball: %s\n", e.what());
        return 1;
    }
    return FinishProgram(exitCode);
}

}  // namespace bb
