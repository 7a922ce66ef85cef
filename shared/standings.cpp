// The one instance of the standings table, and its byte form.
#include "shared/standings.h"

#include "shared/byte_codec.h"

namespace bb {

StandingsTableRecord StandingsTable;

// Offsets must match DecodeStandingsEntry field by field. The percentage is text like the names,
// and its four characters at 22..25 end the record.
void EncodeStandingsEntry(const StandingsEntry& e, std::span<uint8_t> out) {
    CheckRecordLength(out.size(), StandingsEntry::kBytes);
    PutText(out, 0, e.TeamName);
    PutI32(out, 12, e.Won);
    PutI32(out, 16, e.Lost);
    PutText(out, 20, e.League);
    PutText(out, 21, e.Division);
    PutText(out, 22, e.Percentage);
}

void DecodeStandingsEntry(std::span<const uint8_t> in, StandingsEntry& e) {
    CheckRecordLength(in.size(), StandingsEntry::kBytes);
    GetText(in, 0, e.TeamName);
    e.Won = GetI32(in, 12);
    e.Lost = GetI32(in, 16);
    GetText(in, 20, e.League);
    GetText(in, 21, e.Division);
    GetText(in, 22, e.Percentage);
}

// Assigning a fresh record resets the entries, their count and the screen memory together, so a
// member added later is reset too.
void ClearStandings() { StandingsTable = StandingsTableRecord{}; }

}  // namespace bb
