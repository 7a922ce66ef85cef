#include "records/schedule_file.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <vector>

#include "platform/files.h"
#include "records/option_strings.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Bytes start..start+width-1 of a line (1-based), blank-padded past its end.
// NUL bytes read as blanks, so a field a tool left zero-filled is empty.
std::string Field(std::string_view line, int32_t start, int32_t width) {
    std::string f = start >= 1 ? Mid(line, start, width) : std::string();
    f.resize(static_cast<size_t>(width), ' ');
    std::replace(f.begin(), f.end(), '\0', ' ');
    return f;
}

bool Blank(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\0'; });
}

int32_t SlotBase(int32_t slot, int32_t slotWidth) { return (slot - 1) * slotWidth + 10; }

// One game slot of a date line, team names upper-cased with trailing blanks cut.
struct Slot {
    std::string visitor, home, options;
};

Slot ReadSlot(std::string_view line, int32_t slot, int32_t slotWidth, int32_t visitorOffset, int32_t homeOffset,
              int32_t optionsOffset) {
    const int32_t base = SlotBase(slot, slotWidth);
    return {RTrim(UCase(Field(line, base + visitorOffset, SchedTeamWidth))),
            RTrim(UCase(Field(line, base + homeOffset, SchedTeamWidth))),
            Field(line, base + optionsOffset, SchedOptionsWidth)};
}

// The slot is a game the run plays: both teams named, neither name a path,
// and at least one game in the entry.
bool IsPlayable(const Slot& s) {
    return !s.visitor.empty() && !s.home.empty() && plat::IsPlainFileName(s.visitor) && plat::IsPlainFileName(s.home) &&
           SlotGames(s.options) > 0;
}

bool IsDeleted(std::string_view line) { return !line.empty() && line[0] == 'D'; }

// The run's schedule read whole, with its line length; false when it is
// missing or not a schedule.
bool ReadWholeSchedule(std::vector<uint8_t>& bytes, int32_t& lineLength) {
    const std::string path = SchedFilePath();
    if (!plat::FileExists(path) || !plat::ReadFileBytes(path, bytes)) return false;
    lineLength = SchedLineLength(static_cast<int64_t>(bytes.size()));
    return lineLength > 0;
}

// Line 1 whole, in a buffer of its own.
std::string HeaderOf(const std::vector<uint8_t>& bytes, int32_t lineLength) {
    return std::string(bytes.begin(), bytes.begin() + lineLength);
}

// Puts a changed header back and replaces the file whole, so that a crash
// leaves the old or the new schedule, never a broken one.
void WriteHeader(std::vector<uint8_t>& bytes, const std::string& header) {
    if (std::equal(header.begin(), header.end(), bytes.begin())) return;
    std::copy(header.begin(), header.end(), bytes.begin());
    if (!plat::ReplaceFile(SchedFilePath(), std::span<const uint8_t>(bytes)))
        MessageBox("The schedule file " + SchedFilePath() +
                   " could not be rewritten; its list of statistics files is unchanged.");
}

std::string ListEntry(const std::string& header, int32_t i) {
    return Field(header, SchedStatListStart + (i - 1) * SchedStatEntryWidth, SchedStatEntryWidth);
}

}  // namespace

int32_t SchedLineLength(int64_t fileSize) {
    if (fileSize <= 0) return 0;
    if (fileSize % SchedLongLine == 0) return SchedLongLine;
    if (fileSize % SchedShortLine == 0) return SchedShortLine;
    return 0;
}

int32_t SchedSlotsPerLine(int32_t lineLength) {
    return lineLength == SchedLongLine ? 15 : lineLength == SchedShortLine ? 7 : 0;
}

bool OpenSchedFile(std::string_view path, SchedFileView& view) {
    view = {};
    const int64_t size = plat::FileLength(path);
    const int32_t length = SchedLineLength(size);
    if (length == 0) return false;
    view.Path = std::string(path);
    view.LineLength = length;
    view.LineCount = static_cast<int32_t>(size / length);
    return true;
}

bool ReadSchedLine(const SchedFileView& view, int32_t lineNo, std::string& line) {
    line.clear();
    if (view.LineLength <= 0 || lineNo < 1 || lineNo > view.LineCount) return false;
    plat::BinaryFile f;
    if (!f.OpenReadOnly(view.Path)) return false;
    std::vector<uint8_t> buf(static_cast<size_t>(view.LineLength), ' ');
    const size_t got = f.ReadAt(static_cast<int64_t>(lineNo - 1) * view.LineLength, buf);
    if (got == 0) return false;
    line.assign(buf.begin(), buf.end());  // a short read keeps the blank padding
    return true;
}

std::string SchedFilePath() { return ConfigSettings.DataPath + RunOptions.ScheduleFile; }

std::string TeamLeagueLetter(std::string_view team) {
    const bool year = team.size() >= 4 && std::all_of(team.begin(), team.begin() + 4, [](char c) {
                          return std::isdigit(static_cast<unsigned char>(c)) != 0;
                      });
    return UCase(Mid(team, year ? 5 : 3, 1));
}

int32_t SlotGames(std::string_view options) {
    if (Blank(options)) return 1;
    const std::string u = UCase(options);
    const int at = InStr(u, "/N:");
    if (at == 0) return 1;
    return std::max(0, ValInt(Mid(u, at + 3, 3)));
}

int32_t CountSchedGames(std::string_view league, std::string_view team, std::string_view dateFrom,
                        std::string_view dateTo, int32_t slotWidth, int32_t visitorOffset, int32_t homeOffset,
                        int32_t optionsOffset) {
    std::vector<uint8_t> bytes;
    int32_t length = 0;
    if (!ReadWholeSchedule(bytes, length)) return 0;
    ScheduleRun.SchedGamesPerLine = SchedSlotsPerLine(length);
    const int32_t slots = SchedSlotsPerLine(length);
    const int32_t lines = static_cast<int32_t>(bytes.size() / static_cast<size_t>(length));
    const std::string wantLeague = UCase(RTrim(league)), wantTeam = UCase(RTrim(team));
    const std::string from = RTrim(dateFrom), to = RTrim(dateTo);

    int32_t count = 0;
    for (int32_t n = 2; n <= lines; ++n) {
        const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(n - 1) * length;
        const std::string line(at, at + length);
        if (IsDeleted(line)) continue;
        // A local date: counting must not move the run's current date.
        const std::string date = Field(line, 3, 8);
        if (!from.empty() && !to.empty() && (date < from || date > to)) continue;
        for (int32_t k = 1; k <= slots; ++k) {
            const Slot s = ReadSlot(line, k, slotWidth, visitorOffset, homeOffset, optionsOffset);
            if (!wantLeague.empty() && TeamLeagueLetter(s.visitor) != wantLeague &&
                TeamLeagueLetter(s.home) != wantLeague)
                continue;
            if (!wantTeam.empty() && s.visitor != wantTeam && s.home != wantTeam) continue;
            if (IsPlayable(s)) AddToCount(count, SlotGames(s.options));
        }
    }
    return count;
}

void ParseSchedGame() {
    ScheduleRunRecord& run = ScheduleRun;
    RunOptionsRecord& opt = RunOptions;
    const Slot s = ReadSlot(run.SchedLine, run.SchedGameSlot, SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset,
                            SchedOptionsOffset);
    run.GamesInEntry = 1;
    const bool refused = !plat::IsPlainFileName(s.visitor) || !plat::IsPlainFileName(s.home);
    if (refused) {
        opt.VisitorTeamFile.clear();
        opt.HomeTeamFile.clear();
        MessageBox("Schedule game of " + run.SchedDate + " skipped:|  " + s.visitor + " at " + s.home +
                   "|A team name may not hold a folder.");
    } else {
        opt.VisitorTeamFile = s.visitor;
        opt.HomeTeamFile = s.home;
        if (!Blank(s.options)) {
            int32_t n = 0;
            SplitOptions(s.options, n);
            ParseOptions(n, OptionSource::ScheduleOrSeries);
        }
    }

    // The line ends here when no later slot holds a game that will be played.
    run.EndOfSchedLine = true;
    for (int32_t k = run.SchedGameSlot + 1; k <= run.SchedGamesPerLine; ++k) {
        if (IsPlayable(
                ReadSlot(run.SchedLine, k, SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset, SchedOptionsOffset))) {
            run.EndOfSchedLine = false;
            break;
        }
    }

    const std::string& v = opt.VisitorTeamFile;
    const std::string& h = opt.HomeTeamFile;
    bool selected = true;
    if (!run.FilterLeague.empty() && !v.empty() && !h.empty() && TeamLeagueLetter(v) != run.FilterLeague &&
        TeamLeagueLetter(h) != run.FilterLeague)
        selected = false;
    if (!run.FilterTeam.empty() && !v.empty() && !h.empty() && v != run.FilterTeam && h != run.FilterTeam)
        selected = false;
    if (!run.FilterDateFrom.empty() && !run.FilterDateTo.empty() &&
        (run.SchedDate < run.FilterDateFrom || run.SchedDate > run.FilterDateTo))
        selected = false;
    // An entry of "/N:0" (or less) has no games: it is skipped like a filtered one.
    if (refused || run.GamesInEntry <= 0) selected = false;
    run.GameSelected = selected;
}

void ReadSchedStatList() {
    ScheduleRunRecord& run = ScheduleRun;
    run.SchedStatFileCount = 0;
    run.StatFileNames.Clear();
    SchedFileView view;
    std::string header;
    if (!OpenSchedFile(SchedFilePath(), view) || !ReadSchedLine(view, 1, header)) return;
    for (int32_t i = 1; i <= SchedStatEntries; ++i) {
        const std::string entry = ListEntry(header, i);
        if (Blank(entry)) break;
        run.StatFileNames[++run.SchedStatFileCount] = RTrim(entry);
    }
}

void ClearSchedStatList() {
    ScheduleRun.SchedStatFileCount = 0;
    ScheduleRun.StatFileNames.Clear();
    std::vector<uint8_t> bytes;
    int32_t length = 0;
    if (!ReadWholeSchedule(bytes, length)) return;
    std::string header = HeaderOf(bytes, length);
    header.replace(SchedStatListStart - 1, SchedStatEntries * SchedStatEntryWidth,
                   Spaces(SchedStatEntries * SchedStatEntryWidth));
    WriteHeader(bytes, header);
}

void UpdateSchedStatList(std::string_view action) {
    if (ConfigSettings.ProtectSch) return;
    // The schedule is the run's open file only while a schedule run goes on.
    if (!ScheduleRun.ScheduleRunning) return;
    std::vector<uint8_t> bytes;
    int32_t length = 0;
    if (!ReadWholeSchedule(bytes, length)) return;
    // The list's own buffer: the run's current line stays as it is.
    std::string header = HeaderOf(bytes, length);

    // Compared as it is stored, so that a long name is found again once written.
    const std::string stat = RTrim(UCase(FixLen(RTrim(RunOptions.StatFile), SchedStatEntryWidth)));
    int32_t found = 0;
    bool isName = false;
    for (int32_t i = 1; i <= SchedStatEntries; ++i) {
        const std::string entry = RTrim(UCase(ListEntry(header, i)));
        if (entry.empty() || entry == stat) {
            found = i;
            isName = !entry.empty();
            break;
        }
    }
    if (found == 0) {
        // Ten other names: nothing is added. Bytes past the tenth entry that
        // are not blank mean the header is not one this program wrote.
        const int32_t after = SchedStatListStart + SchedStatEntries * SchedStatEntryWidth;
        if (!Blank(Field(header, after, SchedStatEntryWidth))) {
            PrintAt(ScreenLayout.OriginRow + 22, ScreenLayout.OriginCol + 50, "i>163 " + Str(after),
                    ColorSet.NormalAttr);
            WaitKey();
        }
        return;
    }

    auto pos = [](int32_t i) { return static_cast<size_t>(SchedStatListStart - 1 + (i - 1) * SchedStatEntryWidth); };
    if (UCase(RTrim(action)) == "DEL") {
        if (!isName) return;
        for (int32_t i = found; i < SchedStatEntries; ++i)
            header.replace(pos(i), SchedStatEntryWidth, header, pos(i + 1), SchedStatEntryWidth);
        header.replace(pos(SchedStatEntries), SchedStatEntryWidth, Spaces(SchedStatEntryWidth));
    } else {
        if (stat.empty()) return;
        header.replace(pos(found), SchedStatEntryWidth, FixLen(RTrim(RunOptions.StatFile), SchedStatEntryWidth));
    }
    WriteHeader(bytes, header);
}

bool IsValidDate(std::string_view text) {
    auto twoDigits = [](const std::string& s) {
        return s.size() == 2 && std::isdigit(static_cast<unsigned char>(s[0])) &&
               std::isdigit(static_cast<unsigned char>(s[1]));
    };
    const std::string month = Mid(text, 1, 2), day = Mid(text, 4, 2), year = Mid(text, 7, 2);
    if (!twoDigits(month) || !twoDigits(day) || !twoDigits(year)) return false;
    return month >= "01" && month <= "12" && day >= "01" && day <= "31";
}

}  // namespace bb
