#include "screen/play_catalogue.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/play_by_play.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

using CodeList = std::vector<std::string>;

// The current lists while the file is read.
struct Lists {
    CodeList category, position, step, detail;
};

// The codes of a list line: columns 3 up to the first blank of the line,
// split at commas outside double quotes (the quotes are dropped). An empty
// item (a doubled or trailing comma) is a slip, not a code, and is skipped.
CodeList ParseCodes(const std::string& line, size_t max) {
    const size_t blank = line.find(' ');
    const size_t end = blank == std::string::npos ? line.size() : blank;
    CodeList codes;
    if (end <= 2) return codes;
    std::string item;
    bool quoted = false;
    auto finish = [&] {
        if (!item.empty() && codes.size() < max) codes.push_back(item);
        item.clear();
    };
    for (size_t i = 2; i < end; ++i) {
        const char ch = line[i];
        if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            finish();
        } else {
            item += ch;
        }
    }
    finish();
    return codes;
}

// An empty list counts as one default code.
const CodeList kDefaultPair{"00"}, kDefaultSingle{"0"};
const CodeList& OrDefault(const CodeList& list, const CodeList& fallback) { return list.empty() ? fallback : list; }

std::string FirstCharacter(const std::string& code) { return code.empty() ? std::string("0") : code.substr(0, 1); }

// One record for every combination of the lists, category outermost.
// False when the table is full.
bool AppendRecords(const Lists& l, const std::string& text, std::vector<MessageRecord>& out) {
    MessageRecord r;
    r.SetColumns(MessageRecord::kTextStart, MessageRecord::kTextLength, text);
    for (const auto& c : OrDefault(l.category, kDefaultPair)) {
        r.SetColumns(1, 2, ZeroPad(c, 2));
        for (const auto& p : OrDefault(l.position, kDefaultSingle)) {
            r.SetColumns(3, 1, FirstCharacter(p));
            for (const auto& s : OrDefault(l.step, kDefaultSingle)) {
                r.SetColumns(4, 1, FirstCharacter(s));
                for (const auto& d : OrDefault(l.detail, kDefaultPair)) {
                    r.SetColumns(5, 2, ZeroPad(d, 2));
                    if (static_cast<int32_t>(out.size()) >= MaxMessageRecords) return false;
                    out.push_back(r);
                }
            }
        }
    }
    return true;
}

// Sorts by columns 1-6, keeping the file order of equal codes so that the
// variant numbers (and so the texts a seed picks) never change between runs,
// then numbers each run of equal codes "001", "002", ...
void SortAndNumber(std::vector<MessageRecord>& records) {
    std::stable_sort(records.begin(), records.end(),
                     [](const MessageRecord& a, const MessageRecord& b) { return a.Code() < b.Code(); });
    int32_t variant = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        variant = (i > 0 && records[i].Code() == records[i - 1].Code()) ? variant + 1 : 1;
        records[i].SetColumns(7, 3, ZeroPad(Trim(Str(variant)), 3));
    }
}

void Notice(std::string_view text) {
    PrintAt(ScreenLayout.OriginRow + 10, ScreenLayout.OriginCol + 30, text, ColorSet.NormalAttr);
    if (plat::NonInteractiveRun()) {
        std::fputs((plat::Cp437ToUtf8(text) + "\n").c_str(), stderr);
        std::fflush(stderr);
    }
}

void ReadCatalogue(plat::TextReader& reader, std::vector<MessageRecord>& records) {
    Lists lists;
    std::string line;
    while (reader.ReadLine(line)) {
        if (line.empty()) continue;
        switch (line[0]) {
            case 'C':
                lists.category = ParseCodes(line, MaxListCodes);
                lists.position.clear();
                lists.step.clear();
                lists.detail.clear();
                break;
            case 'P':
                lists.position = ParseCodes(line, MaxListCodes);
                lists.step.clear();
                lists.detail.clear();
                break;
            case 'S':
                lists.step = ParseCodes(line, MaxListCodes);
                lists.detail.clear();
                break;
            case 'D': lists.detail = ParseCodes(line, MaxDetailCodes); break;
            case ' ':
                if (!AppendRecords(lists, Mid(line, 7, MessageRecord::kTextLength), records)) {
                    Notice("Too many Play-by-Play lines!");
                    plat::SleepMs(1000);
                    return;
                }
                break;
            default:  // ";" comments and anything unknown
                break;
        }
    }
}

}  // namespace

void LoadMessageFile(std::string_view fileName) {
    MessageTableRecord& table = MessageTable;
    table.Clear();
    const std::string shown = UCase(fileName);
    if (!plat::FileExists(fileName)) {
        MessageBox("The " + shown + " file was not found: the game has no play-by-play texts.");
        return;
    }
    plat::TextReader reader(fileName);
    if (!reader.IsOpen()) {
        MessageBox("The " + shown + " file could not be read: the game has no play-by-play texts.");
        return;
    }
    try {
        std::vector<MessageRecord> records;
        ReadCatalogue(reader, records);
        reader.Close();
        SortAndNumber(records);
        table.Records = std::move(records);
        table.MessageCount = static_cast<int32_t>(table.Records.size());
    } catch (const RunTimeError& e) {
        table.Clear();
        PrintAt(10, 30, "LPP_Error" + Str(e.number), ColorSet.NormalAttr);
        WaitKey();
    } catch (const std::bad_alloc&) {
        table.Clear();
        PrintAt(10, 30, "LPP_Error" + Str(int32_t{7}), ColorSet.NormalAttr);  // out of memory
        WaitKey();
    }
}

void LPP() { LoadMessageFile("baseball.msg"); }

}  // namespace bb
