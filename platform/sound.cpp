/*
 * Plays sounds by running external players in the background, at most one tracked process each for
 * WAV and MIDI. Every request passes through Audible first, which in a run without a terminal
 * records it and stops there. Otherwise the players are looked up once, the earlier sound of the
 * same kind is ended, and the new process id is kept in gSound for the next stop.
 */
#include "platform/sound.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/process.h"

namespace plat {

namespace {

struct SoundState {
    bool looked = false;  // players are looked up once per run
    std::string wavPlayer, midiPlayer;
    // -1 while nothing was started. A sound that ended by itself leaves its old id here, which
    // StopBackground ignores once the child is reaped.
    int wavPid = -1, midiPid = -1;
    bool atExit = false;
    std::vector<SoundRequest> requests;
};
SoundState gSound;

void LookForPlayers() {
    if (gSound.looked) return;
    // Set before the search, so a machine without players is not searched again at each sound.
    gSound.looked = true;
    for (const char* p : {"pw-play", "paplay", "aplay"})
        if (!FindExecutable(p).empty()) {
            gSound.wavPlayer = p;
            break;
        }
    for (const char* p : {"timidity", "fluidsynth"})
        if (!FindExecutable(p).empty()) {
            gSound.midiPlayer = p;
            break;
        }
}

// A sound must not outlive the game.
void StopAll() {
    StopBackground(gSound.wavPid);
    StopBackground(gSound.midiPid);
    gSound.wavPid = gSound.midiPid = -1;
}

int Start(std::vector<std::string> argv) {
    // The exit hook is registered at the first start only, so a run without sound never adds it.
    if (!gSound.atExit) {
        gSound.atExit = true;
        std::atexit(StopAll);
    }
    return StartBackground(argv);
}

// A file argument that cannot be taken for an option.
std::string FileArgument(std::string_view file) {
    std::string p = ResolvePath(file);
    // A file named "-a.wav" becomes "./-a.wav"; an absolute path needs no prefix.
    return (p.empty() || p[0] == '/') ? p : "./" + p;
}

// Runs without a terminal only record; true when the request is to be played.
bool Audible(SoundRequest::Kind kind, std::string_view file) {
    if (Out().Interactive()) return true;
    gSound.requests.push_back(SoundRequest{kind, std::string(file)});
    return false;
}

}  // namespace

bool PlayWav(std::string_view file) {
    if (!Audible(SoundRequest::Kind::Wav, file)) return false;
    std::string path = FileArgument(file);
    LookForPlayers();
    if (gSound.wavPlayer.empty() || !FileExists(path)) return false;
    // Comes after the checks for a player and a file, so a request that cannot be played leaves
    // the current sound running.
    StopBackground(gSound.wavPid);
    if (gSound.wavPlayer == "aplay")
        gSound.wavPid = Start({"aplay", "-q", path});
    else
        gSound.wavPid = Start({gSound.wavPlayer, path});
    return gSound.wavPid > 0;
}

bool PlayMidi(std::string_view file) {
    if (!Audible(SoundRequest::Kind::Midi, file)) return false;
    std::string path = FileArgument(file);
    LookForPlayers();
    if (gSound.midiPlayer.empty() || !FileExists(path)) return false;
    StopBackground(gSound.midiPid);
    // Without -i fluidsynth would open its command shell, and without -n a MIDI input.
    if (gSound.midiPlayer == "timidity")
        gSound.midiPid = Start({"timidity", path});
    else
        gSound.midiPid = Start({"fluidsynth", "-q", "-n", "-i", path});
    return gSound.midiPid > 0;
}

void StopMidi() {
    // A recorded stop carries an empty file name.
    if (!Audible(SoundRequest::Kind::StopMidi, {})) return;
    StopBackground(gSound.midiPid);
    gSound.midiPid = -1;
}

const std::vector<SoundRequest>& SoundRequests() { return gSound.requests; }
void ClearSoundRequests() { gSound.requests.clear(); }

}  // namespace plat
