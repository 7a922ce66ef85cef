/*
 * Carries out a key pressed on an entry of a file list. An index becomes a name through
 * ChosenFile, which gives an empty string for folders, drive roots and indexes outside the list,
 * so those take no action. Names are joined to the shared PickerFolder, which must still be the
 * folder the list was read from. What an action draws lies between PushScreen and PopScreen, so
 * the list's window comes back afterwards.
 */
#include "records/file_actions.h"

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/forms.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "screen/text_viewer.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// This is also the order in which the confirmation box shows the files and in which they are
// deleted.
constexpr std::array<std::string_view, 8> kStatSetExtensions = {".STS", ".STB", ".STF", ".STP",
                                                                ".STH", ".RES", ".ROT", ".STD"};

// "..", a drive root or a folder of the list: no file to act on.
bool IsNavigationEntry(const std::string& entry) {
    if (entry.empty() || entry == "." || entry == "..") return true;
    // back() needs a non-empty string, which the test above ensures.
    const char last = entry.back();
    if (last == '\\' || last == '/' || last == ':') return true;
    return plat::DirectoryExists(ScreenLayout.PickerFolder + entry);
}

// The file entry index of the list names, trailing blanks cut; "" for none.
std::string ChosenFile(const ListLines& list, int32_t index) {
    if (!list.InRange(index)) return {};
    // The padding is cut before the test: with it the last character would be a blank, and "C:\"
    // would not be taken for a drive root.
    const std::string entry = RTrim(list[index]);
    return IsNavigationEntry(entry) ? std::string() : entry;
}

// The full host name of a file, cut from the left to fit width.
std::string FullName(const std::string& gamePath, int32_t width) {
    // With ec given, absolute() reports a failure there instead of throwing; the resolved path is
    // then shown as it is.
    std::error_code ec;
    std::string full = std::filesystem::absolute(plat::ResolvePath(gamePath), ec).lexically_normal().string();
    if (ec) full = plat::ResolvePath(gamePath);
    // For a width of 58 this keeps the last 55 characters after "...", so the file name at the end
    // stays readable.
    if (static_cast<int32_t>(full.size()) > width) full = "..." + Right(full, width - 3);
    return full;
}

}  // namespace

std::string NewFileName(const std::string& answer, std::string_view ext) {
    std::string name = Trim(answer);
    if (name.empty() || name == Chr(KeyEsc)) return {};
    const size_t sep = name.find_last_of("\\/:");
    const size_t start = sep == std::string::npos ? 0 : sep + 1;
    // The search starts after the last separator. In "..\LEAGUE\reds.dat" start is 10, so the dots
    // of ".." are passed over and the result with ".SER" is "..\LEAGUE\reds.SER". The first dot
    // counts: "a.b.c" keeps only "a".
    const size_t dot = name.find('.', start);
    if (dot != std::string::npos) name.erase(dot);
    // Only a folder was given, as in "DATA\" or "DATA\.x"; an extension alone is no name.
    if (name.size() == start) return {};
    return name + std::string(ext);
}

void DoFileCommand(const ListLines& list, int32_t index, int32_t key) {
    const std::string letter = key > 0 ? UCase(Chr(key)) : " ";
    if (letter != "V" && letter != "E" && letter != "N" && letter != "A") return;
    std::string entry;
    // "N" names its own file, so it works with no entry chosen and on an empty list.
    if (letter != "N") {
        entry = ChosenFile(list, index);
        if (entry.empty()) return;
    }
    const int32_t r0 = ScreenLayout.OriginRow, c0 = ScreenLayout.OriginCol;
    const ColorSetRecord& cs = ColorSet;
    PushScreen();
    if (letter == "V") {
        ViewTextFile(ScreenLayout.PickerFolder + entry);
    } else {
        std::string program, file;
        if (letter == "N") {
            DrawBox({r0 + 10, c0 + 10, r0 + 14, c0 + 71}, cs.NormalAttr);
            PrintAt(r0 + 12, c0 + 12, "Enter filename of NEW File: ", cs.NormalAttr);
            // The field starts with the data folder and a blank; NewFileName trims the blank if it
            // is still there.
            const std::string initial = ConfigSettings.DataPath + " ";
            const std::string answer = EditField({.fg = cs.InputFg,
                                                  .bg = cs.InputBg,
                                                  .at = {r0 + 12, c0 + 40, 20},
                                                  .type = "XR",
                                                  .initial = initial})
                                           .text;
            file = NewFileName(answer, ScreenLayout.ModeLetter == "E" ? ".SER" : ".DAT");
            program = ConfigSettings.EditorPath;
        } else {
            file = ScreenLayout.PickerFolder + entry;
            program = letter == "E" ? ConfigSettings.EditorPath : ConfigSettings.AuxProgram;
        }
        // Only "N" can leave file empty, when no name was typed; PopScreen below must still run
        // then.
        if (!file.empty()) {
            plat::Con().SetCursor(r0 + 10, c0 + 10);
            // The program and the file stay apart: no shell sees the name.
            RunProgram(program, plat::ResolvePath(file), 1);
        }
    }
    PopScreen();
}

void DeleteStatFiles(const ListLines& list, int32_t index, int32_t key) {
    if (key != KeyDel) return;
    const std::string entry = ChosenFile(list, index);
    // InStr counts from 1 and gives 0 for no match: "REDS.STS" gives 5, and the four characters
    // before the dot are the base.
    const int dot = InStr(entry, ".");
    const std::string base = dot > 0 ? Left(entry, dot - 1) : entry;
    // Also ends here for a wrong index or a folder, where entry is empty, and for a name that
    // starts with a dot.
    if (base.empty() || !plat::IsPlainFileName(base)) return;

    // Deleted in the folder the list shows, and only what is there.
    std::vector<std::string> files;
    for (std::string_view ext : kStatSetExtensions) {
        const std::string path = ScreenLayout.PickerFolder + base + std::string(ext);
        if (plat::FileExists(path)) files.push_back(path);
    }
    if (files.empty()) return;

    const int32_t r0 = ScreenLayout.OriginRow, c0 = ScreenLayout.OriginCol;
    const ColorSetRecord& cs = ColorSet;
    const int32_t n = static_cast<int32_t>(files.size());
    PushScreen();
    // Row 7 holds the question and the files start at row 8, so three files fill rows 8 to 10 and
    // the bottom edge falls on row 11.
    DrawBox({r0 + 6, c0 + 10, r0 + 8 + n, c0 + 71}, cs.NormalAttr, {.shadow = true});
    PrintAt(r0 + 7, c0 + 26, " Are you sure? ", cs.NormalAttr);
    for (int32_t i = 0; i < n; ++i)
        PrintAt(r0 + 8 + i, c0 + 12, FullName(files[static_cast<size_t>(i)], 58), cs.NormalAttr);
    plat::Con().SetCursor(r0 + 7, c0 + 41);
    const std::string answer = YesNoPrompt(cs.InputFg, cs.InputBg, cs.NormalFg, cs.NormalBg, "N");
    PopScreen();
    if (answer == "N") return;
    // Goes by the list that was shown, so a file of the set created since the question was asked
    // is left alone.
    for (const std::string& f : files) plat::DeleteFile(f);
}

}  // namespace bb
