// The file system and other programs: starting a program, finding a keyed
// line of a text file, record-length checks, deleting a data file, listing
// files, printing a list of lines with the game header, opening the
// documentation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screen/numbered_list.h"

namespace bb {

// Starts program (a configured command such as EditorPath or WordPadPath,
// split into words with quotes respected) with argument as one more word
// ("" for none). No shell is involved, so nothing in argument can change
// what runs. Does not wait; non-zero on success, 0 on failure.
int32_t RunProgram(std::string_view program, std::string_view argument, int32_t showMode);
// The same, waiting for the program to end.
int32_t RunProgramAndWait(std::string_view program, std::string_view argument);

// The first line of fileName (comment lines "*" skipped) whose characters
// start..start+length-1 match key, upper-cased and right-trimmed; "0" when
// the file does not exist, "1" when no line matches.
std::string FindKeyedLine(std::string_view fileName, std::string_view key, int32_t start, int32_t length);

// ok: the file's length is a whole number of records (a missing file passes
// and is not created).
void CheckRecordLength(std::string_view fileName, int32_t recordLength, bool& ok);

// Deletes WritePath + fileName when it exists. A name that is a path (a
// separator or "..") or a printer is refused.
void DeleteDataFile(std::string_view fileName);

// Adds the upper-cased names of the files matching pattern to lines from
// count + 1 on, at most max of them. When there are more, a message says so
// and count ends at max + 1 (only entries 1..max are filled).
void ListFiles(std::string_view pattern, ListLines& lines, int32_t max, int32_t& count);

// The work file of list printing, in the current folder.
inline constexpr std::string_view ListWorkFile = "~LIST.TMP";

// Writes lines to ListWorkFile and prints that file; with announce, a short
// popup says that printing starts. False, after telling the user, when the
// work file cannot be written or the printer cannot print.
bool PrintLines(const std::vector<std::string>& lines, bool announce);

// Writes lines 1..count under the game header to target, appended or
// replacing it; a target beginning with "LPT" is a printer: the lines go to
// ListWorkFile and that is printed. An empty target does nothing.
void PrintList(const ListLines& lines, int32_t count, std::string_view target, bool append);
// The lines PrintList writes: the game header, the line score, then the list.
std::vector<std::string> ListPrintout(const ListLines& lines, int32_t count);

// Opens "BASEBALL.RTF" or else "BASEBALL.DOC" in the word processor.
void OpenDocumentation();

}  // namespace bb
