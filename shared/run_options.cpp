// The one instance of the run options, the option tokens and the
// human-managed team list.
#include "shared/run_options.h"

namespace bb {

RunOptionsRecord RunOptions;
Table<std::string, 0, MaxOptionTokens> OptionTokens;
HumanTeamListRecord HumanTeamList;

}  // namespace bb
