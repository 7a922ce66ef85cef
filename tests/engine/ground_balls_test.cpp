// Ground balls fielded cleanly: the branches by base state, the plays at the
// plate and at first, the first baseman's drop, the double plays, the force
// outs with their throwing errors, and the notation rewrites at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_fixture.h"
#include "engine/bases.h"
#include "engine/fielding_credits.h"
#include "engine/notation.h"
#include "engine/plays.h"
#include "engine_fixture.h"
#include "platform/console.h"
#include "scripted_play.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/roster.h"

using namespace bb;
using namespace enginetest;

namespace {

// The draws of the play, in the order it makes them.
constexpr float kNotSlow = 0.5f, kSlow = 0.05f;    // the slow-roller draw
constexpr float kVariant1 = 0.0f;                  // RandomInt(4) = 1
constexpr float kGo1 = 0.0f, kGo5 = 0.99f;         // RandomInt(5) of the runner on third
constexpr float kNoDrop = 0.0f, kDrop = 0.99999f;  // the first baseman's check, a receiver's throw
constexpr float kNoDoublePlay = 0.0f, kDoublePlay = 0.995f;
constexpr float kNotUnassisted = 0.9f;

// The home team's fielder at a position: the pitcher in slot 10, the others
// in slot position - 1; player numbers equal slots.
int32_t HomePlayerAt(int32_t position) { return position == 1 ? 10 : position - 1; }
int32_t Putouts(int32_t position) { return FieldingCredits.GamePutouts(HomePlayerAt(position), 2)[position]; }
int32_t Assists(int32_t position) { return FieldingCredits.GameAssists(HomePlayerAt(position), 2)[position]; }

class GroundBallTest : public EngineTest {
protected:
    // The ground ball as the out-or-error play hands it over: the fielder's
    // digit as the notation, and the batter's out added to the pitcher after.
    static void Fielded(int32_t position) {
        PlayState.WhoAtPos = position;
        SetFielderNotation(position);
        Ground();
        CreditPitcherOuts(1);
    }
    void Grounder(int32_t position, const std::vector<float>& draws) {
        PlayScripted([position] { Fielded(position); }, draws);
    }
    // The eighth inning of a tied game: the runner on third is a play at the plate.
    static void LateAndTied() { GameState.Inning = 8; }
    static std::string Notation() { return PlayState.ScoringNotation; }
};

}  // namespace

TEST_F(GroundBallTest, BasesEmptyOrARunnerOnSecondOnly) {
    struct {
        int32_t position, onSecond;
        const char* notation;
        const char* bases;
    } cases[] = {
        {6, 0, "6-3", "0 0 0"}, {4, 5, "4-3", "0 0 5"},  // to the right side the runner moves up
        {6, 5, "6-3", "0 5 0"}, {5, 5, "5-3", "0 5 0"}, {1, 5, "1-3", "0 5 0"}, {2, 0, "2-3", "0 0 0"},
    };
    for (const auto& c : cases) {
        BuildGame();
        if (c.onSecond) PutOn(Base::Second, c.onSecond);
        Grounder(c.position, {kNotSlow, kVariant1, kNoDrop});
        EXPECT_EQ(Notation(), c.notation);
        EXPECT_EQ(Bases(), c.bases) << c.notation;
        EXPECT_EQ(GameState.Outs, 1);
        EXPECT_EQ(Assists(c.position), 1) << c.notation;
        EXPECT_EQ(Putouts(3), 1) << c.notation;
    }
    // The first baseman's own ball, with the runner on second moving up.
    BuildGame();
    PutOn(Base::Second, 5);
    Grounder(3, {kNotSlow, kVariant1, 0.5f});
    EXPECT_EQ(Notation(), "3UN");
    EXPECT_EQ(Bases(), "0 0 5");
}

TEST_F(GroundBallTest, TheFirstBasemansOwnOutAtFirst) {
    // Quick play: he keeps it himself two times in three ("3UN", no assist),
    // otherwise he flips to the pitcher ("3-1", the putout moves to him).
    Grounder(3, {kNotSlow, kVariant1, 0.66f});
    EXPECT_EQ(Notation(), "3UN");
    EXPECT_EQ(Putouts(3), 1);
    EXPECT_EQ(Assists(3), 0);

    BuildGame();
    Grounder(3, {kNotSlow, kVariant1, 0.68f});
    EXPECT_EQ(Notation(), "3-1");
    EXPECT_EQ(Putouts(3), 0);
    EXPECT_EQ(Assists(3), 1);
    EXPECT_EQ(Putouts(1), 1);

    // Shown: the words of his throw decide (one draw picks the one text).
    BuildGame();
    GameState.PlayDelay = 1;
    UseCatalogue({{"023200", "He flips to the pitcher covering..."}});
    Grounder(3, {kNotSlow, kVariant1, 0.0f});
    EXPECT_EQ(Notation(), "3-1");
    EXPECT_EQ(QueuedLine(2), "He flips to the pitcher covering...");

    BuildGame();
    GameState.PlayDelay = 1;
    UseCatalogue({{"023200", "He gloves it and takes it himself."}});
    Grounder(3, {kNotSlow, kVariant1, 0.0f});
    EXPECT_EQ(Notation(), "3UN");
}

TEST_F(GroundBallTest, TheFirstBasemanDropsTheThrow) {
    Grounder(6, {kNotSlow, kVariant1, kDrop});
    EXPECT_EQ(Notation(), "6/E-3");
    EXPECT_EQ(Bases(), "1 0 0");
    EXPECT_EQ(ResponsibleEntry(BatSlot(1)), -10);  // reached on the error
    EXPECT_EQ(GameState.Outs, 0);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 0);
    EXPECT_EQ(LineScore.TeamErrors[2], 1);
    EXPECT_EQ(GameBattingLine.GameErrors(2, 2), 1);
    EXPECT_EQ(GameState.HalfErrors, 1);
    EXPECT_EQ(GameState.HalfAdvanceErrors, 0);  // it cost an out
    EXPECT_FALSE(PlayState.ErrorAdvance);

    // With two outs the runner on third holds; the drop scores him, unearned and without an RBI.
    BuildGame();
    GameState.Outs = 2;
    PutOn(Base::Third, 7);
    Grounder(5, {kNotSlow, kGo5, kVariant1, kDrop});
    EXPECT_EQ(Notation(), "5/E-3");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 0);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 0);
    EXPECT_EQ(Bases(), "1 0 0");
}

TEST_F(GroundBallTest, ARunnerOnThirdWithFirstBaseOpen) {
    struct {
        const char* what;
        int32_t position, outs, inning, speed;
        bool infieldIn;
        std::vector<float> draws;
        const char* notation;
        const char* bases;
        int32_t runs, outsAfter;
    } cases[] = {
        // Infield in, tied in the eighth: a runner who goes is out at the plate.
        {"infield in", 6, 1, 8, 9, true, {kNotSlow, kGo5, kVariant1}, "6-2 FC", "1 0 0", 0, 2},
        // Infield back: the pull of the shortstop's throw lets him beat it ...
        {"safe at home", 6, 1, 8, 9, false, {kNotSlow, kGo5, kVariant1, 0.99f}, "Safe on FC", "1 0 0", 1, 1},
        // ... the third baseman's never does.
        {"third baseman", 5, 1, 8, 9, false, {kNotSlow, kGo5, kVariant1, 0.99f}, "5-2 FC", "1 0 0", 0, 2},
        // A slow runner (go score 17) holds.
        {"holds", 6, 1, 8, 1, false, {kNotSlow, kGo1, kVariant1, kNoDrop}, "6-3", "0 0 7", 0, 2},
        // No play at the plate early in the game: the run is conceded.
        {"conceded", 6, 1, 1, 9, false, {kNotSlow, kGo5, kVariant1, kNoDrop}, "6-3", "0 0 0", 1, 2},
        // With two outs he never goes.
        {"two outs", 6, 2, 8, 9, false, {kNotSlow, kGo5, kVariant1, kNoDrop}, "6-3", "0 0 7", 0, 3},
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.Outs = c.outs;
        GameState.Inning = c.inning;
        StrategyFlags.InfieldInCalled = c.infieldIn;
        Roster.Speed(7, 1) = c.speed;
        PutOn(Base::Third, 7);
        Grounder(c.position, c.draws);
        EXPECT_EQ(Notation(), c.notation) << c.what;
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(LineScore.TeamRuns[1], c.runs) << c.what;
        EXPECT_EQ(GameState.Outs, c.outsAfter) << c.what;
        EXPECT_EQ(GameBattingLine.GameRBI(1, 1), c.runs) << c.what;  // the runs are batted in
    }
}

TEST_F(GroundBallTest, BasesLoadedAtThePlate) {
    struct {
        const char* what;
        int32_t position, outs;
        bool infieldIn;
        std::vector<float> draws;
        const char* notation;
        const char* bases;
        int32_t runs, outsAfter;
    } cases[] = {
        // No outs, infield in: the force at home.
        {"force at home", 6, 0, true, {kNotSlow, kGo1, kVariant1, 0.5f}, "6-2 FO", "1 4 5", 0, 1},
        // No outs, infield back, late and tied: the shortstop's throw is beaten.
        {"safe at home", 6, 0, false, {kNotSlow, kGo1, kVariant1, kNoDoublePlay, 0.99f}, "Safe on FC", "1 4 5", 1, 0},
        // One out: the third baseman mostly goes home ...
        {"one out home", 5, 1, false, {kNotSlow, kGo1, kVariant1, kNoDoublePlay, 0.94f}, "5-2 FO", "1 4 5", 0, 2},
        // ... or takes the force at second and lets the run score.
        {"conceded",
         5,
         1,
         false,
         {kNotSlow, kGo1, kVariant1, kNoDoublePlay, 0.96f, 0.0f, 0.9f, kNoDrop},
         "5-4 F",
         "1 0 5",
         1,
         2},
        // The shortstop beats the runner home only now and then.
        {"one out safe", 6, 1, false, {kNotSlow, kGo1, kVariant1, kNoDoublePlay, 0.80f}, "Safe on FC", "1 4 5", 1, 1},
    };
    for (const auto& c : cases) {
        BuildGame();
        LateAndTied();
        GameState.Outs = c.outs;
        StrategyFlags.InfieldInCalled = c.infieldIn;
        PutOn(Base::First, 4);
        PutOn(Base::Second, 5);
        PutOn(Base::Third, 6);
        Grounder(c.position, c.draws);
        EXPECT_EQ(Notation(), c.notation) << c.what;
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(LineScore.TeamRuns[1], c.runs) << c.what;
        EXPECT_EQ(GameState.Outs, c.outsAfter) << c.what;
        EXPECT_EQ(ResponsibleEntry(BatSlot(1)), 10) << c.what;
    }
}

TEST_F(GroundBallTest, DoublePlays) {
    const std::vector<float> kTurned = {kDoublePlay, 0.0f, 0.9f, 0.9f, 0.9f};  // variant 01, no special play
    auto withPrefix = [](std::vector<float> prefix, const std::vector<float>& rest) {
        prefix.insert(prefix.end(), rest.begin(), rest.end());
        return prefix;
    };

    // 6-4-3: the second baseman takes the out at second and relays.
    PutOn(Base::First, 4);
    Grounder(6, withPrefix({kNotSlow, kVariant1}, kTurned));
    EXPECT_EQ(Notation(), "6-4-3 DP");
    EXPECT_EQ(Bases(), "0 0 0");
    EXPECT_EQ(GameState.Outs, 2);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 2);
    EXPECT_EQ(LineScore.TeamDoublePlays[2], 1);
    EXPECT_EQ(GameBattingLine.GameGIDP(1, 1), 1);
    EXPECT_EQ(Assists(6), 1);
    EXPECT_EQ(Putouts(4), 1);
    EXPECT_EQ(Assists(4), 1);
    EXPECT_EQ(Putouts(3), 1);

    // Bases loaded, no outs: the run scores without an RBI, the runner from second to third.
    BuildGame();
    PutOn(Base::First, 4);
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 6);
    Grounder(6, withPrefix({kNotSlow, kGo1, kVariant1}, kTurned));
    EXPECT_EQ(Notation(), "6-4-3 DP");
    EXPECT_EQ(Bases(), "0 0 5");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 0);
    EXPECT_FALSE(PlayState.NoRbiOnPlay);

    // Bases loaded, to the pitcher: home to first.
    BuildGame();
    PutOn(Base::First, 4);
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 6);
    Grounder(1, withPrefix({kNotSlow, kGo1, kVariant1}, kTurned));
    EXPECT_EQ(Notation(), "1-2-3 DP!");
    EXPECT_EQ(Bases(), "0 4 5");
    EXPECT_EQ(LineScore.TeamRuns[1], 0);
    EXPECT_EQ(Assists(1), 1);
    EXPECT_EQ(Putouts(2), 1);
    EXPECT_EQ(Assists(2), 1);
    EXPECT_EQ(Putouts(3), 1);

    // One out, runners on first and third: three outs, the runner on third does not score.
    BuildGame();
    GameState.Outs = 1;
    PutOn(Base::First, 4);
    PutOn(Base::Third, 6);
    Grounder(4, withPrefix({kNotSlow, kGo1, kVariant1}, kTurned));
    EXPECT_EQ(Notation(), "4-6-3 DP");
    EXPECT_EQ(GameState.Outs, 3);
    EXPECT_EQ(LineScore.TeamRuns[1], 0);
    EXPECT_EQ(GameState.HalfLOB, 1);

    // The third baseman steps on third and throws to first.
    BuildGame();
    PutOn(Base::First, 4);
    PutOn(Base::Second, 5);
    Grounder(5, {kNotSlow, kVariant1, kDoublePlay, 0.0f, 0.9f, 0.9f, 0.1f});
    EXPECT_EQ(Notation(), "5UN-3 DP");
    EXPECT_EQ(Bases(), "0 4 0");
    EXPECT_EQ(Putouts(5), 1);
    EXPECT_EQ(Assists(5), 1);

    // The shortstop steps on second himself (variant 02).
    BuildGame();
    PutOn(Base::First, 4);
    Grounder(6, {kNotSlow, kVariant1, kDoublePlay, 0.5f, 0.9f, 0.1f, 0.9f});
    EXPECT_EQ(Notation(), "6UN-3 DP");
    EXPECT_EQ(Putouts(6), 1);
    EXPECT_EQ(Assists(6), 1);
    EXPECT_EQ(Putouts(4), 0);

    // The second baseman himself (variant 01).
    BuildGame();
    PutOn(Base::First, 4);
    Grounder(4, {kNotSlow, kVariant1, kDoublePlay, 0.0f, 0.1f, 0.9f, 0.9f});
    EXPECT_EQ(Notation(), "4UN-3 DP");
}

TEST_F(GroundBallTest, TheDoublePlayChance) {
    struct {
        int32_t speed;
        bool hitAndRun, infieldIn;
        int32_t position;
        float draw;
        bool doublePlay;
    } cases[] = {
        {5, false, false, 6, 0.58f, false},  {5, false, false, 6, 0.59f, true},  // 10/17
        {9, false, false, 6, 0.82f, false},  {9, false, false, 6, 0.83f, true},  // 14/17
        {1, false, false, 6, 0.37f, false},  {1, false, false, 6, 0.38f, true},  // the floor 0.375
        {5, true, false, 6, 0.9999f, false}, {5, true, false, 2, 0.995f, true},  // hit-and-run: the catcher only
        {5, false, true, 6, 0.95f, false},   {5, false, true, 6, 0.97f, true},   // infield in: 0.96
        {5, false, true, 3, 0.97f, false},   {5, false, true, 3, 0.985f, true},  // to the first baseman: 0.98
        {5, true, true, 2, 0.985f, false},   {5, true, true, 2, 0.995f, true},   // to the catcher: 0.99
    };
    for (const auto& c : cases) {
        BuildGame();
        Roster.Speed(1, 1) = c.speed;
        StrategyFlags.HitAndRunCalled = c.hitAndRun;
        StrategyFlags.InfieldInCalled = c.infieldIn;
        PutOn(Base::First, 4);
        rng::Script({kNotSlow, kVariant1, c.draw});
        Fielded(c.position);
        rng::ClearScript();
        EXPECT_EQ(Notation().find("DP") != std::string::npos, c.doublePlay)
            << c.speed << c.hitAndRun << c.infieldIn << " " << c.position << " " << c.draw << ": " << Notation();
    }
}

TEST_F(GroundBallTest, ForceOuts) {
    struct {
        const char* what;
        int32_t position, outs;
        bool onSecond;
        std::vector<float> draws;
        const char* notation;
        const char* bases;
        int32_t outsAfter;
        int32_t putoutAt;  // the fielder who took the out at the base
    } cases[] = {
        {"shortstop himself",
         6,
         0,
         false,
         {kNotSlow, kVariant1, kNoDoublePlay, 0.0f, 0.1f, 0.1f},
         "6UN F",
         "1 0 0",
         1,
         6},
        {"to second",
         6,
         0,
         false,
         {kNotSlow, kVariant1, kNoDoublePlay, 0.0f, kNotUnassisted, kNoDrop, 0.9f, 0.0f},
         "6-4 F",
         "1 0 0",
         1,
         4},
        {"wild relay",
         6,
         0,
         false,
         {kNotSlow, kVariant1, kNoDoublePlay, 0.0f, kNotUnassisted, kNoDrop, 0.9f, kDrop},
         "6-4 F/E-4",
         "0 1 0",
         1,
         4},
        {"from the pitcher",
         1,
         0,
         false,
         {kNotSlow, kVariant1, kNoDoublePlay, 0.3f, kNoDrop, 0.1f},
         "1-6 F",
         "1 0 0",
         1,
         6},
        {"two outs", 4, 2, false, {kNotSlow, kVariant1, 0.2f, kNotUnassisted, kNoDrop}, "4-6 F", "1 0 0", 3, 6},
        {"at third", 5, 0, true, {kNotSlow, kVariant1, kNoDoublePlay, 0.0f, 0.1f, 0.1f}, "5UN F", "1 4 0", 1, 5},
        // No force from the catcher, nor with the hit-and-run on: the batter is out at first.
        {"catcher", 2, 0, false, {kNotSlow, kVariant1, kNoDoublePlay, 0.0f}, "2-3", "0 4 0", 1, 3},
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.Outs = c.outs;
        PutOn(Base::First, 4);
        if (c.onSecond) PutOn(Base::Second, 5);
        Grounder(c.position, c.draws);
        EXPECT_EQ(Notation(), c.notation) << c.what;
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(GameState.Outs, c.outsAfter) << c.what;
        EXPECT_EQ(Putouts(c.putoutAt), 1) << c.what;
    }
    EXPECT_EQ(GameState.HalfAdvanceErrors, 0);

    BuildGame();
    StrategyFlags.HitAndRunCalled = true;
    PutOn(Base::First, 4);
    Grounder(6, {kNotSlow, kVariant1, 0.5f, 0.0f});
    EXPECT_EQ(Notation(), "6-3");
    EXPECT_EQ(Bases(), "0 4 0");
}

TEST_F(GroundBallTest, TheReceiverDropsTheThrowAtSecond) {
    PutOn(Base::First, 4);
    Grounder(6, {kNotSlow, kVariant1, kNoDoublePlay, 0.0f, kNotUnassisted, kDrop});
    EXPECT_EQ(Notation(), "6/E-4");
    EXPECT_EQ(Bases(), "1 4 0");
    EXPECT_EQ(GameState.Outs, 0);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 0);
    // The runner stays charged to his own pitcher, unearned; the batter is earned.
    EXPECT_EQ(ResponsibleEntry(BatSlot(4)), -10);
    EXPECT_EQ(ResponsibleEntry(BatSlot(1)), 10);
    EXPECT_EQ(GameBattingLine.GameErrors(3, 2), 1);
    EXPECT_EQ(GameState.HalfAdvanceErrors, 0);
}

TEST_F(GroundBallTest, NarrationOfTheRunnerOnThird) {
    // Nothing found in the catalogue: every request is queued as its code.
    GameState.PlayDelay = 1;
    GameState.Outs = 2;
    PutOn(Base::Third, 7);
    Grounder(6, {kNotSlow, kGo5, kVariant1, kNoDrop});
    const std::string twoOuts = QueuedLines();
    EXPECT_EQ(twoOuts.find("160003"), std::string::npos) << twoOuts;
    EXPECT_NE(twoOuts.find("026300"), std::string::npos) << twoOuts;

    BuildGame();
    GameState.PlayDelay = 1;
    GameState.Outs = 1;
    Roster.Speed(7, 1) = 1;
    PutOn(Base::Third, 7);
    Grounder(6, {kNotSlow, kGo1, kVariant1, kNoDrop});
    EXPECT_NE(QueuedLines().find("160003"), std::string::npos) << QueuedLines();
}

TEST_F(GroundBallTest, AWeakRollerIsToldAgainWhenAForceIsTried) {
    GameState.PlayDelay = 1;
    UseCatalogue({{"036104", "A slow roller toward short..."}});
    PutOn(Base::First, 4);
    // Slow roller; no double play; its variant redrawn as 04; the text picked;
    // the force at second; the variant drawn again as 01; not unassisted; no drop.
    Grounder(6, {kSlow, kVariant1, kNoDoublePlay, 0.9f, 0.0f, 0.0f, 0.0f, kNotUnassisted, kNoDrop});
    EXPECT_EQ(QueuedLines(),
              "Not found in baseball.msg:036101001\n"
              "Not found in baseball.msg:036201001\n"
              "He fires to second...\n"
              "OUT on a close play!\n");
    EXPECT_EQ(Notation(), "6-4 F");
}

TEST_F(GroundBallTest, ATrappedErrorShowsWhereThePlayWas) {
    Roster.SlotPlayerNo(5, 2) = 0;  // the shortstop's assist cannot be recorded
    rng::Script({kNotSlow, kVariant1, kNoDrop});
    Fielded(6);
    rng::ClearScript();
    EXPECT_NE(plat::Con().RowText(10).find("ERROR: Ground  9"), std::string::npos);
    EXPECT_NE(plat::Con().RowText(11).find("wag: 5 WhoAPos: 6"), std::string::npos) << plat::Con().RowText(11);
    EXPECT_NE(plat::Con().RowText(12).find("12DFB"), std::string::npos) << plat::Con().RowText(12);
    EXPECT_EQ(GameState.Outs, 1);  // the out was recorded before the failure
}
