// The field photograph and the ballpark choice, on a headless console that
// shows pictures.
#include "main/field_photograph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game_loop_fixture.h"
#include "platform/addons.h"
#include "platform/files.h"
#include "screen/graphics_window.h"
#include "support/temp_dir.h"

using namespace bb;
using namespace looptest;

namespace {

const std::string kCameras = "   -70     0    90   -28     0  ";
// A full line: name, cameras, park, place, credit.
std::string StadiumLine(const std::string& name, const std::string& cameras, const std::string& park) {
    return FixLen(name, 20) + cameras + FixLen(park, 27) + FixLen("Velmora", 20) + "Drawn for the tests";
}

class FieldPhotoTest : public LeagueGameTest {
protected:
    void SetUp() override {
        LeagueGameTest::SetUp();
        plat::Con().SetSize(44, 102);
        ScreenLayoutRecord& L = ScreenLayout;
        L.ConsoleRows = 44;
        L.ConsoleCols = 102;
        L.CenterRow = 22;
        L.CenterCol = 51;
        L.OriginRow = 10;
        L.OriginCol = 11;
        console->SetPictureColours(plat::kTrueColour);
        plat::ResetGraphicsWindow();
        HoleState.Clear();
        std::filesystem::copy_file(kDataDir + "velmora1.jpg", "velmora1.jpg");
        std::filesystem::copy_file(kDataDir + "velmora1.jpg", "NIGHT.JPG");
    }
    void TearDown() override {
        plat::ResetGraphicsWindow();
        HoleState.Clear();
        LeagueGameTest::TearDown();
    }
    static bool Picture(int row, int col) {
        plat::PictureCell cell;
        return plat::PictureAt(row, col, cell);
    }
    static std::string PictureText(int row, int col, int n) {
        std::string s;
        for (int c = col; c < col + n; ++c) {
            plat::PictureCell cell;
            s += plat::PictureAt(row, col, cell) && plat::PictureAt(row, c, cell) && cell.ch < 128
                     ? static_cast<char>(cell.ch)
                     : '?';
        }
        return s;
    }
    testsupport::TempDir dir;
};

TEST_F(FieldPhotoTest, ViewValuesCreditAndWindowFromTheStadiumLine) {
    struct Case {
        const char* what;
        std::string file;  // STADIUM.TXT, or none when empty
        int rows, cols;
        bool retro;
        int colours;
        int32_t x, y, distance, tilt, turn;
        std::string credit;
        bool window;
    };
    const std::string line45 = FixLen("VELMORA1.JPG", 20) + "  -200    10    20   -30     5";  // 50 with blanks
    const Case cases[] = {
        {"no stadium list", "", 44, 102, false, plat::kTrueColour, -75, -35, 40, -7, 14, "", true},
        {"no line for the photograph", "other.jpg\r\n", 44, 102, false, plat::kTrueColour, -75, -35, 40, -7, 14, "",
         true},
        {"a name only", "velmora1.jpg\r\n", 44, 102, false, plat::kTrueColour, -100, 0, 70, -10, 0, "", true},
        {"45 characters", line45.substr(0, 45) + "\r\n", 44, 102, false, plat::kTrueColour, -100, 0, 70, -10, 0, "",
         true},
        {"46 characters", line45.substr(0, 44) + "55\r\n", 44, 102, false, plat::kTrueColour, -200, 10, 20, -30, 55,
         " - :  ", true},
        {"a whole line", StadiumLine("velmora1.jpg", kCameras, "Velmora Park") + "\r\n", 44, 102, false,
         plat::kTrueColour, -70, 0, 90, -28, 0, "VELMORA PARK - VELMORA:  DRAWN FOR THE TESTS", true},
        {"80 x 25", "velmora1.jpg\r\n", 25, 80, false, plat::kTrueColour, -100, 0, 70, -10, 0, "", false},
        {"retro mode", "velmora1.jpg\r\n", 44, 102, true, plat::kTrueColour, -100, 0, 70, -10, 0, "", false},
        {"a terminal of 8 colours", "velmora1.jpg\r\n", 44, 102, false, 0, -100, 0, 70, -10, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("STADIUM.TXT");
        if (!c.file.empty()) std::ofstream("STADIUM.TXT") << "* parks\r\n" << c.file;
        ScreenLayout.ConsoleRows = c.rows;
        ScreenLayout.ConsoleCols = c.cols;
        ScreenLayout.RetroMode = c.retro;
        ScreenLayout.PhotoCredit = "old";
        ScreenLayout.PhotoFile = "velmora1.jpg";
        console->SetPictureColours(c.colours);
        LoadPhotoView();
        const ScreenLayoutRecord& L = ScreenLayout;
        EXPECT_EQ(L.ViewX, c.x);
        EXPECT_EQ(L.ViewY, c.y);
        EXPECT_EQ(L.ViewDistance, c.distance);
        EXPECT_EQ(L.ViewTilt, c.tilt);
        EXPECT_EQ(L.ViewTurn, c.turn);
        EXPECT_EQ(L.PhotoCredit, c.credit);
        EXPECT_EQ(L.GraphicsWindow, c.window);
    }
}

TEST_F(FieldPhotoTest, ThePhotographAboveTheTextWithItsCredit) {
    std::ofstream("STADIUM.TXT") << StadiumLine("velmora1.jpg", kCameras, "Velmora Park") << "\r\n";
    ScreenLayout.PhotoFile = "velmora1.jpg";
    LoadPhotoView();
    ShowFieldPhoto();
    ASSERT_TRUE(ScreenLayout.GraphicsWindow);
    EXPECT_FALSE(ScreenLayout.PhotoMissing);
    EXPECT_FALSE(Picture(20, 50));  // hidden while the game screen is drawn
    ShowGraphicsWindow();
    EXPECT_TRUE(Picture(20, 50));
    EXPECT_FALSE(Picture(5, 50));
    EXPECT_EQ(PictureText(38, 20, 20), "Photo credit: VELMOR");
    EXPECT_EQ(ScreenLayout.ViewTilt, -28);

    // The start-up photograph covers the whole console; its credit has two blanks.
    ConfigSettings.FieldPhoto = "velmora1.jpg";
    ShowStartupPhoto();
    EXPECT_TRUE(Picture(1, 1));
    EXPECT_EQ(PictureText(43, 2, 16), "Photo credit:  V");
}

TEST_F(FieldPhotoTest, AMissingOrDamagedPhotographLeavesTheTextScreen) {
    ScreenLayout.PhotoFile = "gone.jpg";
    ScreenLayout.GraphicsWindow = true;
    ShowFieldPhoto();
    EXPECT_TRUE(ScreenLayout.PhotoMissing);
    EXPECT_FALSE(ScreenLayout.GraphicsWindow);
    EXPECT_EQ(ScreenLayout.ViewX, -130);
    EXPECT_EQ(ScreenLayout.ViewDistance, 350);
    EXPECT_EQ(ScreenLayout.ViewTilt, -50);

    // Half a JPEG: one message for the file in a run, however often it is shown.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(plat::ReadFileBytes("velmora1.jpg", bytes));
    bytes.resize(300);
    ASSERT_TRUE(plat::ReplaceFile("HALF.JPG", bytes));
    for (int i = 0; i < 2; ++i) {
        ScreenLayout.PhotoFile = "half.jpg";
        ScreenLayout.GraphicsWindow = true;
        ShowFieldPhoto();
        EXPECT_FALSE(ScreenLayout.GraphicsWindow);
        EXPECT_FALSE(ScreenLayout.PhotoMissing);
        EXPECT_EQ(ScreenLayout.ViewX, -130);
        EXPECT_FALSE(Picture(20, 50));
    }
    int messages = 0;
    for (const auto& w : console->waits)
        messages += w.find("The picture half.jpg cannot be shown:") != std::string::npos;
    EXPECT_EQ(messages, 1);
}

TEST_F(FieldPhotoTest, TheBallparkChoiceSwitchesPicturesOrTurnsThemOff) {
    PrepareGame("25ABEA.DAT", "25ADRO.DAT");
    GameState.PlayDelay = 2;
    ScreenLayout.GameScreenOn = true;
    std::ofstream("STADIUM.TXT") << StadiumLine("velmora1.jpg", kCameras, "Velmora Park") << "\r\n"
                                 << StadiumLine("night.jpg", "   -90     0    60    -5     0  ", "Night Park")
                                 << "\r\n";
    ScreenLayout.PhotoFile = "velmora1.jpg";
    LoadPhotoView();
    ShowFieldPhoto();
    ShowGraphicsWindow();

    console->recordShots = true;
    GameLoop.ChangeBackground = "Y";
    console->PushExtended(80);
    console->PushExtended(80);
    console->PushKeys("\r");
    ChangeBallpark();
    EXPECT_EQ(GameLoop.ChangeBackground, "N");
    EXPECT_TRUE(console->Shown("Where ya wanna go today? [PgUp/PgDown]"));
    EXPECT_TRUE(console->Shown("NIGHT.JPG           NIGHT PARK, VELMORA"));
    EXPECT_TRUE(console->Shown(" One moment please, stretching photograph... "));
    EXPECT_EQ(ScreenLayout.PhotoFile, "NIGHT.JPG");
    EXPECT_EQ(ScreenLayout.PhotoCredit, "NIGHT PARK - VELMORA:  DRAWN FOR THE TESTS");
    EXPECT_EQ(ScreenLayout.ViewX, -90);
    EXPECT_TRUE(ScreenLayout.GraphicsWindow);
    EXPECT_TRUE(Picture(20, 50));
    EXPECT_EQ(PictureText(38, 20, 24), "Photo credit: NIGHT PARK");
    EXPECT_EQ(HoleState[30], 0);

    // Esc in the list: nothing changes.
    console->PushKeys("\x1b");
    ChangeBallpark();
    EXPECT_EQ(ScreenLayout.PhotoFile, "NIGHT.JPG");
    EXPECT_TRUE(Picture(20, 50));

    // "--NONE--": the window goes, with its picture.
    console->PushKeys("\r");
    ChangeBallpark();
    EXPECT_FALSE(ScreenLayout.GraphicsWindow);
    EXPECT_EQ(ScreenLayout.PhotoCredit, "");
    EXPECT_FALSE(Picture(20, 50));
    EXPECT_EQ(ScreenLayout.ViewX, -130);
}

}  // namespace
