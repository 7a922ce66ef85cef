// Files as the game sees them: DOS-style paths ("\" separators, an optional
// drive letter) on a case-sensitive file system, CR LF text files, record
// files read through explicit little-endian codecs, atomic whole-file
// replacement, DOS wildcards and advisory locks. File bytes stay CP437.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/byte_codec.h"

namespace plat {

// ---- paths -----------------------------------------------------------------

// The game's path in host form: "\" becomes "/", repeated separators collapse,
// and a leading drive letter ("C:") is dropped, making the path absolute.
std::string HostPath(std::string_view path);
// HostPath, then every component that does not exist under its exact name is
// matched case-insensitively in its folder (the exact name wins; among several
// case-insensitive matches the first in byte order). Components that match
// nothing are kept as given, so a new file gets the name as given inside the
// existing folders.
std::string ResolvePath(std::string_view path);
// A plain file name: no separator, drive colon or ".." in it, so it can only
// name a file in the folder it is joined to. An empty name counts as plain.
bool IsPlainFileName(std::string_view name);

// Neither of these ever creates anything.
bool FileExists(std::string_view path);  // a regular file (or a link to one)
bool DirectoryExists(std::string_view path);
int64_t FileLength(std::string_view path);  // -1 when there is no such file

bool DeleteFile(std::string_view path);
// Syncs a folder's entries (files made, renamed or deleted in it) to the disk.
bool SyncFolder(std::string_view folder);
// Cuts a file in place to `length` bytes (never longer): no room on the disk is needed.
bool TruncateFile(std::string_view path, int64_t length);
// Opens the file (creating it empty) and takes an exclusive advisory lock
// (flock) on it, held until ReleaseLock or the end of the process; the file
// descriptor, or -1, with inUse set when another holds the lock.
int LockFileExclusive(std::string_view path, bool& inUse);
void ReleaseLock(int fd);
bool CopyFile(std::string_view from, std::string_view to);  // replaces `to` atomically
bool RenameFile(std::string_view from, std::string_view to);
std::string CurrentDirectory();
bool ChangeDirectory(std::string_view path);

// ---- whole files -----------------------------------------------------------

bool ReadFileBytes(std::string_view path, std::vector<uint8_t>& out);
bool ReadFileText(std::string_view path, std::string& out);
// Writes a temporary file in the same folder, flushes and syncs it, then
// renames it over `path`: a crash leaves the old or the new file, never a mix.
bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes);
bool ReplaceFile(std::string_view path, std::string_view bytes);

// ---- text files ------------------------------------------------------------

// Splits text into lines ending in CR LF, LF or CR; a last line without an
// ending counts, an ending at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
bool ReadTextLines(std::string_view path, std::vector<std::string>& lines);

// Reads a text file line by line (CR LF, LF and CR endings).
class TextReader {
public:
    TextReader() = default;
    explicit TextReader(std::string_view path) { Open(path); }
    ~TextReader() { Close(); }
    TextReader(const TextReader&) = delete;
    TextReader& operator=(const TextReader&) = delete;

    bool Open(std::string_view path);
    bool IsOpen() const { return f_ != nullptr; }
    // The next line without its ending; false at the end of the file.
    bool ReadLine(std::string& line);
    bool AtEnd();  // no further line
    void Close();

private:
    std::FILE* f_ = nullptr;
};

// Writes text with CR LF line endings. Truncate and Append write in place;
// Replace writes to a temporary file that Close() renames over the target (a
// writer destroyed without Close(), e.g. by an exception, leaves the old file).
class TextWriter {
public:
    enum class Mode { Truncate, Append, Replace };
    TextWriter() = default;
    TextWriter(std::string_view path, Mode mode) { Open(path, mode); }
    ~TextWriter();
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    bool Open(std::string_view path, Mode mode);
    bool IsOpen() const { return f_ != nullptr; }
    void Write(std::string_view text);
    void WriteLine(std::string_view text);  // text + CR LF
    // Flushes and closes (for Replace: syncs and renames); false on any failure.
    bool Close();

private:
    std::FILE* f_ = nullptr;
    Mode mode_ = Mode::Truncate;
    std::string target_, temp_;
    bool failed_ = false;
};

bool WriteTextLines(std::string_view path, const std::vector<std::string>& lines);  // atomic
bool AppendTextLines(std::string_view path, const std::vector<std::string>& lines);

// ---- record files ----------------------------------------------------------

// A file read and written at byte offsets (records of fixed length).
class BinaryFile {
public:
    BinaryFile() = default;
    ~BinaryFile() { Close(); }
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    // Opens for reading and writing; `create` makes a missing file (empty).
    bool Open(std::string_view path, bool create);
    bool OpenReadOnly(std::string_view path);
    bool IsOpen() const { return fd_ >= 0; }
    int64_t Length() const;
    // Reads up to n bytes at offset; returns the count read (short at the end).
    size_t ReadAt(int64_t offset, std::span<uint8_t> out) const;
    bool WriteAt(int64_t offset, std::span<const uint8_t> data);
    bool Sync();
    // "Exclusive use": an advisory lock (flock) that other cooperating
    // openers see. Fails at once when another holds it.
    bool TryLockExclusive();
    void Close();
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// ---- little-endian codecs at unaligned offsets -------------------------------
// The one codec of the record files (shared/byte_codec.h); a field outside its
// buffer raises bb::RunTimeError(9).

using bb::GetF32;
using bb::GetF64;
using bb::GetI16;
using bb::GetI32;
using bb::GetText;
using bb::PutF32;
using bb::PutF64;
using bb::PutI16;
using bb::PutI32;
using bb::PutText;

// ---- wildcards and listings ----------------------------------------------------

// DOS wildcard match, ASCII case-insensitive: "*" any run, "?" one character;
// a pattern ending in "." (trailing blanks ignored, as in "*. ") matches only
// names without an extension; one ending in ".*" also matches names without one.
bool WildcardMatch(std::string_view pattern, std::string_view name);
// Names (not paths) of the regular files matching a pattern that may include
// a folder ("DATA\*.DAT"), sorted case-insensitively.
std::vector<std::string> ListFiles(std::string_view pattern);
// Names of the sub-folders of a folder (hidden ones left out), sorted as
// ListFiles sorts.
std::vector<std::string> ListFolders(std::string_view folder);

}  // namespace plat
