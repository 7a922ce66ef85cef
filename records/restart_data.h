// The restart data of a schedule run: where the run stands in the schedule
// (".RES"), the teams' starting rotations (".ROT") and the standings (".STD"),
// three record files beside the statistics files (WritePath + StatFile +
// extension), so that a run stopped or killed can be resumed with the same
// statistics file. Series runs have no restart data.
//
// The run's state is saved as one checkpoint (records/checkpoint.h): the three
// statistics files, the three restart files, the lengths of the game results
// and highlights files and, in a schedule run, the held output lines of the
// games it counts (line score, box score, star box and score card files)
// change together or not at all, so a run killed at any moment resumes after
// its last saved game with nothing lost and nothing counted or written twice.
//
// Record layouts (offsets 0-based, integers little-endian, signed):
//   .RES  one RestartRecord of 30 bytes (below);
//   .ROT  RotationEntry records of 29 bytes, entries 1..RotationCount (shared/rotation.h);
//   .STD  StandingsEntry records of 26 bytes, entries 1..StandingsCount (shared/standings.h).
// Both tables are written whole (exactly their counts), and read back as whole
// records, at most the tables' capacity.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/fixed_text.h"

namespace bb {

inline constexpr std::string_view RestartExt = ".RES";
inline constexpr std::string_view RotationsExt = ".ROT";
inline constexpr std::string_view StandingsExt = ".STD";

// The .RES record:
//   0  12  ScheduleFile (name with extension), cut or blank-padded
//  12   8  SchedDate "MM/DD/YY"
//  20   2  SchedGameSlot, the game slot on that date line
//  22   2  GamesDoneInEntry, games already played of that slot's entry
//  24   2  GamesInEntry, games of that entry
//  26   4  GamesPlayed, games completed in the run
struct RestartRecord {
    static constexpr size_t kBytes = 30;
    static constexpr int32_t kNameWidth = 12;
    FixedText<12> ScheduleFile;
    FixedText<8> SchedDate;
    int16_t SchedGameSlot = 0;
    int16_t GamesDoneInEntry = 0;
    int16_t GamesInEntry = 0;
    int32_t GamesPlayed = 0;
    bool operator==(const RestartRecord&) const = default;
};

// `out` and `in` must be exactly 30 bytes long (RunTimeError(9) otherwise).
void EncodeRestartRecord(const RestartRecord& r, std::span<uint8_t> out);
void DecodeRestartRecord(std::span<const uint8_t> in, RestartRecord& r);

// WritePath + StatFile + extension.
std::string RestartFilePath(std::string_view extension);

enum class RestartFileRead { Missing, Damaged, Read };
// Record 1 of a .RES file. Damaged: shorter than a record, or a record no save
// writes (a game slot outside 1..15, a negative count).
RestartFileRead ReadRestartRecord(std::string_view path, RestartRecord& r);
// The record belongs to this schedule: both names compared as the record
// stores them (cut to 12 characters), upper-cased, trailing blanks cut.
bool RestartNamesSchedule(const RestartRecord& r, std::string_view scheduleFile);
// The record the run's current values give. A finished game not yet counted
// (RunSetup.GameAwaitingCount) is counted in it, as it is in the statistics.
RestartRecord CurrentRestartRecord();

// The schedule file of the run is at its end: the line after the last one has
// been asked for (RunSetup.SchedLineNo past the file's last line). The
// continuation sets SchedLineNo to the line count + 1 when its read of the
// next line fails, before it calls SaveRestartData for the end of the schedule.
bool ScheduleFileAtEnd();

// When a save is made: between games (the finished game, if any, is in the
// statistics), or once a game has been set up or is under way (its starting
// pitchers have advanced their rotations and it may have written highlights).
enum class RunSavePoint { BetweenGames, DuringGame };

// Saves the run's state as one checkpoint, when a statistics file is in use:
// the statistics tables (when loaded for this run), and in a schedule run the
// restart data: the restart record, the rotations (when RotationCount > 0)
// and the standings (when StandingsCount > 0), or, once the schedule file is
// at its end, the removal of the three restart files. The lengths of the game
// results and highlights files are recorded with it, and the held output
// lines are appended by it. DuringGame keeps the
// rotations and those lengths as the last finished game (or the start of the
// run) left them (NoteGameFinished), so that a resumed run plays the
// cancelled game exactly as it would have. announce: "Saving stats to disk..." for a
// second after the statistics were written (unless StatFiles.StatsSaved, or
// in a run without a terminal). A failure is reported in a message box;
// false then, and the caller stops the run or tries again. Tests pass
// stopAfterStep to leave the files as a crash after that step of the commit
// would (Checkpoint::Commit); the result is false then, with nothing told.
bool SaveRunState(RunSavePoint point, bool announce, int32_t stopAfterStep = -1);

// After every finished game, once it is in the statistics and the standings:
// the state a save during the next game goes back to.
void NoteGameFinished();

// A schedule run commits after a game only when its last commit is older than
// StatFiles.CommitIntervalMs (about a second; BASEBALL_COMMIT_MS sets it for
// tests and measurements), and wherever the run stops, pauses, quits, ends or
// gets a signal; games played since the last commit are played again after a
// crash, their appended results cut back by the recovery.
bool CommitDue();

// Saves the restart data between games (SaveRunState without a message). Its
// callers then update the schedule's list of statistics files (UpdateSchedStatList).
bool SaveRestartData();

// After a save that failed, for a run that stops there: the files as the last
// good save left them (a decided commit finished, the appended game results
// and highlights cut back to it).
void GoBackToLastSave();

enum class RunFilesState {
    Ready,    // recovered, locked for this run, and recorded as its first checkpoint
    InUse,    // another run holds them: nothing was touched
    Damaged,  // a file is not what the last save left: nothing is written into them
};
// Takes the run's exclusive lock on its statistics files, finishes or undoes
// a save that a crash interrupted (with the output lines it had appended to
// the files this run writes) and cuts the game results and highlights files
// back to the lengths that go with the saved statistics, then records
// the state found as the run's first checkpoint. Called before the
// statistics files are opened for a run (LoadRestartData does it itself).
// Every state but Ready has been told to the user; the run does not start.
RunFilesState RecoverRunFiles();

enum class RestartLoad {
    GameTaken,       // the schedule is open at the next game, taken with its teams and options
    NoGameLeft,      // no game is left to play from the restart point (or at all): the schedule file is at its end
    OtherSchedule,   // the restart record names another schedule: nothing is resumed from it
    Damaged,         // the restart record, or the files it goes with, cannot be used: nothing is resumed
    NoSchedule,      // the schedule file is missing or is not a schedule
    RestartMissing,  // the files hold part of this schedule, but its restart data is gone
    InUse,           // another run uses the statistics files
};
// Reads the restart data of StatFile (when set) and positions the run: the
// schedule's header, then its date lines walked to the game to play next
// (ScheduleRun.SchedLine, SchedDate, SchedGameSlot, GamesDoneInEntry,
// GamesPlayed, RunSetup.SchedLineNo). Sound effects are turned off. Every
// status but GameTaken has been told to the user; the caller does not play a
// game then.
RestartLoad LoadRestartData();

}  // namespace bb
