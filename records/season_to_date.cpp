// Season-to-date lines and look-ups.
#include "records/season_to_date.h"

#include <algorithm>
#include <string>

#include "records/stat_files.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

// A null record writes zeros, so no figure of an earlier load stays behind.
void LoadBattingFigures(int32_t r, int32_t team, const BatterStatRecord* b) {
    SimLineRecord& s = SimLine;
    s.SimGames(r, team) = b ? b->Games : 0;
    s.SimAtBats(r, team) = b ? b->AtBats : 0;
    s.SimHits(r, team) = b ? b->Hits : 0;
    s.SimWalks(r, team) = b ? b->Walks : 0;
    s.SimStrikeouts(r, team) = b ? b->Strikeouts : 0;
    s.SimHomeRuns(r, team) = b ? b->HomeRuns : 0;
    s.SimRBI(r, team) = b ? b->RBI : 0;
    s.SimHitStreak(r, team) = b ? b->HitStreak : 0;
}

void LoadPitchingFigures(int32_t r, int32_t team, const PitcherStatRecord* p) {
    SimLineRecord& s = SimLine;
    // Outs are thirds of an inning: 6 whole and 2 outs give 6.67.
    s.SimInnings(r, team) = p ? static_cast<float>(p->InningsWhole) + static_cast<float>(p->InningsOuts) / 3.0f : 0.0f;
    s.SimWins(r, team) = p ? p->Wins : 0;
    s.SimLosses(r, team) = p ? p->Losses : 0;
    s.SimHitsAllowed(r, team) = p ? p->HitsAllowed : 0;
    s.SimEarnedRuns(r, team) = p ? p->EarnedRuns : 0;
    s.SimWalksAllowed(r, team) = p ? p->Walks : 0;
    s.SimStrikeoutsPitched(r, team) = p ? p->Strikeouts : 0;
    s.SimSaves(r, team) = p ? p->Saves : 0;
    s.RestDays(r, team) = p ? RestDaysNeeded(*p) : 0;
}

}  // namespace

int32_t RestDaysNeeded(const PitcherStatRecord& rec) {
    int32_t need = rec.RestDaysOwed;
    if (IsSet(RunOptions.ScheduleFile)) {
        const int32_t today = DayOfYear(ScheduleRun.SchedDate);
        // A pitcher owed 4 days who last worked on day 100 needs 4 - 1 + 1 = 4 on day 101 and 4 -
        // 2 + 1 = 3 on day 102. When LastDay is today or later nothing is taken off.
        if (rec.LastDay < today) need = need - (today - rec.LastDay) + 1;
    }
    return std::clamp(need, 0, 4);
}

// Two numbers are in play: slot s finds the name, and the player number r of that slot is the
// index its figures are stored under. Team and name form the key to both statistics look-ups.
void LoadSIMData(int32_t team) {
    for (int32_t s = 1; s <= RosterSlots; ++s) {
        const std::string name = Roster.PlayerName(s, team);
        const int32_t r = Roster.SlotPlayerNo(s, team);
        // An empty name among the pitcher slots does not end the loop, since the bench comes after
        // them.
        if (s > TeamInfo.LastPitcherSlot[team] && !IsSet(name)) break;
        // r is checked before it indexes SimLine; a bad one costs only this slot.
        if (r < 1 || r > RosterSlots) {
            Beep();
            MessageBox("Reference ptr out of bounds in LoadSIMData.|Ref:" + Str(r) + " Max:" + Str(RosterSlots) + "|" +
                       name + " " + RTrim(TeamInfo.TeamName[team]));
            continue;
        }
        const std::string key = StatRecordKey(team, name);
        LoadBattingFigures(r, team, FindBatterRecord(key));

        // The test is on r, not s. Batting figures are in place by now, so a number above
        // MaxPitcherSlot loses only its pitching figures.
        if (r >= FirstPitcherSlot && r <= TeamInfo.LastPitcherSlot[team]) {
            if (r > MaxPitcherSlot) {
                Beep();
                MessageBox("Reference ptr not in pitcher range.|Ref:" + Str(r));
                continue;
            }
            LoadPitchingFigures(r, team, FindPitcherRecord(key));
        }
    }
}

// Takes a roster slot, while GetSimPitcherRecord takes a player number; without a table or a
// record the answer is 0.
int32_t PitcherRestDays(int32_t slot, int32_t team) {
    if (!PitchingStatTable.Dimensioned() || team < 1 || team > 2 || slot < 1 || slot > RosterSlots) return 0;
    const PitcherStatRecord* p = FindPitcherRecord(StatRecordKey(team, Roster.PlayerName(slot, team)));
    return p ? RestDaysNeeded(*p) : 0;
}

void GetSimPitcherRecord(int32_t team, int32_t playerNo, int32_t& wins, int32_t& losses, int32_t& saves, float& era) {
    wins = losses = saves = 0;
    era = 0.0f;
    if (!IsSet(RunOptions.StatFile)) return;
    const PitcherStatRecord* p = FindPitcherRecord(team, playerNo);
    if (!p) return;
    wins = p->Wins;
    losses = p->Losses;
    saves = p->Saves;
    // 7 innings and 1 out with 3 earned runs give 27 / 7.33 = 3.68; 2 outs alone keep the ERA at
    // 0.
    if (p->InningsWhole >= 1) {
        const float innings = static_cast<float>(p->InningsWhole) + static_cast<float>(p->InningsOuts) / 3.0f;
        era = std::min(9.0f * static_cast<float>(p->EarnedRuns) / innings, 99.9f);
    }
}

float RunsCreated27(int32_t ab, int32_t h, int32_t doubles, int32_t triples, int32_t hr, int32_t bb, int32_t hbp,
                    int32_t sh, int32_t sf, int32_t sb, int32_t cs, int32_t gidp) {
    // In 64 bits: the counts come from files and may be anything.
    const int64_t chances = int64_t{ab} + bb + hbp + sh + sf;
    if (chances == 0) return 0.0f;
    const int64_t outs = int64_t{ab} - h + cs + sh + sf + gidp;
    // Hits above at-bats can make outs negative, not just 0.
    if (outs <= 0) return 0.0f;
    // h already counts one base per hit, so a home run adds 3 more. Take 500 at-bats, 150 hits, 30
    // doubles, 5 triples, 20 home runs and 50 walks, the rest 0: 250 bases, 550 chances and 350
    // outs give 200 * 263 / 550 = 95.6 runs, or 7.38 per 27 outs.
    const int64_t tb = int64_t{h} + doubles + 2 * int64_t{triples} + 3 * int64_t{hr};
    const auto rc = static_cast<float>(static_cast<double>(int64_t{h} + bb + hbp - cs - gidp) *
                                       (static_cast<double>(tb) + 0.26 * (static_cast<double>(bb) + hbp) +
                                        0.52 * (static_cast<double>(sh) + sf + sb)) /
                                       static_cast<double>(chances));
    return std::min(static_cast<float>(27.0 * rc / outs), 99.99f);
}

}  // namespace bb
