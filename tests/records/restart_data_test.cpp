// Restart data: the byte layouts of the three restart files, saving and
// loading them, the walk to the game a run resumes at, the refusals (another
// schedule's record, damaged files), and a season interrupted after a saved
// game, during a game and by a crash resuming with nothing lost or counted twice.
#include "records/restart_data.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "records/checkpoint.h"
#include "records/highlights.h"
#include "records/output_names.h"
#include "records/schedule_fixture.h"
#include "records/stat_files.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/standings.h"
#include "shared/stat_records.h"

using namespace bb;

namespace {

std::string Hex(const std::string& bytes) {
    std::string out;
    char b[4];
    for (unsigned char c : bytes) {
        std::snprintf(b, sizeof b, "%02X ", c);
        out += b;
    }
    if (!out.empty()) out.pop_back();
    return out;
}

std::string ReadFixture(const std::string& name) {
    std::ifstream f(schedtest::kFixtureDir + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

RotationEntry Rotation(const std::string& name, const std::string& method, char spot, int16_t counter,
                       std::vector<int16_t> slots) {
    RotationEntry e;
    e.SetName(name);
    e.SetMethod(method);
    e.SpotStarter = spot;
    e.Counter = counter;
    for (int32_t k = 0; k <= RotationStarters; ++k) e.Slots[k] = slots[static_cast<size_t>(k)];
    return e;
}

StandingsEntry Standing(const std::string& team, int32_t won, int32_t lost, const std::string& league,
                        const std::string& division, const std::string& pct) {
    StandingsEntry e;
    e.TeamName.Set(team);
    e.Won = won;
    e.Lost = lost;
    e.League.Set(league);
    e.Division.Set(division);
    e.Percentage.Set(pct);
    return e;
}

// A run of SHORT7.SCH (as "TEST.SCH" in DataPath) recording into "SEASON" in
// the same folder:
//   line 2 06/01/25: slot 1 25AKES at 25NHER; slot 2 1999AXYZ at 25AIRN "/N:3"; slot 7 25NMIL at 25AHAR
//   line 3 06/15/25: deleted
//   line 4 06/30/25: slot 1 "/n:0" (no games), slot 2 without a visitor
//   line 5 07/01/25: slot 3 25NVOY at 25NMIL "/DH:N /N:2"
class RestartData : public schedtest::ScheduleTest {
protected:
    void SetUp() override {
        schedtest::ScheduleTest::SetUp();
        ResetRun();
        WriteSchedule(ReadFixture("SHORT7.SCH"));
        ConfigSettings.WritePath = dir.path() + "/";
        RunOptions.StatFile = "SEASON";
        ScheduleRun.ScheduleRunning = true;
    }
    void TearDown() override {
        ResetRun();
        schedtest::ScheduleTest::TearDown();
    }
    static void ResetRun() {
        ReleaseStatFiles();  // as the end of the program releases them
        RunSetup = {};
        ClearRotationTable();
        ClearStandings();
        ClearStatTables();
    }
    // What a new program run of the same schedule and statistics file starts with.
    void NewProgramRun() {
        ResetRun();
        ScheduleRun = {};
        const std::string write = ConfigSettings.WritePath, data = ConfigSettings.DataPath;
        ConfigSettings = {};
        ConfigSettings.WritePath = write;
        ConfigSettings.DataPath = data;
        RunOptions = {};
        RunOptions.ScheduleFile = "TEST.SCH";
        RunOptions.StatFile = "SEASON";
        ScheduleRun.ScheduleRunning = true;
    }
    void WriteRecord(const std::string& date, int16_t slot, int16_t done, int16_t inEntry, int32_t played,
                     const std::string& schedule = "TEST.SCH") {
        RestartRecord r;
        r.ScheduleFile.Set(schedule);
        r.SchedDate.Set(date);
        r.SchedGameSlot = slot;
        r.GamesDoneInEntry = done;
        r.GamesInEntry = inEntry;
        r.GamesPlayed = played;
        std::string bytes(RestartRecord::kBytes, '\0');
        EncodeRestartRecord(r, std::span<uint8_t>(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size()));
        dir.Write("SEASON.RES", bytes);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path() + "/" + name); }
    std::string LastBox() const { return console->boxes.empty() ? std::string() : console->boxes.back(); }

    // At game slot `slot` of date line `lineNo`, before or during its game.
    void At(int32_t lineNo, const std::string& date, int32_t slot, int32_t done, int32_t inEntry, int32_t played) {
        RunSetup.SchedLineNo = lineNo;
        ScheduleRun.SchedDate = date;
        ScheduleRun.SchedGameSlot = slot;
        ScheduleRun.GamesDoneInEntry = done;
        ScheduleRun.GamesInEntry = inEntry;
        ScheduleRun.GamesPlayed = played;
    }
};

// ---- layouts -------------------------------------------------------------------

TEST_F(RestartData, SavedFilesHaveTheRecordLayouts) {
    At(2, "06/01/25", 2, 2, 3, 300);
    RotationTable[1] = Rotation("25AKES", "S5", 'Y', 3, {0, 12, 10, 11, 14, 13});
    RotationTable[2] = Rotation("1999AXYZ", "R3", ' ', 0, {-2, 10, 11, 12, 13, 14});
    RotationTable.RotationCount = 2;
    StandingsTable[1] = Standing("Kestrels", 10, 300, "A", "E", "0032");
    StandingsTable[2] = Standing("Herons", 70000, 0, "N", "W", "1000");
    StandingsTable.StandingsCount = 2;
    SaveRestartData();

    EXPECT_EQ(Hex(dir.Read("SEASON.RES")),
              "54 45 53 54 2E 53 43 48 20 20 20 20 "  // "TEST.SCH" blank-padded to 12
              "30 36 2F 30 31 2F 32 35 "              // "06/01/25"
              "02 00 02 00 03 00 "                    // slot 2, 2 done, 3 in the entry
              "2C 01 00 00");                         // 300 games played
    EXPECT_EQ(Hex(dir.Read("SEASON.ROT")),
              "32 35 41 4B 45 53 20 20 20 20 20 20 53 35 59 03 00 00 00 0C 00 0A 00 0B 00 0E 00 0D 00 "
              "31 39 39 39 41 58 59 5A 20 20 20 20 52 33 20 00 00 FE FF 0A 00 0B 00 0C 00 0D 00 0E 00");
    EXPECT_EQ(Hex(dir.Read("SEASON.STD")),
              "4B 65 73 74 72 65 6C 73 20 20 20 20 0A 00 00 00 2C 01 00 00 41 45 30 30 33 32 "
              "48 65 72 6F 6E 73 20 20 20 20 20 20 70 11 01 00 00 00 00 00 4E 57 31 30 30 30");
}

TEST_F(RestartData, LongScheduleNameIsCutAndStillMatches) {
    WriteSchedule(ReadFixture("SHORT7.SCH"), "LONGSCHEDULE2025.SCH");
    RunOptions.ScheduleFile = "LONGSCHEDULE2025.SCH";
    At(2, "06/01/25", 2, 1, 3, 4);
    SaveRestartData();
    EXPECT_EQ(dir.Read("SEASON.RES").substr(0, 12), "LONGSCHEDULE");

    ScheduleRun = {};
    ScheduleRun.ScheduleRunning = true;
    EXPECT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_EQ(ScheduleRun.SchedGameSlot, 2);
    EXPECT_EQ(ScheduleRun.GamesDoneInEntry, 1);

    RestartRecord r;
    r.ScheduleFile.Set("LONGSCHEDULE");
    EXPECT_TRUE(RestartNamesSchedule(r, "longschedule2025.sch"));
    r.ScheduleFile.Set("TEST.SCH");
    EXPECT_TRUE(RestartNamesSchedule(r, "test.sch  "));
    EXPECT_FALSE(RestartNamesSchedule(r, "TEST2.SCH"));
}

// ---- saving --------------------------------------------------------------------

TEST_F(RestartData, SaveAndLoadGiveBackTheTablesAndPosition) {
    At(2, "06/01/25", 2, 2, 3, 7);
    RotationTable[1] = Rotation("25AKES", "S5", 'Y', 3, {0, 12, 10, 11, 14, 13});
    RotationTable.RotationCount = 1;
    StandingsTable[1] = Standing("Kestrels", 4, 3, "A", "E", "0571");
    StandingsTable.StandingsCount = 1;
    const RotationTableRecord rotations = RotationTable;
    const StandingsTableRecord standings = StandingsTable;
    SaveRestartData();

    NewProgramRun();
    ASSERT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_EQ(RotationTable.RotationCount, 1);
    EXPECT_EQ(RotationTable[1], rotations[1]);
    EXPECT_EQ(StandingsTable.StandingsCount, 1);
    EXPECT_EQ(StandingsTable[1], standings[1]);
    EXPECT_EQ(ScheduleRun.SchedDate, "06/01/25");
    EXPECT_EQ(ScheduleRun.SchedGameSlot, 2);
    EXPECT_EQ(ScheduleRun.GamesDoneInEntry, 2);
    EXPECT_EQ(ScheduleRun.GamesInEntry, 3);
    EXPECT_EQ(ScheduleRun.GamesPlayed, 7);
}

TEST_F(RestartData, SaveWritesOnlyWhatThereIs) {
    // No statistics file: nothing at all.
    RunOptions.StatFile.clear();
    At(2, "06/01/25", 1, 0, 1, 0);
    SaveRestartData();
    EXPECT_FALSE(Exists("SEASON.RES") || Exists(".RES"));

    // No rotations or standings: their files are left as they are.
    RunOptions.StatFile = "SEASON";
    dir.Write("SEASON.ROT", "an older rotation file");
    SaveRestartData();
    EXPECT_TRUE(Exists("SEASON.RES"));
    EXPECT_EQ(dir.Read("SEASON.ROT"), "an older rotation file");
    EXPECT_FALSE(Exists("SEASON.STD"));

    // A finished game not yet counted is counted in the record.
    RunSetup.GameAwaitingCount = true;
    SaveRestartData();
    RestartRecord r;
    ASSERT_EQ(ReadRestartRecord(dir.path() + "/SEASON.RES", r), RestartFileRead::Read);
    EXPECT_EQ(r.GamesDoneInEntry, 1);
    EXPECT_EQ(r.GamesPlayed, 1);
}

TEST_F(RestartData, SaveAtTheEndOfTheScheduleDeletesTheRestartFiles) {
    At(5, "07/01/25", 3, 2, 2, 11);
    RotationTable[1] = Rotation("25AKES", "S5", ' ', 1, {0, 10, 11, 12, 13, 14});
    RotationTable.RotationCount = 1;
    StandingsTable[1] = Standing("Kestrels", 1, 0, "A", "E", "1000");
    StandingsTable.StandingsCount = 1;
    SaveRestartData();
    ASSERT_TRUE(Exists("SEASON.RES") && Exists("SEASON.ROT") && Exists("SEASON.STD"));
    EXPECT_FALSE(ScheduleFileAtEnd());  // on the last line, not past it

    RunSetup.SchedLineNo = 6;  // the read after the last line
    ASSERT_TRUE(ScheduleFileAtEnd());
    SaveRestartData();
    EXPECT_FALSE(Exists("SEASON.RES") || Exists("SEASON.ROT") || Exists("SEASON.STD"));
}

// ---- the walk --------------------------------------------------------------------

TEST_F(RestartData, WalkFindsTheGameToPlay) {
    struct Case {
        const char* what;
        bool record;
        std::string date;
        int16_t slot, done, inEntry;
        std::string filterLeague;
        // expected
        std::string atDate;
        int32_t atSlot, atDone, atLine;
        std::string visitor;
    };
    const Case cases[] = {
        {"no restart record: the first game", false, "", 0, 0, 0, "", "06/01/25", 1, 0, 2, "25AKES"},
        {"stopped after game 2 of 3: game 3 of that entry", true, "06/01/25", 2, 2, 3, "", "06/01/25", 2, 2, 2,
         "1999AXYZ"},
        {"stopped after an entry's last game: the next on the line", true, "06/01/25", 2, 3, 3, "", "06/01/25", 7, 0, 2,
         "25NMIL"},
        {"after a line's last game: past a deleted line and one without games", true, "06/01/25", 7, 1, 1, "",
         "07/01/25", 3, 0, 5, "25NVOY"},
        {"saved before a slot without a game: the next game", true, "06/30/25", 2, 0, 1, "", "07/01/25", 3, 0, 5,
         "25NVOY"},
        {"the next game that passes the filter", true, "06/01/25", 1, 1, 1, "N", "06/01/25", 7, 0, 2, "25NMIL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewProgramRun();
        std::filesystem::remove(dir.path() + "/SEASON.RES");
        if (c.record) WriteRecord(c.date, c.slot, c.done, c.inEntry, 40);
        ScheduleRun.FilterLeague = c.filterLeague;
        ASSERT_EQ(LoadRestartData(), RestartLoad::GameTaken);
        EXPECT_EQ(ScheduleRun.SchedDate, c.atDate);
        EXPECT_EQ(ScheduleRun.SchedGameSlot, c.atSlot);
        EXPECT_EQ(ScheduleRun.GamesDoneInEntry, c.atDone);
        EXPECT_EQ(RunSetup.SchedLineNo, c.atLine);
        EXPECT_EQ(ScheduleRun.SchedLine.substr(2, 8), c.atDate);
        EXPECT_EQ(RunOptions.VisitorTeamFile, c.visitor);
        EXPECT_EQ(ScheduleRun.GamesPlayed, c.record ? 40 : 0);
    }

    // A schedule run starts without sound effects (the first game has no
    // option string that would set them again).
    NewProgramRun();
    std::filesystem::remove(dir.path() + "/SEASON.RES");
    ConfigSettings.SoundOption = "Y";
    ConfigSettings.SoundOn = true;
    ASSERT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_FALSE(ConfigSettings.SoundOn);
}

TEST_F(RestartData, NoGameLeftIsSaidAndNothingIsTaken) {
    struct Case {
        const char* what;
        std::string date;
        int16_t slot, done, inEntry;
        const char* told;
    };
    const Case cases[] = {
        {"the last game was played", "07/01/25", 3, 2, 2, "has played all its games"},
        {"the restart date is a deleted line", "06/15/25", 1, 1, 1, "is not in the schedule"},
        {"the restart slot holds no game any more", "06/30/25", 2, 1, 1, "is not in the schedule"},
        {"the restart date is not in the file", "09/09/25", 1, 0, 1, "is not in the schedule"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewProgramRun();
        WriteRecord(c.date, c.slot, c.done, c.inEntry, 11);
        console->boxes.clear();
        EXPECT_EQ(LoadRestartData(), RestartLoad::NoGameLeft);
        EXPECT_EQ(RunSetup.SchedLineNo, 6);
        EXPECT_TRUE(ScheduleFileAtEnd());
        EXPECT_TRUE(RunOptions.VisitorTeamFile.empty() && RunOptions.HomeTeamFile.empty());
        EXPECT_NE(LastBox().find(c.told), std::string::npos) << LastBox();
        // A run stopped after its last game and before its end was saved:
        // the end is saved now, and known to the next run.
        const bool ended = std::string(c.told) == "has played all its games";
        EXPECT_EQ(std::filesystem::exists(dir.path() + "/SEASON.RES"), !ended);
        if (ended) {
            NewProgramRun();
            EXPECT_EQ(LoadRestartData(), RestartLoad::NoGameLeft);
            EXPECT_NE(LastBox().find("played through (11 games)"), std::string::npos) << LastBox();
        }
    }

    // A schedule whose every game the filter leaves out.
    NewProgramRun();
    std::filesystem::remove(dir.path() + "/SEASON.RES");
    ScheduleRun.FilterTeam = "NOSUCH";
    EXPECT_EQ(LoadRestartData(), RestartLoad::NoGameLeft);
    EXPECT_NE(LastBox().find("holds no game to play"), std::string::npos);
}

// ---- refusals --------------------------------------------------------------------

TEST_F(RestartData, RecordOfAnotherScheduleResumesNothing) {
    WriteRecord("06/01/25", 2, 1, 3, 9, "OTHER.SCH");
    dir.Write("SEASON.ROT", std::string(RotationEntry::kBytes, ' '));
    console->boxes.clear();
    EXPECT_EQ(LoadRestartData(), RestartLoad::OtherSchedule);
    EXPECT_NE(LastBox().find("belongs to an unfinished run"), std::string::npos);
    EXPECT_EQ(RotationTable.RotationCount, 0);
    EXPECT_EQ(ScheduleRun.GamesPlayed, 0);
    EXPECT_TRUE(RunOptions.VisitorTeamFile.empty());
    // The record is left for the run it belongs to.
    RestartRecord r;
    ASSERT_EQ(ReadRestartRecord(dir.path() + "/SEASON.RES", r), RestartFileRead::Read);
    EXPECT_EQ(RTrim(r.ScheduleFile.view()), "OTHER.SCH");
}

TEST_F(RestartData, DamagedRestartRecordResumesNothing) {
    std::string good(RestartRecord::kBytes, '\0');
    WriteRecord("06/01/25", 2, 1, 3, 9);
    good = dir.Read("SEASON.RES");
    std::string slot0 = good;
    slot0[20] = 0;  // game slot 0
    std::string negative = good;
    negative[29] = '\x80';  // games played below 0
    for (const std::string& bytes : {std::string(), good.substr(0, 29), slot0, negative}) {
        SCOPED_TRACE(bytes.size());
        NewProgramRun();
        dir.Write("SEASON.RES", bytes);
        console->boxes.clear();
        EXPECT_EQ(LoadRestartData(), RestartLoad::Damaged);
        EXPECT_NE(LastBox().find("is damaged"), std::string::npos);
        EXPECT_EQ(dir.Read("SEASON.RES"), bytes);
    }
    // A longer file: its first record is the one.
    NewProgramRun();
    dir.Write("SEASON.RES", good + good);
    EXPECT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_EQ(ScheduleRun.GamesDoneInEntry, 1);
}

TEST_F(RestartData, TablesAreReadAsWholeRecordsUpToTheirCapacity) {
    const RotationEntry rot = Rotation("25AKES", "S5", ' ', 2, {0, 10, 11, 12, 13, 14});
    std::string r(RotationEntry::kBytes, '\0');
    EncodeRotationEntry(rot, std::span<uint8_t>(reinterpret_cast<uint8_t*>(r.data()), r.size()));
    const StandingsEntry st = Standing("Kestrels", 3, 1, "A", "E", "0750");
    std::string s(StandingsEntry::kBytes, '\0');
    EncodeStandingsEntry(st, std::span<uint8_t>(reinterpret_cast<uint8_t*>(s.data()), s.size()));

    // Cut short: the partial record at the end is not read.
    dir.Write("SEASON.ROT", r + r + r.substr(0, 10));
    dir.Write("SEASON.STD", s + s + s + s.substr(0, 5));
    EXPECT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_EQ(RotationTable.RotationCount, 2);
    EXPECT_EQ(RotationTable[2], rot);
    EXPECT_EQ(StandingsTable.StandingsCount, 3);
    EXPECT_EQ(StandingsTable[3], st);

    // More records than the tables hold: the first 1500, and the user is told.
    NewProgramRun();
    std::string many;
    for (int i = 0; i < RotationTableRecord::kCapacity + 1; ++i) many += r;
    dir.Write("SEASON.ROT", many);
    console->boxes.clear();
    EXPECT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_EQ(RotationTable.RotationCount, RotationTableRecord::kCapacity);
    EXPECT_NE(console->boxes.front().find("the first 1500 are used"), std::string::npos);

    // Starters that are no pitcher's slot and a counter past the rotation.
    NewProgramRun();
    RotationEntry bad = Rotation("25AKES", "S5", ' ', 9, {7, 99, 9, 12, -1, 36});
    EncodeRotationEntry(bad, std::span<uint8_t>(reinterpret_cast<uint8_t*>(r.data()), r.size()));
    dir.Write("SEASON.ROT", r);
    dir.Write("SEASON.STD", std::string(12, 'X') + std::string(4, '\xff') + std::string(10, ' '));
    console->boxes.clear();
    EXPECT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    EXPECT_EQ(RotationTable[1], Rotation("25AKES", "S5", ' ', 0, {7, 10, 11, 12, 13, 14}));
    EXPECT_EQ(StandingsTable[1].Won, 0);
    EXPECT_EQ(console->boxes.size(), 2u);
}

// ---- a season interrupted ------------------------------------------------------------

class InterruptedSeason : public RestartData {
protected:
    const std::string key = MakeStatKey("A", "Kestrels", "Joe Smith");

    // The end of a game: its result and a highlight written, its statistics,
    // standings and the visitor's rotation counted in memory.
    void PlayGame(int32_t hits, const std::string& highlight) {
        ASSERT_TRUE(WriteGameResult(GameResultRecord{}));
        ASSERT_TRUE(plat::AppendTextLines(HighlightsFilePath(), {highlight}));
        BattingStatTable[FindOrInsertBatterStat(key, 'R')].Hits += hits;
        int32_t at = 0;
        SearchStaFor("Kestrels", at);
        ++StandingsTable[at].Won;
        NoteGameFinished();
    }
    static void SearchStaFor(const std::string& team, int32_t& at) {
        for (at = 1; at <= StandingsTable.StandingsCount; ++at)
            if (RTrim(StandingsTable[at].TeamName.view()) == team) return;
        at = ++StandingsTable.StandingsCount;
        StandingsTable[at] = Standing(team, 0, 0, "A", "E", "0000");
    }
    // The set-up of the next game: the visitor's starter advances the rotation.
    static void SetUpGame() {
        if (RotationTable.RotationCount == 0) {
            RotationTable[1] = Rotation("25AKES", "S5", ' ', 0, {0, 10, 11, 12, 13, 14});
            RotationTable.RotationCount = 1;
        }
        ++RotationTable[1].Counter;
    }
    void StartRun() {
        ASSERT_EQ(LoadRestartData(), RestartLoad::GameTaken);
        ASSERT_TRUE(OpenStatFiles());
    }
    // The continuation counts the game and takes the next slot of the line.
    static void CountAndMoveTo(int32_t slot, int32_t inEntry) {
        ++ScheduleRun.GamesDoneInEntry;
        ++ScheduleRun.GamesPlayed;
        RunSetup.GameAwaitingCount = false;
        if (ScheduleRun.GamesDoneInEntry >= ScheduleRun.GamesInEntry) {
            ScheduleRun.GamesDoneInEntry = 0;
            ScheduleRun.SchedGameSlot = slot;
            ScheduleRun.GamesInEntry = inEntry;
        }
    }
    int32_t Hits() {
        int32_t found = 0, at = 0;
        FindBatterStat(key, found, at);
        return found == 0 ? 0 : BattingStatTable[found].Hits;
    }
    int64_t Length(const std::string& name) const { return plat::FileLength(dir.path() + "/" + name); }
};

TEST_F(InterruptedSeason, KilledDuringAGameResumesAtThatGameWithNothingCountedTwice) {
    StartRun();
    SetUpGame();
    PlayGame(2, "1     Joe Smith, 2 hits");
    RunSetup.GameAwaitingCount = true;
    ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));  // the checkpoint after game 1
    const std::string rot = dir.Read("SEASON.ROT");
    CountAndMoveTo(2, 3);

    // Game 2 (slot 2) is set up and ends, but the process is killed before
    // its checkpoint: its result and highlight are on disk, its statistics
    // only in memory.
    SetUpGame();
    PlayGame(5, "2     Joe Smith, 5 hits");

    NewProgramRun();
    StartRun();
    EXPECT_EQ(ScheduleRun.SchedDate, "06/01/25");
    EXPECT_EQ(ScheduleRun.SchedGameSlot, 2);
    EXPECT_EQ(ScheduleRun.GamesDoneInEntry, 0);
    EXPECT_EQ(ScheduleRun.GamesPlayed, 1);
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(BattingStatTable[0].Games, 1);
    EXPECT_EQ(Length("SEASON.STS"), static_cast<int64_t>(GameResultRecord::kBytes));
    EXPECT_EQ(StatFiles.GameResultsNext, 2);
    EXPECT_EQ(dir.Read("SEASON.STH"), "1     Joe Smith, 2 hits\r\n");
    EXPECT_EQ(StandingsTable[1].Won, 1);
    EXPECT_EQ(dir.Read("SEASON.ROT"), rot);
    EXPECT_EQ(RotationTable[1].Counter, 1);
}

TEST_F(InterruptedSeason, QuitDuringAGameKeepsTheStateBeforeIt) {
    StartRun();
    SetUpGame();
    PlayGame(2, "1     Joe Smith, 2 hits");
    RunSetup.GameAwaitingCount = true;
    ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
    CountAndMoveTo(2, 3);

    // Game 2 is under way: its starter has advanced the rotation and it has
    // written a highlight when the user cancels it.
    SetUpGame();
    ASSERT_TRUE(plat::AppendTextLines(HighlightsFilePath(), {"2     Joe Smith, HR"}));
    ASSERT_TRUE(SaveRunState(RunSavePoint::DuringGame, true));

    NewProgramRun();
    StartRun();
    EXPECT_EQ(ScheduleRun.SchedGameSlot, 2);
    EXPECT_EQ(ScheduleRun.GamesDoneInEntry, 0);
    EXPECT_EQ(ScheduleRun.GamesPlayed, 1);
    EXPECT_EQ(Hits(), 2);
    EXPECT_EQ(RotationTable[1].Counter, 1);  // game 2's starter starts it again
    EXPECT_EQ(dir.Read("SEASON.STH"), "1     Joe Smith, 2 hits\r\n");
}

TEST_F(InterruptedSeason, StoppedAfterAGameResumesWithTheNextOne) {
    StartRun();
    for (int32_t game = 1; game <= 2; ++game) {
        SetUpGame();
        PlayGame(game, Str(game) + " game");
        RunSetup.GameAwaitingCount = true;
        ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
        CountAndMoveTo(2, 3);
    }
    // After game 2 (game 1 of slot 2's three) the user stops the run.
    ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, true));

    NewProgramRun();
    StartRun();
    EXPECT_EQ(ScheduleRun.SchedGameSlot, 2);
    EXPECT_EQ(ScheduleRun.GamesDoneInEntry, 1);
    EXPECT_EQ(ScheduleRun.GamesPlayed, 2);
    EXPECT_EQ(Hits(), 3);
    EXPECT_EQ(Length("SEASON.STS"), 2 * static_cast<int64_t>(GameResultRecord::kBytes));
    EXPECT_EQ(RotationTable[1].Counter, 2);
    EXPECT_EQ(StandingsTable[1].Won, 2);
}

// The line score and a box score in another folder of a schedule run: a
// crash after any step of the save that counts game 2 (also between writing
// its outputs and deciding the commit, and right after the commit) and the
// same command resumed, playing game 2 again when it was not counted, leave
// each game's lines in each file once.
class InterruptedOutputs : public InterruptedSeason {
protected:
    std::string box;
    void SetUp() override {
        InterruptedSeason::SetUp();
        box = dir.path() + "/out/BOX.TXT";
        SameCommand();
    }
    void SameCommand() {
        RunOptions.LineScoreFile = "LS.TXT";
        RunOptions.BoxScoreFile = box;
    }
    void Fresh() {
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            if (e.path().filename() != "TEST.SCH") std::filesystem::remove_all(e.path());
        std::filesystem::create_directories(dir.path() + "/out");
    }
    void Play(int32_t game) {
        SetUpGame();
        PlayGame(game, Str(game) + " game");
        AppendOutput("LS.TXT", {"game" + Str(game)}, "line score");
        AppendOutput(box, {"box" + Str(game)}, "box score");
        RunSetup.GameAwaitingCount = true;
    }
};

TEST_F(InterruptedOutputs, ACrashAtAnyStepOfASaveLeavesEveryGamesLinesOnce) {
    for (int32_t stop = 1;; ++stop) {
        SCOPED_TRACE("stopped after step " + std::to_string(stop));
        NewProgramRun();
        SameCommand();
        Fresh();
        StartRun();
        ASSERT_TRUE(RunSetup.HoldOutputs);
        Play(1);
        ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
        CountAndMoveTo(2, 3);
        Play(2);
        // Past the commit's last step it runs to its end: the crash comes after it.
        const bool crashedInside = !SaveRunState(RunSavePoint::BetweenGames, false, stop);

        NewProgramRun();
        SameCommand();
        StartRun();
        if (ScheduleRun.GamesPlayed == 1) {
            Play(2);
            ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
        }
        EXPECT_EQ(Hits(), 3);
        EXPECT_EQ(dir.Read("LS.TXT"), "game 1\r\ngame 2\r\n");
        EXPECT_EQ(dir.Read("out/BOX.TXT"), "box 1\r\nbox 2\r\n");
        if (!crashedInside) break;
    }
}

// The outputs are the user's files: deleted, cut or written to between two
// runs, they neither stop the resumed run nor are cut; its games' lines are
// added to what is there.
TEST_F(InterruptedOutputs, OutputsChangedBetweenRunsAreLeftAsTheyAre) {
    StartRun();
    Play(1);
    ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
    CountAndMoveTo(2, 3);
    std::filesystem::remove(dir.path() + "/LS.TXT");
    dir.Write("out/BOX.TXT", "box 1\r\nmy notes\r\n");

    NewProgramRun();
    SameCommand();
    ASSERT_EQ(LoadRestartData(), RestartLoad::GameTaken);
    ASSERT_TRUE(OpenStatFiles());
    Play(2);
    ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
    EXPECT_EQ(dir.Read("LS.TXT"), "game 2\r\n");
    EXPECT_EQ(dir.Read("out/BOX.TXT"), "box 1\r\nmy notes\r\nbox 2\r\n");
}

TEST_F(InterruptedSeason, FilesChangedOutsideTheRunAreNeitherCutNorWrittenInto) {
    StartRun();
    SetUpGame();
    PlayGame(2, "1     game");
    RunSetup.GameAwaitingCount = true;
    ASSERT_TRUE(SaveRunState(RunSavePoint::BetweenGames, false));
    // Another program writes the batting file by other means and adds a
    // game result: the checkpoint no longer describes the files.
    const std::string batting = dir.Read("SEASON.STB") + std::string(BatterStatRecord::kBytes, '\0');
    dir.Write("SEASON.STB", batting);
    PlayGame(1, "x");
    const int64_t results = Length("SEASON.STS");

    NewProgramRun();
    console->boxes.clear();
    EXPECT_EQ(LoadRestartData(), RestartLoad::Damaged);
    EXPECT_NE(LastBox().find("SEASON.STB"), std::string::npos) << LastBox();
    EXPECT_EQ(Length("SEASON.STS"), results);
    EXPECT_EQ(dir.Read("SEASON.STB"), batting);
    // The refusal lasts: the next run is told the same.
    NewProgramRun();
    EXPECT_EQ(LoadRestartData(), RestartLoad::Damaged);

    // Once the statistics files are cleared, a fresh run starts.
    for (const char* ext : {".STB", ".STP", ".STF", ".STS", ".STH", ".RES", ".ROT", ".STD"})
        std::filesystem::remove(dir.path() + "/SEASON" + ext);
    NewProgramRun();
    EXPECT_EQ(LoadRestartData(), RestartLoad::GameTaken);
}

}  // namespace
