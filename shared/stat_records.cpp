// Byte forms of the statistics records and the one instance of each table.
#include "shared/stat_records.h"

#include <algorithm>
#include <cstring>

#include "shared/byte_codec.h"

namespace bb {

BatterStatTable BattingStatTable;
PitcherStatTable PitchingStatTable;
FielderStatTable FieldingStatTable;
StatFilesRecord StatFiles;

// Fixed widths of 1, 12 and 16 give a 29-character key whose parts sit at known places;
// SetPlayerKey cuts it apart at the same boundaries.
std::string MakeStatKey(std::string_view league, std::string_view teamName, std::string_view playerName) {
    return FixLen(league, 1) + FixLen(teamName, 12) + FixLen(playerName, 16);
}

// Orders by unsigned byte value and reduces the result to -1, 0 or 1. When one text is a prefix of
// the other the shorter sorts first: "AB" against "ABC" ties on two bytes, then 2 < 3 gives -1.
int CompareBytes(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    // An empty view may carry a null data pointer, which memcmp must not be given even for zero
    // bytes.
    const int c = n == 0 ? 0 : std::memcmp(a.data(), b.data(), n);
    if (c != 0) return c < 0 ? -1 : 1;
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Only the first byte decides. A key starting with "A" passes; one starting with "Z", a lower-case
// letter or a byte above 127 does not, and neither does an empty key. The casts keep high bytes
// from comparing as negative.
bool KeySortsBeforeSentinel(std::string_view key) {
    return !key.empty() && static_cast<uint8_t>(key[0]) < static_cast<uint8_t>('Z');
}

// Mid counts from 1, so the parts start at 1, 2 and 14. The hand is not part of the key and has to
// be passed separately.
void SetPlayerKey(PlayerKeyFields& rec, std::string_view key, char hand) {
    rec.League.Set(Mid(key, 1, 1));
    rec.TeamName.Set(Mid(key, 2, 12));
    rec.PlayerName.Set(Mid(key, 14, 16));
    rec.Hand.c[0] = hand;
}

// Builds the same 30 bytes that KeyFields lays out at the start of a record, so a change to either
// must be made in both.
std::array<char, 30> PlayerKeyBytes(const PlayerKeyFields& rec) {
    std::array<char, 30> k{};
    k[0] = rec.League.c[0];
    std::memcpy(k.data() + 1, rec.TeamName.c.data(), 12);
    std::memcpy(k.data() + 13, rec.PlayerName.c.data(), 16);
    k[29] = rec.Hand.c[0];
    return k;
}

// Only the lower-case letters are crossed over, 'r' to 'L' and 'l' to 'R'; upper-case letters and
// anything else come back unchanged.
char BattingSide(char hand) {
    if (hand == 'r') return 'L';
    if (hand == 'l') return 'R';
    return hand;
}

bool FielderStatRecord::operator==(const FielderStatRecord& o) const {
    // The key and the game count come first, so a mismatch there skips the four table comparisons.
    return PlayerKeyBytes(*this) == PlayerKeyBytes(o) && FieldGames == o.FieldGames &&
           std::equal(GamesAt.begin(), GamesAt.end(), o.GamesAt.begin()) &&
           std::equal(ErrorsAt.begin(), ErrorsAt.end(), o.ErrorsAt.begin()) &&
           std::equal(PutoutsAt.begin(), PutoutsAt.end(), o.PutoutsAt.begin()) &&
           std::equal(AssistsAt.begin(), AssistsAt.end(), o.AssistsAt.begin());
}

namespace {

// One list of (offset, field) per layout serves both directions.
struct Writer {
    // The span only refers to the caller's buffer, which must outlive the writer.
    std::span<uint8_t> b;
    void operator()(size_t off, const int32_t& v) const { PutI32(b, off, v); }
    template <size_t N>
    void operator()(size_t off, const FieldText<N>& t) const {
        PutText(b, off, t);
    }
};
struct Reader {
    std::span<const uint8_t> b;
    void operator()(size_t off, int32_t& v) const { v = GetI32(b, off); }
    template <size_t N>
    void operator()(size_t off, FieldText<N>& t) const {
        GetText(b, off, t);
    }
};

// R is deduced as a const record when encoding and a mutable one when decoding, which lets the
// same list drive Writer and Reader. Changing an offset here therefore moves the field in both
// directions at once.
template <class R, class F>
void KeyFields(R& r, F&& f) {
    f(0, r.League);
    f(1, r.TeamName);
    f(13, r.PlayerName);
    f(29, r.Hand);
}

// One team block takes 34 bytes, the last number starting at base + 30. With base 34 the home
// team's runs land at 48, and its block ends at 68, where the pitcher names begin.
template <class T, class F>
void TeamFields(T& t, size_t base, F&& f) {
    f(base + 0, t.League);
    f(base + 1, t.Division);
    f(base + 2, t.Name);
    f(base + 14, t.Runs);
    f(base + 18, t.Hits);
    f(base + 22, t.Errors);
    f(base + 26, t.LeftOnBase);
    f(base + 30, t.DoublePlays);
}

template <class R, class F>
void GameResultFields(R& r, F&& f) {
    TeamFields(r.Visitor, 0, f);
    TeamFields(r.Home, 34, f);
    f(68, r.WinningPitcher);
    f(82, r.LosingPitcher);
    f(96, r.SavingPitcher);
    // Carried in both directions, so whatever these bytes hold survives a decode followed by an
    // encode.
    f(110, r.Unused);
}

template <class R, class F>
void BatterFields(R& r, F&& f) {
    KeyFields(r, f);
    // From here on each field is a 4-byte integer, so offsets rise by 4 without gaps; the last, at
    // 158, ends at 162. Inserting a field shifts all that follow and changes the record's size.
    f(30, r.LastGame);
    f(34, r.Games);
    f(38, r.AtBats);
    f(42, r.AtBatsVsRight);
    f(46, r.AtBatsVsLeft);
    f(50, r.Runs);
    f(54, r.Hits);
    f(58, r.HitsVsRight);
    f(62, r.HitsVsLeft);
    f(66, r.RBI);
    f(70, r.Doubles);
    f(74, r.DoublesVsRight);
    f(78, r.DoublesVsLeft);
    f(82, r.Triples);
    f(86, r.TriplesVsRight);
    f(90, r.TriplesVsLeft);
    f(94, r.HomeRuns);
    f(98, r.HomeRunsVsRight);
    f(102, r.HomeRunsVsLeft);
    f(106, r.StolenBases);
    f(110, r.CaughtStealing);
    f(114, r.Walks);
    f(118, r.WalksVsRight);
    f(122, r.WalksVsLeft);
    f(126, r.HitByPitch);
    f(130, r.Strikeouts);
    f(134, r.StrikeoutsVsRight);
    f(138, r.StrikeoutsVsLeft);
    f(142, r.Errors);
    f(146, r.HitStreak);
    f(150, r.GIDP);
    f(154, r.SacrificeHits);
    f(158, r.SacrificeFlies);
}

template <class R, class F>
void PitcherFields(R& r, F&& f) {
    KeyFields(r, f);
    f(30, r.LastGame);
    f(34, r.Games);
    f(38, r.GamesStarted);
    f(42, r.CompleteGames);
    f(46, r.Shutouts);
    f(50, r.InningsWhole);
    f(54, r.InningsOuts);
    f(58, r.RunsAllowed);
    f(62, r.EarnedRuns);
    f(66, r.HitsAllowed);
    f(70, r.DoublesAllowed);
    f(74, r.TriplesAllowed);
    f(78, r.HomeRunsAllowed);
    f(82, r.Walks);
    f(86, r.HitBatsmen);
    f(90, r.Strikeouts);
    f(94, r.Wins);
    f(98, r.Losses);
    f(102, r.Saves);
    f(106, r.BlownSaves);
    f(110, r.BattersFaced);
    f(114, r.RestDaysOwed);
    f(118, r.LastDay);
    f(122, r.ConsecutiveGames);
}

template <class R, class F>
void FielderFields(R& r, F&& f) {
    KeyFields(r, f);
    f(30, r.FieldGames);
    // Games cover twelve positions, the other tables ten. Position 1 is at 34 and position 12 at
    // 78, ending at 82, where the errors start.
    for (int p = 1; p <= 12; ++p) f(34 + 4 * static_cast<size_t>(p - 1), r.GamesAt[p]);
    for (int p = 1; p <= 10; ++p) {
        // Each of the three tables takes 40 bytes, hence the starts 82, 122 and 162. For p = 10, k
        // is 36 and the offsets are 118, 158 and 198.
        const size_t k = 4 * static_cast<size_t>(p - 1);
        f(82 + k, r.ErrorsAt[p]);
        f(122 + k, r.PutoutsAt[p]);
        f(162 + k, r.AssistsAt[p]);
    }
}

}  // namespace

// The length is checked before the first field is written. The overloads share this pattern, and
// the record's type selects the matching field list.
void EncodeRecord(const GameResultRecord& r, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), GameResultRecord::kBytes);
    GameResultFields(r, Writer{out});
}
void EncodeRecord(const BatterStatRecord& r, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), BatterStatRecord::kBytes);
    BatterFields(r, Writer{out});
}
void EncodeRecord(const PitcherStatRecord& r, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), PitcherStatRecord::kBytes);
    PitcherFields(r, Writer{out});
}
void EncodeRecord(const FielderStatRecord& r, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), FielderStatRecord::kBytes);
    FielderFields(r, Writer{out});
}

// Fills the caller's record in place, again checking the length before touching any field.
void DecodeRecord(std::span<const uint8_t> in, GameResultRecord& r) {
    CheckRecordLength(in.size(), GameResultRecord::kBytes);
    GameResultFields(r, Reader{in});
}
void DecodeRecord(std::span<const uint8_t> in, BatterStatRecord& r) {
    CheckRecordLength(in.size(), BatterStatRecord::kBytes);
    BatterFields(r, Reader{in});
}
void DecodeRecord(std::span<const uint8_t> in, PitcherStatRecord& r) {
    CheckRecordLength(in.size(), PitcherStatRecord::kBytes);
    PitcherFields(r, Reader{in});
}
void DecodeRecord(std::span<const uint8_t> in, FielderStatRecord& r) {
    CheckRecordLength(in.size(), FielderStatRecord::kBytes);
    FielderFields(r, Reader{in});
}

}  // namespace bb
