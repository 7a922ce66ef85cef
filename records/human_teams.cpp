/*
 * Keeps a 1-based list of team names packed into slots 1 to ManualTeamCount, each padded to a
 * fixed width. The lookup, the append and the removal first reduce their argument with BaseName,
 * so a team counts as the same one with or without an extension.
 */
#include "records/human_teams.h"

#include <string>

#include "screen/boxes.h"
#include "shared/basic.h"
#include "shared/run_options.h"

namespace bb {

namespace {

// The part of a team file name before its first ".".
std::string BaseName(std::string_view name) {
    const int dot = InStr(name, ".");
    return dot > 0 ? Left(name, dot - 1) : std::string(name);
}

}  // namespace

void ClearHumanTeamList() {
    HumanTeamList.Teams.Clear();
    HumanTeamList.ManualTeamCount = 0;
}

bool TeamInList(std::string_view name) {
    // The blanks come off both sides, because the stored names were padded by FixLen and the
    // argument was not.
    const std::string wanted = RTrim(BaseName(name));
    const HumanTeamListRecord& list = HumanTeamList;
    for (int32_t i = 1; i <= list.ManualTeamCount; ++i)
        if (RTrim(list[i]) == wanted) return true;
    return false;
}

void AddTeamToList(std::string_view name) {
    HumanTeamListRecord& list = HumanTeamList;
    const std::string base = BaseName(name);
    if (list.ManualTeamCount >= HumanTeamListRecord::kCapacity) {
        MessageBox("The list of human-managed teams is full (" + Trim(Str(HumanTeamListRecord::kCapacity)) +
                   " teams):|" + RTrim(base) + " stays managed by the computer.");
        return;
    }
    ++list.ManualTeamCount;
    list[list.ManualTeamCount] = FixLen(base, HumanTeamListRecord::kNameWidth);
}

void RemoveTeamFromList(std::string_view name) {
    HumanTeamListRecord& list = HumanTeamList;
    const std::string wanted = RTrim(BaseName(name));
    for (int32_t i = 1; i <= list.ManualTeamCount; ++i) {
        if (RTrim(list[i]) != wanted) continue;
        // With three teams and i = 1, slots 2 and 3 move to 1 and 2, slot 3 is blanked and the
        // count becomes 2.
        for (int32_t j = i; j < list.ManualTeamCount; ++j) list[j] = list[j + 1];
        list[list.ManualTeamCount] = Spaces(HumanTeamListRecord::kNameWidth);
        --list.ManualTeamCount;
        return;
    }
}

}  // namespace bb
