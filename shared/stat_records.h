// The records of the statistics files: one game result per finished game,
// and the season lines of batters, pitchers and fielders, with their exact
// little-endian byte forms. The three player tables live in memory for a whole
// run; element 0 of each is the file's header record, elements 1 to the record
// count are the player records in ascending key order with the sentinel last,
// so that element numbers are the numbers the record searches return.
//
// The records are plain structs with named fields; Encode/Decode turn them into
// the file's bytes and back. Every byte of a record belongs to some field (the
// unused bytes of a game result are a field too), so a decode followed by an
// encode gives back the bytes read, headers written by other versions included.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/fixed_text.h"
#include "shared/table.h"

namespace bb {

// A fixed-width text field of a record. Zero bytes until set, like a freshly
// dimensioned record; Set cuts or pads with blanks.
template <size_t N>
using FieldText = FixedText<N, '\0'>;

// The key of a player record: league letter (1), team name (12), player name
// (16), each cut or blank-padded; keys compare as unsigned bytes.
constexpr int32_t StatKeyLength = 29;
std::string MakeStatKey(std::string_view league, std::string_view teamName, std::string_view playerName);
// 29 "Z": the key of the sentinel record that ends every player table.
inline const std::string SentinelKey(29, 'Z');
// A key can be stored only in front of the sentinel: its league letter sorts
// below "Z". Anything else would land at or behind the sentinel, where every
// reader stops.
bool KeySortsBeforeSentinel(std::string_view key);
// Byte-wise comparison, unsigned, a shorter text first when it is a prefix.
int CompareBytes(std::string_view a, std::string_view b);

// The text fields that begin each of the three player records (bytes 0..29).
struct PlayerKeyFields {
    FieldText<1> League;
    FieldText<12> TeamName;
    FieldText<16> PlayerName;
    FieldText<1> Hand;  // batting side, or the hand letter upper-cased
    bool operator==(const PlayerKeyFields&) const = default;
};

// Sets the league, team and name from a key of 29 bytes and the hand letter.
void SetPlayerKey(PlayerKeyFields& rec, std::string_view key, char hand);
// Bytes 0..29 of the record: the key followed by the hand letter.
std::array<char, 30> PlayerKeyBytes(const PlayerKeyFields& rec);

// The batting side stored for a hand letter of the team file: a lower-case "r"
// (a pitcher who throws right and bats left) is stored "L", "l" is stored "R",
// any other letter as it is.
char BattingSide(char hand);

// ---- game results file (".STS") ------------------------------------------------

struct GameResultTeam {
    FieldText<1> League;
    FieldText<1> Division;
    FieldText<12> Name;
    int32_t Runs = 0, Hits = 0, Errors = 0, LeftOnBase = 0, DoublePlays = 0;
    bool operator==(const GameResultTeam&) const = default;
};

struct GameResultRecord {
    static constexpr size_t kBytes = 112;
    GameResultTeam Visitor;  // bytes 0..33
    GameResultTeam Home;     // bytes 34..67
    FieldText<14> WinningPitcher, LosingPitcher, SavingPitcher;
    FieldText<2> Unused;  // never written by the game: zero bytes
    bool operator==(const GameResultRecord&) const = default;
};

// ---- batting statistics file (".STB") ------------------------------------------

struct BatterStatRecord : PlayerKeyFields {
    static constexpr size_t kBytes = 162;
    static constexpr int32_t kGrowthStep = 1020;
    // In the header (element 0) LastGame holds the record count and Games the
    // run's games counter at the last save.
    int32_t LastGame = 0;  // GamesPlayed when the player's last game was added
    int32_t Games = 0;
    int32_t AtBats = 0, AtBatsVsRight = 0, AtBatsVsLeft = 0;
    int32_t Runs = 0;
    int32_t Hits = 0, HitsVsRight = 0, HitsVsLeft = 0;
    int32_t RBI = 0;
    int32_t Doubles = 0, DoublesVsRight = 0, DoublesVsLeft = 0;
    int32_t Triples = 0, TriplesVsRight = 0, TriplesVsLeft = 0;
    int32_t HomeRuns = 0, HomeRunsVsRight = 0, HomeRunsVsLeft = 0;
    int32_t StolenBases = 0, CaughtStealing = 0;
    int32_t Walks = 0, WalksVsRight = 0, WalksVsLeft = 0;
    int32_t HitByPitch = 0;
    int32_t Strikeouts = 0, StrikeoutsVsRight = 0, StrikeoutsVsLeft = 0;
    int32_t Errors = 0;
    int32_t HitStreak = 0;
    int32_t GIDP = 0;
    int32_t SacrificeHits = 0, SacrificeFlies = 0;

    static constexpr int32_t BatterStatRecord::*kCountField = &BatterStatRecord::LastGame;
    bool operator==(const BatterStatRecord&) const = default;
};

// ---- pitching statistics file (".STP") -----------------------------------------

struct PitcherStatRecord : PlayerKeyFields {
    static constexpr size_t kBytes = 126;
    static constexpr int32_t kGrowthStep = 540;
    int32_t LastGame = 0;  // header: the record count
    int32_t Games = 0, GamesStarted = 0, CompleteGames = 0, Shutouts = 0;
    int32_t InningsWhole = 0;
    int32_t InningsOuts = 0;  // outs beyond the whole innings, added game by game (may exceed 2)
    int32_t RunsAllowed = 0, EarnedRuns = 0;
    int32_t HitsAllowed = 0, DoublesAllowed = 0, TriplesAllowed = 0, HomeRunsAllowed = 0;
    int32_t Walks = 0, HitBatsmen = 0, Strikeouts = 0;
    int32_t Wins = 0, Losses = 0, Saves = 0, BlownSaves = 0;
    int32_t BattersFaced = 0;
    int32_t RestDaysOwed = 0;
    int32_t LastDay = 0;  // day of the year of the last appearance (schedule runs only)
    int32_t ConsecutiveGames = 0;

    static constexpr int32_t PitcherStatRecord::*kCountField = &PitcherStatRecord::LastGame;
    bool operator==(const PitcherStatRecord&) const = default;
};

// ---- fielding statistics file (".STF") -----------------------------------------

struct FielderStatRecord : PlayerKeyFields {
    static constexpr size_t kBytes = 202;
    static constexpr int32_t kGrowthStep = 1020;
    int32_t FieldGames = 0;         // games in the field (positions 1..10); header: the record count
    Table<int32_t, 1, 12> GamesAt;  // 11 pinch hitter, 12 pinch runner
    Table<int32_t, 1, 10> ErrorsAt, PutoutsAt, AssistsAt;

    static constexpr int32_t FielderStatRecord::*kCountField = &FielderStatRecord::FieldGames;
    bool operator==(const FielderStatRecord& o) const;
};

// Byte forms. `out` and `in` must be exactly the record's kBytes long (a wrong
// length throws RunTimeError(9)).
void EncodeRecord(const GameResultRecord& r, std::span<uint8_t> out);
void EncodeRecord(const BatterStatRecord& r, std::span<uint8_t> out);
void EncodeRecord(const PitcherStatRecord& r, std::span<uint8_t> out);
void EncodeRecord(const FielderStatRecord& r, std::span<uint8_t> out);
void DecodeRecord(std::span<const uint8_t> in, GameResultRecord& r);
void DecodeRecord(std::span<const uint8_t> in, BatterStatRecord& r);
void DecodeRecord(std::span<const uint8_t> in, PitcherStatRecord& r);
void DecodeRecord(std::span<const uint8_t> in, FielderStatRecord& r);

// ---- the in-memory tables ----------------------------------------------------------

// Elements 0..Capacity(), checked; grows by the record's step.
template <class Rec>
class StatTable {
public:
    static constexpr int32_t kStep = Rec::kGrowthStep;

    bool Dimensioned() const { return !v_.empty(); }
    // The highest element number; -1 before the table is first dimensioned.
    int32_t Capacity() const { return static_cast<int32_t>(v_.size()) - 1; }
    // Elements 0..capacity, all zero.
    void Dimension(int32_t capacity) { v_.assign(static_cast<size_t>(capacity < 0 ? 0 : capacity) + 1, Rec{}); }
    // Adds elements at the end, keeping the contents.
    void Grow(int32_t by) { v_.resize(v_.size() + static_cast<size_t>(by < 0 ? 0 : by)); }

    Rec& operator[](int32_t i) {
        if (i < 0 || i > Capacity()) ThrowSubscript(i, 0, Capacity());
        return v_[static_cast<size_t>(i)];
    }
    const Rec& operator[](int32_t i) const {
        if (i < 0 || i > Capacity()) ThrowSubscript(i, 0, Capacity());
        return v_[static_cast<size_t>(i)];
    }

    // The header's record count (the element number of the sentinel); 0 when
    // the table has not been dimensioned.
    int32_t RecordCount() const { return Dimensioned() ? v_[0].*Rec::kCountField : 0; }
    void SetRecordCount(int32_t n) { (*this)[0].*Rec::kCountField = n; }

    // Puts rec at element `at` (1..count + 1): the table first grows by a step
    // when the count has reached the capacity, elements at..count move up by
    // one and the count rises by one. Growing moves the elements: hold element
    // numbers, not references, across an insertion.
    void Insert(int32_t at, const Rec& rec) {
        const int32_t count = RecordCount();
        if (at < 1 || at > count + 1) ThrowSubscript(at, 1, count + 1);
        if (count >= Capacity()) Grow(kStep);
        for (int32_t k = count; k >= at; --k) (*this)[k + 1] = (*this)[k];
        (*this)[at] = rec;
        SetRecordCount(count + 1);
    }

private:
    std::vector<Rec> v_;
};

using BatterStatTable = StatTable<BatterStatRecord>;
using PitcherStatTable = StatTable<PitcherStatRecord>;
using FielderStatTable = StatTable<FielderStatRecord>;

extern BatterStatTable BattingStatTable;
extern PitcherStatTable PitchingStatTable;
extern FielderStatTable FieldingStatTable;

// The run's statistics files besides the tables.
struct StatFilesRecord {
    // The tables hold the files of the current run (loaded by OpenStatFiles);
    // a save writes nothing otherwise, so an empty table never replaces a file.
    bool TablesLoaded = false;
    bool GameResultsOpen = false;
    int32_t GameResultsNext = 1;  // record number the next game result takes
    // The statistics of the game just finished were saved (false at the start of each game).
    bool StatsSaved = false;
    // Teams (league + name) already told that their players cannot be recorded.
    std::vector<std::string> RefusedTeams;

    // When the run's state was last committed (plat::NowMs), and the least
    // time between two commits after a game that does not stop the run.
    int64_t LastCommitMs = 0;
    int64_t CommitIntervalMs = 1000;
    // The run as it stood after its last finished game (or at its start), which
    // a save during the next game keeps: the rotations (empty when the file
    // on disk stands for them) and the lengths of the game results and
    // highlights files (-1: no such file).
    bool RotationsAfterGameHeld = false;
    std::vector<uint8_t> RotationsAfterGame;
    int64_t ResultsLengthAfterGame = -1;
    int64_t HighlightsLengthAfterGame = -1;

    // The schedule these files were last used for, as the last save recorded
    // it (kept by the saves of other runs): its name as the restart record
    // holds it, the games the files hold of it, and whether it was played through.
    bool ScheduleNoteHeld = false;
    std::string ScheduleNoteName;
    int32_t ScheduleNoteGames = 0;
    bool ScheduleNoteFinished = false;

    // The result of the game just finished could not be written: it is tried
    // again before the next save, and no save holds the game until it is.
    bool ResultUnwritten = false;
    GameResultRecord UnwrittenResult;

    // The run's exclusive lock on its statistics files (a file descriptor, or -1).
    int LockFd = -1;
    std::string LockedBase;
};
extern StatFilesRecord StatFiles;

}  // namespace bb
