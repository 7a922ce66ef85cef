/*
 * Builds the box score as lines of text from the counters of the current game, saves them to a
 * work file and copies that file to other targets. BuildBoxScore asks for one block at a time
 * (batters with notes, pitchers, pitching notes, line score) for team 1 and team 2 and joins the
 * two sides row by row. The helpers read the shared game state and keep nothing between calls.
 * BoxScore has to succeed before CopyBoxScore is called, because the copy takes its body from the
 * work file, while its header and highlights come from the state at that moment.
 */
#include "records/box_score.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/error_trap.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "records/output_names.h"
#include "records/stat_files.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/highlights.h"
#include "shared/lineup_snapshot.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

// One side of a batting row is 25 batter columns, a blank, 18 note columns and a blank, 45 in all,
// so the second side starts at column 46. A change of kNameWidth or kNoteWidth also needs
// kHomeColumn, the headings and the literal 25 in BatterColumns changed.
constexpr int32_t kMaxNoteLines = 30, kNoteWidth = 18;
constexpr int32_t kMaxBatterLines = 30, kNameWidth = 11;
constexpr int32_t kMaxPitcherLines = 20, kPitcherWidth = 39;
constexpr int32_t kHomeColumn = 46;
const char* const kBattingHeading = "  AB R H B W K";
const char* const kPitchingHeading = "Pitcher           IP      H  R ER BB SO";

// Numbers parsed from text lists pass this test before they are used to look up names and
// counters.
bool IsPlayer(int32_t playerNo) { return playerNo >= 1 && playerNo <= RosterSlots; }

std::string Name11(int32_t playerNo, int32_t team) { return Left(ShortNameByRef(playerNo, team), kNameWidth); }

// Str puts a blank before a non-negative number, as in BASIC. Without the trim, CountChar would
// return that blank instead of a digit.
std::string Plain(int32_t n) { return LTrim(Str(n)); }

// One character of a count column: the first digit of a count of 10 or more.
char CountChar(int32_t n) { return Plain(n)[0]; }

// The text left of column `column`, blank-padded, then the right part.
std::string SideBySide(const std::string& left, const std::string& right) {
    return FixLen(left, kHomeColumn - 1) + right;
}

// Season figures exist only while the run records into statistics files.
const BatterStatRecord* SeasonBatting(int32_t playerNo, int32_t team) {
    // Null both when no statistics are recorded and when the player has no record, so callers test
    // the pointer and simply leave the season figure out.
    return IsSet(RunOptions.StatFile) ? FindBatterRecord(team, playerNo) : nullptr;
}

const PitcherStatRecord* SeasonPitching(int32_t playerNo, int32_t team) {
    return IsSet(RunOptions.StatFile) ? FindPitcherRecord(team, playerNo) : nullptr;
}

// Lines of a fixed capacity: further lines are dropped.
struct CappedLines {
    int32_t max;
    std::vector<std::string> lines;
    void Add(const std::string& s) {
        if (static_cast<int32_t>(lines.size()) < max) lines.push_back(s);
    }
};

// Pairs a game counter with the season field of the same event through member pointers, so that
// one loop in BattingNotes serves every category.
struct NoteCategory {
    const char* heading;
    PlayerTeamCounter GameBattingLineRecord::*game;
    int32_t BatterStatRecord::*season;
};

// The order here is the printed order. When the notes reach kMaxNoteLines, the later categories
// and the team totals after them are the ones dropped.
const NoteCategory kCategories[] = {
    {"Errors:", &GameBattingLineRecord::GameErrors, &BatterStatRecord::Errors},
    {"Doubles:", &GameBattingLineRecord::GameDoubles, &BatterStatRecord::Doubles},
    {"Triples:", &GameBattingLineRecord::GameTriples, &BatterStatRecord::Triples},
    {"Home Runs:", &GameBattingLineRecord::GameHomeRuns, &BatterStatRecord::HomeRuns},
    {"Stolen Bases:", &GameBattingLineRecord::GameStolenBases, &BatterStatRecord::StolenBases},
    {"Caught Stealing:", &GameBattingLineRecord::GameCaughtStealing, &BatterStatRecord::CaughtStealing},
};

std::vector<std::string> BattingNotes(int32_t t) {
    CappedLines notes{kMaxNoteLines, {}};
    for (const NoteCategory& c : kCategories) {
        bool first = true;
        for (int32_t r = 1; r <= RosterSlots; ++r) {
            // The member pointer picks the counter table, which is then read by roster number and
            // team.
            const int32_t count = (GameBattingLine.*c.game)(r, t);
            if (count <= 0) continue;
            // The heading waits for the first player with a count, so a category without entries
            // takes up no line.
            if (first) notes.Add(c.heading);
            first = false;
            std::string line = " " + Name11(r, t);
            // The game count is shown only from 2 on, followed by the season total in parentheses.
            // Two doubles today and 7 in the season record give " Smith 2 (7)". The total includes
            // this game only if its statistics have been added before.
            if (count > 1) line += Str(count);
            if (const BatterStatRecord* season = SeasonBatting(r, t))
                line = RTrim(line) + " (" + Plain(season->*c.season) + ")";
            notes.Add(FixLen(line, kNoteWidth));
        }
    }
    if (LineScore.TeamDoublePlays[t] > 0)
        notes.Add(FixLen("Double Play:" + Str(LineScore.TeamDoublePlays[t]), kNoteWidth));
    if (LineScore.TeamLeftOnBase[t] > 0) notes.Add(FixLen("LOB:" + Str(LineScore.TeamLeftOnBase[t]), kNoteWidth));
    return notes.lines;
}

struct BatterLine {
    std::string position;  // one character
    int32_t player = 0;
};

// The slot's text holds two characters per player, the starter first and his replacements after
// him: "0714" gives 7 and 14. An odd character at the end is ignored.
std::vector<int32_t> SlotHistory(int32_t slot, int32_t team) {
    std::vector<int32_t> numbers;
    const std::string& text = LineupNumbers(slot, team);
    for (size_t k = 0; k + 2 <= text.size(); k += 2) numbers.push_back(ValInt(text.substr(k, 2)));
    return numbers;
}

bool DidNothingAtBat(int32_t r, int32_t t) {
    const GameBattingLineRecord& g = GameBattingLine;
    return g.GameAtBats(r, t) == 0 && g.GameRuns(r, t) == 0 && g.GameHits(r, t) == 0 && g.GameRBI(r, t) == 0;
}

std::vector<BatterLine> BatterLines(int32_t t) {
    std::vector<BatterLine> out;
    for (int32_t slot = 1; slot <= LineupSlots; ++slot) {
        const int32_t startPos = StartingLineup(slot, t).Position;
        const std::vector<int32_t> history = SlotHistory(slot, t);
        // The first entry of a slot is exempt from the reliever test below, so a starting pitcher
        // in the order is listed even if he did nothing at bat.
        for (size_t k = 0; k < history.size(); ++k) {
            const int32_t r = history[k];
            if (!IsPlayer(r)) continue;
            // A reliever who took the pitcher's place in the order without batting
            // is listed with the pitchers only.
            const bool reliever = r >= FirstPitcherSlot && r <= TeamInfo.LastPitcherSlot[t];
            if (k > 0 && startPos == 1 && reliever && DidNothingAtBat(r, t)) continue;
            if (static_cast<int32_t>(out.size()) >= kMaxBatterLines) continue;
            BatterLine b;
            b.player = r;
            // Only the starter shows a position, and only its last digit, so 10 appears as "0".
            // Replacements get a blank in that column.
            b.position = k == 0 ? Right(Plain(startPos), 1) : " ";
            out.push_back(b);
        }
    }
    return out;
}

// Columns 1-25 of a side: position, name and the six counts.
std::string BatterColumns(const std::vector<BatterLine>& lines, size_t i, int32_t t) {
    // A side that has run out of batters still fills its 25 columns, or the notes and the other
    // team would shift left.
    if (i >= lines.size()) return Spaces(25);
    const BatterLine& b = lines[i];
    const GameBattingLineRecord& g = GameBattingLine;
    const int32_t r = b.player;
    // Position, blank and name make 13 columns. The six counts add a blank and one character each,
    // 12 more, which puts them under the letters of kBattingHeading.
    std::string s = FixLen(b.position, 1) + " " + FixLen(Name11(r, t), kNameWidth);
    for (int32_t n : {g.GameAtBats(r, t), g.GameRuns(r, t), g.GameHits(r, t), g.GameRBI(r, t), g.GameWalks(r, t),
                      g.GameStrikeouts(r, t)}) {
        s += ' ';
        s += CountChar(n);
    }
    return s;
}

std::string NoteColumns(const std::vector<std::string>& notes, size_t i) {
    return FixLen(i < notes.size() ? notes[i] : std::string(), kNoteWidth);
}

// The pitchers used, in order of appearance, each once.
std::vector<int32_t> PitchersInOrder(int32_t t) {
    std::vector<int32_t> out;
    // The clamp keeps the index within 1 to 20 whatever the counter holds. A negative count gives
    // an empty list.
    const int32_t used = std::clamp(TeamState.PitchersUsedCount[t], 0, 20);
    for (int32_t k = 1; k <= used; ++k) {
        const int32_t p = TeamState.PitchersUsed(k, t);
        if (p < FirstPitcherSlot || p > MaxPitcherSlot) continue;
        // A pitcher entered a second time keeps his first place, since his line already shows the
        // counts of the whole game.
        if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    return out;
}

std::string Right2(int32_t n) { return RightJustify(Plain(n), 2); }

// Produces 39 columns: 18 for name, mark and record, 2 for whole innings, a blank, 3 for the
// fraction, and five counts of 3 each.
std::string PitcherLine(int32_t p, int32_t t) {
    const PitchersOfRecordRecord& por = PitchersOfRecord;
    std::string mark, record;
    const PitcherStatRecord* season = nullptr;
    if (t == por.WinTeam && p == por.WinPitcher)
        mark = " W";
    else if (t == por.LossTeam && p == por.LossPitcher)
        mark = " L";
    else if (t == por.SaveTeam && p == por.SavePitcher)
        mark = " S";
    // The season record is looked up only for a pitcher with a decision or a save. The others show
    // just their name.
    if (!mark.empty()) season = SeasonPitching(p, t);
    if (season != nullptr) {
        if (mark == " S")
            record = "(" + Plain(season->Saves) + ")";
        else
            record = "(" + Plain(season->Wins) + "-" + Plain(season->Losses) + ")";
    }
    std::string name = RTrim(ShortNameByRef(p, t) + mark);
    // The record must fit into the 18 columns, so the name gives way: "(12-5)" takes 6 and leaves
    // 12 for name and mark.
    if (!record.empty()) name = Left(name, 18 - static_cast<int32_t>(record.size())) + record;

    const GamePitchingLineRecord& g = GamePitchingLine;
    const int32_t outs = g.GameOuts(p, t);
    // Outs become innings and thirds: 20 outs give 6 and "2/3". With fewer than 3 outs the whole
    // part stays blank, so 2 outs show only "2/3".
    const int32_t whole = IntDiv(outs, 3);
    const int32_t rest = Mod(outs, 3);
    std::string s = FixLen(name, 18);
    s += whole != 0 ? Right2(whole) : "  ";
    s += " ";
    s += rest == 1 ? "1/3" : rest == 2 ? "2/3" : "   ";
    for (int32_t n : {g.GameHitsAllowed(p, t), g.GameRunsAllowed(p, t), g.GameEarnedRuns(p, t),
                      g.GameWalksAllowed(p, t), g.GameStrikeoutsPitched(p, t)})
        s += " " + Right2(n);
    return s;
}

std::vector<int32_t> TwoDigitNumbers(const std::string& text) {
    std::vector<int32_t> out;
    for (size_t k = 0; k + 2 <= text.size(); k += 2) out.push_back(ValInt(text.substr(k, 2)));
    return out;
}

// The headings count toward the 20 lines too, so with many entries the hit batters at the end are
// cut first.
std::vector<std::string> PitcherNotes(int32_t t) {
    CappedLines notes{kMaxPitcherLines, {}};
    auto add = [&](const std::string& s) { notes.Add(FixLen(s, kPitcherWidth)); };

    // The lines are collected before the heading is added, because the heading is wanted only if
    // some pitcher has a blown save.
    std::vector<std::string> blown;
    for (int32_t p = FirstPitcherSlot; p <= MaxPitcherSlot; ++p) {
        const int32_t n = GamePitchingLine.GameBlownSaves(p, t);
        if (n > 0) blown.push_back(" " + Name11(p, t) + (n > 1 ? "(" + Plain(n) + ")" : std::string()));
    }
    if (!blown.empty()) {
        add("Blown Save:");
        for (const auto& s : blown) add(s);
    }
    // Nothing merges equal numbers here, so a pitcher entered twice in the list gets two lines.
    const std::vector<int32_t> wild = TwoDigitNumbers(GameEventLists.WildPitchList[t]);
    if (!wild.empty()) {
        add("WP:");
        for (int32_t p : wild)
            if (IsPlayer(p)) add(" " + Name11(p, t));
    }
    const std::vector<int32_t> passed = TwoDigitNumbers(GameEventLists.PassedBallList[t]);
    if (!passed.empty()) {
        add("Passed Ball:");
        for (int32_t c : passed)
            if (IsPlayer(c)) add(" " + Name11(c, t));
    }
    const std::string& hbp = GameEventLists.HitByPitchList[t];
    if (hbp.size() >= 4) {
        add("HBP:");
        for (size_t k = 0; k + 4 <= hbp.size(); k += 4) {
            // An entry is four digits, the pitcher and then the batter he hit. The batter belongs
            // to the other team, 3 - t: "1204" for team 1 is pitcher 12 and batter 4 of team 2.
            const int32_t p = ValInt(hbp.substr(k, 2)), b = ValInt(hbp.substr(k + 2, 2));
            if (IsPlayer(p) && IsPlayer(b)) add(" " + Name11(p, t) + "(" + Name11(b, 3 - t) + ")");
        }
    }
    return notes.lines;
}

std::string Heading(int32_t t) { return FixLen(TeamInfo.TeamName[t], kNameWidth) + kBattingHeading; }

std::vector<std::string> BuildBoxScore() {
    std::vector<std::string> out;
    const std::vector<std::string> notes1 = BattingNotes(1), notes2 = BattingNotes(2);
    const std::vector<BatterLine> bat1 = BatterLines(1), bat2 = BatterLines(2);

    // The "~" goes in front of text that is already aligned, so the headings stand over their
    // columns once CopyBoxScore has removed it.
    out.push_back("~" + SideBySide(Heading(1), Heading(2)));
    // Notes and batters share the rows, so the longest of the four lists sets their number and the
    // shorter ones are filled with blanks.
    const size_t rows = std::max({notes1.size(), notes2.size(), bat1.size(), bat2.size()});
    for (size_t i = 0; i < rows; ++i) {
        out.push_back(BatterColumns(bat1, i, 1) + " " + NoteColumns(notes1, i) + " " + BatterColumns(bat2, i, 2) + " " +
                      NoteColumns(notes2, i) + " ");
    }

    out.emplace_back();
    out.push_back("~" + SideBySide(kPitchingHeading, kPitchingHeading));
    std::vector<std::string> pitch1, pitch2;
    for (int32_t p : PitchersInOrder(1)) pitch1.push_back(PitcherLine(p, 1));
    for (int32_t p : PitchersInOrder(2)) pitch2.push_back(PitcherLine(p, 2));
    // The side with fewer pitchers is left blank. SideBySide pads the left part to 45 columns, so
    // the right side stays in place.
    for (size_t i = 0; i < std::max(pitch1.size(), pitch2.size()); ++i)
        out.push_back(SideBySide(i < pitch1.size() ? pitch1[i] : " ", i < pitch2.size() ? pitch2[i] : ""));

    const std::vector<std::string> pn1 = PitcherNotes(1), pn2 = PitcherNotes(2);
    if (!pn1.empty() || !pn2.empty()) {
        out.emplace_back();
        for (size_t i = 0; i < std::max(pn1.size(), pn2.size()); ++i)
            out.push_back(SideBySide(i < pn1.size() ? pn1[i] : " ", i < pn2.size() ? pn2[i] : ""));
    }

    out.emplace_back();
    const std::string visitor = LineScoreText(1), home = LineScoreText(2);
    // "R  H  E" is 7 characters long, so this many blanks make the E end above the last character
    // of the visitor's line. A line of 40 characters gets 33 blanks.
    out.push_back(Spaces(static_cast<int32_t>(visitor.size()) - 7) + "R  H  E");
    out.push_back(visitor);
    out.push_back(home);
    out.emplace_back();
    return out;
}

// The game number is GamesPlayed + 1, which is right only while that counter does not yet include
// this game.
std::string CopyHeader() {
    std::string h =
        plat::DateText() + " " + plat::TimeText() + "  #" + Str(ScheduleRun.GamesPlayed + 1) + Repeat(42, '-');
    // The date is printed only if a schedule is in use and has one. Otherwise dashes fill its
    // place.
    if (IsSet(RunOptions.ScheduleFile) && IsSet(ScheduleRun.SchedDate))
        h += " " + ScheduleRun.SchedDate;
    else
        h += Repeat(10, '-') + " ";
    return h;
}

}  // namespace

// Nothing is put between the two parts, so a non-empty WritePath has to end in its separator.
std::string BoxScoreWorkPath() { return ConfigSettings.WritePath + std::string(BoxScoreWorkFile); }

bool BoxScore() {
    std::vector<std::string> lines;
    try {
        // Everything is built in memory before the writer below truncates the file. Opening it
        // earlier would lose the previous box score on an error.
        lines = BuildBoxScore();
    } catch (const RunTimeError& e) {
        ReportTrappedError("ERROR: BoxScore", e);
        return false;
    }
    // A scratch file rewritten for every copy and view: in place, with no
    // sync to wait for after every game.
    plat::TextWriter w(BoxScoreWorkPath(), plat::TextWriter::Mode::Truncate);
    for (const std::string& line : lines) w.WriteLine(line);
    // The result of Close is the only one looked at, so it alone decides whether the write counts
    // as successful.
    return w.Close();
}

bool CopyBoxScore(std::string_view target, bool withHighlights) {
    std::vector<std::string> box;
    // Returns before anything is appended, so an unreadable work file leaves no lone header in the
    // target.
    if (!plat::ReadTextLines(BoxScoreWorkPath(), box)) return false;
    std::vector<std::string> out;
    out.push_back(CopyHeader());
    if (withHighlights)
        for (int32_t k = 1; k <= Highlights.GameHighlightCount; ++k) out.push_back(Highlights.GameHighlights[k]);
    // The lines are moved out of box, which must not be used after this loop.
    for (std::string& line : box) {
        if (!line.empty() && line[0] == '~') line.erase(0, 1);
        out.push_back(std::move(line));
    }
    // Header, highlights and body go out in a single call, and the last argument names the kind of
    // copy.
    return AppendOutput(target, out, withHighlights ? "star box score" : "box score");
}

}  // namespace bb
