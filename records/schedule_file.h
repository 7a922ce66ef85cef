// Schedule files (".SCH"): a season, one fixed-length line per date with up to
// 7 or 15 games, each a visiting team file, a home team file and a 12-character
// option string. Line 1 is a header that lists the statistics files whose run
// of the schedule is still unfinished. The file has no line terminators.
//
// Line layout (1-based byte positions):
//   header    1 "D", 2 blank, 3-10 eight NUL bytes (the header sorts before
//             every date), 11-18 blank, 19-178 ten 16-byte statistics base
//             names (blank-padded; the first blank entry ends the list), rest blank
//   date line 1 "D" when deleted, else blank; 2 blank; 3-10 "MM/DD/YY";
//             game slot k at base (k - 1) * SchedSlotWidth + 10: visitor at
//             base + SchedVisitorOffset (8 bytes), home at base + SchedHomeOffset
//             (8), options at base + SchedOptionsOffset (12)
// A 210-byte line holds 7 slots (bytes 207-210 unused, kept blank), a 430-byte
// line 15. A slot is a game when both team fields are not blank.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

inline constexpr int32_t SchedShortLine = 210;     // 7 game slots
inline constexpr int32_t SchedLongLine = 430;      // 15 game slots
inline constexpr int32_t SchedStatListStart = 19;  // byte of the first list entry
inline constexpr int32_t SchedStatEntryWidth = 16;
inline constexpr int32_t SchedStatEntries = 10;
inline constexpr int32_t SchedTeamWidth = 8;
inline constexpr int32_t SchedOptionsWidth = 12;

// The line length of a schedule file of this size: 430 when the size is a
// multiple of 430 (also when it is one of 210 too), else 210 when it is a
// multiple of 210, else 0 (not a schedule). An empty file is not a schedule.
int32_t SchedLineLength(int64_t fileSize);
// Game slots in a line of that length: 15, 7, or 0.
int32_t SchedSlotsPerLine(int32_t lineLength);

// A schedule file as read one line at a time (the file is opened for each
// read, so a header rewritten meanwhile is seen by the next read).
struct SchedFileView {
    std::string Path;        // as given (game form)
    int32_t LineLength = 0;  // 210 or 430
    int32_t LineCount = 0;   // whole lines in the file, the header included
};
// false when the file is missing or its size fits neither line length.
bool OpenSchedFile(std::string_view path, SchedFileView& view);
// Line lineNo (1 = the header), LineLength bytes; false past the last line or
// when the file cannot be read.
bool ReadSchedLine(const SchedFileView& view, int32_t lineNo, std::string& line);

// DataPath + ScheduleFile: the schedule of the run.
std::string SchedFilePath();

// The league letter of a team file name: its 5th character when it begins
// with a four-digit year, else its 3rd ("" when the name is shorter).
std::string TeamLeagueLetter(std::string_view team);
// Games a slot's 12-character option field gives: 1 without "/N:", else the
// number in the three characters after it (never below 0). 0 means the
// entry has no games and is skipped.
int32_t SlotGames(std::string_view options);

// The games of the run's schedule that pass the filters ("" = no filter; the
// date range applies when both dates are given, compared as "MM/DD/YY" text).
// Deleted lines are skipped; an entry counts the games of its "/N:". 0 when
// the file is missing or not a schedule.
int32_t CountSchedGames(std::string_view league, std::string_view team, std::string_view dateFrom,
                        std::string_view dateTo, int32_t slotWidth, int32_t visitorOffset, int32_t homeOffset,
                        int32_t optionsOffset);

// Takes game ScheduleRun.SchedGameSlot of ScheduleRun.SchedLine: sets
// VisitorTeamFile, HomeTeamFile, GamesInEntry and the options of its option
// string, EndOfSchedLine, and GameSelected (the game passes the filter and
// has games to play). A slot whose team field holds a folder is refused with
// a warning and left empty.
void ParseSchedGame();

// The header's statistics-file list into ScheduleRun.StatFileNames and
// SchedStatFileCount (empty when the file is missing or not a schedule).
void ReadSchedStatList();
// Blanks the header's list (the file is rewritten whole) and empties StatFileNames.
void ClearSchedStatList();
// Adds StatFile to the header list of the run's schedule, or with action
// "DEL" takes it off. Acts only while a schedule run is in progress and the
// schedule is not protected (PROTECT-SCH); the file is rewritten whole, and
// the run's current line is not touched.
void UpdateSchedStatList(std::string_view action);

// "MM/DD/YY" with two-digit month 01-12, day 01-31 and year; the separators
// and month lengths are not checked.
bool IsValidDate(std::string_view text);

}  // namespace bb
