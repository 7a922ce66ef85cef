// The one instance of the league-average records.
#include "shared/league_averages.h"

namespace bb {

LeagueAverageLinesRecord LeagueAverageLines;
LeagueAveragesRecord LeagueAverages;

void ClearParkValues() {
    LeagueAverages.ParkEffectA.Clear();
    LeagueAverages.ParkEffectB.Clear();
    LeagueAverages.ParkBatFactor.Clear();
    LeagueAverages.ParkPitchFactor.Clear();
}

}  // namespace bb
