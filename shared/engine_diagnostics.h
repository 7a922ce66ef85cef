// Counters of the play engine's and the computer manager's decisions over a
// run, shown on the tally screen of a "/DEBUG" run and cleared when the run
// ends. Every tally starts at 0.
#pragma once

#include <cstdint>

#include "shared/table.h"

namespace bb {

struct EngineDiagnosticsRecord {
    // Steal attempts by the runner's chance of success, and their results.
    int32_t DiagStealUnder40 = 0, DiagSteal40 = 0, DiagSteal50 = 0, DiagSteal60 = 0, DiagSteal70 = 0, DiagSteal80 = 0,
            DiagSteal90 = 0;
    int32_t DiagStolenBases = 0, DiagCaughtStealing = 0, DiagCatcherThrowErrors = 0;
    int32_t DiagPitchOut = 0, DiagNoPitchOut = 0;
    int32_t DiagStealAttemptsP = 0, DiagStealSuccessP = 0;
    int32_t DiagDoublePlays = 0;
    int32_t DiagPinchRunners = 0, DiagDoubleSwitches = 0, DiagLostIW = 0;
    int32_t DiagSacrificeOK = 0, DiagSacrificeFail = 0;
    float DiagSpeedSum = 0;
    int32_t DiagSpeedCount = 0;
    // The outcome engine.
    int32_t DiagWalkAdj = 0, DiagNoWalkAdj = 0;
    int32_t DiagIWalkLoadA = 0, DiagIWalkLoadN = 0, DiagIWalkG2pA = 0, DiagIWalkG2pN = 0, DiagIWalkGenA = 0,
            DiagIWalkGenN = 0;
    int32_t DiagPitchAroundG2pA = 0, DiagPitchAroundG2pN = 0, DiagPitchAroundRegA = 0, DiagPitchAroundRegN = 0;
    int32_t DiagPitchAroundMax = 0, DiagPitchAroundMin = 0, DiagPitchAroundNorm = 0;
    int32_t DiagTight = 0, DiagNonTight = 0;
    int32_t DiagRbatRpit = 0, DiagRbatLpit = 0, DiagLbatRpit = 0, DiagLbatLpit = 0;
    int32_t DiagBreakPoint07 = 0, DiagBreakPoint10 = 0;
    int32_t DiagMatchUps = 0;
    int32_t DiagPinchHits = 0;
    int32_t DiagPAWalks = 0;
    int32_t DiagHitByPitch = 0;
    int32_t DiagLastHRCounter = 0;
    // By reason 1..8 (entries to 10).
    Table<int32_t, 0, 10> PitchChangeReasons;
    // By fielding position 1..10.
    Table<int32_t, 0, 10> ErrorsByPosition, ChancesByPosition, PositionTally;
    float DiagStaffRatioSum = 0;
    int32_t DiagStaffRatioCount = 0;
};
extern EngineDiagnosticsRecord EngineDiagnostics;

// Kept beside the record and never cleared: they count from program start.
struct ProgramTalliesRecord {
    int32_t DiagWildPitches = 0, DiagPassedBalls = 0, DiagShutouts = 0;
};
extern ProgramTalliesRecord ProgramTallies;

// The end of every run, shown or not: every tally of EngineDiagnostics back
// to 0. ProgramTallies keep counting.
void ResetEngineTallies();

}  // namespace bb
