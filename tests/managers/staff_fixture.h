// Helpers of the manager tests: teams loaded from the fixture or the shipped
// league, every record a game reads set back to its empty state, and a
// console that keeps each screen shown (timed pop-ups included).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/roster.h"
#include "engine/team_file.h"
#include "engine/team_fixture.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "records/stat_files.h"
#include "screen/formatting.h"
#include "screen/screen_stack.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"
#include "shared/sim_line.h"

namespace stafftest {

// Keeps the console's text whenever it is presented (before every wait and
// every timed pop-up) and counts the waits. With an empty script a wait
// throws, so a test sees every key a screen asks for.
class Recorder : public plat::HeadlessBackend {
public:
    explicit Recorder(bool nonInteractive = false)
        : plat::HeadlessBackend(nonInteractive), nonInteractive_(nonInteractive) {}
    void Present() override {
        Shot();
        plat::HeadlessBackend::Present();
    }
    plat::InputEvent Wait() override {
        Shot();
        ++waits;
        return plat::HeadlessBackend::Wait();
    }
    bool NonInteractiveRun() const override { return nonInteractive_; }

    bool Shown(const std::string& text) const {
        for (const auto& s : shots)
            if (s.find(text) != std::string::npos) return true;
        return false;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& s : shots)
            if (s.find(text) != std::string::npos) ++n;
        return n;
    }
    static std::string Screen() {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        return text;
    }

    std::vector<std::string> shots;
    int waits = 0;

private:
    void Shot() {
        const uint64_t v = plat::Con().Version();
        if (!shots.empty() && v == version_) return;
        version_ = v;
        shots.push_back(Screen());
    }
    bool nonInteractive_;
    uint64_t version_ = 0;
};

inline const std::string kShippedDir = std::string(BASEBALL_SOURCE_DIR) + "/data/";

class StaffTest : public teamtest::TeamFolderTest {
protected:
    std::vector<std::string> base = teamtest::FixtureLines("BASE.DAT");
    Recorder* screen = nullptr;

    void SetUp() override {
        teamtest::TeamFolderTest::SetUp();
        ResetRecords();
        plat::Con().SetSize(25, 80);
        bb::ScreenLayout.ConsoleRows = 25;
        bb::ScreenLayout.ConsoleCols = 80;
        bb::ScreenLayout.OriginRow = 0;
        bb::ScreenLayout.OriginCol = 0;
        bb::ScreenLayout.GraphicsWindow = false;
        bb::FillBuiltInTables();
    }
    void TearDown() override {
        while (bb::ScreenStackDepth() > 0) bb::PopScreen();
        bb::rng::ClearScript();
        ResetRecords();
        teamtest::TeamFolderTest::TearDown();
    }
    static void ResetRecords() {
        bb::GameState = {};
        bb::TeamState = {};
        bb::PitchersOfRecord = {};
        bb::LineScore = {};
        bb::BullpenGame = {};
        bb::SimLine = {};
        bb::PlayLog = {};
        bb::LineupNumbers.Clear();
        bb::GamePitchingLine.PitchCount.Clear();
        bb::RunOptions = {};
        bb::ClearRotationTable();
        bb::PitcherStamina.Clear();
        bb::ClearStatTables();
    }

    // Loads lines as the team's file (TEAM<team>.DAT in the scratch folder).
    void LoadTeam(const std::vector<std::string>& lines, int32_t team) {
        const std::string file = "TEAM" + std::to_string(team) + ".DAT";
        Write(file, lines);
        ASSERT_TRUE(Load(file, team).Loaded);
    }
    void LoadShipped(const std::string& file, int32_t team) {
        const std::string keep = bb::ConfigSettings.DataPath;
        bb::ConfigSettings.DataPath = kShippedDir;
        bb::TeamInfo.TeamFile[team] = file;
        ASSERT_TRUE(bb::LoadTeam(team).Loaded) << file;
        bb::ConfigSettings.DataPath = keep;
    }
    // A game in progress: team `field` in the field with `pitcher` on the
    // mound (batting in the pitcher's place), the other team at bat.
    static void StartGame(int32_t field, int32_t pitcher, int32_t inning = 1) {
        auto& g = bb::GameState;
        g.id = field;
        g.it = 3 - field;
        g.ip = pitcher;
        g.Inning = inning;
        for (int32_t t = 1; t <= 2; ++t) {
            if (bb::TeamState.PitchersUsedCount[t] == 0) {
                const int32_t p = t == field ? pitcher : bb::FirstPitcherSlot;
                bb::TeamState.TeamCurrentPitcher[t] = p;
                bb::TeamState.PitchersUsedCount[t] = 1;
                bb::TeamState.PitchersUsed(1, t) = p;
            }
            for (int32_t s = 1; s <= bb::LineupSlots; ++s) {
                if (bb::Roster.LineupPosition(s, t) == 1 && bb::Roster.PlayerName(s, t) == "Pitcher")
                    bb::PitcherToBattingSlot(s, t);
                bb::LineupNumbers(s, t) = bb::ZeroPad(std::to_string(bb::Roster.SlotPlayerNo(s, t)), 2);
            }
        }
    }
    // Puts a recording console in place (after the teams are loaded).
    Recorder& Record(bool nonInteractive = false) {
        auto r = std::make_unique<Recorder>(nonInteractive);
        screen = r.get();
        plat::SetBackend(std::move(r));
        return *screen;
    }

    // A copy of the fixture lines with a pitcher's games and games started
    // (columns 72-74 and 76-78) changed.
    static void SetUsage(std::vector<std::string>& lines, const std::string& name, int games, int started) {
        std::string& l = lines[teamtest::PlayerLine(lines, name)];
        teamtest::Put(l, 72, Num(games, 3));
        teamtest::Put(l, 76, Num(started, 3));
    }
    static std::string Num(int n, int width) {
        std::string s = std::to_string(n);
        return std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
    }
    // The fixture with the pitchers' lines replaced by `pitchers` copies of
    // Irwin's line named "Arm01, P" ... (games 30, started `started`).
    std::vector<std::string> Staff(int pitchers, int games = 30, int started = 0) const {
        std::vector<std::string> out;
        const size_t first = teamtest::PlayerLine(base, "Irwin, Lee");
        size_t i = 0;
        for (; i < first; ++i) out.push_back(base[i]);
        std::string proto = base[first];
        for (int p = 1; p <= pitchers; ++p) {
            std::string l = proto;
            teamtest::Put(l, 10, "Arm" + std::string(p < 10 ? "0" : "") + std::to_string(p) + ", P          ");
            teamtest::Put(l, 72, Num(games, 3));
            teamtest::Put(l, 76, Num(started, 3));
            out.push_back(l);
        }
        while (i < base.size() && base[i] != "*") ++i;
        for (; i < base.size(); ++i) out.push_back(base[i]);
        return out;
    }
};

}  // namespace stafftest
