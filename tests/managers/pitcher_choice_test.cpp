#include "managers/pitcher_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/rotation.h"
#include "managers/staff_fixture.h"
#include "records/stat_files.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/stat_records.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

constexpr uint8_t kDown = 80;

// The fixture's starters by games started: Irwin 34 (slot 10), Jones 31,
// Kane 29, Lowe 26, Owen 2 (16), Quinn 1 (18).
class PitcherChoiceTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        RunOptions.RotationMethod = "S5";
        ScreenLayout.ModeLetter.clear();
        HumanTeamList = {};
        LoadTeam(base, 1);
    }
    void Reload(const std::vector<std::string>& lines) {
        console = &teamtest::UseBoxBackend();
        LoadTeam(lines, 1);
    }
    // Keys: a digit is that many steps down the list, "\r" a pick, "\x1b" ESC;
    // other characters are typed as they stand.
    static void Type(Recorder& rec, const std::string& keys) {
        for (const char c : keys) {
            if (c >= '1' && c <= '9') {
                for (int i = 0; i < c - '0'; ++i) rec.PushExtended(kDown);
            } else {
                rec.PushKeys(std::string(1, c));
            }
        }
    }
    int32_t Pick(const std::string& keys, int32_t rowOffset = 2) {
        Recorder& rec = Record();
        Type(rec, keys);
        int32_t chosen = -1;
        ChoosePitcher(1, rowOffset, chosen);
        EXPECT_EQ(rec.Pending(), 0u);
        return chosen;
    }
    int32_t Rotation(const std::string& keys) {
        Recorder& rec = Record();
        Type(rec, keys);
        const int32_t depth = ScreenStackDepth();
        int32_t starter = -1;
        ChooseRotation(1, starter);
        EXPECT_EQ(ScreenStackDepth(), depth);
        EXPECT_EQ(rec.Pending(), 0u);
        return starter;
    }
    // The rows of the list box as they were shown last.
    std::string ListShown() const { return screen->shots.back(); }
};

TEST_F(PitcherChoiceTest, TheListHoldsTheStartersMostStartsFirst) {
    ScreenLayout.ModeLetter = "M";
    EXPECT_EQ(Pick("\r"), 10);
    EXPECT_TRUE(screen->Shown("Select Starting Pitcher for '54Tigers"));
    EXPECT_TRUE(screen->Shown(std::string(PitcherChoiceHeader)));
    EXPECT_EQ(Pick("4\r"), 16);  // Owen, fifth by starts
    EXPECT_EQ(Pick("5\r"), 18);
    EXPECT_FALSE(screen->Shown("Mays, Rob"));  // a reliever without starts
    EXPECT_EQ(Pick("\x1b"), 0);

    // Four starters only: the first five places of the staff in slot order.
    std::vector<std::string> lines = base;
    SetUsage(lines, "Owen, Jim", 45, 0);
    SetUsage(lines, "Quinn, Pat", 35, 0);
    Reload(lines);
    EXPECT_EQ(Pick("4\r"), 14);
    EXPECT_TRUE(screen->Shown("Mays, Rob"));
    EXPECT_FALSE(screen->Shown("Nash, Ted"));
}

TEST_F(PitcherChoiceTest, TwentyOfManyStartersInSlotOrder) {
    Reload(Staff(25, 30, 12));
    EXPECT_EQ(Pick("\x1b", 0), 0);
    EXPECT_TRUE(screen->Shown("Arm20, P"));
    EXPECT_FALSE(screen->Shown("Arm21, P"));
    EXPECT_EQ(Pick("9\r", 0), 19);  // equal starts keep slot order
}

TEST_F(PitcherChoiceTest, ALineOfTheList) {
    const std::string line = PitcherChoiceLine(10, 1);
    ASSERT_EQ(line.size(), 60u);
    EXPECT_EQ(line, "  Irwin, Lee         R   18  9 35  34  250  230  70 150 3.25");
    EXPECT_EQ(std::string(PitcherChoiceHeader).size(), 60u);
}

TEST_F(PitcherChoiceTest, AStarterWhoNeedsTheDayOff) {
    RunOptions.StatFile = "SEASON";
    ConfigSettings.DaysOffRule = true;
    HumanTeamList.ManualTeamCount = 1;
    auto owe = [](const std::string& name, int32_t days) {
        const int32_t e = FindOrInsertPitcherStat(StatRecordKey(1, name), 'R');
        ASSERT_GT(e, 0);
        PitchingStatTable[e].RestDaysOwed = days;
    };
    owe("Irwin, Lee", 1);
    EXPECT_EQ(PitcherChoiceLine(10, 1).substr(0, 3), "1 I");
    // "N" goes back to the list, with its bar where it was; any other answer keeps him.
    EXPECT_EQ(Pick("\rn1\r"), 11);
    EXPECT_TRUE(screen->Shown(" That pitcher seems to have the day off. "));
    EXPECT_TRUE(screen->Shown("Select Starting Pitcher for '54Tigers"));
    EXPECT_EQ(Pick("\ry"), 10);
    EXPECT_EQ(Pick("1\r"), 11);  // a rested one: no question
    EXPECT_FALSE(screen->Shown("day off"));

    // With every listed pitcher resting there is no question.
    for (const char* name : {"Jones, Hal", "Kane, Bud", "Lowe, Art", "Owen, Jim", "Quinn, Pat"}) owe(name, 2);
    EXPECT_EQ(Pick("\r"), 10);
    EXPECT_FALSE(screen->Shown("day off"));
}

TEST_F(PitcherChoiceTest, ARotationOfFiveWithADoubledPick) {
    // Irwin twice, then Jones, Kane and Lowe; a sixth pick (Owen) is dropped.
    EXPECT_EQ(Rotation("\r\r1\r1\r1\r1\r\x1bO"), 10);
    EXPECT_TRUE(screen->Shown("Select Pitching Rotation for '54Tigers"));
    EXPECT_TRUE(screen->Shown("Selected"));
    EXPECT_TRUE(screen->Shown(" [O]K "));
    const int32_t idx = FindRotation(TeamInfo.TeamFile[1]);
    ASSERT_NE(idx, 0);
    const RotationEntry& e = RotationTable[idx];
    EXPECT_EQ(e.MethodText(), "S5");
    EXPECT_EQ(e.Counter, 1);
    EXPECT_EQ(std::vector<int>({e.Slots[1], e.Slots[2], e.Slots[3], e.Slots[4], e.Slots[5]}),
              std::vector<int>({10, 10, 11, 12, 13}));
    EXPECT_EQ(RunOptions.RotationMethod, "S5");

    // The next game goes on from the second chosen starter.
    int32_t next = 0;
    AutoPitcher(1, "S5", "N", next);
    EXPECT_EQ(next, 10);
    AutoPitcher(1, "S5", "N", next);
    EXPECT_EQ(next, 11);
}

TEST_F(PitcherChoiceTest, FewerPicksSetTheDefaultMethod) {
    EXPECT_EQ(Rotation("1\r1\r\x1b\r"), 11);
    const RotationEntry& e = RotationTable[FindRotation(TeamInfo.TeamFile[1])];
    EXPECT_EQ(e.MethodText(), "S2");
    EXPECT_EQ(e.Slots[2], 12);
    EXPECT_EQ(e.Slots[3], 0);
    EXPECT_EQ(RunOptions.RotationMethod, "S2");
}

TEST_F(PitcherChoiceTest, NothingStoredWithoutAConfirmedPick) {
    struct Case {
        const char* keys;
        const char* what;
    };
    const Case cases[] = {
        {"\x1bO", "OK with nothing chosen"},
        {"\r\x1b"
         "C",
         "cancel after a pick"},
        {"\r\x1bL\x1bO", "clear, then OK with nothing chosen"},
        {"\r\x1bX\x1b"
         "c",
         "any other key clears"},
    };
    for (const Case& c : cases) {
        ClearRotationTable();
        RunOptions.RotationMethod = "S5";
        EXPECT_EQ(Rotation(c.keys), 0) << c.what;
        EXPECT_EQ(RotationTable.RotationCount, 0) << c.what;
        EXPECT_EQ(RunOptions.RotationMethod, "S5") << c.what;
    }
}

TEST_F(PitcherChoiceTest, AClickOnThePanel) {
    // " [O]K " starts at column 35 of row 2: a click on its blank clears
    // like " C[L]ear ", a click on its "O" confirms.
    Recorder& rec = Record();
    rec.PushKeys("\r\x1b");
    rec.PushClick(2, 35);
    rec.PushKeys("\x1b");
    rec.PushClick(2, 37);
    int32_t starter = -1;
    ChooseRotation(1, starter);
    EXPECT_EQ(starter, 0);  // cleared, then OK with nothing chosen
    EXPECT_EQ(rec.Pending(), 0u);
    EXPECT_EQ(RotationTable.RotationCount, 0);
}

TEST_F(PitcherChoiceTest, AFullRotationTableStoresNothingButStillStarts) {
    RotationTable.RotationCount = RotationTableRecord::kCapacity;
    EXPECT_EQ(Rotation("1\r\x1bO"), 11);
    EXPECT_EQ(FindRotation(TeamInfo.TeamFile[1]), 0);
}

}  // namespace
