#include "records/restart_data.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/checkpoint.h"
#include "records/highlights.h"
#include "records/output_names.h"
#include "records/schedule_file.h"
#include "records/stat_files.h"
#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/byte_codec.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

constexpr int32_t kMaxSlotsPerLine = 15;
// About a second of games at most is played again after a crash or a power loss.
constexpr int64_t kDefaultCommitIntervalMs = 1000;

std::string BasePath() { return ConfigSettings.WritePath + RunOptions.StatFile; }

int16_t To16(int32_t v) {
    return static_cast<int16_t>(
        std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

template <class Rec>
std::vector<uint8_t> TableBytes(const StatTable<Rec>& t) {
    const int32_t n = t.RecordCount();
    std::vector<uint8_t> bytes(static_cast<size_t>(n + 1) * Rec::kBytes);
    for (int32_t k = 0; k <= n; ++k)
        EncodeRecord(t[k], std::span<uint8_t>(bytes.data() + static_cast<size_t>(k) * Rec::kBytes, Rec::kBytes));
    return bytes;
}

std::vector<uint8_t> RotationBytes() {
    const int32_t n = std::clamp(RotationTable.RotationCount, 0, RotationTableRecord::kCapacity);
    std::vector<uint8_t> bytes(static_cast<size_t>(n) * RotationEntry::kBytes);
    for (int32_t i = 1; i <= n; ++i)
        EncodeRotationEntry(RotationTable[i],
                            std::span<uint8_t>(bytes.data() + static_cast<size_t>(i - 1) * RotationEntry::kBytes,
                                               RotationEntry::kBytes));
    return bytes;
}

std::vector<uint8_t> StandingsBytes() {
    const int32_t n = std::clamp(StandingsTable.StandingsCount, 0, StandingsTableRecord::kCapacity);
    std::vector<uint8_t> bytes(static_cast<size_t>(n) * StandingsEntry::kBytes);
    for (int32_t i = 1; i <= n; ++i)
        EncodeStandingsEntry(StandingsTable[i],
                             std::span<uint8_t>(bytes.data() + static_cast<size_t>(i - 1) * StandingsEntry::kBytes,
                                                StandingsEntry::kBytes));
    return bytes;
}

std::vector<uint8_t> RecordBytes(const RestartRecord& r) {
    std::vector<uint8_t> bytes(RestartRecord::kBytes);
    EncodeRestartRecord(r, bytes);
    return bytes;
}

constexpr std::array<std::string_view, 3> kStatExts = {BattingStatsExt, PitchingStatsExt, FieldingStatsExt};
constexpr std::array<std::string_view, 3> kRestartExts = {RestartExt, RotationsExt, StandingsExt};
constexpr std::array<std::string_view, 2> kAppendedExts = {GameResultsExt, HighlightsExt};

// The name of a file of the base, without folder.
std::string FileName(std::string_view ext) {
    const std::string path = RestartFilePath(ext);
    const size_t at = path.find_last_of("\\/");
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The note of the schedule these files were last used for (see StatFilesRecord).
constexpr std::string_view kScheduleNote = "SCHEDULE";

std::string CutScheduleName(std::string_view scheduleFile) {
    return UCase(RTrim(FixLen(scheduleFile, RestartRecord::kNameWidth)));
}

// The schedule run records itself: under way, or played through.
void NoteSchedule(bool finished) {
    StatFilesRecord& sf = StatFiles;
    sf.ScheduleNoteHeld = true;
    sf.ScheduleNoteName = CutScheduleName(RunOptions.ScheduleFile);
    sf.ScheduleNoteGames = CurrentRestartRecord().GamesPlayed;
    sf.ScheduleNoteFinished = finished;
}

void AddScheduleNote(Checkpoint& cp) {
    const StatFilesRecord& sf = StatFiles;
    if (!sf.ScheduleNoteHeld) return;
    cp.AddNote(std::string(kScheduleNote) + "." + sf.ScheduleNoteName, sf.ScheduleNoteGames,
               sf.ScheduleNoteFinished ? 1 : 0);
}

void TakeScheduleNote(const std::vector<CheckpointEntry>& entries) {
    StatFilesRecord& sf = StatFiles;
    sf.ScheduleNoteHeld = false;
    const std::string prefix = std::string(kScheduleNote) + ".";
    for (const CheckpointEntry& e : entries) {
        if (e.Type != CheckpointEntry::Kind::Note || e.Name.compare(0, prefix.size(), prefix) != 0) continue;
        sf.ScheduleNoteHeld = true;
        sf.ScheduleNoteName = e.Name.substr(prefix.size());
        sf.ScheduleNoteGames = static_cast<int32_t>(std::clamp<int64_t>(e.Length, 0, INT32_MAX));
        sf.ScheduleNoteFinished = e.Hash == 1;
    }
}

bool IsExtOf(const std::string& name, const std::array<std::string_view, 3>& exts) {
    const std::string u = UCase(name);
    for (std::string_view ext : exts)
        if (u == UCase(FileName(ext))) return true;
    return false;
}

// ---- loading -------------------------------------------------------------

// A rotation starter must be a pitcher's roster slot and the counter a
// position in the rotation; anything else is put back to what a new entry holds.
bool RepairRotation(RotationEntry& e) {
    bool repaired = false;
    for (int32_t k = 1; k <= RotationStarters; ++k)
        if (e.Slots[k] < FirstPitcherSlot || e.Slots[k] > MaxPitcherSlot) {
            e.Slots[k] = static_cast<int16_t>(FirstPitcherSlot + k - 1);
            repaired = true;
        }
    if (e.Counter < 0 || e.Counter > RotationStarters) {
        e.Counter = 0;
        repaired = true;
    }
    return repaired;
}

bool RepairStandings(StandingsEntry& e) {
    const bool repaired = e.Won < 0 || e.Lost < 0;
    e.Won = std::max(e.Won, 0);
    e.Lost = std::max(e.Lost, 0);
    return repaired;
}

// The whole records of a table file, at most `capacity`; the user is told when
// the file holds more or holds entries that had to be corrected.
bool ReadTableFile(std::string_view ext, size_t recordBytes, int32_t capacity, std::vector<uint8_t>& bytes,
                   int32_t& count) {
    const std::string path = RestartFilePath(ext);
    count = 0;
    if (!plat::FileExists(path)) return false;
    if (!plat::ReadFileBytes(path, bytes)) {
        MessageBox("The restart file " + path + "|cannot be read; it is not used.");
        return false;
    }
    const size_t whole = bytes.size() / recordBytes;
    if (whole > static_cast<size_t>(capacity)) {
        MessageBox("The restart file " + path + "|holds more than " + LTrim(Str(capacity)) + " entries; the first " +
                   LTrim(Str(capacity)) + " are used.");
        count = capacity;
    } else {
        count = static_cast<int32_t>(whole);
    }
    return true;
}

void LoadRotations() {
    std::vector<uint8_t> bytes;
    int32_t n = 0;
    if (!ReadTableFile(RotationsExt, RotationEntry::kBytes, RotationTableRecord::kCapacity, bytes, n)) return;
    bool repaired = false;
    for (int32_t i = 1; i <= n; ++i) {
        RotationTable[i] = DecodeRotationEntry(std::span<const uint8_t>(
            bytes.data() + static_cast<size_t>(i - 1) * RotationEntry::kBytes, RotationEntry::kBytes));
        repaired = RepairRotation(RotationTable[i]) || repaired;
    }
    RotationTable.RotationCount = n;
    if (repaired)
        MessageBox("The restart file " + RestartFilePath(RotationsExt) +
                   "|holds rotations with starters that are not pitchers;|they start again from the first five.");
}

void LoadStandings() {
    std::vector<uint8_t> bytes;
    int32_t n = 0;
    if (!ReadTableFile(StandingsExt, StandingsEntry::kBytes, StandingsTableRecord::kCapacity, bytes, n)) return;
    bool repaired = false;
    for (int32_t i = 1; i <= n; ++i) {
        DecodeStandingsEntry(
            std::span<const uint8_t>(bytes.data() + static_cast<size_t>(i - 1) * StandingsEntry::kBytes,
                                     StandingsEntry::kBytes),
            StandingsTable[i]);
        repaired = RepairStandings(StandingsTable[i]) || repaired;
    }
    StandingsTable.StandingsCount = n;
    if (repaired)
        MessageBox("The restart file " + RestartFilePath(StandingsExt) +
                   "|holds negative won or lost counts; they count as 0.");
}

// The position a restart record gives, kept while the walk looks for it.
struct RestartPosition {
    bool Held = false;
    std::string Date;
    int32_t Slot = 0, Done = 0, InEntry = 0;
};

}  // namespace

// ---- the record ------------------------------------------------------------

void EncodeRestartRecord(const RestartRecord& r, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), RestartRecord::kBytes);
    PutText(out, 0, r.ScheduleFile);
    PutText(out, 12, r.SchedDate);
    PutI16(out, 20, r.SchedGameSlot);
    PutI16(out, 22, r.GamesDoneInEntry);
    PutI16(out, 24, r.GamesInEntry);
    PutI32(out, 26, r.GamesPlayed);
}

void DecodeRestartRecord(std::span<const uint8_t> in, RestartRecord& r) {
    CheckRecordLength(in.size(), RestartRecord::kBytes);
    GetText(in, 0, r.ScheduleFile);
    GetText(in, 12, r.SchedDate);
    r.SchedGameSlot = GetI16(in, 20);
    r.GamesDoneInEntry = GetI16(in, 22);
    r.GamesInEntry = GetI16(in, 24);
    r.GamesPlayed = GetI32(in, 26);
}

std::string RestartFilePath(std::string_view extension) { return BasePath() + std::string(extension); }

RestartFileRead ReadRestartRecord(std::string_view path, RestartRecord& r) {
    if (!plat::FileExists(path)) return RestartFileRead::Missing;
    std::vector<uint8_t> bytes;
    if (!plat::ReadFileBytes(path, bytes) || bytes.size() < RestartRecord::kBytes) return RestartFileRead::Damaged;
    DecodeRestartRecord(std::span<const uint8_t>(bytes.data(), RestartRecord::kBytes), r);
    if (r.SchedGameSlot < 1 || r.SchedGameSlot > kMaxSlotsPerLine || r.GamesDoneInEntry < 0 || r.GamesInEntry < 0 ||
        r.GamesPlayed < 0)
        return RestartFileRead::Damaged;
    return RestartFileRead::Read;
}

bool RestartNamesSchedule(const RestartRecord& r, std::string_view scheduleFile) {
    return UCase(RTrim(r.ScheduleFile.view())) == UCase(RTrim(FixLen(scheduleFile, RestartRecord::kNameWidth)));
}

RestartRecord CurrentRestartRecord() {
    const ScheduleRunRecord& run = ScheduleRun;
    const int32_t uncounted = RunSetup.GameAwaitingCount ? 1 : 0;
    RestartRecord r;
    r.ScheduleFile.Set(RunOptions.ScheduleFile);
    r.SchedDate.Set(run.SchedDate);
    r.SchedGameSlot = To16(run.SchedGameSlot);
    r.GamesDoneInEntry = To16(run.GamesDoneInEntry + uncounted);
    r.GamesInEntry = To16(run.GamesInEntry);
    r.GamesPlayed = run.GamesPlayed + uncounted;
    return r;
}

bool ScheduleFileAtEnd() {
    SchedFileView view;
    return OpenSchedFile(SchedFilePath(), view) && RunSetup.SchedLineNo > view.LineCount;
}

// ---- saving ------------------------------------------------------------------

bool SaveRunState(RunSavePoint point, bool announce, int32_t stopAfterStep) {
    if (!IsSet(RunOptions.StatFile)) return true;
    const std::string base = BasePath();
    StatFilesRecord& sf = StatFiles;
    // A game whose result is not in the game results file is not saved.
    if (sf.ResultUnwritten && !WriteGameResult(sf.UnwrittenResult)) return false;

    // A save during a game keeps what the game has changed so far out of the
    // state: the rotations and appended lengths as the last finished game
    // left them.
    const bool duringGame = point == RunSavePoint::DuringGame;

    Checkpoint cp = BeginCheckpoint(base);
    const bool stats = sf.TablesLoaded;
    if (stats) {
        BattingStatTable[0].Games = CurrentRestartRecord().GamesPlayed;
        cp.AddFile(StatFilePath(BattingStatsExt), TableBytes(BattingStatTable));
        cp.AddFile(StatFilePath(PitchingStatsExt), TableBytes(PitchingStatTable));
        cp.AddFile(StatFilePath(FieldingStatsExt), TableBytes(FieldingStatTable));
    } else {
        for (std::string_view ext : kStatExts) cp.KeepFile(StatFilePath(ext));
    }

    if (!ScheduleRun.ScheduleRunning) {
        for (std::string_view ext : kRestartExts) cp.KeepFile(RestartFilePath(ext));
    } else if (ScheduleFileAtEnd()) {
        // The end of the schedule is committed with the last games: the
        // restart files go, and the files remember the schedule was played through.
        for (std::string_view ext : kRestartExts) cp.RemoveFile(RestartFilePath(ext));
        NoteSchedule(true);
    } else {
        NoteSchedule(false);
        cp.AddFile(RestartFilePath(RestartExt), RecordBytes(CurrentRestartRecord()));
        if (duringGame && sf.RotationsAfterGameHeld)
            cp.AddFile(RestartFilePath(RotationsExt), sf.RotationsAfterGame);
        else if (duringGame || RotationTable.RotationCount <= 0)
            cp.KeepFile(RestartFilePath(RotationsExt));
        else
            cp.AddFile(RestartFilePath(RotationsExt), RotationBytes());
        if (StandingsTable.StandingsCount <= 0)
            cp.KeepFile(RestartFilePath(StandingsExt));
        else
            cp.AddFile(RestartFilePath(StandingsExt), StandingsBytes());
    }

    AddScheduleNote(cp);

    if (duringGame) {
        cp.KeepLength(StatFilePath(GameResultsExt), sf.ResultsLengthAfterGame);
        cp.KeepLength(StatFilePath(HighlightsExt), sf.HighlightsLengthAfterGame);
    } else {
        for (std::string_view ext : kAppendedExts) cp.KeepLength(StatFilePath(ext));
    }

    // The outputs of the games this commit counts go in with them.
    AddHeldOutputs(cp);
    const bool committed = cp.Commit(stopAfterStep);
    if (stopAfterStep != Checkpoint::kNoStop && !committed) return false;
    HeldOutputsCommitted(cp);
    if (!committed) {
        Beep();
        const std::string files = ScheduleRun.ScheduleRunning ? "statistics and restart files" : "statistics files";
        MessageBox("The " + files + " of " + RunOptions.StatFile + " could not be saved|in the folder " +
                   StatFolderText() + " (is the disk full, or the folder read-only?).");
        return false;
    }
    sf.LastCommitMs = plat::NowMs();
    // Nobody sees the pop-up of a run without a terminal: it does not hold the run up.
    if (announce && stats && !sf.StatsSaved && !plat::NonInteractiveRun()) {
        int32_t key = 0;
        PopupBox(ScreenLayout.OriginRow + 17, ScreenLayout.OriginCol + 29, "Saving stats to disk...",
                 ColorSet.NormalAttr, 1, key);
    }
    return true;
}

bool SaveRestartData() { return SaveRunState(RunSavePoint::BetweenGames, false); }

void GoBackToLastSave() {
    if (IsSet(RunOptions.StatFile)) RecoverCheckpoint(BasePath(), RunOutputFiles());
    DropHeldOutputs();
}

void NoteGameFinished() {
    StatFilesRecord& sf = StatFiles;
    sf.RotationsAfterGame = RotationBytes();
    sf.RotationsAfterGameHeld = RotationTable.RotationCount > 0;
    sf.ResultsLengthAfterGame = plat::FileLength(StatFilePath(GameResultsExt));
    sf.HighlightsLengthAfterGame = plat::FileLength(StatFilePath(HighlightsExt));
}

bool CommitDue() { return plat::NowMs() - StatFiles.LastCommitMs >= StatFiles.CommitIntervalMs; }

RunFilesState RecoverRunFiles() {
    if (!IsSet(RunOptions.StatFile)) return RunFilesState::Ready;
    const std::string base = BasePath();
    StatFilesRecord& sf = StatFiles;
    // Another run of the same files must not recover, cut or save them.
    if (!LockStatFiles()) return RunFilesState::InUse;

    // The output lines of games a crash kept from being counted go with
    // them, in the files this run writes.
    const CheckpointRecovery found = RecoverCheckpoint(base, RunOutputFiles());
    // Files changed since the last save by other means: one that is there
    // and is not what the save wrote is not written into. Missing ones were
    // cleared, and a fresh set starts.
    std::vector<std::string> changed;
    bool restartOnly = true;
    for (const std::string& name : found.Mismatched) {
        if (IsExtOf(name, kRestartExts)) {
            // Restart files deleted since leave the note standing; others put there do not.
            if (plat::FileExists(ConfigSettings.WritePath + name)) restartOnly = false;
            continue;
        }
        restartOnly = false;
        if (IsExtOf(name, kStatExts) ? plat::FileExists(ConfigSettings.WritePath + name)
                                     : UCase(name) == UCase(FileName(GameResultsExt)))
            changed.push_back(name);
    }
    if (!changed.empty()) {
        std::string names;
        for (const std::string& n : changed) names += (names.empty() ? "" : ", ") + n;
        Beep();
        MessageBox("The statistics files " + names + " in the folder " + StatFolderText() +
                   "|do not match the last save of " + RunOptions.StatFile + " (changed or cut short since)." +
                   "|Nothing is recorded into them; restore them, or clear the statistics file.");
        return RunFilesState::Damaged;
    }
    if (found.CutFailed) {
        Beep();
        MessageBox("The game results of " + RunOptions.StatFile + " could not be cut back to its last save|in the " +
                   "folder " + StatFolderText() + "|Nothing is recorded into them.");
        return RunFilesState::Damaged;
    }
    // What the files remember of a schedule holds while only the restart
    // files (or nothing) changed since.
    TakeScheduleNote(restartOnly ? found.Entries : std::vector<CheckpointEntry>());

    // The files as found are the state the run starts from: a crash before
    // its first save goes back to them.
    Checkpoint cp = BeginCheckpoint(base);
    for (std::string_view ext : kStatExts) cp.KeepFile(StatFilePath(ext));
    for (std::string_view ext : kRestartExts) cp.KeepFile(RestartFilePath(ext));
    for (std::string_view ext : kAppendedExts) cp.KeepLength(StatFilePath(ext));
    AddScheduleNote(cp);
    cp.Commit();
    sf.LastCommitMs = plat::NowMs();
    sf.CommitIntervalMs = kDefaultCommitIntervalMs;
    if (const char* e = std::getenv("BASEBALL_COMMIT_MS"); e && *e)
        sf.CommitIntervalMs = std::max<int64_t>(0, std::atoll(e));
    sf.RotationsAfterGameHeld = false;
    sf.RotationsAfterGame.clear();
    sf.ResultsLengthAfterGame = plat::FileLength(StatFilePath(GameResultsExt));
    sf.HighlightsLengthAfterGame = plat::FileLength(StatFilePath(HighlightsExt));
    // A schedule run commits about once a second: the outputs of its games
    // wait for the commit that holds them, which appends them.
    RunSetup.HoldOutputs = ScheduleRun.ScheduleRunning;
    return RunFilesState::Ready;
}

// ---- loading -----------------------------------------------------------------

RestartLoad LoadRestartData() {
    ScheduleRunRecord& run = ScheduleRun;
    RestartPosition pos;
    bool playedThrough = false;  // the files hold this schedule played to its end
    if (IsSet(RunOptions.StatFile)) {
        switch (RecoverRunFiles()) {
            case RunFilesState::Ready: break;
            case RunFilesState::InUse: return RestartLoad::InUse;
            case RunFilesState::Damaged: return RestartLoad::Damaged;
        }
        const StatFilesRecord& sf = StatFiles;
        const bool thisSchedule =
            sf.ScheduleNoteHeld && sf.ScheduleNoteName == CutScheduleName(RunOptions.ScheduleFile);
        playedThrough = thisSchedule && sf.ScheduleNoteFinished;
        RestartRecord rec;
        const std::string path = RestartFilePath(RestartExt);
        const RestartFileRead read = ReadRestartRecord(path, rec);
        if (read == RestartFileRead::Missing && thisSchedule && !playedThrough && sf.ScheduleNoteGames > 0) {
            Beep();
            MessageBox("The restart data of " + RunOptions.StatFile + " is missing, but its statistics files hold " +
                       LTrim(Str(sf.ScheduleNoteGames)) + " games|of the schedule " + RunOptions.ScheduleFile +
                       ". No game is played; clear the statistics file|to play the schedule from its start.");
            return RestartLoad::RestartMissing;
        }
        switch (read) {
            case RestartFileRead::Missing: break;
            case RestartFileRead::Damaged:
                Beep();
                MessageBox("The restart file " + path + " is damaged.|Nothing is resumed from it; clear the " +
                           "statistics file " + RunOptions.StatFile + "|to play the schedule from its start.");
                return RestartLoad::Damaged;
            case RestartFileRead::Read:
                if (!RestartNamesSchedule(rec, RunOptions.ScheduleFile)) {
                    Beep();
                    MessageBox("The statistics file " + RunOptions.StatFile + " belongs to an unfinished run|of " +
                               "the schedule " + RTrim(rec.ScheduleFile.view()) + ", not of " +
                               RunOptions.ScheduleFile + ".|Nothing is resumed from it; choose another statistics " +
                               "file.");
                    return RestartLoad::OtherSchedule;
                }
                pos.Held = true;
                pos.Date = rec.SchedDate.str();
                pos.Slot = rec.SchedGameSlot;
                pos.Done = rec.GamesDoneInEntry;
                pos.InEntry = rec.GamesInEntry;
                run.GamesPlayed = rec.GamesPlayed;
                break;
        }
        LoadRotations();
        LoadStandings();
    }

    ConfigSettings.SoundOn = false;

    SchedFileView view;
    if (!OpenSchedFile(SchedFilePath(), view) || !ReadSchedLine(view, 1, run.SchedLine)) {
        MessageBox("The schedule file " + SchedFilePath() + "|is missing or is not a schedule file.");
        return RestartLoad::NoSchedule;
    }
    RunSetup.SchedLineNo = 1;
    run.SchedGamesPerLine = SchedSlotsPerLine(view.LineLength);

    const bool restartGiven = pos.Held;
    for (int32_t n = 2; n <= view.LineCount && !playedThrough; ++n) {
        if (!ReadSchedLine(view, n, run.SchedLine)) break;
        RunSetup.SchedLineNo = n;
        if (Left(run.SchedLine, 1) == "D") continue;
        run.SchedDate = Mid(run.SchedLine, 3, 8);
        for (int32_t slot = 1; slot <= run.SchedGamesPerLine; ++slot) {
            run.SchedGameSlot = slot;
            ParseSchedGame();
            const bool candidate =
                !RunOptions.VisitorTeamFile.empty() && !RunOptions.HomeTeamFile.empty() && run.GameSelected;
            const bool atRestart = pos.Held && run.SchedDate == pos.Date && slot == pos.Slot;
            if (!candidate) {
                // A save made before a slot was looked at may point at one
                // that holds no game to play: the run goes on after it.
                if (atRestart && pos.Done == 0) pos.Held = false;
                continue;
            }
            if (!pos.Held) return RestartLoad::GameTaken;
            if (!atRestart) continue;
            if (pos.InEntry > pos.Done) {
                run.GamesDoneInEntry = pos.Done;
                return RestartLoad::GameTaken;
            }
            run.GamesDoneInEntry = 0;
            pos.Held = false;
        }
    }

    // Nothing to play: the file is left at its end, and no teams of a slot
    // walked past stay named for a game.
    RunSetup.SchedLineNo = view.LineCount + 1;
    RunOptions.VisitorTeamFile.clear();
    RunOptions.HomeTeamFile.clear();
    if (playedThrough) {
        MessageBox("The statistics files of " + RunOptions.StatFile + " hold the schedule " + RunOptions.ScheduleFile +
                   " played through (" + LTrim(Str(StatFiles.ScheduleNoteGames)) +
                   " games).|No game is played; clear the statistics file to play it again.");
        // A run stopped right after its last save may have left it listed.
        UpdateSchedStatList("DEL");
    } else if (pos.Held)
        MessageBox("The restart point of " + RunOptions.StatFile + " (" + pos.Date + ", game slot " +
                   LTrim(Str(pos.Slot)) + ")|is not in the schedule " + RunOptions.ScheduleFile +
                   " any more.|No game is taken.");
    else if (restartGiven) {
        // A run stopped after its last game and before its end was saved:
        // the end is saved now, so that it is known from here on.
        MessageBox("The run of the schedule " + RunOptions.ScheduleFile + " with " + RunOptions.StatFile +
                   "|has played all its games: no game is left.");
        if (SaveRunState(RunSavePoint::BetweenGames, false)) UpdateSchedStatList("DEL");
    } else
        MessageBox("The schedule " + RunOptions.ScheduleFile + " holds no game to play.");
    return RestartLoad::NoGameLeft;
}

}  // namespace bb
