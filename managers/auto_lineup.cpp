/*
 * Prepares a team's starting line-up in separate passes over the shared Roster. One re-draws the
 * fielding places at random, weighted by at-bats and games at the position; another swaps platoon
 * players who face the wrong hand; a third sorts the nine slots into a batting order. Players move
 * by switching roster slots, and the two passes that change fielders set the field position again
 * after a switch. Both read the pitchers from TeamState, so these have to be chosen first.
 */
#include "managers/auto_lineup.h"

#include <limits>
#include <string>

#include "engine/error_trap.h"
#include "engine/roster.h"
#include "managers/lineup_rules.h"
#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"

namespace bb {

namespace {

// Once this many candidates are held, Consider drops the rest; the line-up is offered before the
// bench.
constexpr int32_t kLineupCandidates = 12;

// Parallel columns, filled from 1 to Count. Share is Score divided by the sum of the scores.
// Partner is the bench slot that fills the old place of a candidate from another line-up slot, 0
// when no such move is needed.
struct LineupCandidates {
    int32_t Count = 0;
    Table<int16_t, 1, kLineupCandidates> Slot;
    Table<float, 1, kLineupCandidates> Score;
    Table<float, 1, kLineupCandidates> Share;
    Table<int16_t, 1, kLineupCandidates> Partner;
};

int32_t FirstBench(int32_t team) { return TeamInfo.LastPitcherSlot[team] + 1; }

// The bench as the line-up draw sees it: it ends at the first empty place.
template <class F>
void ForEachBench(int32_t team, F f) {
    for (int32_t b = FirstBench(team); b <= RosterSlots; ++b) {
        if (Roster.LineupPosition(b, team) == 0) return;
        if (f(b)) return;
    }
}

// The first bench player who lists the position (the pitcher's excluded).
int32_t FindPartner(int32_t team, int32_t position) {
    int32_t found = 0;
    if (position == 1) return 0;
    ForEachBench(team, [&](int32_t b) {
        for (int32_t k = 1; k <= 4; ++k)
            if (Roster.PositionList(b, team)[k] == position) {
                found = b;
                return true;
            }
        return false;
    });
    return found;
}

// The player in slot c as a candidate for position p of batting slot s.
void Consider(int32_t team, int32_t s, int32_t p, int32_t c, const Table<bool, 1, 9>& done, LineupCandidates& t) {
    const auto& r = Roster;
    const PositionEntries& pos = r.PositionList(c, team);
    const PositionEntries& games = r.GamesAtPosition(c, team);
    // g counts games at positions other than pitcher, so that at-bats can be split by position:
    // 500 at-bats with 100 of 125 games at p score 400. Without such games his full at-bats count.
    double g = 0;
    for (int32_t k = 1; k <= 4; ++k)
        if (pos[k] > 1) g += games[k];

    const int32_t other = 3 - team;
    const int32_t otherPitcher = TeamState.TeamCurrentPitcher[other];
    // The day's starter, listed among the hitters too, stays off the field:
    // he would come into the game twice.
    const int32_t ownPitcher = TeamState.TeamCurrentPitcher[team];
    if (ownPitcher > 0 && r.PlayerName(c, team) == r.PlayerName(ownPitcher, team)) return;
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t at = (k == 1 && pos[1] == 0) ? r.LineupPosition(c, team) : pos[k];
        if (at != p) continue;
        int32_t partner = 0;
        // A player from another line-up slot qualifies if that slot is not settled yet and a bench
        // player can take over his position; otherwise the move would undo an earlier draw or
        // leave a hole in the field.
        if (c != s && c <= LineupSlots) {
            if (done[c]) continue;
            partner = FindPartner(team, r.LineupPosition(c, team));
            if (partner == 0) continue;
        }
        if (t.Count >= kLineupCandidates) return;
        float score = g == 0 ? static_cast<float>(r.SeasonAtBats(c, team))
                             : static_cast<float>(r.SeasonAtBats(c, team) * games[k] / g);
        // An X-tagged batter who faces a starter of his own hand drops to a score of 1: a slim
        // chance against scores in the hundreds, but he can still be drawn if nobody else fits.
        if (UChar(r.PlatoonTag(c, team)) == 'X' && otherPitcher > 0 &&
            r.BatsThrows(c, team) == UChar(r.BatsThrows(otherPitcher, other)))
            score = 1;
        ++t.Count;
        t.Slot[t.Count] = static_cast<int16_t>(c);
        t.Score[t.Count] = score;
        t.Share[t.Count] = 0;
        t.Partner[t.Count] = static_cast<int16_t>(partner);
    }
}

float Ops(int32_t s, int32_t team) {
    const auto& r = Roster;
    const auto ab = static_cast<float>(r.SeasonAtBats(s, team));
    if (!(ab > 0)) return 0;
    const auto h = static_cast<float>(r.SeasonHits(s, team)), bb = static_cast<float>(r.SeasonWalks(s, team));
    // Hits already count one base each, so extra-base hits add 1, 2 and 3. With 500 at-bats, 150
    // hits, 30 doubles, 5 triples, 20 home runs and 50 walks the result is 250 / 500 + 200 / 550,
    // about 0.864.
    const float bases =
        h + r.SeasonDoubles(s, team) + 2.0f * r.SeasonTriples(s, team) + 3.0f * r.SeasonHomeRuns(s, team);
    return bases / ab + (bb + h) / (bb + ab);
}

float PerTrip(int32_t s, int32_t team, int32_t figure) {
    const auto trips = static_cast<float>(Roster.SeasonAtBats(s, team) + Roster.SeasonWalks(s, team));
    return trips > 0 ? static_cast<float>(figure) / trips : 0.0f;
}

}  // namespace

// Settles the slots one by one in random order, because a settled player can no longer be moved
// and the slots drawn first have the wider choice. An unfilled position is reported but does not
// stop the draw.
void AutoLineup(int32_t team, bool& changed) {
    auto& r = Roster;
    for (int32_t pos = 2; pos <= 9; ++pos) {
        bool held = false;
        for (int32_t s = 1; s <= LineupSlots; ++s) held = held || r.LineupPosition(s, team) == pos;
        if (!held) MessageBox("AUTOLINEUP detected error:|Def. position " + Str(pos) + " unfilled");
    }

    changed = false;
    Table<int32_t, 1, 9> order;
    for (int32_t i = 1; i <= 9; ++i) order[i] = i;
    for (int32_t n = 1; n <= 20; ++n) {
        const int32_t a = RandomInt(9);
        const int32_t b = RandomInt(9);
        std::swap(order[a], order[b]);
    }

    Table<bool, 1, 9> done;
    for (int32_t v = 1; v <= 9; ++v) {
        const int32_t s = order[v];
        const int32_t p = r.LineupPosition(s, team);
        if (p >= 2) {
            LineupCandidates t;
            for (int32_t c = 1; c <= LineupSlots; ++c) Consider(team, s, p, c, done, t);
            ForEachBench(team, [&](int32_t c) {
                Consider(team, s, p, c, done, t);
                return false;
            });
            if (t.Count > 0) {
                double sum = 0;
                for (int32_t i = 1; i <= t.Count; ++i) sum += t.Score[i];
                // Scores of 400 and 100 become shares of 0.8 and 0.2; a draw of 0.85 passes the
                // first and picks the second.
                if (sum > 0)
                    for (int32_t i = 1; i <= t.Count; ++i) t.Share[i] = static_cast<float>(t.Score[i] / sum);
                const float draw = Rnd();
                // The last candidate stands if rounding keeps the running sum from passing the
                // draw, or if the scores are all 0.
                int32_t chosen = t.Count;
                float running = 0;
                for (int32_t i = 1; i <= t.Count; ++i) {
                    running += t.Share[i];
                    if (running > draw) {
                        chosen = i;
                        break;
                    }
                }
                const int32_t d = t.Slot[chosen];
                if (d != s) {
                    changed = true;
                    if (d <= LineupSlots) {
                        // d takes the field at p; his bench partner takes d's old place.
                        const int32_t q = r.LineupPosition(d, team);
                        // With s = 3, d = 7 and partner 25, the player of 7 goes to slot 3, the
                        // player of 3 passes through slot 7 and ends in 25, and the partner lands
                        // in slot 7 at the position saved in q.
                        PlayerSwitch(s, d, team);
                        r.LineupPosition(s, team) = p;
                        PlayerSwitch(d, t.Partner[chosen], team);
                        r.LineupPosition(d, team) = q;
                    } else {
                        PlayerSwitch(s, d, team);
                        r.LineupPosition(s, team) = p;
                    }
                }
            }
        }
        // Marked even when nothing moved, so that later slots cannot take this player.
        done[s] = true;
    }
}

// Works by elimination: a slot marked in fixed is final, and its player is out of the later
// choices. A run-time error is reported here, and the switches made until then stay.
void AdjustBattingOrder(int32_t team) {
    try {
        auto& r = Roster;
        const bool dh = GameState.DHInUse;
        Table<bool, 1, 9> fixed;
        if (!dh) {
            for (int32_t s = 1; s <= LineupSlots; ++s) {
                if (r.LineupPosition(s, team) != 1) continue;
                if (s != 9) PlayerSwitch(s, 9, team);
                break;
            }
            fixed[9] = true;
        }

        if (RunOptions.BattingOrderOption[team] == "F") {
            // Each player of the team file's first rows bats at his own row.
            const int32_t m = dh ? 9 : 8;
            for (int32_t k = 1; k <= m; ++k) {
                const std::string& name = PlayerTables.NameByPlayerNo(k, team);
                // A listed player who is not in the line-up leaves row k open for the figures
                // below to fill.
                if (!IsSet(name)) continue;
                for (int32_t j = 1; j <= LineupSlots; ++j) {
                    if (fixed[j] || r.PlayerName(j, team) != name) continue;
                    if (j != k) PlayerSwitch(k, j, team);
                    fixed[k] = true;
                    break;
                }
            }
        }

        enum Figure { kOps, kRbi, kSteals };
        // The order of these steps decides who is still free: the best OPS goes to third before
        // the run producer and the base stealers are picked. With a designated hitter the player
        // left over bats ninth.
        const std::pair<int32_t, Figure> steps[] = {{3, kOps}, {4, kRbi}, {1, kSteals}, {2, kSteals},
                                                    {5, kOps}, {6, kOps}, {7, kOps},    {8, kOps}};
        for (const auto& [target, figure] : steps) {
            if (fixed[target]) continue;
            float best = -std::numeric_limits<float>::infinity();
            int32_t bestSlot = 0;
            for (int32_t s = 1; s <= LineupSlots; ++s) {
                if (fixed[s]) continue;
                const float v = figure == kOps   ? Ops(s, team)
                                : figure == kRbi ? PerTrip(s, team, r.SeasonRBI(s, team))
                                                 : 600.0f * PerTrip(s, team, r.SeasonSteals(s, team));
                // Strictly greater, so the lowest slot wins a tie.
                if (v > best) {
                    best = v;
                    bestSlot = s;
                }
            }
            if (bestSlot != 0 && bestSlot != target) PlayerSwitch(bestSlot, target, team);
            fixed[target] = true;
        }

        if (dh) {
            for (int32_t s = 1; s <= LineupSlots; ++s) {
                if (fixed[s]) continue;
                if (s != 9) PlayerSwitch(s, 9, team);
                break;
            }
        }
    } catch (const RunTimeError& e) {
        ReportTrappedError("BO_Error", e);
    }
}

void AutoPlatoon() {
    auto& g = GameState;
    auto& r = Roster;
    for (g.it = 1; g.it <= 2; ++g.it) {
        g.id = 3 - g.it;
        const int32_t team = g.it;
        const char h = UChar(r.BatsThrows(TeamState.PitchersUsed(1, g.id), g.id));
        const int32_t ownPitcher = TeamState.TeamCurrentPitcher[team];
        for (int32_t s = 1; s <= LineupSlots; ++s) {
            const char tag = r.PlatoonTag(s, team);
            if (r.LineupPosition(s, team) == 1 || tag == ' ' || tag == '\0' || r.BatsThrows(s, team) != h) continue;
            const int32_t p = r.LineupPosition(s, team);
            // The first bench player with the same tag, another hand and the ability to play p
            // takes the place; without one the regular stays.
            for (int32_t d = TeamInfo.LastPitcherSlot[team] + 1; d <= RosterSlots; ++d) {
                if (r.PlatoonTag(d, team) != tag || r.BatsThrows(d, team) == h || !CanPlay(d, team, p)) continue;
                if (ownPitcher > 0 && r.PlayerName(d, team) == r.PlayerName(ownPitcher, team)) continue;
                PlayerSwitch(s, d, team);
                r.LineupPosition(s, team) = p;
                break;
            }
        }
    }
}

bool TeamHasDH(int32_t team) {
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (Roster.LineupPosition(s, team) == 10) return true;
    return false;
}

}  // namespace bb
