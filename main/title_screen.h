// The title screen shown when the program starts without an automatic run.
#pragma once

#include <string>

namespace bb {

// Draws the title screen, waits for one key and returns it upper-cased
// ("Q" ends the program). An extended key is character 0 and its scan code.
std::string SplashScreen();

// Banner row 1..7 as console characters: rows 1-3 spell the name in
// double-line frame characters, rows 4-7 the word BASEBALL in blocks.
std::string TitleBannerRow(int row);

}  // namespace bb
