#include "engine/pitcher_endurance.h"

#include <algorithm>

#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/engine_memo.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

namespace {

int32_t WorkOutEndurance(const EnduranceInputs& in) {
    const int32_t g = in.Games;
    const int32_t gs = in.Starts;
    // The loader stores an empty innings column as 1; the estimates below
    // divide by the innings, so a line that still has none counts as one.
    const double ip = std::max(in.Innings, 1);
    const double h = in.Hits, bb = in.Walks, so = in.Strikeouts;

    // Pitches of the season: 5 a strikeout, 5.3 a walk, 3.4 a hit or hit
    // batsman, 3.3 an out in play.
    const int32_t hbp = Round(0.075 * bb);
    const int32_t pitches = Round(5 * so + 5.3 * bb + 3.4 * (h + hbp) + 3.3 * (3 * ip - so));

    int32_t e;
    if (gs > 0 && gs < g) {
        const double share = static_cast<double>(gs) / g;
        if (in.Started) {
            if (share < 0.33) {
                e = 100;
            } else {
                const int32_t reliefInnings = Round(1.7 * (g - gs));
                const int32_t starterPitches = Round((ip - reliefInnings) / ip * pitches);
                e = std::clamp(Round(static_cast<double>(starterPitches) / gs), 64, 125);
            }
        } else if (share > 0.66) {
            e = 70;
        } else {
            const int32_t starterInnings = Round(5.3 * gs);
            const int32_t reliefPitches = Round((ip - starterInnings) / ip * pitches);
            e = std::clamp(Round(static_cast<double>(reliefPitches) / (g - gs)), 15, 100);
        }
    } else if (g > 0) {
        e = std::max(Round(static_cast<double>(pitches) / g), 15);
    } else {
        e = 115;
    }

    // Dead-ball staffs started more of their games: their pitchers lasted longer.
    const double ratio = in.StaffGamesPerStart;
    const double f = ratio < 2.5 && in.DeadballAdj ? 1.375 - 0.15 * ratio : 1.0;
    return Round(f * e);
}

}  // namespace

int32_t KeepEndurance(const EnduranceInputs& in, int32_t team) {
    EnduranceMemo& kept = EngineMemo.Endurance[team];
    kept.Inputs = in;
    kept.Endurance = WorkOutEndurance(in);
    kept.Known = true;
    return kept.Endurance;
}

}  // namespace bb
