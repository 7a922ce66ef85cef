#include "managers/rotation.h"

#include <gtest/gtest.h>

#include <cstring>

#include "managers/staff_fixture.h"
#include "records/stat_files.h"
#include "shared/basic.h"
#include "shared/rotation.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

TEST(RotationEntryCodec, BytesFollowTheRecordLayout) {
    RotationEntry e;
    e.SetName("25ABEA.DAT");
    e.SetMethod("S5");
    e.SpotStarter = 'Y';
    e.Counter = 3;
    for (int k = 0; k <= 5; ++k) e.Slots[k] = static_cast<int16_t>(k == 0 ? 0 : 9 + k);
    e.Slots[5] = -2;
    uint8_t b[RotationEntry::kBytes];
    EncodeRotationEntry(e, b);
    const uint8_t expected[29] = {'2', '5', 'A', 'B', 'E', 'A', '.', 'D', 'A', 'T', ' ', ' ', 'S',  '5', 'Y',
                                  3,   0,   0,   0,   10,  0,   11,  0,   12,  0,   13,  0,   0xfe, 0xff};
    EXPECT_EQ(std::memcmp(b, expected, sizeof b), 0);
    EXPECT_EQ(DecodeRotationEntry(b), e);

    // Names are cut to 12 characters; a short method is blank-padded.
    e.SetName("LONGTEAMNAME99.DAT");
    e.SetMethod("3");
    EXPECT_EQ(e.NameText(), "LONGTEAMNAME");
    EXPECT_EQ(e.MethodText(), "3 ");
}

class RotationTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        RunOptions.RotationMethod = "S5";
    }
    // The starters of n games in a row: team 1's and team 2's.
    std::vector<std::pair<int, int>> Games(int n) {
        std::vector<std::pair<int, int>> v;
        for (int i = 0; i < n; ++i) {
            GetStartingPitchers();
            v.emplace_back(TeamState.TeamCurrentPitcher[1], TeamState.TeamCurrentPitcher[2]);
            EXPECT_EQ(TeamState.PitchersUsedCount[1], 1);
            EXPECT_EQ(TeamState.PitchersUsed(1, 2), TeamState.TeamCurrentPitcher[2]);
        }
        return v;
    }
    int32_t Starter(int32_t team, const std::string& method, const std::string& overwrite = "N") {
        int32_t s = -1;
        AutoPitcher(team, method, overwrite, s);
        return s;
    }
};

TEST_F(RotationTest, SequentialRotationsGoRoundTheStaff) {
    LoadTeam(base, 1);
    LoadTeam(Staff(4), 2);  // four pitchers: "S5" turns round after four
    using G = std::pair<int, int>;
    EXPECT_EQ(Games(6), (std::vector<G>{{10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 10}, {10, 11}}));
    EXPECT_EQ(RotationTable.RotationCount, 2);
    EXPECT_EQ(RotationTable[1].TrimmedName(), "TEAM1.DAT");
    EXPECT_EQ(RotationTable[1].MethodText(), "S5");
    EXPECT_EQ(RotationTable[1].SpotStarter, ' ');
    EXPECT_EQ(RotationTable[2].Counter, 2);

    // "S7" and "S0" are taken as "S5".
    for (const char* m : {"S7", "S0"}) {
        ClearRotationTable();
        std::vector<int> seq;
        for (int i = 0; i < 6; ++i) seq.push_back(Starter(1, m));
        EXPECT_EQ(seq, (std::vector<int>{10, 11, 12, 13, 14, 10})) << m;
    }
}

TEST_F(RotationTest, ShorterRotationRestartsTheCounter) {
    LoadTeam(base, 1);
    for (int i = 0; i < 5; ++i) Starter(1, "S5");
    EXPECT_EQ(RotationTable[1].Counter, 5);
    EXPECT_EQ(Starter(1, "S3", "Y"), 10);
    EXPECT_EQ(Starter(1, "S3"), 11);
    EXPECT_EQ(Starter(1, "S3"), 12);
    EXPECT_EQ(Starter(1, "S3"), 10);
}

TEST_F(RotationTest, OneTimeRandomMethodStaysWithTheTeam) {
    LoadTeam(base, 1);
    LoadTeam(base, 2);
    RunOptions.HomeRotationMethod = "R3";
    // Draws: team 1 stamina; team 2 rotation place, stamina.
    rng::Script({0.5f, 0.9f, 0.5f});
    Games(1);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 12);  // 1 + INT(0.9 * 3) = third starter
    EXPECT_EQ(RunOptions.HomeRotationMethod, "");
    EXPECT_EQ(RotationTable[2].MethodText(), "R3");
    rng::Script({0.5f, 0.1f, 0.5f});
    Games(1);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[1], 11);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[2], 10);
    EXPECT_EQ(RotationTable[2].Counter, 0);  // a random method keeps no place
}

// A pitcher who is also a fielder of the batting order does not start on
// the mound as well: the next starter round the rotation does. At the
// pitcher's own place of the order (where the last game's starter stands in
// a further game of a pairing) he starts.
TEST_F(RotationTest, AStarterWhoPlaysInTheFieldTodayGivesWayToTheNext) {
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Ford, Sam")], 10, "Kane, Bud         ");
    LoadTeam(lines, 1);
    LoadTeam(base, 2);
    ASSERT_TRUE(TeamInfo.PitcherAlsoBatter[1]);
    using G = std::pair<int, int>;
    EXPECT_EQ(Games(6), (std::vector<G>{{10, 10}, {11, 11}, {13, 12}, {13, 13}, {14, 14}, {10, 10}}));
    RunOptions.VisitorRotationMethod = "3";
    Games(1);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[1], 13);

    // The last of the rotation in left field: the first takes the game.
    lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Ellis, Joe")], 10, "Mays, Rob         ");
    LoadTeam(lines, 1);
    RunOptions.VisitorRotationMethod = "5";
    Games(1);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[1], 10);

    Roster.PlayerName(5, 1) = "Ellis, Joe";
    Roster.PlayerName(9, 1) = "Mays, Rob";
    RunOptions.VisitorRotationMethod = "5";
    Games(1);
    EXPECT_EQ(TeamState.TeamCurrentPitcher[1], 14);
}

TEST_F(RotationTest, FixedMethodsNameOnePitcher) {
    LoadShipped("25ABEA.DAT", 1);  // thirteen pitchers: slots 10 to 22
    ASSERT_EQ(TeamInfo.LastPitcherSlot[1], 22);
    Recorder& rec = Record();
    struct Case {
        const char* method;
        int starter;
        int beeps;
        const char* box;
    };
    const Case cases[] = {
        {"3", 12, 0, nullptr},
        {"12", 21, 0, nullptr},
        {"C", 21, 0, nullptr},
        {"13", 22, 0, nullptr},
        {"D", 22, 0, nullptr},
        {"E", 10, 1, nullptr},  // the 14th pitcher: there is none
        {"14", 10, 1, nullptr},
        {"0", 10, 1, "SUB AutoPitcher ERROR: Invalid Method: 0"},
        {"s5", 10, 1, "SUB AutoPitcher ERROR: Invalid Method: s"},
        {"", 10, 1, "AutoPitcher ERROR: No Rotation Method: "},
    };
    for (const Case& c : cases) {
        ClearRotationTable();
        rec.shots.clear();
        const int beeps = rec.beeps();
        if (c.box) rec.PushKeys(" ");
        EXPECT_EQ(Starter(1, c.method), c.starter) << c.method;
        EXPECT_EQ(rec.beeps() - beeps, c.beeps) << c.method;
        if (c.box) {
            EXPECT_TRUE(rec.Shown(c.box)) << c.method;
        }
        EXPECT_EQ(rec.Pending(), 0u) << c.method;
    }
}

TEST_F(RotationTest, OnlyAPitcherOfTheStaffStarts) {
    LoadTeam(base, 1);
    Recorder& rec = Record();
    EXPECT_EQ(Starter(1, "S5"), 10);
    // An entry stored from a single pick: places 2 to 5 are empty.
    for (int k = 2; k <= 5; ++k) RotationTable[1].Slots[k] = 0;
    RotationTable[1].Slots[3] = 40;  // a bench slot
    EXPECT_EQ(Starter(1, "S5"), 10);
    EXPECT_EQ(Starter(1, "S5"), 10);
    EXPECT_EQ(rec.beeps(), 2);
}

TEST_F(RotationTest, LongTeamNamesFindTheirOwnEntry) {
    LoadTeam(base, 1);
    TeamInfo.TeamFile[1] = "LONGTEAMNAME99.DAT";
    EXPECT_EQ(Starter(1, "S5"), 10);
    EXPECT_EQ(Starter(1, "S5"), 11);
    EXPECT_EQ(RotationTable.RotationCount, 1);
    EXPECT_EQ(FindRotation("LONGTEAMNAME99.DAT"), 1);
    EXPECT_EQ(FindRotation("LONGTEAMNAME  "), 1);
    EXPECT_EQ(FindRotation("LONGTEAM"), 0);
}

TEST_F(RotationTest, FullTableIsReported) {
    LoadTeam(base, 1);
    RotationTable.RotationCount = RotationTableRecord::kCapacity;
    Recorder& rec = Record();
    rec.PushKeys(" ");
    EXPECT_EQ(Starter(1, "S5"), 10);
    EXPECT_TRUE(rec.Shown(" SUB AutoPitcher ERROR: Rotation List Full. TEAM1.DAT"));
    EXPECT_EQ(RotationTable.RotationCount, RotationTableRecord::kCapacity);
    EXPECT_EQ(rec.beeps(), 1);
}

// Spot starters: the visitors' starters hold 30, 30, 20, 5 and 5 of the 100
// games started; Owen (16) has 6 and Quinn (18) 4, the others none.
class SpotStarterTest : public RotationTest {
protected:
    void SetUp() override {
        RotationTest::SetUp();
        std::vector<std::string> lines = base;
        const std::pair<const char*, int> started[] = {
            {"Irwin, Lee", 30}, {"Jones, Hal", 30}, {"Kane, Bud", 20}, {"Lowe, Art", 5},  {"Mays, Rob", 5},
            {"Nash, Ted", 0},   {"Owen, Jim", 6},   {"Pratt, Dan", 0}, {"Quinn, Pat", 4}, {"Reed, Lou", 0}};
        for (const auto& [name, gs] : started) SetUsage(lines, name, 40, gs);
        LoadTeam(lines, 1);
        LoadTeam(base, 2);
        RunOptions.VisitorSpotStarters = "Y";
    }
    void Owe(const std::string& name, int32_t days) {
        const int32_t e = FindOrInsertPitcherStat(StatRecordKey(1, name), 'R');
        ASSERT_GT(e, 0);
        PitchingStatTable[e].RestDaysOwed = days;
    }
    int VisitorStarter(const std::vector<float>& draws) {
        rng::Script(draws);
        GetStartingPitchers();
        return TeamState.TeamCurrentPitcher[1];
    }
};

TEST_F(SpotStarterTest, SpotStartersOverAScriptedSeries) {
    // Draws per game: keep test, spot draws, visitor stamina, home stamina.
    EXPECT_EQ(VisitorStarter({0.99f, 0.5f, 0.5f}), 10);  // 5 x 30 / 100 >= any draw
    EXPECT_EQ(VisitorStarter({0.99f, 0.5f, 0.5f}), 11);
    EXPECT_EQ(VisitorStarter({0.99f, 0.5f, 0.5f}), 12);       // exactly 1
    EXPECT_EQ(VisitorStarter({0.5f, 0.7f, 0.5f, 0.5f}), 18);  // 0.25 < 0.5: Owen .6, Quinn .4 -> Quinn
    EXPECT_EQ(VisitorStarter({0.2f, 0.5f, 0.5f}), 14);        // 0.25 >= 0.2: Mays keeps his turn
    EXPECT_EQ(RotationTable[FindRotation("TEAM1.DAT")].SpotStarter, 'Y');
    EXPECT_EQ(RotationTable[FindRotation("TEAM2.DAT")].SpotStarter, ' ');

    // With the days-off rule and statistics, a tired starter gives way and a
    // tired spot starter is drawn again; four tired draws leave the starter in.
    RunOptions.StatFile = "SEASON";
    ConfigSettings.DaysOffRule = true;
    Owe("Irwin, Lee", 1);
    Owe("Owen, Jim", 2);
    EXPECT_EQ(VisitorStarter({0.3f, 0.1f, 0.9f, 0.5f, 0.5f}), 18);
    Owe("Jones, Hal", 1);
    Owe("Quinn, Pat", 1);
    EXPECT_EQ(VisitorStarter({0.3f, 0.1f, 0.9f, 0.1f, 0.9f, 0.5f, 0.5f}), 11);
    EXPECT_EQ(TeamState.PitchersUsed(1, 1), 11);
}

TEST_F(SpotStarterTest, NoSpotStarterWithoutGamesStartedOutsideTheRotation) {
    std::vector<std::string> lines = base;
    for (const char* name : {"Owen, Jim", "Quinn, Pat"}) SetUsage(lines, name, 40, 0);
    LoadTeam(lines, 1);
    for (int i = 0; i < 4; ++i) VisitorStarter({0.99f, 0.5f, 0.5f});
    // Mays has none of the 120 starts, so he loses the keep test, but nobody
    // outside the rotation has started a game either.
    EXPECT_EQ(VisitorStarter({0.99f, 0.5f, 0.5f}), 14);
    RunOptions.VisitorSpotStarters.clear();
    RunOptions.SpotStarters = "Y";
    EXPECT_TRUE(SpotStartersOn(2));
}

TEST_F(RotationTest, StaminaOfStartersAndRelievers) {
    LoadTeam(base, 1);               // 387 games, 123 starts: spread 0.205
    LoadTeam(Staff(10, 30, 15), 2);  // 2 games per start: spread 0.19
    TeamState.PitchersUsedCount[1] = 1;
    TeamState.PitchersUsedCount[2] = 1;
    struct Case {
        int team;
        float u;
        float expected;
    };
    for (const Case& c : {Case{1, 0.5f, 1.9461f}, Case{1, 0.0f, 0.8658f}, Case{2, 0.5f, 2.0997f}}) {
        rng::Script({c.u});
        RollPitcherStamina(c.team);
        EXPECT_NEAR(PitcherStamina[c.team], c.expected, 0.0005) << c.team << " " << c.u;
    }
    TeamState.PitchersUsedCount[1] = 2;
    struct Relief {
        int inning;
        float draw;
        float expected;
    };
    for (const Relief& c : {Relief{5, 0.0f, 1.0f}, Relief{5, 0.999f, 2.0f}, Relief{6, 0.0f, 0.9f},
                            Relief{7, 0.999f, 1.6f}, Relief{8, 0.0f, 0.8f}, Relief{12, 0.999f, 1.4f}}) {
        GameState.Inning = c.inning;
        rng::Script({c.draw});
        RollPitcherStamina(1);
        EXPECT_FLOAT_EQ(PitcherStamina[1], c.expected) << c.inning << " " << c.draw;
    }
}

}  // namespace
