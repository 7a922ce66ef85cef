// Binary searches over the statistics tables, the leader-list bubble sorts and
// the in-place sort of a record file.
#include "screen/record_search.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/headless.h"

namespace {

using namespace bb;

// A table whose records 1..n carry the given keys at the front of the record.
BatterStatTable TableOf(const std::vector<std::string>& keys) {
    // Key i goes to record i + 1, so the results expected in the tests count from 1. Each key is
    // brought to the fixed width of 29 bytes, and the five slots beyond the last key stay outside
    // the record count. The keys must be passed in ascending byte order, since a binary search
    // relies on it.
    BatterStatTable t;
    t.Dimension(static_cast<int32_t>(keys.size()) + 5);
    for (size_t i = 0; i < keys.size(); ++i) SetPlayerKey(t[static_cast<int32_t>(i + 1)], FixLen(keys[i], 29), 'R');
    t.SetRecordCount(static_cast<int32_t>(keys.size()));
    return t;
}

TEST(RecordSearch, FoundOrInsertPointAtBothEndsAndInTheMiddle) {
    const BatterStatTable t = TableOf({"100", "200", "300"});
    struct Case {
        std::string key;
        // found is a record number, 0 for a miss. insertAt is compared on misses alone, so its
        // value in the rows with a hit is not tested.
        int32_t found, insertAt;
    } cases[] = {{"250", 0, 3}, {"050", 0, 1}, {"350", 0, 4}, {"200", 2, 2},
                 {"100", 1, 1}, {"300", 3, 3}, {"50", 0, 4},  // bytes: "50" sorts after "100", even after "300"
                 {"20", 0, 2}};                               // a shorter key sorts before the longer one it begins
    for (const auto& c : cases) {
        // The first pair is the key's start byte and length within the record, the second the
        // lowest and highest record to search. "250" lies between record 2 ("200") and record 3
        // ("300"), so found is 0 and the insert point is 3.
        const auto [found, at] = FindBatterStatRecord(t, {1, 3}, {1, 3}, c.key);
        EXPECT_EQ(found, c.found) << c.key;
        if (c.found == 0) {
            EXPECT_EQ(at, c.insertAt) << c.key;
        }
    }
    // An empty range finds nothing even though record 2 holds "200", and the insert point is then
    // the low bound, 3.
    const RecordSearch empty = FindBatterStatRecord(t, {1, 3}, {3, 2}, "200");  // low > high
    EXPECT_EQ(empty.found, 0);
    EXPECT_EQ(empty.insertAt, 3);
}

TEST(RecordSearch, FullKeysBeforeTheSentinel) {
    PitcherStatTable t;
    t.Dimension(540);
    // The keys have to be in byte order before they are stored: "A" before "N", Baker before Cole,
    // the sentinel last.
    const std::vector<std::string> keys = {MakeStatKey("A", "25Aces", "Baker, Tom"),
                                           MakeStatKey("A", "25Aces", "Cole, Jim"),
                                           MakeStatKey("N", "25Rovers", "Abel, Ed"), SentinelKey};
    for (size_t i = 0; i < keys.size(); ++i) SetPlayerKey(t[static_cast<int32_t>(i + 1)], keys[i], 'R');
    t.SetRecordCount(4);
    RecordSearch r = FindPitcherStatRecord(t, {1, 29}, {1, 4}, keys[2]);
    EXPECT_EQ(r.found, 3);
    // "Baker, Tim" first differs from "Baker, Tom" at i against o, so it belongs in front of
    // record 1.
    r = FindPitcherStatRecord(t, {1, 29}, {1, 4}, MakeStatKey("A", "25Aces", "Baker, Tim"));
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.insertAt, 1);
    r = FindPitcherStatRecord(t, {1, 29}, {1, 4}, MakeStatKey("Y", "99", "Zed"));
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.insertAt, 4);  // in front of the sentinel
}

TEST(RecordSearch, KeyInTheNumericBytesOfARecord) {
    // Bytes 31..34 (1-based) are the first number of a fielding record.
    FielderStatTable t;
    t.Dimension(10);
    // The games are 10, 20 and 30, stored as four bytes with the low byte first. Comparing bytes
    // agrees with comparing numbers here because the upper three bytes are all zero.
    for (int32_t k = 1; k <= 3; ++k) t[k].FieldGames = 10 * k;
    t.SetRecordCount(3);
    // Hex 14 is 20, the value in record 2. The explicit length 4 is needed because a C string
    // would end at the first NUL byte.
    EXPECT_EQ(FindFielderStatRecord(t, {31, 4}, {1, 3}, std::string("\x14\0\0\0", 4)).found, 2);
    // Hex 19 is 25, between 20 and 30, so it would go in at record 3.
    const RecordSearch r = FindFielderStatRecord(t, {31, 4}, {1, 3}, std::string("\x19\0\0\0", 4));
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.insertAt, 3);
}

TEST(LeaderSorts, RealKeysAscendingAndDescendingKeepEqualKeysInOrder) {
    // The 9 in element 0 is the largest key, so an ascending sort that took it in would move it to
    // the end. "a" and "c" share key 3 and show whether equal keys keep their order.
    std::vector<float> keys = {9.f, 3.f, 1.f, 3.f, 2.f};
    std::vector<std::string> names = {"zero", "a", "b", "c", "d"};
    SortByRealKey(keys, names, "A");
    EXPECT_EQ(keys, (std::vector<float>{9.f, 1.f, 2.f, 3.f, 3.f}));  // element 0 not sorted
    EXPECT_EQ(names, (std::vector<std::string>{"zero", "b", "d", "a", "c"}));

    // Now element 0 holds the smallest key, which a descending sort would move to the end if it
    // took part.
    keys = {0.f, 3.f, 1.f, 3.f, 2.f};
    names = {"zero", "a", "b", "c", "d"};
    SortByRealKey(keys, names, "a");  // not "A": descending
    EXPECT_EQ(keys, (std::vector<float>{0.f, 3.f, 3.f, 2.f, 1.f}));
    EXPECT_EQ(names, (std::vector<std::string>{"zero", "a", "c", "d", "b"}));

    std::vector<int32_t> counts = {0, 5, 40, 5, 12};
    names = {"zero", "a", "b", "c", "d"};
    // This sort takes no direction and puts the largest count first; "a" and "c", both 5, stay in
    // that order.
    SortByLongKey(counts, names);
    EXPECT_EQ(counts, (std::vector<int32_t>{0, 40, 12, 5, 5}));
    EXPECT_EQ(names, (std::vector<std::string>{"zero", "b", "d", "a", "c"}));

    // Four counts to sort but one name to go with them: the sort has to throw instead of reaching
    // past the end of the names.
    std::vector<std::string> tooFew = {"zero", "a"};
    EXPECT_THROW(SortByLongKey(counts, tooFew), RunTimeError);
}

// Each test works on one file in a temporary directory named after the process, so test processes
// running side by side do not share files. Reading and writing are binary, which keeps the NUL, CR
// and LF bytes of the records unchanged.
class RecordFileSort : public ::testing::Test {
protected:
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("bb-sort-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process number may have left.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path() const { return (dir / "GAMES.SCH").string(); }
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the sort opens it.
    void Write(const std::string& bytes) const { std::ofstream(Path(), std::ios::binary) << bytes; }
    std::string Read() const {
        std::ifstream in(Path(), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

// Lines of 12 bytes: two bytes of tag, eight of key (bytes 3-10), two more.
std::string Line(const std::string& tag, const std::string& key) { return FixLen(tag, 2) + FixLen(key, 8) + "\r\n"; }

TEST_F(RecordFileSort, SortsByTheKeyBytesWithTheNulHeaderFirst) {
    // Eight NUL bytes sort ahead of any key made of digits.
    std::vector<std::string> lines = {Line("HD", std::string(8, '\0'))};
    for (int i = 0; i < 40; ++i) {
        // 37 and 41 share no factor, so the forty values of v all differ, and v % 20 folds them
        // onto the keys 20251000 to 20251019. For i = 1, v is 37 and the key 20251017. The tag i
        // keeps records with equal keys apart.
        const int v = (i * 37) % 41;  // a scrambled order, with repeats of the key
        lines.push_back(Line(std::to_string(i), "2025" + std::to_string(1000 + v % 20).substr(0, 4)));
    }
    // Of the 41 records the header moves from index 0 to index 34.
    std::rotate(lines.begin(), lines.begin() + 7, lines.end());  // the header somewhere in the middle
    std::string bytes;
    for (const auto& l : lines) bytes += l;
    Write(bytes + "xy");  // a partial record at the end

    ASSERT_TRUE(SortRecordFile(Path(), 12, 3, 8));
    const std::string sorted = Read();
    ASSERT_EQ(sorted.size(), bytes.size() + 2);
    EXPECT_EQ(sorted.substr(sorted.size() - 2), "xy");
    std::vector<std::string> got;
    // The bound leaves out the two trailing bytes, which do not make a whole record.
    for (size_t off = 0; off + 12 <= sorted.size(); off += 12) got.push_back(sorted.substr(off, 12));
    EXPECT_EQ(got.front(), Line("HD", std::string(8, '\0')));
    // The test compares keys alone and so accepts any order among records with the same key.
    // Offset 2 here is byte 3 in the call above.
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end(), [](const std::string& a, const std::string& b) {
        return a.substr(2, 8) < b.substr(2, 8);
    }));
    std::vector<std::string> want = lines;
    // Sorting both lists by the whole record makes them comparable whatever order equal keys ended
    // up in.
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, want);  // the same records, none lost or doubled
    EXPECT_FALSE(std::filesystem::exists(Path() + "~"));
}

TEST_F(RecordFileSort, SortedFileStaysAsItWas) {
    std::string bytes;
    // Nine different keys, K0 to K8, already ascending, so there is just one right result.
    for (int i = 0; i < 9; ++i) bytes += Line("L" + std::to_string(i), "K" + std::to_string(i));
    Write(bytes);
    ASSERT_TRUE(SortRecordFile(Path(), 12, 3, 8));
    EXPECT_EQ(Read(), bytes);
}

TEST_F(RecordFileSort, EmptyFileIsASortError) {
    plat::HeadlessBackend& console = plat::UseHeadless();
    Write("");
    // The error text is looked for on row 5 below, so the cursor is put there first.
    plat::Con().SetCursor(5, 1);
    EXPECT_FALSE(SortRecordFile(Path(), 12, 3, 8));
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_NE(plat::Con().RowText(5).find(" Sort Error "), std::string::npos);
    EXPECT_EQ(Read(), "");
    // A missing file is not created.
    const std::string missing = (dir / "NONE.SCH").string();
    EXPECT_FALSE(SortRecordFile(missing, 12, 3, 8));
    EXPECT_FALSE(std::filesystem::exists(missing));
    plat::UseHeadless();
}

}  // namespace
