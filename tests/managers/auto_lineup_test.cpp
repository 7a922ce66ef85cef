#include "managers/auto_lineup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "managers/rotation.h"
#include "managers/staff_fixture.h"
#include "shared/basic.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

using Names = std::vector<std::string>;
using Positions = std::vector<int>;

// The fixture team as the visitors, the same team at home; Irwin starts for both.
class AutoLineupTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
        StartGame(2, 10);
    }
    void Load(const std::vector<std::string>& lines) {
        LoadTeam(lines, 1);
        TeamState = {};
        StartGame(2, 10);
    }
    static Names Order(int32_t team = 1, int from = 1, int to = 9) {
        Names v;
        for (int s = from; s <= to; ++s) v.push_back(Roster.PlayerName(s, team));
        return v;
    }
    static Positions Fielding(int32_t team = 1) {
        Positions v;
        for (int s = 1; s <= 9; ++s) v.push_back(Roster.LineupPosition(s, team));
        return v;
    }
    // The shuffle of the visiting order leaves it as it is (every exchange
    // is of a slot with itself); then one draw per slot that has candidates.
    static void ScriptDraws(const std::vector<float>& perSlot) {
        std::vector<float> draws(40, 0.0f);
        draws.insert(draws.end(), perSlot.begin(), perSlot.end());
        rng::Script(draws);
    }
};

const Names kFileOrder = {"Ashby, Carl", "Baker, Tom", "Cole, Ray", "Dunn, Ed",  "Ellis, Joe",
                          "Ford, Sam",   "Gray, Al",   "Hall, Bo",  "Irwin, Lee"};

TEST_F(AutoLineupTest, FieldersDrawnByGamesAtThePosition) {
    // Shortstop: Baker 550 x 150/150, Cole 480 x 4/134 (Upton would take his
    // place at second), Upton 200 x 20/30: bands .788, .809, 1 -> 0.8 is Cole.
    // Catcher: Hall 400, Stone 150: 0.8 is Stone.
    ScriptDraws({0.1f, 0.8f, 0.1f, 0.5f, 0.5f, 0.5f, 0.1f, 0.8f});
    bool changed = false;
    AutoLineup(1, changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(Order(), (Names{"Ashby, Carl", "Cole, Ray", "Upton, Ned", "Dunn, Ed", "Ellis, Joe", "Ford, Sam",
                              "Gray, Al", "Stone, Max", "Irwin, Lee"}));
    EXPECT_EQ(Fielding(), (Positions{8, 6, 4, 3, 7, 9, 5, 2, 1}));
    EXPECT_EQ(Roster.PlayerName(20, 1), "Hall, Bo");
    EXPECT_EQ(Roster.PlayerName(22, 1), "Baker, Tom");

    // Low draws keep everybody in place.
    Load(base);
    ScriptDraws({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    AutoLineup(1, changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(Order(), kFileOrder);
}

TEST_F(AutoLineupTest, PlatoonTagAgainstTheStartersHand) {
    // Left field: Ellis 510 x 140/146 = 489, Ashby D 100 x 40/45 = 89. A draw
    // of 0.9 takes Ashby D, unless he is an "X" batting right against a
    // right-handed starter: then he scores 1.
    const auto leftFielder = [&](const std::vector<std::string>& lines) {
        Load(lines);
        ScriptDraws({0.1f, 0.1f, 0.1f, 0.1f, 0.9f, 0.1f, 0.1f, 0.1f});
        bool changed = false;
        AutoLineup(1, changed);
        return Roster.PlayerName(5, 1);
    };
    EXPECT_EQ(leftFielder(base), "Ashby, Dan");
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Ashby, Dan")], 5, "X");
    EXPECT_EQ(leftFielder(lines), "Ellis, Joe");
}

// The day's starter, listed on the bench as a hitter too, never takes a
// place in the field: not even as the one candidate with a season line.
TEST_F(AutoLineupTest, TheDaysStarterStaysOffTheField) {
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Ashby, Dan")], 10, "Irwin, Lee        ");
    // No season line at all: at-bats and every part of them 0.
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Ellis, Joe")], 28, "  0   0   0   0   0   0   0");
    Load(lines);
    ASSERT_TRUE(TeamInfo.PitcherAlsoBatter[1]);
    ASSERT_EQ(TeamState.TeamCurrentPitcher[1], 10);
    for (const float draw : {0.0f, 0.5f, 0.99f}) {
        Load(lines);
        ScriptDraws({0.1f, 0.1f, 0.1f, 0.1f, draw, 0.1f, 0.1f, 0.1f});
        bool changed = false;
        AutoLineup(1, changed);
        EXPECT_EQ(Roster.PlayerName(5, 1), "Ellis, Joe") << draw;
        EXPECT_FALSE(changed) << draw;
    }
}

TEST_F(AutoLineupTest, UnfilledPositionIsReportedAndTheWorkGoesOn) {
    Roster.LineupPosition(3, 1) = 7;  // Cole is put in left: nobody plays second
    Recorder& rec = Record();
    rec.PushKeys(" ");
    bool changed = false;
    AutoLineup(1, changed);
    EXPECT_TRUE(rec.Shown("AUTOLINEUP detected error:"));
    EXPECT_TRUE(rec.Shown("Def. position  4 unfilled"));
    EXPECT_EQ(rec.Pending(), 0u);
}

TEST_F(AutoLineupTest, BattingOrderBySeasonLines) {
    // OPS: Dunn .918, Ashby .865, Ellis .856, Ford .747, Gray .732, Cole .719,
    // Hall .693, Baker .652; RBI per trip: Dunn .170, Ellis .159; steals per
    // 600 trips: Ashby 21.4, Baker 10.2, Ford 9.7.
    const Names expected = {"Ashby, Carl", "Baker, Tom", "Dunn, Ed", "Ellis, Joe", "Ford, Sam",
                            "Gray, Al",    "Cole, Ray",  "Hall, Bo", "Irwin, Lee"};
    AdjustBattingOrder(1);
    EXPECT_EQ(Order(), expected);
    // Any arrangement gives the same order; the pitcher always bats ninth.
    PlayerSwitch(9, 2, 1);
    PlayerSwitch(1, 7, 1);
    PlayerSwitch(3, 5, 1);
    AdjustBattingOrder(1);
    EXPECT_EQ(Order(), expected);
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);

    // With a designated hitter (Stone) the ninth place goes to whoever is left.
    AddDH(1);
    GameState.DHInUse = true;
    AdjustBattingOrder(1);
    EXPECT_EQ(Order(), (Names{"Ashby, Carl", "Baker, Tom", "Dunn, Ed", "Ellis, Joe", "Ford, Sam", "Gray, Al",
                              "Cole, Ray", "Hall, Bo", "Stone, Max"}));
    EXPECT_TRUE(TeamHasDH(1));
    EXPECT_FALSE(TeamHasDH(2));
}

TEST_F(AutoLineupTest, FileOrderPutsEachPlayerAtHisRow) {
    RunOptions.BattingOrderOption[1] = "F";
    AdjustBattingOrder(1);
    EXPECT_EQ(Order(), kFileOrder);  // nothing moves
    // A four-way cycle of the first four: each goes back to his own row.
    PlayerSwitch(1, 2, 1);
    PlayerSwitch(2, 3, 1);
    PlayerSwitch(3, 4, 1);
    ASSERT_EQ(Order(1, 1, 4), (Names{"Baker, Tom", "Cole, Ray", "Dunn, Ed", "Ashby, Carl"}));
    AdjustBattingOrder(1);
    EXPECT_EQ(Order(), kFileOrder);

    // A player of the file's rows on the bench: the others keep their rows
    // and his place is filled by the rules.
    PlayerSwitch(2, 22, 1);  // Upton for Baker
    PlayerSwitch(1, 2, 1);
    AdjustBattingOrder(1);
    EXPECT_EQ(Order(), (Names{"Ashby, Carl", "Upton, Ned", "Cole, Ray", "Dunn, Ed", "Ellis, Joe", "Ford, Sam",
                              "Gray, Al", "Hall, Bo", "Irwin, Lee"}));
}

TEST_F(AutoLineupTest, PlatoonPartnersComeInAgainstTheStartersHand) {
    // Ellis (right-handed, tag "*") faces the right-handed Irwin; Todd and
    // Ashby D carry the tag, bat left and play left field: Todd comes first.
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Ellis, Joe")], 5, "*");
    std::string& todd = lines[teamtest::PlayerLine(lines, "Todd, Vic")];
    teamtest::Put(todd, 5, "*");
    teamtest::Put(todd, 80, "7");
    std::string& dan = lines[teamtest::PlayerLine(lines, "Ashby, Dan")];
    teamtest::Put(dan, 5, "*");
    teamtest::Put(dan, 60, "L");
    Load(lines);
    AutoPlatoon();
    EXPECT_EQ(GameState.it, 3);
    EXPECT_EQ(GameState.id, 1);
    EXPECT_EQ(Roster.PlayerName(5, 1), "Todd, Vic");
    EXPECT_EQ(Roster.LineupPosition(5, 1), 7);
    EXPECT_EQ(Roster.PlayerName(21, 1), "Ellis, Joe");
    EXPECT_EQ(Roster.PlayerName(24, 1), "Ashby, Dan");
    EXPECT_EQ(Order(2), kFileOrder);  // the home team has no tags

    // Against a left-handed starter nobody moves.
    Load(lines);
    TeamState.PitchersUsed(1, 2) = 13;  // Lowe throws "L"
    AutoPlatoon();
    EXPECT_EQ(Roster.PlayerName(5, 1), "Ellis, Joe");
}

// The batting-order scores, worked from the season lines as the order's rules say.
double Ops(int32_t slot, int32_t team) {
    const auto& r = Roster;
    const double ab = r.SeasonAtBats(slot, team), h = r.SeasonHits(slot, team), bb = r.SeasonWalks(slot, team);
    if (ab <= 0) return 0;
    const double bases =
        h + r.SeasonDoubles(slot, team) + 2.0 * r.SeasonTriples(slot, team) + 3.0 * r.SeasonHomeRuns(slot, team);
    return bases / ab + (bb + h) / (bb + ab);
}
double PerTimeUp(int32_t count, int32_t slot, int32_t team) {
    const double up = Roster.SeasonAtBats(slot, team) + Roster.SeasonWalks(slot, team);
    return up > 0 ? count / up : 0;
}
double RunsBattedIn(int32_t slot, int32_t team) { return PerTimeUp(Roster.SeasonRBI(slot, team), slot, team); }
double Steals(int32_t slot, int32_t team) { return 600 * PerTimeUp(Roster.SeasonSteals(slot, team), slot, team); }

// Two teams of the shipped league set up by the computer: whatever players the
// draws put in, every field position is held once, no pitcher bats beside the
// designated hitter, and the order follows its rules: the best OPS third, the
// best run producer of the rest fourth, the two best base stealers of the rest
// first and second, then the rest by OPS.
TEST_F(AutoLineupTest, ShippedTeamsGetALineupThatKeepsTheRules) {
    LoadShipped("25ABEA.DAT", 1);
    LoadShipped("25ADRO.DAT", 2);
    for (uint32_t seed : {12345u, 777u, 2026u}) {
        TeamState = {};
        GameState.DHInUse = true;  // both of the designated-hitter league
        RunOptions.RotationMethod = "S5";
        rng::Seed(seed);
        GetStartingPitchers();
        bool changed = false;
        for (int32_t t = 1; t <= 2; ++t) AutoLineup(t, changed);
        AutoPlatoon();
        for (int32_t t = 1; t <= 2; ++t) AdjustBattingOrder(t);
        for (int32_t t = 1; t <= 2; ++t) {
            Positions held = Fielding(t);
            std::sort(held.begin(), held.end());
            EXPECT_EQ(held, (Positions{2, 3, 4, 5, 6, 7, 8, 9, 10})) << t << " seed " << seed;
            Names names = Order(t);
            std::sort(names.begin(), names.end());
            EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end()) << "a player bats twice";
            for (int32_t s = 1; s <= 9; ++s) {
                const int32_t p = Roster.SlotPlayerNo(s, t);
                EXPECT_TRUE(p < 10 || p > TeamInfo.LastPitcherSlot[t]) << "a pitcher bats in slot " << s;
            }
            auto atMost = [&](double (*score)(int32_t, int32_t), int32_t best, std::initializer_list<int32_t> rest) {
                for (int32_t s : rest)
                    EXPECT_GE(score(best, t), score(s, t)) << "slot " << best << " over " << s << " seed " << seed;
            };
            atMost(Ops, 3, {1, 2, 4, 5, 6, 7, 8, 9});
            atMost(RunsBattedIn, 4, {1, 2, 5, 6, 7, 8, 9});
            atMost(Steals, 1, {2, 5, 6, 7, 8, 9});
            atMost(Steals, 2, {5, 6, 7, 8, 9});
            for (int32_t s = 5; s <= 8; ++s) atMost(Ops, s, {s + 1});
        }
    }
}

}  // namespace
