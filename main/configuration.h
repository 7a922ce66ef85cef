// The configuration file "BASEBALL.CFG": defaults, the keys, the league-average
// lines it carries, the glyphs chosen afterwards and the per-run resets.
#pragma once

#include <string>
#include <string_view>

namespace bb {

// Sets every configuration value to its default and reads "BASEBALL.CFG" from
// the current directory. A missing, empty or unreadable file leaves the
// defaults. When the read comes from the main menu (ModeLetter "P") the
// console-size keys are skipped: the size takes effect at the next start.
void ReadConfiguration();
// The same for a given file (tests, and the reader above).
void ReadConfigurationFile(const std::string& path);

// The individual steps, for the reader above and for tests.
void SetConfigurationDefaults();
// One line of the file as written (not yet upper-cased). A line that matches
// no key is offered to the league-average parser.
void ApplyConfigurationLine(std::string_view line);
// Values that would break the screens or the arithmetic go back to their defaults.
void ApplyConfigurationFallbacks();
void ChooseGlyphs();

// Default commands on this system (each ends in a blank, so that a file name can follow).
std::string DefaultEditorCommand();
std::string DefaultOpenerCommand();

}  // namespace bb
