#include "screen/play_text.h"

#include <array>
#include <string>
#include <utility>

#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Made in this order, every occurrence, case-sensitive.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kFemalePronouns = {{
    {"He ", "She "},
    {"He'", "She'"},
    {" he ", " she "},
    {" he's ", " she's "},
    {" him", " her"},
    {" HIM", " HER"},
    {" guy", " gal"},
    {" his ", " her "},
    {" fellow", " gal"},
    {" himself", " herself"},
}};

// Every occurrence, scanning on after each replacement so that the new text
// is never searched again.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// A player is named by a roster slot; 0 or less (or a slot that does not exist) names nobody.
bool HasPlayer(int32_t slot, int32_t team) {
    return slot > 0 && slot <= RosterSlots && TeamTable<int32_t>::InRange(team);
}

std::string SlotName(int32_t slot, int32_t team) { return HasPlayer(slot, team) ? Roster.PlayerName(slot, team) : ""; }

std::string FielderLocationWord(int32_t position) {
    const auto& t = StartupTables.FielderLocation;
    return t.InRange(position) ? t[position] : std::string();
}

}  // namespace

bool QuickPlay() { return GameState.PlayDelay == 0 && TeamState.ComputerManages[1] && TeamState.ComputerManages[2]; }

RecordSearch FindMessageRecord(const MessageTableRecord& table, KeyColumns columns, RecordRange range,
                               std::string_view key) {
    RecordSearch out;
    int32_t lo = range.low, hi = range.high;
    while (lo <= hi) {
        const int32_t mid = IntDiv(lo + hi, 2);
        const std::string_view k = table[mid].Columns(columns.start, columns.length);
        if (k == key) {
            out.found = mid;
            break;
        }
        if (k > key)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    out.insertAt = lo;
    return out;
}

void LookupPlayText(std::string_view c, std::string_view p, std::string_view s, std::string_view d, int32_t player1,
                    int32_t team1, int32_t player2, int32_t team2) {
    const std::string code = std::string(c) + std::string(p) + std::string(s) + std::string(d);
    const std::string key = code + "001";
    const MessageTableRecord& table = MessageTable;

    const int32_t found = FindMessageRecord(table, {1, MessageRecord::kKeyLength}, {1, table.MessageCount}, key).found;

    std::string text;
    if (found == 0) {
        text = "Not found in baseball.msg:" + key;
    } else {
        // The variants follow one another in the catalogue; one is drawn even
        // in quick play, where no text is made.
        int32_t count = 0;
        for (int32_t i = found; i <= table.MessageCount && count < MaxMessageVariants; ++i) {
            if (table[i].Code() != std::string_view(key).substr(0, MessageRecord::kCodeLength)) break;
            ++count;
        }
        const int32_t pick = RandomInt(count);
        if (QuickPlay()) return;
        text = std::string(table[found + pick - 1].Text());
        // A picked text that begins with "~" exists only to be picked.
        if (Left(text, 1) == "~") return;

        // Each mark is looked for in the catalogue text, so a mark character
        // inside a name that has been put in is never replaced in its turn.
        const int32_t at = InStr(text, "@"), star = InStr(text, "*"), hash = InStr(text, "#");
        int32_t percent = InStr(text, "%");
        auto putIn = [&](int32_t pos, const std::string& name) {
            text = Left(text, pos - 1) + name + Mid(text, pos + 1);
            if (percent > pos) percent += static_cast<int32_t>(name.size()) - 1;
        };
        if (hash > 0) {
            putIn(hash, FielderLocationWord(PlayState.WhoAtPos));
        } else if (star > 0) {
            if (HasPlayer(player1, team1)) putIn(star, LastName(SlotName(player1, team1)));
        } else if (at > 0) {
            if (HasPlayer(player1, team1)) {
                const std::string name = SlotName(player1, team1);
                putIn(at, InStr(name, ",") > 0 ? FullName(name) : LastName(name));
            }
        }
        if (percent > 0 && HasPlayer(player2, team2)) putIn(percent, LastName(SlotName(player2, team2)));
    }

    text = Left(text, ScreenLayout.OriginCol + 38);
    AddPlayByPlayLine(team1, text);
}

namespace {

bool FemaleTeam(int32_t team) { return team != 0 && TeamTable<bool>::InRange(team) && TeamInfo.TeamFemale[team]; }

void MakeFemale(std::string& text) {
    for (const auto& [from, to] : kFemalePronouns) ReplaceAll(text, from, to);
}

// The next line of the queue, or nullptr when the queue is full. The line is
// made in place, so that its storage is reused from play to play.
std::string* NextLine() {
    PlayByPlayRecord& q = PlayByPlay;
    if (q.PlayTextCount >= PlayByPlayRecord::kMaxLines) return nullptr;
    ++q.PlayTextCount;
    return &q.PlayByPlayLines[q.PlayTextCount];
}

}  // namespace

void AddPlayByPlayLine(int32_t team, std::string& text) {
    std::string* line = NextLine();
    if (!line) return;
    if (FemaleTeam(team)) MakeFemale(text);
    line->assign(text);
    line->resize(PlayByPlayRecord::kLineWidth, ' ');
}

void AddPlayByPlayLine(int32_t team, std::string_view text) { AddPlayByPlayLine(team, {text}); }

void AddPlayByPlayLine(int32_t team, std::initializer_list<std::string_view> pieces) {
    std::string* line = NextLine();
    if (!line) return;
    line->clear();
    for (std::string_view piece : pieces) line->append(piece);
    if (FemaleTeam(team)) MakeFemale(*line);
    line->resize(PlayByPlayRecord::kLineWidth, ' ');
}

}  // namespace bb
