// Narrated computer-managed games between the shipped teams, with the shipped
// play-by-play catalogue: every text a play asks for must be in it. A missing
// code shows as "Not found in baseball.msg:<key>" on the ticker.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "game_loop_fixture.h"
#include "main/end_of_game.h"
#include "main/game_loop.h"
#include "main/startup.h"
#include "screen/layout.h"
#include "screen/play_catalogue.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"

using namespace bb;
using namespace looptest;

namespace {

constexpr std::string_view kMissing = "Not found in baseball.msg:";

// Keeps every missing key once, with the lines queued beside it (the play
// that asked for it).
struct MissingTexts {
    std::map<std::string, std::string> plays;  // key -> the lines of the first play that asked for it

    bool narrated = false;

    void Scan() {
        const PlayByPlayRecord& q = PlayByPlay;
        narrated = narrated || q.PlayTextCount > 0;
        // Entries past PlayTextCount still hold lines of this play that were
        // shown and let go, until the next lines overwrite them.
        for (int32_t i = 1; i <= PlayByPlayRecord::kMaxLines; ++i) {
            const std::string& line = q.PlayByPlayLines[i];
            const size_t at = line.find(kMissing);
            if (at == std::string::npos) continue;
            const std::string key = RTrim(line.substr(at + kMissing.size()));
            if (plays.count(key)) continue;
            std::string context = "play \"" + PlayState.ScoringNotation + "\":";
            for (int32_t j = 1; j <= std::max(i, q.PlayTextCount); ++j)
                context += "\n    " + RTrim(q.PlayByPlayLines[j]);
            plays[key] = context;
        }
    }
};

// The quiet console that also looks at the queue whenever the screen is
// presented: the ticker presents while it shows each line, before the play
// empties the queue.
class WatchingConsole : public QuietConsole {
public:
    explicit WatchingConsole(MissingTexts& missing) : missing_(missing) {}
    void Present() override {
        missing_.Scan();
        QuietConsole::Present();
    }

private:
    MissingTexts& missing_;
};

class NarratedGames : public LeagueGameTest {
protected:
    MissingTexts missing;

    void SetUp() override {
        LeagueGameTest::SetUp();
        auto c = std::make_unique<WatchingConsole>(missing);
        console = c.get();
        plat::SetBackend(std::move(c));
        plat::Con().SetSize(44, 102);
        ScreenLayout.ConsoleRows = 44;
        ScreenLayout.ConsoleCols = 102;
    }

    // Plays the prepared game to its end, looking at the queue after every
    // step; false when it does not end.
    bool Play() {
        BeginInnings();
        GameStep step = GameStep::InningHead;
        for (int64_t guard = 0; !GameStopped(step); ++guard) {
            if (guard > 200000) return false;
            step = RunGameStep(step);
            missing.Scan();
        }
        EndOfGame();
        return step == GameStep::GameOver;
    }
};

}  // namespace

TEST_F(NarratedGames, TheShippedCatalogueHasEveryTextTwoHundredGamesAskFor) {
    LoadMessageFile(kDataDir + "BASEBALL.MSG");
    ASSERT_GT(MessageTable.MessageCount, 0);
    SetHomeDirectory(kDataDir);
    ComputeOrigin();
    rng::Seed(20250917);
    ClearRotationTable();
    const auto& teams = ShippedTeams();
    const int32_t count = static_cast<int32_t>(teams.size());
    int32_t played = 0;
    for (int32_t g = 0; g < 200; ++g) {
        // Every pairing, every designated-hitter answer, half under the automatic
        // runner.
        const int32_t a = g % count, b = (a + 1 + (g / count) % (count - 1)) % count;
        const char* dh = (g / 7) % 3 == 0 ? "Y" : ((g / 7) % 3 == 1 ? "N" : "H");
        PrepareGame(teams[static_cast<size_t>(a)], teams[static_cast<size_t>(b)], dh, g % 2 ? "Y" : "N");
        ASSERT_FALSE(HasFatalFailure());
        ScreenLayout.GameScreenOn = true;
        GameState.PlayDelay = 1 + g % 3;
        ConfigSettings.SoundOn = false;
        ConfigSettings.AnnouncerOn = false;
        ASSERT_TRUE(Play()) << "game " << g << " did not end";
        ++played;
    }
    EXPECT_EQ(played, 200);
    std::string report;
    for (const auto& [key, play] : missing.plays) report += key + " asked for by " + play + "\n";
    EXPECT_EQ(report, "");
    EXPECT_TRUE(missing.narrated);
    // Nothing waited for a key: no message box, no error report.
    EXPECT_EQ(console->waits.size(), 0u) << (console->waits.empty() ? "" : console->waits.front());
}
