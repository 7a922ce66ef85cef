#include "main/dh_rules.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/roster.h"
#include "main/two_teams_fixture.h"
#include "platform/clock.h"
#include "screen/console_output.h"
#include "shared/constants.h"

using namespace bb;

namespace {

class DHRules : public teamtest::TwoTeamsTest {
protected:
    // The home team's league and season ("19", "74" for 1974).
    static void HomeSeason(const std::string& league, const std::string& century, const std::string& year,
                           int32_t dhRule = 0) {
        TeamInfo.TeamLeague[2] = league;
        TeamInfo.TeamCentury[2] = century;
        TeamInfo.TeamName[2] = year + "Tigers    ";
        TeamInfo.TeamDHRule[2] = dhRule;
    }
};

struct SeasonCase {
    const char* option;
    const char* league;
    const char* century;
    const char* year;
    int32_t homeRule;
    bool want;
};

TEST_F(DHRules, DesignatedHitterByOptionLeagueAndSeason) {
    const SeasonCase cases[] = {
        {"H", "A", "19", "73", 0, false},
        {"H", "A", "19", "74", 0, true},
        {"H", "A", "20", "00", 0, true},
        {"H", "A", "20", "21", 0, true},
        {"H", "N", "20", "21", 0, false},
        {"H", "N", "20", "22", 0, true},
        {"H", "N", "19", "99", 0, false},
        {"H", "F", "20", "25", 0, false},
        // The home team file's override wins.
        {"H", "A", "19", "90", 1, false},
        {"H", "N", "19", "60", TrueValue, true},
        {"Y", "N", "19", "60", 1, true},
        {"A", "N", "19", "60", 0, true},
        {"N", "A", "20", "25", TrueValue, false},
    };
    for (const SeasonCase& c : cases) {
        HomeSeason(c.league, c.century, c.year, c.homeRule);
        RunOptions.DHOption = c.option;
        SetDHRule();
        const std::string what = std::string(c.option) + " " + c.league + c.century + c.year;
        EXPECT_EQ(GameState.DHInUse, c.want) << what;
        // Both line-ups follow the rule.
        EXPECT_EQ(HasDH(1), c.want) << what;
        EXPECT_EQ(HasDH(2), c.want) << what;
        if (!c.want) {
            EXPECT_EQ(Roster.LineupPosition(9, 1), 1) << what;
        }
    }
    EXPECT_TRUE(console->boxes.empty());
}

TEST_F(DHRules, TheVisitorsOverrideIsNeverRead) {
    HomeSeason("A", "19", "60");
    TeamInfo.TeamDHRule[1] = TrueValue;
    RunOptions.DHOption = "H";
    SetDHRule();
    EXPECT_FALSE(GameState.DHInUse);
}

TEST_F(DHRules, EitherLineupWithADesignatedHitter) {
    RunOptions.DHOption = "E";
    GameState.DHInUse = true;
    SetDHRule();
    EXPECT_FALSE(GameState.DHInUse);

    AddDH(1);  // only the visitors bat one
    SetDHRule();
    EXPECT_TRUE(GameState.DHInUse);
    EXPECT_TRUE(HasDH(2));
}

TEST_F(DHRules, AnUnansweredOptionTakesTheProposedAnswer) {
    // No question was asked (or the answer is none of the letters): the
    // rule is what the question would have proposed, whatever the flag was.
    // Outside a schedule that is the league's rule of the season: the team
    // file's override counts only under "H".
    struct Case {
        bool schedule;
        const char* option;
        const char* league;
        int32_t homeRule;
        const char* answer;
        bool want;
    };
    const Case cases[] = {
        {false, "", "A", 0, "Y", true},         {false, "Q", "A", 0, "Y", true}, {false, "", "N", 1, "Y", true},
        {false, "", "F", 0, "N", false},        {true, "", "A", 0, "H", true},   {true, "", "N", 1, "H", false},
        {true, "Q", "N", TrueValue, "H", true},
    };
    for (const Case& c : cases) {
        for (const bool before : {true, false}) {
            HomeSeason(c.league, "20", "25", c.homeRule);
            ScheduleRun.ScheduleRunning = c.schedule;
            GameState.DHInUse = GameState.AutoRunnerInUse = before;
            RunOptions.DHOption = RunOptions.AutoRunnerOption = c.option;
            SetDHRule();
            SetAutoRunnerRule();
            const std::string what = std::string(c.option) + "/" + c.league + (c.schedule ? " schedule" : "");
            EXPECT_EQ(DHDefault(), c.answer) << what;
            // The option stays as it was given: the next pairing proposes for its own home team.
            EXPECT_EQ(RunOptions.DHOption, c.option) << what;
            EXPECT_EQ(RunOptions.AutoRunnerOption, c.option) << what;
            EXPECT_EQ(GameState.DHInUse, c.want) << what;
            EXPECT_EQ(HasDH(1), c.want) << what;
            EXPECT_EQ(HasDH(2), c.want) << what;
            EXPECT_EQ(GameState.AutoRunnerInUse, c.league[0] != 'F') << what;
        }
    }
    EXPECT_TRUE(console->boxes.empty());
}

TEST_F(DHRules, AutomaticRunnerByOptionLeagueAndSeason) {
    const SeasonCase cases[] = {
        {"H", "A", "20", "21", 0, false}, {"H", "A", "20", "22", 0, true},  {"H", "N", "20", "25", 0, true},
        {"H", "A", "19", "99", 0, false}, {"H", "F", "20", "25", 0, false}, {"Y", "A", "19", "50", 0, true},
        {"A", "F", "19", "50", 0, true},  {"N", "A", "20", "25", 0, false},
    };
    for (const SeasonCase& c : cases) {
        HomeSeason(c.league, c.century, c.year);
        RunOptions.AutoRunnerOption = c.option;
        SetAutoRunnerRule();
        EXPECT_EQ(GameState.AutoRunnerInUse, c.want) << c.option << " " << c.league << c.century << c.year;
    }
}

TEST_F(DHRules, ProposedAnswers) {
    HomeSeason("A", "19", "74");
    EXPECT_EQ(DHDefault(), "Y");
    EXPECT_EQ(AutoRunnerDefault(), "N");
    HomeSeason("N", "20", "22");
    EXPECT_EQ(DHDefault(), "Y");
    EXPECT_EQ(AutoRunnerDefault(), "Y");
    HomeSeason("N", "20", "21");
    EXPECT_EQ(DHDefault(), "N");
    EXPECT_EQ(AutoRunnerDefault(), "N");

    ScheduleRun.SeriesRunning = true;
    EXPECT_EQ(DHDefault(), "H");
    EXPECT_EQ(AutoRunnerDefault(), "H");
    ScheduleRun.SeriesRunning = false;
    ScreenLayout.ModeLetter = "S";
    EXPECT_EQ(DHDefault(), "H");
    EXPECT_EQ(AutoRunnerDefault(), "H");
}

TEST_F(DHRules, ScheduleQuestions) {
    ScheduleRun.ScheduleRunning = true;
    const int64_t slept = plat::SleptMs();
    console->PushKeys("Q\ry\r");  // "Y" is taken although the key line does not show it
    AskDesignatedHitter();
    EXPECT_EQ(RunOptions.DHOption, "Y");
    EXPECT_EQ(plat::SleptMs() - slept, 40);
    ASSERT_FALSE(console->boxes.empty());
    const std::string& first = console->boxes.front();
    EXPECT_NE(first.find(" Use Designated Hitter? "), std::string::npos);
    EXPECT_NE(first.find(" [H]ome Team Rules  [A]lways  [E]ither  [N]ever "), std::string::npos);
    EXPECT_EQ(plat::Con().RowBytes(15).substr(38, 1), "Y");  // the field at column 39

    console->PushKeys("E\r\r");  // "E" is no answer here; Enter takes the proposed "H"
    AskAutoRunner();
    EXPECT_EQ(RunOptions.AutoRunnerOption, "H");
    EXPECT_NE(plat::Con().RowText(19).find(" Use Automatic Runner in extra innings? "), std::string::npos);

    // A click on the close glyph gives the proposed answer, whatever was typed.
    PrintAt(1, 1, GlyphClose, 7);
    console->PushKeys("N");
    console->PushClick(1, 1);
    AskDesignatedHitter();
    EXPECT_EQ(RunOptions.DHOption, "H");
}

TEST_F(DHRules, PitchersToBattingSlots) {
    TeamState.TeamCurrentPitcher[1] = 12;
    TeamState.TeamCurrentPitcher[2] = 11;
    Roster.LineupPosition(9, 2) = 2;
    Roster.LineupPosition(8, 2) = 1;  // the pitcher's place is eighth
    PitchersToBattingSlots();
    EXPECT_EQ(Roster.PlayerName(9, 1), "Kane, Bud");
    EXPECT_EQ(Roster.SlotPlayerNo(9, 1), 12);
    EXPECT_EQ(Roster.PlayerName(8, 2), "Jones, Hal");
    EXPECT_EQ(Roster.PlayerName(9, 2), "Pitcher");

    // Without a pitcher in the order, the ninth slot receives him.
    AddDH(1);
    TeamState.TeamCurrentPitcher[1] = 13;
    PitchersToBattingSlots();
    EXPECT_EQ(Roster.PlayerName(9, 1), "Lowe, Art");
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);
}

}  // namespace
