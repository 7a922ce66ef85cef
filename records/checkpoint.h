// A checkpoint: a set of files that change together, so that a crash (even a
// kill -9) at any moment leaves either all their old versions or all the new
// ones. It also records the lengths of files that are only ever appended to
// (the game results and highlights files): a run resumed after a crash cuts
// them back to the lengths that go with the other files, so that a game lost
// by the crash is played again without being counted twice.
//
// All files of a checkpoint lie in one folder and are named by a base path
// (WritePath + StatFile) plus an extension. Beside them:
//   base + ".CKP"  the manifest: what the files on disk were at the last commit
//                  (length and hash of each, absent ones, appended lengths);
//   base + ".CKJ"  the journal of a commit in progress (same layout);
//   name + ".CKN"  the new version of a file while it is being committed.
//
// Commit, step by step (a crash can stop it after any step):
//   1..n  each new version written beside its file as name + ".CKN" and synced;
//   then, when the commit appends to files, the undo record and each file;
//   next  the journal written and synced: from here on the commit is decided;
//   ...   each new version renamed over its file, each removed file deleted;
//   last  the journal renamed to the manifest.
// RecoverCheckpoint, at the start of a run, finishes a commit whose journal is
// whole, discards one whose journal is not (or was never written), and then
// cuts the appended files back to the manifest's lengths (in place, so that a
// file stays the one it was, and a full disk does not stop it), but only
// while the files the manifest names are still exactly the ones it
// describes: files changed by other means (or an appended file shorter than
// its length) make the manifest stale, and nothing is cut; the caller is told
// which files differ, and the next commit replaces the manifest.
//
// A commit may also append bytes to files outside the folder (the game
// outputs of a run: line scores, box scores, score cards). They are written
// and synced after the new versions are staged and before the journal, with
// base + ".CKU" (the lengths they had, the bytes added) synced before them:
// when the commit is not decided, recovery cuts each such file back to its
// length before, but only while it holds no more than the bytes the commit
// added (a file written to since is left as it is), and only for the files
// the caller names (those the resuming run writes itself).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bb {

inline constexpr std::string_view CheckpointManifestExt = ".CKP";
inline constexpr std::string_view CheckpointJournalExt = ".CKJ";
inline constexpr std::string_view CheckpointStagedExt = ".CKN";
inline constexpr std::string_view CheckpointUndoExt = ".CKU";

// One file of a checkpoint as the manifest records it.
struct CheckpointEntry {
    enum class Kind : uint8_t {
        Written = 1,   // a new version (Length, Hash): renamed into place by the commit
        Removed = 2,   // deleted by the commit
        Present = 3,   // left as it is, present (Length, Hash)
        Absent = 4,    // left as it is, absent
        Appended = 5,  // an append-only file: Length, or -1 when it did not exist
        Note = 6,      // no file: a fact about the state (Name, Length and Hash are the caller's)
    };
    Kind Type = Kind::Absent;
    std::string Name;  // the file name, without folder
    int64_t Length = 0;
    uint64_t Hash = 0;
    bool operator==(const CheckpointEntry&) const = default;
};

class Checkpoint {
public:
    // No stop: the commit runs to its end.
    static constexpr int32_t kNoStop = -1;

    explicit Checkpoint(std::string_view basePath);

    // The new version of a file beside the base (its whole contents).
    void AddFile(std::string_view path, std::vector<uint8_t> bytes);
    // The file is deleted by the commit (nothing happens when it is absent).
    void RemoveFile(std::string_view path);
    // The file is not changed, but its present version (or its absence)
    // belongs to the state the checkpoint records.
    void KeepFile(std::string_view path);
    // An append-only file and the length that goes with the state: its length
    // now, or a length given (-1: the file did not exist).
    void KeepLength(std::string_view path);
    void KeepLength(std::string_view path, int64_t length);
    // A fact that goes with the state, kept in the manifest for the next run.
    void AddNote(std::string_view name, int64_t value, uint64_t detail);
    // Bytes appended to a file anywhere (created when missing) by the commit;
    // those for one file, however its path is written, go in one piece. A
    // file that cannot be written does not stop the commit: it is left as it
    // was and listed in FailedAppends (by the path first given for it).
    void AppendToFile(std::string_view path, std::vector<uint8_t> bytes);

    // The steps of Commit (see above; with appends, the undo record and each
    // file appended to come after the staged files).
    int32_t StepCount() const;
    // Finishes or discards an earlier unfinished commit of the same base, then
    // commits this one. False when a file could not be written: before the
    // journal is written everything is left as it was; after it the commit is
    // finished by the next commit or recovery. Tests pass stopAfterStep to
    // leave the files as a crash after that step would (the result is false).
    bool Commit(int32_t stopAfterStep = kNoStop);
    // The journal was written: the commit holds, also when Commit failed
    // after it (the next commit or recovery finishes it).
    bool Decided() const { return decided_; }
    // The files of AppendToFile that could not be written.
    const std::vector<std::string>& FailedAppends() const { return failedAppends_; }

private:
    struct NewFile {
        std::string Name;
        std::vector<uint8_t> Bytes;
    };
    struct Append {
        std::string Path, Given;  // absolute, and as given
        std::vector<uint8_t> Bytes;
    };
    std::string base_, folder_;
    std::vector<NewFile> files_;
    std::vector<Append> appends_;
    std::vector<std::string> failedAppends_;
    bool decided_ = false;
    std::vector<CheckpointEntry> entries_;  // in the order given; Written ones hash their bytes
};

Checkpoint BeginCheckpoint(std::string_view basePath);

struct CheckpointRecovery {
    bool Finished = false;   // an interrupted commit was carried to its end
    bool Discarded = false;  // an unfinished commit was undone
    bool Stale = false;      // the manifest no longer described the files, or was damaged (then dropped)
    int32_t FilesCut = 0;    // appended files cut back to their recorded lengths
    bool CutFailed = false;  // an appended file could not be cut back
    int32_t AppendsCut = 0;  // files an undecided commit had appended to, cut back
    // The manifest found (also a stale one, when it could be read), and the
    // names of the files that were not as it describes them: another
    // content, present where it records none or missing, or an appended file
    // shorter than its recorded length.
    std::vector<CheckpointEntry> Entries;
    std::vector<std::string> Mismatched;
};
// `appendable`: the files an undecided commit's appends may be cut back in
// (any path form); appends to other files are left as they are.
CheckpointRecovery RecoverCheckpoint(std::string_view basePath, const std::vector<std::string>& appendable = {});

// The committed manifest of the base, when it is whole and the files it names
// are exactly as it describes them; false otherwise (also when there is none).
bool ReadCommittedCheckpoint(std::string_view basePath, std::vector<CheckpointEntry>& entries);

// The hash the manifest keeps of a file's bytes (64-bit FNV-1a).
uint64_t CheckpointHash(const uint8_t* data, size_t size);

}  // namespace bb
