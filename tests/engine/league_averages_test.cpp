/*
 * Tests the lookup of league averages by year and league, their loading into the working figures,
 * and the park and era factors. Data passes through global records: the fixture resets them around
 * each test, Add() fills the table, and the engine calls leave most of their results in
 * LeagueAverages or PlayState, where they are checked.
 */
#include "engine/league_averages.h"

#include <gtest/gtest.h>

#include "shared/game_state.h"
#include "shared/league_averages.h"

using namespace bb;

namespace {

class LeagueAveragesTest : public ::testing::Test {
protected:
    void SetUp() override {
        LeagueAverageLines = LeagueAverageLinesRecord{};
        LeagueAverages = LeagueAveragesRecord{};
        GameState = GameStateRecord{};
        PlayState = PlayStateRecord{};
    }
    void TearDown() override { SetUp(); }
    // Entries count from 1, which leaves index 0 to mean not found. Innings gets 1000 plus the
    // index, so a loaded line shows which entry it came from.
    int Add(const std::string& key, const std::string& league, float hr = 0.02f) {
        LeagueAverageLinesRecord& t = LeagueAverageLines;
        LeagueAverageRecord& r = t.LeagueAverageTable[++t.LeagueAverageCount];
        r.Key = key;
        r.League = league;
        r.HomeRunRate = hr;
        r.Innings = 1000 + t.LeagueAverageCount;
        return t.LeagueAverageCount;
    }
};

TEST_F(LeagueAveragesTest, FindExactThenTheLeagueDefault) {
    Add("1954", "A");
    // Placed ahead of the 1954 entry for N, so a search that settled for the first usable line
    // would stop here and fail.
    const int defN = Add("DEF ", "N");
    const int n1954 = Add("1954", "N");
    Add("1954", " ");
    EXPECT_EQ(FindLeagueAverages("1954N").LeagueIndex, n1954);
    EXPECT_EQ(FindLeagueAverages("1960N").LeagueIndex, defN);
    EXPECT_EQ(FindLeagueAverages("1954 ").LeagueIndex, 4);
    const LeagueLookup none = FindLeagueAverages("1960A");
    EXPECT_FALSE(none.LeagueFound);
    EXPECT_EQ(none.LeagueIndex, 0);

    // A failed lookup loads built-in figures. The four hit rates add up to 0.2203, so the single
    // share is 0.1575 / 0.2203, about 0.715.
    SetTeamLeagueAverages(1, none);
    EXPECT_FLOAT_EQ(LeagueAverages.LeagueWalkRate[1], 0.0815f);
    EXPECT_EQ(LeagueAverages.LeagueStrength[1], 100);
    EXPECT_EQ(LeagueAverages.LeagueWalks[1], 9847);
    const float sum = 0.1575f + 0.0385f + 0.0053f + 0.019f;
    EXPECT_FLOAT_EQ(LeagueAverages.LeagueSingleShare[1], 0.1575f / sum);
    EXPECT_FLOAT_EQ(LeagueAverages.LeagueHomeRunShare[1], 0.019f / sum);

    // A league line without hit rates leaves shares of 0, not a division by zero.
    SetTeamLeagueAverages(2, FindLeagueAverages("1954N"));
    // Add() sets no hit rate except home runs, so clearing this one leaves a sum of 0 to divide
    // by.
    LeagueAverages.LeagueHomeRunRate[2] = 0;
    ComputeHitShares(2);
    EXPECT_EQ(LeagueAverages.LeagueHomeRunShare[2], 0.0f);
}

TEST_F(LeagueAveragesTest, OnlyTheFirst300EntriesAreSearched) {
    for (int i = 1; i <= 299; ++i) Add("1900", "X");
    const int last = Add("1954", "N");
    EXPECT_EQ(last, 300);
    EXPECT_EQ(FindLeagueAverages("1954N").LeagueIndex, 300);
    LeagueAverageLines.LeagueAverageCount = 301;  // never looked at past the table
    EXPECT_EQ(FindLeagueAverages("1954N").LeagueIndex, 300);
}

TEST_F(LeagueAveragesTest, NeutralLeagueOfTheEraOption) {
    const int i = Add("1927", "A", 0.012f);
    for (const char* option : {"1927", "1927AB", ""}) {
        // Preset to a wrong value, so the 0 expected below has to come from the call itself.
        PlayState.EraNormFactor = 1;
        LoadEraLeagueAverages(option);
        EXPECT_EQ(PlayState.EraNormFactor, 0.0f) << option;
    }
    // Four characters of year and one of league match the entry: its home-run rate becomes the
    // factor, and its line goes into column 3.
    LoadEraLeagueAverages("1927A");
    EXPECT_FLOAT_EQ(PlayState.EraNormFactor, 0.012f);
    EXPECT_EQ(LeagueAverages.LeagueInnings[3], 1000 + i);
}

TEST_F(LeagueAveragesTest, ParkFactors) {
    LeagueAveragesRecord& a = LeagueAverages;
    a.LeagueTeamCount[1] = a.LeagueTeamCount[2] = 14;
    a.ParkEffectA[2] = 1.08f;
    a.ParkEffectA[1] = 0.96f;
    a.ParkEffectB[2] = 1.0f;
    a.ParkEffectB[1] = 1.0f;
    ComputeParkFactors();
    EXPECT_NEAR(a.ParkBatFactor[2], 0.0415, 5e-5);
    EXPECT_NEAR(a.ParkBatFactor[1], 0.1003, 5e-5);
    EXPECT_NEAR(a.ParkPitchFactor[1], 0.0, 1e-6);

    // One team without "PE=": nothing is adjusted; a one-team league keeps 0.
    for (int variant = 0; variant < 2; ++variant) {
        // Without this, factors from the calculation above would remain wherever the call writes
        // nothing.
        a.ParkBatFactor.Clear();
        a.ParkPitchFactor.Clear();
        if (variant == 0) {
            a.ParkEffectA[1] = 0;
            a.ParkEffectB[1] = 0;
        } else {
            // Both effects are present again, so only the team count of 1 can keep the factors at
            // 0.
            a.ParkEffectA[1] = a.ParkEffectB[1] = 0.96f;
            a.LeagueTeamCount[1] = a.LeagueTeamCount[2] = 1;
        }
        ComputeParkFactors();
        for (int t = 1; t <= 2; ++t) {
            EXPECT_EQ(a.ParkBatFactor[t], 0.0f) << variant;
            EXPECT_EQ(a.ParkPitchFactor[t], 0.0f) << variant;
        }
    }
}

TEST_F(LeagueAveragesTest, EraFactorByYearAndRule) {
    struct Case {
        const char* year;
        bool dh;
        double expected;
    } cases[] = {{"1985", false, 9.5 * 1.198 / 100},
                 {"1985", true, 9.5 * 0.823 / 100},
                 {"2022", false, 0.033},
                 {"1960", true, 0.10},
                 {"1975", true, 0.092},
                 {"1995", false, 8.5 * 1.08 / 100},
                 {"2005", true, 7.4 * 0.94 / 100},
                 {"2019", false, 5.1 * 1.08 / 100}};
    for (const Case& c : cases) {
        // The rule is read from the game state, not passed in: 1985 gives 0.11381 without it and
        // 0.078185 with it.
        GameState.DHInUse = c.dh;
        EXPECT_NEAR(EraFactor(c.year), c.expected, 1e-6) << c.year << " " << c.dh;
    }
}

}  // namespace
