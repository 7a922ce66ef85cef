/*
 * Asks for a league, a team and a date range in a boxed form on a pushed screen, and repeats the
 * form until its checks pass or F3 is pressed. A pass copies the fields into local strings, and
 * only an accepted form moves them into ScheduleRun, so an abort leaves the earlier filter whole.
 * The team check counts games in the run's schedule, so the schedule must be chosen before the
 * form opens.
 */
#include "records/schedule_filter.h"

#include <array>
#include <string>

#include "platform/clock.h"
#include "records/schedule_file.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/forms.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// These numbers index the loaded fields from 1, so they must follow the order of the rows in
// kFilterForm.
enum FilterField : int32_t { kLeague = 1, kTeam = 2, kDateFrom = 3, kDateTo = 4 };

constexpr std::array<FormLayoutEntry, 4> kFilterForm{{
    {8, 20, "Single League [A/N]   :", 8, 43, 1, "X "},
    {10, 20, "Single Team [filename]:", 10, 43, 8, "X "},
    {12, 20, "Date Range  [MM/DD/YY]:", 12, 43, 8, "X "},
    {12, 51, "-", 12, 52, 8, "X "},
}};

// A failed check: its message with a beep for a second, then the row is clear again.
void ShowFilterMessage(int32_t row, int32_t col, const std::string& text) {
    // Row 13 lies between the date fields on row 12 and the hint on row 14, so blanking the text
    // wipes neither.
    const auto& L = ScreenLayout;
    PrintAt(L.OriginRow + row, L.OriginCol + col, text, ColorSet.NormalAttr);
    Beep();
    plat::SleepMs(1000);
    PrintAt(L.OriginRow + row, L.OriginCol + col, Spaces(static_cast<int32_t>(text.size())), ColorSet.NormalAttr);
}

// With the other filters blank, a missing schedule, or a team found only on deleted lines or in
// "/N:0" entries, counts 0 and is refused.
bool TeamPlaysInSchedule(const std::string& team) {
    return CountSchedGames("", team, "", "", SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset, SchedOptionsOffset) >
           0;
}

}  // namespace

int32_t ScheduleFilter() {
    const auto& L = ScreenLayout;
    PushScreen();
    DrawBox({L.OriginRow + 6, L.OriginCol + 16, L.OriginRow + 15, L.OriginCol + 63}, ColorSet.NormalAttr,
            {.title = "Schedule Filter", .caption = "ESC:Continue  F3:Abort"});
    PrintAt(L.OriginRow + 14, L.OriginCol + 27, "[Leave Blank for All Games]", ColorSet.NormalAttr);

    FormFields fields = LoadFormLayout(kFilterForm, L.OriginRow, L.OriginCol);
    int32_t key = 0, current = kLeague;
    std::string league, team, dateFrom, dateTo;
    for (;;) {
        DataEntryForm(key, {.cancel = KeyF3, .exitB = KeyEsc, .exitC = KeyEsc}, 4, current, fields);
        if (key == KeyF3) break;
        league = UCase(RTrim(fields[kLeague].Value));
        team = UCase(RTrim(fields[kTeam].Value));
        dateFrom = RTrim(fields[kDateFrom].Value);
        dateTo = RTrim(fields[kDateTo].Value);

        // The cursor goes back to the last field that failed, in this order.
        int32_t failed = 0;
        // A later check overwrites failed: with two bad dates both messages show in turn, then the
        // cursor goes to field 3, the first date.
        if (!dateTo.empty() && !IsValidDate(dateTo)) {
            ShowFilterMessage(13, 23, "** Date must be in MM/DD/YY form **");
            failed = kDateTo;
        }
        if (!dateFrom.empty() && !IsValidDate(dateFrom)) {
            ShowFilterMessage(13, 20, "** Date must be in MM/DD/YY form **");
            failed = kDateFrom;
        }
        if (!team.empty() && !TeamPlaysInSchedule(team)) {
            ShowFilterMessage(13, 20, "** Team does not appear in .SCH! **");
            failed = kTeam;
        }
        if (failed == 0) break;
        current = failed;
    }
    if (key != KeyF3) {
        // A first date alone is that one day.
        if (!dateFrom.empty() && dateTo.empty()) dateTo = dateFrom;
        // Blanks are stored too, so an earlier restriction does not carry over.
        auto& run = ScheduleRun;
        run.FilterLeague = league;
        run.FilterTeam = team;
        run.FilterDateFrom = dateFrom;
        run.FilterDateTo = dateTo;
    }
    PopScreen();
    return key;
}

}  // namespace bb
