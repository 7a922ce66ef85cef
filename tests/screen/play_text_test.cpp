#include "screen/play_text.h"

#include <string>
#include <vector>

#include "screen/play_fixture.h"

namespace bbtest {
namespace {

using namespace bb;

class PlayTextTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        LoadMessageFile(MsgFixture("lookup.msg"));
        Roster.PlayerName(3, 1) = "Smith, John";
        Roster.PlayerName(5, 2) = "Jones, Al";
        PlayState.WhoAtPos = 8;
    }
    // The queued line without its padding.
    static std::string Shown(int i) { return RTrim(Line(i)); }
};

TEST_F(PlayTextTest, MarksAreReplacedOnceWithHashBeforeStarBeforeAt) {
    struct Case {
        const char* detail;
        int32_t player1, player2;
        const char* want;
    };
    const Case cases[] = {
        {"01", 3, 0, "* singles to center."},  // "#" before "*"
        {"08", 3, 5, "Smith meets Jones."},
        {"02", 3, 5, "John Smith walks; Jones is next."},
        {"02", 3, 0, "John Smith walks; % is next."},  // no second player
        {"03", 3, 0, "@ looks at center."},            // "#" wins, "@" stays
        {"09", 3, 0, "@ and Smith and no player."},    // "*" before "@", and only one
        {"09", 0, 0, "@ and * and no player."},        // no first player: nothing
        {"08", -1, 5, "* meets Jones."},
    };
    for (const auto& c : cases) {
        PlayByPlay.PlayTextCount = 0;
        LookupPlayText("29", "0", "0", c.detail, c.player1, 1, c.player2, 2);
        ASSERT_EQ(PlayByPlay.PlayTextCount, 1) << c.detail;
        EXPECT_EQ(Shown(1), c.want) << c.detail;
    }
}

TEST_F(PlayTextTest, NamesAndMarksInsideNames) {
    // A name without a comma is used whole for "@"; a mark character inside
    // a name that was put in is not replaced again.
    Roster.PlayerName(4, 1) = "Ichiro";
    Roster.PlayerName(6, 1) = "O%Neil, Pat";
    LookupPlayText("29", "0", "0", "02", 4, 1, 5, 2);
    EXPECT_EQ(Shown(1), "Ichiro walks; Jones is next.");
    LookupPlayText("29", "0", "0", "08", 6, 1, 5, 2);
    EXPECT_EQ(Shown(2), "O%Neil meets Jones.");
    Roster.PlayerName(6, 1) = "Pct, %";
    LookupPlayText("29", "0", "0", "02", 6, 1, 5, 2);
    EXPECT_EQ(Shown(3), "% Pct walks; Jones is next.");
}

TEST_F(PlayTextTest, TextsAreCutToTheTickerThenStoredInFifty) {
    // 80 columns: 38 characters are kept of the long text.
    LookupPlayText("29", "0", "0", "06", 3, 1, 0, 0);
    EXPECT_EQ(Line(1), "Smith hits one far past everybody in t" + Spaces(12));
    // A wider console keeps more, but never more than 50.
    ScreenLayout.OriginCol = 11;
    LookupPlayText("29", "0", "0", "06", 3, 1, 0, 0);
    EXPECT_EQ(Line(2), "Smith hits one far past everybody in the park, ov ");
    EXPECT_EQ(Line(2).size(), 50u);
    ScreenLayout.OriginCol = 40;
    std::string direct(70, 'x');
    AddPlayByPlayLine(0, direct);
    EXPECT_EQ(Line(3), std::string(50, 'x'));
}

TEST_F(PlayTextTest, HiddenAndMissingTexts) {
    LookupPlayText("29", "0", "0", "04", 3, 1, 0, 0);  // "~": picked, never queued
    EXPECT_EQ(PlayByPlay.PlayTextCount, 0);
    LookupPlayText("29", "0", "0", "99", 3, 1, 0, 0);
    LookupPlayText("2", "9", "0", "01", 3, 1, 0, 0);  // a code of the wrong shape is not found either
    EXPECT_EQ(Shown(1), "Not found in baseball.msg:290099001");
    EXPECT_EQ(Shown(2), "Not found in baseball.msg:29001001");
}

TEST_F(PlayTextTest, VariantsArePickedByTheSeededGenerator) {
    // RandomInt(3) = 1 + INT(RND x 3).
    rng::Script({0.0f, 0.34f, 0.99f, 0.5f});
    std::vector<std::string> got;
    for (int i = 0; i < 4; ++i) LookupPlayText("29", "0", "0", "07", 0, 1, 0, 0);
    for (int i = 1; i <= 4; ++i) got.push_back(Shown(i));
    EXPECT_EQ(got, (std::vector<std::string>{"One.", "Two.", "Three.", "Two."}));

    // Only the first 15 of 20 variants can be picked.
    PlayByPlay.PlayTextCount = 0;
    rng::Script({0.9999f, 0.0f});
    LookupPlayText("30", "0", "0", "01", 0, 1, 0, 0);
    LookupPlayText("30", "0", "0", "01", 0, 1, 0, 0);
    EXPECT_EQ(Shown(1), "Variant 15.");
    EXPECT_EQ(Shown(2), "Variant 01.");

    // The same seed gives the same narration.
    auto run = [] {
        rng::Seed(99);
        PlayByPlay.PlayTextCount = 0;
        std::vector<std::string> texts;
        for (int i = 0; i < 12; ++i) LookupPlayText("30", "0", "0", "01", 0, 1, 0, 0);
        for (int i = 1; i <= 12; ++i) texts.push_back(Line(i));
        return texts;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(PlayTextTest, QuickPlayDrawsButQueuesNothing) {
    GameState.PlayDelay = 0;
    TeamState.ComputerManages[2] = true;
    const uint64_t draws = rng::DrawCount();
    for (const char* d : {"01", "02", "05", "07"}) LookupPlayText("29", "0", "0", d, 3, 1, 5, 2);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 0);
    EXPECT_EQ(rng::DrawCount() - draws, 4u);  // a play decided by a draw is the same as in a narrated game

    // With a human manager there is no quick play, even at delay 0.
    TeamState.ComputerManages[2] = false;
    LookupPlayText("29", "0", "0", "01", 3, 1, 0, 0);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 1);
}

TEST_F(PlayTextTest, FemalePronounsForAWomensTeam) {
    TeamInfo.TeamFemale[2] = true;
    LookupPlayText("29", "0", "0", "05", 5, 2, 0, 0);
    ScreenLayout.OriginCol = 40;  // room for the whole line
    std::string text = "He's gone. Now he's safe and he thanks him, his fellow guy, himself: HIM! He ran.";
    AddPlayByPlayLine(2, text);
    EXPECT_EQ(text, "She's gone. Now she's safe and she thanks her, her gal gal, herself: HER! She ran.");
    EXPECT_EQ(Line(2), text.substr(0, 50));
    EXPECT_EQ(Shown(1), "She's gone. Now she's safe and she thanks");  // cut first, then rewritten

    // The men's team and team 0 keep the text as it is.
    for (int team : {1, 0}) {
        TeamInfo.TeamFemale[0] = true;
        std::string same = "He's gone, he runs.";
        AddPlayByPlayLine(team, same);
        EXPECT_EQ(same, "He's gone, he runs.");
    }
}

TEST_F(PlayTextTest, TheQueueHoldsTwelveLines) {
    for (int i = 1; i <= 12; ++i) AddPlayByPlayLine(1, "Line " + std::to_string(i));
    TeamInfo.TeamFemale[1] = true;
    std::string text = "He is the 13th.";
    AddPlayByPlayLine(1, text);
    EXPECT_EQ(text, "He is the 13th.");  // dropped before anything is rewritten
    EXPECT_EQ(PlayByPlay.PlayTextCount, 12);
    EXPECT_EQ(Line(1), LeftJustify("Line 1", 50));
    EXPECT_EQ(Line(12), LeftJustify("Line 12", 50));
    LookupPlayText("29", "0", "0", "01", 3, 1, 0, 0);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 12);
}

TEST_F(PlayTextTest, BinarySearchFindsTheKeyOrWhereItWouldGo) {
    MessageTableRecord t;
    for (const char* k : {"100", "200", "300"}) {
        MessageRecord r;
        r.SetColumns(1, 3, k);
        t.Records.push_back(r);
    }
    t.MessageCount = 3;
    struct Case {
        const char* key;
        int32_t low, high, found, insertAt;
    };
    const Case cases[] = {{"250", 1, 3, 0, 3}, {"050", 1, 3, 0, 1}, {"350", 1, 3, 0, 4},
                          {"200", 1, 3, 2, 2}, {"100", 1, 3, 1, 1}, {"300", 2, 1, 0, 2}};
    for (const auto& c : cases) {
        const auto [found, insertAt] = FindMessageRecord(t, {1, 3}, {c.low, c.high}, c.key);
        EXPECT_EQ(found, c.found) << c.key;
        if (c.found == 0) {
            EXPECT_EQ(insertAt, c.insertAt) << c.key;
        }
    }
}

}  // namespace
}  // namespace bbtest
