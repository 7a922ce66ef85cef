#include "screen/play_ticker.h"

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/process.h"
#include "screen/console_output.h"
#include "screen/field_diagram.h"
#include "screen/files_programs.h"
#include "screen/play_text.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kTickerRow = 2;
constexpr int32_t kTickerCol = 44;
constexpr int32_t kLinesShown = 3;

int32_t TickerWidth() { return ScreenLayout.OriginCol + 36; }

void PrintTickerRow(int32_t row, std::string_view text) { PrintAt(row, kTickerCol, text, ColorSet.TickerAttr); }

void ClearTicker() {
    const std::string blank = Spaces(TickerWidth());
    for (int32_t r = 0; r < kLinesShown; ++r) PrintTickerRow(kTickerRow + r, blank);
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    size_t pos = 0;
    while ((pos = s.find(from, pos)) != std::string::npos) {
        s.replace(pos, from.size(), to);
        pos += to.size();
    }
}

// What the announcer is given for a ticker line, and its length before the
// spoken replacements (the speaking pause is 30 ms a character). Control
// characters are removed and trailing blanks do not count, so a short line
// is not followed by the silence of a long one.
std::string SpokenText(std::string_view line, int32_t& length) {
    std::string s;
    for (char ch : line) {
        const auto u = static_cast<unsigned char>(ch);
        if (u >= 32 && u != 127) s += ch;
    }
    s = RTrim(s);
    length = static_cast<int32_t>(s.size());
    if (Right(s, 3) == "...") {
        s.resize(s.size() - 3);
        length -= 3;
    }
    ReplaceAll(s, "-", " ");
    ReplaceAll(s, "0 for ", "oh for ");
    return s;
}

}  // namespace

void ShowPlayByPlay(bool pause, bool blinkFielder) {
    GameStateRecord& g = GameState;
    PlayByPlayRecord& q = PlayByPlay;
    const int32_t width = TickerWidth();

    if (QuickPlay()) {
        // Cut to the window, so that the text never runs over the ticker's frame.
        PrintTickerRow(2, Spaces(width));
        PrintTickerRow(3, Left(" Quick Play Mode                      ", width));
        PrintTickerRow(4, Spaces(width));
        return;
    }

    // A walk-off: the home team has just gone ahead in the last inning or later.
    if (g.Inning >= ConfigSettings.ScheduledInnings && g.it == 2 && LineScore.TeamRuns[1] < LineScore.TeamRuns[2]) {
        if (PlayState.HomeRunHit) AddPlayByPlayLine(g.it, std::string_view("Gone!"));
        AddPlayByPlayLine(g.it, std::string_view("Game over!"));
    }

    const bool speak = ConfigSettings.SoundOn && ConfigSettings.AnnouncerOn;
    // Looked for at every call, so an announcer copied in during a run is used.
    const std::string announcer = speak ? plat::FindAnnouncer() : std::string();

    const int32_t n = q.PlayTextCount;
    int32_t row = 0;
    for (int32_t i = 1; i <= n; ++i) {
        if (i % kLinesShown == 1) {
            ClearTicker();
            row = 0;
        }
        const std::string text = Left(q.PlayByPlayLines[i], width);
        ++row;
        PrintTickerRow(1 + row, text);

        if (speak) {
            int32_t length = 0;
            const std::string spoken = SpokenText(text, length);
            if (!announcer.empty() && !spoken.empty()) {
                RunProgram(announcer, spoken, 0);  // a failed start is no reason to stop the game
                plat::SleepMs(30 * static_cast<int64_t>(length));
            }
        }

        if (i < n && pause) {
            if (i == 1 && blinkFielder) {
                if (PlayState.FirstFielder != 0) PlayState.WhoAtPos = PlayState.FirstFielder;
                BlinkFielderName(PlayState.WhoAtPos);
            }
            int64_t wait = 200 * static_cast<int64_t>(g.PlayDelay);
            if (i == 3 || i == 6) wait += 175 * static_cast<int64_t>(g.PlayDelay);
            if (wait > 0) plat::SleepMs(wait);
        }
    }
}

}  // namespace bb
