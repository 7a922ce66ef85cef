/*
 * Checks the console size, window, delay, sound and double-click helpers without a real terminal
 * or sound device. The backend, the console size and the sound log are shared by the whole
 * program, so tests that depend on them install a fresh headless backend or clear the log first.
 * The size test ends by putting 25 x 80 back for whatever runs next.
 */
#include "platform/addons.h"

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "platform/sound.h"
#include "platform/terminal.h"

namespace {

TEST(FitConsoleSize, WantedSizeOrTheLargestStandardSizeThatFits) {
    struct Case {
        int termRows, termCols, wantRows, wantCols, gotRows, gotCols;
        bool granted;
    };
    // With 43 rows a wish for 44 x 102 falls back to 35 x 102. With 101 columns that is too wide
    // as well, and 25 x 80 is left.
    const Case table[] = {
        {50, 120, 44, 102, 44, 102, true}, {44, 102, 44, 102, 44, 102, true}, {43, 120, 44, 102, 35, 102, false},
        {40, 101, 44, 102, 25, 80, false}, {60, 200, 30, 90, 30, 90, true},   {25, 80, 30, 90, 25, 80, false},
        {25, 80, 25, 80, 25, 80, true},    {0, 0, 44, 102, 44, 102, true},  // no terminal: as wanted
    };
    for (const auto& c : table) {
        auto& h = plat::UseHeadless();
        h.SetTerminalSize(c.termRows, c.termCols);
        // In and out: the wanted size goes in and the size really set comes back.
        int rows = c.wantRows, cols = c.wantCols;
        EXPECT_EQ(plat::FitConsoleSize(rows, cols), c.granted) << c.termRows << "x" << c.termCols;
        EXPECT_EQ(rows, c.gotRows);
        EXPECT_EQ(cols, c.gotCols);
        EXPECT_EQ(plat::Con().Rows(), c.gotRows);
        EXPECT_EQ(plat::Con().Cols(), c.gotCols);
    }
    auto& h = plat::UseHeadless();
    // One row short of 25 x 80, the smallest size to fall back to, so there is nothing left to
    // grant.
    h.SetTerminalSize(24, 100);
    plat::Con().SetSize(30, 90);
    int rows = 25, cols = 80;
    EXPECT_THROW(plat::FitConsoleSize(rows, cols), plat::TerminalTooSmall);
    EXPECT_EQ(plat::Con().Rows(), 30);  // left as it was
    plat::UseHeadless();
    plat::Con().SetSize(25, 80);
}

TEST(ConsoleAddon, KeepsAnInstalledBackendAndReportsWindows10) {
    auto& h = plat::UseHeadless();
    int32_t zero = 0;
    plat::InitConsoleTools(0, 0, 0, 3, zero, 0);
    EXPECT_EQ(&plat::Out(), &h);
    plat::ConsoleWindow(5);
    EXPECT_EQ(plat::LastConsoleWindowMode(), 5);
    plat::ConsoleTitle("Kavrin Baseball Simulator");
    EXPECT_EQ(plat::Con().Title(), "Kavrin Baseball Simulator");
    ASSERT_FALSE(h.titles().empty());
    EXPECT_EQ(h.titles().back(), "Kavrin Baseball Simulator");
    EXPECT_EQ(plat::WindowsVersion(1), 10);
    EXPECT_EQ(plat::WindowsVersion(2), 0);
    EXPECT_GT(plat::WindowsVersion(3), 0);
}

TEST(ConsoleAddon, DelayIsInSeconds) {
    plat::UseVirtualClock(true);
    // 400 ms and 1500 ms; the fractions of a second must not be lost.
    plat::Delay(0.4L);
    plat::Delay(1.5L);
    EXPECT_EQ(plat::SleptMs(), 1900);
}

TEST(Sound, HeadlessRunsRecordAndPlayNothing) {
    plat::UseHeadless();
    plat::ClearSoundRequests();
    // The result is false because nothing sounds, yet the request is logged with its name, in the
    // order of the calls.
    EXPECT_FALSE(plat::PlayWav("hit.wav"));
    EXPECT_FALSE(plat::PlayMidi("usan.mid"));
    plat::StopMidi();
    using K = plat::SoundRequest::Kind;
    EXPECT_EQ(plat::SoundRequests(),
              (std::vector<plat::SoundRequest>{{K::Wav, "hit.wav"}, {K::Midi, "usan.mid"}, {K::StopMidi, ""}}));
}

TEST(ClickTimer, SecondPressOnTheSameCellInTimeIsADoubleClick) {
    plat::ClickTimer t;
    EXPECT_EQ(t.OnPress(1, 5, 10, 1000), plat::kMousePress);
    // A gap of exactly kDoubleClickMs still counts; the last check below is one millisecond longer
    // and does not.
    EXPECT_EQ(t.OnPress(1, 5, 10, 1000 + plat::kDoubleClickMs), plat::kMouseDoubleClick);
    EXPECT_EQ(t.OnPress(1, 5, 10, 1600), plat::kMousePress);                             // a third press starts over
    // This press and the next each differ from the one before in a single thing, first the column,
    // then the button.
    EXPECT_EQ(t.OnPress(1, 5, 11, 1700), plat::kMousePress);                             // another cell
    EXPECT_EQ(t.OnPress(2, 5, 11, 1800), plat::kMousePress);                             // another button
    EXPECT_EQ(t.OnPress(2, 5, 11, 1800 + plat::kDoubleClickMs + 1), plat::kMousePress);  // too late
}

}  // namespace
