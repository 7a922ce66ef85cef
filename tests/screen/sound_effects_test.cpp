/*
 * Checks which sound files the effects ask for and how long they pause. The random draws are
 * scripted, the platform layer records each sound request, and the pause is read from its count of
 * slept milliseconds, so nothing has to be heard. Requests pile up until they are cleared, which
 * the tests do between steps.
 */
#include "screen/sound_effects.h"

#include <string>
#include <vector>

#include "screen/play_fixture.h"

namespace bbtest {
namespace {

using namespace bb;

class SoundEffectsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        ConfigSettings.SoundOn = true;
    }
    // Returns the file names in the order requested and fails the test if a request is not for a
    // wave file.
    static std::vector<std::string> Played() {
        std::vector<std::string> files;
        for (const auto& r : plat::SoundRequests()) {
            EXPECT_EQ(r.kind, plat::SoundRequest::Kind::Wav);
            files.push_back(r.file);
        }
        return files;
    }
    int64_t SleptDuring(void (*effect)()) {
        const int64_t before = plat::SleptMs();
        effect();
        return plat::SleptMs() - before;
    }
};

// first is the file chosen by a draw of 0, last the one chosen by a draw just under 1, the two
// ends of the effect's list.
struct Effect {
    void (*play)();
    const char* first;
    const char* last;
};
const Effect kEffects[] = {
    {PlaySoundEffect1, "57435.wav", "57435.wav"},  {PlaySoundEffect2, "3017.wav", "37979.wav"},
    {PlaySoundEffect3, "37880.wav", "3017.wav"},   {PlaySoundEffect4, "3017.wav", "hit.wav"},
    {PlaySoundEffect5, "37830.wav", "hit.wav"},    {PlaySoundEffect6, "57430.wav", "hit.wav"},
    {PlaySoundEffect7, "57430.wav", "hit.wav"},    {PlaySoundEffect8, "57435.wav", "37906.wav"},
    {PlaySoundEffect9, "61400.wav", "hit.wav"},    {PlaySoundEffect10, "21904.wav", "61817.wav"},
    {PlaySoundEffect11, "37909.wav", "60290.wav"},
};

TEST_F(SoundEffectsTest, EachEffectPicksOneOfItsFilesAndPauses) {
    // The files have to exist, because an effect makes no request for a file it cannot find.
    for (const char* f :
         {"57435.wav", "3017.wav", "37979.wav", "37880.wav", "57430.wav", "hit.wav", "37830.wav", "37906.wav",
          "61400.wav", "61714.wav", "21904.wav", "61817.wav", "37909.wav", "37910.wav", "60290.wav"})
        WriteFile(f, "RIFF");
    int n = 0;
    for (const auto& e : kEffects) {
        ++n;
        plat::ClearSoundRequests();
        // One draw for each of the two calls below.
        rng::Script({0.0f, 0.9999f});
        EXPECT_EQ(SleptDuring(e.play), 400) << n;
        EXPECT_EQ(SleptDuring(e.play), 400) << n;
        EXPECT_EQ(Played(), (std::vector<std::string>{e.first, e.last})) << "effect " << n;
    }
    // A name listed twice is twice as likely: 37910 holds draws 0.25..0.75.
    rng::Script({0.25f, 0.74f, 0.75f});
    plat::ClearSoundRequests();
    // Seen as four equal slots, with 37910 in the middle two, the draws 0.25 and 0.74 fall in
    // slots 1 and 2, and 0.75 in slot 3.
    for (int i = 0; i < 3; ++i) PlaySoundEffect11();
    EXPECT_EQ(Played(), (std::vector<std::string>{"37910.wav", "37910.wav", "60290.wav"}));
}

TEST_F(SoundEffectsTest, MissingFilesAreSilentButStillPause) {
    const uint64_t draws = rng::DrawCount();
    EXPECT_EQ(SleptDuring(PlaySoundEffect4), 400);
    // The draw is made even when no file is there, so the random sequence does not depend on which
    // sound files are installed.
    EXPECT_EQ(rng::DrawCount() - draws, 1u);
    EXPECT_TRUE(plat::SoundRequests().empty());
    EXPECT_EQ(PlayWav("nothing.wav"), 0);
    EXPECT_TRUE(plat::SoundRequests().empty());
}

TEST_F(SoundEffectsTest, WithSoundOffNothingHappens) {
    WriteFile("57435.wav", "RIFF");
    ConfigSettings.SoundOn = false;
    const uint64_t draws = rng::DrawCount();
    // The file exists this time, so the setting alone stops the pause, the draw and the request.
    for (const auto& e : kEffects) EXPECT_EQ(SleptDuring(e.play), 0);
    EXPECT_EQ(rng::DrawCount(), draws);
    EXPECT_TRUE(plat::SoundRequests().empty());
}

TEST_F(SoundEffectsTest, AHomeRunEndsWithTheConfiguredSound) {
    WriteFile("hit.wav", "RIFF");
    WriteFile("Homer.wav", "RIFF");
    ConfigSettings.HomeRunWav = "homer.wav";  // found in any case
    // One draw for each of the three calls, all picking the last file of effect 5, hit.wav.
    rng::Script({0.9999f, 0.9999f, 0.9999f});
    PlayState.HomeRunHit = true;
    // The home-run sound comes after the effect and adds nothing to the 400 ms pause.
    EXPECT_EQ(SleptDuring(PlaySoundEffect5), 400);
    EXPECT_EQ(Played(), (std::vector<std::string>{"hit.wav", "homer.wav"}));

    // No home run on the play, or no home-run sound set: the effect alone.
    plat::ClearSoundRequests();
    // Each condition is taken away in turn while the other holds.
    PlayState.HomeRunHit = false;
    PlaySoundEffect5();
    PlayState.HomeRunHit = true;
    ConfigSettings.HomeRunWav.clear();
    PlaySoundEffect5();
    EXPECT_EQ(Played(), (std::vector<std::string>{"hit.wav", "hit.wav"}));
}

}  // namespace
}  // namespace bbtest
