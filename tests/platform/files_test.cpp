/*
 * Checks the file layer that lets DOS-style names, with backslashes, drive letters and any mix of
 * case, reach files on a case-sensitive host. It goes from translating paths to text files, binary
 * fields, wildcards and locks. Tests that touch the disk create a TempDir first, which becomes the
 * current folder, so bare names land in it. Many results are read back through t.Read or
 * std::filesystem instead of the layer itself, so a wrong lookup cannot hide its own mistake.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

using testsupport::TempDir;

// Changes ASCII letters only; other bytes of a path pass through.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

TEST(HostPath, SeparatorsAndDriveLetters) {
    // The drive letter goes and what follows counts from the root, so "c:x.dat" becomes "/x.dat"
    // and not a name in the current folder. Repeated separators shrink to one.
    const std::pair<const char*, const char*> table[] = {
        {"C:\\BASEBALL\\TEAMS.DAT", "/BASEBALL/TEAMS.DAT"},
        {"c:x.dat", "/x.dat"},
        {"C:", "/"},
        {"DATA\\\\TEAMS\\", "DATA/TEAMS/"},
        {"a/b\\c", "a/b/c"},
        {"", ""},
        {"1:x", "1:x"},  // not a drive letter
    };
    for (const auto& [in, out] : table) EXPECT_EQ(plat::HostPath(in), out) << in;
}

TEST(ResolvePath, CaseInsensitiveComponentsKeepNewNamesAsGiven) {
    TempDir t;
    t.Write("Data/Teams/Nyy1927.DAT", "x");
    // Two names that differ only in case need a case-sensitive file system; elsewhere the second
    // write would replace the first.
    t.Write("dup/abc", "1");
    t.Write("dup/ABC", "2");
    // For "dup\\Abc" no name fits exactly, and ABC comes first because B (0x42) sorts before b
    // (0x62). From the first component that is not found, here NOPE, the names stay as given.
    const std::pair<const char*, const char*> table[] = {
        {"DATA\\TEAMS\\NYY1927.DAT", "Data/Teams/Nyy1927.DAT"},
        {"data/teams/nyy1927.dat", "Data/Teams/Nyy1927.DAT"},
        {"Data\\Teams\\New.Dat", "Data/Teams/New.Dat"},  // a new file: folders resolved, name as given
        {"DATA\\NOPE\\X.DAT", "Data/NOPE/X.DAT"},
        {"dup\\abc", "dup/abc"},  // the exact name wins
        {"dup\\Abc", "dup/ABC"},  // else the first in byte order
        {"DATA\\\\TEAMS\\", "Data/Teams/"},
        {".\\DATA\\..\\DATA\\teams", "./Data/../Data/Teams"},
    };
    for (const auto& [in, out] : table) EXPECT_EQ(plat::ResolvePath(in), out) << in;

    // An absolute DOS path of the folder, upper-cased, drive letter and all.
    std::string dos = "C:" + Upper(t.path()) + "\\DATA\\TEAMS\\NYY1927.DAT";
    for (char& c : dos)
        if (c == '/') c = '\\';
    // The folders above the scratch folder were upper-cased too, so the lookup has to match every
    // level from the root down.
    EXPECT_EQ(plat::ResolvePath(dos), t.path() + "/Data/Teams/Nyy1927.DAT");
}

TEST(Files, ExistenceAndLengthNeverCreate) {
    TempDir t;
    t.Write("Data/Teams/Nyy1927.DAT", "12345");
    EXPECT_TRUE(plat::FileExists("DATA\\TEAMS\\NYY1927.DAT"));
    EXPECT_EQ(plat::FileLength("data\\teams\\nyy1927.dat"), 5);
    EXPECT_FALSE(plat::FileExists("DATA"));  // a folder is not a file
    EXPECT_TRUE(plat::DirectoryExists("data\\TEAMS"));
    EXPECT_FALSE(plat::FileExists("NEW.TXT"));
    // -1 tells a missing file from an empty one, whose length is 0.
    EXPECT_EQ(plat::FileLength("NEW.TXT"), -1);
    EXPECT_FALSE(std::filesystem::exists(t.path() + "/NEW.TXT"));
}

TEST(Files, CopyRenameDelete) {
    TempDir t;
    t.Write("One.txt", "abc");
    // The old name is found in any case, while the new one is created exactly as written.
    ASSERT_TRUE(plat::CopyFile("ONE.TXT", "Two.txt"));
    EXPECT_EQ(t.Read("Two.txt"), "abc");
    ASSERT_TRUE(plat::RenameFile("two.TXT", "Three.txt"));
    EXPECT_FALSE(std::filesystem::exists(t.path() + "/Two.txt"));
    EXPECT_EQ(t.Read("Three.txt"), "abc");
    EXPECT_TRUE(plat::DeleteFile("THREE.TXT"));
    EXPECT_FALSE(plat::DeleteFile("THREE.TXT"));
    EXPECT_FALSE(plat::CopyFile("MISSING.TXT", "X.TXT"));
    // A copy that fails must not leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(t.path() + "/X.TXT"));
    EXPECT_EQ(plat::CurrentDirectory(), t.path());
}

TEST(TextFiles, LinesEndInCrLfLfOrCr) {
    // In "a\r\r\nb" the first CR ends "a" and the CR LF after it ends an empty line. A line end at
    // the very end of the text opens no further line.
    const std::pair<std::string, std::vector<std::string>> table[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"", {}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"last line", {"last line"}},
        {"\xC9\xCD\xBB\r\n", {"\xC9\xCD\xBB"}},  // CP437 bytes untouched
    };
    for (const auto& [text, lines] : table) EXPECT_EQ(plat::SplitLines(text), lines) << text;

    TempDir t;
    t.Write("MIX.TXT", "one\r\ntwo\nthree\rfour");
    plat::TextReader r("mix.txt");
    ASSERT_TRUE(r.IsOpen());
    std::vector<std::string> got;
    std::string line;
    while (!r.AtEnd() && r.ReadLine(line)) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"one", "two", "three", "four"}));
    // Past the end ReadLine keeps returning false.
    EXPECT_FALSE(r.ReadLine(line));
    EXPECT_FALSE(plat::TextReader("NONE.TXT").IsOpen());
}

TEST(TextFiles, WrittenWithCrLfAndAppended) {
    TempDir t;
    ASSERT_TRUE(plat::WriteTextLines("OUT.TXT", {"a", "b"}));
    // The lower-case name must reach the same file; a second one would leave "c" out of the text
    // read below.
    ASSERT_TRUE(plat::AppendTextLines("out.txt", {"c"}));
    EXPECT_EQ(t.Read("OUT.TXT"), "a\r\nb\r\nc\r\n");
    ASSERT_TRUE(plat::AppendTextLines("NEW.TXT", {"x"}));  // append creates a missing file
    EXPECT_EQ(t.Read("NEW.TXT"), "x\r\n");
}

TEST(TextFiles, ReplaceLeavesTheOldOrTheNewFile) {
    TempDir t;
    t.Write("STATS.TXT", "old\r\n");
    // A mode set by hand, so that the check below can tell kept permissions from the defaults of a
    // new file.
    chmod((t.path() + "/STATS.TXT").c_str(), 0640);
    {
        plat::TextWriter w("stats.txt", plat::TextWriter::Mode::Replace);
        ASSERT_TRUE(w.IsOpen());
        w.WriteLine("half written");
        EXPECT_EQ(t.Read("STATS.TXT"), "old\r\n");  // nothing shows before the end
    }                                               // abandoned without Close, as by an exception
    EXPECT_EQ(t.Read("STATS.TXT"), "old\r\n");
    {
        plat::TextWriter w("STATS.TXT", plat::TextWriter::Mode::Replace);
        w.WriteLine("new");
        // Close is what puts the new text in place, so its result tells whether the file was
        // replaced.
        ASSERT_TRUE(w.Close());
    }
    EXPECT_EQ(t.Read("STATS.TXT"), "new\r\n");
    struct stat st;
    ASSERT_EQ(stat((t.path() + "/STATS.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
    ASSERT_TRUE(plat::ReplaceFile("STATS.TXT", std::string("bytes")));
    EXPECT_EQ(t.Read("STATS.TXT"), "bytes");
    // A missing folder makes the call fail; it is not created.
    EXPECT_FALSE(plat::ReplaceFile("NOFOLDER\\X.TXT", std::string("x")));
    // No temporary file is left behind.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(t.path())) {
        (void)e;
        ++entries;
    }
    // Only STATS.TXT may remain. A leftover from the abandoned writer or from the failed replace
    // would raise the count.
    EXPECT_EQ(entries, 1);
}

TEST(Codecs, LittleEndianAtOddOffsetsRoundTrip) {
    // The filler shows stray writes: the fields run without gaps from byte 1 to 23, so byte 0 must
    // still be 0xAA.
    std::vector<uint8_t> buf(24, 0xAA);
    plat::PutI16(buf, 1, -2);
    plat::PutI32(buf, 3, 0x12345678);
    plat::PutF32(buf, 7, 1.0f);
    plat::PutF64(buf, 11, -2.5);
    plat::PutText(buf, 19, 5, "AB");
    // Low byte first: -2 is FFFE and is stored as FE FF, 1.0f is 3F800000 and ends in 80 3F, and
    // -2.5 ends in 04 C0. Short text is filled up with blanks.
    const std::vector<uint8_t> want = {0xAA, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0x80, 0x3F, 0x00,
                                       0x00, 0x00, 0x00, 0x00, 0x00, 0x04, 0xC0, 'A',  'B',  ' ',  ' ',  ' '};
    EXPECT_EQ(buf, want);
    EXPECT_EQ(plat::GetI16(buf, 1), -2);
    EXPECT_EQ(plat::GetI32(buf, 3), 0x12345678);
    EXPECT_EQ(plat::GetF32(buf, 7), 1.0f);
    EXPECT_EQ(plat::GetF64(buf, 11), -2.5);
    EXPECT_EQ(plat::GetText(buf, 19, 5), "AB   ");
    plat::PutI32(buf, 3, -1);
    EXPECT_EQ(plat::GetI32(buf, 3), -1);
    // 0.296 has no exact binary form, so this shows that the bits come back unchanged.
    plat::PutF32(buf, 7, 0.296f);
    EXPECT_EQ(plat::GetF32(buf, 7), 0.296f);
    // Only three bytes are written; the two blanks read after "ABC" are left from the earlier
    // "AB".
    plat::PutText(buf, 19, 3, "ABCDEFG");  // cut to the field
    EXPECT_EQ(plat::GetText(buf, 19, 5), "ABC  ");

    // Each of these ends one byte past the 24 in the buffer: 21 + 4, 23 + 2 and 20 + 5 are all 25.
    EXPECT_THROW(plat::GetI32(buf, 21), bb::RunTimeError);
    EXPECT_THROW(plat::PutI16(buf, 23, 1), bb::RunTimeError);
    EXPECT_THROW(plat::GetText(buf, 20, 5), bb::RunTimeError);
}

TEST(Wildcards, DosPatternsIgnoringCase) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // A pattern ending in a dot, with or without a blank after it, takes only names without an
    // extension, while "*.*" takes those as well. In "NY*27.D?T" the star stands for "y19" and the
    // question mark for "a".
    const Case table[] = {
        {"*.DAT", "nyy1927.dat", true},
        {"*.DAT", "NYY1927.DATX", false},
        {"*.DAT", "DAT", false},
        {"*", "README", true},
        {"*", "a.b", true},
        {"*.*", "README", true},
        {"*.*", "a.b", true},
        {"*. ", "README", true},
        {"*. ", "TEAM.DAT", false},
        {"*.", "README", true},
        {"?.TXT", "A.TXT", true},
        {"?.TXT", "AB.TXT", false},
        {"NY*27.D?T", "nyy1927.dat", true},
        {"*19*", "nyy1927.dat", true},
        {"*.SCH", "season.sch", true},
        {"", "A", false},
    };
    for (const auto& c : table)
        EXPECT_EQ(plat::WildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(Wildcards, ListingHoldsMatchingFilesOnly) {
    TempDir t;
    for (const char* f : {"b.dat", "A.DAT", "README", "c.txt", ".hidden.dat", "sub/x.DAT"}) t.Write(f, "");
    std::filesystem::create_directory(t.path() + "/DIR.DAT");
    // DIR.DAT is left out as a folder and .hidden.dat for its leading dot.
    EXPECT_EQ(plat::ListFiles("*.DAT"), (std::vector<std::string>{"A.DAT", "b.dat"}));
    EXPECT_EQ(plat::ListFiles("*. "), (std::vector<std::string>{"README"}));
    // Sorted without regard to case; in byte order README would come before b.dat.
    EXPECT_EQ(plat::ListFiles("*"), (std::vector<std::string>{"A.DAT", "b.dat", "c.txt", "README"}));
    // The names come back without the folder part of the pattern.
    EXPECT_EQ(plat::ListFiles("SUB\\*.dat"), (std::vector<std::string>{"x.DAT"}));
    EXPECT_TRUE(plat::ListFiles("NOWHERE\\*").empty());
}

TEST(BinaryFiles, OffsetsAndExclusiveUse) {
    TempDir t;
    plat::BinaryFile a, b;
    EXPECT_FALSE(a.Open("REC.DAT", false));  // no create: nothing made
    EXPECT_FALSE(std::filesystem::exists(t.path() + "/REC.DAT"));
    ASSERT_TRUE(a.Open("REC.DAT", true));
    const uint8_t rec[3] = {1, 2, 3};
    // Writing past the end of an empty file extends it: offset 5 plus 3 bytes gives the length of
    // 8.
    ASSERT_TRUE(a.WriteAt(5, rec));
    EXPECT_EQ(a.Length(), 8);
    uint8_t back[4] = {};
    // Four bytes are asked for and three are there; the count returned is what was really read.
    EXPECT_EQ(a.ReadAt(5, back), 3u);  // short at the end
    EXPECT_EQ(back[2], 3);

    ASSERT_TRUE(a.TryLockExclusive());
    ASSERT_TRUE(b.Open("rec.dat", false));
    // The lock shuts out a second handle even within the same process, and closing the first
    // handle releases it.
    EXPECT_FALSE(b.TryLockExclusive());
    a.Close();
    EXPECT_TRUE(b.TryLockExclusive());
}

TEST(Files, ARunLockAndACutInPlace) {
    TempDir t;
    // Starts as true, so the false expected below has to come from the call.
    bool inUse = true;
    const int fd = plat::LockFileExclusive("run.sts", inUse);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(inUse);
    EXPECT_EQ(plat::FileLength("run.sts"), 0);  // made empty when missing
    const int second = plat::LockFileExclusive("run.sts", inUse);
    // A lock held elsewhere shows in two ways, -1 for the descriptor and inUse set, and there is
    // then nothing to release.
    EXPECT_EQ(second, -1);
    EXPECT_TRUE(inUse);
    plat::ReleaseLock(fd);
    const int again = plat::LockFileExclusive("run.sts", inUse);
    EXPECT_GE(again, 0);
    plat::ReleaseLock(again);

    ASSERT_TRUE(plat::ReplaceFile("cut.dat", std::string_view("0123456789")));
    EXPECT_TRUE(plat::TruncateFile("cut.dat", 4));
    std::string text;
    ASSERT_TRUE(plat::ReadFileText("cut.dat", text));
    EXPECT_EQ(text, "0123");
    EXPECT_FALSE(plat::TruncateFile("cut.dat", -1));
    // Cutting a missing file fails even at length 0.
    EXPECT_FALSE(plat::TruncateFile("missing.dat", 0));
    EXPECT_TRUE(plat::SyncFolder(""));
    EXPECT_FALSE(plat::SyncFolder("no such folder"));
}

}  // namespace
