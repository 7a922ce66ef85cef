// The live situation of the game, the scratch of the play being resolved,
// the pitchers of record, the strategy requests and the game loop's working
// values. One instance each, shared by the game loop, the engine and the managers.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

struct GameStateRecord {
    int32_t it = 1;  // team at bat
    int32_t id = 2;  // team in the field
    int32_t Inning = 0;
    int32_t InningColumn = 1;
    int32_t Outs = 0;
    int32_t RunnerOnFirst = 0, RunnerOnSecond = 0, RunnerOnThird = 0;  // batting slots, 0 empty
    int32_t BattingSlot = 1;
    int32_t Ref = 0;  // player number of the batter
    int32_t ip = 0;   // the fielding team's pitcher
    int32_t HalfRuns = 0, HalfHits = 0, HalfErrors = 0, HalfAdvanceErrors = 0, HalfLOB = 0;
    int32_t PitchOutCount = 0;
    bool DHInUse = false, AutoRunnerInUse = false;
    int32_t PlayDelay = 0;  // 0 is quick play
    int32_t SavedDelay = 0;
};
extern GameStateRecord GameState;

// Per-team values used with the game state (team 0..2).
struct TeamStateRecord {
    Table<int32_t, 0, 2> BattingOrderPointer;
    Table<int32_t, 0, 2> TeamCurrentPitcher;
    Table<int32_t, 0, 2> PitchersUsedCount;
    Table2<int32_t, 0, 20, 0, 2> PitchersUsed;
    Table<bool, 0, 2> ComputerManages;
};
extern TeamStateRecord TeamState;

struct PlayStateRecord {
    int32_t WhoAtPos = 0;
    int32_t FirstFielder = 0;
    bool RunScoredAnnounced = false;
    int32_t RunnerOutPlayer = 0;
    std::string RunnerOutNotation;
    int32_t RunnerOutBase = 0;
    bool ReachedOnError = false, InfieldHit = false, ErrorCommitted = false, ErrorAdvance = false, NoRbiOnPlay = false,
         HomeRunHit = false;
    bool PlateAppearanceVoided = false;
    bool DoubleSwitchOffer = false;
    int32_t BuntFielder = 0;
    int32_t ForcedPlayCode = 0;
    int32_t RunsBeforePlay = 0;
    std::string ScoringNotation;
    int32_t BatterSimAB = 0, BatterSimHits = 0, BatterSimHR = 0;
    float EraNormFactor = 0.0f;
};
extern PlayStateRecord PlayState;

struct PitchersOfRecordRecord {
    int32_t WinTeam = 0, WinPitcher = 0;
    int32_t LossTeam = 0, LossPitcher = 0;
    int32_t SaveTyingRunPitcher = 0, SaveTyingRunTeam = 0;
    int32_t SaveThreeRunPitcher = 0, SaveThreeRunTeam = 0;
    int32_t WinningTeam = 0, SaveTeam = 0, SavePitcher = 0;
};
extern PitchersOfRecordRecord PitchersOfRecord;

struct StrategyFlagsRecord {
    bool InfieldInCalled = false, VisitMoundCalled = false, CallBullpenCalled = false, BuntCalled = false,
         HitAndRunCalled = false, PinchHitCalled = false, SubstitutionCalled = false, StealCalled = false,
         IntentionalWalkCalled = false, PitchOutCalled = false, PitchAroundCalled = false, ViewHomeLineupCalled = false,
         ViewVisitorLineupCalled = false, SwapPositionsCalled = false, PinchRunCalled = false;
    int32_t VisitorPanelCursor = 1, HomePanelCursor = 1;
    bool VisitorPanelDone = false, HomePanelDone = false;
};
extern StrategyFlagsRecord StrategyFlags;

// Working values of the game loop.
struct GameLoopRecord {
    bool AfterPickoffThrow = false;
    bool MoveAnnounced = false;
    bool PinchHitterUp = false;
    bool PinchMoveMade = false;
    bool DefenceChanged = false;
    int32_t HalfInningCode = 0;
    int32_t ManagerHalfInningCode = 0;  // the last HalfInningCode the manager turn saw
    int32_t WildPitchBalls = 0;
    bool AnthemPlayed = false;
    bool ScoreboardCleared = false;
    bool LineupProblem = false, PitcherChangeNeeded = false;
    int32_t ProblemSlot = 0;
    bool BoxScoreRequested = false, DocumentationRequested = false, ScoreCardRequested = false;
    bool SavedPitchOut = false, SavedPitchAround = false, SavedBunt = false, SavedSteal = false, SavedHitAndRun = false;
    int32_t MoveSubstitute = 0, MovePitcher = 0, MoveRunner = 0;
    // The scoreboard's two redraw arguments for the next draw (the options
    // form may ask for a full redraw); cleared once the event is drawn.
    bool ScoreboardRedrawFrame = false, ScoreboardRedrawAll = false;
    // "Y" while the options form asked for another background picture.
    std::string ChangeBackground = "N";
    // The key loop: PlayDelay before the key of the all-computer loop was
    // handled, and the colour scheme the screen was drawn in.
    int32_t DelayBeforeKey = 0;
    int32_t SchemeShown = 0;
    // A move the computer asked for changed nothing: the next pass of the same
    // event does not ask the computer again, so that it cannot ask forever.
    bool SkipManageOnce = false;
};
extern GameLoopRecord GameLoop;

}  // namespace bb
