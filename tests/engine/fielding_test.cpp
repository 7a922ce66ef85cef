/*
 * Checks the figures behind fielding plays: a fielder's rating, a pitcher's endurance, the share
 * of balls hit to the left side, and the fielder a ground or fly ball goes to. The tests run
 * tables of cases against the fixture's small game, with the home team in the field. Ratings and
 * endurance rebuild that game for each case, since the inputs are written into shared global
 * records. The batted-ball cases pass a share directly and script the random draws, so the chosen
 * position is exact.
 */
#include "engine/fielding.h"

#include <gtest/gtest.h>

#include <string_view>

#include <vector>

#include "engine/pitcher_endurance.h"
#include "engine_fixture.h"
#include "shared/config_settings.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"

using namespace bb;
using namespace enginetest;

namespace {

class FieldingTest : public EngineTest {
protected:
    // The home team's slot 3 with a season record of positions.
    void Fielder(int32_t defence, int32_t playing, std::vector<std::pair<int32_t, int32_t>> positions,
                 int32_t rated = 0) {
        RosterRecord& r = Roster;
        r.DefenseRating(3, 2) = defence;
        r.LineupPosition(3, 2) = playing;
        // All four places are written, with zeros past the end of the list, so that the position
        // and 150 games BuildGame gave this slot don't survive. SeasonGames is left at 150, which
        // the case of errors without positions relies on.
        for (int32_t k = 1; k <= 4; ++k) {
            const bool listed = k <= static_cast<int32_t>(positions.size());
            r.PositionList(3, 2)[k] = listed ? positions[static_cast<size_t>(k - 1)].first : 0;
            r.GamesAtPosition(3, 2)[k] = listed ? positions[static_cast<size_t>(k - 1)].second : 0;
        }
        PlayerTables.RatedPosition(3, 2) = rated;
    }
};

}  // namespace

TEST_F(FieldingTest, FieldingRatings) {
    struct {
        const char* name;
        bool errorColumn;
        // The defence figure is a fielding average in thousandths, or a count of errors when
        // errorColumn is set. For example, 700 is 0.7, raised to 0.8, and times 0.75 out of
        // position gives 0.6.
        int32_t defence, playing;
        std::vector<std::pair<int32_t, int32_t>> positions;
        int32_t rated;
        float want;
    } cases[] = {
        {"any pitcher", false, 500, 1, {}, 0, 0.952f},
        {"shortstop with 20 errors in 150 games", true, 20, 6, {{6, 150}}, 6, 0.971466f},
        {"second and short, now at short", false, 975, 6, {{4, 100}, {6, 50}}, 4, 0.970178f},
        {"catcher fielding 1000", false, 1000, 2, {{2, 120}}, 2, 0.955f},
        {"third baseman fielding 995, kept below 1", false, 995, 5, {{5, 140}}, 5, 0.999f},
        {"raised to 0.8, then out of position", false, 700, 6, {{4, 150}}, 4, 0.6f},
        {"no season positions, a shortstop at third", false, 980, 5, {}, 6, 0.98784f},
        {"no season positions, a shortstop at first", false, 980, 3, {}, 6, 0.98f * 0.987f * 0.75f},
        {"errors without positions: by his games", true, 10, 4, {}, 4, 1 - 10 / (0.973506f * 150 * 5.7f)},
    };
    for (const auto& c : cases) {
        // Rebuilding has to come first, as it would overwrite the error column and the fielder set
        // below.
        BuildGame();
        TeamInfo.TeamErrorColumn[2] = c.errorColumn;
        Fielder(c.defence, c.playing, c.positions, c.rated);
        EXPECT_NEAR(FieldingRating(RosterSlot(3)), c.want, 2e-5) << c.name;
    }
}

TEST_F(FieldingTest, PitcherEndurance) {
    struct {
        const char* name;
        // The last two numbers of each line are games and starts; the hand keeps its default.
        PitcherLine line;
        // One pitcher used means he is starting, two that he came in as relief: the same 40 games
        // with 20 starts give 93 and 35.
        int32_t pitchersUsed;
        const char* deadball;
        // With the dead-ball adjustment on, a ratio of 1.5 lifts 106 to 122, while exactly 2.5
        // leaves it at 106.
        float staffRatio;
        int32_t want;
    } cases[] = {
        {"pure starter", {200, 180, 0, 0, 0, 60, 150, 30, 30}, 1, "N", 2.5f, 106},
        {"pure starter, dead-ball staff", {200, 180, 0, 0, 0, 60, 150, 30, 30}, 1, "Y", 1.5f, 122},
        {"swingman starting", {150, 140, 0, 0, 0, 50, 100, 40, 20}, 1, "N", 2.5f, 93},
        {"swingman in relief", {150, 140, 0, 0, 0, 50, 100, 40, 20}, 2, "N", 2.5f, 35},
        {"mostly a reliever, starting", {100, 90, 0, 0, 0, 30, 80, 50, 10}, 1, "N", 2.5f, 100},
        {"mostly a starter, in relief", {180, 170, 0, 0, 0, 50, 120, 30, 24}, 2, "N", 2.5f, 70},
        {"no games", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "N", 2.5f, 115},
        {"no games, dead-ball staff", {0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, "Y", 1.5f, 132},
        {"short reliever", {1, 0, 0, 0, 0, 0, 0, 60, 0}, 2, "N", 2.5f, 15},
        {"staff ratio exactly 2.5", {200, 180, 0, 0, 0, 60, 150, 30, 30}, 1, "Y", 2.5f, 106},
    };
    for (const auto& c : cases) {
        BuildGame();
        SetPitcher(2, 11, c.line);
        TeamState.PitchersUsedCount[2] = c.pitchersUsed;
        ConfigSettings.DeadballAdj = std::string_view(c.deadball) == "Y";
        TeamInfo.StaffGamesPerStart[2] = c.staffRatio;
        EXPECT_EQ(PitcherEndurance(RosterSlot(11), 2), c.want) << c.name;
    }
}

TEST_F(FieldingTest, LeftSideShare) {
    // 150 strikeouts in 200 innings in a league of 0.23 a out: 0.9 - 0.32 x 1.087.
    const float x = 0.9f - 0.32f * (150.0f / 600 / 0.23f);
    struct {
        char batter, pitcher;
        float want;
    } cases[] = {{'R', 'R', x}, {'L', 'R', 1 - x}, {'S', 'r', 1 - x}, {'B', 'R', 1 - x}, {'S', 'L', x}};
    // The share follows the side the batter hits from: a switch hitter, 'S' or 'B', bats left
    // against a right-hander and gets 1 - x, and bats right against a left-hander and gets x.
    for (auto c : cases) {
        Roster.BatsThrows(1, 1) = c.batter;
        Roster.BatsThrows(10, 2) = c.pitcher;
        EXPECT_NEAR(LeftSideShare(), c.want, 1e-6) << c.batter << c.pitcher;
    }
    // The loop ends on a switch hitter, so the batter is set back to a plain right-hander. Without
    // strikeouts the formula gives 0.9, which is held to 0.78.
    Roster.BatsThrows(1, 1) = 'R';
    Roster.SeasonStrikeouts(10, 2) = 0;
    EXPECT_FLOAT_EQ(LeftSideShare(), 0.78f);
    Roster.SeasonStrikeouts(10, 2) = 600;
    LeagueAverages.LeagueStrikeoutsPerOut[2] = 0;  // counts as 0.239
    // 600 strikeouts in 600 outs over 0.239 is about 4.18, which would take the share below zero;
    // it stops at 0.38.
    EXPECT_FLOAT_EQ(LeftSideShare(), 0.38f);
}

TEST_F(FieldingTest, BattedBallFielders) {
    struct {
        float share;
        float a, b;  // the two draws of the ground ball (0.5, 0.5: no spread)
        int32_t want;
    } grounders[] = {
        {0.55f, 0.5f, 0.5f, 6}, {0.5f, 0.5f, 0.5f, 4},  {0.5f, 0.0f, 0.0f, 5},  {0.5f, 0.99f, 0.99f, 3},
        {0.2f, 0.5f, 0.5f, 1},  {0.17f, 0.5f, 0.5f, 2}, {0.12f, 0.5f, 0.5f, 3},
    };
    for (auto c : grounders) {
        // A fresh script per case keeps draws from carrying over. At a share of 0.5, low draws
        // move the ball from second base to third, high ones to first.
        rng::Script({c.a, c.b});
        EXPECT_EQ(GroundBallFielder(c.share), c.want) << c.share << " " << c.a << " " << c.b;
    }
    struct {
        float share, draw;
        int32_t want;
    } flies[] = {{0.7f, 0.5f, 7}, {0.5f, 0.5f, 8}, {0.3f, 0.5f, 9}, {0.3f, 0.0f, 8}, {0.7f, 0.99f, 8}};
    // A fly ball takes one draw: 0.0 pulls a share of 0.3 from right field to centre, and 0.99
    // pulls 0.7 from left to centre.
    for (auto c : flies) {
        rng::Script({c.draw});
        EXPECT_EQ(FlyBallFielder(c.share), c.want) << c.share << " " << c.draw;
    }
}
