// Checkpoints: a commit stopped after any of its steps (as a crash would stop
// it) recovers to exactly the old or exactly the new files, appended files cut
// back to the lengths that go with them; a damaged journal and a stale
// manifest are never trusted.
#include "records/checkpoint.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/temp_dir.h"

using namespace bb;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

class CheckpointTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::string base = dir.path() + "/SEASON";

    bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path() + "/" + name); }
    std::vector<std::string> Leftovers() const {
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            const std::string n = e.path().filename().string();
            if (n.ends_with(".CKN") || n.ends_with(".CKJ") || n.find(".tmp") != std::string::npos) found.push_back(n);
        }
        return found;
    }

    // The state before the commit under test: A and B written, C kept, the
    // results file of 10 bytes; then a game appends 10 more bytes to it.
    void CommitOldState() {
        dir.Write("SEASON.STS", "0123456789");
        dir.Write("SEASON.C", "kept");
        Checkpoint cp = BeginCheckpoint(base);
        cp.AddFile(base + ".A", Bytes("old A"));
        cp.AddFile(base + ".B", Bytes("old B"));
        cp.KeepFile(base + ".C");
        cp.KeepLength(base + ".STS");
        cp.KeepLength(base + ".STH");  // not there yet
        ASSERT_TRUE(cp.Commit());
        dir.Write("SEASON.STS", "0123456789abcdefghij");
        dir.Write("SEASON.STH", "game 2 highlight\r\n");
    }

    Checkpoint NewState() {
        Checkpoint cp = BeginCheckpoint(base);
        cp.AddFile(base + ".A", Bytes("new A, longer"));
        cp.RemoveFile(base + ".B");
        cp.KeepFile(base + ".C");
        cp.KeepLength(base + ".STS");
        cp.KeepLength(base + ".STH");
        return cp;
    }
};

TEST_F(CheckpointTest, CommitStoppedAfterAnyStepRecoversToOldOrNewState) {
    const int32_t steps = NewState().StepCount();
    ASSERT_EQ(steps, 1 + 1 + 2 + 1);  // stage A, journal, rename A, remove B, manifest
    for (int32_t k = 0; k <= steps; ++k) {
        SCOPED_TRACE("stopped after step " + std::to_string(k));
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        CommitOldState();
        Checkpoint cp = NewState();
        EXPECT_EQ(cp.Commit(k == 0 ? Checkpoint::kNoStop : k), k == 0 || k == steps);

        const CheckpointRecovery r = RecoverCheckpoint(base);
        EXPECT_FALSE(r.Stale);
        const bool decided = k == 0 || k >= 2;  // the journal is step 2
        if (decided) {
            EXPECT_EQ(dir.Read("SEASON.A"), "new A, longer");
            EXPECT_FALSE(Exists("SEASON.B"));
            EXPECT_EQ(dir.Read("SEASON.STS"), "0123456789abcdefghij");
            EXPECT_EQ(dir.Read("SEASON.STH"), "game 2 highlight\r\n");
            EXPECT_EQ(r.Finished, k >= 2 && k < steps);
            EXPECT_EQ(r.FilesCut, 0);
        } else {
            EXPECT_EQ(dir.Read("SEASON.A"), "old A");
            EXPECT_EQ(dir.Read("SEASON.B"), "old B");
            EXPECT_EQ(dir.Read("SEASON.STS"), "0123456789");
            // It did not exist at the old state: cut to nothing, in place.
            EXPECT_TRUE(Exists("SEASON.STH"));
            EXPECT_EQ(dir.Read("SEASON.STH"), "");
            EXPECT_TRUE(r.Discarded);
            EXPECT_EQ(r.FilesCut, 2);
        }
        EXPECT_EQ(dir.Read("SEASON.C"), "kept");
        EXPECT_TRUE(Leftovers().empty());
        std::vector<CheckpointEntry> entries;
        EXPECT_TRUE(ReadCommittedCheckpoint(base, entries));
        // A second recovery finds nothing more to do.
        const CheckpointRecovery again = RecoverCheckpoint(base);
        EXPECT_FALSE(again.Finished || again.Discarded || again.Stale);
        EXPECT_EQ(again.FilesCut, 0);
    }
}

// An appended file committed empty is cut back to nothing in place, not
// deleted: a run holds its statistics files open and locked, and a file
// deleted and made again would leave the run writing into one that no
// longer has a name, and the lock with it.
TEST_F(CheckpointTest, AppendedFileCommittedEmptyIsCutInPlace) {
    dir.Write("SEASON.STH", "");
    Checkpoint cp = BeginCheckpoint(base);
    cp.KeepLength(base + ".STH");
    ASSERT_TRUE(cp.Commit());
    const int held = open((dir.path() + "/SEASON.STH").c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(held, 0);
    ASSERT_EQ(write(held, "game 1\r\n", 8), 8);

    const CheckpointRecovery r = RecoverCheckpoint(base);
    EXPECT_EQ(r.FilesCut, 1);
    EXPECT_FALSE(r.CutFailed);
    ASSERT_TRUE(Exists("SEASON.STH"));
    EXPECT_EQ(dir.Read("SEASON.STH"), "");
    struct stat open_file {
    }, named_file{};
    ASSERT_EQ(fstat(held, &open_file), 0);
    ASSERT_EQ(stat((dir.path() + "/SEASON.STH").c_str(), &named_file), 0);
    EXPECT_EQ(open_file.st_ino, named_file.st_ino) << "the file was replaced, not cut";
    // What the run writes next lands in the named file.
    ASSERT_EQ(write(held, "game 1\r\n", 8), 8);
    close(held);
    EXPECT_EQ(dir.Read("SEASON.STH"), "game 1\r\n");
}

// A commit that appends to files outside its folder (a run's game outputs):
// stopped after any step, the files hold the appended bytes exactly when the
// commit is decided. One file is written two ways and gets one piece; one is
// made by the commit.
TEST_F(CheckpointTest, AppendsAreThereExactlyWhenTheCommitIsDecided) {
    const std::string lines = dir.path() + "/out/LS.TXT", box = dir.path() + "/BOX.TXT";
    auto newState = [&] {
        Checkpoint cp = NewState();
        cp.AppendToFile(lines, Bytes("game 2\r\n"));
        cp.AppendToFile(box, Bytes("box 2\r\n"));
        cp.AppendToFile(dir.path() + "/out/../out/LS.TXT", Bytes("game 3\r\n"));
        return cp;
    };
    const int32_t steps = newState().StepCount();
    // stage A, the undo record, two files appended, journal, rename A, remove B, manifest
    ASSERT_EQ(steps, 1 + 1 + 2 + 1 + 2 + 1);
    for (int32_t k = 0; k <= steps; ++k) {
        SCOPED_TRACE("stopped after step " + std::to_string(k));
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path() + "/out");
        CommitOldState();
        dir.Write("out/LS.TXT", "game 1\r\n");
        Checkpoint cp = newState();
        EXPECT_EQ(cp.Commit(k == 0 ? Checkpoint::kNoStop : k), k == 0 || k == steps);
        EXPECT_EQ(cp.Decided(), k == 0 || k >= 5);
        EXPECT_TRUE(cp.FailedAppends().empty());

        const CheckpointRecovery r = RecoverCheckpoint(base, {lines, box});
        if (k == 0 || k >= 5) {
            EXPECT_EQ(dir.Read("out/LS.TXT"), "game 1\r\ngame 2\r\ngame 3\r\n");
            EXPECT_EQ(dir.Read("BOX.TXT"), "box 2\r\n");
            EXPECT_EQ(r.AppendsCut, 0);
        } else {
            EXPECT_EQ(dir.Read("out/LS.TXT"), "game 1\r\n");
            EXPECT_FALSE(Exists("BOX.TXT"));
            EXPECT_EQ(r.AppendsCut, std::max(0, k - 2));
        }
        EXPECT_FALSE(Exists("SEASON.CKU"));
        EXPECT_TRUE(Leftovers().empty());
    }
}

// Cut back only while a file holds no more than what the undecided commit
// appended, and only where the caller allows: an output the user deleted,
// cut or wrote to since, or one the resuming run does not write, stays as
// it is, and nothing of it stops the recovery.
TEST_F(CheckpointTest, AppendsOfAnUndecidedCommitStayInFilesChangedSince) {
    const std::string out = dir.path() + "/LS.TXT";
    struct Case {
        const char* what;
        void (*change)(const testsupport::TempDir&);
        bool allowed;
        const char* after;  // nullptr: no file
    };
    const Case cases[] = {
        {"as the crash left it", [](const testsupport::TempDir&) {}, true, "game 1\r\n"},
        {"cut short within the append", [](const testsupport::TempDir& d) { d.Write("LS.TXT", "game 1\r\nga"); }, true,
         "game 1\r\n"},
        {"not a file of the resuming run", [](const testsupport::TempDir&) {}, false, "game 1\r\ngame 2\r\n"},
        {"deleted", [](const testsupport::TempDir& d) { std::filesystem::remove(d.path() + "/LS.TXT"); }, true,
         nullptr},
        {"cut below its old length", [](const testsupport::TempDir& d) { d.Write("LS.TXT", "game"); }, true, "game"},
        {"written to since",
         [](const testsupport::TempDir& d) { d.Write("LS.TXT", "game 1\r\ngame 2\r\nmy note\r\n"); }, true,
         "game 1\r\ngame 2\r\nmy note\r\n"},
        {"edited to the same length", [](const testsupport::TempDir& d) { d.Write("LS.TXT", "game 1\r\nGAME 2\r\n"); },
         true, "game 1\r\nGAME 2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        dir.Write("LS.TXT", "game 1\r\n");
        Checkpoint cp = BeginCheckpoint(base);
        cp.AddFile(base + ".A", Bytes("A"));
        cp.AppendToFile(out, Bytes("game 2\r\n"));
        ASSERT_FALSE(cp.Commit(3));  // staged A, the undo record, the append
        c.change(dir);
        const CheckpointRecovery r =
            RecoverCheckpoint(base, c.allowed ? std::vector<std::string>{out} : std::vector<std::string>{});
        EXPECT_FALSE(r.Stale);
        ASSERT_EQ(Exists("LS.TXT"), c.after != nullptr);
        if (c.after != nullptr) {
            EXPECT_EQ(dir.Read("LS.TXT"), c.after);
        }
        EXPECT_FALSE(Exists("SEASON.CKU"));
    }
}

TEST_F(CheckpointTest, AFileThatCannotBeAppendedToDoesNotStopTheCommit) {
    dir.Write("NOT A FOLDER", "x");
    const std::string unwritable = dir.path() + "/NOT A FOLDER/LS.TXT";
    Checkpoint cp = BeginCheckpoint(base);
    cp.AddFile(base + ".A", Bytes("A"));
    cp.AppendToFile(unwritable, Bytes("game 1\r\n"));
    cp.AppendToFile(dir.path() + "/BOX.TXT", Bytes("box 1\r\n"));
    ASSERT_TRUE(cp.Commit());
    EXPECT_EQ(cp.FailedAppends(), std::vector<std::string>{unwritable});
    EXPECT_EQ(dir.Read("SEASON.A"), "A");
    EXPECT_EQ(dir.Read("BOX.TXT"), "box 1\r\n");
}

TEST_F(CheckpointTest, JournalCutShortIsDiscarded) {
    CommitOldState();
    Checkpoint cp = NewState();
    ASSERT_FALSE(cp.Commit(2));  // staged A and the journal written
    const std::string journal = dir.Read("SEASON.CKJ");
    for (size_t keep : {journal.size() - 1, journal.size() / 2, size_t{3}}) {
        SCOPED_TRACE(keep);
        dir.Write("SEASON.CKJ", journal.substr(0, keep));
        dir.Write("SEASON.A.CKN", "new A, longer");
        const CheckpointRecovery r = RecoverCheckpoint(base);
        EXPECT_TRUE(r.Discarded);
        EXPECT_FALSE(r.Finished);
        EXPECT_EQ(dir.Read("SEASON.A"), "old A");
        EXPECT_EQ(dir.Read("SEASON.B"), "old B");
        EXPECT_EQ(dir.Read("SEASON.STS"), "0123456789");
        EXPECT_TRUE(Leftovers().empty());
    }
}

TEST_F(CheckpointTest, ManifestOfFilesChangedSinceIsStaleAndCutsNothing) {
    struct Case {
        const char* what;
        void (*change)(const testsupport::TempDir&);
        std::vector<std::string> mismatched;
    };
    const Case cases[] = {
        {"a written file rewritten",
         [](const testsupport::TempDir& d) { d.Write("SEASON.A", "other A"); },
         {"SEASON.A"}},
        {"a written file deleted",
         [](const testsupport::TempDir& d) { std::filesystem::remove(d.path() + "/SEASON.A"); },
         {"SEASON.A"}},
        {"a kept file changed", [](const testsupport::TempDir& d) { d.Write("SEASON.C", "KEPT"); }, {"SEASON.C"}},
        {"a file kept absent made", [](const testsupport::TempDir& d) { d.Write("SEASON.D", "new"); }, {"SEASON.D"}},
        {"an appended file cut short",
         [](const testsupport::TempDir& d) { d.Write("SEASON.STS", "0123"); },
         {"SEASON.STS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        dir.Write("SEASON.STS", "0123456789");
        dir.Write("SEASON.C", "kept");
        Checkpoint cp = BeginCheckpoint(base);
        cp.AddFile(base + ".A", Bytes("A"));
        cp.KeepFile(base + ".C");
        cp.KeepFile(base + ".D");
        cp.KeepLength(base + ".STS");
        ASSERT_TRUE(cp.Commit());
        dir.Write("SEASON.STS", "0123456789 and a game more");
        c.change(dir);
        const std::string results = dir.Read("SEASON.STS");

        std::vector<CheckpointEntry> entries;
        EXPECT_FALSE(ReadCommittedCheckpoint(base, entries));
        const CheckpointRecovery r = RecoverCheckpoint(base);
        EXPECT_TRUE(r.Stale);
        EXPECT_EQ(r.Mismatched, c.mismatched);
        EXPECT_EQ(r.Entries.size(), 4u);
        EXPECT_EQ(r.FilesCut, 0);
        EXPECT_EQ(dir.Read("SEASON.STS"), results);
        // Kept for the caller to judge; the next commit replaces it.
        EXPECT_TRUE(Exists("SEASON.CKP"));
    }
}

TEST_F(CheckpointTest, DamagedManifestIsDropped) {
    dir.Write("SEASON.STS", "0123456789");
    Checkpoint cp = BeginCheckpoint(base);
    cp.KeepLength(base + ".STS", 4);
    ASSERT_TRUE(cp.Commit());
    std::string manifest = dir.Read("SEASON.CKP");
    manifest[12] ^= 0x01;  // one bit of the first entry
    dir.Write("SEASON.CKP", manifest);
    const CheckpointRecovery r = RecoverCheckpoint(base);
    EXPECT_TRUE(r.Stale);
    EXPECT_EQ(dir.Read("SEASON.STS"), "0123456789");
}

TEST_F(CheckpointTest, RecoveryLeavesOtherBasesAlone) {
    dir.Write("SEASON.A.CKN", "ours");
    dir.Write("SEASON2.A.CKN", "another base's");
    dir.Write("SEASON.X.A.CKN", "the base SEASON.X");
    const CheckpointRecovery r = RecoverCheckpoint(base);
    EXPECT_TRUE(r.Discarded);
    EXPECT_FALSE(Exists("SEASON.A.CKN"));
    EXPECT_TRUE(Exists("SEASON2.A.CKN"));
    EXPECT_TRUE(Exists("SEASON.X.A.CKN"));
}

TEST_F(CheckpointTest, CommitThatCannotWriteChangesNothing) {
    const std::string missing = dir.path() + "/no such folder/SEASON";
    Checkpoint cp = BeginCheckpoint(missing);
    cp.AddFile(missing + ".A", Bytes("A"));
    EXPECT_FALSE(cp.Commit());
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/no such folder"));
}

TEST_F(CheckpointTest, CommittedEntriesDescribeTheFiles) {
    dir.Write("SEASON.STS", "12345");
    Checkpoint cp = BeginCheckpoint(base);
    cp.AddFile(base + ".A", Bytes("abc"));
    cp.RemoveFile(base + ".B");
    cp.KeepLength(base + ".STS");
    cp.KeepLength(base + ".STH", 7);
    ASSERT_TRUE(cp.Commit());
    std::vector<CheckpointEntry> e;
    ASSERT_TRUE(ReadCommittedCheckpoint(base, e));
    const uint8_t abc[] = {'a', 'b', 'c'};
    const std::vector<CheckpointEntry> want = {
        {CheckpointEntry::Kind::Written, "SEASON.A", 3, CheckpointHash(abc, 3)},
        {CheckpointEntry::Kind::Removed, "SEASON.B", 0, 0},
        {CheckpointEntry::Kind::Appended, "SEASON.STS", 5, 0},
        {CheckpointEntry::Kind::Appended, "SEASON.STH", 7, 0},
    };
    EXPECT_EQ(e, want);
    // The hash is FNV-1a: fixed values, so manifests stay readable across builds.
    EXPECT_EQ(CheckpointHash(nullptr, 0), 14695981039346656037ull);
    EXPECT_EQ(CheckpointHash(abc, 3), 0xe71fa2190541574bull);
}

}  // namespace
