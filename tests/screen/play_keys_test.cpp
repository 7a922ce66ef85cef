// The shipped catalogue against the table of codes the game asks for: every
// code has texts, every text fits the ticker with long names put in, and the
// words that some plays read back from the queued lines are where those plays
// look for them.
#include "screen/play_keys.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "screen/play_fixture.h"
#include "shared/game_state.h"
#include "shared/screen_layout.h"

namespace bbtest {
namespace {

using namespace bb;

// Long names: a 12-letter last name, 16 characters in full.
constexpr const char* kLongName1 = "Hollingworth, Zeb";
constexpr const char* kLongName2 = "Fitzsimmonds, Al";
// The ticker of an 80-column console shows this many characters.
constexpr size_t kTickerWidth = 36;

// The words the plays read back, as they test them.
const std::vector<std::string> kDeepWords = {"deep", "long"};  // runner on second tags (case counts)
const std::vector<std::string> kScoreWords = {"eep", "ong"};   // runner on third scores (case counts)
const std::vector<std::string> kShortWords = {"loop", "litt", "dump", "slap", "shallow", "shot", "short"};
const std::vector<std::string> kWeakWords = {"SLOW", "CHOP", "DRIBBLE", "SQUIB", "KNUB", "TAP"};  // upper-cased
const std::string kFlipWords = "HE FLIPS";                                                        // upper-cased

bool HasAny(const std::string& text, const std::vector<std::string>& words) {
    for (const auto& w : words)
        if (text.find(w) != std::string::npos) return true;
    return false;
}
bool HasAnyUpper(const std::string& text, const std::vector<std::string>& words) { return HasAny(UCase(text), words); }
bool Flips(const std::string& text) { return UCase(text).find(kFlipWords) != std::string::npos; }

class PlayKeysTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        LoadMessageFile(std::string(BASEBALL_SOURCE_DIR) + "/data/BASEBALL.MSG");
        for (int32_t i = 1; i <= MessageTable.MessageCount; ++i)
            texts_[std::string(MessageTable[i].Code())].push_back(RTrim(MessageTable[i].Text()));
    }
    const std::vector<std::string>& Texts(PlayKey key) { return texts_[std::string(key)]; }
    double Share(PlayKey key, bool (*pred)(const std::string&)) {
        const auto& t = Texts(key);
        int n = 0;
        for (const auto& s : t) n += pred(s) ? 1 : 0;
        return t.empty() ? 0.0 : static_cast<double>(n) / static_cast<double>(t.size());
    }

    std::map<std::string, std::vector<std::string>> texts_;
};

TEST_F(PlayKeysTest, ShippedCatalogueHoldsEveryCodeOfTheTableAndNoOther) {
    // The format's own limits: 1,500 records, 15 variants a code.
    EXPECT_GT(MessageTable.MessageCount, 0);
    EXPECT_LE(MessageTable.MessageCount, 1500);
    const std::set<std::string> table(kAllPlayKeys.begin(), kAllPlayKeys.end());
    EXPECT_EQ(table.size(), kAllPlayKeys.size()) << "a code is listed twice";
    for (PlayKey key : kAllPlayKeys) {
        const int32_t found = FindMessageRecord(MessageTable, {1, MessageRecord::kKeyLength},
                                                {1, MessageTable.MessageCount}, std::string(key) + "001")
                                  .found;
        EXPECT_GT(found, 0) << key << " has no text";
        EXPECT_LE(Texts(key).size(), static_cast<size_t>(MaxMessageVariants)) << key;
    }
    // A code nobody asks for is a slip in a list line.
    for (const auto& [code, t] : texts_) EXPECT_TRUE(table.count(code)) << code << " is not in the table";
}

TEST_F(PlayKeysTest, EveryTextFitsTheTickerWithLongNamesForMenAndWomen) {
    ScreenLayout.OriginCol = 0;
    Roster.PlayerName(1, 1) = kLongName1;
    Roster.PlayerName(2, 2) = kLongName2;
    for (bool female : {false, true}) {
        TeamInfo.TeamFemale[1] = female;
        for (PlayKey key : kAllPlayKeys) {
            // The longest location the fielder of this code can have: the
            // position of the code where it names one (bunts all use position
            // 4), center field for the outfield plays, else "the catcher".
            const std::string cat(key.substr(0, 2));
            const int32_t pos = key[2] - '0';
            if ((cat == "02" && pos != 4) || cat == "03" || cat == "21" || cat == "12")
                PlayState.WhoAtPos = pos;
            else if (cat == "07" || cat == "09" || cat == "10" || cat == "11" || (cat == "06" && key[3] != '3'))
                PlayState.WhoAtPos = 8;
            else
                PlayState.WhoAtPos = 2;
            const size_t n = Texts(key).size();
            for (size_t v = 1; v <= n; ++v) {
                if (Texts(key)[v - 1].starts_with("~")) continue;
                rng::Script({(static_cast<float>(v) - 0.5f) / static_cast<float>(n)});
                PlayByPlay.PlayTextCount = 0;
                LookupPlayText(key, 1, 1, 2, 2);
                ASSERT_EQ(PlayByPlay.PlayTextCount, 1) << key;
                const std::string shown = RTrim(Line(1));
                EXPECT_LE(shown.size(), kTickerWidth) << key << " \"" << shown << "\"" << (female ? " (women)" : "");
                EXPECT_EQ(shown.find_first_of("@*#%"), std::string::npos) << key << " leaves a mark: " << shown;
            }
        }
    }
}

TEST_F(PlayKeysTest, FlyBallsCarryTheDepthWordsTheTagUpsRead) {
    // The first line of a long drive or a deep fly always sends the runner.
    for (PlayKey key : {kPlayLongDrive, kPlayDeepFlyHitHigh, kPlayDeepFlyHitLiner})
        for (const auto& t : Texts(key)) {
            EXPECT_TRUE(HasAny(t, kDeepWords)) << key << ": " << t;
            EXPECT_FALSE(HasAny(t, kShortWords)) << key << ": " << t;
        }
    // An ordinary fly: both readers agree on every line ("Long" or "strong"
    // would send the runner from third but not from second), a share of them
    // go deep so that, with the one fly in nine that is narrated as deep,
    // about as many runners go as in quick play (38 in 100), and some are
    // short and some are neither.
    int deep = 0, shortFly = 0, plain = 0;
    for (const auto& t : Texts(kPlayFly)) {
        EXPECT_EQ(HasAny(t, kScoreWords), HasAny(t, kDeepWords)) << t;
        if (HasAny(t, kDeepWords))
            ++deep;
        else if (HasAny(t, kShortWords))
            ++shortFly;
        else
            ++plain;
    }
    const double sent = 0.11 + 0.89 * deep / static_cast<double>(Texts(kPlayFly).size());
    EXPECT_NEAR(sent, 0.38, 0.05);
    EXPECT_GT(shortFly, 0);
    EXPECT_GT(plain, shortFly);
}

TEST_F(PlayKeysTest, WeakRollersSayTheyAreWeakAndOthersDoNot) {
    for (int32_t pos = 1; pos <= 6; ++pos) {
        for (const auto& t : Texts(PlayRollerKey(pos, 1, 4)))
            EXPECT_TRUE(HasAnyUpper(t, kWeakWords)) << pos << ": " << t;
        for (int32_t v = 1; v <= 3; ++v)
            for (const auto& t : Texts(PlayRollerKey(pos, 1, v))) EXPECT_FALSE(HasAnyUpper(t, kWeakWords)) << t;
    }
}

TEST_F(PlayKeysTest, TheFirstBasemanFlipsToThePitcherAThirdOfTheTime) {
    // Quick play gives the pitcher the putout a third of the time on these plays.
    std::set<std::string> flipping = {std::string(kPlayGrounderThrowFirst)};
    EXPECT_NEAR(Share(kPlayGrounderThrowFirst, Flips), 1.0 / 3, 0.05);
    for (int32_t v = 1; v <= 4; ++v) {
        EXPECT_NEAR(Share(PlayRollerKey(3, 3, v), Flips), 1.0 / 3, 0.05) << v;
        flipping.insert(std::string(PlayRollerKey(3, 3, v)));
    }
    for (const auto& [code, t] : texts_) {
        if (flipping.count(code)) continue;
        for (const auto& s : t) EXPECT_FALSE(Flips(s)) << code << ": " << s;
    }
}

TEST_F(PlayKeysTest, LinesThatCanOpenAPlayCarryNoWordThatIsReadBack) {
    // These may be the first queued line when a fly or a grounder is read.
    std::vector<PlayKey> openers = {kPlayHitAndRunGoes, kPlayRunnerNotGoing, kPlayPitcherSets,
                                    kPlayRunnerOnBase,  kPlayRunnersOnBase,  kPlayFromTheStretch,
                                    kPlayBasesEmpty,    kPlayAndThePitch,    kPlayHeresThePitch};
    for (PlayKey key : openers)
        for (const auto& t : Texts(key)) {
            EXPECT_FALSE(HasAny(t, kScoreWords) || HasAny(t, kDeepWords) || HasAny(t, kShortWords)) << key << ": " << t;
            EXPECT_FALSE(HasAnyUpper(t, kWeakWords) || Flips(t)) << key << ": " << t;
        }
}

TEST_F(PlayKeysTest, FamiliesHandOutOnlyListedCodes) {
    EXPECT_EQ(PlayGrounderKey(6, 2), kPlayGrounderThrowShort);
    EXPECT_EQ(PlayRollerKey(4, 1, 4), kPlayRollerSecondHitWeak);
    EXPECT_EQ(PlayDeepFlyKey(5, 2), kPlayDeepFlyAfterLiner);
    EXPECT_EQ(PlayGapDriveKey(3, 4), kPlayGapDriveRelayDownTheLine);
    EXPECT_EQ(PlayDoubleKey(4, 1), kPlayDoubleSafeAnyField);
    EXPECT_EQ(PlayOutfieldSingleKey(9, 2, 2), kPlayOutfieldSingleRightFieldedVariant2);
    EXPECT_EQ(PlayStrikeoutKey(2, 2), kPlayStrikeoutLooking);
    EXPECT_EQ(PlayMisplayKey(2, 0), kPlayMisplayCatcher);
    EXPECT_EQ(PlayMisplayKey(5, 2), kPlayMisplayThroughThird);
    EXPECT_THROW(PlayGrounderKey(7, 1), RunTimeError);
    EXPECT_THROW(PlayRollerKey(3, 5, 1), RunTimeError);
    EXPECT_THROW(PlayGapDriveKey(4, 0), RunTimeError);  // the rounding line is not a gap drive
    EXPECT_THROW(PlayOutfieldSingleKey(6, 1, 1), RunTimeError);
    EXPECT_THROW(PlayMisplayKey(1, 1), RunTimeError);
    EXPECT_THROW(PlayMisplayKey(4, 0), RunTimeError);
    EXPECT_THROW(PlayStrikeoutKey(1, 10), RunTimeError);
}

TEST_F(PlayKeysTest, LookupByKeyNamesThePlayers) {
    Roster.PlayerName(3, 1) = "Smith, John";
    Roster.PlayerName(4, 1) = "Jones, Al";
    LookupPlayText(kPlayPinchHitterFor, 3, 1, 4, 1);
    ASSERT_EQ(PlayByPlay.PlayTextCount, 1);
    const std::string shown = RTrim(Line(1));
    EXPECT_NE(shown.find("Smith"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Jones"), std::string::npos) << shown;
}

}  // namespace
}  // namespace bbtest
