// A whole game in which a person manages the visitors from the keyboard: the
// scripted person asks for each kind of move through the strategy menu when
// the game gives the chance, answers every window the move opens, and
// otherwise calls for the pitch. The game is checked after every event, and
// each move must show in the play log and the box score.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game_loop_fixture.h"
#include "main/game_loop.h"
#include "managers/bullpen.h"
#include "managers/bullpen_lines.h"
#include "managers/lineup_rules.h"
#include "records/box_score.h"
#include "screen/formatting.h"
#include "screen/play_catalogue.h"
#include "screen/screen_stack.h"
#include "shared/game_counters.h"
#include "shared/roster.h"
#include "support/temp_dir.h"

using namespace bb;
using namespace looptest;

namespace {

constexpr int32_t kPerson = 1;  // the visitors

// The person at the keyboard: answers the plays' yes/no questions with their
// default and keeps each wait that found no key scripted for it (a window the
// scripted person did not expect; it is answered with Esc).
class PersonConsole : public QuietConsole {
public:
    plat::InputEvent Wait() override {
        if (Pending() == 0) {
            const std::string screen = Screen();
            if (screen.find("? [y/N]") != std::string::npos) {
                ++questions;
                PushKeys("\r");
            } else {
                unplanned.push_back(screen);
            }
        }
        return QuietConsole::Wait();
    }
    static std::string Screen() {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowText(r) + "\n";
        return text;
    }
    std::vector<std::string> unplanned;
    int questions = 0;
};

std::string Downs(int32_t n) {
    std::string keys;
    for (int32_t i = 0; i < n; ++i) keys += std::string("\0P", 2);  // the Down key
    return keys;
}

// "V" and the item of the strategy menu n places below the first.
std::string Menu(int32_t downs) { return "V" + Downs(downs) + "\r"; }

// The keys that choose a pitcher in the team's bullpen window.
std::string BullpenPick(int32_t team, int32_t slot, int32_t warmUpOnly) {
    BullpenPickLines lines(BullpenLineCapacity);
    int32_t count = 0;
    BullpenList(team, lines, count, warmUpOnly);
    for (int32_t i = 1; i <= count; ++i)
        if (lines[i].Tag == slot) return Downs(i - 1) + "\r";
    ADD_FAILURE() << "slot " << slot << " is not in the bullpen window";
    return "\x1b";
}

// A reliever the window will bring in: not used, not pitching, not in the order.
int32_t FreshReliever(int32_t team) {
    for (int32_t p = TeamInfo.LastPitcherSlot[team]; p >= FirstPitcherSlot; --p)
        if (!Roster.OutOfGame(p, team) && p != TeamState.TeamCurrentPitcher[team] &&
            PlayerAvailable(Roster.PlayerName(p, team), team) && BullpenGame.WarmUp(p, team) == 0)
            return p;
    return 0;
}

// The keys that choose a bench player who may still come in, and his slot.
std::string BenchPick(int32_t team, int32_t& slot) {
    int32_t line = 0;
    for (int32_t s = TeamInfo.LastPitcherSlot[team] + 1; s <= RosterSlots; ++s) {
        if (Roster.PlayerName(s, team) < ".") break;
        ++line;
        if (!Roster.OutOfGame(s, team) && !PitchedInGame(Roster.PlayerName(s, team), team)) {
            slot = s;
            return Downs(line - 1) + "\r";
        }
    }
    ADD_FAILURE() << "nobody left on the bench";
    return "\x1b";
}

int32_t Runners() {
    const GameStateRecord& g = GameState;
    return (g.RunnerOnFirst != 0) + (g.RunnerOnSecond != 0) + (g.RunnerOnThird != 0);
}

bool PitcherBats() { return Roster.LineupPosition(GameState.BattingSlot, kPerson) == 1; }

// The player in the person's pitcher's batting slot is not the pitcher: a
// pinch hitter or runner took the slot.
bool PitcherWasBattedFor() {
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (Roster.LineupPosition(s, kPerson) == 1)
            return Roster.SlotPlayerNo(s, kPerson) != TeamState.TeamCurrentPitcher[kPerson];
    return false;
}

// The batting slot of the team's player at a position, 0 when none.
int32_t SlotAt(int32_t team, int32_t position) {
    for (int32_t s = 1; s <= LineupSlots; ++s)
        if (Roster.LineupPosition(s, team) == position) return s;
    return 0;
}

// The computer's moves for the other team so far: pitchers and players used.
int32_t ComputerMoves() {
    const int32_t team = 3 - kPerson;
    int32_t n = TeamState.PitchersUsedCount[team];
    for (int32_t s = 1; s <= RosterSlots; ++s) n += Roster.OutOfGame(s, team);
    return n;
}

bool SomeoneWarm(int32_t team) {
    for (int32_t p = FirstPitcherSlot; p <= std::min(TeamInfo.LastPitcherSlot[team], MaxPitcherSlot); ++p)
        if (BullpenGame.WarmUp(p, team) > 0) return true;
    return false;
}

struct Move {
    const char* name;
    std::function<bool()> when;         // the situation at the key loop
    std::function<std::string()> keys;  // everything the move asks of the person
    bool done = false;
};

class HumanGameTest : public LeagueGameTest {
protected:
    PersonConsole* person = nullptr;

    void SetUp() override {
        LeagueGameTest::SetUp();
        auto c = std::make_unique<PersonConsole>();
        person = c.get();
        plat::SetBackend(std::move(c));
        console = person;
        plat::Con().SetSize(25, 80);
    }
    void Push(const std::string& keys) { person->PushKeys(keys); }
};

TEST_F(HumanGameTest, APersonManagesAWholeGameFromTheKeyboard) {
    LoadMessageFile(kDataDir + "BASEBALL.MSG");
    rng::Seed(20261219);
    PrepareGame("25NHER.DAT", "25AKES.DAT", "N", "N");  // no designated hitter
    TeamState.ComputerManages[kPerson] = false;
    ConfigSettings.WarmupRule = true;
    ScreenLayout.StrategyVisible = true;
    ScreenLayout.GameScreenOn = true;
    person->recordShots = true;
    const GameStateRecord& g = GameState;
    const StrategyFlagsRecord& flags = StrategyFlags;

    int32_t warming = 0, reliever = 0, pinchHitter = 0, pinchRunner = 0, switchedFielder = 0, switchedIn = 0;
    int32_t swapped[2] = {0, 0};
    bool noticed = false;
    std::map<std::string, std::string> plays;
    int32_t logStart = 0;
    Move* last = nullptr;
    int32_t movesBefore = 0;
    const auto batting = [&] { return g.it == kPerson; };
    const auto fielding = [&] { return g.id == kPerson; };
    std::vector<Move> moves = {
        // Both bullpen requests first show the pitch count until a key.
        {"call the bullpen", [&] { return batting() && g.Inning >= 3; },
         [&] {
             warming = FreshReliever(kPerson);
             return Menu(4) + " " + BullpenPick(kPerson, warming, TrueValue) + "\x1b";
         }},
        {"pitching change", [&] { return fielding() && warming != 0 && BullpenGame.WarmUp(warming, kPerson) > 0; },
         [&] {
             reliever = warming;
             return Menu(0) + " " + BullpenPick(kPerson, reliever, FalseValue);
         }},
        // With the new pitcher just in, a bench player replaces a fielder and
        // takes the pitcher's place in the order (the double switch).
        {"double switch", [&] { return fielding() && reliever != 0 && PlayState.DoubleSwitchOffer; },
         [&] {
             // The swap form takes a batting slot and a bench slot; the
             // question that follows is answered "y".
             switchedFielder = SlotAt(kPerson, 7);
             BenchPick(kPerson, switchedIn);
             return Menu(1) + "S" + std::to_string(switchedFielder) + "\r" + std::to_string(switchedIn) + "\x1b" + "y" +
                    "\x1b";
         }},
        // Left and right field change places.
        {"defensive swap", [&] { return fielding() && g.Inning >= 4; },
         [&] {
             swapped[0] = SlotAt(kPerson, 7);
             swapped[1] = SlotAt(kPerson, 9);
             // One-digit fields: each moves on when typed.
             return Menu(2) + std::to_string(swapped[0]) + std::to_string(swapped[1]) + "\x1b" + "\x1b";
         }},
        {"steal", [&] { return batting() && g.RunnerOnFirst != 0 && g.RunnerOnSecond == 0 && g.Outs < 2; },
         [&] { return Menu(5); }},
        {"bunt", [&] { return batting() && g.RunnerOnFirst != 0 && g.RunnerOnSecond == 0 && g.Outs < 2; },
         [&] { return Menu(6); }},
        {"intentional walk", [&] { return fielding() && g.Inning >= 2 && g.RunnerOnFirst == 0; },
         [&] { return Menu(5); }},
        {"pinch hitter", [&] { return batting() && g.Inning >= 5 && PitcherBats(); },
         [&] {
             std::string keys = Menu(0) + BenchPick(kPerson, pinchHitter);
             // Nobody throwing in the bullpen: the person is asked to get
             // someone up, once, and does.
             if (!SomeoneWarm(kPerson)) {
                 keys += BullpenPick(kPerson, FreshReliever(kPerson), TrueValue) + "\x1b";
             }
             return keys;
         }},
        {"pinch runner", [&] { return batting() && g.Inning >= 6 && Runners() == 1 && pinchHitter != 0; },
         [&] { return Menu(1) + BenchPick(kPerson, pinchRunner); }},
    };
    const auto named = [&](std::string_view name) -> Move& {
        for (Move& m : moves)
            if (m.name == name) return m;
        throw std::logic_error("no move " + std::string(name));
    };
    // Which moves must wait for another: the bunt for the steal.
    const auto ready = [&](const Move& m) { return std::string(m.name) != "bunt" || plays.count("steal") > 0; };

    enginetest::InvariantChecker check;
    std::string failures;
    std::vector<std::string> made;
    BeginInnings();
    GameStep step = GameStep::InningHead;
    for (int64_t guard = 0; !GameStopped(step); ++guard) {
        ASSERT_LT(guard, 200000) << "the game does not end";
        if (step == GameStep::KeyLoop) {
            // Keys left over: the computer's move for the other team came
            // first and the pass started again without the person's; he
            // asks again.
            if (person->Pending() > 0) {
                EXPECT_GT(ComputerMoves(), movesBefore)
                    << "keys left over in inning " << g.Inning << " after " << last->name << "\n"
                    << PersonConsole::Screen();
                plat::InputEvent ev;
                while (person->Poll(ev)) {}
                last->done = false;
            }
            std::string keys = "\r";
            for (Move& m : moves) {
                if (m.done || !ready(m) || !m.when()) continue;
                if (std::find(made.begin(), made.end(), m.name) == made.end()) made.push_back(m.name);
                m.done = true;
                last = &m;
                movesBefore = ComputerMoves();
                keys = m.keys();
                break;
            }
            Push(keys);
        }
        // The pitcher the person batted for leaves: he is not kept, and the
        // warm reliever (or, with nobody warm, anyone) comes in.
        if (step == GameStep::HalfInningHead && g.it == 3 - kPerson && PitcherWasBattedFor()) {
            int32_t r = FreshReliever(kPerson);
            for (int32_t p = FirstPitcherSlot; p <= MaxPitcherSlot; ++p) {
                const int32_t w = BullpenGame.WarmUp(p, kPerson);
                if (w > 0 && w <= 10 && !Roster.OutOfGame(p, kPerson) && p != TeamState.TeamCurrentPitcher[kPerson])
                    r = p;
            }
            Push("n");
            Push(BullpenPick(kPerson, r, FalseValue));
            noticed = true;
        }
        if (step == GameStep::ManagerTurn) {
            check.Before();
            logStart = PlayLog.PlayLogCount;
        }
        const GameStep next = RunGameStep(step);
        if (step == GameStep::AfterPitch) {
            failures += EventFaults(check);
            // The play that a request of the person's brought about, as the
            // log has it (a runner may hold and the pitch go on: the person
            // asks again).
            std::string logged;
            for (int32_t i = logStart + 1; i <= PlayLog.PlayLogCount; ++i)
                logged += RTrim(PlayLog[i].Text.str()) + "; ";
            if (flags.StealCalled && batting() && !plays.count("steal")) {
                if (logged.find("SB") != std::string::npos || logged.find("CS") != std::string::npos)
                    plays.emplace("steal", logged);
                else
                    named("steal").done = false;
            }
            if (flags.BuntCalled && batting() && !plays.count("bunt")) {
                if (!logged.empty())
                    plays.emplace("bunt", logged);
                else
                    named("bunt").done = false;  // fouled off: he bunts again
            }
            if (flags.IntentionalWalkCalled && fielding()) plays.emplace("intentional walk", logged);
        }
        step = next;
    }
    EXPECT_EQ(step, GameStep::GameOver);
    EXPECT_EQ(failures, "");
    EXPECT_EQ(ScreenStackDepth(), 0);
    for (const std::string& w : person->unplanned) ADD_FAILURE() << "unplanned wait:\n" << w;
    std::vector<std::string> all;
    for (const Move& m : moves) all.push_back(m.name);
    std::sort(made.begin(), made.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(made, all);
    EXPECT_TRUE(noticed);
    EXPECT_TRUE(person->Shown("Start someone throwing in your bullpen..."));
    EXPECT_TRUE(person->Shown("You have pinch hit/run for your pitcher."));

    // The play log: the pitchers who came in for the person's team, the
    // pinch hitter's and runner's entries, and the plays asked for.
    const auto logged = [](int32_t team, char code, std::string_view text, int32_t player) {
        for (int32_t i = 1; i <= PlayLog.PlayLogCount; ++i) {
            const PlayLogEntry& e = PlayLog[i];
            if (e.Team == team && e.Code == code && e.Text.view().find(text) != std::string_view::npos &&
                (player == 0 || e.Player == player))
                return true;
        }
        return false;
    };
    const int32_t other = 3 - kPerson;  // the log files the fielding team's pitchers under the team at bat
    EXPECT_TRUE(logged(other, 'A', "[Relief]", reliever)) << reliever;
    EXPECT_TRUE(logged(kPerson, '9', "(for PH)", 0));
    EXPECT_TRUE(logged(kPerson, '8', "", 0));
    EXPECT_TRUE(logged(kPerson, '9', "(for PR)", 0));
    EXPECT_TRUE(logged(kPerson, '7', "", 0));
    // The double switch (the bench player in for the left fielder, batting in
    // the pitcher's place) and the fielders who changed places.
    EXPECT_TRUE(logged(0, 'X', "[SUB]", 0));
    EXPECT_TRUE(logged(0, 'X', "[DBL-SW]", 0));
    EXPECT_TRUE(logged(0, 'X', "[DEF]", 0));
    // Each of the plays asked for happened and was logged.
    for (const char* play : {"steal", "bunt", "intentional walk"}) EXPECT_NE(plays[play], "") << play;
    EXPECT_NE(plays["intentional walk"].find("Int BB"), std::string::npos) << plays["intentional walk"];

    // The box score: the reliever among the pitchers, the pinch hitter and
    // runner among the batters, the steal in the notes.
    testsupport::TempDir dir;
    ConfigSettings.WritePath = dir.path() + "/";
    ASSERT_TRUE(BoxScore());
    std::ifstream in(BoxScoreWorkPath());
    const std::string box((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int32_t slot : {reliever, pinchHitter, pinchRunner, switchedIn})
        EXPECT_NE(box.find(LastName(Roster.PlayerName(slot, kPerson))), std::string::npos)
            << Roster.PlayerName(slot, kPerson) << "\n"
            << box;
    EXPECT_TRUE(box.find("Stolen Bases:") != std::string::npos || box.find("Caught Stealing:") != std::string::npos)
        << box;
}

}  // namespace
