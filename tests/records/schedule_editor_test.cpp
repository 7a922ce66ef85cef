// The schedule editors driven by keys, checked against the bytes of the file:
// a new file, an empty one, a 210-byte one, Ins then Esc, Del, and the sort.
#include "records/schedule_editor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/console.h"
#include "platform/files.h"
#include "records/capture_console.h"
#include "records/schedule_fixture.h"
#include "shared/screen_layout.h"

using namespace bb;
using schedtest::DateLine;
using schedtest::Header;

namespace {

constexpr uint8_t kScanF2 = 60, kScanPgUp = 73, kScanDown = 80, kScanPgDn = 81, kScanIns = 82, kScanDel = 83;

class ScheduleEditorTest : public dialogtest::ScheduleDialogTest {
protected:
    void SetUp() override {
        ScheduleDialogTest::SetUp();
        ScreenLayout.PickerFolder = dir.path() + "/";
    }
    // Edits TEST.SCH with the keys pushed so far.
    void Edit() {
        std::string name = dir.File("TEST.SCH") + "  ";
        ScheduleEditor(name);
        EXPECT_EQ(name, dir.File("TEST.SCH")) << "trailing blanks are cut in the caller's name";
    }
    // The console as it stood at the n-th wait for a key.
    const std::string& AtWait(size_t n) const { return screen->screens.at(n); }
};

TEST_F(ScheduleEditorTest, NewScheduleHasItsHeaderAndInsAddsTheTypedLine) {
    ConfigSettings.DataPath.clear();
    ListLines list;
    int32_t key = 'n';
    screen->PushKeys("new.x\r");  // the name is cut at its "."; keys come in as capitals
    screen->PushExtended(kScanIns);
    // Letters go in as capitals; a full field moves on to the next one.
    screen->PushKeys("06/01/2525nmil  25nher  /n:2\x1b");
    screen->PushKeys("\x1b");
    ScheduleFileCommand(list, 0, key);
    EXPECT_EQ(key, 'n') << "a new file leaves the key as it was";
    const std::string expected = Header(430) + DateLine(430, "06/01/25", {{1, "25NMIL", "25NHER", "/N:2"}});
    EXPECT_EQ(dir.Read("NEW.SCH"), expected);
}

TEST_F(ScheduleEditorTest, EscInTheNewNameMakesNoFile) {
    ConfigSettings.DataPath.clear();
    ListLines list;
    int32_t key = 'N';
    screen->PushKeys("\x1b");
    ScheduleFileCommand(list, 0, key);
    EXPECT_EQ(plat::FileLength(dir.File("\x1b.SCH")), -1);
    EXPECT_EQ(plat::FileLength(dir.File(".SCH")), -1);
}

TEST_F(ScheduleEditorTest, EditingAnEntryShowsTheListAgain) {
    WriteSchedule(Header(430) + DateLine(430, "06/01/25", {{1, "A", "B", ""}}));
    ListLines list(1);
    list[1] = "TEST.SCH    ";
    int32_t key = 'e';
    screen->PushKeys("\x1b");
    ScheduleFileCommand(list, 1, key);
    EXPECT_EQ(key, -99);
}

TEST_F(ScheduleEditorTest, AnEmptyFileBecomesA430ByteScheduleAndInsEscLeavesABlankLine) {
    WriteSchedule("");
    screen->PushExtended(kScanIns);
    screen->PushKeys("\x1b\x1b");
    Edit();
    EXPECT_EQ(ReadSchedule(), Header(430) + std::string(430, ' '));
}

TEST_F(ScheduleEditorTest, A210ByteFileIsEditedWithSevenGameRows) {
    WriteSchedule(Header(210) + DateLine(210, "06/01/25", {{7, "V7", "H7", ""}}));
    // Enter on the one date; on the last game row Enter goes back to the date.
    screen->PushKeys("\r");
    for (int i = 0; i < 8; ++i) screen->PushKeys("\r");
    screen->PushKeys("07\x1b\x1b");
    Edit();
    EXPECT_EQ(ReadSchedule(), Header(210) + DateLine(210, "07/01/25", {{7, "V7", "H7", ""}}));
    // The form at its first key: seven "AT" rows, none on the eighth.
    const std::string& form = AtWait(1);
    const auto row = [&](int r) {
        size_t at = 0;
        for (int i = 1; i < r; ++i) at = form.find('\n', at) + 1;
        return form.substr(at, form.find('\n', at) - at);
    };
    EXPECT_NE(row(13).find("AT"), std::string::npos);
    EXPECT_NE(row(13).find("H7"), std::string::npos);
    EXPECT_EQ(row(14).find("AT"), std::string::npos);
}

TEST_F(ScheduleEditorTest, DelMarksTheLineAndTheHighlightStaysOnALineShown) {
    WriteSchedule(Header(430) + DateLine(430, "06/01/25", {}) + DateLine(430, "06/02/25", {}));
    screen->PushExtended(kScanDown);
    screen->PushExtended(kScanDel);
    screen->PushKeys("y");
    // The highlight is on the one date left: Enter opens it.
    screen->PushKeys("\r9\x1b\x1b");
    Edit();
    EXPECT_EQ(ReadSchedule(),
              Header(430) + DateLine(430, "96/01/25", {}) + DateLine(430, "06/02/25", {}, /*deleted=*/true));
}

TEST_F(ScheduleEditorTest, DelAnsweredNoKeepsTheLine) {
    const std::string bytes = Header(430) + DateLine(430, "06/01/25", {});
    WriteSchedule(bytes);
    screen->PushExtended(kScanDel);
    screen->PushKeys("n\x1b");
    Edit();
    EXPECT_EQ(ReadSchedule(), bytes);
}

TEST_F(ScheduleEditorTest, F2SortsEveryLineByDateStablyWithTheHeaderFirst) {
    const std::string late = DateLine(430, "07/01/25", {{1, "LATE", "X", ""}});
    const std::string gone = DateLine(430, "05/01/25", {{1, "GONE", "X", ""}}, true);
    const std::string blank = DateLine(430, "        ", {{1, "NODATE", "X", ""}});
    const std::string first = DateLine(430, "06/01/25", {{1, "FIRST", "X", ""}});
    const std::string second = DateLine(430, "06/01/25", {{1, "SECOND", "X", ""}});
    WriteSchedule(Header(430, {"RUN1"}) + late + gone + blank + first + second);
    screen->PushExtended(kScanF2);
    screen->PushKeys("\x1b");
    Edit();
    EXPECT_EQ(ReadSchedule(), Header(430, {"RUN1"}) + blank + gone + first + second + late);
    EXPECT_EQ(plat::FileLength(dir.File("TEST.SCH~")), -1) << "no work file is left beside it";
}

TEST_F(ScheduleEditorTest, PagesOf105DatesAndAnExactlyFullLastPage) {
    std::string bytes = Header(210);
    for (int i = 1; i <= 105; ++i) {
        char date[9];
        std::snprintf(date, sizeof date, "%02d/%02d/25", 1 + (i - 1) / 28, 1 + (i - 1) % 28);
        bytes += DateLine(210, date, {});
    }
    WriteSchedule(bytes);
    screen->PushExtended(kScanPgDn);  // an empty page after the full one
    screen->PushKeys("\r");           // nothing to open there
    screen->PushExtended(kScanPgUp);
    screen->PushExtended(kScanPgUp);  // on the first page: the highlight to its first date
    screen->PushKeys("\r9\x1b\x1b");
    Edit();
    EXPECT_EQ(ReadSchedule().substr(210, 210), DateLine(210, "91/01/25", {}));
    EXPECT_EQ(ReadSchedule().size(), bytes.size());
    const std::string& empty = AtWait(1);
    EXPECT_EQ(empty.find("/25"), std::string::npos) << "the second page shows no date";
    EXPECT_NE(AtWait(0).find("04/21/25"), std::string::npos) << "the 105th date is on the first page";
}

TEST(ScheduleSortTest, APartialLineAtTheEndStaysLast) {
    testsupport::TempDir dir;
    const std::string b = DateLine(210, "02/01/25", {}), a = DateLine(210, "01/01/25", {});
    dir.Write("S.SCH", Header(210) + b + a + "tail");
    ASSERT_TRUE(SortScheduleLines(dir.File("S.SCH"), 210));
    EXPECT_EQ(dir.Read("S.SCH"), Header(210) + a + b + "tail");
}

}  // namespace
