#include "records/checkpoint.h"

#include <algorithm>
#include <filesystem>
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

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint32_t GetU32(const std::vector<uint8_t>& in, size_t at) {
    return static_cast<uint32_t>(in[at]) | (static_cast<uint32_t>(in[at + 1]) << 8) |
           (static_cast<uint32_t>(in[at + 2]) << 16) | (static_cast<uint32_t>(in[at + 3]) << 24);
}

// Whole and of its kind: the magic, at least `head` bytes, and the hash of
// all bytes before the last 8 in those 8; `body` is where they start.
bool Framed(const std::vector<uint8_t>& in, std::string_view magic, size_t head, size_t& body) {
    if (in.size() < head + 8) return false;
    body = in.size() - 8;
    return GetU64(in, body) == CheckpointHash(in.data(), body) && std::equal(magic.begin(), magic.end(), in.begin());
}

std::vector<uint8_t> EncodeManifest(const std::vector<CheckpointEntry>& entries) {
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutU32(out, static_cast<uint32_t>(entries.size()));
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
    size_t body = 0;
    if (!Framed(in, kMagic, head, body)) return false;
    const uint32_t count = GetU32(in, kMagic.size());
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

// The undo record of a commit's appends: magic, the hash of the journal of
// the commit it belongs to (u64), entry count (u32), the entries (path length
// u16, the absolute path, length before i64 (-1: no file), bytes added i64,
// hash of the bytes added u64), then a u64 hash of all the bytes before it.
constexpr std::string_view kUndoMagic = "BBCKUN01";

struct UndoEntry {
    std::string Path;
    int64_t Before = -1, Added = 0;
    uint64_t Hash = 0;
};

std::vector<uint8_t> EncodeUndo(uint64_t commit, const std::vector<UndoEntry>& entries) {
    std::vector<uint8_t> out(kUndoMagic.begin(), kUndoMagic.end());
    PutU64(out, commit);
    PutU32(out, static_cast<uint32_t>(entries.size()));
    for (const UndoEntry& e : entries) {
        const auto n = static_cast<uint16_t>(std::min<size_t>(e.Path.size(), 0xffff));
        out.push_back(static_cast<uint8_t>(n & 0xff));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.insert(out.end(), e.Path.begin(), e.Path.begin() + n);
        PutU64(out, static_cast<uint64_t>(e.Before));
        PutU64(out, static_cast<uint64_t>(e.Added));
        PutU64(out, e.Hash);
    }
    PutU64(out, CheckpointHash(out.data(), out.size()));
    return out;
}

bool DecodeUndo(const std::vector<uint8_t>& in, uint64_t& commit, std::vector<UndoEntry>& entries) {
    entries.clear();
    const size_t head = kUndoMagic.size() + 8 + 4;
    size_t body = 0;
    if (!Framed(in, kUndoMagic, head, body)) return false;
    commit = GetU64(in, kUndoMagic.size());
    const uint32_t count = GetU32(in, kUndoMagic.size() + 8);
    size_t at = head;
    for (uint32_t k = 0; k < count; ++k) {
        if (body - at < 2) return false;
        const size_t n = static_cast<size_t>(in[at]) | (static_cast<size_t>(in[at + 1]) << 8);
        at += 2;
        if (body - at < n + 24) return false;
        UndoEntry e;
        e.Path.assign(in.begin() + static_cast<std::ptrdiff_t>(at), in.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        e.Before = static_cast<int64_t>(GetU64(in, at));
        e.Added = static_cast<int64_t>(GetU64(in, at + 8));
        e.Hash = GetU64(in, at + 16);
        at += 24;
        if (e.Path.empty() || e.Path.front() != '/' || e.Before < -1 || e.Added < 0) return false;
        entries.push_back(std::move(e));
    }
    return at == body;
}

// One form of a path for comparing: resolved as the files layer opens it,
// absolute, without "." and ".." components.
std::string AbsolutePath(std::string_view path) {
    std::string p = plat::ResolvePath(path);
    if (p.empty()) return p;
    if (p.front() != '/') p = plat::CurrentDirectory() + "/" + p;
    return std::filesystem::path(p).lexically_normal().string();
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

std::string UndoPath(const std::string& base) { return base + std::string(CheckpointUndoExt); }

// Appended and synced; a write that fails leaves the file as it was.
bool AppendSynced(const std::string& path, std::span<const uint8_t> bytes) {
    const bool existed = plat::FileExists(path);
    plat::BinaryFile f;
    if (!f.Open(path, true)) return false;
    const int64_t at = f.Length();
    const bool ok = at >= 0 && f.WriteAt(at, bytes) && f.Sync();
    f.Close();
    if (!ok) {
        if (existed)
            plat::TruncateFile(path, std::max<int64_t>(at, 0));
        else
            plat::DeleteFile(path);
    } else if (!existed) {
        plat::SyncFolder(FolderOf(path));
    }
    return ok;
}

// The file's last bytes from `at` on hash to `hash`.
bool TailHashes(const std::string& path, int64_t at, int64_t count, uint64_t hash) {
    plat::BinaryFile f;
    if (!f.OpenReadOnly(path)) return false;
    std::vector<uint8_t> tail(static_cast<size_t>(count));
    return f.ReadAt(at, tail) == tail.size() && CheckpointHash(tail.data(), tail.size()) == hash;
}

// Takes back what an undecided commit appended to a file, while the file
// holds no more than that: gone, cut short below its old length or written
// to since, it is left as it is. True when the file was cut (or, made by the
// commit, deleted).
bool CutAppend(const UndoEntry& e) {
    const int64_t now = plat::FileLength(e.Path), before = std::max<int64_t>(e.Before, 0);
    if (now < 0 || (e.Before >= 0 && now <= e.Before) || now > before + e.Added) return false;
    if (now == before + e.Added && e.Added > 0 && !TailHashes(e.Path, before, e.Added, e.Hash)) return false;
    return e.Before < 0 ? plat::DeleteFile(e.Path) : plat::TruncateFile(e.Path, before);
}

// The commit whose journal hashes to `commit` is decided: its journal is
// there whole, or it has become the manifest.
bool CommitDecided(const std::string& base, uint64_t commit) {
    for (std::string_view ext : {CheckpointJournalExt, CheckpointManifestExt}) {
        std::vector<uint8_t> bytes;
        const std::string path = base + std::string(ext);
        if (plat::FileExists(path) && plat::ReadFileBytes(path, bytes) &&
            CheckpointHash(bytes.data(), bytes.size()) == commit)
            return true;
    }
    return false;
}

// The appends of a commit that a crash stopped before it was decided are
// taken back, in the files the caller allows; the undo record goes.
int32_t UndoUndecidedAppends(const std::string& base, const std::vector<std::string>& appendable) {
    const std::string undo = UndoPath(base);
    if (!plat::FileExists(undo)) return 0;
    std::vector<uint8_t> bytes;
    std::vector<UndoEntry> entries;
    uint64_t commit = 0;
    int32_t cut = 0;
    if (plat::ReadFileBytes(undo, bytes) && DecodeUndo(bytes, commit, entries) && !CommitDecided(base, commit)) {
        std::vector<std::string> allowed;
        for (const std::string& a : appendable) allowed.push_back(AbsolutePath(a));
        for (const UndoEntry& e : entries)
            if (std::find(allowed.begin(), allowed.end(), e.Path) != allowed.end() && CutAppend(e)) ++cut;
    }
    plat::DeleteFile(undo);
    return cut;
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

void Checkpoint::AppendToFile(std::string_view path, std::vector<uint8_t> bytes) {
    const std::string absolute = AbsolutePath(path);
    for (Append& a : appends_)
        if (a.Path == absolute) {
            a.Bytes.insert(a.Bytes.end(), bytes.begin(), bytes.end());
            return;
        }
    appends_.push_back({absolute, std::string(path), std::move(bytes)});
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
    const int32_t appends = appends_.empty() ? 0 : 1 + static_cast<int32_t>(appends_.size());
    return static_cast<int32_t>(files_.size()) + appends + 1 + applied + 1;
}

bool Checkpoint::Commit(int32_t stopAfterStep) {
    // New versions a crash left behind were discarded when the run started;
    // those of this commit are written afresh.
    FinishPending(base_, false);
    // An undo record left now belongs to a commit decided or undone already.
    const std::string undo = UndoPath(base_);
    if (plat::FileExists(undo)) plat::DeleteFile(undo);
    decided_ = false;
    failedAppends_.clear();
    int32_t step = 0;
    auto stopHere = [&] { return ++step == stopAfterStep; };
    std::vector<UndoEntry> undoEntries;
    auto discard = [&] {
        for (const NewFile& f : files_)
            if (plat::FileExists(Staged(folder_ + f.Name))) plat::DeleteFile(Staged(folder_ + f.Name));
        for (const UndoEntry& e : undoEntries) CutAppend(e);
        if (plat::FileExists(undo)) plat::DeleteFile(undo);
    };

    for (const NewFile& f : files_) {
        if (!WriteSynced(Staged(folder_ + f.Name), f.Bytes)) {
            discard();
            return false;
        }
        if (stopHere()) return false;
    }

    // The appends reach the disk before the journal; the undo record before
    // them, naming the commit by its journal's bytes, so that a recovery
    // tells whether the commit was decided.
    const std::vector<uint8_t> journalBytes = EncodeManifest(entries_);
    if (!appends_.empty()) {
        for (const Append& a : appends_)
            undoEntries.push_back({a.Path, plat::FileLength(a.Path), static_cast<int64_t>(a.Bytes.size()),
                                   CheckpointHash(a.Bytes.data(), a.Bytes.size())});
        if (!WriteSynced(undo, EncodeUndo(CheckpointHash(journalBytes.data(), journalBytes.size()), undoEntries))) {
            undoEntries.clear();
            discard();
            return false;
        }
        if (stopHere()) return false;
        for (const Append& a : appends_) {
            if (!AppendSynced(a.Path, a.Bytes)) failedAppends_.push_back(a.Given);
            if (stopHere()) return false;
        }
    }

    // The journal's name reaches the disk with it: after a power loss the
    // commit is decided only when the journal is found.
    const std::string journal = base_ + std::string(CheckpointJournalExt);
    if (!WriteSynced(journal, journalBytes) || !plat::SyncFolder(folder_)) {
        discard();
        if (plat::FileExists(journal)) plat::DeleteFile(journal);
        return false;
    }
    decided_ = true;
    if (stopHere()) return false;
    // The appends are part of the state now.
    if (!appends_.empty()) plat::DeleteFile(undo);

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

CheckpointRecovery RecoverCheckpoint(std::string_view basePath, const std::vector<std::string>& appendable) {
    const std::string base(basePath), folder = FolderOf(basePath);
    CheckpointRecovery r;
    const Pending p = FinishPending(base, true);
    r.Finished = p.Finished;
    r.Discarded = p.Discarded;
    r.AppendsCut = UndoUndecidedAppends(base, appendable);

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
