// The statistics files of a run: the game results file (".STS"), appended to
// after every game, and the batting, pitching and fielding files (".STB",
// ".STP", ".STF"), held in memory as BattingStatTable, PitchingStatTable and
// FieldingStatTable for the whole run (shared/stat_records.h) and written back
// by SaveStatFiles. All of it is used only while RunOptions.StatFile is set;
// callers test that first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/stat_records.h"

namespace bb {

inline constexpr std::string_view GameResultsExt = ".STS";
inline constexpr std::string_view BattingStatsExt = ".STB";
inline constexpr std::string_view PitchingStatsExt = ".STP";
inline constexpr std::string_view FieldingStatsExt = ".STF";

// WritePath + StatFile + extension.
std::string StatFilePath(std::string_view extension);

// At the start of the main menu loop: every table back to elements 0 and 1,
// all zero (record count 0, so searches find nothing), the game results file
// not open, nothing loaded.
void ClearStatTables();

// Opens the game results file for appending (creating it empty) and loads the
// three tables. False when the run cannot record into these files (a file of
// an older format, or one that cannot be read): the user has been told,
// StatFile is empty again and the caller returns to the main menu.
bool OpenStatFiles();

// Reads a player file into a table for reading only (the statistics report):
// a missing or empty file gives a new table (header and sentinel); the
// header's record count is kept, but never above the records the file holds.
// False when the file cannot be read. (OpenStatFiles checks the run's files
// further and refuses damaged ones.)
bool ReadStatTable(std::string_view path, BatterStatTable& t);
bool ReadStatTable(std::string_view path, PitcherStatTable& t);
bool ReadStatTable(std::string_view path, FielderStatTable& t);

// The write folder for messages: WritePath, or the current folder when it is empty.
std::string StatFolderText();

// The run's exclusive lock on its statistics files, held from before their
// recovery until ReleaseStatFiles (or the end of the program): an advisory
// lock on the game results file, which the run keeps open anyway. False,
// after telling the user, when another run holds it.
bool LockStatFiles();
void ReleaseStatFiles();

// The key of a player of a team: league, team name and the given name.
std::string StatRecordKey(int32_t team, std::string_view playerName);
// The key of a team's player number (NameByPlayerNo); false when the team is
// not 1 or 2 or the number is not a player (1..RosterSlots).
bool PlayerStatKey(int32_t team, int32_t playerNo, std::string& key);

// The searches over elements 1..record count of the tables, with the 29-byte key.
void FindBatterStat(std::string_view key, int32_t& found, int32_t& insertAt);
void FindPitcherStat(std::string_view key, int32_t& found, int32_t& insertAt);
void FindFielderStat(std::string_view key, int32_t& found, int32_t& insertAt);

// The record of a key, or of a team's player number (PlayerStatKey); nullptr
// when there is none. An insertion may move the records: hold no pointer
// across one.
BatterStatRecord* FindBatterRecord(std::string_view key);
PitcherStatRecord* FindPitcherRecord(std::string_view key);
FielderStatRecord* FindFielderRecord(std::string_view key);
BatterStatRecord* FindBatterRecord(int32_t team, int32_t playerNo);
PitcherStatRecord* FindPitcherRecord(int32_t team, int32_t playerNo);
FielderStatRecord* FindFielderRecord(int32_t team, int32_t playerNo);

// Inserts a new record (all numbers 0) for key at element `at`, the insertion
// point of a search that did not find it; the table grows by its step when
// full. hand is stored as given (see BattingSide for the batting file). A key
// that would sort at or behind the sentinel is refused with a message (once
// per team and run) and 0 is returned; otherwise `at`.
int32_t InsertBatterStatRecord(int32_t at, std::string_view key, char hand);
int32_t InsertPitcherStatRecord(int32_t at, std::string_view key, char hand);
int32_t InsertFielderStatRecord(int32_t at, std::string_view key, char hand);

// The element holding key, inserted when there is none yet; 0 when refused.
int32_t FindOrInsertBatterStat(std::string_view key, char hand);
int32_t FindOrInsertPitcherStat(std::string_view key, char hand);
int32_t FindOrInsertFielderStat(std::string_view key, char hand);

// The record of the game just finished: both teams' league, division, name and
// line-score totals, and the names of the pitchers of record (the saving
// pitcher only when there is one).
GameResultRecord BuildGameResultRecord();
// Writes the record as the next one of the game results file. False, after
// telling the user, when it could not be written: the record is kept in
// StatFiles.UnwrittenResult, and the next save tries it again first.
bool WriteGameResult(const GameResultRecord& rec);

}  // namespace bb
