#include "screen/play_ticker.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screen/field_diagram.h"
#include "screen/game_fixture.h"
#include "screen/play_fixture.h"

namespace bbtest {
namespace {

using namespace bb;

class PlayTickerTest : public PlayTest {
protected:
    void SetUp() override { PlayTest::SetUp(); }
    static void Queue(int n) {
        for (int i = 1; i <= n; ++i) AddPlayByPlayLine(0, "Line " + std::to_string(i));
    }
    // The ticker window of an 80-column console: columns 44-79.
    static std::string Row(int row) { return RTrim(Bytes(row, 44, 36)); }
    int64_t SleptDuring(bool pause, bool blink = false) {
        const int64_t before = plat::SleptMs();
        ShowPlayByPlay(pause, blink);
        return plat::SleptMs() - before;
    }
};

TEST_F(PlayTickerTest, PausesFollowTheGameSpeed) {
    // Delay 3: 600 ms after each line but the last, 525 more after lines 3
    // and 6, none after line 9.
    struct Case {
        int lines;
        int64_t ms;
    };
    for (const Case c : {Case{1, 0}, Case{2, 600}, Case{3, 1200}, Case{4, 2325}, Case{5, 2925}, Case{7, 4650},
                         Case{10, 6450}, Case{12, 7650}}) {
        PlayByPlay.PlayTextCount = 0;
        Queue(c.lines);
        EXPECT_EQ(SleptDuring(true), c.ms) << c.lines << " lines";
    }
    PlayByPlay.PlayTextCount = 0;
    Queue(5);
    GameState.PlayDelay = 7;
    EXPECT_EQ(SleptDuring(true), 4 * 1400 + 1225);
    EXPECT_EQ(SleptDuring(false), 0);
}

TEST_F(PlayTickerTest, LinesGoThreeAtATimeAndTheQueueIsLeft) {
    Queue(5);
    ShowPlayByPlay(false, false);
    EXPECT_EQ(Row(2), "Line 4");
    EXPECT_EQ(Row(3), "Line 5");
    EXPECT_EQ(Row(4), "");
    EXPECT_EQ(At(2, 44), ColorSet.TickerAttr);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 5);  // the caller empties it
}

TEST_F(PlayTickerTest, TheWindowIsCutAtItsWidth) {
    PrintAt(2, 80, "|", 7);  // the ticker frame
    AddPlayByPlayLine(0, std::string(50, 'x'));
    ShowPlayByPlay(false, false);
    EXPECT_EQ(Bytes(2, 44, 37), std::string(36, 'x') + "|");

    SetConsole(44, 102);  // OriginCol 11: 47 columns
    ShowPlayByPlay(false, false);
    EXPECT_EQ(Bytes(2, 44, 48), std::string(47, 'x') + " ");
}

TEST_F(PlayTickerTest, AWalkOffEndsTheGameOnTheTicker) {
    GameState.Inning = 9;
    GameState.it = 2;
    LineScore.TeamRuns[1] = 3;
    LineScore.TeamRuns[2] = 4;
    PlayState.HomeRunHit = true;
    Queue(2);
    ShowPlayByPlay(false, false);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 4);
    EXPECT_EQ(Row(2), "Game over!");
    EXPECT_EQ(RTrim(Line(3)), "Gone!");

    // Not yet ahead, or the visitors batting: nothing is added.
    for (auto set : {+[] { LineScore.TeamRuns[2] = 3; }, +[] { GameState.it = 1; }}) {
        LineScore.TeamRuns[2] = 4;
        GameState.it = 2;
        set();
        PlayByPlay.PlayTextCount = 1;
        ShowPlayByPlay(false, false);
        EXPECT_EQ(PlayByPlay.PlayTextCount, 1);
    }
}

TEST_F(PlayTickerTest, QuickPlayShowsOnlyItsNotice) {
    GameState.PlayDelay = 0;
    TeamState.ComputerManages[2] = true;
    GameState.Inning = 9;
    GameState.it = 2;
    LineScore.TeamRuns[2] = 1;
    ConfigSettings.SoundOn = ConfigSettings.AnnouncerOn = true;
    WriteProgram("narrovox");
    PrintAt(3, 80, "|", 7);
    Queue(4);
    EXPECT_EQ(SleptDuring(true, true), 0);
    EXPECT_EQ(Row(2), "");
    EXPECT_EQ(Bytes(3, 44, 37), " Quick Play Mode" + Spaces(20) + "|");  // cut at the window's edge
    EXPECT_EQ(Row(4), "");
    EXPECT_EQ(PlayByPlay.PlayTextCount, 4);        // no walk-off lines
    EXPECT_TRUE(plat::StartedPrograms().empty());  // and no blink, which would have slept
}

TEST_F(PlayTickerTest, TheAnnouncerSpeaksEachLine) {
    ConfigSettings.SoundOn = ConfigSettings.AnnouncerOn = true;
    WriteProgram("narrovox");
    AddPlayByPlayLine(0, std::string_view("He's 0 for 3 on a well-hit\x07 ball..."));
    AddPlayByPlayLine(0, std::string_view("; rm -rf / \"$(x)\""));
    const int64_t slept = SleptDuring(false);
    const std::vector<std::vector<std::string>> want = {
        {"./narrovox", "He's oh for 3 on a well hit ball"},
        {"./narrovox", "; rm  rf / \"$(x)\""},
    };
    EXPECT_EQ(plat::StartedPrograms(), want);
    // 30 ms a character as shown, without the "..." and the trailing blanks.
    EXPECT_EQ(slept, 30 * (31 + 17));
}

TEST_F(PlayTickerTest, TheSecondAnnouncerAndNone) {
    ConfigSettings.SoundOn = ConfigSettings.AnnouncerOn = true;
    AddPlayByPlayLine(0, std::string_view("Strike three."));
    EXPECT_EQ(SleptDuring(false), 0);  // no announcer: shown, not spoken, no pause
    EXPECT_TRUE(plat::StartedPrograms().empty());

    WriteProgram("PRATTLEX.EXE");
    EXPECT_EQ(SleptDuring(false), 30 * 13);
    ASSERT_EQ(plat::StartedPrograms().size(), 1u);
    EXPECT_EQ(plat::StartedPrograms()[0], (std::vector<std::string>{"./PRATTLEX.EXE", "Strike three."}));

    // Sound or the announcer switched off: silence.
    for (auto off : {+[] { ConfigSettings.SoundOn = false; }, +[] { ConfigSettings.AnnouncerOn = false; }}) {
        ConfigSettings.SoundOn = ConfigSettings.AnnouncerOn = true;
        off();
        plat::ClearStartedPrograms();
        EXPECT_EQ(SleptDuring(false), 0);
        EXPECT_TRUE(plat::StartedPrograms().empty());
    }
}

// Notes the ticker's first two lines at every present that finds one cell
// of the field blinked out (its colour on its own colour).
class BlinkWatch : public plat::HeadlessBackend {
public:
    BlinkWatch(int row, int col) : row_(row), col_(col) {}
    void Present() override {
        const uint8_t a = plat::Con().Get(row_, col_).attr;
        if ((a & 15) != (a >> 4)) return;
        const auto line = [](int row) { return RTrim(plat::Con().RowBytes(row).substr(43, 36)); };
        hiddenWhile.push_back(line(2) + "|" + line(3));
    }
    std::vector<std::string> hiddenWhile;

private:
    int row_, col_;
};

class TickerBlinkTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        TopOfThird();
        Defens(0);
    }
    // Watches the first cell of the name of the fielder at a position.
    static BlinkWatch& Watch(int position) {
        int row = 0, col = 0;
        DefCoordinates(position, row, col, LayoutCamera());
        auto b = std::make_unique<BlinkWatch>(row, col);
        BlinkWatch& ref = *b;
        plat::SetBackend(std::move(b));
        return ref;
    }
    static void Queue(int n) {
        for (int i = 1; i <= n; ++i) AddPlayByPlayLine(0, "Line " + std::to_string(i));
    }
};

TEST_F(TickerBlinkTest, TheFielderBlinksAfterTheFirstLine) {
    PlayState.WhoAtPos = 4;
    PlayState.FirstFielder = 8;
    const BlinkWatch& center = Watch(8);
    Queue(3);
    ShowPlayByPlay(true, true);
    ASSERT_FALSE(center.hiddenWhile.empty());
    for (const std::string& shown : center.hiddenWhile) EXPECT_EQ(shown, "Line 1|");
    EXPECT_EQ(PlayState.WhoAtPos, 8);

    // No first fielder: the one at WhoAtPos; no blink without pause or with one line.
    PlayState.FirstFielder = 0;
    PlayState.WhoAtPos = 6;
    const BlinkWatch& shortstop = Watch(6);
    ShowPlayByPlay(true, true);
    const size_t blinked = shortstop.hiddenWhile.size();
    EXPECT_GT(blinked, 0u);
    ShowPlayByPlay(false, true);
    PlayByPlay.PlayTextCount = 1;
    ShowPlayByPlay(true, true);
    EXPECT_EQ(shortstop.hiddenWhile.size(), blinked);
}

}  // namespace
}  // namespace bbtest
