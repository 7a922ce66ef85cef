// The one instance of the play-by-play catalogue and of the line queue.
#include "shared/play_by_play.h"

#include <algorithm>

namespace bb {

MessageTableRecord MessageTable;
PlayByPlayRecord PlayByPlay;

// The view points into this record's own characters, so it is valid only while the record lives
// and stays in place. Columns(75, 10) yields the 6 characters 75..80.
std::string_view MessageRecord::Columns(int32_t first, int32_t length) const {
    if (first < 1 || first > kLength || length <= 0) return {};
    const int32_t n = std::min(length, kLength - first + 1);
    return std::string_view(c.data() + (first - 1), static_cast<size_t>(n));
}

void MessageRecord::SetColumns(int32_t first, int32_t length, std::string_view s) {
    for (int32_t i = 0; i < length; ++i) {
        const int32_t col = first + i;
        if (col < 1 || col > kLength) continue;
        // Once s runs out, blanks overwrite whatever the remaining columns held.
        c[static_cast<size_t>(col - 1)] = static_cast<size_t>(i) < s.size() ? s[static_cast<size_t>(i)] : ' ';
    }
}

MessageRecord& MessageTableRecord::operator[](int32_t i) {
    // MessageCount is kept apart from the vector, so both limits are tested; i < 1 comes first,
    // before the cast could turn a negative index into a huge one.
    if (i < 1 || i > MessageCount || static_cast<size_t>(i) > Records.size()) ThrowSubscript(i, 1, MessageCount);
    return Records[static_cast<size_t>(i - 1)];
}

const MessageRecord& MessageTableRecord::operator[](int32_t i) const {
    if (i < 1 || i > MessageCount || static_cast<size_t>(i) > Records.size()) ThrowSubscript(i, 1, MessageCount);
    return Records[static_cast<size_t>(i - 1)];
}

}  // namespace bb
