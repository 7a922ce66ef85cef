// Seeded computer-managed games in quick play between the shipped teams,
// driven section by section so that every event is checked: the invariants
// of the game after every event, three outs at the end of every half-inning
// but a walk-off, a winner at the end, and the same games from the same seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game_loop_fixture.h"
#include "main/end_of_game.h"
#include "main/game_loop.h"
#include "main/startup.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "screen/layout.h"
#include "screen/play_catalogue.h"
#include "shared/game_counters.h"
#include "shared/roster.h"
#include "support/temp_dir.h"

using namespace bb;
using namespace looptest;

namespace {

// Totals over the games of one series, with both teams added together. A new object starts every
// count at zero and the checksum at the same fixed value, so two series can be compared directly.
struct Figures {
    int64_t games = 0, runs = 0, hits = 0, homeRuns = 0, walks = 0, strikeouts = 0, pitchingChanges = 0,
            pinchHitters = 0, pinchRunners = 0, steals = 0, caughtStealing = 0, sacrificeBunts = 0,
            intentionalWalks = 0, doubleSwitches = 0, wildPitches = 0, passedBalls = 0, extraInnings = 0, walkOffs = 0,
            events = 0;
    uint64_t checksum = 1469598103934665603ull;

    // Folds the eight bytes of x into the checksum, lowest byte first, with an exclusive-or and
    // then a multiplication that wraps at 64 bits. Each step builds on the one before, so the same
    // values mixed in another order give another checksum.
    void Mix(uint64_t x) {
        for (int i = 0; i < 8; ++i) {
            checksum ^= (x >> (8 * i)) & 0xff;
            checksum *= 1099511628211ull;
        }
    }
};

// Adds a counter over both teams. The player index starts at 0, not 1, so whatever a counter holds
// in entry 0 is part of the sum.
int32_t SumPlayers(const PlayerTeamCounter& c) {
    int32_t n = 0;
    for (int32_t t = 1; t <= 2; ++t)
        for (int32_t p = 0; p <= RosterSlots; ++p) n += c(p, t);
    return n;
}

// Counts the players with a mark above zero in the given entry of PositionErrors. A player adds
// one however large the mark is. PlayChecked reads entry 11 for pinch hitters and entry 12 for
// pinch runners.
int32_t PositionMarks(int32_t position) {
    int32_t n = 0;
    for (int32_t t = 1; t <= 2; ++t)
        for (int32_t p = 1; p <= RosterSlots; ++p) n += FieldingCredits.PositionErrors(p, t)[position] > 0;
    return n;
}

// PlaySeries prepares each game and hands it to PlayChecked, which runs the steps and adds the
// result to the caller's Figures. Faults are gathered as text rather than asserted on the spot, so
// one bad game does not hide those after it.
class LeagueGames : public LeagueGameTest {
protected:
    // Plays the prepared game to its end; failures describe what broke.
    void PlayChecked(Figures& f, std::string& failures) {
        // Before is called ahead of each manager's turn and EventFaults after each AfterPitch
        // step, so the checker compares the state on both sides of one event.
        enginetest::InvariantChecker check;
        // These tallies are read as differences, so that only what this game adds reaches the
        // figures, whatever the counters held before.
        const int32_t wildBefore = ProgramTallies.DiagWildPitches, passedBefore = ProgramTallies.DiagPassedBalls;
        const int32_t switchesBefore = EngineDiagnostics.DiagDoubleSwitches;
        BeginInnings();
        GameStep step = GameStep::InningHead;
        int64_t guard = 0;
        while (!GameStopped(step)) {
            // Turns an endless game into a failure instead of a hanging test. The early return
            // skips the figures, so such a game is also missing from f.games.
            if (++guard > 200000) {
                failures += "the game does not end\n";
                return;
            }
            if (step == GameStep::ManagerTurn) check.Before();
            const GameStep next = RunGameStep(step);
            // Going from the manager's turn straight to AfterPitch means that no step for a pitch
            // came between, which is counted as an intentional walk.
            if (step == GameStep::ManagerTurn && next == GameStep::AfterPitch) ++f.intentionalWalks;
            if (step == GameStep::AfterPitch) {
                ++f.events;
                failures += EventFaults(check);
            }
            if (step == GameStep::AfterPlay && next == GameStep::HalfInningHead && GameState.Outs != 3)
                failures += "a half-inning ended with " + std::to_string(GameState.Outs) + " outs\n";
            // A game that goes from AfterPlay directly to GameOver never reached the next
            // half-inning head. It counts as a walk-off, and with three outs the half would have
            // been complete, so at most two may stand.
            if (step == GameStep::AfterPlay && next == GameStep::GameOver) {
                if (GameState.it != 2 || GameState.Outs > 2) failures += "a game ended in the middle of a half\n";
                ++f.walkOffs;
            }
            step = next;
        }
        // The loop ends on whatever GameStopped accepts, so leaving it does not yet prove a
        // regular end; the last step has to be GameOver.
        if (step != GameStep::GameOver) failures += "the game stopped without an end\n";
        const int32_t v = LineScore.TeamRuns[1], h = LineScore.TeamRuns[2];
        if (v == h) failures += "a tie " + std::to_string(v) + "-" + std::to_string(h) + "\n";
        // The sums below are read after this call and so depend on the line score, the batting
        // lines and the play log still being in place.
        EndOfGame();

        ++f.games;
        f.runs += v + h;
        f.hits += LineScore.TeamHits[1] + LineScore.TeamHits[2];
        f.homeRuns += SumPlayers(GameBattingLine.GameHomeRuns);
        f.walks += SumPlayers(GameBattingLine.GameWalks);
        f.strikeouts += SumPlayers(GameBattingLine.GameStrikeouts);
        f.steals += SumPlayers(GameBattingLine.GameStolenBases);
        f.caughtStealing += SumPlayers(GameBattingLine.GameCaughtStealing);
        f.sacrificeBunts += SumPlayers(GameBattingLine.GameSacrificeHits);
        // The count includes both starters, hence the 2: with three pitchers used by one team and
        // two by the other, 3 + 2 - 2 gives 3 changes.
        f.pitchingChanges += TeamState.PitchersUsedCount[1] + TeamState.PitchersUsedCount[2] - 2;
        f.pinchHitters += PositionMarks(11);
        f.pinchRunners += PositionMarks(12);
        f.doubleSwitches += EngineDiagnostics.DiagDoubleSwitches - switchesBefore;
        f.wildPitches += ProgramTallies.DiagWildPitches - wildBefore;
        f.passedBalls += ProgramTallies.DiagPassedBalls - passedBefore;
        f.extraInnings += GameState.Inning > ConfigSettings.ScheduledInnings;
        // The two scores fill separate halves of the value, so a 5-3 game and a 3-5 game mix
        // differently.
        f.Mix(static_cast<uint64_t>(v) << 32 | static_cast<uint64_t>(h));
        f.Mix(static_cast<uint64_t>(GameState.Inning));
        // The play log is counted from 1, and its entries are mixed in order, so games with equal
        // scores but different plays still differ in the checksum.
        for (int32_t i = 1; i <= PlayLog.PlayLogCount; ++i) {
            const PlayLogEntry& e = PlayLog[i];
            // The cast to uint8_t keeps a negative code from extending its sign over the player's
            // bits.
            f.Mix(static_cast<uint64_t>(e.Player) << 16 | static_cast<uint64_t>(static_cast<uint8_t>(e.Code)));
            for (char c : e.Text.c) f.Mix(static_cast<uint8_t>(c));
        }
    }

    // Games 0..n-1 of a fixed schedule of pairings: each team meets each other.
    Figures PlaySeries(uint32_t seed, int32_t n, std::string& failures) {
        // Seeding and clearing happen once per series, not per game. Every game goes on from the
        // random numbers and rotations the earlier ones left, so a single game cannot be repeated
        // without playing those before it.
        rng::Seed(seed);
        ClearRotationTable();
        Figures f;
        const auto& teams = ShippedTeams();
        const int32_t count = static_cast<int32_t>(teams.size());
        // Some 4000 characters of failures end the series early, and f.games then falls short of
        // n.
        for (int32_t g = 0; g < n && failures.size() < 4000; ++g) {
            // The opponent's offset runs from 1 to count - 1, so no team meets itself. With 4
            // teams, game 0 pairs 0 with 1, game 4 pairs 0 with 2 and game 8 pairs 0 with 3. At
            // least two teams are needed, or the inner remainder divides by zero.
            const int32_t a = g % count, b = (a + 1 + (g / count) % (count - 1)) % count;
            // Half the games under the automatic runner, every kind of designated-hitter answer.
            const char* dh = (g / 7) % 3 == 0 ? "Y" : ((g / 7) % 3 == 1 ? "N" : "H");
            // The designated-hitter answer changes every seven games: "Y" for games 0 to 6, "N"
            // for 7 to 13, "H" for 14 to 20, then "Y" again. The last argument alternates from
            // game to game, so each answer is played with both.
            PrepareGame(teams[static_cast<size_t>(a)], teams[static_cast<size_t>(b)], dh, g % 2 ? "Y" : "N");
            // A fatal assertion inside PrepareGame only leaves that function, so the series has to
            // stop here itself.
            if (HasFatalFailure()) return f;
            std::string broken;
            PlayChecked(f, broken);
            if (!broken.empty()) failures += "game " + std::to_string(g) + ":\n" + broken;
        }
        return f;
    }
};

// Prints averages per game, so at least one game must have been counted.
void Report(const Figures& f) {
    const double n = static_cast<double>(f.games);
    std::printf(
        "%lld games: per game %.2f runs, %.2f hits, %.2f home runs, %.2f walks, %.2f strikeouts, %.2f pitching "
        "changes, %.2f pinch hitters, %.2f pinch runners, %.2f steals (%.2f caught), %.2f sacrifice bunts, %.2f "
        "intentional walks, %.3f double switches, %.2f wild pitches, %.2f passed balls; %.1f%% extra innings, "
        "%.1f%% walk-offs; checksum %016llx\n",
        static_cast<long long>(f.games), f.runs / n, f.hits / n, f.homeRuns / n, f.walks / n, f.strikeouts / n,
        f.pitchingChanges / n, f.pinchHitters / n, f.pinchRunners / n, f.steals / n, f.caughtStealing / n,
        f.sacrificeBunts / n, f.intentionalWalks / n, f.doubleSwitches / n, f.wildPitches / n, f.passedBalls / n,
        100.0 * f.extraInnings / n, 100.0 * f.walkOffs / n, static_cast<unsigned long long>(f.checksum));
}

}  // namespace

TEST_F(LeagueGames, AThousandComputerManagedGamesEndProperly) {
    std::string failures;
    const Figures f = PlaySeries(20250601, 1000, failures);
    EXPECT_EQ(failures, "");
    // Fatal, because the averages below make sense only for the full series.
    ASSERT_EQ(f.games, 1000);
    Report(f);
    // Nothing waited for a key: no message box, no error report.
    EXPECT_EQ(console->waits.size(), 0u) << (console->waits.empty() ? "" : console->waits.front());
    // Baseball, roughly, for both teams together.
    const double n = static_cast<double>(f.games);
    EXPECT_GT(f.runs / n, 5.0);
    EXPECT_LT(f.runs / n, 14.0);
    EXPECT_GT(f.hits / n, 12.0);
    EXPECT_LT(f.hits / n, 24.0);
    EXPECT_GT(f.strikeouts / n, 5.0);
    EXPECT_GT(f.pitchingChanges / n, 1.0);
    // These events can be too rare for a useful average. One occurrence in the whole series is
    // enough to show that the path was taken.
    EXPECT_GT(f.steals, 0);
    EXPECT_GT(f.sacrificeBunts, 0);
    EXPECT_GT(f.intentionalWalks, 0);
    EXPECT_GT(f.pinchHitters, 0);
    EXPECT_GT(f.pinchRunners, 0);
    EXPECT_GT(f.doubleSwitches, 0);
    EXPECT_GT(f.extraInnings, 0);
    EXPECT_GT(f.walkOffs, 0);
}

TEST_F(LeagueGames, TheSameSeedPlaysTheSameGames) {
    std::string failures;
    // Both runs share one process, so state left over from the first series would show up as a
    // different checksum in the second.
    const Figures first = PlaySeries(77, 40, failures);
    const Figures again = PlaySeries(77, 40, failures);
    const Figures other = PlaySeries(78, 40, failures);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(first.checksum, again.checksum);
    EXPECT_EQ(first.runs, again.runs);
    // Guards the comparison above: a checksum that ignored the games would also be equal for equal
    // seeds.
    EXPECT_NE(first.checksum, other.checksum);
}

// A league line whose walks lost their first digits ("13" for "4213") is
// reported when it is read, and the games of that league still end: a pitch
// gets away at most every other time and a plate appearance keeps its outs.
TEST_F(LeagueGames, ALeagueLineOfHardlyAnyWalksIsReportedAndItsGamesEnd) {
    std::vector<std::string> lines;
    ASSERT_TRUE(plat::ReadTextLines(kDataDir + "BASEBALL.CFG", lines));
    std::string config;
    bool changed = false;
    for (std::string line : lines) {
        if (line.rfind("2025N", 0) == 0) {
            // Pins the column of the walks before changing it. The replacement is also six
            // characters wide, so the fields after it keep their places.
            ASSERT_EQ(line.substr(45, 6), "  4213");
            line.replace(45, 6, "    13");
            changed = true;
        }
        config += line + "\r\n";
    }
    // Without this, a file lacking the line would go through the rest of the test unaltered.
    ASSERT_TRUE(changed);
    const testsupport::TempDir dir;
    dir.Write("BASEBALL.CFG", config);
    ReadConfigurationFile(dir.File("BASEBALL.CFG"));
    EXPECT_TRUE(console->Saw("Line 2025N of BASEBALL.CFG! Please check."));
    // The temporary folder holds only the configuration, so the team files must come from the
    // shipped data. These settings follow the reading so that the file's own values cannot replace
    // them.
    ConfigSettings.DataPath = kDataDir;
    ConfigSettings.WritePath.clear();
    ConfigSettings.StarBoxFile.clear();
    ConfigSettings.SoundOn = false;
    ScreenLayout.GameScreenOn = false;

    Figures f;
    std::string failures;
    rng::Seed(2025);
    for (int game = 0; game < 3; ++game) {
        PrepareGame("25NANC.DAT", "25NCOM.DAT");
        PlayChecked(f, failures);
    }
    EXPECT_EQ(failures, "");
    EXPECT_EQ(f.games, 3);
}

TEST_F(LeagueGames, NarratedGamesOnTheGameScreen) {
    LoadMessageFile(kDataDir + "BASEBALL.MSG");
    SetHomeDirectory(kDataDir);
    plat::Con().SetSize(44, 102);
    ScreenLayout.ConsoleRows = 44;
    ScreenLayout.ConsoleCols = 102;
    ComputeOrigin();
    console->recordShots = true;
    std::string failures;
    Figures f;
    rng::Seed(4);
    const auto& teams = ShippedTeams();
    for (int32_t g = 0; g < 4; ++g) {
        // Pairs teams 0 and 9, 2 and 11, 4 and 13, 6 and 15, so the list must hold at least 16.
        PrepareGame(teams[static_cast<size_t>(2 * g)], teams[static_cast<size_t>(2 * g + 9)], "H", "Y");
        ScreenLayout.GameScreenOn = true;
        // Games 0 and 2 are played with a delay and games 1 and 3 without, which gives the anthem
        // check below both outcomes.
        GameState.PlayDelay = g % 2 == 0 ? 2 : 0;
        ConfigSettings.SoundOn = true;
        ConfigSettings.AnnouncerOn = true;
        ConfigSettings.FatigueDisplay = true;
        // Otherwise the anthem of game 0 would still be found among the requests of game 1.
        plat::ClearSoundRequests();
        std::string broken;
        PlayChecked(f, broken);
        if (!broken.empty()) failures += "game " + std::to_string(g) + ":\n" + broken;
        // The anthem before the first pitch of a narrated game with sound.
        bool anthem = false;
        for (const auto& r : plat::SoundRequests())
            anthem = anthem || (r.kind == plat::SoundRequest::Kind::Midi && r.file.find(".mid") != std::string::npos);
        EXPECT_EQ(anthem, GameState.PlayDelay != 0) << "game " << g;
    }
    EXPECT_EQ(failures, "");
    EXPECT_EQ(f.games, 4);
    // The narration showed the batters and the half-inning summaries.
    EXPECT_TRUE(console->Saw("Click or hit any key to continue..."));
    EXPECT_TRUE(console->Shown("Inning Summary"));
    EXPECT_TRUE(console->Shown("Quick Play Mode"));
}
