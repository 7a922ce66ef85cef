/*
 * Reads the ballpark file line by line into fixed-width, upper-case list entries behind a first
 * entry that stands for no photograph.
 */
#include "screen/stadium_list.h"

#include "platform/files.h"
#include "screen/formatting.h"
#include "shared/basic.h"

namespace bb {

void LoadStadiumList(ListLines& lines, int32_t& count) {
    if (lines.Size() < 1) lines.Resize(StadiumListSize);
    int32_t n = 1;
    lines[1] = FixLen("--NONE--", StadiumEntryLength);
    plat::TextReader reader(plat::ResolvePath(StadiumListFile));
    std::string line;
    // The room is tested before the read; with 200 entries, the first being taken, at most 199
    // photographs fit.
    while (reader.IsOpen() && n < lines.Size() && reader.ReadLine(line)) {
        const std::string u = UCase(line);
        if (!u.empty() && u[0] == '*') continue;
        const std::string captions = RTrim(Mid(u, 53, 26)) + ", " + RTrim(Mid(u, 80, 20));
        lines[++n] =
            FixLen(FixLen(Left(u, 20), 20) + LeftJustify(captions, 35) + RTrim(Mid(u, 100, 16)), StadiumEntryLength);
    }
    count = n;
}

}  // namespace bb
