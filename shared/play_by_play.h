// The play-by-play catalogue loaded from "BASEBALL.MSG" and the queue of the
// current play's narration lines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/fixed_text.h"
#include "shared/table.h"

namespace bb {

// One catalogue entry of 80 characters: category (columns 1-2), position (3),
// step (4), detail (5-6), variant number (7-9) and the text (10-80), all
// blank-padded. The key of a record is columns 1-9.
struct MessageRecord : FixedText<80> {
    static constexpr int32_t kLength = 80;
    static constexpr int32_t kCodeLength = 6;  // columns 1-6: the code without the variant
    static constexpr int32_t kKeyLength = 9;
    static constexpr int32_t kTextStart = 10;
    static constexpr int32_t kTextLength = 71;

    // Columns first..first+length-1 (1-based), cut at the end of the record.
    std::string_view Columns(int32_t first, int32_t length) const;
    // Writes s into those columns, cut or padded with blanks.
    void SetColumns(int32_t first, int32_t length, std::string_view s);
    std::string_view Code() const { return Columns(1, kCodeLength); }
    std::string_view Key() const { return Columns(1, kKeyLength); }
    std::string_view Text() const { return Columns(kTextStart, kTextLength); }
    bool operator==(const MessageRecord&) const = default;
};

// Records 1..MessageCount, sorted by columns 1-6. The table grows with the
// catalogue; a checked index outside 1..MessageCount raises RunTimeError(9).
struct MessageTableRecord {
    std::vector<MessageRecord> Records;  // element i - 1 is record i
    int32_t MessageCount = 0;

    MessageRecord& operator[](int32_t i);
    const MessageRecord& operator[](int32_t i) const;
    void Clear() {
        Records.clear();
        MessageCount = 0;
    }
};
extern MessageTableRecord MessageTable;

// The lines of the current play, 50 characters each (blank-padded), entries
// 1..12 of 0..12; PlayTextCount lines are queued. The ticker shows them and
// the caller empties the queue (PlayTextCount = 0).
struct PlayByPlayRecord {
    static constexpr int32_t kLineWidth = 50;
    static constexpr int32_t kMaxLines = 12;
    Table<std::string, 0, kMaxLines> PlayByPlayLines;
    int32_t PlayTextCount = 0;
};
extern PlayByPlayRecord PlayByPlay;

}  // namespace bb
