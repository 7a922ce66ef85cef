/*
 * Writes edited copies of a fixture team file to a folder, loads them for side 1 (visitors) or
 * side 2 (home) and checks what arrives in the shared tables. A typical test copies the fixture
 * lines, overwrites some columns or inserts rows, and then compares TeamInfo, Roster, PlayerTables
 * or LeagueAverages with the expected values. Those tables are global and outlive a load, so the
 * order of loads within a test matters: some tests rely on what an earlier load left behind,
 * others clear a field first. The last test feeds damaged bytes to the loader and checks limits in
 * place of exact values.
 */
#include "engine/team_file.h"

#include <gtest/gtest.h>

#include "engine/team_fixture.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

using namespace bb;
using teamtest::FixtureLines;
using teamtest::LineStarting;
using teamtest::PlayerLine;
using teamtest::Put;

namespace {

class TeamFileTest : public teamtest::TeamFolderTest {
protected:
    // Read anew for each test. Tests edit a copy and leave this one alone, because the two finders
    // below search it.
    std::vector<std::string> base = FixtureLines("BASE.DAT");
    // An index into `base`. It fits an edited copy as long as no row above the header was added or
    // removed there.
    size_t HeaderLine() { return LineStarting(base, "*a"); }
    size_t KeywordLine() { return LineStarting(base, "*WL="); }
};

TEST_F(TeamFileTest, LoadsTheFixtureTeam) {
    // Loaded as the home side, since the park effects of the game are taken from side 2 alone.
    const TeamLoadResult r = LoadLines(base, 2);
    ASSERT_TRUE(r.Loaded) << r.Message;
    EXPECT_EQ(r.Message, "");
    EXPECT_FALSE(TeamInfo.TeamLoadFailed);
    const TeamInfoRecord& t = TeamInfo;
    EXPECT_EQ(t.TeamLeague[2], "A");  // upper-cased
    EXPECT_EQ(t.TeamDivision[2], "E");
    EXPECT_EQ(t.TeamCentury[2], "19");
    EXPECT_EQ(t.TeamYear[2], "1954");
    // The name keeps its full width of 12 characters, trailing blanks included.
    EXPECT_EQ(t.TeamName[2], "54Tigers    ");
    EXPECT_TRUE(t.TeamErrorColumn[2]);
    EXPECT_EQ(t.TeamStealColumns[2], -1);
    // Slots 1 to 9 are the line-up, 10 to 19 the pitchers and 20 to 24 the bench. Many slot
    // numbers in the tests below rest on this layout.
    EXPECT_EQ(t.LastPitcherSlot[2], 19);
    EXPECT_EQ(t.TeamPlayerCount[2], 24);  // nothing after "##" is read
    EXPECT_EQ(t.TeamWL[2], "92-62");
    EXPECT_EQ(t.TeamDHRule[2], 1);
    EXPECT_TRUE(t.TeamFemale[2]);
    EXPECT_EQ(t.TeamColor[2], ColorAttr(0, 15));
    EXPECT_FLOAT_EQ(LeagueAverages.ParkEffectA[2], 1.08f);
    EXPECT_FLOAT_EQ(LeagueAverages.ParkEffectB[2], 0.96f);
    EXPECT_FLOAT_EQ(LeagueAverages.HomeParkEffectA, 1.08f);
    EXPECT_FLOAT_EQ(LeagueAverages.HomeParkEffectB, 0.96f);

    const RosterRecord& ro = Roster;
    const PlayerTablesRecord& p = PlayerTables;
    EXPECT_EQ(ro.PlayerName(1, 2), "Ashby, Carl");
    EXPECT_EQ(p.NameByPlayerNo(1, 2), "Ashby, Carl");
    EXPECT_EQ(ro.PlayerName(9, 2), "Pitcher");  // no first name: the field right-trimmed
    for (int s = 1; s <= 24; ++s) EXPECT_EQ(ro.SlotPlayerNo(s, 2), s);
    EXPECT_EQ(ro.LineupPosition(1, 2), 8);
    EXPECT_EQ(ro.BatsThrows(3, 2), 'S');
    EXPECT_EQ(ro.SeasonAtBats(1, 2), 500);
    EXPECT_EQ(ro.SeasonCaughtStealing(1, 2), 8);
    EXPECT_EQ(ro.SeasonAtBats(9, 2), 1);  // 0 at-bats become 1
    EXPECT_EQ(ro.SeasonAtBats(23, 2), 1);

    // Pitchers: the hand letters as written, the own batting line only where given.
    EXPECT_EQ(ro.BatsThrows(11, 2), 'l');
    EXPECT_EQ(ro.BatsThrows(12, 2), 'r');
    EXPECT_EQ(p.HandByPlayerNo(11, 2), 'l');
    // A pitcher's row reuses the hitters' fields: the earned run average stands in the RBI field,
    // so 3.25 is stored as 325, and saves stand in the caught-stealing field.
    EXPECT_EQ(ro.SeasonRBI(10, 2), 325);  // ERA x 100
    EXPECT_EQ(ro.GamesAtPosition(10, 2)[1], 34);
    EXPECT_EQ(ro.PlayerCode81(10, 2), 'C');
    EXPECT_EQ(p.PitcherBatAB(10, 2), 80);
    EXPECT_EQ(p.PitcherBatHits(10, 2), 14);
    EXPECT_EQ(p.PitcherBatHomeRuns(10, 2), 1);
    EXPECT_EQ(p.PitcherBatWalks(10, 2), 4);
    EXPECT_EQ(p.PitcherBatStrikeouts(10, 2), 30);
    EXPECT_EQ(p.PitcherBatAB(11, 2), 0);
    EXPECT_EQ(ro.Speed(10, 2), 0);

    // Bench: a "1" plays right field; the pitching entry leaves the position list.
    EXPECT_EQ(ro.LineupPosition(21, 2), 9);
    EXPECT_EQ(p.RatedPosition(21, 2), 9);
    // Positions and games are parallel lists. When the pitching entry goes, its games go too, the
    // rest close up and zeros fill the end; otherwise 20 games could be matched with the wrong
    // position.
    const PositionEntries& list = ro.PositionList(22, 2);
    const PositionEntries& games = ro.GamesAtPosition(22, 2);
    EXPECT_EQ((std::vector<int>{list[1], list[2], list[3], list[4]}), (std::vector<int>{6, 4, 0, 0}));
    EXPECT_EQ((std::vector<int>{games[1], games[2], games[3], games[4]}), (std::vector<int>{20, 10, 0, 0}));
    EXPECT_EQ(ro.PositionList(24, 2)[2], 10);  // "D"

    // Derived values.
    EXPECT_TRUE(t.TeamPitcherHRData[2]);
    EXPECT_TRUE(t.TeamRestRules[2]);
    EXPECT_TRUE(t.TeamHasClosers[2]);
    EXPECT_FLOAT_EQ(t.StaffGamesPerStart[2], 387.0f / 123.0f);
    EXPECT_EQ(ro.Speed(1, 2), 6);
    EXPECT_GE(t.TeamMeanSpeed[2], 1.0f);
    // The part of the name before the comma is what counts: slots 1 and 24 share it and differ in
    // the first name.
    EXPECT_TRUE(p.SharedLastName(1, 2));   // Ashby, Carl
    EXPECT_TRUE(p.SharedLastName(24, 2));  // Ashby, Dan
    EXPECT_FALSE(p.SharedLastName(2, 2));
    EXPECT_FALSE(t.PitcherAlsoBatter[2]);
}

TEST_F(TeamFileTest, FileNamesAndMissingFiles) {
    Write("BASE.DAT", base);
    EXPECT_TRUE(Load("BASE", 1).Loaded);
    EXPECT_EQ(TeamInfo.TeamFile[1], "BASE.DAT");  // the stored name keeps the extension
    EXPECT_TRUE(Load("base.dat", 1).Loaded);      // any letter case
    EXPECT_EQ(TeamInfo.TeamFile[1], "base.dat");

    // Set by hand to show that a file that is not found clears the pitcher slot. A file that is
    // found but refused leaves it alone, as RefusedFiles checks.
    TeamInfo.LastPitcherSlot[1] = 19;
    const TeamLoadResult r = Load("NOPE", 1, 1);
    EXPECT_FALSE(r.Loaded);
    EXPECT_TRUE(TeamInfo.TeamLoadFailed);
    EXPECT_EQ(r.Message, "Team Data-File: " + ConfigSettings.DataPath + "NOPE.DAT not found!|Hit any key to Abort.");
    EXPECT_EQ(TeamInfo.LastPitcherSlot[1], 0);
    EXPECT_EQ(console->beeps(), 1);
    // A name with a "." anywhere is used as given.
    EXPECT_FALSE(Load("BA.SE", 1, 1).Loaded);
    EXPECT_EQ(TeamInfo.TeamFile[1], "BA.SE");

    // Every load starts from a clean failure flag.
    EXPECT_TRUE(Load("BASE", 1).Loaded);
    EXPECT_FALSE(TeamInfo.TeamLoadFailed);
}

TEST_F(TeamFileTest, LineEndingsAndControlCharacters) {
    // A lone line feed and a lone carriage return must each end a line, or the file would be read
    // as one long row.
    for (const std::string eol : {"\n", "\r"}) {
        Write("TEAM.DAT", base, eol);
        ASSERT_TRUE(Load("TEAM.DAT", 1).Loaded) << "line ends " << int(eol[0]);
        EXPECT_EQ(TeamInfo.LastPitcherSlot[1], 19);
        EXPECT_EQ(TeamInfo.TeamPlayerCount[1], 24);
    }
    std::vector<std::string> lines = base;
    std::string& ashby = lines[PlayerLine(lines, "Ashby, Carl")];
    // Index 13 is column 14. Each control character becomes one blank, so the columns behind it
    // keep their places: with indexes 10 and 13 replaced, the name reads "A hb , Carl". A tab is
    // not expanded.
    ashby[13] = '\t';  // inside the name
    ashby[10] = '\x07';
    lines.push_back("\x1a");  // a DOS end-of-file mark after the last line
    ASSERT_TRUE(LoadLines(lines).Loaded);
    const std::string& name = Roster.PlayerName(1, 1);
    for (char c : name) EXPECT_GE(static_cast<unsigned char>(c), 32) << "control character in " << name;
    EXPECT_EQ(name, "A hb , Carl");
}

// Steal marks give -1 for SB with CS, 1 for SB alone and 0 without SB, even if CS is there. Letter
// case and the place within the three columns do not matter, but "S B" is not recognised. The ER
// mark is judged separately, and "E " does not count.
TEST_F(TeamFileTest, HeaderMarks) {
    struct Case {
        std::string er, sb, cs;
        bool errors;
        int32_t steals;
    } cases[] = {{"ER", "SB ", "CS ", true, -1},
                 {"er", " SB", " CS", true, -1},
                 {"  ", "SB ", "   ", false, 1},
                 {"E ", "   ", "CS ", false, 0},
                 {"ER", "S B", "CS ", true, 0}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = base;
        std::string& h = lines[HeaderLine()];
        // Cuts or pads the header to 61 characters, so that the marks land in columns 62-63, 65-67
        // and 68-70 whatever stood there.
        h.resize(61, ' ');
        h += c.er + " " + c.sb + c.cs;
        ASSERT_TRUE(LoadLines(lines).Loaded);
        EXPECT_EQ(TeamInfo.TeamErrorColumn[1], c.errors) << h;
        EXPECT_EQ(TeamInfo.TeamStealColumns[1], c.steals) << h;
    }
}

TEST_F(TeamFileTest, SpeedsFromTheStealColumnsOrTheFile) {
    // "SB" without "CS", no caught stealing in the line-up: an estimated count.
    std::vector<std::string> lines = base;
    Put(lines[HeaderLine()], 65, "SB    ");
    // The nine line-up rows follow the header directly. All of them lose their caught-stealing
    // figure, because a single one would make the blank of the first player count as a real 0.
    for (int row = 0; row < 9; ++row) Put(lines[HeaderLine() + 1 + static_cast<size_t>(row)], 68, "   ");
    Put(lines[PlayerLine(lines, "Ashby, Carl")], 65, " 40");
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_EQ(Roster.Speed(1, 1), 7);  // with his own 0 it would be 8

    // No steal columns: the speed stands in columns 66-67, at least 1, and the
    // steal columns count for nothing.
    lines = base;
    Put(lines[HeaderLine()], 65, "      ");
    Put(lines[PlayerLine(lines, "Ashby, Carl")], 65, " 12");
    Put(lines[PlayerLine(lines, "Baker, Tom")], 65, "  0");
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_EQ(Roster.Speed(1, 1), 12);
    EXPECT_EQ(Roster.Speed(2, 1), 1);
    // Columns 66-67 now hold a speed, so a 12 there must not turn up as 12 steals as well.
    EXPECT_EQ(Roster.SeasonSteals(1, 1), 0);
    EXPECT_EQ(Roster.SeasonCaughtStealing(1, 1), 0);
    EXPECT_EQ(Roster.SeasonCaughtStealing(14, 1), 20);  // a pitcher's saves stay

    // The team's mean speed is that of its non-pitchers: every other one at 4,
    // with 12 and 1 (from 0) above: (12 + 1 + 4 (n - 2)) / n.
    int32_t hitters = 0;
    // Uses the roster of the load just made to find the hitters' rows, so it has to run between
    // the two loads. Slots with position 1 or none are passed over, as they are in the mean.
    for (int32_t slot = 1; slot <= TeamInfo.TeamPlayerCount[1]; ++slot) {
        if (Roster.LineupPosition(slot, 1) <= 1) continue;
        ++hitters;
        const std::string name = RTrim(Roster.PlayerName(slot, 1));
        if (name != "Ashby, Carl" && name != "Baker, Tom") Put(lines[PlayerLine(lines, name)], 65, "  4");
    }
    // With more than two hitters, at least one has the speed of 4, so the formula is tested beyond
    // the two special rows.
    ASSERT_GT(hitters, 2);
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_FLOAT_EQ(TeamInfo.TeamMeanSpeed[1], (13.0f + 4.0f * static_cast<float>(hitters - 2)) / hitters);
}

TEST_F(TeamFileTest, SeparatorNeedsTenPlayersBeforeIt) {
    std::vector<std::string> lines = base;
    // Puts a "*" after the ninth player. Were it taken for the end of the pitchers, the staff
    // would be empty; it is passed over, and slots 10 to 19 stay pitchers.
    lines.insert(lines.begin() + static_cast<long>(PlayerLine(lines, "Pitcher") + 1), "*");
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_EQ(TeamInfo.LastPitcherSlot[1], 19);
    EXPECT_EQ(PlayerTables.PitcherBatAB(10, 1), 80);  // row 10 is still a pitcher
    EXPECT_EQ(Roster.LineupPosition(10, 1), 1);
}

TEST_F(TeamFileTest, ParkEffectItems) {
    struct Case {
        std::string item;
        float a, b;
    } cases[] = {{"PE=110/95", 1.08f, 0.96f}, {"PE=900", 5.0f, 5.0f}, {"PE=0", 0.2f, 0.2f}, {"pe=100", 1.0f, 1.0f}};
    for (const Case& c : cases) {
        std::vector<std::string> lines = base;
        lines[KeywordLine()] = "*WL=1-2, " + c.item;
        // Starts from zeros, so that the zero checked below shows that a visitor's load did not
        // touch the game's park effect.
        LeagueAverages = LeagueAveragesRecord{};
        ASSERT_TRUE(LoadLines(lines, 1).Loaded);
        EXPECT_NEAR(LeagueAverages.ParkEffectA[1], c.a, 1e-6) << c.item;
        EXPECT_NEAR(LeagueAverages.ParkEffectB[1], c.b, 1e-6) << c.item;
        EXPECT_EQ(LeagueAverages.HomeParkEffectA, 0.0f);  // only the home team's park is the game's
    }
}

TEST_F(TeamFileTest, TeamColours) {
    std::vector<std::string> lines = base;
    // The visitors have to be loaded first: the clash appears when the home side arrives with the
    // same colour, and that load changes the visitors' entry.
    ASSERT_TRUE(LoadLines(lines, 1).Loaded);
    ASSERT_TRUE(LoadLines(lines, 2).Loaded);
    EXPECT_EQ(TeamInfo.TeamColor[2], ColorAttr(0, 15));
    EXPECT_EQ(TeamInfo.TeamColor[1], ColorAttr(0, 7));  // the visitor gives way

    lines[LineStarting(lines, "*COL=")] = "*COL=bright red";
    ASSERT_TRUE(LoadLines(lines, 1).Loaded);
    EXPECT_EQ(TeamInfo.TeamColor[1], ColorAttr(15, 12));
    // The unknown colour does not stop the rest of the line from being read, so DH=Y still takes
    // effect.
    lines[LineStarting(lines, "*COL=")] = "*COL=PINK, DH=Y";
    ASSERT_TRUE(LoadLines(lines, 1).Loaded);
    EXPECT_EQ(TeamInfo.TeamColor[1], 0);  // reset by the load; an unknown name sets nothing
    EXPECT_EQ(TeamInfo.TeamDHRule[1], -1);
    // The mark for this stood on the line just replaced; the load clears what the earlier one had
    // set.
    EXPECT_FALSE(TeamInfo.TeamFemale[1]);
}

TEST_F(TeamFileTest, PictureNamesAreOnlyLookedFor) {
    WriteBytes("PARK.JPG", "x");
    std::filesystem::create_directories(dir / "logos");
    WriteBytes("logos/TIGER.BMP", "x");
    std::vector<std::string> lines = base;
    const std::string park = ConfigSettings.DataPath + "park.jpg";
    // The photograph is given with a full path in another letter case than the file on disk. The
    // logo's own folder is dropped and the bare file name looked for in LogoDir.
    lines[KeywordLine()] = "*PH=\"" + park + "\", LOGO=C:\\ART\\TIGER.BMP";
    ConfigSettings.LogoDir = dir.string() + "/logos";

    ASSERT_TRUE(LoadLines(lines, 1).Loaded);
    EXPECT_EQ(ScreenLayout.PhotoFile, "");  // the visitor's photograph is not used
    EXPECT_EQ(TeamInfo.TeamLogo[1], ConfigSettings.LogoDir + "\\TIGER.BMP");
    ASSERT_TRUE(LoadLines(lines, 2).Loaded);
    EXPECT_EQ(ScreenLayout.PhotoFile, UCase(park));

    // Names containing shell syntax are treated as plain file names. Nothing of that name exists,
    // so both fields stay empty, and no file X may appear.
    lines[KeywordLine()] = "*PH=NOPE.JPG;TOUCH X, LOGO=$(NOPE).BMP";
    // The load before filled both fields, and a picture that is not found sets nothing, so the old
    // names would hide the result.
    ScreenLayout.PhotoFile.clear();
    TeamInfo.TeamLogo[2].clear();
    ASSERT_TRUE(LoadLines(lines, 2).Loaded);
    EXPECT_EQ(ScreenLayout.PhotoFile, "");
    EXPECT_EQ(TeamInfo.TeamLogo[2], "");
    EXPECT_FALSE(std::filesystem::exists("X"));
}

// A message does not mean failure: here the text is filled while Loaded stays true. Callers have
// to test Loaded.
TEST_F(TeamFileTest, LineupWithoutPitcherOrDHIsReportedButLoads) {
    std::vector<std::string> lines = base;
    Put(lines[PlayerLine(lines, "Pitcher")], 7, " 7");
    const TeamLoadResult r = LoadLines(lines, 1, 1);
    EXPECT_TRUE(r.Loaded);
    EXPECT_FALSE(TeamInfo.TeamLoadFailed);
    EXPECT_NE(r.Message.find("No pitcher or DH in Lineup"), std::string::npos) << r.Message;
}

TEST_F(TeamFileTest, PitcherListedAsHitter) {
    std::vector<std::string> lines = base;
    // The name field is 18 wide, columns 10-27. The blanks at the end wipe out the rest of the
    // longer name before it; the figures from column 28 on stay.
    Put(lines[PlayerLine(lines, "Vance, Guy")], 10, "Reed, Lou         ");
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_TRUE(TeamInfo.PitcherAlsoBatter[1]);
}

// Files that cannot make a playable team are refused with the file and the
// line named, and leave the tables as they were.
TEST_F(TeamFileTest, RefusedFiles) {
    // Five bench rows stand between the "*" and the keyword line, which makes the distance 6. The
    // assertion below stops the test if the fixture changes shape.
    const size_t separator = LineStarting(base, "*WL=") - 6;  // the "*" after the pitchers
    ASSERT_EQ(base[separator], "*");
    const std::string pitcher = base[PlayerLine(base, "Reed, Lou")];
    struct Case {
        std::string what;
        std::vector<std::string> lines;
        std::string message;
    };
    std::vector<Case> cases;
    {
        auto l = base;
        l[PlayerLine(l, "Cole, Ray")] = "      ";
        cases.push_back({"blank line", l, "Line 5: the line holds only blanks."});
    }
    {
        auto l = base;
        l.insert(l.begin() + static_cast<long>(separator), 17, pitcher);  // 26 pitchers are fine, 27 are not
        cases.push_back({"27 pitchers", l, "Line 38: more than 26 pitchers"});
    }
    {
        auto l = base;
        l.erase(l.begin() + static_cast<long>(separator));  // and the keyword lines, which would end the pitchers
        l.erase(l.begin() + static_cast<long>(LineStarting(l, "*WL=")),
                l.begin() + static_cast<long>(LineStarting(l, "##")));
        cases.push_back({"no separator", l, "Line 27: the team ends without the '*' line after the pitchers."});
    }
    {
        // Eight lines are the two before the first player plus six players.
        std::vector<std::string> l(base.begin(), base.begin() + 8);
        cases.push_back({"six players", l, "Line 8: the team ends after 6 players; it needs at least 10."});
    }
    {
        auto l = base;
        Put(l[PlayerLine(l, "Cole, Ray")], 7, "70");  // names no fielder
        cases.push_back({"position 70", l, "Line 5: the position code 70 in columns 7-8 is not one of 1 to 10."});
        auto blank = base;
        Put(blank[PlayerLine(blank, "Cole, Ray")], 7, "  ");
        cases.push_back({"no position", blank, "Line 5: columns 7-8 hold no position code (1 to 10)."});
    }
    {
        // A one-man staff of this line would leave no room for an out.
        auto l = base;
        std::string& reed = l[PlayerLine(l, "Reed, Lou")];
        // Figures are three wide and start every four columns from 28: at-bats, hits at 32,
        // doubles, triples, home runs at 44, walks at 48. This sets one home run with no hits.
        Put(reed, 28, "  0   0   0   0   1   0");
        cases.push_back(
            {"home run without hits", l, "Line 21: the doubles, triples and home runs (1) exceed the hits (0)."});
        auto hits = base;
        Put(hits[PlayerLine(hits, "Cole, Ray")], 32, "490");
        cases.push_back({"hits above at-bats", hits, "Line 5: the hits (490) exceed the at-bats (480)."});
        auto negative = base;
        Put(negative[PlayerLine(negative, "Stone, Max")], 48, "-12");
        cases.push_back({"negative walks", negative, "Line 23: the walks are below 0."});
    }
    for (const Case& c : cases) {
        // A good load first, so that the tables hold known values; the checks after the refused
        // load can then tell an untouched table from an emptied one.
        ASSERT_TRUE(LoadLines(base, 1).Loaded);
        const std::string before = Roster.PlayerName(5, 1);
        const TeamLoadResult r = LoadLines(c.lines, 1, 1);
        EXPECT_FALSE(r.Loaded) << c.what;
        EXPECT_TRUE(TeamInfo.TeamLoadFailed) << c.what;
        EXPECT_NE(r.Message.find(ConfigSettings.DataPath + "TEAM.DAT"), std::string::npos) << r.Message;
        EXPECT_NE(r.Message.find(c.message), std::string::npos) << c.what << ": " << r.Message;
        EXPECT_EQ(TeamInfo.LastPitcherSlot[1], 19) << c.what;
        EXPECT_EQ(Roster.PlayerName(5, 1), before) << c.what;
    }
    {
        auto l = base;
        // Sixteen copies bring the staff to exactly 26, in slots 10 to 35, the largest that is
        // accepted.
        l.insert(l.begin() + static_cast<long>(separator), 16, pitcher);
        EXPECT_TRUE(LoadLines(l).Loaded);
        EXPECT_EQ(TeamInfo.LastPitcherSlot[1], 35);
        EXPECT_EQ(PlayerTables.PitcherBatAB(35, 1), 0);
    }
}

TEST_F(TeamFileTest, RowsAfterTheFiftyFirstAreIgnored) {
    std::vector<std::string> lines = base;
    const std::string bench = lines[PlayerLine(lines, "Stone, Max")];
    // The copies take slots 20 to 49 and push the original row to 50 and the next one to 51. That
    // makes 54 rows in the file, of which the last three are dropped.
    lines.insert(lines.begin() + static_cast<long>(PlayerLine(lines, "Stone, Max")), 30, bench);
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_EQ(TeamInfo.TeamPlayerCount[1], 51);
    EXPECT_EQ(Roster.PlayerName(50, 1), "Stone, Max");
    EXPECT_EQ(Roster.PlayerName(51, 1), "Todd, Vic");  // the rows after it are skipped
}

TEST_F(TeamFileTest, LeagueOfTheHeader) {
    LeagueAverageLinesRecord& t = LeagueAverageLines;
    // Two rows share the year, so the league letter of the header has to pick the second. Its
    // share of singles is 0.15 / (0.15 + 0.05) = 0.75, the other hit rates being left unset.
    t.LeagueAverageCount = 2;
    t.LeagueAverageTable[1].Key = "1954";
    t.LeagueAverageTable[1].League = "N";
    t.LeagueAverageTable[1].WalkRate = 0.09f;
    t.LeagueAverageTable[2].Key = "1954";
    t.LeagueAverageTable[2].League = "A";
    t.LeagueAverageTable[2].WalkRate = 0.07f;
    t.LeagueAverageTable[2].SingleRate = 0.15f;
    t.LeagueAverageTable[2].HomeRunRate = 0.05f;
    t.LeagueAverageTable[2].TeamsInLeague = 8;
    t.LeagueAverageTable[2].Innings = 11000;
    ASSERT_TRUE(LoadLines(base).Loaded);
    EXPECT_FLOAT_EQ(LeagueAverages.LeagueWalkRate[1], 0.07f);
    EXPECT_EQ(LeagueAverages.LeagueTeamCount[1], 8);
    EXPECT_EQ(LeagueAverages.LeagueInnings[1], 11000);
    EXPECT_FLOAT_EQ(LeagueAverages.LeagueSingleShare[1], 0.75f);

    // Without a header the team plays in the default league.
    std::vector<std::string> lines = base;
    // The table still holds both 1954 rows, yet without year and league from a header neither is
    // used and the defaults apply.
    lines.erase(lines.begin() + static_cast<long>(HeaderLine()));
    ASSERT_TRUE(LoadLines(lines).Loaded);
    EXPECT_FLOAT_EQ(LeagueAverages.LeagueWalkRate[1], 0.0815f);
    EXPECT_EQ(LeagueAverages.LeagueInnings[1], 23107);
}

// Damaged copies of the fixture (cut short, bytes changed, garbage) load or
// are refused with a message; they never crash or write outside the tables.
TEST_F(TeamFileTest, DamagedFilesNeverCrash) {
    std::string text;
    for (const auto& l : base) text += l + "\r\n";
    // A fixed seed repeats the same 600 files on each run, so the round number in a failure is
    // enough to reproduce it.
    uint64_t state = 20240611;
    auto next = [&state](uint64_t n) {
        // Wraps modulo 2^64. The low bits of such a generator repeat after short periods, so the
        // upper 31 are used. The argument must be at least 1, since it is a divisor.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return (state >> 33) % n;
    };
    int loaded = 0, refused = 0;
    for (int round = 0; round < 600; ++round) {
        std::string bytes = text;
        switch (round % 4) {
            // Cuts to between 0 and size - 1 bytes, so at least one byte is lost and the file may
            // be empty.
            case 0: bytes.resize(next(bytes.size())); break;
            case 1:
                for (int k = 0, n = 1 + static_cast<int>(next(20)); k < n; ++k)
                    bytes[next(bytes.size())] = static_cast<char>(next(256));
                break;
            case 2:
                for (int k = 0, n = 1 + static_cast<int>(next(8)); k < n; ++k) {
                    // Characters that carry meaning in the format or end a line, plus a zero byte.
                    // Inserting them shifts the columns behind, which overwriting in the case
                    // above does not do.
                    const char pick[] = {'\r', '\n', '*', ';', '#', '\t', '"', ',', '\0'};
                    bytes.insert(bytes.begin() + static_cast<long>(next(bytes.size())), pick[next(sizeof pick)]);
                }
                break;
            default:
                bytes.assign(next(3000), ' ');
                for (char& c : bytes) c = static_cast<char>(next(256));
                break;
        }
        WriteBytes("FUZZ.DAT", bytes);
        TeamInfo.TeamFile[1] = "FUZZ.DAT";
        // Emptied each round so that the limit on message boxes applies to a single load.
        console->boxes.clear();
        TeamLoadResult r;
        ASSERT_NO_THROW(r = LoadTeam(1)) << "round " << round;
        EXPECT_LE(console->boxes.size(), 2u);
        if (r.Loaded) {
            ++loaded;
            // Whatever the damage, a file that loads must keep these limits, because the slot
            // numbers index the fixed tables. Ten is the least: nine in the line-up and one
            // pitcher.
            EXPECT_GE(TeamInfo.LastPitcherSlot[1], 10);
            EXPECT_LE(TeamInfo.LastPitcherSlot[1], MaxPitcherSlot);
            EXPECT_LE(TeamInfo.TeamPlayerCount[1], RosterSlots);
            EXPECT_GE(TeamInfo.TeamMeanSpeed[1], 1.0f);
        } else {
            ++refused;
            EXPECT_TRUE(TeamInfo.TeamLoadFailed);
            EXPECT_FALSE(r.Message.empty());
        }
    }
    // Both outcomes have to occur. If nothing loaded or nothing was refused, one half of the
    // checks above would never have run.
    EXPECT_GT(loaded, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
