// Opening and loading the statistics files, record insertion, and the game
// results file.
#include "records/stat_files.h"

#include <gtest/gtest.h>

#include "records/save_stats.h"
#include "stats_fixture.h"

namespace {

using namespace bb;
using stattest::Bytes;
using stattest::Header;
using stattest::Player;
using stattest::Sentinel;

// The fixture has the same name as the program's StatFiles record and hides it inside the tests,
// so the record is written bb::StatFiles throughout.
class StatFiles : public stattest::StatFolderTest {};

// A part of the message for files of an unusable format. The tests for damaged files also check
// that it is absent, as those must be told apart from old ones.
const std::string kOldVersion = "generated from a very old version of KVR and cannot be used";

TEST_F(StatFiles, NewBaseNameGivesHeaderAndSentinelAndTheFirstSaveKeepsKeyOrder) {
    // Opening a new name creates an empty .STS at once, but the other three files exist only in
    // memory until the first save.
    ASSERT_TRUE(Open());
    EXPECT_TRUE(bb::StatFiles.GameResultsOpen);
    EXPECT_EQ(bb::StatFiles.GameResultsNext, 1);
    EXPECT_TRUE(std::filesystem::exists(File(".STS")));
    EXPECT_EQ(std::filesystem::file_size(File(".STS")), 0u);
    for (const char* ext : {".STB", ".STP", ".STF"}) EXPECT_FALSE(std::filesystem::exists(File(ext))) << ext;
    // The header is record 0 and is not counted. A new table therefore counts 1, its sentinel,
    // which stays last as players are put in before it.
    EXPECT_EQ(BattingStatTable.RecordCount(), 1);
    EXPECT_EQ(BattingStatTable.Capacity(), 1020);
    EXPECT_EQ(PitchingStatTable.Capacity(), 540);
    EXPECT_EQ(FieldingStatTable.Capacity(), 1020);
    EXPECT_EQ(BattingStatTable[1], Sentinel<BatterStatRecord>());

    // Two players, the later key first.
    EXPECT_EQ(FindOrInsertBatterStat(StatRecordKey(1, "Cole, Jim"), 'S'), 1);
    // "Baker, Tom" sorts before "Cole, Jim", so it takes position 1 and moves Cole to 2. A
    // position is good only until the next insertion. BattingSide turns 'r' into the 'L' expected
    // in the saved record.
    EXPECT_EQ(FindOrInsertBatterStat(StatRecordKey(1, "Baker, Tom"), BattingSide('r')), 1);
    EXPECT_EQ(FindOrInsertBatterStat(StatRecordKey(1, "Cole, Jim"), 'S'), 2);  // found, not inserted again
    BattingStatTable[2].Hits = 3;
    ScheduleRun.GamesPlayed = 1;
    ASSERT_TRUE(SaveStatFiles());

    // The header counts the records after it: two players and the sentinel make 3. In the batting
    // file it also takes the number of games played.
    BatterStatRecord header = Header<BatterStatRecord>(3);
    header.Games = 1;
    auto cole = Player<BatterStatRecord>("A", "25Aces", "Cole, Jim", 'S');
    cole.Hits = 3;
    const std::string want = Bytes(header) + Bytes(Player<BatterStatRecord>("A", "25Aces", "Baker, Tom", 'L')) +
                             Bytes(cole) + Bytes(Sentinel<BatterStatRecord>());
    EXPECT_EQ(FileBytes(".STB"), want);
    EXPECT_EQ(FileBytes(".STB").substr(0, 30), std::string(30, '\0'));
    // A table without players is still written, as a header that counts 1 and the sentinel.
    EXPECT_EQ(FileBytes(".STP"), Bytes(Header<PitcherStatRecord>(1)) + Bytes(Sentinel<PitcherStatRecord>()));
    EXPECT_EQ(FileBytes(".STF").size(), 2 * FielderStatRecord::kBytes);
}

TEST_F(StatFiles, LoadsTheFixtureSeason) {
    CopyFixtures();
    ASSERT_TRUE(Open());
    // Three players and the sentinel. The results file holds two games, so the next one is number
    // 3.
    EXPECT_EQ(BattingStatTable.RecordCount(), 4);
    EXPECT_EQ(BattingStatTable[0].Games, 6);  // games counter of the last save
    EXPECT_EQ(PitchingStatTable.RecordCount(), 3);
    EXPECT_EQ(FieldingStatTable.RecordCount(), 2);
    EXPECT_EQ(bb::StatFiles.GameResultsNext, 3);
    // A search gives two answers: found is the position of the record, or 0, and at is the place
    // where the key belongs.
    int32_t found = 0, at = 0;
    FindBatterStat(StatRecordKey(1, "Cole, Jim"), found, at);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(BattingStatTable[2].Strikeouts, 6);
    FindPitcherStat(StatRecordKey(1, "Evans, Bo"), found, at);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(PitchingStatTable[2].Saves, 3);
    EXPECT_EQ(FieldingStatTable[1].PutoutsAt[8], 11);
    FindBatterStat(StatRecordKey(2, "Cole, Jim"), found, at);  // another team: another record
    EXPECT_EQ(found, 0);
    // Keys of team 2 sort after the three players of the fixture, so the place is 4, where the
    // sentinel stands; an insertion would move the sentinel to 5.
    EXPECT_EQ(at, 4);
}

TEST_F(StatFiles, RecordLengthChecks) {
    // Header, five players and sentinel: seven records, of which the header counts six.
    std::string batting = Bytes(Header<BatterStatRecord>(6));
    for (const char* name : {"Abel, Al", "Baker, Tom", "Cole, Jim", "Dunn, Ed", "Eton, Bo"})
        batting += Bytes(Player<BatterStatRecord>("A", "25Aces", name));
    batting += Bytes(Sentinel<BatterStatRecord>());
    const std::string pitching = Bytes(Header<PitcherStatRecord>(1)) + Bytes(Sentinel<PitcherStatRecord>());
    struct Case {
        std::string ext;
        std::string bytes;
        bool accepted;
    } cases[] = {{".STB", batting, true},
                 {".STB", std::string(7 * 162 + 1, '\0'), false},
                 {".STP", std::string(3 * 126 + 5, '\0'), false},
                 {".STP", pitching, true},
                 {".STF", std::string(2 * 202 + 1, '\0'), false},
                 {".STF", "", true},
                 {".STB", "", true}};
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // Set again in each round, because a refused file blanks the name.
        RunOptions.StatFile = "SEASON";
        WriteFile(c.ext, c.bytes);
        // A batting file with players is refused when the other two are missing. With both in
        // place, the result of each .STB case depends on its own bytes.
        if (c.ext == ".STB" && !c.bytes.empty()) {
            // Players in the batting file go with the other two.
            WriteFile(".STP", pitching);
            WriteFile(".STF", Bytes(Header<FielderStatRecord>(1)) + Bytes(Sentinel<FielderStatRecord>()));
        }
        const bool ok = Open(c.accepted ? 0 : 1);
        EXPECT_EQ(ok, c.accepted) << c.ext << " " << c.bytes.size();
        if (c.accepted) {
            EXPECT_EQ(RunOptions.StatFile, "SEASON");
        } else {
            EXPECT_TRUE(BoxSaid(kOldVersion)) << c.ext;
            // A refusal switches the recording off for the run: the name is blank and the results
            // file is not opened.
            EXPECT_EQ(RunOptions.StatFile, "");
            EXPECT_FALSE(bb::StatFiles.GameResultsOpen);
            EXPECT_FALSE(std::filesystem::exists(File(".STS")));  // nothing of the run is started
        }
    }
}

TEST_F(StatFiles, CapacityAlwaysExceedsTheRecordsRead) {
    // Here n is all records with the header, so the header counts n - 1 and there are n - 2
    // players. Room comes in steps of 1020 and must be more than n: 1019 records fit in 1020, but
    // 1020 records already need 2040.
    for (int32_t n : {1019, 1020}) {
        std::string bytes = Bytes(Header<BatterStatRecord>(n - 1));
        // Adding 10000 keeps each number at five digits, so the names sort as text in the order of
        // k. With plain numbers "P10" would come before "P2", and the file would be refused as out
        // of key order.
        for (int32_t k = 2; k < n; ++k)
            bytes += Bytes(Player<BatterStatRecord>("A", "T", "P" + std::to_string(10000 + k)));
        bytes += Bytes(Sentinel<BatterStatRecord>());
        WriteFile(".STB", bytes);
        WriteFile(".STP", Bytes(Header<PitcherStatRecord>(1)) + Bytes(Sentinel<PitcherStatRecord>()));
        WriteFile(".STF", Bytes(Header<FielderStatRecord>(1)) + Bytes(Sentinel<FielderStatRecord>()));
        ASSERT_TRUE(Open());
        EXPECT_EQ(BattingStatTable.Capacity(), n == 1019 ? 1020 : 2040);
        EXPECT_EQ(BattingStatTable.RecordCount(), n - 1);
    }
}

TEST_F(StatFiles, DamagedFilesAreNamedAndNeverWrittenInto) {
    // The parts are whole records, joined below in different ways, so each case has one thing
    // wrong and the message can be tied to it. The fielding file is sound in all of them.
    const std::string baker = Bytes(Player<BatterStatRecord>("A", "25Aces", "Baker, Tom"));
    const std::string cole = Bytes(Player<BatterStatRecord>("A", "25Aces", "Cole, Jim"));
    const std::string sentinel = Bytes(Sentinel<BatterStatRecord>());
    const std::string pitching = Bytes(Header<PitcherStatRecord>(2)) +
                                 Bytes(Player<PitcherStatRecord>("A", "25Aces", "Evans, Bo")) +
                                 Bytes(Sentinel<PitcherStatRecord>());
    const std::string fielding = Bytes(Header<FielderStatRecord>(2)) +
                                 Bytes(Player<FielderStatRecord>("A", "25Aces", "Baker, Tom")) +
                                 Bytes(Sentinel<FielderStatRecord>());
    const std::string batting = Bytes(Header<BatterStatRecord>(3)) + baker + cole + sentinel;
    struct Case {
        const char* what;
        // The name "-" leaves the file out, while an empty string writes a file of 0 bytes; both
        // are reported as missing or empty.
        std::string stb, stp;  // "-": no such file
        const char* told;
    };
    // The count in the header is held against the records after it. Count 0 with Baker and the
    // sentinel gives "more records (2)", and count 2 with three records gives "(3)". In the case
    // without a sentinel the count of 2 is right, so that only the missing closing record is left
    // to report.
    const Case cases[] = {
        {"a header count of 0", Bytes(Header<BatterStatRecord>(0)) + baker + sentinel, pitching,
         "SEASON.STB holds more records (2) than"},
        {"a count below the records", Bytes(Header<BatterStatRecord>(2)) + baker + sentinel + cole, pitching,
         "holds more records (3) than"},
        {"a count far above the records", Bytes(Header<BatterStatRecord>(5000)) + baker + sentinel, pitching,
         "SEASON.STB is cut short: its header counts 5000"},
        {"cut inside a record", batting.substr(0, batting.size() - 100), pitching,
         "SEASON.STB is cut short: its header counts 3"},
        {"records out of key order", Bytes(Header<BatterStatRecord>(3)) + cole + baker + sentinel, pitching,
         "SEASON.STB holds its records out of key order"},
        {"no sentinel last", Bytes(Header<BatterStatRecord>(2)) + baker + cole, pitching,
         "SEASON.STB does not end with its closing record"},
        {"an empty batting file beside players", "", pitching, "SEASON.STB is missing or empty beside "},
        {"a deleted pitching file beside players", batting, "-", "SEASON.STP is missing or empty beside "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        RunOptions.StatFile = "SEASON";
        WriteFile(".STB", c.stb);
        if (c.stp != "-") WriteFile(".STP", c.stp);
        WriteFile(".STF", fielding);
        // Reading must stop before anything changes on disk. The checks below compare the files
        // byte for byte with what was written, also after a save was tried, and see that no .STS
        // was started.
        EXPECT_FALSE(Open(1));
        EXPECT_TRUE(BoxSaid(c.told)) << (console->boxes.empty() ? "" : console->boxes.back());
        EXPECT_FALSE(BoxSaid(kOldVersion));
        // The run records nothing: the files stay as they are.
        EXPECT_EQ(RunOptions.StatFile, "");
        EXPECT_FALSE(SaveStatFiles());
        EXPECT_EQ(FileBytes(".STB"), c.stb);
        EXPECT_EQ(FileBytes(".STF"), fielding);
        EXPECT_FALSE(std::filesystem::exists(File(".STS")));
    }

    // The same files whole are taken.
    WriteFile(".STB", batting);
    // The last case left the folder without a pitching file and blanked the name, so both are set
    // again. Its fielding file is still there and whole.
    WriteFile(".STP", pitching);
    RunOptions.StatFile = "SEASON";
    ASSERT_TRUE(Open());
    EXPECT_EQ(BattingStatTable.RecordCount(), 3);
}

// The sentinel must stay last, so a key that sorts after it cannot be put in. The insertion then
// returns 0, which is no position of a player, and the table keeps its one record.
TEST_F(StatFiles, KeysThatWouldSortBehindTheSentinelAreRefusedOncePerTeam) {
    ASSERT_TRUE(Open());
    TeamInfo.TeamLeague[2] = "Z";
    console->boxes.clear();
    EXPECT_EQ(FindOrInsertBatterStat(StatRecordKey(2, "Abel, Ed"), 'R'), 0);
    EXPECT_EQ(FindOrInsertPitcherStat(StatRecordKey(2, "Abel, Ed"), 'R'), 0);
    // The batting and the pitching call were both refused, but the user is told once for the team.
    EXPECT_EQ(console->boxes.size(), 1u);
    EXPECT_TRUE(BoxSaid("Statistics are not recorded for the team 25Bays"));
    EXPECT_EQ(BattingStatTable.RecordCount(), 1);
    EXPECT_EQ(PitchingStatTable.RecordCount(), 1);

    // The comparison has to take bytes as unsigned: 0x8E is then 142, above "Z" at 90. As a signed
    // value it would be -114 and sort first. The changed league brings a second message.
    TeamInfo.TeamLeague[2] = "\x8e";  // a CP437 letter sorts above "Z" too
    EXPECT_EQ(FindOrInsertFielderStat(StatRecordKey(2, "Abel, Ed"), 'R'), 0);
    EXPECT_EQ(console->boxes.size(), 2u);

    TeamInfo.TeamLeague[2] = " ";  // a blank league sorts first: kept
    EXPECT_EQ(FindOrInsertBatterStat(StatRecordKey(2, "Abel, Ed"), 'R'), 1);
    // The new record took position 1 and moved the sentinel to 2, with no further message.
    EXPECT_EQ(BattingStatTable[2], Sentinel<BatterStatRecord>());
    EXPECT_EQ(console->boxes.size(), 2u);
}

TEST_F(StatFiles, PlayerKeysOnlyForPlayers) {
    // The name table takes the player number first and the team second, while PlayerStatKey takes
    // the team first.
    PlayerTables.NameByPlayerNo(7, 1) = "Baker, Tom";
    std::string key;
    EXPECT_TRUE(PlayerStatKey(1, 7, key));
    // The key is of fixed width, 29 characters: one for the league, 12 for the team and 16 for the
    // player, padded with blanks. Because of the padding, keys compare field by field.
    EXPECT_EQ(key, "A25Aces      Baker, Tom      ");
    // Player numbers and teams out of range give false and leave the caller's key as it was, so
    // the result must be looked at before the key is used.
    for (auto [team, no] : std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {1, 52}, {1, -1}, {0, 7}, {3, 7}}) {
        key = "unchanged";
        EXPECT_FALSE(PlayerStatKey(team, no, key)) << team << " " << no;
        EXPECT_EQ(key, "unchanged");
    }
}

TEST_F(StatFiles, GameResultsAreAppendedOnePerGame) {
    // Five games played: 560 bytes; the sixth game takes bytes 560..671.
    std::string five;
    for (int g = 1; g <= 5; ++g) {
        GameResultRecord r;
        // A different number of runs in each record, so that a record moved or written over would
        // show in the comparison.
        r.Visitor.Runs = g;
        five += Bytes(r);
    }
    WriteFile(".STS", five);
    ASSERT_TRUE(Open());
    // The next number is the count of whole records plus one: 560 / 112 = 5, so 6.
    EXPECT_EQ(bb::StatFiles.GameResultsNext, 6);

    // In the line score index 1 is the visitor and 2 the home team. The roster takes the player
    // first and then the team, so the pitchers are found only if the team of record is right too.
    LineScore = LineScoreRecord{};
    LineScore.TeamRuns[1] = 2;
    LineScore.TeamHits[1] = 6;
    LineScore.TeamErrors[1] = 1;
    LineScore.TeamLeftOnBase[1] = 5;
    LineScore.TeamDoublePlays[1] = 1;
    LineScore.TeamRuns[2] = 3;
    LineScore.TeamHits[2] = 9;
    LineScore.TeamLeftOnBase[2] = 7;
    Roster.PlayerName(10, 2) = "Gray, Ty";
    Roster.PlayerName(11, 1) = "Dunn, Al";
    Roster.PlayerName(12, 2) = "Hill, Ed";
    PitchersOfRecord = PitchersOfRecordRecord{};
    PitchersOfRecord.WinTeam = 2;
    PitchersOfRecord.WinPitcher = 10;
    PitchersOfRecord.LossTeam = 1;
    PitchersOfRecord.LossPitcher = 11;
    const GameResultRecord noSave = BuildGameResultRecord();
    // With no save set the name is 14 blanks, not empty, as the field has a fixed width in the
    // file.
    EXPECT_EQ(noSave.SavingPitcher.str(), std::string(14, ' '));
    EXPECT_EQ(noSave.WinningPitcher.str(), "Gray, Ty      ");
    EXPECT_EQ(noSave.Visitor.Name.str(), "25Aces      ");
    EXPECT_EQ(noSave.Home.Division.str(), "W");
    EXPECT_EQ(noSave.Visitor.DoublePlays, 1);
    EXPECT_EQ(noSave.Home.Hits, 9);

    PitchersOfRecord.SaveTeam = 2;
    PitchersOfRecord.SavePitcher = 36;  // beyond the pitchers: nobody is named
    EXPECT_EQ(BuildGameResultRecord().SavingPitcher.str(), std::string(14, ' '));
    PitchersOfRecord.SavePitcher = 12;
    const GameResultRecord saved = BuildGameResultRecord();
    EXPECT_EQ(saved.SavingPitcher.str(), "Hill, Ed      ");

    ASSERT_TRUE(WriteGameResult(saved));
    const std::string bytes = FileBytes(".STS");
    ASSERT_EQ(bytes.size(), 672u);
    // Game 6 starts at 5 * 112 = 560, so the five earlier games must be unchanged.
    EXPECT_EQ(bytes.substr(0, 560), five);
    EXPECT_EQ(bytes.substr(560), Bytes(saved));
    EXPECT_EQ(bytes.substr(670), std::string(2, '\0'));
}

TEST_F(StatFiles, PartialGameResultIsOverwrittenByTheNextGame) {
    GameResultRecord first;
    first.Visitor.Runs = 4;
    // One whole record and 50 stray bytes, 162 in all. Only whole records count, so the next game
    // is number 2 and starts at byte 112. Its 112 bytes cover the 50, and the file ends at 224
    // with nothing left over.
    WriteFile(".STS", Bytes(first) + std::string(50, 'x'));
    ASSERT_TRUE(Open());
    EXPECT_EQ(bb::StatFiles.GameResultsNext, 2);
    GameResultRecord second;
    second.Home.Runs = 7;
    ASSERT_TRUE(WriteGameResult(second));
    EXPECT_EQ(FileBytes(".STS"), Bytes(first) + Bytes(second));
}

TEST_F(StatFiles, MenuResetEmptiesTheTables) {
    CopyFixtures();
    ASSERT_TRUE(Open());
    ClearStatTables();
    // A cleared table counts 0, without even the sentinel, unlike a new season, which counts 1.
    // Searches must still work on it and find nothing.
    EXPECT_EQ(BattingStatTable.RecordCount(), 0);
    EXPECT_EQ(BattingStatTable.Capacity(), 1);
    EXPECT_FALSE(bb::StatFiles.GameResultsOpen);
    int32_t found = 0, at = 0;
    FindBatterStat(StatRecordKey(1, "Baker, Tom"), found, at);
    EXPECT_EQ(found, 0);
    // Nothing loaded, nothing saved: the season on disk stays.
    EXPECT_FALSE(SaveStatFiles());
    // Compared with the fixture itself, so a save of the emptied tables over the season would be
    // seen.
    EXPECT_EQ(FileBytes(".STB"), stattest::ReadAll(stattest::FixturePath("SEASON.STB")));
}

}  // namespace
