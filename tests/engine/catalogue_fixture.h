// A tiny play-by-play catalogue for tests that read the words of queued lines
// back: one text per code, every other code "Not found" (which draws nothing).
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "shared/play_by_play.h"

namespace enginetest {

// entries: a six-character code and its one text.
inline void UseCatalogue(std::vector<std::pair<std::string, std::string>> entries) {
    std::sort(entries.begin(), entries.end());
    bb::MessageTable.Clear();
    for (const auto& [code, text] : entries) {
        bb::MessageRecord r;
        r.SetColumns(1, bb::MessageRecord::kKeyLength, code + "001");
        r.SetColumns(bb::MessageRecord::kTextStart, bb::MessageRecord::kTextLength, text);
        bb::MessageTable.Records.push_back(r);
        bb::MessageTable.MessageCount += 1;
    }
}

// The queued line i (1-based), right-trimmed; "" past the end.
inline std::string QueuedLine(int32_t i) {
    if (i < 1 || i > bb::PlayByPlay.PlayTextCount) return "";
    std::string line = bb::PlayByPlay.PlayByPlayLines[i];
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

}  // namespace enginetest
