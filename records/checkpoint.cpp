#include "records/checkpoint.h"

#include <algorithm>
#include <span>
#include <utility>

#include "platform/files.h"
#include "shared/basic.h"

namespace bb {

namespace {

// The manifest and the journal: magic, entry count (i32), the entries (kind
// u8, name length u16, name, length i64, hash u64), then a u64 hash of all the
// bytes before it, so that a journal cut off by a crash is never trusted.
constexpr std::string_view kMagic = "BBCKPT01";
constexpr size_t kEntryFixedBytes = 1 + 2 + 8 + 8;

void PutU64(std::vector<uint8_t>& out, uint64_t v) {
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint64_t GetU64(const std::vector<uint8_t>& in, size_t at) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | in[at + static_cast<size_t>(i)];
    return v;
}

std::vector<uint8_t> EncodeManifest(const std::vector<CheckpointEntry>& entries) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    const auto count = static_cast<uint32_t>(entries.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(count >> (8 * i)));
    for (const CheckpointEntry& e : entries) {
        out.push_back(static_cast<uint8_t>(e.Type));
        const auto n = static_cast<uint16_t>(std::min<size_t>(e.Name.size(), 0xffff));
        out.push_back(static_cast<uint8_t>(n & 0xff));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.insert(out.end(), e.Name.begin(), e.Name.begin() + n);
        PutU64(out, static_cast<uint64_t>(e.Length));
        PutU64(out, e.Hash);
    }
    PutU64(out, CheckpointHash(out.data(), out.size()));
    return out;
}

bool DecodeManifest(const std::vector<uint8_t>& in, std::vector<CheckpointEntry>& entries) {
    entries.clear();
    const size_t head = kMagic.size() + 4;
    if (in.size() < head + 8) return false;
    const size_t body = in.size() - 8;
    if (GetU64(in, body) != CheckpointHash(in.data(), body)) return false;
    if (!std::equal(kMagic.begin(), kMagic.end(), in.begin())) return false;
    const uint32_t count = static_cast<uint32_t>(in[8]) | (static_cast<uint32_t>(in[9]) << 8) |
                           (static_cast<uint32_t>(in[10]) << 16) | (static_cast<uint32_t>(in[11]) << 24);
    size_t at = head;
    for (uint32_t k = 0; k < count; ++k) {
        if (body - at < kEntryFixedBytes) return false;
        CheckpointEntry e;
        const uint8_t kind = in[at];
        if (kind < 1 || kind > 6) return false;
        e.Type = static_cast<CheckpointEntry::Kind>(kind);
        const size_t n = static_cast<size_t>(in[at + 1]) | (static_cast<size_t>(in[at + 2]) << 8);
        at += 3;
        if (body - at < n + 16) return false;
        e.Name.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        e.Length = static_cast<int64_t>(GetU64(in, at));
        e.Hash = GetU64(in, at + 8);
        at += 16;
        // A name is a file beside the base, never a path.
        if (e.Name.empty() || e.Name.find_first_of("\\/") != std::string::npos || e.Name == "." || e.Name == "..")
            return false;
        entries.push_back(std::move(e));
    }
    return at == body;
}

size_t LastSeparator(std::string_view path) { return path.find_last_of("\\/"); }

std::string FolderOf(std::string_view path) {
    const size_t at = LastSeparator(path);
    return at == std::string_view::npos ? std::string() : std::string(path.substr(0, at + 1));
}

std::string NameOf(std::string_view path) {
    const size_t at = LastSeparator(path);
    return std::string(at == std::string_view::npos ? path : path.substr(at + 1));
}

std::string Staged(const std::string& path) { return path + std::string(CheckpointStagedExt); }

// Written through, then synced, so that the bytes are on disk before any
// later step relies on them.
bool WriteSynced(const std::string& path, std::span<const uint8_t> bytes) {
    if (plat::FileExists(path) && !plat::DeleteFile(path)) return false;
    plat::BinaryFile f;
    bool ok = f.Open(path, true) && f.WriteAt(0, bytes) && f.Sync();
    f.Close();
    if (!ok) plat::DeleteFile(path);
    return ok;
}

bool Fingerprint(const std::string& path, int64_t& length, uint64_t& hash) {
    std::vector<uint8_t> bytes;
    if (!plat::FileExists(path) || !plat::ReadFileBytes(path, bytes)) return false;
    length = static_cast<int64_t>(bytes.size());
    hash = CheckpointHash(bytes.data(), bytes.size());
    return true;
}

// The names of the files that are not as the entries describe them (an
// appended file only when it is shorter than its recorded length).
std::vector<std::string> Mismatches(const std::string& folder, const std::vector<CheckpointEntry>& entries) {
    std::vector<std::string> names;
    for (const CheckpointEntry& e : entries) {
        const std::string path = folder + e.Name;
        bool ok = true;
        switch (e.Type) {
            case CheckpointEntry::Kind::Written:
            case CheckpointEntry::Kind::Present: {
                int64_t length = 0;
                uint64_t hash = 0;
                ok = Fingerprint(path, length, hash) && length == e.Length && hash == e.Hash;
                break;
            }
            case CheckpointEntry::Kind::Removed:
            case CheckpointEntry::Kind::Absent: ok = !plat::FileExists(path); break;
            case CheckpointEntry::Kind::Appended: {
                const int64_t now = plat::FileLength(path);
                ok = now <= 0 || now >= e.Length;  // a missing or empty one was cleared
                break;
            }
            case CheckpointEntry::Kind::Note: break;
        }
        if (!ok) names.push_back(e.Name);
    }
    return names;
}

// The files the entries name are exactly as they describe them (appended
// files at least as long).
bool Matches(const std::string& folder, const std::vector<CheckpointEntry>& entries) {
    return Mismatches(folder, entries).empty();
}

// Deletes the new versions a commit of this base left beside their files
// ("<base name>.<ext>.CKN"); true when there were any.
bool DiscardStaged(const std::string& folder, const std::string& baseName) {
    const std::string prefix = UCase(baseName) + ".";
    const std::string suffix = UCase(CheckpointStagedExt);
    bool any = false;
    for (const std::string& name : plat::ListFiles(folder + baseName + "*" + std::string(CheckpointStagedExt))) {
        const std::string u = UCase(name);
        if (u.size() <= prefix.size() + suffix.size() || u.compare(0, prefix.size(), prefix) != 0 ||
            u.compare(u.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string ext = u.substr(prefix.size(), u.size() - prefix.size() - suffix.size());
        if (ext.find('.') != std::string::npos) continue;  // another base's file ("SEASON.2.STB.CKN")
        plat::DeleteFile(folder + name);
        any = true;
    }
    return any;
}

struct Pending {
    bool Finished = false, Discarded = false;
};

// A whole journal is carried to its end; a damaged one is thrown away, and
// with it (when asked) new versions that no journal names.
Pending FinishPending(const std::string& base, bool discardStaged) {
    Pending p;
    const std::string folder = FolderOf(base), baseName = NameOf(base);
    const std::string journal = base + std::string(CheckpointJournalExt);
    if (plat::FileExists(journal)) {
        std::vector<uint8_t> bytes;
        std::vector<CheckpointEntry> entries;
        if (plat::ReadFileBytes(journal, bytes) && DecodeManifest(bytes, entries)) {
            bool ok = true;
            for (const CheckpointEntry& e : entries) {
                const std::string path = folder + e.Name;
                if (e.Type == CheckpointEntry::Kind::Written && plat::FileExists(Staged(path)))
                    ok = plat::RenameFile(Staged(path), path) && ok;
                else if (e.Type == CheckpointEntry::Kind::Removed && plat::FileExists(path))
                    ok = plat::DeleteFile(path) && ok;
            }
            if (ok) ok = plat::RenameFile(journal, base + std::string(CheckpointManifestExt));
            p.Finished = ok;
            return p;
        }
        plat::DeleteFile(journal);
        p.Discarded = true;
    }
    if (discardStaged && DiscardStaged(folder, baseName)) p.Discarded = true;
    return p;
}

}  // namespace

uint64_t CheckpointHash(const uint8_t* data, size_t size) {
    uint64_t h = 14695981039346656037ull;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 1099511628211ull;
    }
    return h;
}

Checkpoint::Checkpoint(std::string_view basePath) : base_(basePath), folder_(FolderOf(basePath)) {}

Checkpoint BeginCheckpoint(std::string_view basePath) { return Checkpoint(basePath); }

void Checkpoint::AddFile(std::string_view path, std::vector<uint8_t> bytes) {
    CheckpointEntry e;
    e.Type = CheckpointEntry::Kind::Written;
    e.Name = NameOf(path);
    e.Length = static_cast<int64_t>(bytes.size());
    e.Hash = CheckpointHash(bytes.data(), bytes.size());
    entries_.push_back(e);
    files_.push_back({e.Name, std::move(bytes)});
}

void Checkpoint::RemoveFile(std::string_view path) {
    CheckpointEntry e;
    e.Type = CheckpointEntry::Kind::Removed;
    e.Name = NameOf(path);
    entries_.push_back(e);
}

void Checkpoint::KeepFile(std::string_view path) {
    CheckpointEntry e;
    e.Name = NameOf(path);
    e.Type = Fingerprint(folder_ + e.Name, e.Length, e.Hash) ? CheckpointEntry::Kind::Present
                                                             : CheckpointEntry::Kind::Absent;
    if (e.Type == CheckpointEntry::Kind::Absent) e.Length = 0, e.Hash = 0;
    entries_.push_back(e);
}

void Checkpoint::KeepLength(std::string_view path) { KeepLength(path, plat::FileLength(folder_ + NameOf(path))); }

void Checkpoint::KeepLength(std::string_view path, int64_t length) {
    CheckpointEntry e;
    e.Type = CheckpointEntry::Kind::Appended;
    e.Name = NameOf(path);
    e.Length = length < 0 ? -1 : length;
    entries_.push_back(e);
}

void Checkpoint::AddNote(std::string_view name, int64_t value, uint64_t detail) {
    CheckpointEntry e;
    e.Type = CheckpointEntry::Kind::Note;
    e.Name = std::string(name);
    e.Length = value;
    e.Hash = detail;
    entries_.push_back(e);
}

int32_t Checkpoint::StepCount() const {
    int32_t applied = 0;
    for (const CheckpointEntry& e : entries_)
        if (e.Type == CheckpointEntry::Kind::Written || e.Type == CheckpointEntry::Kind::Removed) ++applied;
    return static_cast<int32_t>(files_.size()) + 1 + applied + 1;
}

bool Checkpoint::Commit(int32_t stopAfterStep) {
    // New versions a crash left behind were discarded when the run started;
    // those of this commit are written afresh.
    FinishPending(base_, false);
    int32_t step = 0;
    auto stopHere = [&] { return ++step == stopAfterStep; };
    auto discard = [&] {
        for (const NewFile& f : files_)
            if (plat::FileExists(Staged(folder_ + f.Name))) plat::DeleteFile(Staged(folder_ + f.Name));
    };

    for (const NewFile& f : files_) {
        if (!WriteSynced(Staged(folder_ + f.Name), f.Bytes)) {
            discard();
            return false;
        }
        if (stopHere()) return false;
    }

    // The journal's name reaches the disk with it: after a power loss the
    // commit is decided only when the journal is found.
    const std::string journal = base_ + std::string(CheckpointJournalExt);
    if (!WriteSynced(journal, EncodeManifest(entries_)) || !plat::SyncFolder(folder_)) {
        discard();
        if (plat::FileExists(journal)) plat::DeleteFile(journal);
        return false;
    }
    if (stopHere()) return false;

    // Decided: from here on a crash is finished by the next recovery.
    for (const CheckpointEntry& e : entries_) {
        const std::string path = folder_ + e.Name;
        if (e.Type == CheckpointEntry::Kind::Written) {
            if (!plat::RenameFile(Staged(path), path)) return false;
        } else if (e.Type == CheckpointEntry::Kind::Removed) {
            if (plat::FileExists(path) && !plat::DeleteFile(path)) return false;
        } else {
            continue;
        }
        if (stopHere()) return false;
    }
    // The renames too, so that a power loss does not take the state back
    // further than this commit.
    return plat::RenameFile(journal, base_ + std::string(CheckpointManifestExt)) && plat::SyncFolder(folder_);
}

CheckpointRecovery RecoverCheckpoint(std::string_view basePath) {
    const std::string base(basePath), folder = FolderOf(basePath);
    CheckpointRecovery r;
    const Pending p = FinishPending(base, true);
    r.Finished = p.Finished;
    r.Discarded = p.Discarded;

    const std::string manifest = base + std::string(CheckpointManifestExt);
    if (!plat::FileExists(manifest)) return r;
    std::vector<uint8_t> bytes;
    std::vector<CheckpointEntry>& entries = r.Entries;
    if (!plat::ReadFileBytes(manifest, bytes) || !DecodeManifest(bytes, entries)) {
        entries.clear();
        plat::DeleteFile(manifest);
        r.Stale = true;
        return r;
    }
    // A manifest of files changed since stays until the next commit: the
    // caller decides whether the files may be used.
    r.Mismatched = Mismatches(folder, entries);
    if (!r.Mismatched.empty()) {
        r.Stale = true;
        return r;
    }
    // Cut in place: it needs no room on the disk, so it works on a full one.
    for (const CheckpointEntry& e : entries) {
        if (e.Type != CheckpointEntry::Kind::Appended) continue;
        const std::string path = folder + e.Name;
        const int64_t now = plat::FileLength(path), keep = std::max<int64_t>(e.Length, 0);
        if (now <= keep) continue;
        if (plat::TruncateFile(path, keep))
            ++r.FilesCut;
        else
            r.CutFailed = true;
    }
    return r;
}

bool ReadCommittedCheckpoint(std::string_view basePath, std::vector<CheckpointEntry>& entries) {
    entries.clear();
    const std::string manifest = std::string(basePath) + std::string(CheckpointManifestExt);
    std::vector<uint8_t> bytes;
    if (!plat::FileExists(manifest) || !plat::ReadFileBytes(manifest, bytes) || !DecodeManifest(bytes, entries) ||
        !Matches(FolderOf(basePath), entries)) {
        entries.clear();
        return false;
    }
    return true;
}

}  // namespace bb
