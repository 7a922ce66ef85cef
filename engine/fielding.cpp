/*
 * Rates how well a fielder does his job and picks the man a batted ball goes to. FieldingRating
 * turns errors or a fielding average into a success rate, using PositionFieldingPct to carry the
 * figure from the season's positions to the present one. LeftSideShare weighs batter against
 * pitcher; its result is the kind of share the two picking functions take, to which they add
 * random spread before cutting it into bands of positions. The sides are read from the shared
 * GameState, so it must be current.
 */
#include "engine/fielding.h"

#include <algorithm>

#include "engine/roster.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"

namespace bb {

namespace {

constexpr int32_t kListedPositions = 4;

// The listed positions end at the first entry without games.
int32_t ListedPositionCount(int32_t slot, int32_t team) {
    // Entries count from 1. Games of 80, 0 and 20 give a count of 1, because the gap ends the
    // list.
    int32_t n = 0;
    while (n < kListedPositions && Roster.GamesAtPosition(slot, team)[n + 1] != 0) ++n;
    return n;
}

// A league figure that divides (1 - rate) must stay below 1.
float BelowOne(float rate) { return std::min(rate, 0.9999f); }

// Without a season record of positions, the team file's position decides.
bool RatedPositionFits(int32_t rated, int32_t playing) {
    // The fit is not mutual: a shortstop passes at second or third, but a second baseman does not
    // pass at short. The three outfield positions are interchangeable.
    switch (playing) {
        case 2: return rated == 2;
        case 3: return rated == 3 || rated == 5;
        case 4: return rated == 4 || rated == 6;
        case 5: return rated == 5 || rated == 6;
        case 6: return rated == 6;
        case 7:
        case 8:
        case 9: return rated >= 7 && rated <= 9;
        default: return true;  // the designated hitter fields nowhere
    }
}

// Catchers' and infielders' fielding averages are not alike across positions.
float PositionFactor(int32_t position) {
    switch (position) {
        case 2: return 0.955f;
        case 3: return 0.987f;
        case 4: return 1.006f;
        case 5: return 1.008f;
        case 6: return 1.006f;
        default: return 1.0f;
    }
}

}  // namespace

float PositionFieldingPct(RosterSlot slot, float pct, float w) {
    const int32_t s = slot.value(), team = GameState.id;
    const StartupTablesRecord& t = StartupTables;
    const int32_t listed = ListedPositionCount(s, team);
    float n = 0, d = 0;
    for (int32_t k = 1; k <= listed; ++k) {
        const int32_t p = Roster.PositionList(s, team)[k];
        const float chances = t.PositionChanceWeight[p] * Roster.GamesAtPosition(s, team)[k] * w;
        n += chances * t.LeagueFieldingPct[p];
        d += chances;
    }
    // With one listed position there is no mixture to correct, and with no chances n / d would
    // divide by zero.
    if (listed == 1 || d <= 0) return pct;
    // A figure outside 0..1 (a bad team file) would make the odds meaningless.
    pct = std::clamp(pct, 0.0f, 1.0f);
    const float l = BelowOne(n / d);
    const float c = t.LeagueFieldingPct[Roster.LineupPosition(s, team)];
    // The average is carried over as odds. With pct 0.97, a league figure of 0.96 at his old
    // positions and 0.98 at the new one, a is about 0.990 and b is 0.015, which gives about 0.985.
    const float a = pct * c / l;
    const float b = (1 - pct) * (1 - c) / (1 - l);
    return a / (a + b);
}

float FieldingRating(RosterSlot slot) {
    const int32_t s = slot.value(), team = GameState.id;
    const RosterRecord& r = Roster;
    const StartupTablesRecord& t = StartupTables;
    const int32_t playing = r.LineupPosition(s, team);
    // A pitcher gets the league's figure, whatever his own record.
    if (playing == 1) return t.LeagueFieldingPct[1];

    float rating;
    if (TeamInfo.TeamErrorColumn[team]) {
        // In this branch DefenseRating holds a number of errors; in the other it is an average in
        // thousandths, so 975 means 0.975.
        const float e = static_cast<float>(r.DefenseRating(s, team));
        float w = 0.7496f / (1 - BelowOne(LeagueAverages.LeagueStrikeoutsPerOut[team]));
        if (GameState.DHInUse) w += 0.06f;
        const int32_t listed = ListedPositionCount(s, team);
        float chances = 0;
        for (int32_t k = 1; k <= listed; ++k)
            chances += w * r.GamesAtPosition(s, team)[k] * t.PositionChanceWeight[r.PositionList(s, team)[k]];
        if (chances > 0) {
            // Ten errors in 400 estimated chances give 0.975.
            const float pct = 1 - e / chances;
            rating = listed == 1 ? pct : PositionFieldingPct(slot, pct, w);
        } else {
            int32_t g = r.SeasonGames(s, team);
            // Without games they are estimated from at-bats, 350 giving 100, and 1 is the least
            // used.
            if (g == 0) g = Round(r.SeasonAtBats(s, team) / 3.5);
            if (g == 0) g = 1;
            const float estimated = w * g * t.PositionChanceWeight[playing];
            // A position without chances (the designated hitter) has nothing to
            // measure the errors by: the league's average there stands in.
            rating = estimated > 0 ? 1 - e / estimated : t.LeagueFieldingPct[playing];
        }
    } else {
        const float pct = r.DefenseRating(s, team) / 1000.0f;
        rating = PositionFieldingPct(slot, pct, 1.0f) * PositionFactor(playing);
    }
    // The limits apply before the cut for playing out of position, which can therefore bring the
    // result down to 0.6.
    rating = std::clamp(rating, 0.8f, 0.999f);

    bool inPosition;
    if (r.PositionList(s, team)[1] > 0 && r.GamesAtPosition(s, team)[1] > 0)
        inPosition = HasPosition(playing, s, team);
    else
        inPosition = RatedPositionFits(PlayerTables.RatedPosition(r.SlotPlayerNo(s, team), team), playing);
    return inPosition ? rating : rating * 0.75f;
}

float LeftSideShare() {
    const GameStateRecord& g = GameState;
    const RosterRecord& r = Roster;
    // For a pitcher the at-bats column is read as innings; the minimum of 1 prevents a division by
    // zero.
    const float innings = static_cast<float>(std::max(r.SeasonAtBats(g.ip, g.id), 1));
    float league = LeagueAverages.LeagueStrikeoutsPerOut[g.id];
    if (!(league > 0)) league = 0.239f;
    // A pitcher at the league's strikeout rate has q = 1, which gives x = 0.58.
    const float q = r.SeasonStrikeouts(g.ip, g.id) / (3 * innings) / league;
    const float x = std::clamp(0.9f - 0.32f * q, 0.38f, 0.78f);
    const char batter = r.BatsThrows(g.BattingSlot, g.it);
    const bool pitcherRight = UChar(r.BatsThrows(g.ip, g.id)) == 'R';
    // A switch hitter bats left against a right-hander. Left-handed batting mirrors the share, so
    // 0.58 becomes 0.42.
    if (batter == 'L' || ((batter == 'B' || batter == 'S') && pitcherRight)) return 1 - x;
    return x;
}

int32_t GroundBallFielder(float share) {
    const int32_t a = RandomInt(41);
    const int32_t b = RandomInt(81);
    // Two draws are added, so middling offsets are likelier than extreme ones. A share of 0.58
    // with no offset goes to the shortstop, and above 0.78 to the third baseman.
    const float x = share + (21 - a) / 100.0f + (41 - b) / 100.0f;
    if (x > 0.78f) return 5;
    if (x > 0.51f) return 6;
    if (x > 0.26f) return 4;
    if (x > 0.18f) return 1;
    if (x > 0.16f) return 2;
    return 3;
}

int32_t FlyBallFielder(float share) {
    // A share of 0.58 goes to centre with no offset, to left with +0.10 (0.68) and to right with
    // -0.30 (0.28).
    const float x = share + (36 - RandomInt(71)) / 100.0f;
    if (x > 0.66f) return 7;
    if (x > 0.32f) return 8;
    return 9;
}

}  // namespace bb
