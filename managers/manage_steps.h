// The two halves of Manage and the scratch they share. Internal to
// manage.cpp, manage_field.cpp and manage_bat.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "shared/table.h"

namespace bb {

// A rating as the pinch-hit sort compares it: its thousandths as four
// zero-padded digits (the last four of a longer figure), compared as text.
struct ThousandthsKey {
    std::array<char, 4> Digits{};
    std::string_view view() const { return std::string_view(Digits.data(), Digits.size()); }
};
ThousandthsKey ThousandthsKeyOf(float x);

// A rated pinch-hit candidate.
struct PinchCandidate {
    ThousandthsKey Value;
    ThousandthsKey Rating;
    int16_t Slot = 0;
};
constexpr int32_t MaxPinchCandidates = 15;

// The working values of one call, kept together so that the error trap can
// show them.
struct ManageWork {
    int32_t i = 0;   // threshold, tolerance or slot of the decision at hand
    int32_t Av = 0;  // available relievers; later the rated pinch-hit candidates
    int32_t n = 0;   // occupied bases
    Table<PinchCandidate, 1, MaxPinchCandidates> PinchCandidates;

    // One digit per checkpoint passed; past its width the trace keeps the
    // latest checkpoints, which tell where a turn failed.
    static constexpr size_t kTraceWidth = 64;
    std::array<char, kTraceWidth> TraceDigits{};
    size_t TraceLength = 0;
    void Trace(char digit) {
        if (TraceLength == kTraceWidth) {
            std::memmove(TraceDigits.data(), TraceDigits.data() + 1, kTraceWidth - 1);
            --TraceLength;
        }
        TraceDigits[TraceLength++] = digit;
    }
    std::string_view ManageTrace() const { return std::string_view(TraceDigits.data(), TraceLength); }
};

// The fielding team's decisions; true when a pitching change was called,
// which ends the turn.
bool ManageField(ManageWork& w);

// The batting team's decisions.
void ManageBat(ManageWork& w, int32_t& substitute, int32_t& runner);

// Batting slot after the current batter's (after 9 comes 1).
int32_t NextBattingSlot();

}  // namespace bb
