/*
 * Hands file access straight to the platform layer and cleans or splits the text it yields; the
 * string helpers work on copies and share no state.
 */
#include "engine/team_file_text.h"

#include "platform/files.h"
#include "shared/basic.h"

namespace bb {

bool TeamFileExists(std::string_view path) { return plat::FileExists(path); }

bool ReadTeamFileLines(std::string_view path, std::vector<std::string>& lines) {
    return plat::ReadTextLines(path, lines);
}

std::string BlankControlCharacters(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Compared as unsigned, because a signed char would put letters above 127 below 32 and
        // blank them.
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127) c = ' ';
    }
    return out;
}

std::vector<std::string> SplitKeywordItems(std::string_view text) {
    std::vector<std::string> items;
    std::string item;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            items.push_back(Trim(item));
            item.clear();
        } else {
            item += c;
        }
    }
    // The last item has no comma after it; an empty text therefore still gives one empty item, and
    // A,,B gives three.
    items.push_back(Trim(item));
    return items;
}

}  // namespace bb
