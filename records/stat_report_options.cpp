// The statistics report's options form.
#include <array>

#include "records/stat_report.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/forms.h"
#include "screen/text_viewer.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Numbers start at 1 because they index the form's fields directly. The order must stay that of
// the rows in kLayout, and kLeaders must stay last: the field count and the answer check both end
// at it.
enum Field : int32_t {
    kStatFile = 1,
    kStandings,
    kHighlights,
    kTeamSections,
    kMinAtBats,
    kSplitLines,
    kFielding,
    kFieldingDetail,
    kLeaders,
    kFieldCount = kLeaders
};

// The capital letter inside each pair of brackets shows the default that AskOptions fills in, so a
// changed default has to be changed in both places.
constexpr std::array<FormLayoutEntry, kFieldCount> kLayout = {{
    {10, 10, "Stat File:", 10, 21, 48, "X "},
    {12, 10, "Standings                 [Y,n]", 12, 42, 1, "X "},
    {13, 10, "Highlights                [Y,n]", 13, 42, 1, "X "},
    {14, 10, "Batting/Pitching/Fielding [Y,n]", 14, 42, 1, "X "},
    {15, 10, "  Min. AB                      ", 15, 40, 3, "N "},
    {16, 10, "  Batting R/L Breakdown   [y,N]", 16, 42, 1, "X "},
    {17, 10, "  Fielding                [Y,n]", 17, 42, 1, "X "},
    {18, 10, "    Fielding Detail       [y,N]", 18, 42, 1, "X "},
    {19, 10, "League Leaders            [Y,n]", 19, 42, 1, "X "},
}};

// The form's labels are drawn in the dimmed foreground; the colours are put
// back however the form ends.
class DimmedNormalColours {
public:
    // The snapshot is taken before the two changes. Colour and attribute change together, since
    // drawing code may read either one from the shared ColorSet.
    DimmedNormalColours() : saved_(ColorSet) {
        ColorSet.NormalFg = ColorSet.DimFg;
        ColorSet.NormalAttr = ColorAttr(ColorSet.DimFg, ColorSet.NormalBg);
    }
    // Just the two changed members go back; a change made to another member of ColorSet meanwhile
    // survives.
    ~DimmedNormalColours() {
        ColorSet.NormalFg = saved_.NormalFg;
        ColorSet.NormalAttr = saved_.NormalAttr;
    }
    // A copy would write the saved colours back a second time, at a moment of its own.
    DimmedNormalColours(const DimmedNormalColours&) = delete;
    DimmedNormalColours& operator=(const DimmedNormalColours&) = delete;

private:
    ColorSetRecord saved_;
};

// "N" and anything else both give false, so the answers must have passed FirstBadAnswer first.
bool IsYes(const FormFields& f, int32_t i) { return Trim(f[i].Value) == "Y"; }

// The first yes/no field holding anything but "Y" or "N"; 0 when none.
int32_t FirstBadAnswer(const FormFields& f) {
    int32_t bad = 0;
    // Counting down leaves the lowest bad field in the result: with fields 3 and 7 bad, 7 is
    // stored first and then replaced by 3.
    for (int32_t i = kLeaders; i >= kStandings; --i) {
        if (i == kMinAtBats) continue;
        const std::string v = Trim(f[i].Value);
        if (v != "Y" && v != "N") bad = i;
    }
    return bad;
}

// The answers of the form; false when it was left with F3 or without a file.
bool AskOptions(std::string& statFile, StatReportChoices& choices) {
    const ScreenLayoutRecord& L = ScreenLayout;
    FormFields fields = LoadFormLayout(kLayout, L.OriginRow, L.OriginCol);
    fields[kStatFile].Value = ConfigSettings.WritePath + RunOptions.StatFile;
    for (int32_t i : {kStandings, kHighlights, kTeamSections, kFielding, kLeaders}) fields[i].Value = "Y";
    fields[kMinAtBats].Value = "  0";
    fields[kSplitLines].Value = "N";
    fields[kFieldingDetail].Value = "N";

    // Drawn before the dimming starts, so the box keeps the normal attribute.
    DrawBox({L.OriginRow + 8, L.OriginCol + 8, L.OriginRow + 21, L.OriginCol + 72}, ColorSet.NormalAttr,
            {.title = "Statistics Report Options", .caption = "ESC (or close window):Generate Report  F3:Cancel"});
    int32_t key = 0;
    {
        // The inner block ends the dimming before SetTextAttr below reads NormalAttr; without it
        // the console would be left with the dimmed attribute.
        DimmedNormalColours dimmed;
        int32_t first = 1;
        for (;;) {
            DataEntryForm(key, {KeyF3, KeyEsc, KeyEsc}, kFieldCount, first, fields);
            // F3 leaves without checking the answers. After Esc a bad answer opens the form again,
            // with that field's number passed as the first one.
            if (key == KeyF3) break;
            first = FirstBadAnswer(fields);
            if (first == 0) break;
        }
    }
    plat::Con().SetTextAttr(static_cast<uint8_t>(ColorSet.NormalAttr));
    statFile = Trim(fields[kStatFile].Value);
    // The choices are still untouched at this point, but statFile has already been overwritten.
    if (key == KeyF3 || statFile.empty()) return false;
    choices.Standings = IsYes(fields, kStandings);
    choices.Highlights = IsYes(fields, kHighlights);
    choices.TeamSections = IsYes(fields, kTeamSections);
    choices.MinAtBats = ValInt(fields[kMinAtBats].Value);
    choices.SplitLines = IsYes(fields, kSplitLines);
    choices.Fielding = IsYes(fields, kFielding);
    choices.FieldingDetail = IsYes(fields, kFieldingDetail);
    choices.Leaders = IsYes(fields, kLeaders);
    return true;
}

}  // namespace

void StatReportOptions() {
    std::string statFile;
    StatReportChoices choices;
    if (!AskOptions(statFile, choices)) return;
    std::string reportFile;
    // The viewer opens just when StatReport returns true, on the file name it was given to fill
    // in.
    if (StatReport(statFile, reportFile, choices)) ViewTextFile(reportFile);
}

}  // namespace bb
