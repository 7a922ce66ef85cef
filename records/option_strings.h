// Option strings: tokens of a slash, a key, a colon and a value (or a bare
// slash and key) that configure a run. They come from the command line (or
// the file a lone "/CMD:" token names), from series lines and from the
// options field of schedule games. Callers split a text with SplitOptions
// and apply it with ParseOptions, passing the count from one to the other.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// Where an option string comes from. Schedule and series files are outside
// input: they may set per-game options and name teams, but not folders,
// output or statistics files ("/P:", "/PW:", "/ST:", "/STB:", "/BX:", "/SC:",
// "/LS:", "/SCH:", "/SER:"), and a team name there may not hold a folder
// (a "\", a ":" or ".."). Such tokens are refused with a warning.
enum class OptionSource {
    CommandLine,      // the command line and its "/CMD:" file: every key
    ScheduleOrSeries  // a series line or a schedule game's options
};

// Cuts the text into tokens: a token runs from a "/" to the next blank or
// "/"; anything before the first "/" or after a blank is ignored. Fills
// OptionTokens 1..count (each cut or padded to OptionTokenWidth characters).
// At most MaxOptionTokens are kept; the others are dropped and the next
// ParseOptions says so. A text of exactly one "/CMD:" token sets
// RunOptions.CommandFile (upper case); any other text leaves it empty.
void SplitOptions(std::string_view text, int32_t& count);

// Applies OptionTokens 1..count in order (upper-cased; the values of "/P:"
// and "/PW:" keep the case typed, since folders are case-sensitive here),
// then normalises the file names and per-team options and resets the colour
// set. Unknown keys are ignored. Refused tokens are named in one message box.
void ParseOptions(int32_t count, OptionSource source);

}  // namespace bb
