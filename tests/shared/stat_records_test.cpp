// Byte layouts of the statistics records against a golden hex dump, and the
// in-memory tables' insertion and growth.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shared/stat_records.h"

namespace {

using namespace bb;

// Sections of "# name" followed by "offset byte byte ..." lines.
std::map<std::string, std::vector<uint8_t>> ReadGolden() {
    // The path is built from the source folder, so the test does not depend on the current one. If
    // the file cannot be opened the map stays empty and the comparisons fail.
    std::ifstream in(std::string(BASEBALL_SOURCE_DIR) + "/tests/golden/stats/records.hex");
    std::map<std::string, std::vector<uint8_t>> sections;
    std::string line, current;
    while (std::getline(in, line)) {
        if (line.rfind("# ", 0) == 0) {
            current = line.substr(2);
            continue;
        }
        std::istringstream words(line);
        std::string offset, byte;
        words >> offset;
        // The offset must equal the number of bytes gathered so far, so a dropped or repeated line
        // in the dump is caught where it happens. Naming the section here also creates it, empty,
        // which makes the first offset 0. A blank line would make stoul throw.
        EXPECT_EQ(std::stoul(offset, nullptr, 16), sections[current].size()) << current;
        while (words >> byte) sections[current].push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    }
    return sections;
}

template <class Rec>
std::vector<uint8_t> Encoded(const Rec& r) {
    // The buffer has exactly the record's size, as EncodeRecord refuses any other length.
    std::vector<uint8_t> b(Rec::kBytes);
    EncodeRecord(r, b);
    return b;
}

// The records of the golden file, field by field: every number is distinct,
// so a field at a wrong offset shows.
GameResultRecord GoldenGame() {
    GameResultRecord g;
    g.Visitor.League.Set("A");
    g.Visitor.Division.Set("E");
    g.Visitor.Name.Set("25Aces");
    g.Visitor.Runs = 3;
    g.Visitor.Hits = 8;
    g.Visitor.Errors = 1;
    g.Visitor.LeftOnBase = 6;
    g.Visitor.DoublePlays = 2;
    g.Home.League.Set("N");
    g.Home.Division.Set("W");
    g.Home.Name.Set("25Rovers of Ely");  // cut to 12
    g.Home.Runs = 5;
    g.Home.Hits = 11;
    g.Home.Errors = 0;
    g.Home.LeftOnBase = 9;
    g.Home.DoublePlays = 1;
    g.WinningPitcher.Set("Dunn, Al");
    g.LosingPitcher.Set("Marsh, Ray");
    // Setting an empty text fills the field with blanks; the decoding test expects 14 of them.
    g.SavingPitcher.Set("");
    return g;
}

BatterStatRecord GoldenBatter() {
    BatterStatRecord b;
    SetPlayerKey(b, MakeStatKey("N", "25Rovers", "Ortiz, Luis"), 'L');
    // The fields get 100, 101 and so on in the order listed, up to 132 for SacrificeFlies. The
    // golden dump holds these same numbers, so reordering the list or adding a field in the middle
    // means changing the dump too.
    int32_t v = 100;
    for (int32_t* f : {&b.LastGame,
                       &b.Games,
                       &b.AtBats,
                       &b.AtBatsVsRight,
                       &b.AtBatsVsLeft,
                       &b.Runs,
                       &b.Hits,
                       &b.HitsVsRight,
                       &b.HitsVsLeft,
                       &b.RBI,
                       &b.Doubles,
                       &b.DoublesVsRight,
                       &b.DoublesVsLeft,
                       &b.Triples,
                       &b.TriplesVsRight,
                       &b.TriplesVsLeft,
                       &b.HomeRuns,
                       &b.HomeRunsVsRight,
                       &b.HomeRunsVsLeft,
                       &b.StolenBases,
                       &b.CaughtStealing,
                       &b.Walks,
                       &b.WalksVsRight,
                       &b.WalksVsLeft,
                       &b.HitByPitch,
                       &b.Strikeouts,
                       &b.StrikeoutsVsRight,
                       &b.StrikeoutsVsLeft,
                       &b.Errors,
                       &b.HitStreak,
                       &b.GIDP,
                       &b.SacrificeHits,
                       &b.SacrificeFlies})
        *f = v++;
    // Replaces the 129 given by the loop, so that a negative number also passes through the
    // encoding.
    b.HitStreak = -2;
    return b;
}

PitcherStatRecord GoldenPitcher() {
    PitcherStatRecord p;
    SetPlayerKey(p, MakeStatKey("N", "25Rovers", "Marsh, Ray"), 'R');
    // Numbered as for the batter, here from 200 for LastGame to 223 for ConsecutiveGames.
    int32_t v = 200;
    for (int32_t* f : {&p.LastGame,       &p.Games,          &p.GamesStarted,    &p.CompleteGames,   &p.Shutouts,
                       &p.InningsWhole,   &p.InningsOuts,    &p.RunsAllowed,     &p.EarnedRuns,      &p.HitsAllowed,
                       &p.DoublesAllowed, &p.TriplesAllowed, &p.HomeRunsAllowed, &p.Walks,           &p.HitBatsmen,
                       &p.Strikeouts,     &p.Wins,           &p.Losses,          &p.Saves,           &p.BlownSaves,
                       &p.BattersFaced,   &p.RestDaysOwed,   &p.LastDay,         &p.ConsecutiveGames})
        *f = v++;
    return p;
}

FielderStatRecord GoldenFielder() {
    FielderStatRecord f;
    SetPlayerKey(f, MakeStatKey("N", "25Rovers", "Ortiz, Luis"), 'L');
    f.FieldGames = 300;
    // Games are kept for twelve places, the other three tallies for ten. The ranges 301 to 312,
    // 321 to 330, 341 to 350 and 361 to 370 do not overlap, so a value read back tells which array
    // and place it came from.
    for (int p = 1; p <= 12; ++p) f.GamesAt[p] = 300 + p;
    for (int p = 1; p <= 10; ++p) {
        f.ErrorsAt[p] = 320 + p;
        f.PutoutsAt[p] = 340 + p;
        f.AssistsAt[p] = 360 + p;
    }
    return f;
}

// A section missing from the dump reads as an empty vector, which no encoded record equals, so a
// misspelt name cannot pass unnoticed.
TEST(StatRecords, EncodingMatchesTheGoldenDump) {
    auto golden = ReadGolden();
    EXPECT_EQ(Encoded(GoldenGame()), golden["GameResultRecord"]);
    EXPECT_EQ(Encoded(GoldenBatter()), golden["BatterStatRecord"]);
    EXPECT_EQ(Encoded(GoldenPitcher()), golden["PitcherStatRecord"]);
    EXPECT_EQ(Encoded(GoldenFielder()), golden["FielderStatRecord"]);
}

TEST(StatRecords, DecodingGivesBackTheFieldsAndTheBytes) {
    auto golden = ReadGolden();
    GameResultRecord g;
    DecodeRecord(golden["GameResultRecord"], g);
    // Comparing whole records covers every field that equality looks at. The single checks that
    // follow spell out the cut name, the blanks, the negative number and the last array place.
    EXPECT_EQ(g, GoldenGame());
    EXPECT_EQ(g.Home.Name.str(), "25Rovers of ");
    EXPECT_EQ(g.SavingPitcher.str(), std::string(14, ' '));
    BatterStatRecord b;
    DecodeRecord(golden["BatterStatRecord"], b);
    EXPECT_EQ(b, GoldenBatter());
    EXPECT_EQ(b.HitStreak, -2);
    PitcherStatRecord p;
    DecodeRecord(golden["PitcherStatRecord"], p);
    EXPECT_EQ(p, GoldenPitcher());
    FielderStatRecord f;
    DecodeRecord(golden["FielderStatRecord"], f);
    EXPECT_EQ(f, GoldenFielder());
    EXPECT_EQ(f.AssistsAt[10], 370);

    // Bytes no field of ours gives a meaning (a header of another version,
    // the unused end of a game result) survive a decode and an encode.
    std::vector<uint8_t> odd(BatterStatRecord::kBytes);
    // The pattern runs 1, 8, 15 and so on, modulo 256. As 7 is odd, it repeats only after 256
    // bytes, so a byte that is moved or lost changes the result.
    for (size_t i = 0; i < odd.size(); ++i) odd[i] = static_cast<uint8_t>(i * 7 + 1);
    DecodeRecord(odd, b);
    // Here b held the golden batter before, so the decode must replace everything, including the
    // bytes that have no field.
    EXPECT_EQ(Encoded(b), odd);
    std::vector<uint8_t> tail = golden["GameResultRecord"];
    tail[110] = 0xAB;
    tail[111] = 0xCD;
    DecodeRecord(tail, g);
    EXPECT_EQ(Encoded(g), tail);
}

TEST(StatRecords, WrongBufferLengthIsRefused) {
    // One wrong length is tried in both directions: neither reading nor writing may go ahead with
    // it.
    std::vector<uint8_t> shortBuf(161);
    BatterStatRecord b;
    EXPECT_THROW(DecodeRecord(shortBuf, b), RunTimeError);
    EXPECT_THROW(EncodeRecord(b, shortBuf), RunTimeError);
}

TEST(StatRecords, KeysAndHandLetters) {
    // A key is 1 letter of league, 12 of team and 16 of player, each padded with blanks or cut, so
    // it is 29 bytes long even when all three parts are empty. The fixed widths are what let keys
    // be compared byte by byte.
    EXPECT_EQ(MakeStatKey("A", "25Aces", "Baker, Tom"), "A25Aces      Baker, Tom      ");
    EXPECT_EQ(MakeStatKey("AB", "25Aces of the Bay", "Montgomery-Smithers, J"), "A25Aces of thMontgomery-Smith");
    EXPECT_EQ(MakeStatKey("", "", "").size(), 29u);
    // A one-sided hand comes back as the opposite side in capitals, whichever case it was given
    // in. S and B pass through unchanged.
    EXPECT_EQ(BattingSide('r'), 'L');
    EXPECT_EQ(BattingSide('l'), 'R');
    EXPECT_EQ(BattingSide('S'), 'S');
    EXPECT_EQ(BattingSide('B'), 'B');

    // The first byte decides. "Z" followed by "A" would sort below a row of Z's, yet it does not
    // count as before the sentinel. A blank league does, while an empty key and bytes above 'Z',
    // taken as unsigned, do not.
    struct Case {
        std::string key;
        bool before;
    } cases[] = {{MakeStatKey("A", "x", "y"), true},
                 {MakeStatKey("Y", "ZZZZ", "ZZZZ"), true},
                 {MakeStatKey(" ", "x", "y"), true},
                 {MakeStatKey("Z", "A", "A"), false},
                 {SentinelKey, false},
                 {MakeStatKey("[", "x", "y"), false},
                 {MakeStatKey("\x80", "x", "y"), false},
                 {"", false}};
    for (const auto& c : cases) EXPECT_EQ(KeySortsBeforeSentinel(c.key), c.before) << c.key;
    EXPECT_LT(CompareBytes("A", "\x80"), 0);  // unsigned bytes
    // This is text order, not number order: "10" is a prefix of "100" and comes first, while "50"
    // comes after "100" because '5' is greater than '1'.
    EXPECT_LT(CompareBytes("10", "100"), 0);
    EXPECT_GT(CompareBytes("50", "100"), 0);
}

TEST(StatTable, InsertMovesRecordsUpAndGrowsWhenFull) {
    StatTable<PitcherStatRecord> t;
    EXPECT_FALSE(t.Dimensioned());
    EXPECT_EQ(t.RecordCount(), 0);
    t.Dimension(540);
    // The table starts with the sentinel as its only record, and each later insert has to keep it
    // last.
    t.SetRecordCount(1);
    SetPlayerKey(t[1], SentinelKey, '\0');
    // Fill to the capacity: 539 players and the sentinel.
    for (int32_t k = 1; k <= 539; ++k) {
        // Inserting at k, where the sentinel stands, pushes it to k + 1. After 539 rounds it is at
        // 540 and the table is exactly full.
        PitcherStatRecord r;
        r.Games = k;
        t.Insert(k, r);
    }
    EXPECT_EQ(t.RecordCount(), 540);
    EXPECT_EQ(t.Capacity(), 540);
    PitcherStatRecord r;
    r.Games = 1000;
    t.Insert(1, r);  // the table is full: it grows by 540 first
    EXPECT_EQ(t.Capacity(), 1080);
    EXPECT_EQ(t.RecordCount(), 541);
    // Growing must lose nothing: the new record is first, the old first one is now second, the
    // player with 539 games has moved from 539 to 540, and the sentinel is at 541.
    EXPECT_EQ(t[1].Games, 1000);
    EXPECT_EQ(t[2].Games, 1);
    EXPECT_EQ(t[540].Games, 539);
    EXPECT_EQ(t[541].PlayerName.str(), std::string(16, 'Z'));
    // With 541 records, position 543 would leave a gap, and positions start at 1, so 0 is refused
    // as well.
    EXPECT_THROW(t.Insert(543, r), RunTimeError);
    EXPECT_THROW(t.Insert(0, r), RunTimeError);
    // Reading is checked against the grown capacity of 1080.
    EXPECT_THROW((void)t[1081], RunTimeError);
}

}  // namespace
