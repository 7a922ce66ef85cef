// Helpers shared by the libFuzzer targets: a scratch folder of the process,
// fuzzed inputs cut into files, a console that answers every wait with Esc
// and keeps the boxes off standard error, and the shared records put back to
// a fresh start before every input, so that one input never depends on the
// one before it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// The line that separates the files of an input made of several files.
inline constexpr std::string_view kFileSeparator = "\n--8<--\n";

// The input cut at each separator into at most `parts` pieces (the last one
// keeps any further separators); missing pieces are empty.
std::vector<std::string> SplitFiles(const uint8_t* data, size_t size, size_t parts);

// The scratch folder of this process, made the current directory on first
// use; it ends in "/". Emptied by StartInput.
const std::string& Folder();
void WriteFile(const std::string& name, std::string_view bytes);

// Everything a reader may have changed back to the start of a run: the
// console, the shared records, the built-in tables and the shipped
// configuration (read once), the folder emptied. DataPath and WritePath name
// the folder.
void StartInput();

// The shipped home folder (data/) of the source tree, ending in "/".
std::string ShippedDataFolder();

}  // namespace fuzz
