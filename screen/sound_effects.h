// Short WAV sounds that go with the plays. Each effect picks one of a few
// files at random, starts it and pauses briefly; a file missing from the
// current folder is skipped in silence, but the pause is made all the same.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

// Starts fileName when it exists in the current folder (a sound still
// playing is replaced) and returns at once. Always 0.
int32_t PlayWav(std::string_view fileName);

// Nothing happens while SoundOn is off.
void PlaySoundEffect1();   // bunts and squeezes
void PlaySoundEffect2();   // ball in play: out or error
void PlaySoundEffect3();   // ball in play; hit advancement
void PlaySoundEffect4();   // ball in play
void PlaySoundEffect5();   // home runs; then the HOME-RUN-WAV sound after a home run
void PlaySoundEffect6();   // ball in play
void PlaySoundEffect7();   // doubles, triples, hit advancement
void PlaySoundEffect8();   // ground balls, hit advancement
void PlaySoundEffect9();   // ground balls, hit advancement
void PlaySoundEffect10();  // strikeouts
void PlaySoundEffect11();  // hit batsmen, strikeouts, walks

}  // namespace bb
