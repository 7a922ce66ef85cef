// The full-screen pager for text files: documentation, box scores, score
// cards, reports.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// Lines longer than this are cut; the view scrolls sideways within it.
inline constexpr int32_t ViewerLineWidth = 210;
// Lines are read in blocks of this many; at most ViewerMaxBlocks are counted.
inline constexpr int32_t ViewerBlockLines = 815;
inline constexpr int32_t ViewerMaxBlocks = 1000;

// Shows the file until the user closes the viewer.
void ViewTextFile(std::string_view fileName);

}  // namespace bb
