// The file manager: its list and its limit, the help of each mode, the keys
// that end it and the actions that bring the list back.
#include "records/file_manager.h"

#include <gtest/gtest.h>

#include <string>

#include "records/capture_console.h"
#include "records/schedule_fixture.h"
#include "screen/input.h"
#include "shared/constants.h"

using namespace bb;

namespace {

// Second byte of the extended code the down arrow sends; one press moves the bar from entry 1 to
// entry 2.
constexpr uint8_t kScanDown = 80;

class FileManagerTest : public dialogtest::ScheduleDialogTest {
protected:
    void SetUp() override {
        ScheduleDialogTest::SetUp();
        // The base SetUp has to run first, and the folder is given with its closing slash.
        ScreenLayout.PickerFolder = dir.path() + "/";
    }
    // FileManager fills both list and choice by reference. The limit is passed apart from the
    // list's size, so a test has to keep the two equal, as with 150 and 150.
    PickerChoice Run(const std::string& mode, const std::string& masks, int32_t limit, ListLines& list) {
        ScreenLayout.ModeLetter = mode;
        PickerChoice choice;
        FileManager(masks, limit, list, choice);
        return choice;
    }
};

// A bar separates the two masks. The lower-case b.sch still matches *.SCH, d.dat matches neither
// mask, and the entry after the last name stays empty.
TEST_F(FileManagerTest, ListsBothMasksUpperCasedAndEndsOnTheChosenEntry) {
    dir.Write("b.sch", "");
    dir.Write("A.SCH", "");
    dir.Write("c.ser", "");
    dir.Write("d.dat", "");
    ListLines list(150);
    screen->PushExtended(kScanDown);
    screen->PushKeys("\r");
    const PickerChoice choice = Run("1", dir.path() + "/*.SCH|" + dir.path() + "/*.SER", 150, list);
    EXPECT_EQ(choice.mode, KeyEnter);
    EXPECT_EQ(choice.index, 2);
    EXPECT_EQ(list[1], "A.SCH");
    EXPECT_EQ(list[2], "B.SCH");
    EXPECT_EQ(list[3], "C.SER");
    EXPECT_EQ(list[4], "");
    EXPECT_FALSE(screen->Seen("SCH files are a database")) << "the picker mode shows no help";
}

// With four files and room for three, the first three names stay and D.SCH is dropped. Esc gives
// index 0, so no entry counts as chosen.
TEST_F(FileManagerTest, MoreFilesThanTheLimitAreCutAndSaidSo) {
    for (const char* f : {"A.SCH", "B.SCH", "C.SCH", "D.SCH"}) dir.Write(f, "");
    ListLines list(3);
    screen->PushKeys(" \x1b");  // the message, then the list
    const PickerChoice choice = Run("S", dir.path() + "/*.SCH", 3, list);
    EXPECT_EQ(choice.mode, KeyEsc);
    EXPECT_EQ(choice.index, 0);
    EXPECT_TRUE(screen->Seen("Error: Too Many Files. Limit is 3"));
    EXPECT_EQ(screen->beeps(), 1);
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list[3], "C.SCH");
}

TEST_F(FileManagerTest, EachModeShowsItsTitleKeysAndHelp) {
    struct Case {
        const char *mode, *title, *keys, *help;
    } cases[] = {
        {"S", "Schedule Files", "[E]dit [N]ew  ESC:Menu", "computer to take over. See documentation for details."},
        {"E", "Series Files", "[V]iew [E]dit [N]ew  ESC:Menu", "   SER files are just a simple text listing of games"},
        {"A", "Statistics Files", "DEL:Delete  ESC:Menu", "discard the file."},
    };
    for (const Case& c : cases) {
        // A new console for each mode keeps text shown by an earlier one from satisfying Seen. The
        // mask matches no file, so title, keys and help must appear even over an empty list.
        screen = dialogtest::UseCaptureConsole();
        ListLines list(10);
        screen->PushKeys("\x1b");
        EXPECT_EQ(Run(c.mode, dir.path() + "/*.XYZ", 10, list).mode, KeyEsc);
        ASSERT_EQ(screen->screens.size(), 1u);
        for (const char* text : {c.title, c.keys, c.help}) EXPECT_TRUE(screen->Seen(text)) << c.mode << ": " << text;
    }
}

TEST_F(FileManagerTest, EditingAScheduleBringsTheListBackAndNEndsIt) {
    // This file gets a real header because the editor opens it; files that are merely listed can
    // be empty. The editor's own key line, checked at the end, proves that it was reached.
    dir.Write("A.SCH", schedtest::Header(430));
    ListLines list(10);
    screen->PushKeys("e\x1b");  // edit, then leave the editor: the list again
    screen->PushKeys("n");      // a new schedule: its name cancelled, the manager ends
    screen->PushKeys("\x1b");
    const PickerChoice choice = Run("S", dir.path() + "/*.SCH", 10, list);
    EXPECT_EQ(choice.mode, 'N');
    EXPECT_TRUE(screen->Seen("Highlight Record  F2=Sort By Date"));
}

}  // namespace
