/*
 * Chooses the starting pitcher of each team and draws how long a pitcher lasts.
 * GetStartingPitchers runs the chain: AutoPitcher turns the team's method into a roster slot, a
 * spot starter may replace him, StarterOutsideTheOrder avoids a man who already bats, and the
 * result goes into TeamState before RollPitcherStamina is called. The shared RotationTable carries
 * a team's method, slots and counter from game to game, so calling AutoPitcher again moves an "S"
 * rotation on by one turn.
 */
#include "managers/rotation.h"

#include <cmath>

#include "records/season_to_date.h"
#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"

namespace bb {

namespace {

constexpr int32_t kSpotCandidates = 25;
constexpr int32_t kSpotDraws = 4;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int32_t GamesStarted(int32_t slot, int32_t team) { return Roster.GamesAtPosition(slot, team)[1]; }

// A slot of the staff: only a pitcher can start.
bool OnStaff(int32_t slot, int32_t team) { return slot >= FirstPitcherSlot && slot <= TeamInfo.LastPitcherSlot[team]; }

// Returns 0 when the table is full. The slots start as the first consecutive pitcher slots, which
// may run past a short staff; AutoPitcher checks them when it uses them. Counter 0 makes the first
// "S" turn come out as 1.
int32_t NewRotationEntry(int32_t team, std::string_view method) {
    auto& table = RotationTable;
    if (table.RotationCount >= RotationTableRecord::kCapacity) return 0;
    const int32_t idx = ++table.RotationCount;
    RotationEntry& e = table[idx];
    e = RotationEntry{};
    e.SetName(TeamInfo.TeamFile[team]);
    e.SetMethod(method);
    e.SpotStarter = SpotStartersOn(team) ? 'Y' : ' ';
    e.Counter = 0;
    for (int32_t k = 1; k <= RotationStarters; ++k) e.Slots[k] = static_cast<int16_t>(FirstPitcherSlot + k - 1);
    return idx;
}

// The rotation size of an "S" or "R" method: its digit, 5 when out of 1..5,
// never more than the staff.
int32_t RotationSize(char c2, int32_t staff) {
    int32_t n = ValInt(std::string(1, c2));
    if (n < 1 || n > 5) n = 5;
    if (n > staff) n = staff;
    return n;
}

// A spot starter drawn by games started among the pitchers outside the
// rotation; s0 when none can be drawn.
int32_t DrawSpotStarter(int32_t team, int32_t s0) {
    const int32_t idx = FindRotation(TeamInfo.TeamFile[team]);
    if (idx == 0) MessageBox("AutoPit: Spot Starter Error: " + TeamInfo.TeamFile[team]);

    Table<int32_t, 1, kSpotCandidates> slot;
    Table<float, 1, kSpotCandidates> weight;
    int32_t count = 0;
    double games = 0;
    for (int32_t s = FirstPitcherSlot; s <= TeamInfo.LastPitcherSlot[team] && count < kSpotCandidates; ++s) {
        bool inRotation = false;
        if (idx != 0)
            for (int32_t k = 1; k <= RotationStarters; ++k) inRotation = inRotation || RotationTable[idx].Slots[k] == s;
        if (inRotation) continue;
        slot[++count] = s;
        games += GamesStarted(s, team);
    }
    // This also covers an empty candidate list, so slot[count] below is not read at index 0.
    if (games == 0) return s0;
    for (int32_t i = 1; i <= count; ++i) weight[i] = static_cast<float>(GamesStarted(slot[i], team) / games);

    const bool restMatters = IsSet(RunOptions.StatFile) && ConfigSettings.DaysOffRule;
    // Each draw walks the running sum of the weights until it passes r. With 6, 3 and 1 starts the
    // weights are 0.6, 0.3 and 0.1, and r = 0.7 picks the second pitcher. The last candidate is
    // the default in case rounding leaves the total just under r. If rest matters, a pitcher who
    // still needs some is drawn again, and after the last failed draw s0 keeps the game.
    for (int32_t draw = 1; draw <= kSpotDraws; ++draw) {
        const float r = Rnd();
        int32_t pick = slot[count];
        float sum = 0;
        for (int32_t i = 1; i <= count; ++i) {
            if (sum + weight[i] > r) {
                pick = slot[i];
                break;
            }
            sum += weight[i];
        }
        if (!restMatters || PitcherRestDays(pick, team) == 0) return pick;
    }
    return s0;
}

// The pitcher in that slot also stands in the batting order away from the
// pitcher's place (a player listed as a pitcher and as a hitter).
bool BatsAwayFromTheMound(int32_t slot, int32_t team) {
    const std::string& name = Roster.PlayerName(slot, team);
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (Roster.LineupPosition(s, team) != 1 && Roster.PlayerName(s, team) == name) return true;
    return false;
}

// A player who plays in the field or bats today cannot also start on the
// mound as his pitcher's row: he would come into the game twice. The next
// starter of the rotation takes the game, else the next pitcher of the staff.
int32_t StarterOutsideTheOrder(int32_t team, int32_t starter) {
    if (!TeamInfo.PitcherAlsoBatter[team] || !BatsAwayFromTheMound(starter, team)) return starter;
    if (const int32_t idx = FindRotation(TeamInfo.TeamFile[team]); idx != 0) {
        const RotationEntry& e = RotationTable[idx];
        int32_t at = 0;
        for (int32_t k = 1; k <= RotationStarters && at == 0; ++k)
            if (e.Slots[k] == starter) at = k;
        for (int32_t i = 1; i <= RotationStarters; ++i) {
            // Visits the rotation in order after the starter and wraps round: with five places and
            // at = 4 the order is 5, 1, 2, 3, 4. With at = 0, for a starter from outside the
            // rotation, it begins at place 1. Counter is left alone, so the man who steps in still
            // gets his own turn next.
            const int32_t s = e.Slots[(at + i - 1) % RotationStarters + 1];
            if (s != starter && OnStaff(s, team) && !BatsAwayFromTheMound(s, team)) return s;
        }
    }
    const int32_t staff = TeamInfo.LastPitcherSlot[team] - FirstPitcherSlot + 1;
    // Tries the other pitchers of the staff once each, wrapping from the last slot to the first.
    // If all of them bat, the original starter stays.
    for (int32_t i = 1; i < staff; ++i) {
        const int32_t s = FirstPitcherSlot + (starter - FirstPitcherSlot + i) % staff;
        if (!BatsAwayFromTheMound(s, team)) return s;
    }
    return starter;
}

}  // namespace

// Names that agree in their first RotationNameWidth characters share one entry.
int32_t FindRotation(std::string_view name) {
    const std::string key = RTrim(FixLen(name, RotationNameWidth));
    for (int32_t i = 1; i <= RotationTable.RotationCount; ++i)
        if (RotationTable[i].TrimmedName() == key) return i;
    return 0;
}

bool SpotStartersOn(int32_t team) {
    const auto& o = RunOptions;
    return (team == 1 && o.VisitorSpotStarters == "Y") || (team == 2 && o.HomeSpotStarters == "Y") ||
           o.SpotStarters == "Y";
}

void AutoPitcher(int32_t team, std::string_view method, std::string_view overwrite, int32_t& starter) {
    // Set first, so that the error returns below still leave the caller a usable slot.
    starter = FirstPitcherSlot;
    const std::string& file = TeamInfo.TeamFile[team];
    int32_t idx = FindRotation(file);
    if (idx == 0) {
        idx = NewRotationEntry(team, method);
        if (idx == 0) {
            Beep();
            MessageBox(" SUB AutoPitcher ERROR: Rotation List Full. " + file);
            return;
        }
    }
    RotationEntry& e = RotationTable[idx];
    // Without "Y" an existing entry keeps the method it was created with, and the method passed in
    // is ignored.
    if (overwrite == "Y") e.SetMethod(method);
    if (!IsSet(e.MethodText())) {
        Beep();
        MessageBox("AutoPitcher ERROR: No Rotation Method: " + std::string(method));
        return;
    }

    const int32_t last = TeamInfo.LastPitcherSlot[team];
    const int32_t staff = last - (FirstPitcherSlot - 1);
    const char c1 = e.Method1(), c2 = e.Method2();
    int32_t k = 0;
    if (c1 == 'S') {
        const int32_t n = RotationSize(c2, staff);
        // The counter lives in the entry and so carries over between games: "S4" gives 1, 2, 3, 4,
        // 1. A counter beyond a newly shortened rotation also restarts at 1.
        e.Counter = static_cast<int16_t>(e.Counter < n ? e.Counter + 1 : 1);
        k = e.Counter;
    } else if (c1 == 'R') {
        k = RandomInt(RotationSize(c2, staff));
    } else if (c1 >= '1' && c1 <= '9') {
        k = IsDigit(c2) ? ValInt(std::string{c1, c2}) : ValInt(std::string(1, c1));
    } else if (c1 >= 'A' && c1 <= 'J') {
        // Letters continue after 9: 'A' is 65 and gives 10, 'J' gives 19.
        k = static_cast<unsigned char>(c1) - 55;
    } else {
        Beep();
        MessageBox("SUB AutoPitcher ERROR: Invalid Method: " + std::string(1, c1));
        return;
    }

    // The first RotationStarters positions go through the entry's slots, which may be in any
    // order. Higher ones name the staff directly: position 12 is slot 21, provided the staff
    // reaches that far.
    if (k >= 1 && k <= RotationStarters && OnStaff(e.Slots[k], team)) {
        starter = e.Slots[k];
    } else if (k > RotationStarters && k + 9 <= last) {
        starter = k + 9;
    } else {
        // A position that names no pitcher of the staff (an empty pick among them).
        Beep();
        starter = FirstPitcherSlot;
    }
}

void GetStartingPitchers() {
    for (int32_t t = 1; t <= 2; ++t) {
        std::string& oneTime = t == 1 ? RunOptions.VisitorRotationMethod : RunOptions.HomeRotationMethod;
        std::string method, overwrite;
        if (!oneTime.empty()) {
            method = oneTime;
            overwrite = "Y";
        } else {
            method = RunOptions.RotationMethod;
            overwrite = "N";
        }
        // Cleared once copied. The choice still lasts, since overwrite "Y" makes AutoPitcher store
        // it in the team's entry.
        oneTime.clear();

        int32_t s0 = 0;
        AutoPitcher(t, method, overwrite, s0);
        int32_t starter = s0;

        if (SpotStartersOn(t)) {
            const int32_t n = Round(Val(Mid(method, 2, 1)));
            double started = 0;
            for (int32_t s = FirstPitcherSlot; s <= TeamInfo.LastPitcherSlot[t]; ++s) started += GamesStarted(s, t);
            if (started != 0) {
                const float r = Rnd();
                // The regular starter keeps the game in proportion to his real starts. With "S5"
                // and 30 of the staff's 162 starts, 5 * 30 / 162 is about 0.93, so a spot starter
                // is drawn in roughly 7 games of 100.
                bool keeps = n * GamesStarted(s0, t) / started >= r;
                if (ConfigSettings.DaysOffRule && PitcherRestDays(s0, t) > 0) keeps = false;
                if (!keeps) starter = DrawSpotStarter(t, s0);
            }
        }

        // Comes after the spot draw because a spot starter may be in the batting order too.
        starter = StarterOutsideTheOrder(t, starter);
        TeamState.TeamCurrentPitcher[t] = starter;
        // Must be set before RollPitcherStamina, which takes a count of 1 to mean a starter.
        TeamState.PitchersUsedCount[t] = 1;
        TeamState.PitchersUsed(1, t) = starter;
        RollPitcherStamina(t);
    }
}

void RollPitcherStamina(int32_t team) {
    if (TeamState.PitchersUsedCount[team] == 1) {
        const double u = Rnd();
        const double s = TeamInfo.StaffGamesPerStart[team] < 2.5f ? 0.19 : 0.205;
        // Peaks at u = 0.5 and falls off steeply to both sides. With s = 0.19 the result runs from
        // about 0.93 to 2.10, with 0.205 from about 0.87 to 1.95.
        PitcherStamina[team] =
            static_cast<float>(std::pow(2.71, -std::pow(std::fabs(u - 0.5), 0.3)) / (s * std::sqrt(2 * 3.14159)));
        return;
    }
    // A reliever's range shrinks as the game goes on: 1.0 to 2.0 before the 6th inning, 0.9 to 1.6
    // in the 6th and 7th, and 0.8 to 1.4 from the 8th on.
    const int32_t inning = GameState.Inning;
    float v;
    if (inning < 6)
        v = static_cast<float>(9 + RandomInt(11)) / 10.0f;
    else if (inning < 8)
        v = static_cast<float>(8 + RandomInt(8)) / 10.0f;
    else
        v = static_cast<float>(7 + RandomInt(7)) / 10.0f;
    PitcherStamina[team] = v;
}

}  // namespace bb
