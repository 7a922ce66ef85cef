// The file actions of the file lists: deleting a statistics file set (in a
// scratch folder) and starting the editor or the auxiliary program.
#include "records/file_actions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/process.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/screen_layout.h"
#include "support/temp_dir.h"

using namespace bb;
namespace fs = std::filesystem;

namespace {

// Scripted keys reach the program only when it waits; the console's text is
// kept at every wait. A wait past the script is answered with Esc.
class WaitBackend : public plat::HeadlessBackend {
public:
    WaitBackend() : plat::HeadlessBackend(true) {}
    bool Poll(plat::InputEvent&) override { return false; }
    bool NonInteractiveRun() const override { return false; }
    plat::InputEvent Wait() override {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        screens.push_back(text);
        return plat::HeadlessBackend::Wait();
    }
    std::vector<std::string> screens;
};

class FileActions : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    WaitBackend* console = nullptr;
    std::string listed, write;

    void SetUp() override {
        auto b = std::make_unique<WaitBackend>();
        console = b.get();
        plat::SetBackend(std::move(b));
        plat::Con().SetSize(25, 80);
        ScreenLayout = {};
        ColorSet = {};
        ConfigSettings = {};
        plat::ClearStartedPrograms();
        listed = dir.path() + "/list/";
        write = dir.path() + "/write/";
        fs::create_directories(listed);
        fs::create_directories(write);
        ScreenLayout.PickerFolder = listed;
        ConfigSettings.WritePath = write;
    }
    void TearDown() override {
        while (ScreenStackDepth() > 0) PopScreen();
        plat::UseHeadless();
        ScreenLayout = {};
        ConfigSettings = {};
    }
    static ListLines Entries(std::initializer_list<std::string> names) {
        ListLines l;
        for (const std::string& n : names) l.Append(FixLen(n, 120));
        return l;
    }
    bool Listed(const std::string& name) const { return fs::exists(listed + name); }
    void Make(const std::string& folder, std::initializer_list<std::string> names) {
        for (const std::string& n : names) dir.Write(folder + "/" + n, "x");
    }
};

TEST_F(FileActions, DeleteRemovesTheSetInTheListedFolder) {
    Make("list", {"SEASON.STS", "season.stb", "SEASON.STP", "SEASON.RES", "SEASON.TXT", "OTHER.STS"});
    Make("write", {"SEASON.STS", "SEASON.STB"});
    const ListLines list = Entries({"OTHER.STS", "SEASON.STS"});
    console->PushKeys("y");
    DeleteStatFiles(list, 2, KeyDel);

    for (const char* gone : {"SEASON.STS", "season.stb", "SEASON.STP", "SEASON.RES"}) EXPECT_FALSE(Listed(gone));
    EXPECT_TRUE(Listed("SEASON.TXT"));
    EXPECT_TRUE(Listed("OTHER.STS"));
    EXPECT_TRUE(fs::exists(write + "SEASON.STS"));  // another folder's set of the same name stays
    EXPECT_TRUE(fs::exists(write + "SEASON.STB"));

    // The question named every file it was about to delete, in full.
    ASSERT_EQ(console->screens.size(), 1u);
    const std::string& shown = console->screens[0];
    EXPECT_NE(shown.find(" Are you sure? "), std::string::npos);
    const std::string full = fs::absolute(listed).lexically_normal().string();
    for (const char* name : {"SEASON.STS", "season.stb", "SEASON.STP", "SEASON.RES"})
        EXPECT_NE(shown.find(full + name), std::string::npos) << name << "\n" << shown;
    EXPECT_EQ(shown.find("SEASON.TXT"), std::string::npos);
    EXPECT_EQ(ScreenStackDepth(), 0);
}

TEST_F(FileActions, DeleteAskedAndAnsweredNoKeepsEverything) {
    Make("list", {"SEASON.STS", "SEASON.STH", "SEASON.ROT", "SEASON.STD", "SEASON.STF"});
    const ListLines list = Entries({"SEASON.STS"});
    console->PushKeys("\r");  // the default "N"
    DeleteStatFiles(list, 1, KeyDel);
    EXPECT_EQ(console->screens.size(), 1u);
    console->PushKeys("x");  // anything but "Y" is the default
    DeleteStatFiles(list, 1, KeyDel);
    for (const char* kept : {"SEASON.STS", "SEASON.STH", "SEASON.ROT", "SEASON.STD", "SEASON.STF"})
        EXPECT_TRUE(Listed(kept));

    // Only the Delete key acts, and only on a file entry.
    DeleteStatFiles(list, 1, 'D');
    DeleteStatFiles(list, 2, KeyDel);
    EXPECT_EQ(console->screens.size(), 2u);
    EXPECT_TRUE(Listed("SEASON.STS"));
}

TEST_F(FileActions, DeleteIgnoresNavigationEntries) {
    Make("", {"..STS", "X.STS"});
    Make("list/SUB", {"SUB.STS"});
    fs::create_directories(listed + "SEASON.STS");  // a folder that looks like a statistics file
    const ListLines list = Entries({"..", "SUB", "C:\\", "SEASON.STS", "", "SUB\\SUB.STS"});
    for (int32_t i = 1; i <= list.Size(); ++i) DeleteStatFiles(list, i, KeyDel);
    EXPECT_TRUE(console->screens.empty());
    EXPECT_TRUE(fs::exists(dir.path() + "/..STS"));
    EXPECT_TRUE(fs::exists(listed + "SUB/SUB.STS"));
}

TEST_F(FileActions, EditAndAuxiliaryGetTheFileAsOneArgument) {
    Make("list", {"TEAMS.SER", "A B;$(touch x).SER"});
    ConfigSettings.EditorPath = "true ";
    ConfigSettings.AuxProgram = "true --aux ";
    const ListLines list = Entries({"..", "TEAMS.SER", "A B;$(touch x).SER"});
    DoFileCommand(list, 2, 'e');
    DoFileCommand(list, 3, 'A');
    const auto& started = plat::StartedPrograms();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"true", plat::ResolvePath(listed + "TEAMS.SER")}));
    EXPECT_EQ(started[1],
              (std::vector<std::string>{"true", "--aux", plat::ResolvePath(listed + "A B;$(touch x).SER")}));

    // Other letters, no key, a navigation entry or a missing entry start nothing.
    for (int32_t key : {int32_t{'X'}, 0, -83}) DoFileCommand(list, 2, key);
    DoFileCommand(list, 1, 'E');
    DoFileCommand(list, 9, 'E');
    EXPECT_EQ(started.size(), 2u);
    EXPECT_EQ(ScreenStackDepth(), 0);
    EXPECT_TRUE(console->screens.empty());
}

TEST_F(FileActions, NewFileGetsTheExtensionOfTheMode) {
    ConfigSettings.EditorPath = "true ";
    const ListLines none;
    const struct {
        const char* mode;
        const char* typed;
        std::string file;
    } cases[] = {
        {"E", "NEWSER.TXT", "NEWSER.SER"},
        {"E", "plain", "PLAIN.SER"},  // typed letters come upper-cased
        {"M", "TEAM.X.Y", "TEAM.DAT"},
        {"S", "DIR.V2\\NEW", "DIR.V2/NEW.DAT"},  // a folder with a "." keeps its name
    };
    for (const auto& c : cases) {
        plat::ClearStartedPrograms();
        ScreenLayout.ModeLetter = c.mode;
        console->PushKeys(std::string(c.typed) + "\r");
        DoFileCommand(none, 0, 'N');
        ASSERT_EQ(plat::StartedPrograms().size(), 1u) << c.typed;
        EXPECT_EQ(plat::StartedPrograms()[0], (std::vector<std::string>{"true", c.file})) << c.typed;
    }
    // The question, and the field starting with DataPath and a blank.
    ConfigSettings.DataPath = "LEAGUE\\";
    plat::ClearStartedPrograms();
    console->screens.clear();
    ScreenLayout.ModeLetter = "E";
    console->PushKeys("\r");
    DoFileCommand(none, 0, 'n');
    ASSERT_FALSE(console->screens.empty());
    const std::vector<std::string> rows = Split(console->screens[0], '\n');
    EXPECT_EQ(rows[11].substr(11, 48), "Enter filename of NEW File: " + FixLen("LEAGUE\\", 20));
    EXPECT_EQ(plat::StartedPrograms().size(), 0u);  // the folder alone names no file
    EXPECT_EQ(ScreenStackDepth(), 0);
}

}  // namespace
