// The codes of the play-by-play catalogue (data/BASEBALL.MSG): one named
// constant per code the game asks for, and the list of them all. The engine,
// the managers and the game loop ask for narration through these names only,
// and the catalogue's test checks the shipped file against the same list.
//
// A code is category (2 characters) + position (1) + step (1) + detail (2),
// exactly as LookupPlayText takes it apart. Each group says who the texts
// name: player1 is put in for "@" and "*", player2 for "%"; a text that
// names nobody may be asked for with any player. Some plays are decided by
// the words of lines already queued (fly-ball depth, weak grounders, the
// first baseman's flip to the pitcher): the groups concerned say so.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace bb {

using PlayKey = std::string_view;

// The batter comes to the plate. player1: the batter.
inline constexpr PlayKey kPlayBatterUp = "010000";

// The same batter steps in again (a plate appearance taken back, or the game
// screen redrawn). player1: the batter.
inline constexpr PlayKey kPlayBatterBackIn = "330000";

// Ground ball fielded and thrown: 02 + position + step + 00.
// At step 1 the grounder (player1: the fielder), step 2 the fielder gloves it and
// throws (player1: the fielder; also the bunt fielder under position 4), step 3
// the batter out at first (player1: the batter). About a third of the first
// baseman's step-2 texts say "He flips" (the pitcher covers: scored 3-1).
inline constexpr PlayKey kPlayGrounderPitcher = "021100";
inline constexpr PlayKey kPlayGrounderCatcher = "022100";
inline constexpr PlayKey kPlayGrounderFirst = "023100";
inline constexpr PlayKey kPlayGrounderSecond = "024100";
inline constexpr PlayKey kPlayGrounderThird = "025100";
inline constexpr PlayKey kPlayGrounderShort = "026100";
inline constexpr PlayKey kPlayGrounderThrowPitcher = "021200";
inline constexpr PlayKey kPlayGrounderThrowCatcher = "022200";
inline constexpr PlayKey kPlayGrounderThrowFirst = "023200";
inline constexpr PlayKey kPlayGrounderThrowSecond = "024200";
inline constexpr PlayKey kPlayGrounderThrowThird = "025200";
inline constexpr PlayKey kPlayGrounderThrowShort = "026200";
inline constexpr PlayKey kPlayGrounderOutPitcher = "021300";
inline constexpr PlayKey kPlayGrounderOutCatcher = "022300";
inline constexpr PlayKey kPlayGrounderOutFirst = "023300";
inline constexpr PlayKey kPlayGrounderOutSecond = "024300";
inline constexpr PlayKey kPlayGrounderOutThird = "025300";
inline constexpr PlayKey kPlayGrounderOutShort = "026300";

// Infield roller: 03 + position + step + message variant. Slow rollers that are
// fielded, balls through the infield and infield singles. At step 1 the ball
// (variant 1/2 for the second baseman and shortstop: 01 is up the middle for the
// second baseman, 02 for the shortstop; 04 is a weak roller and always says so
// with "slow", "chop", "dribble", "squib", "knub" or "tap"), step 2 the fielder
// gets to it, step 3 the throw (a third of the first baseman's say "He flips"),
// step 4 out at first. Texts name nobody; pass the fielder as player1.
inline constexpr PlayKey kPlayRollerPitcherHitVariant1 = "031101";
inline constexpr PlayKey kPlayRollerPitcherHitVariant2 = "031102";
inline constexpr PlayKey kPlayRollerPitcherHitVariant3 = "031103";
inline constexpr PlayKey kPlayRollerPitcherHitWeak = "031104";
inline constexpr PlayKey kPlayRollerPitcherFieldVariant1 = "031201";
inline constexpr PlayKey kPlayRollerPitcherFieldVariant2 = "031202";
inline constexpr PlayKey kPlayRollerPitcherFieldVariant3 = "031203";
inline constexpr PlayKey kPlayRollerPitcherFieldWeak = "031204";
inline constexpr PlayKey kPlayRollerPitcherThrowVariant1 = "031301";
inline constexpr PlayKey kPlayRollerPitcherThrowVariant2 = "031302";
inline constexpr PlayKey kPlayRollerPitcherThrowVariant3 = "031303";
inline constexpr PlayKey kPlayRollerPitcherThrowWeak = "031304";
inline constexpr PlayKey kPlayRollerPitcherOutVariant1 = "031401";
inline constexpr PlayKey kPlayRollerPitcherOutVariant2 = "031402";
inline constexpr PlayKey kPlayRollerPitcherOutVariant3 = "031403";
inline constexpr PlayKey kPlayRollerPitcherOutWeak = "031404";
inline constexpr PlayKey kPlayRollerCatcherHitVariant1 = "032101";
inline constexpr PlayKey kPlayRollerCatcherHitVariant2 = "032102";
inline constexpr PlayKey kPlayRollerCatcherHitVariant3 = "032103";
inline constexpr PlayKey kPlayRollerCatcherHitWeak = "032104";
inline constexpr PlayKey kPlayRollerCatcherFieldVariant1 = "032201";
inline constexpr PlayKey kPlayRollerCatcherFieldVariant2 = "032202";
inline constexpr PlayKey kPlayRollerCatcherFieldVariant3 = "032203";
inline constexpr PlayKey kPlayRollerCatcherFieldWeak = "032204";
inline constexpr PlayKey kPlayRollerCatcherThrowVariant1 = "032301";
inline constexpr PlayKey kPlayRollerCatcherThrowVariant2 = "032302";
inline constexpr PlayKey kPlayRollerCatcherThrowVariant3 = "032303";
inline constexpr PlayKey kPlayRollerCatcherThrowWeak = "032304";
inline constexpr PlayKey kPlayRollerCatcherOutVariant1 = "032401";
inline constexpr PlayKey kPlayRollerCatcherOutVariant2 = "032402";
inline constexpr PlayKey kPlayRollerCatcherOutVariant3 = "032403";
inline constexpr PlayKey kPlayRollerCatcherOutWeak = "032404";
inline constexpr PlayKey kPlayRollerFirstHitVariant1 = "033101";
inline constexpr PlayKey kPlayRollerFirstHitVariant2 = "033102";
inline constexpr PlayKey kPlayRollerFirstHitVariant3 = "033103";
inline constexpr PlayKey kPlayRollerFirstHitWeak = "033104";
inline constexpr PlayKey kPlayRollerFirstFieldVariant1 = "033201";
inline constexpr PlayKey kPlayRollerFirstFieldVariant2 = "033202";
inline constexpr PlayKey kPlayRollerFirstFieldVariant3 = "033203";
inline constexpr PlayKey kPlayRollerFirstFieldWeak = "033204";
inline constexpr PlayKey kPlayRollerFirstThrowVariant1 = "033301";
inline constexpr PlayKey kPlayRollerFirstThrowVariant2 = "033302";
inline constexpr PlayKey kPlayRollerFirstThrowVariant3 = "033303";
inline constexpr PlayKey kPlayRollerFirstThrowWeak = "033304";
inline constexpr PlayKey kPlayRollerFirstOutVariant1 = "033401";
inline constexpr PlayKey kPlayRollerFirstOutVariant2 = "033402";
inline constexpr PlayKey kPlayRollerFirstOutVariant3 = "033403";
inline constexpr PlayKey kPlayRollerFirstOutWeak = "033404";
inline constexpr PlayKey kPlayRollerSecondHitVariant1 = "034101";
inline constexpr PlayKey kPlayRollerSecondHitVariant2 = "034102";
inline constexpr PlayKey kPlayRollerSecondHitVariant3 = "034103";
inline constexpr PlayKey kPlayRollerSecondHitWeak = "034104";
inline constexpr PlayKey kPlayRollerSecondFieldVariant1 = "034201";
inline constexpr PlayKey kPlayRollerSecondFieldVariant2 = "034202";
inline constexpr PlayKey kPlayRollerSecondFieldVariant3 = "034203";
inline constexpr PlayKey kPlayRollerSecondFieldWeak = "034204";
inline constexpr PlayKey kPlayRollerSecondThrowVariant1 = "034301";
inline constexpr PlayKey kPlayRollerSecondThrowVariant2 = "034302";
inline constexpr PlayKey kPlayRollerSecondThrowVariant3 = "034303";
inline constexpr PlayKey kPlayRollerSecondThrowWeak = "034304";
inline constexpr PlayKey kPlayRollerSecondOutVariant1 = "034401";
inline constexpr PlayKey kPlayRollerSecondOutVariant2 = "034402";
inline constexpr PlayKey kPlayRollerSecondOutVariant3 = "034403";
inline constexpr PlayKey kPlayRollerSecondOutWeak = "034404";
inline constexpr PlayKey kPlayRollerThirdHitVariant1 = "035101";
inline constexpr PlayKey kPlayRollerThirdHitVariant2 = "035102";
inline constexpr PlayKey kPlayRollerThirdHitVariant3 = "035103";
inline constexpr PlayKey kPlayRollerThirdHitWeak = "035104";
inline constexpr PlayKey kPlayRollerThirdFieldVariant1 = "035201";
inline constexpr PlayKey kPlayRollerThirdFieldVariant2 = "035202";
inline constexpr PlayKey kPlayRollerThirdFieldVariant3 = "035203";
inline constexpr PlayKey kPlayRollerThirdFieldWeak = "035204";
inline constexpr PlayKey kPlayRollerThirdThrowVariant1 = "035301";
inline constexpr PlayKey kPlayRollerThirdThrowVariant2 = "035302";
inline constexpr PlayKey kPlayRollerThirdThrowVariant3 = "035303";
inline constexpr PlayKey kPlayRollerThirdThrowWeak = "035304";
inline constexpr PlayKey kPlayRollerThirdOutVariant1 = "035401";
inline constexpr PlayKey kPlayRollerThirdOutVariant2 = "035402";
inline constexpr PlayKey kPlayRollerThirdOutVariant3 = "035403";
inline constexpr PlayKey kPlayRollerThirdOutWeak = "035404";
inline constexpr PlayKey kPlayRollerShortHitVariant1 = "036101";
inline constexpr PlayKey kPlayRollerShortHitVariant2 = "036102";
inline constexpr PlayKey kPlayRollerShortHitVariant3 = "036103";
inline constexpr PlayKey kPlayRollerShortHitWeak = "036104";
inline constexpr PlayKey kPlayRollerShortFieldVariant1 = "036201";
inline constexpr PlayKey kPlayRollerShortFieldVariant2 = "036202";
inline constexpr PlayKey kPlayRollerShortFieldVariant3 = "036203";
inline constexpr PlayKey kPlayRollerShortFieldWeak = "036204";
inline constexpr PlayKey kPlayRollerShortThrowVariant1 = "036301";
inline constexpr PlayKey kPlayRollerShortThrowVariant2 = "036302";
inline constexpr PlayKey kPlayRollerShortThrowVariant3 = "036303";
inline constexpr PlayKey kPlayRollerShortThrowWeak = "036304";
inline constexpr PlayKey kPlayRollerShortOutVariant1 = "036401";
inline constexpr PlayKey kPlayRollerShortOutVariant2 = "036402";
inline constexpr PlayKey kPlayRollerShortOutVariant3 = "036403";
inline constexpr PlayKey kPlayRollerShortOutWeak = "036404";

// A line drive at an infielder. Names nobody (the fielder's location).
inline constexpr PlayKey kPlayLinerToInfield = "040000";

// A pop-up: step 1 (nobody, batting team), step 2 the fielder under it
// (player1: the fielder), step 3 a bunt popped up (nobody, batting team).
inline constexpr PlayKey kPlayPopUp = "050100";
inline constexpr PlayKey kPlayPopUpFielder = "050200";
inline constexpr PlayKey kPlayBuntPoppedUp = "050300";

// A fly ball that is not deep. At step 1 the fly (names nobody; the first line
// the tag-up reads: about three in ten say "deep" or "long", two in ten are
// short flies, the rest neither), step 2 the fielder under it (player1: the
// fielder), step 3 the catch, also for infield catches (player1: the fielder).
inline constexpr PlayKey kPlayFly = "060100";
inline constexpr PlayKey kPlayFlyFielder = "060200";
inline constexpr PlayKey kPlayFlyCaught = "060300";

// A deep ball to the outfield: 07 + 0 + step + detail (01 a high fly, 02 a
// line drive; 02 steps 1-3 also narrate a liner that falls for a single).
// The step-1 texts name nobody and always say "deep" or "long"; steps 2, 4 and 5 name
// the fielder (player1); step 3 names nobody.
inline constexpr PlayKey kPlayDeepFlyHitHigh = "070101";
inline constexpr PlayKey kPlayDeepFlyChaseHigh = "070201";
inline constexpr PlayKey kPlayDeepFlyTrackHigh = "070301";
inline constexpr PlayKey kPlayDeepFlyCatchHigh = "070401";
inline constexpr PlayKey kPlayDeepFlyAfterHigh = "070501";
inline constexpr PlayKey kPlayDeepFlyHitLiner = "070102";
inline constexpr PlayKey kPlayDeepFlyChaseLiner = "070202";
inline constexpr PlayKey kPlayDeepFlyTrackLiner = "070302";
inline constexpr PlayKey kPlayDeepFlyCatchLiner = "070402";
inline constexpr PlayKey kPlayDeepFlyAfterLiner = "070502";

// The turn of a double play (names nobody, fielding team): step 1 the throw to
// second, 2 the relay to first (also a force whose relay is late), 3 the double
// play made, 4 the fielder steps on second himself.
inline constexpr PlayKey kPlayDoublePlayToSecond = "080100";
inline constexpr PlayKey kPlayDoublePlayRelay = "080200";
inline constexpr PlayKey kPlayDoublePlayTurned = "080300";
inline constexpr PlayKey kPlayDoublePlayUnassisted = "080400";

// A long drive: step 1 (names nobody, always "deep" or "long"), step 2 with
// detail 01 or the rarer 02 (names nobody; the ball may yet be a home run, a
// catch at the wall or a foul), step 3 the home run (player1: the outfielder).
inline constexpr PlayKey kPlayLongDrive = "090101";
inline constexpr PlayKey kPlayLongDriveCarrying = "090201";
inline constexpr PlayKey kPlayLongDriveAtTheWall = "090202";
inline constexpr PlayKey kPlayHomeRunGone = "090301";
inline constexpr PlayKey kPlayHomeRunOverTheGlove = "090302";

// An extra-base hit that clears the bases: 10 + 0 + step + detail (01 any field,
// 02 centre or right, 03 centre or left, 04 down the left or right field line).
// The step-1 texts name nobody; step 2 names the fielder (the batter for 04); step 3
// the fielder for 01, otherwise the batter.
inline constexpr PlayKey kPlayGapDriveHitAnyField = "100101";
inline constexpr PlayKey kPlayGapDriveHitRightCenter = "100102";
inline constexpr PlayKey kPlayGapDriveHitLeftCenter = "100103";
inline constexpr PlayKey kPlayGapDriveHitDownTheLine = "100104";
inline constexpr PlayKey kPlayGapDriveChaseAnyField = "100201";
inline constexpr PlayKey kPlayGapDriveChaseRightCenter = "100202";
inline constexpr PlayKey kPlayGapDriveChaseLeftCenter = "100203";
inline constexpr PlayKey kPlayGapDriveChaseDownTheLine = "100204";
inline constexpr PlayKey kPlayGapDriveRelayAnyField = "100301";
inline constexpr PlayKey kPlayGapDriveRelayRightCenter = "100302";
inline constexpr PlayKey kPlayGapDriveRelayLeftCenter = "100303";
inline constexpr PlayKey kPlayGapDriveRelayDownTheLine = "100304";

// The batter races around second on a triple or an inside-the-park home run, and
// into third with a triple. player1: the batter.
inline constexpr PlayKey kPlayExtraBasesRounding = "100400";
inline constexpr PlayKey kPlayTripleIn = "100500";

// A double: 11 + 0 + step + detail (details as for the extra-base hit). At step 1
// names nobody; step 2 the fielder (the batter for 04); step 3 the fielder for
// 01, otherwise the batter; step 4 the batter.
inline constexpr PlayKey kPlayDoubleHitAnyField = "110101";
inline constexpr PlayKey kPlayDoubleHitRightCenter = "110102";
inline constexpr PlayKey kPlayDoubleHitLeftCenter = "110103";
inline constexpr PlayKey kPlayDoubleHitDownTheLine = "110104";
inline constexpr PlayKey kPlayDoubleChaseAnyField = "110201";
inline constexpr PlayKey kPlayDoubleChaseRightCenter = "110202";
inline constexpr PlayKey kPlayDoubleChaseLeftCenter = "110203";
inline constexpr PlayKey kPlayDoubleChaseDownTheLine = "110204";
inline constexpr PlayKey kPlayDoubleRelayAnyField = "110301";
inline constexpr PlayKey kPlayDoubleRelayRightCenter = "110302";
inline constexpr PlayKey kPlayDoubleRelayLeftCenter = "110303";
inline constexpr PlayKey kPlayDoubleRelayDownTheLine = "110304";
inline constexpr PlayKey kPlayDoubleSafeAnyField = "110401";
inline constexpr PlayKey kPlayDoubleSafeRightCenter = "110402";
inline constexpr PlayKey kPlayDoubleSafeLeftCenter = "110403";
inline constexpr PlayKey kPlayDoubleSafeDownTheLine = "110404";

// A single in the air to an outfielder: 12 + position + step + variant. At step 1
// names nobody; step 2 the batter for variant 02, otherwise the fielder; step 3
// the batter.
inline constexpr PlayKey kPlayOutfieldSingleLeftHitVariant1 = "127101";
inline constexpr PlayKey kPlayOutfieldSingleLeftHitVariant2 = "127102";
inline constexpr PlayKey kPlayOutfieldSingleLeftHitVariant3 = "127103";
inline constexpr PlayKey kPlayOutfieldSingleLeftHitVariant4 = "127104";
inline constexpr PlayKey kPlayOutfieldSingleLeftFieldedVariant1 = "127201";
inline constexpr PlayKey kPlayOutfieldSingleLeftFieldedVariant2 = "127202";
inline constexpr PlayKey kPlayOutfieldSingleLeftFieldedVariant3 = "127203";
inline constexpr PlayKey kPlayOutfieldSingleLeftFieldedVariant4 = "127204";
inline constexpr PlayKey kPlayOutfieldSingleLeftAboardVariant1 = "127301";
inline constexpr PlayKey kPlayOutfieldSingleLeftAboardVariant2 = "127302";
inline constexpr PlayKey kPlayOutfieldSingleLeftAboardVariant3 = "127303";
inline constexpr PlayKey kPlayOutfieldSingleLeftAboardVariant4 = "127304";
inline constexpr PlayKey kPlayOutfieldSingleCenterHitVariant1 = "128101";
inline constexpr PlayKey kPlayOutfieldSingleCenterHitVariant2 = "128102";
inline constexpr PlayKey kPlayOutfieldSingleCenterHitVariant3 = "128103";
inline constexpr PlayKey kPlayOutfieldSingleCenterHitVariant4 = "128104";
inline constexpr PlayKey kPlayOutfieldSingleCenterFieldedVariant1 = "128201";
inline constexpr PlayKey kPlayOutfieldSingleCenterFieldedVariant2 = "128202";
inline constexpr PlayKey kPlayOutfieldSingleCenterFieldedVariant3 = "128203";
inline constexpr PlayKey kPlayOutfieldSingleCenterFieldedVariant4 = "128204";
inline constexpr PlayKey kPlayOutfieldSingleCenterAboardVariant1 = "128301";
inline constexpr PlayKey kPlayOutfieldSingleCenterAboardVariant2 = "128302";
inline constexpr PlayKey kPlayOutfieldSingleCenterAboardVariant3 = "128303";
inline constexpr PlayKey kPlayOutfieldSingleCenterAboardVariant4 = "128304";
inline constexpr PlayKey kPlayOutfieldSingleRightHitVariant1 = "129101";
inline constexpr PlayKey kPlayOutfieldSingleRightHitVariant2 = "129102";
inline constexpr PlayKey kPlayOutfieldSingleRightHitVariant3 = "129103";
inline constexpr PlayKey kPlayOutfieldSingleRightHitVariant4 = "129104";
inline constexpr PlayKey kPlayOutfieldSingleRightFieldedVariant1 = "129201";
inline constexpr PlayKey kPlayOutfieldSingleRightFieldedVariant2 = "129202";
inline constexpr PlayKey kPlayOutfieldSingleRightFieldedVariant3 = "129203";
inline constexpr PlayKey kPlayOutfieldSingleRightFieldedVariant4 = "129204";
inline constexpr PlayKey kPlayOutfieldSingleRightAboardVariant1 = "129301";
inline constexpr PlayKey kPlayOutfieldSingleRightAboardVariant2 = "129302";
inline constexpr PlayKey kPlayOutfieldSingleRightAboardVariant3 = "129303";
inline constexpr PlayKey kPlayOutfieldSingleRightAboardVariant4 = "129304";

// A runner put out. player1: the runner put out (the batter when he is the one).
inline constexpr PlayKey kPlayOutStretchingAtSecond = "140002";
inline constexpr PlayKey kPlayOutAtThird = "140003";
inline constexpr PlayKey kPlayOutAtHome = "140004";
inline constexpr PlayKey kPlayOutAtHomeOnThrow = "140007";

// A run scores. 15/04, 15/06 and 15/07 name the runner (player1); 15/05 and
// 15/09 name nobody.
inline constexpr PlayKey kPlayScoresStealOrInsideTheParker = "150004";
inline constexpr PlayKey kPlaySafeAtHome = "150005";
inline constexpr PlayKey kPlaySafeAtThird = "150006";
inline constexpr PlayKey kPlayRunScores = "150007";
inline constexpr PlayKey kPlaySafe = "150009";

// A runner who does not try for the extra base. player1: the runner.
inline constexpr PlayKey kPlayRunnerHoldsAtSecond = "160002";
inline constexpr PlayKey kPlayRunnerHoldsAtThird = "160003";

// Tag-ups. player1: the runner tagging up.
inline constexpr PlayKey kPlayTagsFromSecond = "170002";
inline constexpr PlayKey kPlayTagsFromThird = "170003";
inline constexpr PlayKey kPlaySacrificeFlyRun = "170004";

// A walk. player1: the batter.
inline constexpr PlayKey kPlayWalk = "180001";
inline constexpr PlayKey kPlayIntentionalWalk = "180002";

// A strikeout: step 1 the pitch (player1: the batter), step 2 the strikeout
// (player1: the batter); detail 01 swinging, 02 looking.
inline constexpr PlayKey kPlayStrikeoutPitchSwinging = "190101";
inline constexpr PlayKey kPlayStrikeoutPitchLooking = "190102";
inline constexpr PlayKey kPlayStrikeoutSwinging = "190201";
inline constexpr PlayKey kPlayStrikeoutLooking = "190202";

// Moves of the computer manager. 20/01 and 20/04 name nobody (fielding team);
// 20/05 player1: the batting slot that held the pitcher (the new fielder),
// player2: the bench slot of the fielder taken out.
inline constexpr PlayKey kPlayInfieldIn = "200001";
inline constexpr PlayKey kPlayDoubleSwitch = "200004";
inline constexpr PlayKey kPlayDoubleSwitchPlayers = "200005";

// A ground ball misplayed, by position (player1: the fielder): 00 the pitcher or
// catcher, 01 a bobble with no throw, 02 the ball gets through to the outfield.
inline constexpr PlayKey kPlayMisplayPitcher = "211000";
inline constexpr PlayKey kPlayMisplayCatcher = "212000";
inline constexpr PlayKey kPlayMisplayNoThrowFirst = "213001";
inline constexpr PlayKey kPlayMisplayNoThrowSecond = "214001";
inline constexpr PlayKey kPlayMisplayNoThrowThird = "215001";
inline constexpr PlayKey kPlayMisplayNoThrowShort = "216001";
inline constexpr PlayKey kPlayMisplayThroughFirst = "213002";
inline constexpr PlayKey kPlayMisplayThroughSecond = "214002";
inline constexpr PlayKey kPlayMisplayThroughThird = "215002";
inline constexpr PlayKey kPlayMisplayThroughShort = "216002";

// A ground ball through the infield. Names nobody.
inline constexpr PlayKey kPlayThroughTheInfield = "220000";

// An infield hit: the batter beats the throw, then the hit is confirmed. Name nobody.
inline constexpr PlayKey kPlayBeatsTheThrow = "230001";
inline constexpr PlayKey kPlayInfieldHit = "230002";

// Bunts and squeezes. 24/01-03, 07, 08 player1: the batter; 24/09, 11 the
// fielder; 24/10 the runner on third (also on a steal of home); 24/04 and 24/06
// name nobody.
inline constexpr PlayKey kPlayBuntSquares = "240001";
inline constexpr PlayKey kPlayBuntLaidDown = "240002";
inline constexpr PlayKey kPlaySqueezeMissed = "240003";
inline constexpr PlayKey kPlaySqueezeOn = "240004";
inline constexpr PlayKey kPlayBuntThrowToLeadRunner = "240006";
inline constexpr PlayKey kPlaySacrificeDone = "240007";
inline constexpr PlayKey kPlayBuntFieldersChoice = "240008";
inline constexpr PlayKey kPlayBuntCaught = "240009";
inline constexpr PlayKey kPlayRunnerBreaksFromThird = "240010";
inline constexpr PlayKey kPlayBuntFielded = "240011";

// Steals and the hit-and-run. player1: the stealer for 01, 03, 04, 05 and 08,
// the catcher for 06 and 07; 02 (the runner goes on a hit-and-run) names nobody.
inline constexpr PlayKey kPlayStealGoes = "250001";
inline constexpr PlayKey kPlayHitAndRunGoes = "250002";
inline constexpr PlayKey kPlayStealSlides = "250003";
inline constexpr PlayKey kPlayStealSafe = "250004";
inline constexpr PlayKey kPlayCaughtStealing = "250005";
inline constexpr PlayKey kPlayCatcherThrowsOut = "250006";
inline constexpr PlayKey kPlayCatcherThrows = "250007";
inline constexpr PlayKey kPlayStealsSecondAlone = "250008";

// A relief pitcher. player1: the pitcher leaving (01), the one coming in (02).
inline constexpr PlayKey kPlayPitcherLeaves = "260001";
inline constexpr PlayKey kPlayRelieverComesIn = "260002";

// Pinch hitters and runners. 01 and 03 name nobody; 02 player1: the batting
// slot (now the pinch hitter), player2: the slot of the batter replaced; 04
// player1: the runner's slot (now the pinch runner), player2: the runner replaced.
inline constexpr PlayKey kPlayPinchHitterComing = "270001";
inline constexpr PlayKey kPlayPinchHitterFor = "270002";
inline constexpr PlayKey kPlayPinchRunnerComing = "270003";
inline constexpr PlayKey kPlayPinchRunnerFor = "270004";

// A line-up change in the field. Names nobody.
inline constexpr PlayKey kPlayDefensiveChange = "280001";

// General remarks (29 + 0 + 0 + detail); who is named is given per key.
inline constexpr PlayKey kPlayThrowHomeForForce = "290001";
inline constexpr PlayKey kPlayForceOutAtHome = "290002";
inline constexpr PlayKey kPlayBatterSafeAtFirst = "290003";
inline constexpr PlayKey kPlayRunnerBreaksForHome = "290004";
inline constexpr PlayKey kPlayThrowHome = "290005";
inline constexpr PlayKey kPlayConcedeRun = "290006";
inline constexpr PlayKey kPlayDoubledOff = "290007";
inline constexpr PlayKey kPlayWildPitch = "290008";
inline constexpr PlayKey kPlayBaseHit = "290009";
inline constexpr PlayKey kPlaySqueezeFails = "290011";
inline constexpr PlayKey kPlayNewPitcher = "290013";
inline constexpr PlayKey kPlayTagUpDoublePlay = "290014";
inline constexpr PlayKey kPlayLinerFallsIn = "290015";
inline constexpr PlayKey kPlayHitByPitchComing = "290016";
inline constexpr PlayKey kPlayHitByPitch = "290017";
inline constexpr PlayKey kPlayWalkHimDecision = "290018";
inline constexpr PlayKey kPlayWalkHimNextBatter = "290019";
inline constexpr PlayKey kPlayFoulPopUp = "290020";
inline constexpr PlayKey kPlayPitchAround = "290021";
inline constexpr PlayKey kPlayPitchAroundNextBatter = "290022";

// Errors. 30/01 player1: the fielder who drops the ball; 30/05 the fielder who
// drops the throw; 30/09 the fielder charged; 30/02 (a wild throw), 30/03 and
// 30/04 (an outfielder misplays a hit) name nobody.
inline constexpr PlayKey kPlayDropsTheBall = "300001";
inline constexpr PlayKey kPlayWildThrow = "300002";
inline constexpr PlayKey kPlayOutfieldBobble = "300003";
inline constexpr PlayKey kPlayOutfieldGetsBy = "300004";
inline constexpr PlayKey kPlayDropsTheThrow = "300005";
inline constexpr PlayKey kPlayErrorCharged = "300009";

// Runners advancing (31 + 0 + 0 + detail).
inline constexpr PlayKey kPlayRunnerWavedHome = "310001";
inline constexpr PlayKey kPlayRunnerTriesForThird = "310002";
inline constexpr PlayKey kPlayRunnerMovesUp = "310004";
inline constexpr PlayKey kPlayRunnersMoveUp = "310005";
inline constexpr PlayKey kPlayThrowComing = "310006";
inline constexpr PlayKey kPlayPickedOff = "310007";
inline constexpr PlayKey kPlayRunnerScramblesBack = "310008";
inline constexpr PlayKey kPlayStretchForDouble = "310009";
inline constexpr PlayKey kPlayStretchForTriple = "310010";
inline constexpr PlayKey kPlayStretchMade = "310011";
inline constexpr PlayKey kPlayThrowGoesToThird = "310012";
inline constexpr PlayKey kPlayCloseAtThird = "310013";
inline constexpr PlayKey kPlayRunnerNotGoing = "310014";
inline constexpr PlayKey kPlayRunConceded = "310015";

// The moment before the pitch. 32/1 player1: the pitcher; the others name
// nobody. At step 2 runners on (01 one, 02 more), step 3 (01 runners on, 02 bases
// empty), step 4 the pitch (01 when lines are already queued, else 02).
inline constexpr PlayKey kPlayPitcherSets = "320100";
inline constexpr PlayKey kPlayRunnerOnBase = "320201";
inline constexpr PlayKey kPlayRunnersOnBase = "320202";
inline constexpr PlayKey kPlayFromTheStretch = "320301";
inline constexpr PlayKey kPlayBasesEmpty = "320302";
inline constexpr PlayKey kPlayAndThePitch = "320401";
inline constexpr PlayKey kPlayHeresThePitch = "320402";

// A throw on a runner at a base just made: a pickoff, a steal of home, a runner
// doubled off. Names nobody.
inline constexpr PlayKey kPlayBangBangPlay = "400000";

// Every code above, in catalogue order.
// clang-format off
inline constexpr std::array<PlayKey, 317> kAllPlayKeys = {
    kPlayBatterUp, kPlayGrounderPitcher, kPlayGrounderThrowPitcher, kPlayGrounderOutPitcher, kPlayGrounderCatcher,
    kPlayGrounderThrowCatcher, kPlayGrounderOutCatcher, kPlayGrounderFirst, kPlayGrounderThrowFirst,
    kPlayGrounderOutFirst, kPlayGrounderSecond, kPlayGrounderThrowSecond, kPlayGrounderOutSecond, kPlayGrounderThird,
    kPlayGrounderThrowThird, kPlayGrounderOutThird, kPlayGrounderShort, kPlayGrounderThrowShort,
    kPlayGrounderOutShort, kPlayRollerPitcherHitVariant1, kPlayRollerPitcherHitVariant2,
    kPlayRollerPitcherHitVariant3, kPlayRollerPitcherHitWeak, kPlayRollerPitcherFieldVariant1,
    kPlayRollerPitcherFieldVariant2, kPlayRollerPitcherFieldVariant3, kPlayRollerPitcherFieldWeak,
    kPlayRollerPitcherThrowVariant1, kPlayRollerPitcherThrowVariant2, kPlayRollerPitcherThrowVariant3,
    kPlayRollerPitcherThrowWeak, kPlayRollerPitcherOutVariant1, kPlayRollerPitcherOutVariant2,
    kPlayRollerPitcherOutVariant3, kPlayRollerPitcherOutWeak, kPlayRollerCatcherHitVariant1,
    kPlayRollerCatcherHitVariant2, kPlayRollerCatcherHitVariant3, kPlayRollerCatcherHitWeak,
    kPlayRollerCatcherFieldVariant1, kPlayRollerCatcherFieldVariant2, kPlayRollerCatcherFieldVariant3,
    kPlayRollerCatcherFieldWeak, kPlayRollerCatcherThrowVariant1, kPlayRollerCatcherThrowVariant2,
    kPlayRollerCatcherThrowVariant3, kPlayRollerCatcherThrowWeak, kPlayRollerCatcherOutVariant1,
    kPlayRollerCatcherOutVariant2, kPlayRollerCatcherOutVariant3, kPlayRollerCatcherOutWeak,
    kPlayRollerFirstHitVariant1, kPlayRollerFirstHitVariant2, kPlayRollerFirstHitVariant3, kPlayRollerFirstHitWeak,
    kPlayRollerFirstFieldVariant1, kPlayRollerFirstFieldVariant2, kPlayRollerFirstFieldVariant3,
    kPlayRollerFirstFieldWeak, kPlayRollerFirstThrowVariant1, kPlayRollerFirstThrowVariant2,
    kPlayRollerFirstThrowVariant3, kPlayRollerFirstThrowWeak, kPlayRollerFirstOutVariant1,
    kPlayRollerFirstOutVariant2, kPlayRollerFirstOutVariant3, kPlayRollerFirstOutWeak, kPlayRollerSecondHitVariant1,
    kPlayRollerSecondHitVariant2, kPlayRollerSecondHitVariant3, kPlayRollerSecondHitWeak,
    kPlayRollerSecondFieldVariant1, kPlayRollerSecondFieldVariant2, kPlayRollerSecondFieldVariant3,
    kPlayRollerSecondFieldWeak, kPlayRollerSecondThrowVariant1, kPlayRollerSecondThrowVariant2,
    kPlayRollerSecondThrowVariant3, kPlayRollerSecondThrowWeak, kPlayRollerSecondOutVariant1,
    kPlayRollerSecondOutVariant2, kPlayRollerSecondOutVariant3, kPlayRollerSecondOutWeak, kPlayRollerThirdHitVariant1,
    kPlayRollerThirdHitVariant2, kPlayRollerThirdHitVariant3, kPlayRollerThirdHitWeak, kPlayRollerThirdFieldVariant1,
    kPlayRollerThirdFieldVariant2, kPlayRollerThirdFieldVariant3, kPlayRollerThirdFieldWeak,
    kPlayRollerThirdThrowVariant1, kPlayRollerThirdThrowVariant2, kPlayRollerThirdThrowVariant3,
    kPlayRollerThirdThrowWeak, kPlayRollerThirdOutVariant1, kPlayRollerThirdOutVariant2, kPlayRollerThirdOutVariant3,
    kPlayRollerThirdOutWeak, kPlayRollerShortHitVariant1, kPlayRollerShortHitVariant2, kPlayRollerShortHitVariant3,
    kPlayRollerShortHitWeak, kPlayRollerShortFieldVariant1, kPlayRollerShortFieldVariant2,
    kPlayRollerShortFieldVariant3, kPlayRollerShortFieldWeak, kPlayRollerShortThrowVariant1,
    kPlayRollerShortThrowVariant2, kPlayRollerShortThrowVariant3, kPlayRollerShortThrowWeak,
    kPlayRollerShortOutVariant1, kPlayRollerShortOutVariant2, kPlayRollerShortOutVariant3, kPlayRollerShortOutWeak,
    kPlayLinerToInfield, kPlayPopUp, kPlayPopUpFielder, kPlayBuntPoppedUp, kPlayFly, kPlayFlyFielder, kPlayFlyCaught,
    kPlayDeepFlyHitHigh, kPlayDeepFlyHitLiner, kPlayDeepFlyChaseHigh, kPlayDeepFlyChaseLiner, kPlayDeepFlyTrackHigh,
    kPlayDeepFlyTrackLiner, kPlayDeepFlyCatchHigh, kPlayDeepFlyCatchLiner, kPlayDeepFlyAfterHigh,
    kPlayDeepFlyAfterLiner, kPlayDoublePlayToSecond, kPlayDoublePlayRelay, kPlayDoublePlayTurned,
    kPlayDoublePlayUnassisted, kPlayLongDrive, kPlayLongDriveCarrying, kPlayLongDriveAtTheWall, kPlayHomeRunGone,
    kPlayHomeRunOverTheGlove, kPlayGapDriveHitAnyField, kPlayGapDriveHitRightCenter, kPlayGapDriveHitLeftCenter,
    kPlayGapDriveHitDownTheLine, kPlayGapDriveChaseAnyField, kPlayGapDriveChaseRightCenter,
    kPlayGapDriveChaseLeftCenter, kPlayGapDriveChaseDownTheLine, kPlayGapDriveRelayAnyField,
    kPlayGapDriveRelayRightCenter, kPlayGapDriveRelayLeftCenter, kPlayGapDriveRelayDownTheLine,
    kPlayExtraBasesRounding, kPlayTripleIn, kPlayDoubleHitAnyField, kPlayDoubleHitRightCenter,
    kPlayDoubleHitLeftCenter, kPlayDoubleHitDownTheLine, kPlayDoubleChaseAnyField, kPlayDoubleChaseRightCenter,
    kPlayDoubleChaseLeftCenter, kPlayDoubleChaseDownTheLine, kPlayDoubleRelayAnyField, kPlayDoubleRelayRightCenter,
    kPlayDoubleRelayLeftCenter, kPlayDoubleRelayDownTheLine, kPlayDoubleSafeAnyField, kPlayDoubleSafeRightCenter,
    kPlayDoubleSafeLeftCenter, kPlayDoubleSafeDownTheLine, kPlayOutfieldSingleLeftHitVariant1,
    kPlayOutfieldSingleLeftHitVariant2, kPlayOutfieldSingleLeftHitVariant3, kPlayOutfieldSingleLeftHitVariant4,
    kPlayOutfieldSingleLeftFieldedVariant1, kPlayOutfieldSingleLeftFieldedVariant2,
    kPlayOutfieldSingleLeftFieldedVariant3, kPlayOutfieldSingleLeftFieldedVariant4,
    kPlayOutfieldSingleLeftAboardVariant1, kPlayOutfieldSingleLeftAboardVariant2,
    kPlayOutfieldSingleLeftAboardVariant3, kPlayOutfieldSingleLeftAboardVariant4,
    kPlayOutfieldSingleCenterHitVariant1, kPlayOutfieldSingleCenterHitVariant2, kPlayOutfieldSingleCenterHitVariant3,
    kPlayOutfieldSingleCenterHitVariant4, kPlayOutfieldSingleCenterFieldedVariant1,
    kPlayOutfieldSingleCenterFieldedVariant2, kPlayOutfieldSingleCenterFieldedVariant3,
    kPlayOutfieldSingleCenterFieldedVariant4, kPlayOutfieldSingleCenterAboardVariant1,
    kPlayOutfieldSingleCenterAboardVariant2, kPlayOutfieldSingleCenterAboardVariant3,
    kPlayOutfieldSingleCenterAboardVariant4, kPlayOutfieldSingleRightHitVariant1, kPlayOutfieldSingleRightHitVariant2,
    kPlayOutfieldSingleRightHitVariant3, kPlayOutfieldSingleRightHitVariant4, kPlayOutfieldSingleRightFieldedVariant1,
    kPlayOutfieldSingleRightFieldedVariant2, kPlayOutfieldSingleRightFieldedVariant3,
    kPlayOutfieldSingleRightFieldedVariant4, kPlayOutfieldSingleRightAboardVariant1,
    kPlayOutfieldSingleRightAboardVariant2, kPlayOutfieldSingleRightAboardVariant3,
    kPlayOutfieldSingleRightAboardVariant4, kPlayOutStretchingAtSecond, kPlayOutAtThird, kPlayOutAtHome,
    kPlayOutAtHomeOnThrow, kPlayScoresStealOrInsideTheParker, kPlaySafeAtHome, kPlaySafeAtThird, kPlayRunScores,
    kPlaySafe, kPlayRunnerHoldsAtSecond, kPlayRunnerHoldsAtThird, kPlayTagsFromSecond, kPlayTagsFromThird,
    kPlaySacrificeFlyRun, kPlayWalk, kPlayIntentionalWalk, kPlayStrikeoutPitchSwinging, kPlayStrikeoutPitchLooking,
    kPlayStrikeoutSwinging, kPlayStrikeoutLooking, kPlayInfieldIn, kPlayDoubleSwitch, kPlayDoubleSwitchPlayers,
    kPlayMisplayPitcher, kPlayMisplayCatcher, kPlayMisplayNoThrowFirst, kPlayMisplayThroughFirst,
    kPlayMisplayNoThrowSecond, kPlayMisplayThroughSecond, kPlayMisplayNoThrowThird, kPlayMisplayThroughThird,
    kPlayMisplayNoThrowShort, kPlayMisplayThroughShort, kPlayThroughTheInfield, kPlayBeatsTheThrow, kPlayInfieldHit,
    kPlayBuntSquares, kPlayBuntLaidDown, kPlaySqueezeMissed, kPlaySqueezeOn, kPlayBuntThrowToLeadRunner,
    kPlaySacrificeDone, kPlayBuntFieldersChoice, kPlayBuntCaught, kPlayRunnerBreaksFromThird, kPlayBuntFielded,
    kPlayStealGoes, kPlayHitAndRunGoes, kPlayStealSlides, kPlayStealSafe, kPlayCaughtStealing, kPlayCatcherThrowsOut,
    kPlayCatcherThrows, kPlayStealsSecondAlone, kPlayPitcherLeaves, kPlayRelieverComesIn, kPlayPinchHitterComing,
    kPlayPinchHitterFor, kPlayPinchRunnerComing, kPlayPinchRunnerFor, kPlayDefensiveChange, kPlayThrowHomeForForce,
    kPlayForceOutAtHome, kPlayBatterSafeAtFirst, kPlayRunnerBreaksForHome, kPlayThrowHome, kPlayConcedeRun,
    kPlayDoubledOff, kPlayWildPitch, kPlayBaseHit, kPlaySqueezeFails, kPlayNewPitcher, kPlayTagUpDoublePlay,
    kPlayLinerFallsIn, kPlayHitByPitchComing, kPlayHitByPitch, kPlayWalkHimDecision, kPlayWalkHimNextBatter,
    kPlayFoulPopUp, kPlayPitchAround, kPlayPitchAroundNextBatter, kPlayDropsTheBall, kPlayWildThrow,
    kPlayOutfieldBobble, kPlayOutfieldGetsBy, kPlayDropsTheThrow, kPlayErrorCharged, kPlayRunnerWavedHome,
    kPlayRunnerTriesForThird, kPlayRunnerMovesUp, kPlayRunnersMoveUp, kPlayThrowComing, kPlayPickedOff,
    kPlayRunnerScramblesBack, kPlayStretchForDouble, kPlayStretchForTriple, kPlayStretchMade, kPlayThrowGoesToThird,
    kPlayCloseAtThird, kPlayRunnerNotGoing, kPlayRunConceded, kPlayPitcherSets, kPlayRunnerOnBase, kPlayRunnersOnBase,
    kPlayFromTheStretch, kPlayBasesEmpty, kPlayAndThePitch, kPlayHeresThePitch, kPlayBatterBackIn, kPlayBangBangPlay,
};
// clang-format on

// The codes of the families whose position, step or detail the play decides at
// run time. An argument outside the family raises RunTimeError(9).
PlayKey PlayGrounderKey(int32_t position, int32_t step);                         // 02: position 1-6, step 1-3
PlayKey PlayRollerKey(int32_t position, int32_t step, int32_t variant);          // 03: 1-6, 1-4, 1-4
PlayKey PlayDeepFlyKey(int32_t step, int32_t detail);                            // 07: 1-5, 1-2
PlayKey PlayGapDriveKey(int32_t step, int32_t detail);                           // 10: 1-3, 1-4
PlayKey PlayDoubleKey(int32_t step, int32_t detail);                             // 11: 1-4, 1-4
PlayKey PlayOutfieldSingleKey(int32_t position, int32_t step, int32_t variant);  // 12: 7-9, 1-3, 1-4
PlayKey PlayStrikeoutKey(int32_t step, int32_t detail);                          // 19: 1-2, 1-2
// 21: detail 0 for the pitcher and the catcher, 1 or 2 for positions 3-6.
PlayKey PlayMisplayKey(int32_t position, int32_t detail);

// LookupPlayText for a code of this table.
void LookupPlayText(PlayKey key, int32_t player1, int32_t team1, int32_t player2 = 0, int32_t team2 = 0);

}  // namespace bb
