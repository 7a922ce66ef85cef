// A fuzzed checkpoint (the manifest, the journal, a statistics file, the
// game results file and the statistics file's staged new version, in that
// order in the input): recovered as a run's start recovers it, read back, and
// followed by a new commit.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "records/checkpoint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = fuzz::SplitFiles(data, size, 5);
    fuzz::StartInput();
    const char* const names[5] = {"FUZZ.CKP", "FUZZ.CKJ", "FUZZ.STB", "FUZZ.STS", "FUZZ.STB.CKN"};
    for (size_t i = 0; i < 5; ++i)
        if (!files[i].empty()) fuzz::WriteFile(names[i], files[i]);
    const std::string base = fuzz::Folder() + "FUZZ";
    bb::RecoverCheckpoint(base);
    std::vector<bb::CheckpointEntry> entries;
    bb::ReadCommittedCheckpoint(base, entries);

    bb::Checkpoint next = bb::BeginCheckpoint(base);
    next.AddFile(base + ".STB", std::vector<uint8_t>(files[2].begin(), files[2].end()));
    next.KeepLength(base + ".STS");
    next.RemoveFile(base + ".STF");
    next.Commit();
    bb::RecoverCheckpoint(base);
    return 0;
}
