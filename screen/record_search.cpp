// Record searches and sorts.
#include "screen/record_search.h"

#include <array>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "screen/boxes.h"

namespace bb {

namespace {

// Bytes keyStart..keyStart + keyLength - 1 of a record, like MID$ of the
// record's bytes: cut short at the record's end. The key fields of the
// player records are all text, so a key within them needs no encoding.
template <class Rec>
std::string RecordKey(const Rec& rec, int32_t keyStart, int32_t keyLength) {
    // Columns that cannot exist give an empty key, and the test also keeps the casts below from
    // turning a negative number into a huge size.
    if (keyStart < 1 || keyLength <= 0) return {};
    const auto start = static_cast<size_t>(keyStart - 1);
    const auto len = static_cast<size_t>(keyLength);
    // A key that ends within the first 30 bytes avoids encoding the whole record at each probe.
    // Columns 1 to 30 give 0 + 30 and take this way; columns 2 to 31 give 1 + 30 and do not.
    if (start + len <= 30) {
        const std::array<char, 30> text = PlayerKeyBytes(rec);
        return std::string(text.data() + start, len);
    }
    std::array<uint8_t, Rec::kBytes> bytes{};
    EncodeRecord(rec, bytes);
    if (start >= bytes.size()) return {};
    return std::string(reinterpret_cast<const char*>(bytes.data()) + start, std::min(len, bytes.size() - start));
}

// Halves lo..hi until the key is hit or the bounds cross. In range 1..5 a key between records 2
// and 3 probes 3, 1 and 2 and ends with lo at 3, which becomes insertAt. After a hit insertAt is
// only the low bound reached so far, so use it only when found is 0. Among equal keys, whichever
// is probed first is returned.
template <class Rec>
RecordSearch FindStatRecord(const StatTable<Rec>& table, KeyColumns columns, RecordRange range, std::string_view key) {
    RecordSearch out;
    int32_t lo = range.low, hi = range.high;
    while (lo <= hi) {
        const int32_t mid = IntDiv(lo + hi, 2);
        const int c = CompareBytes(RecordKey(table[mid], columns.start, columns.length), key);
        if (c == 0) {
            out.found = mid;
            break;
        }
        if (c > 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    out.insertAt = lo;
    return out;
}

// Repeats whole passes until one makes no exchange. Descending, 5 9 7 becomes 9 7 5 in the first
// pass, and the second pass confirms it. The comparisons are strict, which keeps equal keys in
// order and lets the loop end.
template <class K>
void BubbleSort(std::span<K> keys, std::span<std::string> names, bool ascending) {
    if (names.size() < keys.size())
        ThrowSubscript(static_cast<int>(keys.size()) - 1, 0, static_cast<int>(names.size()) - 1);
    // The sizes are unsigned: an empty span minus 1 would wrap round, hence the special case here
    // and the test i + 1 <= upper below.
    const size_t upper = keys.empty() ? 0 : keys.size() - 1;
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (size_t i = 1; i + 1 <= upper; ++i) {
            const bool outOfOrder = ascending ? keys[i + 1] < keys[i] : keys[i + 1] > keys[i];
            if (outOfOrder) {
                std::swap(keys[i], keys[i + 1]);
                std::swap(names[i], names[i + 1]);
                exchanged = true;
            }
        }
    }
}

// Record numbers start at 1, so record 3 of 100-byte records begins at offset 200. The widening
// comes before the multiplication so that large files do not overflow 32 bits.
int64_t RecordOffset(int32_t recordNo, int32_t recordLength) {
    return static_cast<int64_t>(recordNo - 1) * recordLength;
}

// Reads records i and j and writes each in the other's place.
bool ExchangeRecords(plat::BinaryFile& file, int32_t i, int32_t j, int32_t recordLength) {
    // Both records are in memory before either is written, so a short read changes nothing. With i
    // equal to j the record is simply written back to its own place.
    std::vector<uint8_t> a(static_cast<size_t>(recordLength)), b(static_cast<size_t>(recordLength));
    if (file.ReadAt(RecordOffset(i, recordLength), a) != a.size()) return false;
    if (file.ReadAt(RecordOffset(j, recordLength), b) != b.size()) return false;
    return file.WriteAt(RecordOffset(i, recordLength), b) && file.WriteAt(RecordOffset(j, recordLength), a);
}

}  // namespace

RecordSearch FindBatterStatRecord(const BatterStatTable& table, KeyColumns columns, RecordRange range,
                                  std::string_view key) {
    return FindStatRecord(table, columns, range, key);
}
RecordSearch FindPitcherStatRecord(const PitcherStatTable& table, KeyColumns columns, RecordRange range,
                                   std::string_view key) {
    return FindStatRecord(table, columns, range, key);
}
RecordSearch FindFielderStatRecord(const FielderStatTable& table, KeyColumns columns, RecordRange range,
                                   std::string_view key) {
    return FindStatRecord(table, columns, range, key);
}

void SortByRealKey(std::span<float> keys, std::span<std::string> names, std::string_view order) {
    BubbleSort(keys, names, order == "A");
}

void SortByLongKey(std::span<int32_t> keys, std::span<std::string> names) { BubbleSort(keys, names, false); }

std::string ReadRecordKey(int32_t recordNo, const plat::BinaryFile& file, int32_t recordLength, int32_t keyStart,
                          int32_t keyLength) {
    std::string key(static_cast<size_t>(keyLength < 0 ? 0 : keyLength), '\0');
    const size_t got = file.ReadAt(RecordOffset(recordNo, recordLength) + keyStart - 1,
                                   std::span<uint8_t>(reinterpret_cast<uint8_t*>(key.data()), key.size()));
    key.resize(got);
    return key;
}

// Partitions the range around the key of its middle record, then sorts both parts by recursion.
// Since the scans also stop at keys equal to the pivot, equal records may be exchanged and do not
// keep their order.
bool QuickSortFile(int32_t low, int32_t high, plat::BinaryFile& file, int32_t recordLength, int32_t keyStart,
                   int32_t keyLength) {
    int32_t i = low, j = high;
    const int32_t mid = IntDiv(low + high, 2);
    // Reached with the range 1..0 of an empty file, where mid is 0. It returns before the file is
    // touched.
    if (mid < 1) {
        Beep();
        plat::Con().Write(" Sort Error ");
        return true;
    }
    auto key = [&](int32_t r) { return ReadRecordKey(r, file, recordLength, keyStart, keyLength); };
    // The pivot is kept as a copy of the key, because the exchanges may move record mid.
    const std::string pivot = key(mid);
    do {
        // The pivot lies within low..high, so neither scan passes the range's
        // ends; the bounds only guard against a file that changed under us.
        while (i < high && CompareBytes(key(i), pivot) < 0) ++i;
        while (j > low && CompareBytes(pivot, key(j)) < 0) --j;
        // Equality counts too: both indexes must step past a shared record or the loop would not
        // end.
        if (i <= j) {
            if (!ExchangeRecords(file, i, j, recordLength)) return false;
            ++i;
            --j;
        }
    } while (!(j < i));
    // Here j is below i, and a record left between them equals the pivot and is already in place.
    if (j > low && !QuickSortFile(low, j, file, recordLength, keyStart, keyLength)) return false;
    if (high > i && !QuickSortFile(i, high, file, recordLength, keyStart, keyLength)) return false;
    return true;
}

bool SortRecordFile(std::string_view fileName, int32_t recordLength, int32_t keyStart, int32_t keyLength) {
    const int64_t length = plat::FileLength(fileName);
    // Whole records only: 1050 bytes with a length of 100 give 10, and the last 50 bytes are not
    // sorted.
    const int32_t n = (length > 0 && recordLength > 0) ? static_cast<int32_t>(length / recordLength) : 0;
    if (n == 0) {
        plat::BinaryFile none;
        QuickSortFile(1, n, none, recordLength, keyStart, keyLength);  // reports the empty file
        return false;
    }
    const std::string work = std::string(fileName) + "~";
    bool ok = plat::CopyFile(fileName, work);
    if (ok) {
        plat::BinaryFile file;
        // Sync has to succeed before the rename below, so that the original is replaced only by a
        // copy that was completely written.
        ok = file.Open(work, false) && QuickSortFile(1, n, file, recordLength, keyStart, keyLength) && file.Sync();
        file.Close();
    }
    if (ok) ok = plat::RenameFile(work, fileName);
    if (!ok) {
        plat::DeleteFile(work);
        Beep();
        MessageBox("The file " + std::string(fileName) + " could not be sorted.|It was left as it was.");
    }
    return ok;
}

}  // namespace bb
