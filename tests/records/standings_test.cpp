// The standings table and the standings screen on the headless console.
#include "records/standings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "records/postgame_fixture.h"
#include "screen/console_output.h"
#include "shared/highlights.h"
#include "shared/standings.h"

namespace {

class StandingsTest : public postgame::PostGameTest {
protected:
    // The console and ScreenLayout are given the same 25 by 80 size, since the expected rows and
    // columns below hold for that size. The backend is kept so that tests can queue keys and see
    // how many are left.
    void SetUp() override {
        PostGameTest::SetUp();
        backend = &plat::UseHeadless(true);
        plat::Con().SetSize(25, 80);
        auto& s = bb::ScreenLayout;
        s.ConsoleRows = 25;
        s.ConsoleCols = 80;
        s.CenterRow = 12;
        s.CenterCol = 40;
    }
    // Finds or appends the team, then sets its record. The percentage is left alone: Standings
    // works it out from Won and Lost. The index returned holds only until Standings sorts the
    // table.
    static int32_t Team(const char* league, const char* division, const char* name, int won, int lost) {
        int32_t i = 0;
        bb::SearchSta(league, division, name, i);
        bb::StandingsTable[i].Won = won;
        bb::StandingsTable[i].Lost = lost;
        return i;
    }
    // Rows and columns count from 1, as on the screen; the string index counts from 0.
    static std::string At(int row, int col, int len) { return plat::Con().RowBytes(row).substr(col - 1, len); }
    plat::HeadlessBackend* backend = nullptr;
};

// A team is known by its league and name, and the name matches with or without its trailing
// blanks. The division is stored when the entry is made and is no part of the search.
TEST_F(StandingsTest, SearchStaFindsOrAppends) {
    int32_t a = 0, b = 0, c = 0, d = 0;
    bb::SearchSta("A", "E", "25Aces      ", a);
    bb::SearchSta("N", "E", "25Aces", b);  // another league: another team
    bb::SearchSta("A", "W", "25Aces", c);  // a new division letter is not looked at
    bb::SearchSta("A", "W", "25Bays", d);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 3);
    // Four calls leave three entries, because the third call found the first entry, whose division
    // stays "E".
    EXPECT_EQ(bb::StandingsTable.StandingsCount, 3);
    EXPECT_EQ(bb::StandingsTable[1].Division.c[0], 'E');
    EXPECT_EQ(bb::StandingsTable[3].Percentage.str(), "0000");
    EXPECT_EQ(bb::StandingsTable[3].TeamName.str(), "25Bays      ");
}

TEST_F(StandingsTest, AFullTableTakesNoMoreTeams) {
    bb::StandingsTable.StandingsCount = bb::StandingsTableRecord::kCapacity;
    // Starts at -1 so that the 0 below is seen to come from the call. Index 0 means no entry, as
    // teams are numbered from 1.
    int32_t i = -1;
    bb::SearchSta("A", "E", "25Aces", i);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(bb::StandingsTable.StandingsCount, 1500);
}

TEST_F(StandingsTest, EntryBytes) {
    bb::StandingsEntry e;
    e.TeamName.Set("25Aces");
    e.Won = 7;
    e.Lost = 258;
    e.League.Set("A");
    e.Division.Set("E");
    e.Percentage.Set("0027");
    // The 26 bytes are the name in 0..11, Won from 12, Lost from 16, then league, division and the
    // four percentage digits from 20. Numbers go low byte first: 258 is 1 * 256 + 2, so byte 16
    // holds 2 and byte 17 holds 1.
    std::array<uint8_t, 26> b{};
    bb::EncodeStandingsEntry(e, b);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 12), "25Aces      ");
    EXPECT_EQ(b[12], 7);
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(b[17], 1);
    EXPECT_EQ(std::string(b.begin() + 20, b.end()), "AE0027");
    bb::StandingsEntry back;
    bb::DecodeStandingsEntry(b, back);
    EXPECT_EQ(back, e);
}

TEST_F(StandingsTest, TwoLeaguesWithDivisions) {
    Team("A", "E", "25Aces", 7, 3);
    Team("A", "C", "25Bays", 1, 7);
    Team("N", "E", "25Cats", 0, 0);
    Team("N", "W", "25Dogs", 10, 0);
    Team("A", "E", "25Eels", 8, 2);
    Team("N", "W", "25Foxes", 2, 1);
    // The teams were added in mixed order, so the rows below show the sorting. Each league has its
    // own half of the screen, from columns 1 and 32, with its first division at row 3 and its
    // second at row 12.
    bb::Standings(false);
    EXPECT_EQ(At(1, 35, 9), "Standings");
    // "N" sorts before "A"; divisions in descending letter order, teams by percentage.
    EXPECT_EQ(At(2, 1, 4), "N.L.");
    EXPECT_EQ(At(2, 32, 4), "A.L.");
    EXPECT_EQ(At(3, 1, 16), "West            ");
    EXPECT_EQ(At(4, 1, 24), "            Won Lost Pct");
    EXPECT_EQ(At(5, 1, 24), "25Dogs       10   0 1.00");
    EXPECT_EQ(At(6, 1, 24), "25Foxes       2   1 .667");
    EXPECT_EQ(At(12, 1, 16), "East            ");
    EXPECT_EQ(At(13, 1, 24), "25Cats        0   0 .000");
    EXPECT_EQ(At(3, 32, 4), "East");
    EXPECT_EQ(At(5, 32, 24), "25Eels        8   2 .800");
    EXPECT_EQ(At(6, 32, 24), "25Aces        7   3 .700");
    EXPECT_EQ(At(12, 32, 7), "Central");
    EXPECT_EQ(At(13, 32, 24), "25Bays        1   7 .125");
    EXPECT_EQ(bb::ScreenAttr(5, 1), bb::ColorSet.DimAttr);
    EXPECT_EQ(bb::ScreenAttr(3, 1), bb::ColorSet.NormalAttr);
    // The table itself is sorted, not just the screen: 25Dogs was added fourth and is now entry 1.
    // Its neighbour 25Foxes won 2 of 3, which is 0.6667 and is kept as "0667".
    EXPECT_EQ(bb::StandingsTable[1].Percentage.str(), "1000");
    EXPECT_EQ(bb::StandingsTable[2].Percentage.str(), "0667");
}

// The text kept is in thousandths, while the screen has four characters. 499 of 500 is "0998" and
// shows three decimals; 999 of 1000 is kept as "0999" but already shows as "1.00".
TEST_F(StandingsTest, PercentageShownAtTheEdgeOfAThousand) {
    struct Case {
        int won, lost;
        const char* text;  // the percentage text kept
        const char* shown;
    } cases[] = {{499, 1, "0998", ".998"}, {999, 1, "0999", "1.00"}, {1, 0, "1000", "1.00"}, {5, 3, "0625", ".625"}};
    for (const Case& c : cases) {
        // An empty table puts the team at entry 1 again, with no team of the last round above it.
        bb::StandingsTable.StandingsCount = 0;
        Team("A", "E", "25Aces", c.won, c.lost);
        bb::Standings(false);
        EXPECT_EQ(bb::StandingsTable[1].Percentage.str(), c.text) << c.won << "-" << c.lost;
        EXPECT_EQ(At(5, 21, 4), c.shown) << c.won << "-" << c.lost;
    }
}

// Mode "T" has wider columns than the league screen, 29 characters where that has 24.
TEST_F(StandingsTest, TwoTeamRunColumns) {
    bb::ScreenLayout.ModeLetter = "T";
    Team("A", "E", "25Aces", 3, 1);
    Team("A", "E", "25Bays", 1, 3);
    bb::Standings(false);
    EXPECT_EQ(At(2, 1, 4), "A.L.");
    EXPECT_EQ(At(4, 1, 29), "              Won   Lost  Pct");
    EXPECT_EQ(At(5, 1, 29), "25Aces          3      1 .750");
    EXPECT_EQ(At(6, 1, 29), "25Bays          1      3 .250");
}

TEST_F(StandingsTest, ThreeDivisionsUseTheWideLayout) {
    for (const char* d : {"E", "C", "W"}) Team("N", d, (std::string("25N") + d).c_str(), 1, 1);
    Team("N", "S", "25NS", 1, 1);  // a fourth division: not laid out
    Team("A", "E", "25AE", 2, 0);
    // Divisions run in descending letters, W, S, E, C, whatever order they were added in. They
    // start at columns 1, 28 and 55, 27 apart, so S, though added last, takes the second place and
    // C is the one left out.
    bb::Standings(false);
    EXPECT_EQ(At(2, 1, 4), "N.L.");
    EXPECT_EQ(At(3, 1, 4), "West");
    EXPECT_EQ(At(3, 28, 5), "South");
    EXPECT_EQ(At(3, 55, 4), "East");
    EXPECT_EQ(At(5, 28, 4), "25NS");
    // The fourth division (C) would start at column 82: not drawn.
    EXPECT_EQ(plat::Con().RowBytes(5).find("25NC"), std::string::npos);
    EXPECT_EQ(At(12, 1, 4), "A.L.");
    EXPECT_EQ(At(13, 1, 24), "25AE          2   0 1.00");
}

TEST_F(StandingsTest, HiLitesComeOnlyWithNewHighlights) {
    Team("A", "E", "25Aces", 1, 0);
    Team("A", "E", "25Bays", 0, 1);
    auto& h = bb::Highlights;
    // The box comes up when HighlightCount is above the number already shown. The first call shows
    // highlight 1, the second has nothing new, and the third has highlight 2.
    h.HighlightCount = 1;
    h[1].GameNumber = 1;
    h[1].Text = "Al Adams, 5 hits" + std::string(24, ' ');
    bb::Standings(false);
    // The lowest standings row is 6: the box runs from row 8 to 24.
    EXPECT_NE(plat::Con().RowBytes(8).find("Hi-Lites"), std::string::npos);
    EXPECT_EQ(At(9, 4, 22), "1     Al Adams, 5 hits");
    // Wipes the first box, which would otherwise still be on the console and be found by the next
    // check.
    plat::Con().Clear(7);
    bb::Standings(false);
    EXPECT_EQ(plat::Con().RowBytes(8).find("Hi-Lites"), std::string::npos) << "no new highlight";
    h.HighlightCount = 2;
    h[2].GameNumber = 2;
    h[2].Text = "Kit Kemp, 14 K's" + std::string(24, ' ');
    // The key is queued before the call, because an interactive Standings reads keys before it
    // returns.
    backend->PushKeys("\x1b");
    bb::Standings(true);
    EXPECT_NE(plat::Con().RowBytes(24).find("ESC PgUp/PgDown"), std::string::npos);
    EXPECT_EQ(backend->Pending(), 0u) << "the interactive list read the key";
}

TEST_F(StandingsTest, AResetRunShowsItsFirstHighlight) {
    // One shown and one present would count as nothing new, so the box appears only if
    // ClearStandings has set the number shown back. With a single team the lowest row is 5 and the
    // box starts at 7.
    bb::StandingsTable.HighlightsShown = 1;  // left by an earlier run
    bb::ClearStandings();
    Team("A", "E", "25Aces", 1, 0);
    bb::Highlights.HighlightCount = 1;
    bb::Highlights[1].Text = std::string(40, 'x');
    bb::Standings(false);
    EXPECT_NE(plat::Con().RowBytes(7).find("Hi-Lites"), std::string::npos);
}

TEST_F(StandingsTest, InteractiveWaitsForAKey) {
    backend->PushKeys("x");
    // The key must be taken even with an empty table, so a caller gets the same pause in both
    // cases.
    bb::Standings(true);  // no entries: only the wait
    EXPECT_EQ(backend->Pending(), 0u);
    Team("A", "E", "25Aces", 1, 0);
    backend->PushKeys("x");
    bb::Standings(true);
    EXPECT_EQ(backend->Pending(), 0u);
}

}  // namespace
