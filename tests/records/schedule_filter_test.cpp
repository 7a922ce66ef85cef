// The schedule filter form: what each answer sets, the checks that send the
// cursor back, and the abort that changes nothing.
#include "records/schedule_filter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/console.h"
#include "records/schedule_fixture.h"
#include "shared/constants.h"
#include "shared/schedule_run.h"

using namespace bb;

namespace {

constexpr uint8_t kScanF3 = 61;

// Keeps the screen at every beep too: a failed check's message is shown only
// for the second that follows it.
class BeepBackend : public optiontest::BoxBackend {
public:
    BeepBackend() : optiontest::BoxBackend(false) {}
    void Beep() override {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        atBeeps += text;
        optiontest::BoxBackend::Beep();
    }
    std::string atBeeps;
};

class ScheduleFilterTest : public schedtest::ScheduleTest {
protected:
    void SetUp() override {
        ScheduleTest::SetUp();
        auto b = std::make_unique<BeepBackend>();
        beeping = b.get();
        console = b.get();
        plat::SetBackend(std::move(b));
        RunOptions.ScheduleFile = "SHORT7.SCH";
        ConfigSettings.DataPath = schedtest::kFixtureDir;
        plat::Con().SetSize(25, 80);
        ScreenLayout.ConsoleRows = 25;
        ScreenLayout.ConsoleCols = 80;
    }
    std::string Filter() const {
        const auto& r = ScheduleRun;
        return r.FilterLeague + "|" + r.FilterTeam + "|" + r.FilterDateFrom + "|" + r.FilterDateTo;
    }
    // The screens at the beeps of failed checks.
    std::string Seen() const { return beeping->atBeeps; }
    BeepBackend* beeping = nullptr;
};

TEST_F(ScheduleFilterTest, AnswersSetTheFilter) {
    struct Case {
        const char* keys;
        const char* filter;  // league|team|from|to
    } cases[] = {
        {"\x1b", "|||"},                              // all blank: every game
        {"n25nmil\x1b", "N|25NMIL||"},                // lower case is stored upper-cased; a full field moves on
        {"\t\t06/01/25\x1b", "||06/01/25|06/01/25"},  // a first date alone is that day
        {"\t\t\t07/01/25\x1b", "|||07/01/25"},        // a last date alone restricts nothing
        {"a\t06/01/2506/30/25\x1b", "A||06/01/25|06/30/25"},
    };
    for (const Case& c : cases) {
        ScheduleRun = {};
        console->PushKeys(c.keys);
        EXPECT_EQ(ScheduleFilter(), KeyEsc) << c.keys;
        EXPECT_EQ(Filter(), c.filter) << c.keys;
        EXPECT_EQ(console->beeps(), 0) << c.keys;
    }
}

TEST_F(ScheduleFilterTest, DrawsTheFormInItsBox) {
    console->PushKeys("\x1b");
    ScheduleFilter();
    ASSERT_FALSE(console->boxes.empty());
    const std::string& screen = console->boxes.front();
    EXPECT_NE(screen.find("Schedule Filter"), std::string::npos);
    EXPECT_NE(screen.find("ESC:Continue  F3:Abort"), std::string::npos);
    EXPECT_NE(screen.find("[Leave Blank for All Games]"), std::string::npos);
    EXPECT_NE(screen.find("Single Team [filename]:"), std::string::npos);
    // The box is gone afterwards.
    EXPECT_EQ(plat::Con().RowBytes(6).find("Schedule Filter"), std::string::npos);
}

TEST_F(ScheduleFilterTest, ATeamThatPlaysNoGameSendsTheCursorBackToTheTeam) {
    // The second round starts on the team field with the answer as it was:
    // eight letters overwrite it.
    console->PushKeys("\tNOBODY\x1b");
    console->PushKeys("25NHER  \x1b");
    EXPECT_EQ(ScheduleFilter(), KeyEsc);
    EXPECT_EQ(Filter(), "|25NHER||");
    EXPECT_EQ(console->beeps(), 1);
    EXPECT_NE(Seen().find("** Team does not appear in .SCH! **"), std::string::npos);
}

TEST_F(ScheduleFilterTest, BadDatesAndTheAbortLeaveTheFilterAsItWas) {
    ScheduleRun.FilterTeam = "OLD";
    // Both dates wrong: two beeps, and the cursor on the first date, the later of the two checks.
    console->PushKeys("\t\t13/01/2501/32/25\x1b");
    console->PushKeys("X");  // lands in the first date
    console->PushExtended(kScanF3);
    EXPECT_EQ(ScheduleFilter(), KeyF3);
    EXPECT_EQ(console->beeps(), 2);
    EXPECT_NE(Seen().find("** Date must be in MM/DD/YY form **"), std::string::npos);
    EXPECT_EQ(Filter(), "|OLD||");
    ASSERT_FALSE(console->boxes.empty());
    EXPECT_NE(console->boxes.back().find("X3/01/25"), std::string::npos) << "the X went into the first date";
}

}  // namespace
