/*
 * Connects the game to files and other programs through the plat layer. Lists of lines are turned
 * into a printout with the game header and line score, then written to a file or sent through a
 * work file to the printer. The other helpers start programs, search text files and check, delete
 * or list data files. Failures come back as return values or are told to the user in a box.
 */
#include "screen/files_programs.h"

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/process.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The argument is added as a single word, so a path with blanks stays whole. An empty command
// yields no words at all; otherwise the argument itself would be taken for the program.
std::vector<std::string> CommandWords(std::string_view program, std::string_view argument) {
    std::vector<std::string> argv = plat::SplitCommand(program);
    if (!argv.empty() && !argument.empty()) argv.emplace_back(argument);
    return argv;
}

// Takes positions relative to the layout's origin, and ignores the key that PopupBox hands back.
void PopupFor(int32_t designRow, int32_t designCol, std::string_view text, int32_t seconds) {
    int32_t key = 0;
    PopupBox(ScreenLayout.OriginRow + designRow, ScreenLayout.OriginCol + designCol, text, ColorSet.PromptAttr, seconds,
             key);
}

}  // namespace

std::vector<std::string> ListPrintout(const ListLines& lines, int32_t count) {
    std::vector<std::string> out;
    out.emplace_back(" ");
    std::string header =
        plat::DateText() + " " + plat::TimeText() + "  #" + Str(ScheduleRun.GamesPlayed + 1) + Repeat(25, '-');
    if (IsSet(ScheduleRun.SchedDate))
        header += " " + ScheduleRun.SchedDate;
    else
        header += Repeat(10, '-') + " ";
    out.push_back(header);
    out.emplace_back(" ");
    const std::string visitor = LineScoreText(1), home = LineScoreText(2);
    // Lines the headings up with the last digits of the three 3-wide totals that end
    // LineScoreText. A nine-inning line is 34 characters, so 27 blanks put R in column 28, where
    // the runs end.
    out.push_back(Spaces(static_cast<int32_t>(visitor.size()) - 7) + "R  H  E");
    out.push_back(visitor);
    out.push_back(home);
    out.emplace_back(" ");
    // count may exceed the filled entries, as ListFiles leaves it at max + 1 on overflow, so the
    // list's size limits the loop too.
    for (int32_t i = 1; i <= count && i <= lines.Size(); ++i) {
        std::string s = lines[i];
        // One leading '~' is dropped from the copy; the list itself keeps it.
        if (!s.empty() && s[0] == '~') s.erase(0, 1);
        out.push_back(RTrim(s));
    }
    return out;
}

int32_t RunProgram(std::string_view program, std::string_view argument, int32_t /*showMode*/) {
    const std::vector<std::string> argv = CommandWords(program, argument);
    if (argv.empty()) return 0;
    // A terminal program gets the same Foreground mode that RunProgramAndWait uses for every
    // program.
    const auto mode = plat::IsTerminalProgram(argv[0]) ? plat::RunMode::Foreground : plat::RunMode::Background;
    return plat::StartProgram(argv, mode) ? 1 : 0;
}

int32_t RunProgramAndWait(std::string_view program, std::string_view argument) {
    const std::vector<std::string> argv = CommandWords(program, argument);
    if (argv.empty()) return 0;
    return plat::StartProgram(argv, plat::RunMode::Foreground) ? 1 : 0;
}

// Returns the matching line upper-cased and right-trimmed, not as it stands in the file. Trimming
// both sides lets a short key match a padded field: key "abc" with start 1 and length 5 finds "ABC
// 12". A blank key matches the first line whose field is blank. A file that exists but cannot be
// opened also gives "0".
std::string FindKeyedLine(std::string_view fileName, std::string_view key, int32_t start, int32_t length) {
    if (!plat::FileExists(fileName)) return "0";
    plat::TextReader reader(plat::ResolvePath(fileName));
    if (!reader.IsOpen()) return "0";
    const std::string wanted = RTrim(UCase(key));
    std::string line;
    while (reader.ReadLine(line)) {
        if (!line.empty() && line[0] == '*') continue;
        const std::string u = RTrim(UCase(line));
        if (RTrim(Mid(u, start, length)) == wanted) return u;
    }
    return "1";
}

void CheckRecordLength(std::string_view fileName, int32_t recordLength, bool& ok) {
    const int64_t length = plat::FileLength(fileName);
    if (length < 0) {
        ok = true;  // a missing file holds no broken record
        return;
    }
    // Testing recordLength first avoids a division by zero. With records of 64 bytes, 256 passes
    // and 250 fails; an empty file passes.
    ok = recordLength > 0 && length % recordLength == 0;
}

void DeleteDataFile(std::string_view fileName) {
    // Only a plain name inside the write folder: never a path out of it, never a printer.
    if (fileName.empty() || !plat::IsPlainFileName(fileName) || plat::IsPrinterName(fileName)) return;
    // The two parts are simply joined, so WritePath must end with its separator.
    const std::string path = ConfigSettings.WritePath + std::string(fileName);
    if (plat::FileExists(path)) plat::DeleteFile(path);
}

void ListFiles(std::string_view pattern, ListLines& lines, int32_t max, int32_t& count) {
    // A pattern ending in a dot and a blank asks for names without a three-character extension:
    // "TEAMS.DAT" has its dot fourth from the end and is skipped.
    const bool bareNames = pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ". ";
    for (const std::string& found : plat::ListFiles(pattern)) {
        const std::string name = UCase(found);
        if (bareNames && Mid(name, static_cast<int32_t>(name.size()) - 3, 1) == ".") continue;
        // Counted before the limit is tested, which is why count ends at max + 1 on overflow.
        ++count;
        if (count > max) {
            MessageBox("Exceeded program limits on number of files");
            return;
        }
        if (count > lines.Size()) lines.Resize(count);
        lines[count] = name;
    }
}

bool PrintLines(const std::vector<std::string>& lines, bool announce) {
    // The work file must be complete before PrintFile is given its name; each call replaces its
    // contents.
    if (!plat::WriteTextLines(ListWorkFile, lines)) {
        MessageBox("Unable to write " + std::string(ListWorkFile));
        return false;
    }
    if (announce) PopupFor(13, 30, "Launching WORDPAD.", 1);
    const std::string problem = plat::PrintFile(ListWorkFile);
    if (!problem.empty()) {
        MessageBox(problem);
        return false;
    }
    return true;
}

void PrintList(const ListLines& lines, int32_t count, std::string_view target, bool append) {
    if (target.empty()) return;
    const std::vector<std::string> out = ListPrintout(lines, count);
    // A printer target ignores append, and PrintLines reports its own failures.
    if (plat::IsPrinterName(target)) {
        PrintLines(out, true);
        return;
    }
    const bool written = append ? plat::AppendTextLines(target, out) : plat::WriteTextLines(target, out);
    if (!written) MessageBox("Unable to write " + std::string(target));
}

void OpenDocumentation() {
    // The order is the preference: the first name that exists is opened, and the popup appears
    // when neither does.
    for (const char* name : {"BASEBALL.RTF", "BASEBALL.DOC"}) {
        if (!plat::FileExists(name)) continue;
        RunProgram(ConfigSettings.WordPadPath, plat::ResolvePath(name), 1);
        return;
    }
    PopupFor(18, 12, " BASEBALL.RTF or BASEBALL.DOC not found in current directory", 2);
    plat::SleepMs(2000);
}

}  // namespace bb
