// The catalogue codes the play engine asks for. They stand here until the
// screen's key table names them; each is a code of category, position, step
// and detail (see PlayKey), the position filled in by AtPosition where the
// fielder's digit belongs.
#pragma once

#include "engine/narration.h"

namespace bb {

inline constexpr PlayKey kRunScoresKey{"15", "0", "0", "07"};
inline constexpr PlayKey kHitAndRunOnKey{"25", "0", "0", "02"};

// Walks, hit batsmen, strikeouts.
inline constexpr PlayKey kWalkKey{"18", "0", "0", "01"};
inline constexpr PlayKey kIntentionalWalkKey{"18", "0", "0", "02"};
inline constexpr PlayKey kHitByPitchKey{"29", "0", "0", "16"};
inline constexpr PlayKey kHitByPitchTakesBaseKey{"29", "0", "0", "17"};
inline constexpr PlayKey kStrikeoutPitchKey{"19", "0", "1", "01"};   // detail "01" or "02"
inline constexpr PlayKey kStrikeoutResultKey{"19", "0", "2", "01"};  // detail as the pitch

// Ground balls in the out-or-error play (position = the fielder).
inline constexpr PlayKey kGrounderToKey{"02", "0", "1", "00"};
inline constexpr PlayKey kGrounderThrowKey{"02", "0", "2", "00"};
inline constexpr PlayKey kInfieldMisplayKey{"21", "0", "0", "00"};    // detail "00", "01" or "02"
inline constexpr PlayKey kReachesOnErrorKey{"30", "0", "0", "02"};
inline constexpr PlayKey kErrorOnPlayKey{"30", "0", "0", "09"};
inline constexpr PlayKey kDroppedBallKey{"30", "0", "0", "01"};

// Balls in the air.
inline constexpr PlayKey kLineDriveKey{"04", "0", "0", "00"};
inline constexpr PlayKey kPopUpKey{"05", "0", "1", "00"};
inline constexpr PlayKey kPopUpFielderKey{"05", "0", "2", "00"};
inline constexpr PlayKey kFoulPopKey{"29", "0", "0", "20"};
inline constexpr PlayKey kLongDriveKey{"09", "0", "1", "01"};
inline constexpr PlayKey kLongDriveCaughtKey{"09", "0", "2", "01"};  // detail "01" or "02"
inline constexpr PlayKey kDeepFlyKey1{"07", "0", "1", "01"};         // detail = the message variant
inline constexpr PlayKey kDeepFlyKey2{"07", "0", "2", "01"};
inline constexpr PlayKey kDeepFlyKey3{"07", "0", "3", "01"};
inline constexpr PlayKey kFlyBallKey{"06", "0", "1", "00"};
inline constexpr PlayKey kFlyBallFielderKey{"06", "0", "2", "00"};

// The outfielder's error on a base hit.
inline constexpr PlayKey kOutfieldErrorKey{"30", "0", "0", "03"};  // detail "03" or "04"
inline constexpr PlayKey kRunnerTakesBaseKey{"31", "0", "0", "04"};  // "05" with more than one runner

}  // namespace bb
