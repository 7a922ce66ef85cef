// The home-run banner, the fireworks and the half-inning summary.
#include "screen/banners.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "screen/game_fixture.h"
#include "shared/basic.h"

namespace bbtest {
namespace {

using bb::Chr;

constexpr int kReverse = 112, kLit = 12, kNormal = 31, kDim = 23;

class BannersTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        TopOfThird();
        bb::rng::ClearScript();
    }
    void TearDown() override {
        bb::rng::ClearScript();
        GameScreenTest::TearDown();
    }
    static std::string Attrs(int row, int col, int n) {
        std::string a;
        for (int c = col; c < col + n; ++c) a += static_cast<char>(At(row, c));
        return a;
    }
    static std::string Same(int n, int attr) { return std::string(static_cast<size_t>(n), static_cast<char>(attr)); }
};

TEST_F(BannersTest, BannerEndsLitWithTheBattersName) {
    bb::ConfigSettings.Fireworks = false;
    for (const auto& [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        SCOPED_TRACE(cols);
        SetConsole(rows, cols);
        const int r = bb::ScreenLayout.OriginRow, c = bb::ScreenLayout.OriginCol;
        const long long t0 = plat::SleptMs();
        bb::HomeRunBanner();
        // 2 s before, five rounds of 200 ms, 3 s after; no fireworks.
        EXPECT_EQ(plat::SleptMs() - t0, 6000);
        EXPECT_EQ(Ch(r + 6, c + 16), 218);
        EXPECT_EQ(At(r + 6, c + 16), kReverse);
        EXPECT_EQ(Ch(r + 22, c + 66), 217);
        EXPECT_EQ(Bytes(r + 8, c + 17, 49), "   HHHH  HHHH   OOOOOO    MMMM  MMMM   EEEEEEEE  ");
        EXPECT_EQ(Bytes(r + 18, c + 17, 49), "        RRR   RR    UUUUUU    NNNN   NNNN        ");
        EXPECT_EQ(Attrs(r + 7, c + 17, 49), Same(49, kLit));
        EXPECT_EQ(Attrs(r + 21, c + 17, 49), Same(49, kLit));
        EXPECT_EQ(Bytes(r + 20, c + 35, 17), "...by Carl Carver");
        EXPECT_EQ(Attrs(r + 20, c + 35, 17), Same(17, kLit));
        EXPECT_EQ(Ch(r + 7, c + 16), 179);
        EXPECT_EQ(Ch(r + 7, c + 66), 179);
        // The console's colour is the field's again.
        EXPECT_EQ(plat::Con().TextAttr(), 63);
    }
}

TEST_F(BannersTest, NoWaitBeforeTheBannerWithTheGameScreenOff) {
    bb::ConfigSettings.Fireworks = false;
    bb::ScreenLayout.GameScreenOn = false;
    const long long t0 = plat::SleptMs();
    bb::HomeRunBanner();
    EXPECT_EQ(plat::SleptMs() - t0, 4000);
}

TEST_F(BannersTest, FireworksFollowTheBannerWhenConfigured) {
    const uint64_t d0 = bb::rng::DrawCount();
    bb::HomeRunBanner();
    // Six bursts of four draws each: row, column, rings, pause.
    EXPECT_EQ(bb::rng::DrawCount() - d0, 24u);
    bb::RunOptions.FireworksColor = "C";
    const uint64_t d1 = bb::rng::DrawCount();
    bb::HomeRunBanner();
    EXPECT_EQ(bb::rng::DrawCount() - d1, 30u);  // and a colour each
}

TEST_F(BannersTest, OneBurstOfRings) {
    // Centre (13, 40): 40.5 rounds to the even 40. Five rings; no pause.
    bb::rng::Script({0.5f, 0.5f, 0.0f, 0.9f});
    const long long t0 = plat::SleptMs();
    bb::ShowFireworks(1);
    EXPECT_EQ(plat::SleptMs(), t0);
    EXPECT_EQ(Ch(13, 40), '*');
    EXPECT_EQ(At(13, 40), 7);
    // On the centre row ring k stands k + 1 columns out on each side.
    const struct {
        int col, ch, attr;
    } row13[] = {{42, 250, 7}, {38, 250, 7}, {43, 249, 7}, {44, 249, 7}, {45, '*', 6}, {46, 15, 5}, {34, 15, 5}};
    for (const auto& e : row13) {
        EXPECT_EQ(Ch(13, e.col), e.ch) << e.col;
        EXPECT_EQ(At(13, e.col), e.attr) << e.col;
    }
    // The top arc of ring 1 (radius 2): rows 12 and 14 above and below the centre.
    EXPECT_EQ(Ch(12, 40), 249);  // ring 2 lands on it afterwards
    EXPECT_EQ(Ch(11, 40), 15);   // rings 4 and 5 both reach it; the last one stays
}

TEST_F(BannersTest, ColouredFireworksStayWithinSixteenColours) {
    // Base colour 0.99 x 6 + 10 rounds to 16: shown as 15; then 15 and 14.
    bb::RunOptions.FireworksColor = "C";
    bb::rng::Script({0.5f, 0.5f, 0.0f, 0.99f, 0.1f});
    const long long t0 = plat::SleptMs();
    bb::ShowFireworks(1);
    EXPECT_EQ(plat::SleptMs() - t0, 50);
    EXPECT_EQ(At(13, 42), 15);
    EXPECT_EQ(At(13, 45), 15);
    EXPECT_EQ(At(13, 46), 14);
}

TEST_F(BannersTest, BurstsNeverTouchTheLastRowOrColumn) {
    // Centre (22, 73), ten rings reaching past both edges.
    bb::rng::Script({0.999f, 0.999f, 0.999f, 0.5f});
    bb::ShowFireworks(1);
    EXPECT_EQ(Ch(22, 73), '*');
    EXPECT_EQ(Ch(22, 79), '*');  // ring 5, six columns out
    EXPECT_EQ(Bytes(25, 1, 80), std::string(80, ' '));
    EXPECT_EQ(Attrs(25, 1, 80), Same(80, 7));
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(Ch(r, 80), ' ') << r;
    // The lowest draws put the centre at (4, 8).
    bb::rng::Script({0.0f, 0.0f, 0.0f, 0.5f});
    bb::ShowFireworks(1);
    EXPECT_EQ(Ch(4, 8), '*');
}

TEST_F(BannersTest, InningSummary) {
    auto& g = bb::GameState;
    g.HalfRuns = 0;
    g.HalfHits = 2;
    g.HalfErrors = 1;
    g.HalfLOB = 12;
    bb::LineScore.TeamRuns[1] = 105;
    bb::PrintAt(10, 5, "xxxx", 7);
    bb::PrintAt(15, 5, "xxxx", 7);
    bb::ShowInningSummary(9, 5);
    EXPECT_EQ(Bytes(9, 5, 15), "Inning....... 3");
    EXPECT_EQ(Attrs(9, 5, 15), Same(15, kNormal));
    EXPECT_EQ(Bytes(11, 5, 15), "Runs......... 0");
    EXPECT_EQ(Bytes(12, 5, 15), "Hits......... 2");
    EXPECT_EQ(Bytes(13, 5, 15), "Errors....... 1");
    EXPECT_EQ(Bytes(14, 5, 16), "LOB.......... 12");
    EXPECT_EQ(Attrs(11, 5, 15), Same(15, kDim));
    // A score of 100 or more shows its first two digits.
    EXPECT_EQ(Bytes(16, 5, 15), "'27 Aces     10");
    EXPECT_EQ(Bytes(17, 5, 15), "'27 Comets    1");
    EXPECT_EQ(Attrs(17, 5, 15), Same(15, kNormal));
    EXPECT_EQ(Bytes(10, 5, 4), "xxxx");
    EXPECT_EQ(Bytes(15, 5, 4), "xxxx");
}

}  // namespace
}  // namespace bbtest
