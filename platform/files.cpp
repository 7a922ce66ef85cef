/*
 * Gives the program file access by Windows-style paths on a POSIX file system. HostPath converts
 * backslashes and drive letters, and ResolvePath then finds the existing entry whatever its letter
 * case; the functions that open or change files pass their paths through it first. Replacing a
 * whole file means writing a temporary file beside it and renaming that over the target, so the
 * old content stays until the new is complete. BinaryFile works in place at given offsets instead,
 * and its results must be checked by the caller.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "shared/basic.h"

namespace plat {

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (bb::UChar(a[i]) != bb::UChar(b[i])) return false;
    return true;
}

std::string Join(const std::string& dir, std::string_view name) {
    // An empty folder adds no slash; otherwise a relative name would turn into one at the root.
    if (dir.empty()) return std::string(name);
    if (dir.back() == '/') return dir + std::string(name);
    return dir + "/" + std::string(name);
}

// Folder and final component of a host path ("" folder means the current one).
void SplitFolder(const std::string& path, std::string& folder, std::string& name) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        folder.clear();
        name = path;
    } else {
        // A slash at position 0 is kept as the folder: "/a.txt" gives "/" and "a.txt", because an
        // empty folder would mean the current one.
        folder = path.substr(0, slash == 0 ? 1 : slash);
        name = path.substr(slash + 1);
    }
}

bool Exists(const std::string& p) {
    struct stat st;
    // lstat does not follow links, so a symbolic link counts as existing even when its target is
    // gone.
    return lstat(p.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` ignoring case, or "".
std::string FindIgnoringCase(const std::string& dir, std::string_view name) {
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::string best;
    while (dirent* e = readdir(d)) {
        std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        // Several entries may differ only in case. The smallest in byte order wins ("SAVE.DAT"
        // before "Save.dat"), so the choice does not depend on the order in which readdir returns
        // them.
        if (SameIgnoringCase(n, name) && (best.empty() || n < best)) best = n;
    }
    closedir(d);
    return best;
}

bool WriteAll(int fd, const uint8_t* p, size_t n) {
    while (n > 0) {
        // write may take fewer bytes than offered, so the loop goes on with the rest; a call
        // interrupted by a signal is simply repeated.
        ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// A new temporary file next to `target`; returns its descriptor (or -1).
int MakeTempBeside(const std::string& target, std::string& temp) {
    std::string folder, name;
    SplitFolder(target, folder, name);
    // The file must be in the target's own folder, because rename cannot move a file across file
    // systems. The leading dot keeps it out of ListFiles unless the pattern itself starts with a
    // dot.
    temp = Join(folder, "." + name + ".tmpXXXXXX");
    // mkstemp replaces the six X characters in place, so it needs a writable copy that ends in a
    // null byte.
    std::vector<char> buf(temp.begin(), temp.end());
    buf.push_back('\0');
    int fd = mkstemp(buf.data());
    if (fd < 0) return -1;
    temp.assign(buf.data());
    return fd;
}

// Gives the finished temporary file the target's permissions (or the usual
// ones for a new file), syncs it and renames it over the target.
bool CommitTemp(int fd, const std::string& temp, const std::string& target) {
    // Takes over both the descriptor and the temporary file: the descriptor is closed whatever
    // happens, and on failure the temporary file is removed.
    struct stat st;
    mode_t mode;
    if (stat(target.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives
        // mode 0644; without this step a new file would keep the owner-only mode that mkstemp
        // gives it.
        mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = fchmod(fd, mode) == 0;
    // Syncing comes before the rename, so that after a crash the target's name does not stand for
    // data that never reached the disk. Each call is written before "&& ok" so that it runs even
    // after an earlier failure; otherwise the descriptor could stay open.
    ok = fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
}

bool Glob(std::string_view p, std::string_view s) {
    // Matches without recursion: on a mismatch it returns to the latest star and lets that take
    // one more character. With "*.DAT" and "a.b.dat" the star grows to "a", the match fails at
    // "b", and it grows on to "a.b", after which the rest fits.
    size_t pi = 0, si = 0, starP = std::string_view::npos, starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || bb::UChar(p[pi]) == bb::UChar(s[si]))) {
            ++pi;
            ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starS = si;
        } else if (starP != std::string_view::npos) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

}  // namespace

// ---- paths -----------------------------------------------------------------

std::string HostPath(std::string_view path) {
    std::string in(path);
    bool drive = in.size() >= 2 && in[1] == ':' && ((in[0] >= 'A' && in[0] <= 'Z') || (in[0] >= 'a' && in[0] <= 'z'));
    // The drive letter is dropped and the rest is taken from the root, so both "C:\DATA" and
    // "C:DATA" become "/DATA". The double slash this makes in the first case is reduced in the
    // loop below.
    if (drive) in = "/" + in.substr(2);
    std::string out;
    for (char c : in) {
        if (c == '\\') c = '/';
        if (c == '/' && !out.empty() && out.back() == '/') continue;
        out += c;
    }
    return out;
}

bool IsPlainFileName(std::string_view name) {
    // The two dots are refused anywhere in the name, so "a..b" fails as well; an empty name
    // passes.
    return name.find_first_of("\\/:") == std::string_view::npos && name.find("..") == std::string_view::npos;
}

std::string ResolvePath(std::string_view path) {
    std::string h = HostPath(path);
    // A path that exists as written is used unchanged, so an exact match wins over one that
    // differs in case and no folder has to be searched.
    if (h.empty() || Exists(h)) return h;
    bool absolute = h.front() == '/';
    bool trailing = h.size() > 1 && h.back() == '/';
    std::string cur = absolute ? "/" : "";
    bool lost = false;  // a component matched nothing: the rest stays as given
    size_t pos = absolute ? 1 : 0;
    while (pos < h.size()) {
        size_t end = h.find('/', pos);
        if (end == std::string::npos) end = h.size();
        std::string_view comp(h.data() + pos, end - pos);
        pos = end + 1;
        if (comp.empty()) continue;
        std::string next = Join(cur, comp);
        // Only a component that is not there as written costs a folder search. With "/Data/save"
        // on disk, "/data/SAVE/new.txt" becomes "/Data/save/new.txt": the last name matches
        // nothing and is kept, so a new file lands in the existing folder.
        if (!lost && comp != "." && comp != ".." && !Exists(next)) {
            std::string found = FindIgnoringCase(cur, comp);
            if (found.empty()) {
                lost = true;
            } else {
                next = Join(cur, found);
            }
        }
        cur = next;
    }
    // The loop skips empty components and so loses a final slash; it is put back here.
    if (trailing && !cur.empty() && cur.back() != '/') cur += '/';
    return cur;
}

bool FileExists(std::string_view path) {
    struct stat st;
    std::string p = ResolvePath(path);
    // stat follows links, so a link to a regular file counts, while a folder or a link without a
    // target does not.
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view path) {
    struct stat st;
    std::string p = ResolvePath(path);
    return !p.empty() && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t FileLength(std::string_view path) {
    struct stat st;
    std::string p = ResolvePath(path);
    // -1 tells a missing or unsuitable file from an empty one, whose length is 0.
    if (p.empty() || stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

bool DeleteFile(std::string_view path) {
    std::string p = ResolvePath(path);
    return !p.empty() && ::unlink(p.c_str()) == 0;
}

bool TruncateFile(std::string_view path, int64_t length) {
    std::string p = ResolvePath(path);
    return !p.empty() && length >= 0 && ::truncate(p.c_str(), static_cast<off_t>(length)) == 0;
}

int LockFileExclusive(std::string_view path, bool& inUse) {
    // The caller keeps the returned descriptor for as long as the lock is wanted and then passes
    // it to ReleaseLock. On -1, inUse tells a lock held elsewhere from other failures.
    inUse = false;
    std::string p = ResolvePath(path);
    if (p.empty()) return -1;
    // A flock lock belongs to the open file, which a child process would share. O_CLOEXEC keeps a
    // program started meanwhile from holding the lock after it is released here.
    const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may change it.
        inUse = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SyncFolder(std::string_view folder) {
    std::string p = ResolvePath(folder.empty() ? std::string_view(".") : folder);
    if (p.empty()) return false;
    const int fd = ::open(p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // New and renamed entries are recorded in the folder itself, so syncing the file alone may not
    // make them last through a crash.
    const bool ok = fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void ReleaseLock(int fd) {
    // Closing the descriptor drops the lock. A negative value is ignored, so the result of a
    // failed LockFileExclusive can be passed as it is.
    if (fd >= 0) ::close(fd);
}

bool CopyFile(std::string_view from, std::string_view to) {
    std::vector<uint8_t> bytes;
    // The source is read completely before the target is touched. The target keeps its own
    // permissions, or gets the usual ones when it is new; those of the source are not copied.
    return ReadFileBytes(from, bytes) && ReplaceFile(to, bytes);
}

bool RenameFile(std::string_view from, std::string_view to) {
    // An existing entry that matches the new name in another letter case is the one replaced, and
    // its spelling is kept.
    std::string a = ResolvePath(from), b = ResolvePath(to);
    return !a.empty() && !b.empty() && ::rename(a.c_str(), b.c_str()) == 0;
}

std::string CurrentDirectory() {
    std::vector<char> buf(4096);
    while (!getcwd(buf.data(), buf.size())) {
        // ERANGE means that the buffer was too small, so it is doubled and the call repeated; any
        // other error gives an empty string.
        if (errno != ERANGE) return {};
        buf.resize(buf.size() * 2);
    }
    return buf.data();
}

bool ChangeDirectory(std::string_view path) {
    std::string p = ResolvePath(path);
    return !p.empty() && ::chdir(p.c_str()) == 0;
}

// ---- whole files -----------------------------------------------------------

bool ReadFileBytes(std::string_view path, std::vector<uint8_t>& out) {
    out.clear();
    BinaryFile f;
    if (!f.OpenReadOnly(path)) return false;
    int64_t len = f.Length();
    if (len < 0) return false;
    out.resize(static_cast<size_t>(len));
    // Cut to what was really read, as the file may have become shorter since its length was taken.
    out.resize(f.ReadAt(0, out));
    return true;
}

bool ReadFileText(std::string_view path, std::string& out) {
    std::vector<uint8_t> bytes;
    bool ok = ReadFileBytes(path, bytes);
    out.assign(bytes.begin(), bytes.end());
    return ok;
}

bool ReplaceFile(std::string_view path, std::span<const uint8_t> bytes) {
    std::string target = ResolvePath(path), temp;
    if (target.empty()) return false;
    int fd = MakeTempBeside(target, temp);
    if (fd < 0) return false;
    // The target is untouched up to this point, so a full disk costs only the temporary file.
    if (!WriteAll(fd, bytes.data(), bytes.size())) {
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    return CommitTemp(fd, temp, target);
}

bool ReplaceFile(std::string_view path, std::string_view bytes) {
    return ReplaceFile(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// ---- text files ------------------------------------------------------------

std::vector<std::string> SplitLines(std::string_view text) {
    // Accepts \n, \r\n and a lone \r, even mixed in one text. "a\r\n\nb" gives "a", "" and "b",
    // while a line end at the very end adds no empty line: "a\n" gives only "a".
    std::vector<std::string> lines;
    size_t start = 0, i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool ReadTextLines(std::string_view path, std::vector<std::string>& lines) {
    std::string text;
    bool ok = ReadFileText(path, text);
    lines = SplitLines(text);
    return ok;
}

bool TextReader::Open(std::string_view path) {
    Close();
    std::string p = ResolvePath(path);
    if (p.empty() || !FileExists(p)) return false;
    f_ = std::fopen(p.c_str(), "rb");
    return f_ != nullptr;
}

bool TextReader::ReadLine(std::string& line) {
    line.clear();
    if (!f_) return false;
    int c = std::getc(f_);
    // False means that nothing was left to read. An empty line returns true with an empty string,
    // and a last line without a line end is still delivered.
    if (c == EOF) return false;
    while (c != EOF) {
        if (c == '\n') break;
        if (c == '\r') {
            int d = std::getc(f_);
            // After a lone \r this character already belongs to the next line, so it is pushed
            // back.
            if (d != '\n' && d != EOF) std::ungetc(d, f_);
            break;
        }
        line += static_cast<char>(c);
        c = std::getc(f_);
    }
    return true;
}

bool TextReader::AtEnd() {
    if (!f_) return true;
    // The stream reports its end only after a read has failed, so one character is read ahead and
    // pushed back.
    int c = std::getc(f_);
    if (c == EOF) return true;
    std::ungetc(c, f_);
    return false;
}

void TextReader::Close() {
    if (f_) std::fclose(f_);
    f_ = nullptr;
}

TextWriter::~TextWriter() {
    if (!f_) return;
    std::fclose(f_);
    if (mode_ == Mode::Replace) ::unlink(temp_.c_str());  // never committed: the old file stays
}

bool TextWriter::Open(std::string_view path, Mode mode) {
    // A file still open is finished first; in Replace mode that puts its content in place of the
    // earlier target.
    if (f_) Close();
    mode_ = mode;
    failed_ = false;
    target_ = ResolvePath(path);
    if (target_.empty()) return false;
    if (mode == Mode::Replace) {
        int fd = MakeTempBeside(target_, temp_);
        if (fd < 0) return false;
        f_ = fdopen(fd, "wb");
        if (!f_) {
            ::close(fd);
            ::unlink(temp_.c_str());
        }
    } else {
        f_ = std::fopen(target_.c_str(), mode == Mode::Append ? "ab" : "wb");
    }
    return f_ != nullptr;
}

void TextWriter::Write(std::string_view text) {
    if (!f_) return;
    // A failure is only remembered here, so callers can write many lines and check the result of
    // Close alone.
    if (std::fwrite(text.data(), 1, text.size(), f_) != text.size()) failed_ = true;
}

void TextWriter::WriteLine(std::string_view text) {
    Write(text);
    Write("\r\n");
}

bool TextWriter::Close() {
    if (!f_) return false;
    // Flushing now brings out errors in data still buffered, before the file is allowed to replace
    // the target.
    bool ok = std::fflush(f_) == 0 && !std::ferror(f_) && !failed_;
    if (mode_ != Mode::Replace) {
        ok = std::fclose(f_) == 0 && ok;
        f_ = nullptr;
        return ok;
    }
    // CommitTemp needs a descriptor to sync, but fclose closes the stream's own one. The duplicate
    // refers to the same open file and outlives the stream.
    int fd = dup(fileno(f_));
    std::fclose(f_);
    f_ = nullptr;
    if (!ok || fd < 0) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp_.c_str());
        return false;
    }
    return CommitTemp(fd, temp_, target_);
}

bool WriteTextLines(std::string_view path, const std::vector<std::string>& lines) {
    TextWriter w(path, TextWriter::Mode::Replace);
    // No check is needed after opening: without a stream WriteLine does nothing and Close returns
    // false.
    for (const auto& l : lines) w.WriteLine(l);
    return w.Close();
}

bool AppendTextLines(std::string_view path, const std::vector<std::string>& lines) {
    TextWriter w(path, TextWriter::Mode::Append);
    for (const auto& l : lines) w.WriteLine(l);
    return w.Close();
}

// ---- record files ----------------------------------------------------------

bool BinaryFile::Open(std::string_view path, bool create) {
    Close();
    std::string p = ResolvePath(path);
    if (p.empty() || DirectoryExists(p)) return false;
    fd_ = ::open(p.c_str(), O_RDWR | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    return fd_ >= 0;
}

bool BinaryFile::OpenReadOnly(std::string_view path) {
    Close();
    std::string p = ResolvePath(path);
    if (p.empty() || !FileExists(p)) return false;
    fd_ = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

int64_t BinaryFile::Length() const {
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

size_t BinaryFile::ReadAt(int64_t offset, std::span<uint8_t> out) const {
    // Short reads are continued, so a result below the size of out means the end of the file or an
    // error; the caller has to compare the two.
    size_t done = 0;
    while (fd_ >= 0 && done < out.size()) {
        ssize_t r =
            ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        done += static_cast<size_t>(r);
    }
    return done;
}

bool BinaryFile::WriteAt(int64_t offset, std::span<const uint8_t> data) {
    // The write is not undone on failure: false may come back after part of the data is already in
    // the file.
    size_t done = 0;
    while (done < data.size()) {
        if (fd_ < 0) return false;
        ssize_t w = ::pwrite(fd_, data.data() + done, data.size() - done,
                             static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

bool BinaryFile::Sync() { return fd_ >= 0 && fsync(fd_) == 0; }

// Fails at once instead of waiting when the file is locked through another open. The lock is held
// until Close.
bool BinaryFile::TryLockExclusive() { return fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0; }

void BinaryFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// ---- wildcards and listings ----------------------------------------------------

bool WildcardMatch(std::string_view pattern, std::string_view name) {
    while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
    if (pattern.empty() || name.empty()) return false;
    // A name without a dot is treated as having an empty extension: "README." and "README.*" both
    // match "README", while "*." does not match "A.TXT".
    bool hasDot = name.find('.') != std::string_view::npos;
    if (pattern.back() == '.') return !hasDot && Glob(pattern.substr(0, pattern.size() - 1), name);
    if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" && !hasDot &&
        Glob(pattern.substr(0, pattern.size() - 2), name))
        return true;
    return Glob(pattern, name);
}

std::vector<std::string> ListFiles(std::string_view pattern) {
    std::string h = HostPath(pattern), folder, pat;
    SplitFolder(h, folder, pat);
    // Only the folder part is looked up on disk; the last component stays a pattern for
    // WildcardMatch.
    std::string dir = folder.empty() ? std::string(".") : ResolvePath(folder);
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    bool dotNames = !pat.empty() && pat.front() == '.';  // hidden files only when asked for
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == ".." || (n.front() == '.' && !dotNames)) continue;
        if (!WildcardMatch(pat, n)) continue;
        struct stat st;
        // The names are returned without their folder. An entry that has vanished since it was
        // read fails stat and is left out.
        if (stat(Join(dir, n).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(n);
    }
    closedir(d);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = bb::UCase(a), ub = bb::UCase(b);
        // Names equal but for their case fall back to byte order, so the list comes out the same
        // whatever order readdir used.
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

std::vector<std::string> ListFolders(std::string_view folder) {
    const std::string dir = folder.empty() ? std::string(".") : ResolvePath(folder);
    std::vector<std::string> names;
    DIR* d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        // This drops "." and ".." together with hidden folders.
        if (n.front() == '.') continue;
        struct stat st;
        if (stat(Join(dir, n).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) names.push_back(n);
    }
    closedir(d);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string ua = bb::UCase(a), ub = bb::UCase(b);
        return ua != ub ? ua < ub : a < b;
    });
    return names;
}

}  // namespace plat
