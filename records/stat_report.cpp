/*
 * Builds one text report from the statistics files that share a base name. StatReport cuts the
 * name and hands it to Generate, which loads the input into memory through LoadFiles, builds the
 * team table and lets the section writers append to a single ReportText. The report file is
 * written as the last step, so a failed check ends the run before any output. Where a checkpoint
 * records lengths for the results and highlights files, both are cut to them, which hides what a
 * running game has added since its last save.
 */
#include "records/stat_report.h"

#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "records/checkpoint.h"
#include "records/highlights.h"
#include "records/stat_files.h"
#include "records/stat_report_files.h"
#include "records/stat_report_standings.h"
#include "records/stat_report_teams.h"
#include "records/stat_report_text.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The base name up to the first "." of its file name (a folder may hold
// dots), or without its trailing blanks.
std::string CutBaseName(std::string_view name) {
    // The search for the dot starts behind the last folder separator. For "out\v1.2\RUN.BAT" that
    // separator is at index 8, the dot found is the one at 12, and the result is "out\v1.2\RUN". A
    // name such as ".BAT" gives an empty string, which StatReport refuses.
    const std::string trimmed = RTrim(name);
    const size_t folderEnd = trimmed.find_last_of("\\/");
    const size_t from = folderEnd == std::string::npos ? 0 : folderEnd + 1;
    const size_t dot = trimmed.find('.', from);
    return dot == std::string::npos ? trimmed : trimmed.substr(0, dot);
}

std::string FileNameOf(std::string_view path) {
    // A path without a separator is returned whole. LengthsOfLastSave uses this to compare names
    // without their folders.
    const size_t at = path.find_last_of("\\/");
    return std::string(at == std::string::npos ? path : path.substr(at + 1));
}

void CentredPopup(std::string_view text, int32_t seconds) {
    // The bars divide the text into lines here only to find the longest one; the box gets the text
    // undivided. A longest line of 24 characters starts 12 columns left of the centre.
    const std::vector<std::string> lines = Split(text, '|');
    size_t width = 0;
    for (const std::string& l : lines) width = std::max(width, l.size());
    int32_t key = 0;
    PopupBox(ScreenLayout.OriginRow + 11, ScreenLayout.CenterCol - static_cast<int32_t>(width) / 2, text,
             ColorSet.PromptAttr, seconds, key);
}

void Refuse(std::string_view text) {
    Beep();
    CentredPopup(text, 0);
}

// The lengths of the game results and highlights files as the last save of a
// run left them, when a whole checkpoint describes the files.
struct SavedLengths {
    // The mark is -1 and not 0 because 0 is a real saved length: it empties the data that was
    // read.
    int64_t Results = -1, Highlights = -1;  // -1: read the whole file
};

SavedLengths LengthsOfLastSave(const std::string& base) {
    SavedLengths saved;
    std::vector<CheckpointEntry> entries;
    // Without a committed checkpoint both lengths stay -1 and the files are used in full.
    if (!ReadCommittedCheckpoint(base, entries)) return saved;
    const std::string results = UCase(FileNameOf(base + std::string(GameResultsExt)));
    const std::string highlights = UCase(FileNameOf(base + std::string(HighlightsExt)));
    for (const CheckpointEntry& e : entries) {
        if (e.Type != CheckpointEntry::Kind::Appended) continue;
        // A negative length in the checkpoint becomes 0. Passed on as it is, CutTo would take it
        // for "no limit" and let unsaved data into the report.
        const int64_t length = e.Length < 0 ? 0 : e.Length;
        if (UCase(e.Name) == results) saved.Results = length;
        if (UCase(e.Name) == highlights) saved.Highlights = length;
    }
    return saved;
}

void CutTo(std::vector<uint8_t>& bytes, int64_t length) {
    // This only shortens: a file smaller than its saved length keeps its size and is never padded
    // with zeros.
    if (length >= 0 && static_cast<int64_t>(bytes.size()) > length) bytes.resize(static_cast<size_t>(length));
}

bool ReadResults(const std::string& path, int64_t savedLength, std::vector<GameResultRecord>& out) {
    std::vector<uint8_t> bytes;
    if (!plat::ReadFileBytes(path, bytes)) return false;
    CutTo(bytes, savedLength);
    // A record cut off at the end (a game being written) is not a game.
    const size_t n = bytes.size() / GameResultRecord::kBytes;
    // The division has already dropped a partial last record, so each span below lies fully within
    // the bytes read.
    out.resize(n);
    for (size_t i = 0; i < n; ++i)
        DecodeRecord(std::span<const uint8_t>(bytes.data() + i * GameResultRecord::kBytes, GameResultRecord::kBytes),
                     out[i]);
    return true;
}

bool ReadHighlightLines(const std::string& path, int64_t savedLength, std::vector<std::string>& out) {
    out.clear();
    // A missing highlights file is no error and gives an empty list, but one that exists and
    // cannot be read fails the load.
    if (!plat::FileExists(path)) return true;
    std::vector<uint8_t> bytes;
    if (!plat::ReadFileBytes(path, bytes)) return false;
    CutTo(bytes, savedLength);
    out = plat::SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return true;
}

bool WrongLength(const std::string& path, int32_t recordLength) {
    // The check answers through its flag, which starts as true and is turned round for the caller.
    bool ok = true;
    CheckRecordLength(path, recordLength, ok);
    return !ok;
}

// Every check before anything is written: the files exist, have the record
// lengths of this version and can be read.
bool LoadFiles(const std::string& base, StatReportFiles& files) {
    const std::string results = base + std::string(GameResultsExt);
    const std::string batting = base + std::string(BattingStatsExt);
    const std::string pitching = base + std::string(PitchingStatsExt);
    const std::string fielding = base + std::string(FieldingStatsExt);
    if (!plat::FileExists(results)) {
        Beep();
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 11, ScreenLayout.OriginCol + 20,
                 "Statistics File: " + results + " not found. ", ColorSet.PromptAttr, 0, key);
        PopupBox(ScreenLayout.OriginRow + 11, ScreenLayout.OriginCol + 12,
                 "Please check to make sure the stat file you want exists. ", ColorSet.PromptAttr, 5, key);
        return false;
    }
    if (!plat::FileExists(pitching)) {
        Refuse("No Pitcher File Found.|" + pitching);
        return false;
    }
    if (!plat::FileExists(batting)) {
        Refuse("No Batter File Found.|" + batting);
        return false;
    }
    if (!plat::FileExists(fielding)) {
        Refuse("No Fielder File Found.|" + fielding);
        return false;
    }
    if (WrongLength(pitching, static_cast<int32_t>(PitcherStatRecord::kBytes)) ||
        WrongLength(batting, static_cast<int32_t>(BatterStatRecord::kBytes))) {
        Refuse("Sorry. Statistics File: " + base + " is an old format. ");
        return false;
    }
    // The saved lengths must be known before the results and highlights are read, since both
    // readers cut their data to them.
    const SavedLengths saved = LengthsOfLastSave(base);
    const std::string highlights = base + std::string(HighlightsExt);
    // The chain stops at the first file that fails. The pointer refers to text held by the strings
    // of this function, which outlive the message that uses it.
    const char* unreadable = nullptr;
    if (!ReadResults(results, saved.Results, files.Results))
        unreadable = results.c_str();
    else if (!ReadStatTable(batting, files.Batting))
        unreadable = batting.c_str();
    else if (!ReadStatTable(pitching, files.Pitching))
        unreadable = pitching.c_str();
    else if (!ReadStatTable(fielding, files.Fielding))
        unreadable = fielding.c_str();
    else if (!ReadHighlightLines(highlights, saved.Highlights, files.Highlights))
        unreadable = highlights.c_str();
    if (unreadable != nullptr) {
        Refuse(std::string("The statistics file cannot be read:|") + unreadable);
        return false;
    }
    return true;
}

void ShowBeingGenerated(const std::string& reportFile) {
    const ScreenLayoutRecord& L = ScreenLayout;
    DrawBox({L.OriginRow + 9, L.OriginCol + 8, L.OriginRow + 13, L.OriginCol + 72}, ColorSet.NormalAttr);
    PrintAt(L.OriginRow + 10, L.OriginCol + 10, "One moment, please.", ColorSet.DimAttr);
    PrintAt(L.OriginRow + 11, L.OriginCol + 10, reportFile + " being generated...", ColorSet.DimAttr);
}

bool Generate(const std::string& base, const std::string& reportFile, const StatReportChoices& choices) {
    StatReportFiles files;
    // LoadFiles has already told the user what is wrong, so no second message is shown.
    if (!LoadFiles(base, files)) return false;
    ShowBeingGenerated(reportFile);

    ReportTeamTable table;
    // The table gets its capacity before the results go into it. Teams that find no room are
    // listed in LeftOut, and the report then opens with a note of how many there are.
    table.Rows.Resize(TeamTableCapacity());
    const LeaderThresholds marks = BuildTeamTable(files.Results, table);

    ReportText out;
    WriteTitleBlock(out, base);
    if (!table.LeftOut.empty())
        out.Add("This report holds the first " + LTrim(Str(table.Rows.Size())) + " teams of the game results; " +
                LTrim(Str(static_cast<int32_t>(table.LeftOut.size()))) + " more are left out.");
    if (choices.Standings) WriteStandings(out, table);
    if (choices.Highlights) WriteHighlights(out, files.Highlights, files.Batting);
    // The leaders are produced by the same call as the team sections, so it is also needed when
    // only the leaders are wanted. The marks taken from the game results go with it as the
    // thresholds for those lists.
    if (choices.TeamSections || choices.Leaders) {
        TeamSectionChoices sections;
        sections.TeamSections = choices.TeamSections;
        sections.Fielding = choices.Fielding;
        sections.FieldingDetail = choices.FieldingDetail;
        sections.SplitLines = choices.SplitLines;
        sections.Leaders = choices.Leaders;
        sections.MinAtBats = choices.MinAtBats;
        WriteTeamSections(out, files, sections, marks);
    }
    // All text is gathered in memory up to this point, so the disk is touched once, with the
    // finished report.
    if (!plat::WriteTextLines(reportFile, out.Lines())) {
        Refuse("The report could not be written:|" + reportFile);
        return false;
    }
    return true;
}

}  // namespace

bool StatReport(std::string_view baseName, std::string& reportFile, const StatReportChoices& choices) {
    plat::Con().Clear(static_cast<uint8_t>(ColorSet.NormalAttr));
    // The name is cleared first and set only on success, so a caller finds it empty after any
    // failure. Because of this, baseName must not be a view of reportFile's own text.
    reportFile.clear();
    const std::string base = CutBaseName(baseName);
    if (base.empty()) {
        Beep();
        return false;
    }
    const std::string name = base + std::string(ReportFileExt);
    const bool written = Generate(base, name, choices);
    if (written) reportFile = name;
    // The colour and the cursor are put back whether or not the report was written.
    plat::Con().SetTextAttr(static_cast<uint8_t>(ColorSet.NormalAttr));
    plat::Con().SetCursor(1, 1);
    return written;
}

}  // namespace bb
