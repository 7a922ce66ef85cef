/*
 * Plays a short sound for a play, if the settings allow it. Each effect tests SoundOn and hands
 * its file names to PlayOneOf, which draws one, starts it through PlayWav and then holds the
 * caller for the pause. PlayWav does not look at SoundOn itself, so its callers must.
 */
#include "screen/sound_effects.h"

#include <initializer_list>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/sound.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_state.h"

namespace bb {

namespace {

constexpr int64_t kEffectPauseMs = 400;

// One of the files at random (a name listed twice is twice as likely), then the pause.
void PlayOneOf(std::initializer_list<std::string_view> files) {
    // The draw counts from 1, hence k - 1 as the offset: of four names, k = 4 takes the last.
    const int32_t k = RandomInt(static_cast<int32_t>(files.size()));
    PlayWav(*(files.begin() + (k - 1)));
    plat::SleepMs(kEffectPauseMs);
}

}  // namespace

int32_t PlayWav(std::string_view fileName) {
    if (plat::FileExists(fileName)) plat::PlayWav(fileName);
    return 0;
}

void PlaySoundEffect1() {
    if (ConfigSettings.SoundOn) PlayOneOf({"57435.wav", "57435.wav"});
}
void PlaySoundEffect2() {
    if (ConfigSettings.SoundOn) PlayOneOf({"3017.wav", "37979.wav"});
}
void PlaySoundEffect3() {
    if (ConfigSettings.SoundOn) PlayOneOf({"37880.wav", "3017.wav"});
}
void PlaySoundEffect4() {
    if (ConfigSettings.SoundOn) PlayOneOf({"3017.wav", "57430.wav", "37979.wav", "hit.wav"});
}
void PlaySoundEffect5() {
    // An early return, because SoundOn has to silence the home-run sound below as well. That sound
    // starts after the pause in PlayOneOf and has no pause of its own.
    if (!ConfigSettings.SoundOn) return;
    PlayOneOf({"37830.wav", "37830.wav", "57430.wav", "hit.wav"});
    // The configured home-run sound takes over from the first one.
    if (PlayState.HomeRunHit && !ConfigSettings.HomeRunWav.empty()) PlayWav(ConfigSettings.HomeRunWav);
}
void PlaySoundEffect6() {
    if (ConfigSettings.SoundOn) PlayOneOf({"57430.wav", "hit.wav"});
}
void PlaySoundEffect7() {
    if (ConfigSettings.SoundOn) PlayOneOf({"57430.wav", "57430.wav", "3017.wav", "hit.wav"});
}
void PlaySoundEffect8() {
    if (ConfigSettings.SoundOn) PlayOneOf({"57435.wav", "37906.wav"});
}
void PlaySoundEffect9() {
    if (ConfigSettings.SoundOn) PlayOneOf({"61400.wav", "61714.wav", "hit.wav"});
}
void PlaySoundEffect10() {
    if (ConfigSettings.SoundOn) PlayOneOf({"21904.wav", "61817.wav"});
}
// The repeated name comes up in two of four draws, the other two in one each.
void PlaySoundEffect11() {
    if (ConfigSettings.SoundOn) PlayOneOf({"37909.wav", "37910.wav", "37910.wav", "60290.wav"});
}

}  // namespace bb
