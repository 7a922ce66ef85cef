// The two halves of Manage and the scratch they share. Internal to
// manage.cpp, manage_field.cpp and manage_bat.cpp.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

// A rated pinch-hit candidate. Value and rating are four digits of
// thousandths, so that they sort as numbers when compared as text.
struct PinchCandidate {
    std::string Value;
    std::string Rating;
    int16_t Slot = 0;
};
constexpr int32_t MaxPinchCandidates = 15;

// The working values of one call, kept together so that the error trap can
// show them.
struct ManageWork {
    int32_t i = 0;            // threshold, tolerance or slot of the decision at hand
    int32_t Av = 0;           // available relievers; later the rated pinch-hit candidates
    std::string ManageTrace;  // one digit per checkpoint passed
    int32_t n = 0;            // occupied bases
    Table<PinchCandidate, 1, MaxPinchCandidates> PinchCandidates;

    void Trace(char digit) { ManageTrace += digit; }
};

// The fielding team's decisions; true when a pitching change was called,
// which ends the turn.
bool ManageField(ManageWork& w);

// The batting team's decisions.
void ManageBat(ManageWork& w, int32_t& substitute, int32_t& runner);

// Batting slot after the current batter's (after 9 comes 1).
int32_t NextBattingSlot();

}  // namespace bb
