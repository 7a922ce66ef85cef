// The ground-ball play (Ground, declared in engine/plays.h) in two halves: the
// situations by base state with the plays at the plate and at first
// (ground_situations.cpp), and the force outs and double plays with a runner
// on first (ground_force_plays.cpp). Both work on one GroundPlay, made when
// the play starts, and both end through FinishGroundBall.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "shared/slots.h"

namespace bb {

// The branches the play took, for the error report: each branch appends its mark.
class GroundTrace {
public:
    GroundTrace() { Add("1"); }
    void Add(std::string_view mark) {
        for (char c : mark)
            if (n_ < text_.size()) text_[n_++] = c;
    }
    std::string_view View() const { return std::string_view(text_.data(), n_); }

private:
    std::array<char, 48> text_{};
    size_t n_ = 0;
};

struct GroundPlay {
    int32_t position = 0;  // the fielder, 1..6
    RosterSlot fielder;    // his roster slot
    bool slowRoller = false;
    bool basesLoaded = false;
    int32_t pullBonus = 0;  // 0 for the pitcher, first and third baseman, else 10
    bool playAtPlate = false;
    int32_t goScore = 0;  // the runner on third's will to go home
    int32_t variant = 1;  // the message variant, 1..4
    // Chance that a first baseman's own out at first stays his ("3UN")
    // rather than becoming a flip to the covering pitcher ("3-1"), in quick play.
    float rewriteChance = 0.67f;
    // Bases loaded, one out: the defence takes the force at second and lets the run score.
    bool concededRun = false;
    GroundTrace trace;
};

// The double-play chance with a runner on first and fewer than two outs;
// when it fires the double play is made and finished, and true is returned.
bool TryDoublePlay(GroundPlay& play);

// The decision to go for a force (at second or third) or to throw to first,
// and that play, finished.
void ForceOrThrowToFirst(GroundPlay& play);

// Slow rollers whose words were weak get their two lines told again.
void RewordWeakGrounder(GroundPlay& play);

// The notation rewrites at the end of every ground ball.
void FinishGroundBall(GroundPlay& play);

// Play-by-play helpers of the ground ball (shown only).
void ShowGrounder(const GroundPlay& play, int32_t step, bool nameBatter = false);
void ShowRoller(const GroundPlay& play, int32_t step, bool nameBatter = false);
// The sound of the ball off the bat: a weak roller has its own.
void ShowGrounderSound(const GroundPlay& play);

}  // namespace bb
