// The statistics recording dialog: the names it sets, the answers it
// refuses, what "Clear" erases, the F4 picker and the protection of a
// statistics file that another schedule's run uses.
#include "records/stat_recording.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/files.h"
#include "records/capture_console.h"
#include "records/restart_data.h"
#include "records/schedule_fixture.h"
#include "shared/constants.h"

using namespace bb;

namespace {

constexpr uint8_t kScanF3 = 61, kScanF4 = 62;

class StatRecordingTest : public dialogtest::ScheduleDialogTest {
protected:
    void SetUp() override {
        ScheduleDialogTest::SetUp();
        ConfigSettings.WritePath = dir.path() + "/out/";
        dir.Write("out/.keep", "");
        RunOptions.ScheduleFile.clear();
        ConfigSettings.StarBoxFile = "STARBOX.TXT";
    }
    int32_t Run() {
        FormFields form;
        DrawStatRecordingForm(form);
        return StatRecording(form);
    }
    std::string Names() const {
        const RunOptionsRecord& o = RunOptions;
        return o.StatFile + "|" + o.LineScoreFile + "|" + o.BoxScoreFile + "|" + o.ScoreCardFile + "|" +
               ConfigSettings.StarBoxFile;
    }
    bool Seen(const std::string& text) const { return screen->Seen(text); }
    void WriteRestart(const std::string& base, const std::string& schedule) {
        RestartRecord r;
        r.ScheduleFile.Set(schedule);
        r.SchedDate.Set("06/01/25");
        r.SchedGameSlot = 2;
        std::string bytes(RestartRecord::kBytes, '\0');
        EncodeRestartRecord(r, {reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()});
        dir.Write("out/" + base + ".RES", bytes);
    }
};

TEST_F(StatRecordingTest, AcceptedNamesBecomeTheRunsFiles) {
    // Statistics name, cut at its first "."; line score; box score; score
    // card; StarBox blanked. Tab passes each Clear answer ("N").
    screen->PushKeys("season.xyz\t\tlines.txt\t\tbox.txt\t\tlpt1\t\t" + std::string(18, ' ') + "\x1b");
    EXPECT_EQ(Run(), KeyEsc);
    EXPECT_EQ(Names(), "SEASON|LINES.TXT|BOX.TXT|LPT1|");
}

TEST_F(StatRecordingTest, RefusedAnswersSendTheCursorBack) {
    struct Case {
        const char* keys;  // typed over "KEPT" first; then F3 leaves the form
        const char* seen;  // the message shown ("" for a beep only)
    } cases[] = {
        {"\tX\x1b", ""},                                                  // a Clear answer must be Y or N
        {"SAME\t\t\t\tSAME\x1b", " File names must be different! "},      // statistics = box score
        {"\t\t\t\tCARD\t\tCARD\x1b", " File names must be different! "},  // box score = score card
        {"..\\UP\x1b", "may not name a folder"},
        {"A/B\x1b", "may not name a folder"},
        {"C:X\x1b", "may not name a folder"},
    };
    for (const Case& c : cases) {
        screen = dialogtest::UseCaptureConsole();
        RunOptions.StatFile = "KEPT";
        screen->PushKeys(c.keys);
        if (*c.seen) screen->PushKeys(" ");  // closes the message
        screen->PushExtended(kScanF3);
        const int beepsBefore = screen->beeps();
        EXPECT_EQ(Run(), KeyF3) << c.keys;
        if (*c.seen)
            EXPECT_TRUE(Seen(c.seen)) << c.keys;
        else
            EXPECT_GT(screen->beeps(), beepsBefore) << c.keys;
        EXPECT_EQ(RunOptions.StatFile, "KEPT") << "F3 changes nothing: " << c.keys;
    }
}

TEST_F(StatRecordingTest, PrinterNamesMayRepeat) {
    screen->PushKeys("\t\t\t\tLPT1\t\tLPT1\x1b");
    EXPECT_EQ(Run(), KeyEsc);
    EXPECT_EQ(RunOptions.BoxScoreFile, "LPT1");
    EXPECT_EQ(RunOptions.ScoreCardFile, "LPT1");
}

TEST_F(StatRecordingTest, ClearYesErasesOnlyTheFilesOfTheNameInTheWriteFolder) {
    for (const char* ext : {".STS", ".STB", ".STP", ".STF", ".STH", ".RES", ".ROT", ".STD"})
        dir.Write(std::string("out/SEASON") + ext, "x");
    dir.Write("out/SEASON2.STS", "x");
    dir.Write("SEASON.STS", "x");  // another folder
    dir.Write("out/BOX.TXT", "x");
    dir.Write("out/CARD.TXT", "x");
    screen->PushKeys("SEASON\ty\t\tBOX.TXT\tyCARD.TXT\x1b");
    EXPECT_EQ(Run(), KeyEsc);
    for (const char* ext : {".STS", ".STB", ".STP", ".STF", ".STH", ".RES", ".ROT", ".STD"})
        EXPECT_FALSE(plat::FileExists(dir.File(std::string("out/SEASON") + ext))) << ext;
    EXPECT_TRUE(plat::FileExists(dir.File("out/SEASON2.STS")));
    EXPECT_TRUE(plat::FileExists(dir.File("SEASON.STS")));
    EXPECT_FALSE(plat::FileExists(dir.File("out/BOX.TXT")));
    EXPECT_TRUE(plat::FileExists(dir.File("out/CARD.TXT"))) << "its Clear answer was N";
}

TEST_F(StatRecordingTest, F4PicksAnExistingStatisticsFileByItsBaseName) {
    dir.Write("out/ALPHA.STS", "x");
    dir.Write("out/BETA.STS", "x");
    screen->PushExtended(kScanF4);
    screen->PushExtended(80);  // Down to the second file
    screen->PushKeys("\r\x1b");
    EXPECT_EQ(Run(), KeyEsc);
    EXPECT_EQ(RunOptions.StatFile, "BETA");

    // A click on "[F4]" opens the picker as well.
    screen->PushClick(8, 41);
    screen->PushKeys("\r\x1b");
    EXPECT_EQ(Run(), KeyEsc);
    EXPECT_EQ(RunOptions.StatFile, "ALPHA");
    EXPECT_EQ(ScreenLayout.FormClickMode, 0) << "the click mode is reset";
}

TEST_F(StatRecordingTest, AStatisticsFileOfAnotherSchedulesRunIsRefused) {
    WriteRestart("SEASON", "OTHER.SCH");
    RunOptions.ScheduleFile = "MINE.SCH";
    screen->PushKeys("SEASON\x1b");
    screen->PushKeys(" ");  // the key that closes the error box
    screen->PushExtended(kScanF3);
    EXPECT_EQ(Run(), KeyF3);
    EXPECT_TRUE(Seen("*** ERROR ***"));
    EXPECT_TRUE(Seen(" Restart SCH Name : OTHER.SCH"));
    EXPECT_TRUE(Seen(" (The SCH names must match)"));

    // The same schedule resumes its own run.
    screen = dialogtest::UseCaptureConsole();
    ConfigSettings.WritePath = dir.path() + "/out/";
    RunOptions.ScheduleFile = "other.sch";
    screen->PushKeys("SEASON\x1b");
    EXPECT_EQ(Run(), KeyEsc);
    EXPECT_EQ(RunOptions.StatFile, "SEASON");
}

TEST_F(StatRecordingTest, WithoutASchedulePlayingOnAStatisticsFileInUseIsAsked) {
    WriteRestart("SEASON", "OTHER.SCH");
    screen->PushKeys("SEASON\x1bn");  // "N": back to the form
    screen->PushKeys("\x1by");        // "Y": used anyway
    EXPECT_EQ(Run(), KeyEsc);
    EXPECT_TRUE(Seen("*** WARNING ***"));
    EXPECT_EQ(RunOptions.StatFile, "SEASON");
}

}  // namespace
