// League-average lines of the configuration file.
#pragma once

#include <string>

namespace bb {

// Called when the configuration file is opened: the table starts empty.
void BeginLeagueAverageLines();
// Offers one upper-cased configuration line that matched no key; the parser
// takes it when it is a league-average line.
void ParseLeagueAverageLine(const std::string& line);

}  // namespace bb
