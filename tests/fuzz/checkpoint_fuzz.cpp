// A fuzzed checkpoint (the manifest, the journal, a statistics file, the
// game results file, the statistics file's staged new version and the undo
// record of a commit's appends, in that order in the input): recovered as a
// run's start recovers it, read back, and followed by a new commit; then a
// commit that appends to an output file, stopped before it is decided, whose
// recovery must give the file back as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "records/checkpoint.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> files = fuzz::SplitFiles(data, size, 6);
    fuzz::StartInput();
    const char* const names[6] = {"FUZZ.CKP", "FUZZ.CKJ", "FUZZ.STB", "FUZZ.STS", "FUZZ.STB.CKN", "FUZZ.CKU"};
    for (size_t i = 0; i < 6; ++i)
        if (!files[i].empty()) fuzz::WriteFile(names[i], files[i]);
    const std::string base = fuzz::Folder() + "FUZZ";
    // Only a file of the folder may be cut back: never one the input names.
    const std::vector<std::string> outputs = {fuzz::Folder() + "OUT.TXT"};
    bb::RecoverCheckpoint(base, outputs);
    std::vector<bb::CheckpointEntry> entries;
    bb::ReadCommittedCheckpoint(base, entries);

    bb::Checkpoint next = bb::BeginCheckpoint(base);
    next.AddFile(base + ".STB", std::vector<uint8_t>(files[2].begin(), files[2].end()));
    next.KeepLength(base + ".STS");
    next.RemoveFile(base + ".STF");
    next.Commit();
    bb::RecoverCheckpoint(base);

    fuzz::WriteFile("OUT.TXT", files[3]);
    bb::Checkpoint appending = bb::BeginCheckpoint(base);
    appending.AddFile(base + ".STB", std::vector<uint8_t>(files[2].begin(), files[2].end()));
    appending.AppendToFile(outputs[0], std::vector<uint8_t>(files[0].begin(), files[0].end()));
    appending.Commit(3);  // staged, the undo record, the append
    bb::RecoverCheckpoint(base, outputs);
    std::vector<uint8_t> out;
    plat::ReadFileBytes(outputs[0], out);
    if (std::string(out.begin(), out.end()) != files[3]) std::abort();
    return 0;
}
