// Sound through whatever player the machine has: WAV effects through the
// first of pw-play, paplay and aplay, MIDI through timidity or fluidsynth.
// With none installed the game stays silent. Nothing here ever blocks, and
// runs without a terminal play nothing but record each request for tests.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// Starts a WAV file; a sound still playing is ended first. False when
// nothing was started (no such file, no player, or a run without a terminal).
bool PlayWav(std::string_view file);
// Starts a MIDI file (ending one already playing); StopMidi ends it.
bool PlayMidi(std::string_view file);
void StopMidi();

struct SoundRequest {
    enum class Kind { Wav, Midi, StopMidi };
    Kind kind;
    std::string file;
    bool operator==(const SoundRequest&) const = default;
};
const std::vector<SoundRequest>& SoundRequests();
void ClearSoundRequests();

}  // namespace plat
