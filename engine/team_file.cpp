/*
 * Loads a team's data file into the shared roster, player, team and league tables. LoadTeam keeps
 * a Snapshot, finds the file and passes its lines to ReadTeamLines, which takes them in file
 * order: header, players up to the last pitcher, a '*' separator, the bench, then keyword lines.
 * Each player line must pass PlayerLineFault before ReadPlayer stores it. A fault in the contents
 * puts the Snapshot back. Once all lines are accepted, the Derive functions work out staff
 * figures, speeds and name flags, which need the final player count and the last pitcher's slot.
 */
#include "engine/team_file.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/league_averages.h"
#include "engine/roster.h"
#include "engine/team_file_text.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The separator after the pitchers needs this many player lines before it.
constexpr int32_t kMinPlayers = 10;
// Shorter lines are padded to this width, so that the last field read, columns 98-100, exists in
// every line.
constexpr int32_t kLineWidth = 100;

// The console colour names a "COL=" item may give, colours 0..15.
constexpr const char* kColorNames[16] = {
    "BLACK", "BLUE",        "GREEN",        "CYAN",        "RED",        "MAGENTA",        "BROWN",  "DONTUSE",
    "GRAY",  "BRIGHT BLUE", "BRIGHT GREEN", "BRIGHT CYAN", "BRIGHT RED", "BRIGHT MAGENTA", "YELLOW", "WHITE"};

// The state of one load, passed from step to step. count is also the slot of the player read last,
// so the slots fill from 1 upwards without gaps.
struct LoadContext {
    int32_t team = 1;
    std::string shownPath;  // DataPath + TeamFile, as the messages name it
    TeamLoadResult result;
    int32_t count = 0;  // player lines read
    bool separatorSeen = false;
    int32_t lineNo = 0;
    // Columns 66-67 of each player line: the speed of a file without steal columns.
    Table<int32_t, 0, 51> listedSpeed;
};

// Everything a load may write, kept so that a refused file leaves no half-loaded team.
struct Snapshot {
    // The initializers copy the shared tables at the moment the object is made, so it has to be
    // built before the load writes to them.
    RosterRecord roster = Roster;
    PlayerTablesRecord players = PlayerTables;
    TeamInfoRecord info = TeamInfo;
    LeagueAveragesRecord league = LeagueAverages;
    std::string photoFile = ScreenLayout.PhotoFile;
    // Puts back whole tables, for both teams. That also undoes the file name and the failure flag
    // in TeamInfo, which is why LoadTeam sets both again afterwards.
    void Restore() const {
        Roster = roster;
        PlayerTables = players;
        TeamInfo = info;
        LeagueAverages = league;
        ScreenLayout.PhotoFile = photoFile;
    }
};

// The text stays in the result as well, so a caller can still get at it after the box is gone.
void Report(LoadContext& c, const std::string& text) {
    Beep();
    MessageBox(text);
    c.result.Message = text;
}

// A fault of the file's contents: the file and the line are named, the team is not loaded.
void ReportLine(LoadContext& c, int32_t lineNo, const std::string& what) {
    Report(c, "Team Data-File: " + c.shownPath + "|" + "Line " + std::to_string(lineNo) + ": " + what + "|" +
                  "Hit any key to Abort.");
}

int32_t Field(const std::string& line, int32_t col, int32_t len) { return ValInt(Mid(line, col, len)); }
// Columns count from 1, as in the file's layout; a column outside the line reads as a blank.
char Column(const std::string& line, int32_t col) {
    return col >= 1 && col <= static_cast<int32_t>(line.size()) ? line[static_cast<size_t>(col - 1)] : ' ';
}

// "Last, First" from the 18-character name field.
std::string PlayerNameOf(const std::string& field) {
    const std::string first = FirstName(field);
    // A field without a first name is kept whole, so that no comma is left hanging behind it.
    if (first.empty()) return RTrim(field);
    return LastName(field) + ", " + first;
}

// What makes a player line unusable, "" when nothing does. The play engine
// reads every count as a part of its whole (a home run is a hit, a hit an
// at-bat); a line whose parts exceed it would leave a plate appearance no
// room for an out, and a position outside 1..10 names no fielder.
std::string PlayerLineFault(const std::string& line, bool pitcher) {
    const int32_t position = Field(line, 7, 2);
    if (position < 1 || position > 10) {
        const std::string code = Trim(Mid(line, 7, 2));
        if (code.empty()) return "columns 7-8 hold no position code (1 to 10).";
        return "the position code " + code + " in columns 7-8 is not one of 1 to 10.";
    }
    struct Count {
        const char* name;
        int32_t col;
    };
    // Column 28 holds innings on a pitcher's line and at-bats on the others, so the message has to
    // name it accordingly.
    const Count counts[] = {{pitcher ? "innings" : "at-bats", 28},
                            {"hits", 32},
                            {"doubles", 36},
                            {"triples", 40},
                            {"home runs", 44},
                            {"walks", 48},
                            {"strikeouts", 52}};
    for (const Count& k : counts)
        if (Field(line, k.col, 3) < 0) return std::string("the ") + k.name + " are below 0.";
    const int32_t atBats = Field(line, 28, 3), hits = Field(line, 32, 3);
    const int32_t extraBaseHits = Field(line, 36, 3) + Field(line, 40, 3) + Field(line, 44, 3);
    if (extraBaseHits > hits)
        return "the doubles, triples and home runs (" + std::to_string(extraBaseHits) + ") exceed the hits (" +
               std::to_string(hits) + ").";
    // Pitchers are exempt from this check and the next, because their whole is innings: 210 hits
    // in 200 innings is an ordinary line.
    if (!pitcher && hits > atBats)
        return "the hits (" + std::to_string(hits) + ") exceed the at-bats (" + std::to_string(atBats) + ").";
    if (!pitcher && Field(line, 52, 3) > atBats)
        return "the strikeouts (" + std::to_string(Field(line, 52, 3)) + ") exceed the at-bats (" +
               std::to_string(atBats) + ").";
    // The same kind of line for which ReadPlayer stores a batting line. On other lines these
    // columns belong to the position entries and would fail here without reason.
    if (pitcher && position == 1) {
        const int32_t batAB = Field(line, 83, 3), batHits = Field(line, 87, 3), batHR = Field(line, 91, 2);
        if (batAB < 0 || batHits < 0 || batHR < 0 || batHits > batAB || batHR > batHits)
            return "the pitcher's batting line (columns 83-100) has more home runs than hits or more hits than "
                   "at-bats.";
    }
    return "";
}

// The fields overlap on purpose of the layout: with "1975" in columns 11-14 the century is "19",
// the year "1975", and the team name, from column 13, begins with "75".
void ReadHeader(LoadContext& c, const std::string& line) {
    TeamInfoRecord& t = TeamInfo;
    const int32_t team = c.team;
    t.TeamLeague[team] = UCase(Mid(line, 2, 1));
    t.TeamDivision[team] = UCase(Mid(line, 10, 1));
    t.TeamCentury[team] = Mid(line, 11, 2);
    t.TeamYear[team] = Mid(line, 11, 4);
    t.TeamName[team] = Mid(line, 13, 12);

    // The look-up key is the year followed by the league letter, such as "1975A", so TeamLeague
    // must be set first.
    SetTeamLeagueAverages(team, FindLeagueAverages(Mid(line, 11, 4) + t.TeamLeague[team]));

    t.TeamErrorColumn[team] = UCase(Mid(line, 62, 2)) == "ER";
    const bool sb = InStr(Mid(line, 65, 3), "SB") > 0;
    const bool cs = InStr(Mid(line, 68, 3), "CS") > 0;
    // -1 means both steal columns are headed, 1 only SB, 0 no SB. At 0 DeriveSpeeds takes the
    // listed speeds, and StealChance goes by speed alone.
    t.TeamStealColumns[team] = sb && cs ? -1 : sb ? 1 : 0;
}

// Expects a line that is padded and checked, and a count already raised for this player.
void ReadPlayer(LoadContext& c, const std::string& line) {
    RosterRecord& r = Roster;
    PlayerTablesRecord& p = PlayerTables;
    const int32_t team = c.team;
    const int32_t slot = c.count;  // at load the slot is the player's row
    const int32_t row = c.count;

    r.PlatoonTag(slot, team) = Column(line, 5);
    int32_t position = Field(line, 7, 2);
    if (c.separatorSeen && position == 1) position = 9;  // a bench "pitcher" plays right field
    r.LineupPosition(slot, team) = position;
    p.RatedPosition(row, team) = position;

    const std::string name = PlayerNameOf(Mid(line, 10, 18));
    r.PlayerName(slot, team) = name;
    p.NameByPlayerNo(row, team) = name;

    const int32_t atBats = Field(line, 28, 3);
    // A figure of 0 is stored as 1, so that a rate per at-bat does not divide by zero.
    r.SeasonAtBats(slot, team) = atBats == 0 ? 1 : atBats;
    r.SeasonHits(slot, team) = Field(line, 32, 3);
    r.SeasonDoubles(slot, team) = Field(line, 36, 3);
    r.SeasonTriples(slot, team) = Field(line, 40, 3);
    r.SeasonHomeRuns(slot, team) = Field(line, 44, 3);
    r.SeasonWalks(slot, team) = Field(line, 48, 3);
    r.PlayerCode51(slot, team) = Column(line, 51);
    r.SeasonStrikeouts(slot, team) = Field(line, 52, 3);
    r.SeasonRBI(slot, team) = Field(line, 56, 3);
    r.BatsThrows(slot, team) = Column(line, 60);
    p.HandByPlayerNo(row, team) = Column(line, 60);
    r.DefenseRating(slot, team) = Field(line, 62, 3);
    r.SeasonSteals(slot, team) = Field(line, 65, 3);
    // On a pitcher's line DeriveStaff adds this field up as saves.
    r.SeasonCaughtStealing(slot, team) = Field(line, 68, 3);
    r.SeasonGames(slot, team) = Field(line, 72, 3);
    r.PlayerCode81(slot, team) = Column(line, 81);
    // These columns lie inside the steals field, 65-67, so the same digits are stored both ways
    // here; DeriveSpeeds later settles which reading holds.
    c.listedSpeed[row] = Field(line, 66, 2);

    PositionEntries& list = r.PositionList(slot, team);
    PositionEntries& games = r.GamesAtPosition(slot, team);
    // Four groups of six columns: the first has its games in 76-78 and its code in 80, the fourth
    // in 94-96 and 98. A 'D' stands for position 10, and a position without games is dropped.
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t offset = 6 * (k - 1);
        games[k] = Field(line, 76 + offset, 3);
        const char code = Column(line, 80 + offset);
        list[k] = UChar(code) == 'D' ? 10 : ValInt(std::string(1, code));
        if (games[k] <= 0) list[k] = 0;
    }
    // Pitching is not a listed fielding position: drop it and close up.
    for (int32_t k = 1; k <= 4; ++k) {
        if (list[k] != 1) continue;
        // Games move along with their positions, so the two lists stay in step: 1, 7, 9, 0 becomes
        // 7, 9, 0, 0.
        for (int32_t m = k; m <= 3; ++m) {
            list[m] = list[m + 1];
            games[m] = games[m + 1];
        }
        list[4] = 0;
        games[4] = 0;
    }

    // Only a true pitcher ahead of the separator has a batting line here; for the others columns
    // 83 onward have just been read as position entries.
    if (row >= FirstPitcherSlot && row <= MaxPitcherSlot && !c.separatorSeen && position == 1) {
        p.PitcherBatAB(row, team) = Field(line, 83, 3);
        p.PitcherBatHits(row, team) = Field(line, 87, 3);
        p.PitcherBatHomeRuns(row, team) = Field(line, 91, 2);
        p.PitcherBatWalks(row, team) = Field(line, 94, 3);
        p.PitcherBatStrikeouts(row, team) = Field(line, 98, 3);
    }
    // Slot and player number agree only at load. Later moves between slots take the number along,
    // so that the tables kept by player number still find him.
    r.SlotPlayerNo(slot, team) = row;
}

float ShrunkParkEffect(double percent) {
    // Takes a fifth off the distance from 100: 120 gives 1.16, 50 gives 0.6 and 100 stays 1. A
    // value that reads as 0 gives 0.2, so the factor does not fall to zero.
    const double x = 1 + 0.8 * (percent / 100 - 1);
    return static_cast<float>(std::clamp(x, 0.2, 5.0));
}

void ReadKeywords(LoadContext& c, const std::string& line) {
    TeamInfoRecord& t = TeamInfo;
    const int32_t team = c.team;
    // The line is put in upper case before it is split, so keywords and their values match however
    // they are typed. Items that fit no test below are passed over.
    for (const std::string& item : SplitKeywordItems(UCase(RTrim(Mid(line, 2))))) {
        if (Left(item, 3) == "WL=") t.TeamWL[team] = Mid(item, 4);
        if (Left(item, 3) == "PE=") {
            const std::string value = Mid(item, 4);
            // "PE=110/95" gives the two effects 1.08 and 0.96; "PE=110" uses 1.08 for both.
            const int32_t slash = InStr(value, "/");
            const double a = Val(slash > 0 ? Left(value, slash - 1) : value);
            const double b = slash > 0 ? Val(Mid(value, slash + 1)) : a;
            LeagueAverages.ParkEffectA[team] = ShrunkParkEffect(a);
            LeagueAverages.ParkEffectB[team] = ShrunkParkEffect(b);
            // Team 2 is the home team, so its park is the one the game is played in.
            if (team == 2) {
                LeagueAverages.HomeParkEffectA = LeagueAverages.ParkEffectA[team];
                LeagueAverages.HomeParkEffectB = LeagueAverages.ParkEffectB[team];
            }
        }
        // The picture and logo names are only tested for existence here and
        // later opened as pictures: they never reach a command.
        if (Left(item, 3) == "PH=" && team == 2) {
            const std::string file = Mid(item, 4);
            if (IsSet(file) && TeamFileExists(file)) ScreenLayout.PhotoFile = UCase(file);
        }
        // LoadTeam sets the rule to 0 beforehand, so 0 afterwards means that the file does not
        // say.
        if (Left(item, 4) == "DH=Y") t.TeamDHRule[team] = -1;
        if (Left(item, 4) == "DH=N") t.TeamDHRule[team] = 1;
        if (Left(item, 5) == "GEN=F") t.TeamFemale[team] = true;
        if (Left(item, 4) == "COL=") {
            const std::string name = Mid(item, 5);
            for (int32_t colour = 0; colour <= 15; ++colour) {
                if (name != kColorNames[colour]) continue;
                // Light backgrounds get black text, the others bright white. A name that is not in
                // the list leaves the colour at the 0 set by LoadTeam.
                const bool blackText = colour == 7 || colour == 10 || colour == 11 || colour == 14 || colour == 15;
                t.TeamColor[team] = ColorAttr(blackText ? 0 : 15, colour);
                // Two teams in one colour: the visitor turns black on grey.
                if (team == 2 && t.TeamColor[2] == t.TeamColor[1]) t.TeamColor[1] = ColorAttr(0, 7);
                break;
            }
        }
        if (Left(item, 5) == "LOGO=") {
            std::string path = Mid(item, 6);
            const std::string& logoDir = ConfigSettings.LogoDir;
            // A configured logo folder replaces whatever folder the file names: with LogoDir
            // "LOGOS", "PICS\A.PCX" becomes "LOGOS\A.PCX". Without one the path is used as
            // written.
            if (IsSet(logoDir)) {
                const size_t cut = path.find_last_of('\\');
                path = logoDir + "\\" + (cut == std::string::npos ? path : path.substr(cut + 1));
            }
            if (IsSet(path) && TeamFileExists(path)) t.TeamLogo[team] = path;
        }
    }
}

// Speed 1..9 from the steal columns: success rate, attempts per time on
// first, and triples per ball in play.
int32_t SpeedFromSteals(int32_t slot, int32_t team, bool lineupHasCaughtStealing) {
    const RosterRecord& r = Roster;
    const double sb = r.SeasonSteals(slot, team);
    // The same estimate as in StealChance: about one caught for four steals when the line-up shows
    // no caught-stealing figures.
    const double cs = lineupHasCaughtStealing ? r.SeasonCaughtStealing(slot, team) : Round(0.27 * sb);
    double onFirst = r.SeasonWalks(slot, team) + r.SeasonHits(slot, team) - r.SeasonDoubles(slot, team) -
                     r.SeasonTriples(slot, team) - r.SeasonHomeRuns(slot, team);
    if (onFirst < 1) onFirst = 1;
    const double attemptsDivisor = sb + cs + 7;
    // The added 3 and 7 pull short records towards the middle: one steal in one try counts as 4 /
    // 8 = 0.5, not 1.
    const double f1 = attemptsDivisor != 0 ? 20 * ((sb + 3) / attemptsDivisor - 0.4) : 0;
    const double f2 = std::sqrt(std::max(0.0, (sb + cs) / onFirst)) / 0.07;
    const double inPlay = r.SeasonAtBats(slot, team) - r.SeasonHomeRuns(slot, team) - r.SeasonStrikeouts(slot, team);
    // Triples on 2% of the balls in play score 10, and 11 is the ceiling, which a player without
    // balls in play also gets.
    double f3 = inPlay == 0 ? 11 : 10 * (r.SeasonTriples(slot, team) / inPlay) / 0.02;
    if (f3 > 11) f3 = 11;
    // A weighted mean. With 20 steals, 5 caught, 100 times on first and 4 triples in 400 balls in
    // play, f1 is 6.375, f2 about 7.14 and f3 5, which gives 6.35 and a speed of 6.
    const double speed = (10 * f1 + 10 * f2 + 6 * f3) / 26;
    // Has to come before the clamp, which would let a NaN through to Round.
    if (!std::isfinite(speed)) return 1;
    return Round(std::clamp(speed, 1.0, 9.0));
}

void DeriveStaff(int32_t team) {
    TeamInfoRecord& t = TeamInfo;
    const RosterRecord& r = Roster;
    // Kept as doubles so that games per start is not cut to a whole number.
    double games = 0, starts = 0, saves = 0;
    t.TeamPitcherHRData[team] = false;
    for (int32_t s = FirstPitcherSlot; s <= t.LastPitcherSlot[team]; ++s) {
        if (r.SeasonHomeRuns(s, team) != 0) t.TeamPitcherHRData[team] = true;
        games += r.SeasonGames(s, team);
        // For a pitcher the first games entry is his number of starts.
        starts += r.GamesAtPosition(s, team)[1];
        saves += r.SeasonCaughtStealing(s, team);
    }
    t.TeamRestRules[team] = false;
    t.TeamHasClosers[team] = false;
    // Stands when the file has no games or no starts for the staff; rest rules and closers then
    // stay off. Otherwise 480 games with 160 starts, for example, give 3.
    t.StaffGamesPerStart[team] = 2.5f;
    if (games > 0 && starts > 0) {
        t.TeamRestRules[team] = true;
        t.StaffGamesPerStart[team] = static_cast<float>(games / starts);
        t.TeamHasClosers[team] = saves > 0;
    }
}

void DeriveSpeeds(LoadContext& c) {
    RosterRecord& r = Roster;
    const int32_t team = c.team;
    const bool stealColumns = TeamInfo.TeamStealColumns[team] != 0;
    int32_t lineupCaughtStealing = 0;
    for (int32_t s = 1; s <= LineupSlots && s <= c.count; ++s) {
        // If this stays 0 the file is taken to lack caught-stealing figures, and SpeedFromSteals
        // estimates them for every hitter.
        if (r.LineupPosition(s, team) > 1) lineupCaughtStealing += r.SeasonCaughtStealing(s, team);
    }
    double total = 0;
    int32_t hitters = 0;
    for (int32_t s = 1; s <= c.count; ++s) {
        // Skipping pitchers keeps them out of the mean and leaves their saves alone, which sit in
        // the field cleared below.
        if (r.LineupPosition(s, team) <= 1) continue;
        if (stealColumns) {
            r.Speed(s, team) = SpeedFromSteals(s, team, lineupCaughtStealing > 0);
        } else {
            r.Speed(s, team) = std::max(1, c.listedSpeed[s]);
            // Without steal columns these fields were filled from the digits of the listed speed
            // and whatever lies beside them, so they are no steals.
            r.SeasonSteals(s, team) = 0;
            r.SeasonCaughtStealing(s, team) = 0;
        }
        total += r.Speed(s, team);
        ++hitters;
    }
    // A team without hitters gets a mean of 1. StealAttempt uses this figure for the chance of a
    // wild throw.
    const double mean = hitters > 0 ? total / hitters : 1.0;
    TeamInfo.TeamMeanSpeed[team] = static_cast<float>(std::max(1.0, mean));
}

void DeriveSharedLastNames(const LoadContext& c) {
    const int32_t team = c.team;
    // One extra entry lets the list be indexed by slot, from 1. Each last name is worked out once,
    // since the loops below compare every pair.
    std::vector<std::string> last(static_cast<size_t>(c.count + 1));
    for (int32_t i = 1; i <= c.count; ++i) last[static_cast<size_t>(i)] = LastName(Roster.PlayerName(i, team));
    for (int32_t i = 1; i <= c.count; ++i) {
        for (int32_t j = i + 1; j <= c.count; ++j) {
            if (last[static_cast<size_t>(i)] != last[static_cast<size_t>(j)]) continue;
            PlayerTables.SharedLastName(i, team) = true;
            PlayerTables.SharedLastName(j, team) = true;
        }
    }
}

void DerivePitcherAlsoBatter(const LoadContext& c) {
    const int32_t team = c.team;
    const int32_t last = TeamInfo.LastPitcherSlot[team];
    TeamInfo.PitcherAlsoBatter[team] = false;
    for (int32_t s = FirstPitcherSlot; s <= last; ++s) {
        const std::string& name = Roster.PlayerName(s, team);
        // Position 0 accepts a match at any position. The line-up and the slots after the last
        // pitcher are searched, so a hit means a second line under the same name.
        if (FindPlayer(1, LineupSlots, team, name, 0) > 0 || FindPlayer(last + 1, c.count, team, name, 0) > 0) {
            TeamInfo.PitcherAlsoBatter[team] = true;
            break;
        }
    }
}

// Only a warning: LoadTeam still reports the team as loaded, with this text in Message. Callers
// must therefore judge success by Loaded, not by an empty Message.
void CheckLineup(LoadContext& c) {
    for (int32_t s = 1; s <= LineupSlots; ++s) {
        const int32_t position = Roster.LineupPosition(s, c.team);
        if (position == 1 || position == 10) return;
    }
    Report(c, "Team Data-File: " + c.shownPath + "|" + "No pitcher or DH in Lineup|" +
                  "This is a problem. Please correct the .DAT file.|" +
                  "(Make sure a '1' is in column 8 in the pitcher's batting|" +
                  "slot if a DH is not used in your default line-up.)");
}

// Reads the lines of the file; false when the team must not be loaded (the
// message has been shown).
bool ReadTeamLines(LoadContext& c, const std::vector<std::string>& lines) {
    TeamInfoRecord& t = TeamInfo;
    for (const std::string& raw : lines) {
        // Counted before any line is skipped, so that messages give the line number as an editor
        // shows it.
        ++c.lineNo;
        if (raw.empty()) continue;
        if (raw[0] == ';') continue;
        if (Left(raw, 2) == "##") break;
        if (raw[0] == '\x1a') break;  // DOS end-of-file mark
        // Tabs, NULs and other control bytes read as blanks: the columns stay
        // where they are and no control character reaches a name.
        std::string line = BlankControlCharacters(raw);
        if (line.size() < kLineWidth) line.resize(kLineWidth, ' ');

        if (line[0] == '*') {
            // What a '*' line means depends on how far the file has been read: before the first
            // player it is the header, after at least ten players the separator, and after that a
            // keyword line. One that comes after one to nine players is ignored.
            if (c.count == 0) {
                ReadHeader(c, line);
            } else if (c.count >= kMinPlayers && !c.separatorSeen) {
                c.separatorSeen = true;
                t.LastPitcherSlot[c.team] = c.count;
            } else if (c.separatorSeen) {
                ReadKeywords(c, line);
            }
            continue;
        }
        // Players beyond a full roster are dropped without a message. Since '*' lines are handled
        // above, keywords behind them are still read.
        if (c.count >= RosterSlots) continue;
        // An empty line was skipped earlier, but one made of blanks stands where a player is
        // expected and refuses the file.
        if (Trim(line).empty()) {
            ReportLine(c, c.lineNo, "the line holds only blanks.");
            return false;
        }
        if (!c.separatorSeen && c.count + 1 > MaxPitcherSlot) {
            ReportLine(c, c.lineNo,
                       "more than " + std::to_string(MaxPitcherSlot - FirstPitcherSlot + 1) +
                           " pitchers before the '*' line that ends the pitchers.");
            return false;
        }
        // Judged by the slot the player is about to get, because count is raised only once his
        // line has passed.
        const bool pitcher = !c.separatorSeen && c.count + 1 >= FirstPitcherSlot;
        if (const std::string fault = PlayerLineFault(line, pitcher); !fault.empty()) {
            ReportLine(c, c.lineNo, fault);
            return false;
        }
        ++c.count;
        ReadPlayer(c, line);
    }
    if (!c.separatorSeen) {
        if (c.count < kMinPlayers) {
            ReportLine(c, c.lineNo,
                       "the team ends after " + std::to_string(c.count) + " players; it needs at least " +
                           std::to_string(kMinPlayers) + ".");
        } else {
            ReportLine(c, c.lineNo, "the team ends without the '*' line after the pitchers.");
        }
        return false;
    }
    return true;
}

}  // namespace

TeamLoadResult LoadTeam(int32_t team) {
    TeamInfoRecord& t = TeamInfo;
    LoadContext c;
    c.team = team;
    t.TeamLoadFailed = false;
    // Checked before team is used as an index into the tables.
    if (team != 1 && team != 2) {
        t.TeamLoadFailed = true;
        return c.result;
    }
    // Taken before anything changes, so that a refused file leaves the tables as they were.
    const auto before = std::make_unique<Snapshot>();
    // The keywords change only what they mention, so these values are reset first; otherwise those
    // of the team loaded before would remain.
    t.LastPitcherSlot[team] = 0;
    t.TeamDHRule[team] = 0;
    t.TeamFemale[team] = false;
    t.TeamColor[team] = 0;
    // A name without a dot gets the extension: "ABC" becomes "ABC.DAT".
    if (InStr(t.TeamFile[team], ".") == 0) t.TeamFile[team] += ".DAT";

    c.shownPath = ConfigSettings.DataPath + t.TeamFile[team];
    if (!TeamFileExists(c.shownPath)) {
        Report(c, "Team Data-File: " + c.shownPath + " not found!|" + "Hit any key to Abort.");
        t.TeamLoadFailed = true;
        return c.result;
    }
    std::vector<std::string> lines;
    if (!ReadTeamFileLines(c.shownPath, lines)) {
        Report(c, "Team Data-File: " + c.shownPath + " could not be read!|" + "Hit any key to Abort.");
        t.TeamLoadFailed = true;
        return c.result;
    }

    // A file without a header line plays in the default league.
    SetTeamLeagueAverages(team, LeagueLookup{});
    // Values for a file without a header line; speeds then come from columns 66-67.
    t.TeamErrorColumn[team] = false;
    t.TeamStealColumns[team] = 0;

    bool ok;
    try {
        ok = ReadTeamLines(c, lines);
    } catch (const RunTimeError&) {
        // lineNo still points at the line that raised the error, so the user learns where to look.
        ReportLine(c, c.lineNo, "the line cannot be read.");
        ok = false;
    }
    if (!ok) {
        // Restore brings back the name as it was before the extension was added, so the full name
        // is carried across it.
        const std::string file = t.TeamFile[team];
        before->Restore();
        t.TeamFile[team] = file;
        t.TeamLoadFailed = true;
        return c.result;
    }
    t.TeamPlayerCount[team] = c.count;

    // The staff comes before the speeds, because DeriveSpeeds can clear the field that DeriveStaff
    // adds up as saves.
    DeriveStaff(team);
    DeriveSpeeds(c);
    DeriveSharedLastNames(c);
    DerivePitcherAlsoBatter(c);
    CheckLineup(c);
    c.result.Loaded = true;
    return c.result;
}

// Loads the file of the team at bat and drops the result; a failure still shows in TeamLoadFailed.
void LoadTeamFile() { LoadTeam(GameState.it); }

}  // namespace bb
