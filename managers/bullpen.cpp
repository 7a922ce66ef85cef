/*
 * Carries out pitching changes. BULL1 takes a preselected pitcher, lets the computer choose or
 * opens the bullpen window, and a change from any of these goes through MakeChange, which updates
 * the pitcher records and, without a designated hitter, the batting order. The computer draws from
 * weighted lists: closers when score and inning call for one, otherwise the general relievers,
 * with a fallback behind them. The computer and window paths mark the outgoing pitcher first,
 * because MakeChange overwrites the ip that identifies him.
 */
#include "managers/bullpen.h"

#include <algorithm>
#include <string>

#include "engine/game_counters.h"
#include "engine/roster.h"
#include "managers/bullpen_lines.h"
#include "managers/rotation.h"
#include "platform/process.h"
#include "records/output_names.h"
#include "records/score_card.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/graphics_window.h"
#include "screen/input.h"
#include "screen/list_picker.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

constexpr int32_t kBullpenHole = 30;

// Capped because the tables by pitcher slot end at MaxPitcherSlot.
int32_t LastPitcher(int32_t team) { return std::min(TeamInfo.LastPitcherSlot[team], MaxPitcherSlot); }

// RestDays of 0 means ready; any other value, negative or positive, bars him while the rule is on.
bool Rested(int32_t slot, int32_t team, bool daysOffRule) { return !daysOffRule || SimLine.RestDays(slot, team) == 0; }
bool Rested(int32_t slot, int32_t team) { return Rested(slot, team, ConfigSettings.DaysOffRule); }

// For a pitcher, entry 1 of the games by position counts his starts, and the caught-stealing field
// read below holds his saves.
int32_t GamesStarted(int32_t slot, int32_t team) { return Roster.GamesAtPosition(slot, team)[1]; }
int32_t Saves(int32_t slot, int32_t team) { return Roster.SeasonCaughtStealing(slot, team); }

bool PitchersUsedFull(int32_t team) { return TeamState.PitchersUsedCount[team] >= MaxPitchersUsed; }

// A pitcher who also plays in the field and now stands in the line-up (or
// has left it) cannot come in.
bool Excluded(int32_t slot, int32_t team) {
    return TeamInfo.PitcherAlsoBatter[team] && !PlayerAvailable(Roster.PlayerName(slot, team), team);
}

// Not used up and not pitching now.
bool Usable(int32_t slot, int32_t team) {
    return !Roster.OutOfGame(slot, team) && slot != TeamState.TeamCurrentPitcher[team];
}

// One of the five rotation starters, who do not relieve unless the team's
// entry allows spot starters and starters may relieve.
bool RotationStarter(int32_t slot, int32_t team) {
    // A team without a rotation entry has no protected starters.
    const int32_t idx = FindRotation(TeamInfo.TeamFile[team]);
    if (idx == 0) return false;
    const RotationEntry& e = RotationTable[idx];
    if (e.SpotStarter == 'Y' && ConfigSettings.StartersMayRelieve) return false;
    for (int32_t k = 1; k <= RotationStarters; ++k)
        if (e.Slots[k] == slot) return true;
    return false;
}

void Add(ReliefList& list, int32_t slot, float weight) {
    if (list.Count >= ReliefList::kCapacity) return;
    ++list.Count;
    list.Slot[list.Count] = slot;
    list.Weight[list.Count] = weight;
}

// Weighs the relievers in one of two ways, depending on TeamHasClosers. The weights of a filled
// list add up to about 1; an empty list sends ComputerChoice to Fallback.
void BuildGeneralList(int32_t team, ReliefList& list) {
    list = ReliefList{};
    const int32_t last = LastPitcher(team);
    const auto& r = Roster;
    if (TeamInfo.TeamHasClosers[team]) {
        Table<double, FirstPitcherSlot, MaxPitcherSlot> w;
        Table<bool, FirstPitcherSlot, MaxPitcherSlot> eligible;
        double total = 0, best = -1;
        for (int32_t s = FirstPitcherSlot; s <= last; ++s) {
            const int32_t relief = r.SeasonGames(s, team) - GamesStarted(s, team);
            // relief is tested for 0 before it divides. A save rate of 0.2 or more keeps a pitcher
            // off this list: 12 saves in 50 relief games is 0.24.
            if (RotationStarter(s, team) || !Usable(s, team) || !Rested(s, team) || relief <= 0 ||
                static_cast<double>(Saves(s, team)) / relief >= 0.2 || Excluded(s, team))
                continue;
            eligible[s] = true;
            // The at-bats field holds a pitcher's innings. For one who mainly relieves, six
            // innings per start come off: 60 games, 4 starts and 100 innings give 76. For the
            // others a relief game counts as two innings: 30 games with 20 starts give 20.
            double v = IntDiv(r.SeasonGames(s, team), 2) > GamesStarted(s, team)
                           ? r.SeasonAtBats(s, team) - 6.0 * GamesStarted(s, team)
                           : 2.0 * relief;
            if (v < 0) v = 0;
            w[s] = v;
            total += v;
        }
        for (int32_t s = FirstPitcherSlot; s <= last; ++s) {
            // Skipping weights of 0 also keeps total above 0 wherever it divides. The 76 and 20
            // above become about 0.79 and 0.21.
            if (!eligible[s] || w[s] <= 0) continue;
            Add(list, s, static_cast<float>(w[s] / total));
            if (w[s] > best) {
                best = w[s];
                list.TopReliever = s;
            }
        }
        return;
    }
    // Without usage figures the relievers are the last places of the staff;
    // slot 15 is kept for the fallback.
    const int32_t s1 = last < 15 ? last : last == 15 ? 14 : 16;
    // A last slot of 18 gives slots 16 to 18, a last slot of 15 gives 14 alone, and 13 gives 13
    // alone.
    double innings = 0;
    for (int32_t s = s1; s <= last; ++s)
        if (s != 15 && Usable(s, team) && Rested(s, team) && !Excluded(s, team)) innings += r.SeasonAtBats(s, team);
    if (innings <= 0) return;
    for (int32_t s = s1; s <= last; ++s)
        if (s != 15 && Usable(s, team) && Rested(s, team) && !Excluded(s, team))
            Add(list, s, static_cast<float>(r.SeasonAtBats(s, team) / innings));
}

// Slot 15, else the last usable place of the staff; rest does not matter here.
int32_t Fallback(int32_t team) {
    const int32_t last = LastPitcher(team);
    // Rotation starters are not ruled out here, so one of them may come in once the general list
    // is empty. A result of 0 means that nobody is left.
    if (last > 14 && Usable(15, team) && !Excluded(15, team)) return 15;
    for (int32_t s = last; s >= FirstPitcherSlot; --s)
        if (Usable(s, team) && !Excluded(s, team)) return s;
    return 0;
}

// Needs at least one entry. With weights of 0.79 and 0.21 a draw of 0.85 picks the second; the
// last entry also catches a sum that rounding leaves short of the draw.
int32_t DrawByWeight(const ReliefList& list) {
    if (list.Count == 1) return list.Slot[1];
    const float r = Rnd();
    float sum = 0;
    for (int32_t i = 1; i <= list.Count; ++i) {
        sum += list.Weight[i];
        if (sum > r) return list.Slot[i];
    }
    return list.Slot[list.Count];
}

// Late in the game the top reliever is spared now and then.
int32_t PickGeneral(const ReliefList& list) {
    int32_t p = DrawByWeight(list);
    // A top reliever drawn after the sixth inning is kept 3 times in 4; otherwise the draw is
    // repeated. A share of 0.5 thus comes down to about 0.43.
    while (GameState.Inning > 6 && list.TopReliever != 0 && p == list.TopReliever) {
        const float again = Rnd();
        if (again >= 0.25f) break;
        p = DrawByWeight(list);
    }
    return p;
}

void OutOfPitchers(int32_t team, const std::string& text) {
    const std::string& file = RunOptions.ScoreCardFile;
    if (IsSet(file)) {
        ListLines lines(ScoreCardMaxLines);
        int32_t count = 0;
        BuildScoreCardNotes(lines, count);
        count = std::clamp(count, 0, ScoreCardMaxLines);
        const std::string target = plat::IsPrinterName(file) ? file : OutputFilePath(file);
        // Appended, as at the end of a game, so that earlier games' cards stay.
        PrintList(lines, count, target, true);
    }
    MessageBox(text + "|" + TeamInfo.TeamFile[team]);
    WaitKey();
}

// The new pitcher takes the pitcher's batting slot when there is no
// designated hitter; a pinch hitter who batted there goes back to the bench.
void PitcherIntoLineup(int32_t team, int32_t p) {
    auto& r = Roster;
    // MakeChange has already counted the new pitcher, so the one before him is at used - 1.
    const int32_t used = TeamState.PitchersUsedCount[team];
    const int32_t prev = used >= 2 ? TeamState.PitchersUsed(used - 1, team) : 0;
    // With more than one player of the order at the pitcher's position, the
    // new pitcher takes the place where the previous one bats.
    int32_t k = 0;
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        if (r.LineupPosition(s, team) != 1) continue;
        if (k == 0) k = s;
        if (prev != 0 && r.PlayerName(s, team) == r.PlayerName(prev, team)) {
            k = s;
            break;
        }
    }
    if (k == 0) {
        // The line-up is left as it stands: there is no pitcher's place to fill.
        MessageBox("ERROR(BULL1): No Pitcher Found in Lineup:" + TeamInfo.TeamFile[team]);
        return;
    }
    if (prev != 0 && r.PlayerName(k, team) != r.PlayerName(prev, team)) {
        // The previous pitcher was hit for and should be on the bench. He is switched back into
        // slot k, and the pinch hitter, now in slot j, is out of the game and gets his rated
        // position.
        const int32_t j =
            FindPlayer(TeamInfo.LastPitcherSlot[team] + 1, RosterSlots, team, r.PlayerName(prev, team), 1);
        if (j != 0) {
            PlayerSwitch(k, j, team);
            r.OutOfGame(j, team) = true;
            r.LineupPosition(j, team) = PlayerTables.RatedPosition(r.SlotPlayerNo(j, team), team);
        } else {
            MessageBox("ERROR(BULL1): Failed to locate previous pitcher on bench|" + TeamInfo.TeamFile[team]);
        }
    }
    PitcherToBattingSlot(k, team);
    // Clears the mark slot k may carry from the player who left, as the new pitcher is now in
    // play.
    r.OutOfGame(k, team) = false;
    AppendSlotHistory(k, team, p);
}

// The count is raised before the entry is written because it is the index into PitchersUsed, so a
// caller must have made sure that the list is not full. PitcherIntoLineup comes last, since it
// relies on the raised count.
void MakeChange(int32_t team, int32_t p) {
    auto& ts = TeamState;
    GameState.ip = p;
    ts.TeamCurrentPitcher[team] = p;
    ++ts.PitchersUsedCount[team];
    ts.PitchersUsed(ts.PitchersUsedCount[team], team) = p;
    GamePitchingLine.PitchCount[team] = 0;
    RollPitcherStamina(team);
    if (ConfigSettings.WarmupRule) BullpenGame.WarmUp(p, team) = 0;
    NoteSaveSituation(team, p);
    if (!GameState.DHInUse) PitcherIntoLineup(team, p);
}

void MarkOutgoing(int32_t team) {
    const int32_t ip = GameState.ip;
    if (ip >= 1 && ip <= RosterSlots) Roster.OutOfGame(ip, team) = true;
}

void ComputerChoice(int32_t& newPitcher, int32_t team) {
    MarkOutgoing(team);
    const auto& g = GameState;
    const int32_t lead = LineScore.TeamRuns[team] - LineScore.TeamRuns[g.it];
    bool closer = false;
    // The loose rule calls for a closer in a tie or with a lead of up to 3, from the ninth on or
    // in the eighth once there is an out or a runner. The strict rule wants the ninth and a real
    // lead, so a tie in the ninth separates the two.
    if (lead >= 0 && lead <= 3) {
        if (ConfigSettings.StrictCloserRule)
            closer = g.Inning > 8 && lead > 0;
        else
            closer = g.Inning > 8 || (g.Inning == 8 && (g.Outs >= 1 || RunnersOnBase() > 0));
    }

    ReliefList list;
    const char* error = "Bullpen Error-General: Out of Pitchers";
    if (closer) {
        BuildCloserList(team, list);
        if (list.Count > 0) {
            newPitcher = DrawByWeight(list);
            BullpenGame.CloserUsed[team] = true;
            MakeChange(team, newPitcher);
            return;
        }
        error = "Bullpen Error-Closer: Out of Pitchers";
    }
    // Reached as well when a closer is wanted but none can come in; the error text then says so.
    BuildGeneralList(team, list);
    int32_t p = list.Count > 0 ? PickGeneral(list) : Fallback(team);
    if (p == 0) {
        newPitcher = 0;
        OutOfPitchers(team, error);
        return;
    }
    newPitcher = p;
    MakeChange(team, p);
}

// The bullpen window. Returns the pitcher chosen for a change, 0 for none
// (always 0 in the warm-up-only window).
int32_t BullpenWindow(int32_t team, bool warmUpOnly) {
    const auto& L = ScreenLayout;
    const auto& C = ColorSet;
    BullpenPickLines lines(BullpenLineCapacity);
    int32_t count = 0;
    BullpenList(team, lines, count, warmUpOnly);
    // The box grows with the list but stops one row above the console's last; messages go two rows
    // below it where there is room.
    const int32_t bottom = std::min(L.OriginRow + 7 + count, L.ConsoleRows - 1);
    const int32_t m = std::min(L.OriginRow + 9 + count, L.ConsoleRows - 1);
    if (L.GraphicsWindow) OpenTextHole(kBullpenHole, L.OriginRow + 5, L.OriginCol + 5, bottom + 1, L.OriginCol + 77);
    const bool female = TeamInfo.TeamFemale[team];
    auto popup = [&](int32_t col, const std::string& text) {
        int32_t key = 0;
        PopupBox(m, L.OriginCol + col, text, C.PromptAttr, 2, key);
    };

    bool keep = false;
    for (;;) {
        DrawBox({L.OriginRow + 5, L.OriginCol + 5, bottom, L.OriginCol + 75}, C.NormalAttr,
                {.title = "'" + RTrim(TeamInfo.TeamName[team]) + " Bullpen",
                 .caption = "Dbl-click (or Enter) selection or ESC",
                 .shadow = true,
                 .buttons = BoxButtons::CloseAndMenu});
        PrintAt(L.OriginRow + 6, L.OriginCol + 7, "  Name              L/R   W  L  S  G  St   Inn  Hits   BB  SO  ERA",
                C.NormalAttr);
        PickerChoice choice;
        PickFrPL(lines, count,
                 {.rowsPerColumn = bottom - 7 - L.OriginRow,
                  .columns = 1,
                  .itemWidth = BullpenLineWidth,
                  .box = {L.OriginRow + 6, L.OriginCol + 5, bottom, L.OriginCol + 75},
                  .normalAttr = C.DimAttr,
                  .selectAttr = C.InputAttr},
                 choice, keep);
        const int32_t index = choice.index;
        keep = true;
        if (index < 1 || index > count) return 0;
        const int32_t p = lines[index].Tag;

        if (Roster.OutOfGame(p, team)) {
            popup(10, " Sorry, that pitcher has been used and is out of the game.");
            continue;
        }
        int32_t& rest = SimLine.RestDays(p, team);
        // A negative value asks for confirmation. Agreeing turns it positive in SimLine, -2 into
        // 2, so the question does not come again, though Rested still treats him as tired.
        if (rest < 0 && ConfigSettings.DaysOffRule) {
            int32_t key = 0;
            PopupBox(m, L.OriginCol + 10,
                     " This pitcher needs the day off. | Hit 'Y' to select anyway (with performance penalty). ",
                     C.PromptAttr, 0, key);
            if (key != 'Y' && key != 'y') continue;
            rest = -rest;
        }
        if (!PlayerAvailable(Roster.PlayerName(p, team), team)) {
            popup(23, " Sorry, that pitcher is/has been in the lineup! ");
            continue;
        }
        if (p == TeamState.TeamCurrentPitcher[team]) {
            popup(22, " Oops, that player seems to be pitching now! ");
            continue;
        }
        if (ConfigSettings.WarmupRule) {
            int32_t& warm = BullpenGame.WarmUp(p, team);
            // Below 1 he is not throwing, from 1 to 10 he is ready, and above 10 he is still
            // warming. He starts at 12, or at 10 in the warm-up-only window, where the limit of
            // two throwers counts values above 8 so that those who start at 10 are included.
            if (warm < 1) {
                int32_t throwing = 0;
                for (int32_t s = FirstPitcherSlot; s <= MaxPitcherSlot; ++s)
                    if (BullpenGame.WarmUp(s, team) > (warmUpOnly ? 8 : 10)) ++throwing;
                if (throwing > 1) {
                    popup(23, " You already have two people throwing! ");
                    continue;
                }
                warm = warmUpOnly ? 10 : 12;
                popup(25, female ? " She'll get up and start throwing! " : " He'll get up and start throwing! ");
                BullpenList(team, lines, count, warmUpOnly);
                continue;
            }
            if (warm > 10) {
                popup(28, female ? " She's not quite warm yet! " : " He's not quite warm yet! ");
                continue;
            }
        }
        return warmUpOnly ? 0 : p;
    }
}

}  // namespace

bool PlayerAvailable(std::string_view name, int32_t team) {
    // A name in the line-up is taken, and one on the bench is taken once marked out of the game. A
    // pitcher found in neither place is available.
    if (FindPlayer(1, LineupSlots, team, name, 0) != 0) return false;
    const int32_t b = FindPlayer(TeamInfo.LastPitcherSlot[team] + 1, RosterSlots, team, name, 0);
    return !(b != 0 && Roster.OutOfGame(b, team));
}

void CountRelievers(int32_t team, int32_t& count, int32_t& lastSlot) {
    CountRelievers(team, count, lastSlot, ConfigSettings.DaysOffRule);
}

void CountRelievers(int32_t team, int32_t& count, int32_t& lastSlot, bool daysOffRule) {
    // Both results stay 0 when the team has used its full number of pitchers; otherwise lastSlot
    // ends as the highest slot that qualifies.
    count = 0;
    lastSlot = 0;
    if (PitchersUsedFull(team)) return;
    for (int32_t s = FirstPitcherSlot; s <= LastPitcher(team); ++s) {
        if (!Usable(s, team) || !Rested(s, team, daysOffRule)) continue;
        if (TeamInfo.PitcherAlsoBatter[team] && !PlayerAvailable(Roster.PlayerName(s, team), team)) continue;
        // Under the team's rest rules a pitcher who started every game he was in, say 33 of 33,
        // does not count as a reliever.
        if (TeamInfo.TeamRestRules[team] && GamesStarted(s, team) >= Roster.SeasonGames(s, team)) continue;
        ++count;
        lastSlot = s;
    }
}

void BuildCloserList(int32_t team, ReliefList& list) {
    list = ReliefList{};
    if (PitchersUsedFull(team)) return;
    const int32_t last = LastPitcher(team);
    if (!TeamInfo.TeamHasClosers[team]) {
        // Without closers slot 15 acts as one, or the last pitcher of a shorter staff, with the
        // full weight.
        const int32_t k = std::min(15, last);
        if (k >= FirstPitcherSlot && Usable(k, team) && Rested(k, team) && !Excluded(k, team)) Add(list, k, 1.0f);
        return;
    }
    // Closers are looked for at the end of the staff: a last slot of 18 searches 15 to 18, 16
    // searches 14 to 16, and 13 searches 10 to 13.
    const int32_t s0 = last < 15 ? 10 : last <= 17 ? 14 : 15;
    auto eligible = [&](int32_t s) {
        return Saves(s, team) > 0 && Usable(s, team) && Rested(s, team) && !Excluded(s, team);
    };
    double saves = 0;
    for (int32_t s = s0; s <= last; ++s)
        if (eligible(s)) saves += Saves(s, team);
    // Weights follow saves: 30 and 10 give 0.75 and 0.25. An eligible pitcher has at least one
    // save, so the divisor is above 0 here.
    for (int32_t s = s0; s <= last; ++s)
        if (eligible(s)) Add(list, s, static_cast<float>(Saves(s, team) / saves));
}

bool CloserAvailable(int32_t team) {
    ReliefList list;
    BuildCloserList(team, list);
    return list.Count > 0;
}

void BULL1(int32_t& newPitcher, int32_t team, int32_t preselected, bool forceWindow) {
    // newPitcher stays 0 on the paths that make no change. forceWindow opens the window for
    // warming up, which uses no place in PitchersUsed and so skips the limit and the computer's
    // choice.
    newPitcher = 0;
    const bool warmUpOnly = forceWindow;
    if (!warmUpOnly && PitchersUsedFull(team)) {
        MessageBox(" No pitching change: " + RTrim(TeamInfo.TeamName[team]) + " have used " +
                   std::to_string(MaxPitchersUsed) + " pitchers, the most a game can record. ");
        return;
    }
    if (preselected != 0) {
        if (preselected < FirstPitcherSlot || preselected > LastPitcher(team)) {
            MessageBox(" No pitching change: slot" + Str(preselected) + " holds none of " +
                       RTrim(TeamInfo.TeamName[team]) + "'s pitchers. ");
            return;
        }
        newPitcher = preselected;
        MakeChange(team, newPitcher);
        return;
    }
    if (!warmUpOnly && TeamState.ComputerManages[team]) {
        ComputerChoice(newPitcher, team);
        return;
    }

    int32_t p = 0;
    {
        // The window's screen and text hole are given back however it ends.
        struct Window {
            // The destructor body runs before the member is destroyed, so the text hole closes
            // first and the pushed screen is given up after it.
            PushedScreen pushed;
            ~Window() {
                if (ScreenLayout.GraphicsWindow) CloseTextHole(kBullpenHole);
            }
        } window;
        p = BullpenWindow(team, warmUpOnly);
    }
    // The window is gone by now, so messages raised during the change do not appear over it.
    if (p != 0) {
        MarkOutgoing(team);
        newPitcher = p;
        MakeChange(team, p);
    }
}

// The two save conditions are noted separately and may both hold. With two on base a lead of 4
// meets the first (4 < 5) and a lead of 5 does not; the second needs a lead of 1 to 3 with the
// bases empty. A condition that fails leaves its earlier entry in place.
void NoteSaveSituation(int32_t team, int32_t p) {
    const int32_t lead = LineScore.TeamRuns[team] - LineScore.TeamRuns[GameState.it];
    const int32_t n = RunnersOnBase();
    auto& por = PitchersOfRecord;
    if (lead > 0 && lead < n + 3) {
        por.SaveTyingRunPitcher = p;
        por.SaveTyingRunTeam = team;
    }
    if (lead > 0 && lead < 4 && n == 0) {
        por.SaveThreeRunPitcher = p;
        por.SaveThreeRunTeam = team;
    }
}

}  // namespace bb
