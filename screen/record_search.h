// Binary searches over the statistics tables, the bubble sorts of the leader
// lists, and the in-place sort of a file of fixed-length records.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/files.h"
#include "screen/record_key.h"
#include "shared/stat_records.h"

namespace bb {

// Searches the elements of range, which are in ascending order of the key
// columns of each record, compared as unsigned bytes. With an empty range:
// found 0, insertAt range.low.
RecordSearch FindBatterStatRecord(const BatterStatTable& table, KeyColumns columns, RecordRange range,
                                  std::string_view key);
RecordSearch FindPitcherStatRecord(const PitcherStatTable& table, KeyColumns columns, RecordRange range,
                                   std::string_view key);
RecordSearch FindFielderStatRecord(const FielderStatTable& table, KeyColumns columns, RecordRange range,
                                   std::string_view key);

// Bubble sorts of a leader list: keys and names run in parallel from element
// 0, which is not sorted, to the keys' last element. Equal keys keep their
// order. order "A" sorts ascending, anything else (also "a") descending.
void SortByRealKey(std::span<float> keys, std::span<std::string> names, std::string_view order);
void SortByLongKey(std::span<int32_t> keys, std::span<std::string> names);  // descending

// Sorts a file of fixed-length records by the key bytes keyStart..keyStart +
// keyLength - 1 of each record, ascending; a partial record at the end is left
// where it is. The sort runs on a copy beside the file that then replaces it,
// so the file is never left half sorted; callers close the file first and open
// it again afterwards. An empty or missing file beeps and prints " Sort Error "
// at the cursor and stays as it was. False when nothing was sorted.
bool SortRecordFile(std::string_view fileName, int32_t recordLength, int32_t keyStart, int32_t keyLength);
// The quicksort of records low..high of an open file; only two records are
// held in memory at a time. False when a record could not be written.
bool QuickSortFile(int32_t low, int32_t high, plat::BinaryFile& file, int32_t recordLength, int32_t keyStart,
                   int32_t keyLength);
// The key bytes of one record (shorter when the file ends inside it).
std::string ReadRecordKey(int32_t recordNo, const plat::BinaryFile& file, int32_t recordLength, int32_t keyStart,
                          int32_t keyLength);

}  // namespace bb
