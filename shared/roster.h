// The two teams of a game: the roster slots with each player's season line,
// the tables kept by player number, and the per-team values a team file sets.
//
// Three numbers must not be confused:
//  - a batting slot (1..9) is a place in the batting order;
//  - a roster slot (1..51) is a row of the Roster; slots 1-9 are the batting
//    order, 10..LastPitcherSlot the pitchers, the slots after them the bench;
//  - a player number (PlayerNo) is the player's row in the team file, fixed
//    for the whole game. SlotPlayerNo(slot, team) maps a roster slot to it.
// A pitcher never changes slot, so for pitchers slot and player number agree.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

// Slots 1-9 of the roster are the batting order.
constexpr int32_t LineupSlots = 9;
// The per-pitcher tables exist for pitcher slots 10..MaxPitcherSlot.
constexpr int32_t FirstPitcherSlot = 10;

// Per roster slot: slot 0..51 x team 0..2.
template <class T>
using SlotTable = Table2<T, 0, 51, 0, 2>;
// Per player number: player 0..51 x team 0..2.
template <class T>
using PlayerTable = Table2<T, 0, 51, 0, 2>;
// Per team: team 0..2 (1 visitor, 2 home).
template <class T>
using TeamTable = Table<T, 0, 2>;
// Per pitcher number: 10..35 x team 0..2.
template <class T>
using PitcherTable = Table2<T, 10, 35, 0, 2>;
// The four listed positions of a player, entries 1..4.
using PositionEntries = Table<int32_t, 1, 4>;

// The per-slot attributes. PlayerSwitch exchanges all of them together, so a
// player's season line travels with him when slots are exchanged. For pitchers
// several season columns hold pitching figures (see the comments).
struct RosterRecord {
    SlotTable<bool> OutOfGame;          // has left the game, or (pitcher) has been used
    SlotTable<std::string> PlayerName;  // "Last, First"; blank marks an empty slot
    SlotTable<char> PlatoonTag;         // column 5: blank, "!", "*", "X" ...
    SlotTable<char> BatsThrows;         // "L", "R", "S", "B"; pitchers "L", "R", "l", "r"
    SlotTable<char> PlayerCode81;       // column 81
    SlotTable<int32_t> SlotPlayerNo;    // the player now in the slot
    SlotTable<int32_t> LineupPosition;  // 1 P .. 9 RF, 10 DH
    SlotTable<int32_t> SeasonAtBats;    // pitchers: innings pitched
    SlotTable<int32_t> SeasonHits;      // pitchers: hits allowed
    SlotTable<int32_t> SeasonDoubles;
    SlotTable<int32_t> SeasonTriples;
    SlotTable<int32_t> SeasonHomeRuns;  // pitchers: home runs allowed
    SlotTable<int32_t> SeasonWalks;     // pitchers: walks allowed
    SlotTable<char> PlayerCode51;       // column 51
    SlotTable<int32_t> SeasonStrikeouts;
    SlotTable<int32_t> SeasonRBI;             // pitchers: earned-run average x 100
    SlotTable<int32_t> DefenseRating;         // errors when the header has "ER"; pitchers: wins
    SlotTable<int32_t> SeasonSteals;          // pitchers: losses
    SlotTable<int32_t> SeasonCaughtStealing;  // pitchers: saves
    SlotTable<int32_t> SeasonGames;
    SlotTable<PositionEntries> PositionList;     // position code of each listed position
    SlotTable<PositionEntries> GamesAtPosition;  // pitchers: entry 1 is games started
    SlotTable<int32_t> Speed;                    // 1..9 for hitters, 0 for pitchers
};
extern RosterRecord Roster;

// Tables kept by player number; they never move with the slots.
struct PlayerTablesRecord {
    PlayerTable<std::string> NameByPlayerNo;
    PlayerTable<char> HandByPlayerNo;
    PlayerTable<int32_t> RatedPosition;
    PlayerTable<bool> SharedLastName;  // another player of the team has the same last name
    // The pitchers' own batting lines (pitcher numbers 10..35).
    PitcherTable<int32_t> PitcherBatAB, PitcherBatHits, PitcherBatHomeRuns, PitcherBatWalks, PitcherBatStrikeouts;
};
extern PlayerTablesRecord PlayerTables;

// What the team file says about each team, and the values derived from it
// while loading.
struct TeamInfoRecord {
    TeamTable<std::string> TeamFile;      // file name; ".DAT" appended when it has no "."
    TeamTable<std::string> TeamFolder;    // folder the file was picked from ("\" at the end); blank = DataPath
    TeamTable<std::string> TeamLeague;    // one letter
    TeamTable<std::string> TeamDivision;  // one letter
    TeamTable<std::string> TeamCentury;   // first two digits of the season year
    TeamTable<std::string> TeamYear;      // the season year, four characters
    TeamTable<std::string> TeamName;      // 12 characters; the first two are the year's last two digits
    TeamTable<bool> TeamErrorColumn;      // the hitters' defence column holds errors
    TeamTable<int32_t> TeamStealColumns;  // -1 SB and CS columns, 1 SB only, 0 none
    TeamTable<std::string> TeamWL;
    TeamTable<int32_t> TeamDHRule;  // -1 uses a designated hitter, 1 does not, 0 not stated
    TeamTable<bool> TeamFemale;
    TeamTable<int32_t> TeamColor;  // attribute, 0 = none
    TeamTable<std::string> TeamLogo;
    TeamTable<int32_t> LastPitcherSlot;
    TeamTable<int32_t> TeamPlayerCount;  // player lines loaded
    TeamTable<bool> TeamPitcherHRData;   // some pitcher has home runs allowed
    TeamTable<bool> TeamRestRules;       // the staff has games and games started
    TeamTable<bool> TeamHasClosers;      // ... and saves
    TeamTable<float> StaffGamesPerStart;
    TeamTable<float> TeamMeanSpeed;
    TeamTable<bool> PitcherAlsoBatter;  // a pitcher is also listed as a hitter
    bool TeamLoadFailed = false;        // the last load did not load its team
};
extern TeamInfoRecord TeamInfo;

// Empties the per-slot and per-player tables a team file fills and the
// per-team texts, before both teams of a pairing are loaded.
void ClearRosterArrays();

}  // namespace bb
