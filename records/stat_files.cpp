// Opening and loading the statistics files, keys, record insertion and the
// game results file.
#include "records/stat_files.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/files_programs.h"
#include "screen/record_search.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"

namespace bb {

namespace {

const char* const kOldFormatMessage =
    " Hmmm. The stat file you selected appears to have been | generated from a very old version of KVR and cannot "
    "be used | with this version. Returning to the main menu.";

template <class Rec>
void EmptyTable(StatTable<Rec>& t) {
    t.Dimension(1);
}

template <class Rec>
void NewTable(StatTable<Rec>& t) {
    t.Dimension(StatTable<Rec>::kStep);
    t.SetRecordCount(1);
    SetPlayerKey(t[1], SentinelKey, '\0');
}

// The file's records into elements 0..n-1 of a table dimensioned for them.
template <class Rec>
void DecodeTable(StatTable<Rec>& t, const std::vector<uint8_t>& bytes) {
    const auto n = static_cast<int32_t>(bytes.size() / Rec::kBytes);
    constexpr int32_t step = StatTable<Rec>::kStep;
    t.Dimension((n / step + 1) * step);
    for (int32_t k = 0; k < n; ++k)
        DecodeRecord(std::span<const uint8_t>(bytes.data() + static_cast<size_t>(k) * Rec::kBytes, Rec::kBytes), t[k]);
}

// What the opening found in a player file.
struct StatFileCheck {
    enum class Kind { Fresh, Good, OldFormat, Damaged };
    Kind Type = Kind::Fresh;  // Fresh: missing or empty
    std::string Path, Name;   // the file's path, and its name without folder
    std::string Problem;      // for Damaged: what is wrong, as the user is told
    std::vector<uint8_t> Bytes;
    int32_t Players = 0;  // the player records of a Good file
};

std::string Count(int64_t n) { return std::to_string(n); }

// A player file is whole when its length is a multiple of its records, its
// header counts exactly the records after it, the last is the sentinel, and
// the keys before it ascend. A length that is no multiple is a file of an
// older format, unless its header counts more than it holds: then it was cut
// short.
template <class Rec>
StatFileCheck CheckStatFile(std::string_view ext) {
    StatFileCheck c;
    c.Path = StatFilePath(ext);
    c.Name = RunOptions.StatFile + std::string(ext);
    const int64_t length = plat::FileLength(c.Path);
    if (length <= 0) return c;
    if (!plat::ReadFileBytes(c.Path, c.Bytes) || static_cast<int64_t>(c.Bytes.size()) != length) {
        c.Type = StatFileCheck::Kind::Damaged;
        c.Problem = "cannot be read.";
        return c;
    }
    constexpr int64_t L = static_cast<int64_t>(Rec::kBytes);
    const int64_t held = length / L - 1;  // records after the header
    const int64_t counted = length >= L ? GetI32(c.Bytes, 30) : -1;
    c.Type = StatFileCheck::Kind::Damaged;
    if (length < L || counted > held) {
        c.Problem = "is cut short: " + (length < L ? "it does not hold a whole header."
                                                   : "its header counts " + Count(counted) + " records, it holds " +
                                                         Count(std::max<int64_t>(held, 0)) + ".");
    } else if (length % L != 0) {
        c.Type = StatFileCheck::Kind::OldFormat;
    } else if (held > std::numeric_limits<int32_t>::max() / 2 - StatTable<Rec>::kStep) {
        c.Problem = "is too large to be used.";
    } else if (counted < held) {
        c.Problem = "holds more records (" + Count(held) + ") than its header counts (" + Count(counted) + ").";
    } else if (std::string_view(reinterpret_cast<const char*>(c.Bytes.data() + held * L), StatKeyLength) !=
               SentinelKey) {
        c.Problem = "does not end with its closing record.";
    } else {
        for (int64_t k = 2; k <= held; ++k) {
            const auto* prev = c.Bytes.data() + (k - 1) * L;
            if (std::memcmp(prev, prev + L, StatKeyLength) >= 0) {
                c.Problem = "holds its records out of key order (records " + Count(k) + " and " + Count(k + 1) + ").";
                return c;
            }
        }
        c.Type = StatFileCheck::Kind::Good;
        c.Players = static_cast<int32_t>(held - 1);
    }
    return c;
}

// Loads a checked player file into its table; a fresh one gives a new table
// (header and sentinel).
template <class Rec>
void LoadStatTable(StatTable<Rec>& t, const StatFileCheck& c) {
    if (c.Type == StatFileCheck::Kind::Good)
        DecodeTable(t, c.Bytes);
    else
        NewTable(t);
}

// Reads a player file into a table as it stands (for reading only). A missing
// or empty file gives a new table (header and sentinel). The header's count
// is kept as read, but never above the records the file holds nor below 0, so
// no search can reach past them.
template <class Rec>
bool LoadStatTableFile(StatTable<Rec>& t, std::string_view path) {
    const int64_t length = plat::FileLength(path);
    if (length <= 0) {
        NewTable(t);
        return true;
    }
    std::vector<uint8_t> bytes;
    if (!plat::ReadFileBytes(path, bytes) || static_cast<int64_t>(bytes.size()) != length) return false;
    const int64_t records = length / static_cast<int64_t>(Rec::kBytes);
    if (records > std::numeric_limits<int32_t>::max() / 2 - StatTable<Rec>::kStep) return false;
    DecodeTable(t, bytes);
    t.SetRecordCount(std::clamp(t.RecordCount(), 0, std::max(static_cast<int32_t>(records) - 1, 0)));
    return true;
}

void AbandonRun(const std::string& message) {
    Beep();
    MessageBox(message);
    RunOptions.StatFile.clear();
    ClearStatTables();
    ReleaseStatFiles();
}

// Tells the user, once per team and run, that the team's players cannot go
// into the files.
void RefuseKey(std::string_view key) {
    const std::string team(Left(key, 13));
    auto& refused = StatFiles.RefusedTeams;
    if (std::find(refused.begin(), refused.end(), team) != refused.end()) return;
    refused.push_back(team);
    Beep();
    MessageBox("Statistics are not recorded for the team " + RTrim(Mid(key, 2, 12)) + ":|its league letter \"" +
               Left(key, 1) + "\" must come before \"Z\" (A to Y).");
}

template <class Rec>
int32_t InsertStat(StatTable<Rec>& t, int32_t at, std::string_view key, char hand) {
    if (!KeySortsBeforeSentinel(key)) {
        RefuseKey(key);
        return 0;
    }
    Rec rec;
    SetPlayerKey(rec, key, hand);
    t.Insert(at, rec);
    return at;
}

// The name in a roster slot of a pitcher of record, blank when the team or
// number is not one.
std::string PitcherOfRecordName(int32_t team, int32_t pitcher) {
    if (team < 1 || team > 2 || pitcher < 1 || pitcher > RosterSlots) return {};
    return Roster.PlayerName(pitcher, team);
}

void FillTeam(GameResultTeam& g, int32_t t) {
    g.League.Set(TeamInfo.TeamLeague[t]);
    g.Division.Set(TeamInfo.TeamDivision[t]);
    g.Name.Set(TeamInfo.TeamName[t]);
    g.Runs = LineScore.TeamRuns[t];
    g.Hits = LineScore.TeamHits[t];
    g.Errors = LineScore.TeamErrors[t];
    g.LeftOnBase = LineScore.TeamLeftOnBase[t];
    g.DoublePlays = LineScore.TeamDoublePlays[t];
}

}  // namespace

std::string StatFilePath(std::string_view extension) {
    return ConfigSettings.WritePath + RunOptions.StatFile + std::string(extension);
}

void ClearStatTables() {
    EmptyTable(BattingStatTable);
    EmptyTable(PitchingStatTable);
    EmptyTable(FieldingStatTable);
    StatFiles.GameResultsOpen = false;
    StatFiles.GameResultsNext = 1;
    StatFiles.TablesLoaded = false;
    StatFiles.RefusedTeams.clear();
    StatFiles.ResultUnwritten = false;
    RunOptions.StatFilesInUse = false;
}

std::string StatFolderText() {
    return IsSet(ConfigSettings.WritePath) ? ConfigSettings.WritePath : plat::CurrentDirectory();
}

bool LockStatFiles() {
    StatFilesRecord& sf = StatFiles;
    const std::string path = StatFilePath(GameResultsExt);
    if (sf.LockFd >= 0 && sf.LockedBase == path) return true;
    ReleaseStatFiles();
    bool inUse = false;
    sf.LockFd = plat::LockFileExclusive(path, inUse);
    if (sf.LockFd >= 0) {
        sf.LockedBase = path;
        return true;
    }
    if (!inUse) return true;  // no lock to be had (a folder that cannot be written): the saves will tell
    Beep();
    MessageBox("The statistics files of " + RunOptions.StatFile + " in the folder " + StatFolderText() +
               "|are in use by another run. Nothing is recorded into them.");
    return false;
}

void ReleaseStatFiles() {
    StatFilesRecord& sf = StatFiles;
    plat::ReleaseLock(sf.LockFd);
    sf.LockFd = -1;
    sf.LockedBase.clear();
}

bool OpenStatFiles() {
    ClearStatTables();
    const StatFileCheck batting = CheckStatFile<BatterStatRecord>(BattingStatsExt);
    const StatFileCheck pitching = CheckStatFile<PitcherStatRecord>(PitchingStatsExt);
    const StatFileCheck fielding = CheckStatFile<FielderStatRecord>(FieldingStatsExt);
    const StatFileCheck* const files[] = {&batting, &pitching, &fielding};
    for (const StatFileCheck* c : files)
        if (c->Type == StatFileCheck::Kind::OldFormat) {
            AbandonRun(kOldFormatMessage);
            return false;
        }
    // A damaged file, or one missing beside files that hold players, is
    // never written into: a save would replace what it still holds.
    std::string damage;
    const StatFileCheck* holding = nullptr;
    for (const StatFileCheck* c : files) {
        if (c->Type == StatFileCheck::Kind::Damaged) damage += "|" + c->Name + " " + c->Problem;
        if (c->Type == StatFileCheck::Kind::Good && c->Players > 0) holding = c;
    }
    if (holding)
        for (const StatFileCheck* c : files)
            if (c->Type == StatFileCheck::Kind::Fresh)
                damage += "|" + c->Name + " is missing or empty beside " + holding->Name + ", which holds players.";
    if (!damage.empty()) {
        AbandonRun(" The statistics files of " + RunOptions.StatFile + " in the folder " + StatFolderText() +
                   " cannot be used:" + damage + "|Nothing is recorded into them; restore them, or clear them. ");
        return false;
    }

    // A missing game results file is created empty; a partial record at its
    // end (a game cut off while being written) is overwritten by the next game.
    const std::string results = StatFilePath(GameResultsExt);
    plat::BinaryFile f;
    if (f.Open(results, true)) {
        StatFiles.GameResultsNext =
            static_cast<int32_t>(f.Length() / static_cast<int64_t>(GameResultRecord::kBytes)) + 1;
        f.Close();
    } else {
        Beep();
        MessageBox("The game results file " + results + "|cannot be created; check the folder for statistics.");
    }
    StatFiles.GameResultsOpen = true;

    LoadStatTable(BattingStatTable, batting);
    LoadStatTable(PitchingStatTable, pitching);
    LoadStatTable(FieldingStatTable, fielding);
    StatFiles.TablesLoaded = true;
    RunOptions.StatFilesInUse = true;
    return true;
}

bool ReadStatTable(std::string_view path, BatterStatTable& t) { return LoadStatTableFile(t, path); }
bool ReadStatTable(std::string_view path, PitcherStatTable& t) { return LoadStatTableFile(t, path); }
bool ReadStatTable(std::string_view path, FielderStatTable& t) { return LoadStatTableFile(t, path); }

std::string StatRecordKey(int32_t team, std::string_view playerName) {
    return MakeStatKey(TeamInfo.TeamLeague[team], TeamInfo.TeamName[team], playerName);
}

bool PlayerStatKey(int32_t team, int32_t playerNo, std::string& key) {
    if (team < 1 || team > 2 || playerNo < 1 || playerNo > RosterSlots) return false;
    key = StatRecordKey(team, PlayerTables.NameByPlayerNo(playerNo, team));
    return true;
}

void FindBatterStat(std::string_view key, int32_t& found, int32_t& insertAt) {
    const RecordSearch r =
        FindBatterStatRecord(BattingStatTable, {1, StatKeyLength}, {1, BattingStatTable.RecordCount()}, key);
    found = r.found;
    insertAt = r.insertAt;
}
void FindPitcherStat(std::string_view key, int32_t& found, int32_t& insertAt) {
    const RecordSearch r =
        FindPitcherStatRecord(PitchingStatTable, {1, StatKeyLength}, {1, PitchingStatTable.RecordCount()}, key);
    found = r.found;
    insertAt = r.insertAt;
}
void FindFielderStat(std::string_view key, int32_t& found, int32_t& insertAt) {
    const RecordSearch r =
        FindFielderStatRecord(FieldingStatTable, {1, StatKeyLength}, {1, FieldingStatTable.RecordCount()}, key);
    found = r.found;
    insertAt = r.insertAt;
}

namespace {

using StatSearch = void (*)(std::string_view, int32_t&, int32_t&);

template <class Rec>
Rec* RecordOfKey(StatTable<Rec>& table, StatSearch search, std::string_view key) {
    int32_t found = 0, at = 0;
    search(key, found, at);
    return found != 0 ? &table[found] : nullptr;
}

template <class Rec>
Rec* RecordOfPlayer(StatTable<Rec>& table, StatSearch search, int32_t team, int32_t playerNo) {
    std::string key;
    return PlayerStatKey(team, playerNo, key) ? RecordOfKey(table, search, key) : nullptr;
}

}  // namespace

BatterStatRecord* FindBatterRecord(std::string_view key) { return RecordOfKey(BattingStatTable, FindBatterStat, key); }
PitcherStatRecord* FindPitcherRecord(std::string_view key) {
    return RecordOfKey(PitchingStatTable, FindPitcherStat, key);
}
FielderStatRecord* FindFielderRecord(std::string_view key) {
    return RecordOfKey(FieldingStatTable, FindFielderStat, key);
}
BatterStatRecord* FindBatterRecord(int32_t team, int32_t playerNo) {
    return RecordOfPlayer(BattingStatTable, FindBatterStat, team, playerNo);
}
PitcherStatRecord* FindPitcherRecord(int32_t team, int32_t playerNo) {
    return RecordOfPlayer(PitchingStatTable, FindPitcherStat, team, playerNo);
}
FielderStatRecord* FindFielderRecord(int32_t team, int32_t playerNo) {
    return RecordOfPlayer(FieldingStatTable, FindFielderStat, team, playerNo);
}

int32_t InsertBatterStatRecord(int32_t at, std::string_view key, char hand) {
    return InsertStat(BattingStatTable, at, key, hand);
}
int32_t InsertPitcherStatRecord(int32_t at, std::string_view key, char hand) {
    return InsertStat(PitchingStatTable, at, key, hand);
}
int32_t InsertFielderStatRecord(int32_t at, std::string_view key, char hand) {
    return InsertStat(FieldingStatTable, at, key, hand);
}

int32_t FindOrInsertBatterStat(std::string_view key, char hand) {
    int32_t found = 0, at = 0;
    FindBatterStat(key, found, at);
    return found != 0 ? found : InsertBatterStatRecord(at, key, hand);
}
int32_t FindOrInsertPitcherStat(std::string_view key, char hand) {
    int32_t found = 0, at = 0;
    FindPitcherStat(key, found, at);
    return found != 0 ? found : InsertPitcherStatRecord(at, key, hand);
}
int32_t FindOrInsertFielderStat(std::string_view key, char hand) {
    int32_t found = 0, at = 0;
    FindFielderStat(key, found, at);
    return found != 0 ? found : InsertFielderStatRecord(at, key, hand);
}

GameResultRecord BuildGameResultRecord() {
    GameResultRecord rec;
    FillTeam(rec.Visitor, 1);
    FillTeam(rec.Home, 2);
    const PitchersOfRecordRecord& por = PitchersOfRecord;
    rec.WinningPitcher.Set(PitcherOfRecordName(por.WinTeam, por.WinPitcher));
    rec.LosingPitcher.Set(PitcherOfRecordName(por.LossTeam, por.LossPitcher));
    const bool save = por.SaveTeam > 0 && por.SavePitcher >= 1 && por.SavePitcher <= MaxPitcherSlot;
    rec.SavingPitcher.Set(save ? PitcherOfRecordName(por.SaveTeam, por.SavePitcher) : std::string());
    return rec;
}

bool WriteGameResult(const GameResultRecord& rec) {
    std::array<uint8_t, GameResultRecord::kBytes> bytes{};
    EncodeRecord(rec, bytes);
    const std::string path = StatFilePath(GameResultsExt);
    plat::BinaryFile f;
    const int64_t at = static_cast<int64_t>(StatFiles.GameResultsNext - 1) * static_cast<int64_t>(bytes.size());
    const bool ok = f.Open(path, true) && f.WriteAt(at, bytes);
    f.Close();
    if (!ok) {
        Beep();
        MessageBox("The result of this game could not be written to|" + path);
        StatFiles.ResultUnwritten = true;
        StatFiles.UnwrittenResult = rec;
        return false;
    }
    StatFiles.ResultUnwritten = false;
    ++StatFiles.GameResultsNext;
    return true;
}

}  // namespace bb
